// The tremsel window as its user meets it: start-up, Go, the checks' reports,
// the error box, Exit and the web-address label.
#include <QClipboard>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "TremselTesting.h"

namespace {

// Stands in for the browser: records each address the desktop is asked to open.
class UrlReceiver : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened, repeats included, so the size counts the clicks
    // that got through.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot that takes one QUrl, and a new name has to be repeated in setUrlHandler.
    void Open(const QUrl& url) { opened << url; }
};

}  // namespace

// Each test drives a new window and then reads both its labels and the globals behind them, such
// as Resistance and Capacitance. The scratch directory goes to the markup texts of the error-box
// test; it is shared by the tests and removed with this object.
class TremselWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch_;

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void startsWithTheDesignedState()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Bathervort filter / Фильтр Баттерворта"));
        QCOMPARE(Form1->size(), QSize(738, 367));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("33"));
        QCOMPARE(Form1->Edit4->Text(), QStringLiteral("10"));
        QVERIFY(Form1->RadioButton1->Checked() && Form1->RadioButton3->Checked());
        QVERIFY(!Form1->RadioButton2->Checked() && !Form1->RadioButton4->Checked());
        QCOMPARE(Captions(ValueLabels()), Zeros());
        // The low-pass half shows capacitors and the high-pass half resistors, hence three
        // captions in nF followed by three in ohms.
        QCOMPARE(Captions(UnitLabels()), (QStringList{QStringLiteral("nF"), QStringLiteral("nF"), QStringLiteral("nF"),
                                                      QStringLiteral("Ohm / Ом"), QStringLiteral("Ohm / Ом"),
                                                      QStringLiteral("Ohm / Ом")}));
        QCOMPARE(Shown(Marks()), All(false));
        QVERIFY(!Form1->Label19->Visible() && !Form1->Label20->Visible());
        for (TEdit* field : {Form1->Edit1, Form1->Edit3, Form1->Edit4})
            QVERIFY(field->Color() == clWindow);
        QVERIFY(Form1->Button2->Enabled() && Form1->Button1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        // The text is selected as well as focused, so the first character typed replaces the 100.
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("100"));
        QCOMPARE(FrequencyMultiplier, 1.0);
        QCOMPARE(CapacitanceMultiplier, 1e-9);
        QCOMPARE(Form1->Label24->Caption(), QUrl(QStringLiteral(MAKER_URL)).host());
    }

    // Starts from the frequency field, which has the focus at start-up, and goes once round.
    // RadioButton2 and RadioButton4 are missing from the order because Tab stops only at the
    // checked button of an exclusive group; the arrow keys move within it.
    void tabMovesThroughTheFieldsInOrder()
    {
        const QList<QWidget*> order{Form1->RadioButton1, Form1->Edit3,   Form1->Edit4, Form1->RadioButton3,
                                    Form1->Button2,      Form1->Button1, Form1->Edit1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        // Tab has passed over the unit buttons and Go; the zeros show that gaining the focus did
        // not press Go.
        QCOMPARE(Captions(ValueLabels()), Zeros());
    }

    void goWithDefaultsShowsThePartValues_data()
    {
        // Either "click" or the object name of the widget that gets the Enter key.
        QTest::addColumn<QString>("how");
        QTest::newRow("click on Go") << "click";
        QTest::newRow("Enter in the frequency field") << "Edit1";
        QTest::newRow("Enter in the capacitor field") << "Edit4";
        QTest::newRow("Enter on the unit button") << "RadioButton3";
    }
    void goWithDefaultsShowsThePartValues()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("click")) {
            ClickGo();
        } else {
            auto* target = Form1->findChild<QWidget*>(how);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Return);
        }
        QCOMPARE(Captions(ValueLabels()), DefaultValues());
        QCOMPARE(Captions(UnitLabels()),
                 (QStringList{QStringLiteral("nF"), QStringLiteral("uF"), QStringLiteral("nF"),
                              QStringLiteral("kOhm / кОм"), QStringLiteral("kOhm / кОм"), QStringLiteral("kOhm / кОм")}));
        QCOMPARE(Shown(Marks()), All(false));
        // The globals hold hertz, ohms and farads, not the typed numbers: 100 times 1, 33 times
        // 1000, and 10 times 1e-9.
        QCOMPARE(CutoffFrequency, 100.0);
        QCOMPARE(Resistance, 33000.0);
        QCOMPARE(Capacitance, 1e-8);
        // Enter must act as Go and not as a character in the field, where it would also have
        // withdrawn the values.
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
    }

    // Escape is a dropped character for the field and nothing more: neither Go nor Exit answers
    // it, so no values appear and the window stays open.
    void escapePressesNoButton()
    {
        Form1->Edit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->Edit1, Qt::Key_Escape);
        QCOMPARE(Captions(ValueLabels()), Zeros());
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
        QVERIFY(Form1->isVisible());
    }

    // The capacitor in farads comes from the typed number in extended
    // precision: 0,1 nF is the double nearest 1e-10, one unit below what
    // 0.1 * 1e-9 gives in double precision.
    void capacitorIsScaledBeforeRounding()
    {
        Calculate(QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("0,1"));
        // Exact: QCOMPARE would pass doubles a few units apart.
        QVERIFY2(Capacitance == 1e-10, qPrintable(QString::number(Capacitance, 'a', 13)));
        QVERIFY(Resistance == 100.0);
        QCOMPARE(Captions(ValueLabels()).last(), QStringLiteral("7558250,6"));
    }

    void outOfRangeFieldGetsItsLimit_data()
    {
        QTest::addColumn<QString>("unit");  // a unit button clicked first, if any
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("putBack");
        QTest::addColumn<QStringList>("values");
        const QStringList d = DefaultValues();
        const QString zero = QStringLiteral("0");
        // The four value lists follow from the field: retyping the frequency withdraws all six
        // values, the resistor the first three, the capacitor the last three. The Go that then
        // fails its check brings none of them back.
        QTest::newRow("frequency below 1 Hz") << "" << "Edit1" << "0,99" << "1" << Zeros();
        QTest::newRow("frequency above 500 kHz") << "RadioButton2" << "Edit1" << "99999" << "500" << Zeros();
        QTest::newRow("resistor above 1000 kOhm")
            << "" << "Edit3" << "1000,1" << "1000" << QStringList{zero, zero, zero, d[3], d[4], d[5]};
        QTest::newRow("capacitor above 1000 nF")
            << "" << "Edit4" << "1000,5" << "1000" << QStringList{d[0], d[1], d[2], zero, zero, zero};
        // The limit is written in the chosen unit: 0,009 uF is 9 nF, and the field gets 0,01, not
        // 10.
        QTest::newRow("capacitor below 0,01 uF") << "RadioButton4" << "Edit4" << "0,009" << "0,01"
                                                 << QStringList{d[0], d[1], d[2], zero, zero, zero};
    }
    void outOfRangeFieldGetsItsLimit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, putBack);
        QFETCH(QStringList, values);
        if (!unit.isEmpty())
            QTest::mouseClick(Form1->findChild<TRadioButton*>(unit), Qt::LeftButton);
        // This Go fills all six values first, so that the later comparison can tell withdrawn
        // values from those left standing.
        ClickGo();
        TEdit* edit = Field(field);
        Retype(edit, typed);
        ClickGo();

        QCOMPARE(edit->Text(), putBack);
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        QVERIFY(edit->Color() == clYellow);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Go stays enabled because the limit now in the field is usable input, and pressing it
        // again is enough to go on.
        QVERIFY(Form1->Button2->Enabled());
        QCOMPARE(Captions(ValueLabels()), values);
        for (TEdit* other : {Form1->Edit1, Form1->Edit3, Form1->Edit4})
            if (other != edit)
                QVERIFY(other->Color() == clWindow);

        // The limit itself passes.
        ClickGo();
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(edit->Color() == clWindow);
        QVERIFY(Captions(ValueLabels()) != Zeros());
    }

    void malformedFieldIsMarked_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fails");
        QTest::newRow("leading comma in frequency") << "Edit1" << ",5" << true;
        QTest::newRow("two commas in resistor, one trailing") << "Edit3" << "3,3," << true;
        QTest::newRow("two commas in capacitor") << "Edit4" << "1,,5" << true;
        // A comma at the very end is accepted if it is the only one: "33," reads as 33 and gives
        // the default values.
        QTest::newRow("a single trailing comma passes") << "Edit3" << "33," << false;
    }
    void malformedFieldIsMarked()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, fails);
        TEdit* edit = Field(field);
        Retype(edit, typed);
        ClickGo();

        // Malformed text stays as typed for the user to correct, unlike an out-of-range number,
        // which is replaced by its limit.
        QCOMPARE(edit->Text(), typed);
        QCOMPARE(Form1->Label20->Visible(), fails);
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(edit->Color() == clYellow, fails);
        // Nothing was calculated before this Go, so a failed check leaves the zeros of the start.
        QCOMPARE(Captions(ValueLabels()), fails ? Zeros() : DefaultValues());
        if (fails)
            QCOMPARE(QApplication::focusWidget(), edit);
    }

    // Both numbers are out of range, but the frequency is checked first and its failure ends the
    // click. The resistor therefore keeps 5000 and its normal colour, although 1000 is its limit.
    void onlyTheFirstFailingFieldIsReported()
    {
        Retype(Form1->Edit1, QStringLiteral("0"));
        Retype(Form1->Edit3, QStringLiteral("5000"));
        ClickGo();
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("1"));
        QVERIFY(Form1->Edit1->Color() == clYellow);
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("5000"));
        QVERIFY(Form1->Edit3->Color() == clWindow);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    // A number the conversion cannot store ends the click in the error box;
    // what the click did before stays, and no value is computed.
    void unreadableNumberEndsTheClickInTheErrorBox_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // What the globals hold after the failed click. The resistance is 33 times 1000. The
        // capacitance is still the plain 5000 read by the Go before, which failed its range check
        // and so was never multiplied by 1e-9.
        QTest::addColumn<double>("resistance");
        QTest::addColumn<double>("capacitance");
        // The full stop has to be pasted, since a typed one would turn into a comma, which the
        // conversion accepts.
        QTest::newRow("pasted full stop") << "Edit4" << "1.5" << ""
                                          << "'1.5' is not a valid floating point value." << 33000.0 << 5000.0;
        // This is 1e399, well formed but beyond the largest double, about 1.8e308. Hence the
        // overflow message and not the one about an invalid value.
        QTest::newRow("400 typed digits") << "Edit3" << "" << QStringLiteral("1") + QString(399, QLatin1Char('0'))
                                          << "Floating point overflow." << 33000.0 << 5000.0;
        // Pasted text that looks like markup is shown as it stands.
        for (const auto& [name, markup] : MarkupTexts(scratch_))
            QTest::newRow(name)
                << "Edit3" << markup << "" << "'" + markup + "' is not a valid floating point value." << 33000.0
                << 5000.0;
    }
    void unreadableNumberEndsTheClickInTheErrorBox()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(double, resistance);
        QFETCH(double, capacitance);
        ClickGo();
        Retype(Form1->Edit1, QStringLiteral("200"));
        Retype(Form1->Edit4, QStringLiteral("5000"));
        ClickGo();  // leaves the capacitor field yellow with the out-of-range banner
        QVERIFY(Form1->Edit4->Color() == clYellow);

        TEdit* edit = Field(field);
        // Each row fills just one of pasted and typed. Shift+Insert brings in the text unfiltered,
        // full stops and markup included.
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            SelectText(edit);
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(edit->Text(), pasted);
        } else {
            Retype(edit, typed);
        }
        // Enter presses Go while the focus stays in the field, which the last check of this test
        // relies on.
        const ShownMessageBox box = ExpectMessageBox([edit] { QTest::keyClick(edit, Qt::Key_Return); });

        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("Tremsel"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.drawnAsPlainText);
        // The capacitor field was yellow before this click and, in the resistor rows, nothing else
        // has touched it since. Go thus clears the colours and banners before it reads the
        // numbers.
        for (TEdit* each : {Form1->Edit1, Form1->Edit3, Form1->Edit4})
            QVERIFY(each->Color() == clWindow);
        QVERIFY(!Form1->Label19->Visible() && !Form1->Label20->Visible());
        QCOMPARE(Captions(ValueLabels()), Zeros());
        // The frequency is read before the resistor and the capacitor, so the 200 is stored in
        // spite of the failure that follows.
        QCOMPARE(CutoffFrequency, 200.0);
        QCOMPARE(Resistance, resistance);
        QCOMPARE(Capacitance, capacitance);
        // Asks the form, not the application, since the form remembers its focus widget even while
        // another window is active.
        QCOMPARE(Form1->focusWidget(), edit);  // where the focus goes back as the box closes
    }

    void exitEndsTheProgram()
    {
        TForm1* main = nullptr;
        Application->CreateForm(main);
        bool timedOut = false;
        // A zero timer fires only when an event loop runs, so the click comes after Run has
        // started. Having main as its context, it is dropped if the form is destroyed first.
        QTimer::singleShot(0, main, [main] { QTest::mouseClick(main->Button1, Qt::LeftButton); });
        QTimer guard;
        guard.setSingleShot(true);
        // If Exit did not end the loop, Run would never return; after ten seconds this ends it
        // instead. Run then returns in either case, so only the flag tells the two apart.
        connect(&guard, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        Application->Run();  // frees the form when it returns
        QVERIFY(!timedOut);
    }

    void webAddressLabelOpensTheAddressUnlessCovered()
    {
        const QUrl address(QStringLiteral(MAKER_URL));
        UrlReceiver browser;
        // From here on, addresses with this scheme go to the receiver and no real browser starts.
        // The handler must be in place before the first click.
        QDesktopServices::setUrlHandler(address.scheme(), &browser, "Open");
        // The centre of the label in the form's coordinates, as the clicks below go to the window
        // and not to the label.
        const QPoint spot = Form1->Label24->mapTo(Form1, Form1->Label24->rect().center());
        auto clickSpot = [&] {
            // A click sent to the label itself would reach it even under a banner. Sent to the
            // window, it goes to whatever widget is on top at that spot, as a user's click does.
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, spot);
            QTest::qWait(QApplication::doubleClickInterval() + 50);  // two clicks, not a double click
        };

        clickSpot();
        QCOMPARE(browser.opened, QList<QUrl>{address});

        Retype(Form1->Edit1, QStringLiteral("0"));
        ClickGo();
        QVERIFY(Form1->Label19->Visible());
        clickSpot();
        // The out-of-range banner now lies over the label and takes the click, so the count stays
        // at 1.
        QCOMPARE(browser.opened.size(), 1);

        TypeKeys(Form1->Edit1, QStringLiteral("5"));  // hides the banner
        QVERIFY(!Form1->Label19->Visible());
        clickSpot();
        QCOMPARE(browser.opened.size(), 2);
        // The receiver is a local object, so the handler is removed before it goes out of scope.
        QDesktopServices::unsetUrlHandler(address.scheme());
    }
};

int main(int argc, char** argv)
{
    TremselWindowTest test;
    return RunWindowTests(test, argc, argv, "tremsel");
}

#include "test_tremsel_window.moc"
