// One calculator on a real X server: keys typed into the frequency field of
// its window, also through dead keys and the Compose key of other keyboard
// layouts, Enter for "Go", and the program itself ended with "Exit".
// Built once per program (PROGRAM_NAME, PROGRAM_FILE), linked with its form.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <map>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "WindowTesting.h"
#include "XSession.h"

namespace {

struct TypingStep {
    const char* what;
    QStringList xdotool;
    QString text;  // in the field afterwards
};

// From the designed "100", with "7" on the clipboard.
const std::vector<TypingStep> kTyping = {
    {"a full stop becomes the decimal comma", {"key", "End", "shift+Home", "1", "period", "5"}, "1,5"},
    {"a letter is dropped", {"key", "a", "0"}, "1,50"},
    {"Ctrl+V is a dropped character: nothing is pasted", {"key", "ctrl+v", "0"}, "1,500"},
    {"Shift+Insert types no character and pastes unfiltered", {"key", "shift+Insert"}, "1,5007"},
    {"Backspace deletes", {"key", "BackSpace"}, "1,500"},
};

// What "Go" shows for 1,5 Hz with the designed R = 33 kOhm, C = 10 nF (and
// in ondavi Q = 0,7): label name and caption.
const std::map<QString, std::vector<std::pair<const char*, const char*>>> kResults = {
    {"ondavi",
     {{"Label7", "4,5"}, {"Label9", "uF"}, {"Label8", "2,3"}, {"Label15", "7578,8"}, {"Label16", "14854,4"},
      {"Label18", "kOhm / кОм"}}},
    {"tremsel",
     {{"Label7", "4,54"}, {"Label9", "uF"}, {"Label8", "11,55"}, {"Label12", "0,66"}, {"Label15", "7297,8"},
      {"Label17", "kOhm / кОм"}, {"Label16", "2869"}, {"Label25", "50388,3"}}},
};

// Value labels of both windows: C1, C2, R1, R2.
const char* const kValueLabels[] = {"Label7", "Label8", "Label15", "Label16"};

// Counts the texts that an input method commits to a widget.
class CommitCounter : public QObject {
public:
    explicit CommitCounter(QWidget* widget) { widget->installEventFilter(this); }
    int commits = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            ++commits;
        return false;
    }
};

// Both windows: frequency field, its Hz choice, two fields (Q and C, or R
// and C), the nF choice, "Go", "Exit".
const QStringList kTabToExitAndEnter{"key", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"};

}  // namespace

class CalculatorEndToEndTest : public QObject {
    Q_OBJECT
    bool layoutChanged = false;

private slots:
    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
#ifdef SETXKBMAP
        if (std::exchange(layoutChanged, false))
            QVERIFY(SetKeyboardLayout("us"));
#endif
    }

    void typingInTheFrequencyFieldAndEnter()
    {
        Form1 = new TForm1;
        QVERIFY(FocusWindow(Form1));
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        QGuiApplication::clipboard()->setText("7");
        for (const TypingStep& step : kTyping) {
            QVERIFY2(Xdotool(step.xdotool), step.what);
            QTRY_COMPARE_WITH_TIMEOUT(Form1->Edit1->Text(), step.text, 5000);
        }
        QCOMPARE(Form1->Label7->Caption(), QString("0"));

        QVERIFY(Xdotool({"key", "Return"}));
        const auto& results = kResults.at(PROGRAM_NAME);
        QTRY_COMPARE(Form1->Label7->Caption(), QString(results.front().second));
        for (const auto& [label, caption] : results)
            QCOMPARE(Form1->findChild<TLabel*>(label)->Caption(), QString(caption));
        QCOMPARE(Form1->Edit1->Text(), QString("1,500"));  // Enter reached no key handler
    }

    // Qt composes these keys itself and hands the field the character. The
    // keys before the composed ones are typed and waited for first: Qt may
    // deliver a composed character before key events still waiting.
    void composedCharactersMeetTheKeyFilter_data()
    {
        QTest::addColumn<QStringList>("layout");  // layout, variant, option
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("textFirst");
        QTest::addColumn<QStringList>("composing");
        QTest::addColumn<QString>("text");
        const QStringList usIntl{"us", "intl"};
        const QStringList end{"End"};
        QTest::newRow("US international: dead acute, e")
            << usIntl << end << "100" << QStringList{"dead_acute", "e"} << "100";
        QTest::newRow("US international: dead grave, a, 5")
            << usIntl << end << "100" << QStringList{"dead_grave", "a", "5"} << "1005";
        QTest::newRow("German: dead circumflex, 2")
            << QStringList{"de"} << end << "100" << QStringList{"dead_circumflex", "2"} << "100";
        QTest::newRow("Compose key: 1, 2")
            << QStringList{"us", "", "compose:ralt"} << end << "100" << QStringList{"Multi_key", "1", "2"} << "100";
        QTest::newRow("US international: Backspace, then dead acute, e")
            << usIntl << QStringList{"End", "BackSpace"} << "10" << QStringList{"dead_acute", "e"} << "10";
    }

    void composedCharactersMeetTheKeyFilter()
    {
#ifndef SETXKBMAP
        QSKIP("setxkbmap was not found at build time");
#else
        QFETCH(QStringList, layout);
        QFETCH(QStringList, first);
        QFETCH(QString, textFirst);
        QFETCH(QStringList, composing);
        QFETCH(QString, text);
        Form1 = new TForm1;
        QVERIFY(FocusWindow(Form1));
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        QVERIFY(Xdotool({"key", "Return"}));
        QTRY_VERIFY(Form1->Label7->Caption() != "0");

        layoutChanged = true;
        QVERIFY(SetKeyboardLayout(layout.value(0), layout.value(1), layout.value(2)));
        const CommitCounter counter(Form1->Edit1);
        Form1->Edit1->selectAll();  // End shows that it has arrived
        QVERIFY(Xdotool(QStringList{"key"} + first));
        QTRY_VERIFY(!Form1->Edit1->hasSelectedText() && Form1->Edit1->Text() == textFirst);

        // The selection of Shift+Home shows when all keys before it are in.
        QVERIFY(Xdotool(QStringList{"key"} + composing + QStringList{"shift+Home"}));
        QTRY_VERIFY(Form1->Edit1->hasSelectedText());
        QVERIFY2(counter.commits > 0, "the keys composed no character");
        QCOMPARE(Form1->Edit1->Text(), text);
        for (const char* label : kValueLabels)  // withdrawn by any typed character
            QCOMPARE(Form1->findChild<TLabel*>(label)->Caption(), QString("0"));
#endif
    }

    void exitEndsTheProgram()
    {
        RunningProgram program(QStringLiteral(PROGRAM_FILE));
        QVERIFY(program.ShowsWindowAndTakesFocus());
        QVERIFY(Xdotool(kTabToExitAndEnter));
        QVERIFY2(program.Ends(5000), "still running after Exit");
        QVERIFY2(!program.Crashed(), qPrintable(program.Output()));
        QCOMPARE(program.ExitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    CalculatorEndToEndTest test;
    return RunWindowTests(test, argc, argv, PROGRAM_NAME);
}

#include "e2e_calculator.moc"
