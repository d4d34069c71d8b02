// How Qt key events map to the key codes and characters the handlers see.
#include "Keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Short names that keep each row of the tables on one line. They have the flags type, so they
// combine with |, as in kCtrl | kShift.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// One key with its modifiers and the Windows virtual key code expected for it, 0 when the key has
// none.
struct KeyCodeCase {
    // A plain int, the type in which QKeyEvent::key() reports a key.
    int key;
    Qt::KeyboardModifiers modifiers;
    Word code;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay in the same
// namespace as the struct. Without it a failure would show the raw bytes of the row. The hex
// setting also holds for the modifiers: Shift+Backspace prints as "key 1000003 modifiers 2000000".
void PrintTo(const KeyCodeCase& c, std::ostream* os) { *os << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt(); }

class VirtualKeyCodeTest : public testing::TestWithParam<KeyCodeCase> {};

// The code names a key and not a character, so Shift and Ctrl leave it alone. The keypad flag is
// the exception: with it some keys count as different ones.
TEST_P(VirtualKeyCodeTest, NamesTheKeyWhateverTheModifiers)
{
    const KeyCodeCase& c = GetParam();
    EXPECT_EQ(VirtualKeyCode(c.key, c.modifiers), c.code);
}

// Backspace is 8 alone, with Shift and with Ctrl. Qt reports a shifted key by the character it
// gives, so Key_Exclam has to be led back to the key '1' and Key_Greater to 190, the key of the
// full stop. With the keypad flag Key_Period changes from 190 to 110 and Key_Minus from 189 to
// 109, while Key_Delete stays 46 and Key_Enter gives 13 like Key_Return. A key unknown to Qt gives
// 0.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyCodeTest,
                         testing::Values(KeyCodeCase{Qt::Key_Backspace, kNone, 8},
                                         KeyCodeCase{Qt::Key_Backspace, kShift, 8},
                                         KeyCodeCase{Qt::Key_Backspace, kCtrl, 8},
                                         KeyCodeCase{Qt::Key_Delete, kNone, 46},
                                         KeyCodeCase{Qt::Key_Delete, kKeypad, 46},
                                         KeyCodeCase{Qt::Key_Left, kNone, 37},
                                         KeyCodeCase{Qt::Key_Up, kShift, 38},
                                         KeyCodeCase{Qt::Key_Right, kNone, 39},
                                         KeyCodeCase{Qt::Key_Down, kCtrl, 40},
                                         KeyCodeCase{Qt::Key_Home, kNone, 36},
                                         KeyCodeCase{Qt::Key_End, kShift, 35},
                                         KeyCodeCase{Qt::Key_Return, kNone, 13},
                                         KeyCodeCase{Qt::Key_Enter, kKeypad, 13},
                                         KeyCodeCase{Qt::Key_Escape, kNone, 27},
                                         KeyCodeCase{Qt::Key_Shift, kShift, 16},
                                         KeyCodeCase{Qt::Key_Control, kCtrl, 17},
                                         KeyCodeCase{Qt::Key_Alt, kAlt, 18},
                                         KeyCodeCase{Qt::Key_Insert, kShift, 45},
                                         KeyCodeCase{Qt::Key_Space, kNone, 32},
                                         // Letters by their capital, whatever the case typed.
                                         KeyCodeCase{Qt::Key_A, kNone, 'A'},
                                         KeyCodeCase{Qt::Key_V, kCtrl, 'V'},
                                         KeyCodeCase{Qt::Key_0, kNone, '0'},
                                         KeyCodeCase{Qt::Key_9, kNone, '9'},
                                         // Shifted punctuation names the key it lies on.
                                         KeyCodeCase{Qt::Key_Exclam, kShift, '1'},
                                         KeyCodeCase{Qt::Key_ParenRight, kShift, '0'},
                                         KeyCodeCase{Qt::Key_Period, kNone, 190},
                                         KeyCodeCase{Qt::Key_Greater, kShift, 190},
                                         KeyCodeCase{Qt::Key_Comma, kNone, 188},
                                         KeyCodeCase{Qt::Key_Minus, kNone, 189},
                                         // The keypad has keys of its own.
                                         KeyCodeCase{Qt::Key_5, kKeypad, 101},
                                         KeyCodeCase{Qt::Key_Period, kKeypad, 110},
                                         KeyCodeCase{Qt::Key_Minus, kKeypad, 109},
                                         KeyCodeCase{Qt::Key_F1, kNone, 112},
                                         KeyCodeCase{Qt::Key_F12, kNone, 123},
                                         KeyCodeCase{Qt::Key_unknown, kNone, 0}));

