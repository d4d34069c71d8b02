// The error box's text: pasted text laid out on its own, so that the box's
// own words read in order whatever it holds, and long texts fitted to the
// screen with the closing words always shown.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "ErrorBox.h"
#include "Forms.h"
#include "WindowTesting.h"

namespace {

const QString kClosing = QStringLiteral("' is not a valid floating point value.");
const QChar kEllipsis(0x2026);

// The error a field's text gives when it is no number.
Exception NotANumber(const QString& text)
{
    try {
        StrToFloat(text);
    } catch (const EConvertError& error) {
        return error;
    }
    return Exception(QStringLiteral("no error"));
}

// About what the box has on the offscreen screen, and a narrow one that
// breaks every text into lines of its own.
TextRoom Room(bool narrow)
{
    TextRoom room;
    room.font = QApplication::font();
    room.width = narrow ? 90 : 320;
    room.lines = narrow ? 8 : 20;
    return room;
}

bool IsBidiControlOrLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F ||
           u == 0x061C || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

// What a reader sees of a text, bar its layout: no bidi controls, no breaks.
QString Visible(QString text)
{
    text.removeIf(IsBidiControlOrLineBreak);
    return text;
}

// Where the text's closing words stand: each of their characters, and the
// end of the last one. Lines of their own may have split them.
QList<int> ClosingPositions(const QString& text)
{
    QList<int> positions{int(text.size())};
    for (int k = int(text.size()) - 1; k >= 0 && positions.size() <= kClosing.size(); --k)
        if (!IsBidiControlOrLineBreak(text[k]))
            positions.prepend(k);
    return positions;
}

// Each of the positions lies right of the one before it where both share a
// line; `xOf` gives a position's line and caret x.
bool ReadsLeftToRight(const QList<int>& positions, const std::function<std::pair<int, qreal>(int)>& xOf)
{
    for (int i = 1; i < positions.size(); ++i) {
        const auto [line, x] = xOf(positions[i]);
        const auto [lineBefore, xBefore] = xOf(positions[i - 1]);
        if (line == lineBefore && !(x > xBefore))
            return false;
    }
    return true;
}

// As a label draws plain text: one layout, a newline as a line separator,
// the paragraph's direction taken from the text.
bool ClosingWordsReadInOrderInALayout(const QString& text, const QFont& font, int width)
{
    QString drawn = text;
    drawn.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    return ReadsLeftToRight(ClosingPositions(text), [&](int k) {
        const QTextLine line = layout.lineForTextPosition(k);
        return std::make_pair(line.lineNumber(), line.cursorToX(k));
    });
}

// As a rich-text view would show it: each line a paragraph of its own,
// taking its direction from its own text.
bool ClosingWordsReadInOrderInADocument(const QString& text, const QFont& font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(text);
    document.setTextWidth(width);
    (void)document.size();  // lays it out
    return ReadsLeftToRight(ClosingPositions(text), [&](int k) {
        const QTextBlock block = document.findBlock(k);
        const QTextLine line = block.layout()->lineForTextPosition(k - block.position());
        return std::make_pair(block.blockNumber() * 10000 + line.lineNumber(), line.cursorToX(k - block.position()));
    });
}

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Text without right-to-left letters or bidi controls that fits is
    // shown exactly as the message reads.
    void anOrdinaryMessageStaysAsItIs_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters") << "abc";
        QTest::newRow("full stop") << "4.7";
        QTest::newRow("Cyrillic") << "Ошибка";
        QTest::newRow("accented letter") << "é5";
        QTest::newRow("Arabic-Indic digits") << "\u0661\u0662";
        QTest::newRow("emoji") << "\U0001F600";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("markup") << "<b>1</b>";
        QTest::newRow("picture of a local file") << "<img src=\"/tmp/test_ondavi_window-AbCdEf/red.png\">";
        QTest::newRow("words that wrap") << QString("12 34 ").repeated(20);
        QTest::newRow("a few lines") << "1\n2\r\n3";
    }
    void anOrdinaryMessageStaysAsItIs()
    {
        QFETCH(QString, pasted);
        const Exception error = NotANumber(pasted);
        QCOMPARE(ErrorBoxText(error, Room(false)), "'" + pasted + kClosing);
        const Exception overflow(QStringLiteral("Floating point overflow"));
        QCOMPARE(ErrorBoxText(overflow, Room(false)), QStringLiteral("Floating point overflow."));
    }

    void theBoxsOwnWordsReadInOrder_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("narrow");
        const QString hebrew = QStringLiteral("שלום");
        const QString rows[][2] = {
            {"Hebrew word", hebrew},
            {"Arabic word", QStringLiteral("مرحبا")},
            {"digits around Hebrew", "12" + hebrew + "34"},
            {"right-to-left override", "\u202E3456"},
            {"right-to-left embedding", "\u202Babc"},
            {"left-to-right override of Hebrew", "\u202D" + hebrew},
            {"isolate left open", "\u2067abc"},
            {"pop of an isolate it never opened", "\u2069\u202E3456"},
            {"pops of embeddings it never opened", "\u202C\u202C\u202E1"},
            {"right-to-left and Arabic marks", "\u200F1\u061C2"},
            {"Hebrew on two lines", hebrew + "\n" + hebrew},
            {"Hebrew on two lines, Windows line ends", hebrew + "\r\n" + hebrew},
            {"paragraph separator", hebrew + QChar::ParagraphSeparator + hebrew},
            {"override before a line break", "\u202E12\n34"},
            {"Arabic words that wrap", QStringLiteral("مرحبا ").repeated(40)},
            {"override over many words", "\u202E" + QString("1234567890 ").repeated(50)},
            {"Hebrew too long to show", hebrew.repeated(3000)},
        };
        for (const auto& [name, pasted] : rows)
            for (const bool narrow : {false, true})
                QTest::addRow("%s, %s room", qPrintable(name), narrow ? "narrow" : "wide") << pasted << narrow;
    }
    void theBoxsOwnWordsReadInOrder()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, narrow);
        const TextRoom room = Room(narrow);
        const QString text = ErrorBoxText(NotANumber(pasted), room);

        QVERIFY(Visible(text).endsWith(kClosing));
        QVERIFY(text.isValidUtf16());
        QVERIFY(ClosingWordsReadInOrderInALayout(text, room.font, room.width));
        QVERIFY(ClosingWordsReadInOrderInADocument(text, room.font, room.width));
        // Nothing the reader sees is lost, but where the text is cut.
        const QString seen = Visible(text);
        if (!seen.contains(kEllipsis))
            QCOMPARE(seen, Visible("'" + pasted + kClosing));
    }

    // Whatever its length, the text fits its room: lines the box keeps as
    // they are, no more than it has, the closing words last, and the pasted
    // text shown from its start up to an ellipsis.
    void aLongTextIsCutToFit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("40,000 zeros and a letter") << QString(40000, QLatin1Char('0')) + "x";
        QTest::newRow("10,000 lines") << QString("1234567890\n").repeated(10000);
        QTest::newRow("300 words") << QString("word ").repeated(300);
        QTest::newRow("one long Hebrew word") << QStringLiteral("ש").repeated(5000);
        QTest::newRow("Hebrew lines") << QStringLiteral("שלום\n").repeated(2000);
        QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600").repeated(3000);
        QTest::newRow("letters with accents") << QStringLiteral("e\u0301").repeated(3000);
        QTest::newRow("empty lines") << QString(5000, QLatin1Char('\n'));
    }
    void aLongTextIsCutToFit()
    {
        QFETCH(QString, pasted);
        // Where the cut falls changes with the width.
        for (int width = 300; width < 310; ++width) {
            TextRoom room = Room(false);
            room.width = width;
            const QString text = ErrorBoxText(NotANumber(pasted), room);

            const QStringList lines = text.split(QLatin1Char('\n'));
            QVERIFY2(lines.size() <= room.lines, qPrintable(QString::number(lines.size())));
            for (const QString& line : lines) {
                // The box, wrapping at spaces, takes it as one line.
                QTextLayout layout(line, room.font);
                layout.beginLayout();
                QTextLine first = layout.createLine();
                first.setLineWidth(room.width);
                QVERIFY(!layout.createLine().isValid());
                layout.endLayout();
                QVERIFY(first.naturalTextWidth() <= room.width);
            }
            QVERIFY(text.isValidUtf16());
            const QString seen = Visible(text);
            const qsizetype cut = seen.indexOf(kEllipsis);
            QVERIFY(cut > 0);
            QVERIFY(seen.endsWith(kEllipsis + kClosing));
            const QString shown = seen.mid(1, cut - 1);
            QVERIFY(Visible(pasted).startsWith(shown));
            // A letter keeps its accent.
            QVERIFY(!shown.endsWith(QLatin1Char('e')));
        }
    }

    // The box on the screen: whole, its OK button in reach.
    void theBoxStaysOnTheScreen_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("short") << "abc";
        QTest::newRow("40,000 zeros and a letter") << QString(40000, QLatin1Char('0')) + "x";
        QTest::newRow("10,000 lines") << QString("1234567890\n").repeated(10000);
        QTest::newRow("300 words") << QString("word ").repeated(300);
    }
    void theBoxStaysOnTheScreen()
    {
        QFETCH(QString, pasted);
        const Exception error = NotANumber(pasted);
        const ShownMessageBox box = ExpectMessageBox([&] { Application->ShowException(error); });
        QVERIFY(box.shown);
        QVERIFY(Visible(box.text).endsWith(kClosing));
        QVERIFY2(box.screen.contains(box.frame),
                 qPrintable(QString("%1x%2").arg(box.frame.width()).arg(box.frame.height())));
        QVERIFY(box.screen.contains(box.okButton));
        QVERIFY(box.drawnAsPlainText);
    }
};

int main(int argc, char** argv)
{
    ErrorBoxTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_error_box.moc"
