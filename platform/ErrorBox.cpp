#include "ErrorBox.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

namespace {

constexpr QChar LeftToRightMark(0x200E);
constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);
constexpr QChar PopDirectionalFormatting(0x202C);
constexpr QChar Ellipsis(0x2026);

// More quoted text than this never fits in a box on a screen; laying out
// more would only cost time.
constexpr qsizetype LongestShownQuote = 4096;

QString Joined(std::initializer_list<QStringView> parts)
{
    QString joined;
    for (QStringView part : parts)
        joined += part;
    return joined;
}

bool IsBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

// Where a line of the box ends (and, for the bidi algorithm, most of them
// end a paragraph too).
bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool NeedsIsolation(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL || IsBidiControl(c))
            return true;
    }
    return false;
}

// The quoted text with its own bidi controls kept inside the isolate around
// it: a pop that would close the isolate is left out, and what the text
// leaves open is closed at its end.
QString Contained(QStringView text)
{
    QString contained;
    contained.reserve(text.size() + 4);
    std::vector<bool> open;  // for each: an isolate (true), or an embedding or override
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E) {
            open.push_back(false);
        } else if (c >= 0x2066 && c <= 0x2068) {
            open.push_back(true);
        } else if (c == PopDirectionalFormatting) {
            // Inside an isolate of its own a pop of an embedding does nothing.
            if (!open.empty() && !open.back())
                open.pop_back();
        } else if (c == PopDirectionalIsolate) {
            const auto isolate = std::find(open.rbegin(), open.rend(), true);
            if (isolate == open.rend())
                continue;
            open.erase(std::next(isolate).base(), open.end());
        }
        contained += ch;
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        contained += *it ? PopDirectionalIsolate : PopDirectionalFormatting;
    return contained;
}

// One line of the box: its part of the text before the quote, of the quote
// and of the text after it.
QString LineOf(QStringView before, QStringView quoted, QStringView after, bool isolate)
{
    if (!isolate)
        return Joined({before, quoted, after});
    QString line = Joined({QStringView(&LeftToRightMark, 1), before});
    if (!quoted.isEmpty())
        line += FirstStrongIsolate + Contained(quoted) + PopDirectionalIsolate;
    return line += after;
}

// Calls `take(start, length, width)` for each line that `paragraph` (no line
// break in it) takes at `room.width` with `wrap`, until it returns false; an
// empty paragraph is one empty line.
template <typename Take>
bool ForEachLine(const QString& paragraph, const TextRoom& room, QTextOption::WrapMode wrap, Take take)
{
    if (paragraph.isEmpty())
        return take(0, 0, 0.0);
    QTextLayout layout(paragraph, room.font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool more = true;
    for (QTextLine line = layout.createLine(); more && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width);
        more = take(line.textStart(), line.textLength(), line.naturalTextWidth());
    }
    layout.endLayout();
    return more;
}

// Calls `take(from, to)` for each stretch of `text` between line breaks
// ("\r\n" is one), until it returns false.
template <typename Take>
bool ForEachParagraph(const QString& text, Take take)
{
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        if (!take(start, end))
            return false;
        if (end == text.size())
            return true;
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n')
            ++start;
    }
}

// Whether the box, wrapping at spaces only, shows `text` in `room`: no word
// wider than a line, no more lines than there are.
bool FitsAsItStands(const QString& text, const TextRoom& room)
{
    int lines = 0;
    return ForEachParagraph(text, [&](qsizetype from, qsizetype to) {
        return ForEachLine(text.mid(from, to - from), room, QTextOption::WordWrap,
                           [&](qsizetype, qsizetype, qreal width) { return width <= room.width && ++lines <= room.lines; });
    });
}

// The lines of before + quoted + after, broken at line breaks and wrapped at
// `room.width` (anywhere inside a word too long for a line), at most
// `limit` + 1 of them.
QStringList LinesOf(QStringView before, QStringView quoted, QStringView after, bool isolate, const TextRoom& room,
                    int limit)
{
    const QString text = Joined({before, quoted, after});
    const qsizetype quoteFrom = before.size(), quoteTo = quoteFrom + quoted.size();
    const QStringView all(text);
    QStringList lines;
    ForEachParagraph(text, [&](qsizetype start, qsizetype end) {
        return ForEachLine(text.mid(start, end - start), room, QTextOption::WrapAtWordBoundaryOrAnywhere,
                           [&](qsizetype at, qsizetype length, qreal) {
                               const qsizetype from = start + at, to = from + length;
                               const qsizetype q0 = std::clamp(quoteFrom, from, to), q1 = std::clamp(quoteTo, from, to);
                               lines += LineOf(all.mid(from, q0 - from), all.mid(q0, q1 - q0), all.mid(q1, to - q1),
                                               isolate);
                               return lines.size() <= limit;
                           });
    });
    return lines;
}

// Where the quoted text may be cut: 0 and the end of each character as the
// reader sees it (a letter with its marks, a surrogate pair).
std::vector<qsizetype> CutPoints(QStringView text, bool endIsCut)
{
    std::vector<qsizetype> points{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        points.push_back(at);
    // Its last character may go on past the cut.
    if (endIsCut && points.size() > 1)
        points.pop_back();
    return points;
}

}  // namespace

QString WithClosingFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ErrorBoxText(const Exception& error, const TextRoom& room)
{
    const QString message = WithClosingFullStop(error.Message());
    const QStringView whole(message);
    const bool quotes = error.QuoteStart() >= 0;
    const qsizetype quoteStart = quotes ? error.QuoteStart() : message.size();
    const QStringView before = whole.left(quoteStart);
    const QStringView quoted = whole.mid(quoteStart, quotes ? error.QuoteLength() : 0);
    const QStringView after = whole.mid(quoteStart + quoted.size());

    const bool isolate = NeedsIsolation(quoted);
    const bool breaksLines = std::any_of(quoted.begin(), quoted.end(), IsLineBreak);
    if (quoted.size() <= LongestShownQuote && !(isolate && breaksLines)) {
        const QString shown = isolate ? LineOf(before, quoted, after, true) : message;
        if (FitsAsItStands(shown, room))
            return shown;
    }

    const QStringView shortened = quoted.left(LongestShownQuote);
    const std::vector<qsizetype> cuts = CutPoints(shortened, shortened.size() < quoted.size());
    const auto linesCutAt = [&](qsizetype cut, int limit) {
        const QString kept = cut < quoted.size() ? quoted.left(cut).toString() + Ellipsis : quoted.toString();
        return LinesOf(before, kept, after, isolate, room, limit);
    };
    const auto fitsCutAt = [&](qsizetype cut) { return linesCutAt(cut, room.lines).size() <= room.lines; };
    // The longest cut that fits; where even none does, the words after the
    // quote still show.
    std::size_t fits = 0, fails = cuts.size() - 1;
    if (fitsCutAt(cuts[fails]))
        fits = fails;
    while (fails - fits > 1) {
        const std::size_t middle = fits + (fails - fits) / 2;
        (fitsCutAt(cuts[middle]) ? fits : fails) = middle;
    }
    return linesCutAt(cuts[fits], INT_MAX).join(QLatin1Char('\n'));
}