// A key press as Qt delivers it, and the single byte in Windows-1251 that a handler should get
// from it.
struct CharacterCase {
    // Becomes part of the name of the test, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    // An int and not a Qt::Key, because letters outside the enumeration are reported by their code
    // point, such as 0x0421 for the Cyrillic С.
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // as the event carries it; Qt Test and X servers differ
    // Empty means that the key types nothing, which differs from a character with the code 0.
    std::optional<unsigned char> character;
};

// Prints the name alone, since the text may hold control characters that would garble the output.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class TypedCharacterTest : public testing::TestWithParam<CharacterCase> {};

// With Ctrl a letter gives the low five bits of its capital: C is 0x43, which gives 3, and V is
// 0x56, which gives 22. The bracket follows the same rule, 0x5B giving 27. The result comes out
// the same whether the event carries "c" or "\x03", so the text alone cannot decide it.
TEST_P(TypedCharacterTest, IsWhatAWindowsEditBoxReceives)
{
    const CharacterCase& c = GetParam();
    EXPECT_EQ(TypedCharacter(c.key, c.modifiers, c.text), c.character);
}

// Unequal to every character, zero included, so a row with it fails as soon as any character is
// returned.
const std::optional<unsigned char> kNothing;

// Some rows fix which of the inputs counts. Key_Q without text still gives 'q', so the key has to
// stand in for missing text. For the Cyrillic letter the key is the capital U+0421 but the text is
// the small U+0441, and 0xF1 is the small one, so there the text decides. Delete comes with "\x7f"
// and gives nothing, while Ctrl+Backspace with the same text gives 127, so the text cannot be
// passed on without a look at the key. Enter gives 13, and 10 with Ctrl.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacterTest,
    testing::Values(
        CharacterCase{"digit", Qt::Key_5, kNone, "5", '5'},
        CharacterCase{"keypadDigit", Qt::Key_7, kKeypad, "7", '7'},
        CharacterCase{"lowerLetter", Qt::Key_A, kNone, "a", 'a'},
        CharacterCase{"upperLetter", Qt::Key_A, kShift, "A", 'A'},
        CharacterCase{"letterWithoutText", Qt::Key_Q, kNone, "", 'q'},
        CharacterCase{"comma", Qt::Key_Comma, kNone, ",", ','},
        CharacterCase{"fullStop", Qt::Key_Period, kNone, ".", '.'},
        CharacterCase{"keypadFullStop", Qt::Key_Period, kKeypad, ".", '.'},
        CharacterCase{"minus", Qt::Key_Minus, kNone, "-", '-'},
        CharacterCase{"space", Qt::Key_Space, kNone, " ", ' '},
        CharacterCase{"cyrillicEs", 0x0421, kNone, QString(QChar(0x0441)), 0xF1},
        CharacterCase{"backspace", Qt::Key_Backspace, kNone, "\b", 8},
        CharacterCase{"shiftBackspace", Qt::Key_Backspace, kShift, "\b", 8},
        CharacterCase{"ctrlBackspace", Qt::Key_Backspace, kCtrl, "\x7f", 127},
        CharacterCase{"altBackspace", Qt::Key_Backspace, kAlt, "", kNothing},
        CharacterCase{"enter", Qt::Key_Return, kNone, "\r", 13},
        CharacterCase{"keypadEnter", Qt::Key_Enter, kKeypad, "\r", 13},
        CharacterCase{"shiftEnter", Qt::Key_Return, kShift, "\r", 13},
        CharacterCase{"ctrlEnter", Qt::Key_Return, kCtrl, "", 10},
        CharacterCase{"escape", Qt::Key_Escape, kNone, "\x1b", 27},
        // Ctrl+letter is the control character, whether the event says "c"
        // (Qt Test) or "\x03" (an X server), and whatever the Shift key.
        CharacterCase{"ctrlAFromQtTest", Qt::Key_A, kCtrl, "a", 1},
        CharacterCase{"ctrlCFromQtTest", Qt::Key_C, kCtrl, "c", 3},
        CharacterCase{"ctrlCFromX", Qt::Key_C, kCtrl, "\x03", 3},
        CharacterCase{"ctrlVFromQtTest", Qt::Key_V, kCtrl, "v", 22},
        CharacterCase{"ctrlVFromX", Qt::Key_V, kCtrl, "\x16", 22},
        CharacterCase{"ctrlShiftV", Qt::Key_V, kCtrl | kShift, "V", 22},
        CharacterCase{"ctrlX", Qt::Key_X, kCtrl, "x", 24},
        CharacterCase{"ctrlZ", Qt::Key_Z, kCtrl, "z", 26},
        CharacterCase{"ctrlBracket", Qt::Key_BracketLeft, kCtrl, "\x1b", 27},
        CharacterCase{"ctrlMinus", Qt::Key_Minus, kCtrl, "\x1f", 31},
        CharacterCase{"ctrlDigit", Qt::Key_1, kCtrl, "1", kNothing},
        CharacterCase{"ctrlAltLetterFromX", Qt::Key_A, kCtrl | kAlt, "\x01", kNothing},
        CharacterCase{"ctrlAltLetterWithoutText", Qt::Key_A, kCtrl | kAlt, "", kNothing},
        // Alt+key is for menus, so it types nothing even when Qt attaches text.
        CharacterCase{"altLetter", Qt::Key_A, kAlt, "a", kNothing},
        CharacterCase{"altDigit", Qt::Key_5, kAlt, "5", kNothing},
        // Keys that edit or move, and modifiers alone, type nothing.
        CharacterCase{"delete", Qt::Key_Delete, kNone, "\x7f", kNothing},
        CharacterCase{"shiftDelete", Qt::Key_Delete, kShift, "\x7f", kNothing},
        CharacterCase{"shiftInsert", Qt::Key_Insert, kShift, "", kNothing},
        CharacterCase{"left", Qt::Key_Left, kNone, "", kNothing},
        CharacterCase{"down", Qt::Key_Down, kNone, "", kNothing},
        CharacterCase{"home", Qt::Key_Home, kNone, "", kNothing},
        CharacterCase{"end", Qt::Key_End, kShift, "", kNothing},
        CharacterCase{"shiftAlone", Qt::Key_Shift, kShift, "", kNothing},
        CharacterCase{"ctrlAlone", Qt::Key_Control, kCtrl, "", kNothing},
        CharacterCase{"f2", Qt::Key_F2, kNone, "", kNothing},
        CharacterCase{"ctrlTab", Qt::Key_Tab, kCtrl, "", kNothing}),
    [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

// A key with its modifiers, and whether it counts as Enter pressed on its own.
struct EnterCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool plain;
};

