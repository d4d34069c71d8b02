#include "Keyboard.h"

namespace {

constexpr Qt::KeyboardModifiers kCtrlAltShift = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

struct KeyMapping {
    int qtKey;
    Word code;
};

// Keys whose code is not their ASCII value. Shifted punctuation maps to the
// key it sits on in the US layout, as the key-down code names the key.
constexpr KeyMapping kKeyTable[] = {
    {Qt::Key_Backspace, vk::Back},     {Qt::Key_Tab, vk::Tab},            {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},      {Qt::Key_Enter, vk::Return},       {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},    {Qt::Key_Alt, vk::Menu},           {Qt::Key_AltGr, vk::Menu},
    {Qt::Key_Clear, 12},               {Qt::Key_Pause, 19},               {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, vk::Escape},      {Qt::Key_Space, vk::Space},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},            {Qt::Key_End, 35},                 {Qt::Key_Home, 36},
    {Qt::Key_Left, vk::Left},          {Qt::Key_Up, vk::Up},              {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},          {Qt::Key_Print, 44},               {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},      {Qt::Key_Meta, 91},                {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},            {Qt::Key_ScrollLock, 145},         {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},              {Qt::Key_Equal, 187},              {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},              {Qt::Key_Less, 188},               {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},         {Qt::Key_Period, 190},             {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},              {Qt::Key_Question, 191},           {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},         {Qt::Key_BracketLeft, 219},        {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},          {Qt::Key_Bar, 220},                {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},         {Qt::Key_Apostrophe, 222},         {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Exclam, '1'},             {Qt::Key_At, '2'},                 {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},             {Qt::Key_Percent, '5'},            {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},          {Qt::Key_Asterisk, '8'},           {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

constexpr KeyMapping kKeypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110},  {Qt::Key_Slash, 111},
};

}  // namespace

Word VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<Word>(96 + (qtKey - Qt::Key_0));
        for (const auto& m : kKeypadTable)
            if (m.qtKey == qtKey)
                return m.code;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<Word>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<Word>(112 + (qtKey - Qt::Key_F1));
    for (const auto& m : kKeyTable)
        if (m.qtKey == qtKey)
            return m.code;
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    TShiftState state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    return state;
}

std::optional<unsigned char> TypedCharacter(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;

    if (qtKey == Qt::Key_Backspace)
        return ctrl && !alt ? 127 : (alt ? std::optional<unsigned char>() : 8);
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return alt ? std::optional<unsigned char>() : (ctrl ? 10 : 13);
    if (qtKey == Qt::Key_Escape)
        return 27;
    if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab)
        return ctrl || alt ? std::optional<unsigned char>() : 9;

    if (ctrl && !alt) {
        // Control characters, as a Windows edit box receives them.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<unsigned char>(qtKey - Qt::Key_A + 1);
        switch (qtKey) {
        case Qt::Key_BracketLeft: return 27;
        case Qt::Key_Backslash: return 28;
        case Qt::Key_BracketRight: return 29;
        case Qt::Key_AsciiCircum: return 30;
        case Qt::Key_Minus: return 31;
        case Qt::Key_Space: return 32;
        default: return std::nullopt;
        }
    }
    if (alt && !ctrl)
        return std::nullopt;  // Alt+key is a menu key, not typing

    // Plain typing, and Ctrl+Alt (AltGr) characters.
    if (!text.isEmpty()) {
        const QChar ch = text.at(0);
        if (ch.unicode() >= 32 && ch.unicode() != 127)
            return ToCodePage(ch);
        return std::nullopt;
    }
    if (!ctrl && qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) {
        QChar ch(qtKey);
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && !(modifiers & Qt::ShiftModifier))
            ch = ch.toLower();
        return ToCodePage(ch);
    }
    return std::nullopt;
}

bool IsPlainEnter(int qtKey, Qt::KeyboardModifiers modifiers)
{
    return (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) && !(modifiers & kCtrlAltShift);
}

unsigned char ToCodePage(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 128)
        return static_cast<unsigned char>(u);
    if (u >= 0x0410 && u <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (u - 0x0410));
    switch (u) {
    case 0x0401: return 0xA8;  // Ё
    case 0x0451: return 0xB8;  // ё
    case 0x00A0: return 0xA0;
    case 0x00AB: return 0xAB;
    case 0x00BB: return 0xBB;
    case 0x00B0: return 0xB0;
    case 0x2116: return 0xB9;  // №
    default: return '?';       // not in the code page: as Windows substitutes it
    }
}

QChar FromCodePage(unsigned char code)
{
    if (code < 128)
        return QChar(code);
    if (code >= 0xC0)
        return QChar(char16_t(0x0410 + (code - 0xC0)));
    switch (code) {
    case 0xA8: return QChar(char16_t(0x0401));
    case 0xB8: return QChar(char16_t(0x0451));
    case 0xB9: return QChar(char16_t(0x2116));
    default: return QChar(code);
    }
}
