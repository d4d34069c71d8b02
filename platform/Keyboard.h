#pragma once
// How a Qt key event looks to the handlers: a Windows-style virtual-key code
// for the key-down event and, when the key types one, an 8-bit character for
// the key-press event. Real X servers and Qt Test disagree on the event text
// for Ctrl combinations, so the character is derived from key and modifiers.

#include <QKeyEvent>
#include <cstdint>
#include <optional>

using Word = std::uint16_t;

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

namespace vk {
constexpr Word Back = 8;
constexpr Word Tab = 9;
constexpr Word Return = 13;
constexpr Word Shift = 16;
constexpr Word Control = 17;
constexpr Word Menu = 18;
constexpr Word Escape = 27;
constexpr Word Space = 32;
constexpr Word Left = 37;
constexpr Word Up = 38;
constexpr Word Right = 39;
constexpr Word Down = 40;
constexpr Word Insert = 45;
constexpr Word Delete = 46;
constexpr Word ProcessKey = 229;  // a key whose character an input method made
}  // namespace vk

Word VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

// The character a Windows edit box would receive for this key, or none for
// keys that type nothing (Delete, arrows, Home, End, Shift alone, Alt+key).
std::optional<unsigned char> TypedCharacter(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// Codes below the space, and DEL: keys that edit rather than type.
constexpr bool IsControlCharacter(unsigned char ch) { return ch < 32 || ch == 127; }

// Enter without Shift, Ctrl or Alt: the key of the window's default button.
bool IsPlainEnter(int qtKey, Qt::KeyboardModifiers modifiers);

// One character of the Windows Cyrillic code page, as the key-press event carries it.
unsigned char ToCodePage(QChar ch);
QChar FromCodePage(unsigned char code);