// Needed for each struct separately, as GoogleTest picks the overload by type. Both numbers appear
// in hex, the form in which Qt's headers list them.
void PrintTo(const EnterCase& c, std::ostream* os) { *os << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt(); }

class IsPlainEnterTest : public testing::TestWithParam<EnterCase> {};

// Both Enter keys count, the main one (Key_Return) and the one on the keypad (Key_Enter).
TEST_P(IsPlainEnterTest, OnlyEnterWithoutShiftCtrlOrAlt)
{
    const EnterCase& c = GetParam();
    EXPECT_EQ(IsPlainEnter(c.key, c.modifiers), c.plain);
}

// The keypad flag must not count as a modifier: Key_Enter with kKeypad is plain, and with kKeypad
// | kShift it is not. A comparison of the modifiers with NoModifier would wrongly refuse the first
// of these. Escape and Space show that the absence of modifiers is not enough without the right
// key.
INSTANTIATE_TEST_SUITE_P(Keys, IsPlainEnterTest,
                         testing::Values(EnterCase{Qt::Key_Return, kNone, true},
                                         EnterCase{Qt::Key_Enter, kKeypad, true},
                                         EnterCase{Qt::Key_Return, kShift, false},
                                         EnterCase{Qt::Key_Return, kCtrl, false},
                                         EnterCase{Qt::Key_Return, kAlt, false},
                                         EnterCase{Qt::Key_Enter, kKeypad | kShift, false},
                                         EnterCase{Qt::Key_Escape, kNone, false},
                                         EnterCase{Qt::Key_Space, kNone, false}));

