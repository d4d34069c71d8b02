// The ondavi window as its user meets it: start-up, Go, the checks' reports,
// the error box, the keyboard, the web-address label and the end.
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "OndaviWindowDriver.h"

using namespace ondavi_test;

// Takes the addresses that the window hands to the desktop.
class AddressReceiver : public QObject {
    Q_OBJECT
public:
    // The slot is found by its name as text, so renaming open() breaks the delivery at run time
    // without a compile error. Both schemes are taken, so a click does not reach a real browser
    // whichever one the window uses.
    AddressReceiver()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers are registered for the whole process, not for one window. Removing them ends
    // the redirection together with the test that asked for it.
    ~AddressReceiver() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Addresses are kept in the order they arrive, so the size serves as a count of the clicks
    // that got through.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Runs the message loop as the program's main block does, with `act` as the
// first thing the user does; gives exec's result, or -1 if the loop never ended.
static int RunUntilEnd(const std::function<void()>& act)
{
    // If nothing ends the loop within 5 seconds, the guard does so with -1, and the caller's
    // comparison with 0 fails instead of the test hanging. The timer is local, so it cannot fire
    // into a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    // The action is queued and runs once exec has started. Called directly it could ask the
    // program to quit before there was a loop to end, and that request would be lost. With Form1
    // as context, the action is dropped if the window goes away first.
    QTimer::singleShot(0, Form1, act);
    return QApplication::exec();
}

// Most tests follow one path: fill fields through the driver, click Go or press a key, then read
// back values, units, marks, plot counts, colours and banners. Some also read the program's global
// variables, which outlive a window, so initTestCase has to check their starting values before the
// first OpenWindow.
class OndaviWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch_;

private slots:
    void initTestCase()
    {
        // Zero until FormShow; building the window from its description runs
        // no handler, so the arbitrary-Q choice has not emptied the Q field.
        QCOMPARE(FrequencyMultiplier, 0.0);
        QCOMPARE(CapacitanceMultiplier, 0.0);
        // This window is built but not shown, which separates the effects of construction from
        // those of FormShow. It is destroyed at the end of the function, before init opens the
        // window used by the tests.
        TForm1 unshown;
        QCOMPARE(FrequencyMultiplier, 0.0);
        QCOMPARE(CapacitanceMultiplier, 0.0);
        QVERIFY(unshown.RadioButton9->isChecked());
        QCOMPARE(unshown.Edit2->Text(), QStringLiteral("0,7"));
        QVERIFY(unshown.Edit2->isEnabled());
    }

    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void startState()
    {
        QVERIFY(Form1->Edit1->hasFocus());
        // The text is selected as well as focused, so the first typed digit replaces 100 instead
        // of adding to it.
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("100"));
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,7"));
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("33"));
        QCOMPARE(Form1->Edit4->Text(), QStringLiteral("10"));
        QVERIFY(Form1->Edit2->isEnabled());
        for (TRadioButton* selected : {Form1->RadioButton1, Form1->RadioButton3, Form1->RadioButton9})
            QVERIFY2(selected->isChecked(), qPrintable(selected->objectName()));
        QCOMPARE(Values(), kNoValues);
        QCOMPARE(Units(), QStringList({"nF", "nF", "Ohm / Ом", "Ohm / Ом"}));
        QCOMPARE(Marks(), kNoMarks);
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        QCOMPARE(PlotPoints(), kEmptyPlots);
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(Form1->Button1->isEnabled());
        QCOMPARE(ColouredFields(), QStringList());
        // FormShow sets the multipliers to match the selected unit buttons: 1 for Hz and 1e-9 for
        // nF. A capacitor field of 10 then means 1e-8 farad.
        QCOMPARE(FrequencyMultiplier, 1.0);
        QCOMPARE(CapacitanceMultiplier, 1e-9);
    }

    void windowIsFixedInSize()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("2-nd filter / Фильтр 2-го порядка"));
        QCOMPARE(Form1->size(), QSize(746, 493));
        // Equal minimum and maximum sizes are what stop the user from resizing the window;
        // checking the current size alone would not show that.
        QCOMPARE(Form1->minimumSize(), QSize(746, 493));
        QCOMPARE(Form1->maximumSize(), QSize(746, 493));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    // Choosing arbitrary Q normally empties the Q field. Clicking the button while it is already
    // selected changes nothing, so the text must survive and the focus must not move to the field.
    void clickOnSelectedArbitraryQRunsNothing()
    {
        Choose(Form1->RadioButton9);
        QVERIFY(Form1->RadioButton9->isChecked());
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,7"));
        QVERIFY(Form1->Edit2->isEnabled());
        QVERIFY(!Form1->Edit2->hasFocus());
        QVERIFY(Form1->Button2->isEnabled());
    }

    void goWithDefaults()
    {
        Go();
        // By the usual formulas C1 = 2Q/(2πfR) and C2 = 1/(2Q·2πfR) the defaults give about 67,5
        // and 34,5 nF. The resistors come to about 114 and 223 kOhm, which is why their units
        // change from Ohm to kOhm.
        QCOMPARE(Values(), kDefaultValues);
        QCOMPARE(Units(), QStringList({"nF", "nF", "kOhm / кОм", "kOhm / кОм"}));
        QCOMPARE(Marks(), kNoMarks);
        QCOMPARE(PlotPoints(), kFullPlots);
        QCOMPARE(CutoffFrequency, 100.0);
        QCOMPARE(QualityFactor, 0.7);
        // The globals hold base units: 33 in the field is kOhm and becomes 33000 ohm. QCOMPARE on
        // doubles allows a tiny relative difference, so 10 times 1e-9 may differ from 1e-8 in its
        // last bits.
        QCOMPARE(Resistance, 33000.0);
        QCOMPARE(Capacitance, 1e-8);
        QCOMPARE(ColouredFields(), QStringList());
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());

        // The same inputs again: the same texts, still no mark.
        Go();
        QCOMPARE(Values(), kDefaultValues);
        QCOMPARE(Marks(), kNoMarks);
    }

    void workedExamples_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("units");

        // Only C1 reaches a display band; the other labels keep what the
        // editing left: "0" beside the units of the calculation before.
        Inputs smallest;
        // Here 2Q is 5 and 1/(2πfR) is about 0,318 pF, so C1 is 1,59 pF and is shown as 2. C2 is
        // about 0,06 pF, and the resistors are about 0,006 and 0,16 ohm, all too small to be
        // displayed.
        smallest.frequency = "500";
        smallest.kiloHertz = true;
        smallest.q = "2,5";
        smallest.resistor = "1000";
        smallest.microFarads = true;
        QTest::newRow("500 kHz, 2,5, 1000 kOhm, 10 uF")
            << smallest << QStringList({"2", "0", "0", "0"})
            << QStringList({"pF", "nF", "kOhm / кОм", "kOhm / кОм"});

        // The other end of the ranges: 1/(2πfR) is about 1591,5 uF, times 5 gives 7957,7 and
        // divided by 5 gives 318,3. The expected 318309,1 kOhm corresponds to 3.1416 for pi; a
        // more exact pi would give 318309,9 and fail this row.
        Inputs largest;
        largest.frequency = "1";
        largest.q = "2,5";
        largest.resistor = "0,1";
        largest.capacitor = "0,1";
        QTest::newRow("1 Hz, 2,5, 0,1 kOhm, 0,1 nF")
            << largest << QStringList({"7957,7", "318,3", "318309,1", "7957728,5"})
            << QStringList({"uF", "uF", "kOhm / кОм", "kOhm / кОм"});
    }

    void workedExamples()
    {
        QFETCH(Inputs, in);
        QFETCH(QStringList, values);
        QFETCH(QStringList, units);

        // The first Go provides the results that the second is compared with. Without it no mark
        // would appear, as a first calculation sets none, and the first row would not find kOhm
        // beside its untouched labels.
        Go();
        Enter(in);
        Go();
        QCOMPARE(Values(), values);
        QCOMPARE(Units(), units);
        QCOMPARE(Marks(), kAllMarks);
        QVERIFY(!Form1->Label19->Visible());
    }

    // The bad text is pasted, so that only the change handlers run before Go.
    void rangeFailure_data()
    {
        // The last three columns record what a failed Go leaves behind, which depends on the field
        // edited. A frequency edit keeps all results, a Q edit empties the plots, an R edit resets
        // the two capacitors and a C edit resets the two resistors, along with their marks.
        QTest::addColumn<bool>("kiloHertz");
        QTest::addColumn<bool>("microFarads");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("putBack");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<QList<int>>("plots");

        QTest::newRow("frequency below 1 Hz") << false << false << "Edit1" << "0,99" << "1" << kAllMarkedValues
                                              << kNoMarks << kFullPlots;
        QTest::newRow("frequency above 500 kHz") << true << false << "Edit1" << "500,5" << "500"
                                                 << kAllMarkedValues << kNoMarks << kFullPlots;
        QTest::newRow("Q above 2,5") << false << false << "Edit2" << "2,51" << "2,5" << kAllMarkedValues << kNoMarks
                                     << kEmptyPlots;
        QTest::newRow("R below 0,1") << false << false << "Edit3" << "0,09" << "0,1"
                                     << QStringList({"0", "0", "16", "16"}) << QList<bool>({false, false, true, true})
                                     << kFullPlots;
        // The limits belong to the unit chosen in the window: 1001 is judged in nF here, while
        // 0,009 in the next row is judged in uF.
        QTest::newRow("C above 1000 nF") << false << false << "Edit4" << "1001" << "1000"
                                         << QStringList({"16", "16", "0", "0"})
                                         << QList<bool>({true, true, false, false}) << kFullPlots;
        QTest::newRow("C below 0,01 uF") << false << true << "Edit4" << "0,009" << "0,01"
                                         << QStringList({"16", "16", "0", "0"})
                                         << QList<bool>({true, true, false, false}) << kFullPlots;
    }

    void rangeFailure()
    {
        QFETCH(bool, kiloHertz);
        QFETCH(bool, microFarads);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, putBack);
        QFETCH(QStringList, values);
        QFETCH(QList<bool>, marks);
        QFETCH(QList<int>, plots);
        TEdit* edit = FieldNamed(field);

        // Starting with every value shown and marked makes each reset visible. From an empty
        // window, a cleared label and an untouched one would look the same.
        CalculateAllMarked(kiloHertz, microFarads);
        PasteOver(edit, text);
        Go();
        QCOMPARE(edit->Text(), putBack);
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        QVERIFY(edit->Color() == clYellow);
        QCOMPARE(ColouredFields(), QStringList(field));
        // The put-back text is focused and selected, so the user can type a replacement at once.
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), putBack);
        QVERIFY(Form1->Button2->isEnabled());
        QCOMPARE(Values(), values);
        QCOMPARE(Marks(), marks);
        QCOMPARE(PlotPoints(), plots);

        // The put-back text passes its own field on the next click.
        Go();
        // Each limit must be accepted as a value itself. If a check excluded its own limit, the
        // put-back text would be rejected again on every click. This Go also redraws the plots
        // that the Q row had emptied.
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(ColouredFields(), QStringList());
        QCOMPARE(edit->Text(), putBack);
        QCOMPARE(PlotPoints(), kFullPlots);
    }

    // 0,29999 gives a double just below 0.29999 itself.
    void lowestQ_data()
    {
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("passes");
        QTest::newRow("0,29999") << "0,29999" << false;
        QTest::newRow("0,299991") << "0,299991" << true;
        QTest::newRow("0,3") << "0,3" << true;
    }

    // The check accepts values slightly under 0,3, yet a rejected one is replaced by 0,3 and not
    // by the lower threshold. Typing has already emptied the plots, so they stay empty on failure
    // and are filled again when the value passes.
    void lowestQ()
    {
        QFETCH(QString, q);
        QFETCH(bool, passes);

        Retype(Form1->Edit2, q);
        Go();
        QCOMPARE(Form1->Label19->Visible(), !passes);
        QCOMPARE(Form1->Edit2->Text(), passes ? q : QStringLiteral("0,3"));
        QCOMPARE(Form1->Edit2->Color() == clYellow, !passes);
        QCOMPARE(PlotPoints(), passes ? kFullPlots : kEmptyPlots);
    }

    // Each rejected text begins with a comma or contains two of them. A single comma at the end is
    // allowed, and 10, gives the same results as 10.
    void commaRule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rejected");

        // ",0" would also be out of range; the comma rule is met first.
        QTest::newRow("frequency ,0") << "Edit1" << ",0" << true;
        QTest::newRow("Q comma alone") << "Edit2" << "," << true;
        QTest::newRow("R 1,,5") << "Edit3" << "1,,5" << true;
        QTest::newRow("R 1,0,5") << "Edit3" << "1,0,5" << true;
        QTest::newRow("C 1,5,") << "Edit4" << "1,5," << true;
        QTest::newRow("C 10, passes as 10") << "Edit4" << "10," << false;
    }

    void commaRule()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        TEdit* edit = FieldNamed(field);

        Retype(edit, text);
        Go();
        // Unlike a range failure, a comma failure leaves the text as typed, so the user can
        // correct it. Only the colour, the focus and the banner point to it.
        QCOMPARE(edit->Text(), text);
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(Form1->Label20->Visible(), rejected);
        if (rejected) {
            QVERIFY(edit->Color() == clYellow);
            QCOMPARE(ColouredFields(), QStringList(field));
            QVERIFY(edit->hasFocus());
            QCOMPARE(Values(), kNoValues);
        } else {
            QCOMPARE(ColouredFields(), QStringList());
            QCOMPARE(Values(), kDefaultValues);
        }
    }

    // Both fields are bad in different ways. Go stops at the frequency, so the Q text is neither
    // changed nor coloured, and the comma banner stays hidden.
    void onlyTheFirstFailingFieldIsReported()
    {
        Retype(Form1->Edit1, "0");
        Retype(Form1->Edit2, ",5");
        Go();
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("1"));
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral(",5"));
        QCOMPARE(ColouredFields(), QStringList("Edit1"));
        QVERIFY(Form1->Edit1->hasFocus());
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
    }

    void conversionErrorBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("pasted letters") << "abc" << false << "'abc' is not a valid floating point value.";
        // The decimal sign is the comma, so a number written with a full stop cannot be converted.
        QTest::newRow("pasted full stop") << "4.7" << false << "'4.7' is not a valid floating point value.";
        // A 1 followed by 400 zeros is far beyond the largest double, about 1,8e308. It is well
        // formed, which is why the message differs from the one for letters.
        const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
        QTest::newRow("pasted 401 digits") << huge << false << "Floating point overflow.";
        QTest::newRow("typed 401 digits") << huge << true << "Floating point overflow.";
        // Pasted text that looks like markup is shown as it stands.
        for (const auto& [name, markup] : MarkupTexts(scratch_))
            QTest::newRow(name)
                << markup << false << "'" + markup + "' is not a valid floating point value.";
    }

    void conversionErrorBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, message);

        // The calculation gives Resistance a known 33000, so the later check can tell that the
        // failed conversion did not overwrite it.
        Go();
        QCOMPARE(Resistance, 33000.0);
        // A frequency put-back leaves Edit1 yellow with the banner shown, and
        // its rejected 0 in CutoffFrequency.
        PasteOver(Form1->Edit1, "0");
        Go();
        QCOMPARE(CutoffFrequency, 0.0);
        PasteOver(Form1->Edit2, "1,5");
        if (typed)
            Retype(Form1->Edit3, text);
        else
            PasteOver(Form1->Edit3, text);
        // The field must hold the whole text before Go; a length limit would make the 401-digit
        // rows test some other number.
        QCOMPARE(Form1->Edit3->Text(), text);

        // Return is pressed inside the callback because the box is modal: the driver has to be
        // ready to read and close it before the key press can return.
        const ShownMessageBox box = ExpectMessageBox([] { Press(Qt::Key_Return); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("Ondavi"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.drawnAsPlainText);

        // The yellow field and the banner from the earlier failure are gone although this Go
        // failed too, so the old reports are cleared before the text is converted.
        QCOMPARE(ColouredFields(), QStringList());
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        QCOMPARE(Form1->Edit3->Text(), text);
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("1"));
        // focusWidget() names the window's focus widget even while the window is inactive;
        // hasFocus() would be false at this point.
        QCOMPARE(Form1->focusWidget(), Form1->Edit3);
        // Fields are converted one after another, and what was stored before the error stays.
        // Frequency and Q hold the new 1 and 1,5, while Resistance keeps the value of the last
        // good run.
        QCOMPARE(CutoffFrequency, 1.0);
        QCOMPARE(QualityFactor, 1.5);
        QCOMPARE(Resistance, 33000.0);

        // The program carries on. (The offscreen desktop does not give the
        // window back its activation when the box closes.)
        QVERIFY(ShowAndActivate(Form1));
        QVERIFY(Form1->Edit3->hasFocus());
        Retype(Form1->Edit3, "33");
        Go();
        // With 1 Hz, Q 1,5 and 33 kOhm, 1/(2πfR) is about 4,82 uF, and three times that is 14,5
        // uF. The result shows that the put-back frequency and the new Q are both in use.
        QCOMPARE(Form1->Label7->Caption(), QStringLiteral("14,5"));
        QCOMPARE(Form1->Label9->Caption(), QStringLiteral("uF"));
    }

    // A long paste is taken whole, so Go reports it instead of computing
    // from what a cut would have left, in a box that stays on the screen.
    void aLongPasteShowsTheErrorBoxOnTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        // The x comes last on purpose: if the field cut the paste, plain zeros would remain, which
        // form a valid number and would give a range report instead of the box.
        QTest::newRow("40,000 zeros and a letter") << QString(40000, QLatin1Char('0')) + "x";
        QTest::newRow("10,000 lines") << QString("12\n").repeated(10000);
    }
    void aLongPasteShowsTheErrorBoxOnTheScreen()
    {
        QFETCH(QString, text);
        PasteOver(Form1->Edit3, text);
        QCOMPARE(Form1->Edit3->Text(), text);

        const ShownMessageBox box = ExpectMessageBox([] { Press(Qt::Key_Return); });
        QVERIFY(box.shown);
        QVERIFY(box.text.startsWith(QStringLiteral("'12")) || box.text.startsWith(QStringLiteral("'000")));
        // Line breaks are removed before the ending is compared, because they may come from the
        // pasted text or from the way the box divides a long message.
        QVERIFY(QString(box.text).remove(QLatin1Char('\n')).endsWith("' is not a valid floating point value."));
        QVERIFY(box.screen.contains(box.frame));
        // The button is checked as well as the frame, since a user who cannot reach OK cannot
        // close the box with the mouse.
        QVERIFY(box.screen.contains(box.okButton));
        QCOMPARE(Values(), kNoValues);
    }

    // Enter calculates from a field and from a unit button alike, and Escape neither calculates
    // nor closes the window. The unit buttons used are the ones already selected, so choosing them
    // does not alter the inputs.
    void keyFromControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("Enter in the frequency field") << "Edit1" << int(Qt::Key_Return) << kDefaultValues;
        QTest::newRow("keypad Enter in the capacitor field") << "Edit4" << int(Qt::Key_Enter) << kDefaultValues;
        QTest::newRow("Enter on a unit button") << "RadioButton1" << int(Qt::Key_Return) << kDefaultValues;
        QTest::newRow("Escape in the frequency field") << "Edit1" << int(Qt::Key_Escape) << kNoValues;
        QTest::newRow("Escape on a unit button") << "RadioButton3" << int(Qt::Key_Escape) << kNoValues;
    }

    void keyFromControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QStringList, values);

        QWidget* target = Form1->findChild<QWidget*>(control);
        if (auto* radio = qobject_cast<TRadioButton*>(target))
            Choose(radio);
        else
            ClickOn(target);
        // This makes sure that the key goes to the intended control; otherwise a row could pass
        // with the key handled elsewhere.
        QCOMPARE(Focused(), target);
        Press(Qt::Key(key));
        QCOMPARE(Values(), values);
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
    }

    void exitEndsTheProgram()
    {
        // A result of 0 means that the loop ended through the window itself, as the guard would
        // have given -1.
        QCOMPARE(RunUntilEnd([] { ClickOn(Form1->Button1); }), 0);
        QVERIFY(!Form1->isVisible());
    }

    void closingTheWindowEndsTheProgram()
    {
        QCOMPARE(RunUntilEnd([] { Form1->close(); }), 0);
        QVERIFY(!Form1->isVisible());
    }

    void webAddressLabel()
    {
        AddressReceiver receiver;
        ClickOn(Form1->Label24);
        QCOMPARE(receiver.opened.size(), 1);
        // The host is compared with the label's own caption, so the address opened cannot drift
        // from the one displayed. Scheme and path are left open.
        QCOMPARE(receiver.opened.at(0).host(), Form1->Label24->Caption());

        // The out-of-range banner lies over the label and takes the click.
        PasteOver(Form1->Edit3, "0");
        Go();
        QVERIFY(Form1->Label19->Visible());
        ClickOn(Form1->Label24);
        QCOMPARE(receiver.opened.size(), 1);

        // A typed character hides the banner again.
        Type("5");
        QVERIFY(!Form1->Label19->Visible());
        ClickOn(Form1->Label24);
        QCOMPARE(receiver.opened.size(), 2);
        // The failed check had put back a selected text, so the typed 5 replaces it whole.
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("5"));
    }

    // Each list starts with Edit1, where the walk begins. A group of radio buttons is a single
    // stop at its selected button, so choosing other units changes the names but not the length,
    // while a locked Q field drops out and leaves eight stops.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("at start") << QString() << QStringList({"Edit1", "RadioButton1", "Edit2", "Edit4", "RadioButton3",
                                                               "Button2", "Button1", "Edit3", "RadioButton9"});
        QTest::newRow("kHz and uF") << "RadioButton2,RadioButton4"
                                    << QStringList({"Edit1", "RadioButton2", "Edit2", "Edit4", "RadioButton4",
                                                    "Button2", "Button1", "Edit3", "RadioButton9"});
        QTest::newRow("an alignment locks Edit2")
            << "RadioButton10" << QStringList({"Edit1", "RadioButton1", "Edit4", "RadioButton3", "Button2", "Button1",
                                               "Edit3", "RadioButton10"});
    }

    void tabOrder()
    {
        QFETCH(QString, choose);
        QFETCH(QStringList, order);

        for (const QString& name : choose.split(',', Qt::SkipEmptyParts))
            Choose(Form1->findChild<TRadioButton*>(name));
        ClickOn(Form1->Edit1);
        for (int i = 1; i <= order.size(); ++i) {
            Press(Qt::Key_Tab);
            // The index wraps round: in a list of nine, the ninth Tab must return to entry 0,
            // which proves that the order is a closed ring. The loop below walks the same ring
            // backwards, from the last entry to Edit1.
            QCOMPARE(Focused()->objectName(), order.at(i % order.size()));
        }
        for (int i = order.size() - 1; i >= 0; --i) {
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(Focused()->objectName(), order.at(i));
        }
    }

    // A typed character hides the banner, but Tab only moves the focus. Going away and back must
    // therefore leave the report as it was, with the field yellow and the banner visible.
    void tabReachesNoKeyHandler()
    {
        Retype(Form1->Edit1, ",5");
        Go();
        QVERIFY(Form1->Edit1->hasFocus());
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(Form1->Edit1->hasFocus());
        QVERIFY(Form1->Edit1->Color() == clYellow);
        QVERIFY(Form1->Label20->Visible());
    }
};

int main(int argc, char** argv)
{
    OndaviWindowTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_ondavi_window.moc"
