#pragma once
// What the error box says: the message with its closing full stop, the text
// it quotes from a field laid out on its own, all of it fitted into the room
// the box has on the screen.

#include <QFont>
#include <QString>

#include "SysUtils.h"

// The message with a closing full stop when its last character sorts after
// the full stop.
QString WithClosingFullStop(const QString& message);

// Room for the box's text: its font, the widest line in pixels and the most
// lines.
struct TextRoom {
    QFont font;
    int width = 1;
    int lines = 1;
};

// The box's text for `error`. Quoted text that holds a right-to-left letter
// or a bidi control is isolated, its own controls kept from reaching past it,
// and the text begins with a left-to-right mark, so the box's own words read
// in order. A text that does not fit in `room` as the box would wrap it (at
// spaces only) is broken into lines of its own, each isolated alike, and the
// quoted text is cut with an ellipsis where it needs more lines than there
// are; the words after it always show. A message that quotes no such text
// and fits stays exactly as it is.
QString ErrorBoxText(const Exception& error, const TextRoom& room);