// A character and its code in Windows-1251. Each row must hold a pair that maps in both
// directions.
struct CodePageCase {
    // One UTF-16 unit, which is what a QChar holds.
    char16_t unicode;
    unsigned char code;
};

// The casts make both values print as numbers; an unsigned char would otherwise be written as a
// raw character. The row for Ё prints as "U+401 is 168".
void PrintTo(const CodePageCase& c, std::ostream* os) { *os << "U+" << std::hex << int(c.unicode) << " is " << std::dec << int(c.code); }

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

// Checks both directions on the same pair, so an entry that is right in one table and wrong in the
// other is noticed.
TEST_P(CodePageTest, MapsBothWays)
{
    const CodePageCase& c = GetParam();
    EXPECT_EQ(ToCodePage(QChar(c.unicode)), c.code);
    EXPECT_EQ(FromCodePage(c.code), QChar(c.unicode));
}

// The rows take the ends of the ranges: the capitals А to Я fill 0xC0 to 0xDF and the small
// letters а to я fill 0xE0 to 0xFF. Ё and ё lie outside these ranges, at 0xA8 and 0xB8, and need
// entries of their own. ASCII characters, the backspace included, keep their codes. The no-break
// space is written as the number 0x00A0 because as a literal it would look like an ordinary space.
INSTANTIATE_TEST_SUITE_P(Windows1251, CodePageTest,
                         testing::Values(CodePageCase{u'0', '0'}, CodePageCase{u',', ','},
                                         CodePageCase{u'.', '.'}, CodePageCase{u'~', '~'},
                                         CodePageCase{u'\b', 8}, CodePageCase{u'А', 0xC0},
                                         CodePageCase{u'Я', 0xDF}, CodePageCase{u'а', 0xE0},
                                         CodePageCase{u'я', 0xFF}, CodePageCase{u'Ё', 0xA8},
                                         CodePageCase{u'ё', 0xB8}, CodePageCase{u'№', 0xB9},
                                         CodePageCase{u'«', 0xAB}, CodePageCase{u'»', 0xBB},
                                         CodePageCase{u'°', 0xB0}, CodePageCase{0x00A0, 0xA0}));

// A test of its own, because the replacement cannot be undone: many characters become the same
// '?'. It may share the name CodePageTest with the class above, since the parameterised suite is
// registered as Windows1251/CodePageTest.
TEST(CodePageTest, CharactersOutsideTheCodePageBecomeAQuestionMark)
{
    // The first three are in Latin-1 but not in Windows-1251, so code that passed on values below
    // 256 unchanged would fail here. The last lies far beyond one byte.
    for (char16_t u : {u'é', u'ß', u'ü', u'中'})
        EXPECT_EQ(ToCodePage(QChar(u)), '?') << int(u);
}

// Of the modifiers used here, Shift, Alt and Ctrl each have a flag in the result.
TEST(ShiftStateTest, CarriesShiftAltAndCtrl)
{
    EXPECT_EQ(ShiftStateOf(kNone), 0u);
    EXPECT_EQ(ShiftStateOf(kShift | kCtrl), TShiftState(ssShift | ssCtrl));
    // The keypad flag has no counterpart in TShiftState and is dropped.
    EXPECT_EQ(ShiftStateOf(kAlt | kKeypad), TShiftState(ssAlt));
}

}  // namespace
