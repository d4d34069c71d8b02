// The form built from its description, and the application object: loading,
// event binding by name, the show event, keyboard order, overlapping labels,
// and the error box. The real ondavi window stands for a designed form.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>
#include <memory>

#include "ErrorBox.h"
#include "Forms.h"
#include "Unit1.h"
#include "WindowTesting.h"

namespace {

// A form put together in code the way setupUi does it: properties first,
// then the event bindings by name.
class BindingForm : public TForm {
    Q_OBJECT
public:
    // With load false the event properties are set but their names are not yet resolved, which
    // lets a test replace one before it calls Load().
    explicit BindingForm(bool load = true)
    {
        Edit = new TEdit(this);
        Edit->setObjectName("Edit");
        // The text and, below, the checked state are set while no handler is bound. An OnChange or
        // OnClick that ran during loading would therefore leave a trace in the log.
        Edit->setText("100");
        Radio = new TRadioButton(this);
        Radio->setObjectName("Radio");
        Radio->move(0, 30);
        Radio->setChecked(true);
        Label = new TLabel(this);
        Label->setObjectName("Label");
        Label->move(0, 60);
        // An event is given as the name of a handler, in a string property. LoadedFromDescription
        // matches these names to the methods of the form, so they must be set before it runs.
        setProperty("OnShow", "FormShow");
        Edit->setProperty("OnChange", "EditChange");
        Edit->setProperty("OnKeyPress", "EditKeyPress");
        Radio->setProperty("OnClick", "RadioClick");
        if (load)
            LoadedFromDescription();
    }
    // Runs the step that BindingForm(false) left out, so that a test can call it inside its own
    // try block.
    void Load() { LoadedFromDescription(); }

    TEdit* Edit;
    TRadioButton* Radio;
    TLabel* Label;
    // One word for each handler run, in the order of the calls, so a test can check the sequence
    // as well as the count.
    QStringList log;

public slots:
    // As slots these handlers are in the meta-object under their names and parameter types, and a
    // name held in a string can be matched to them there. Renaming one breaks the property that
    // names it.
    void FormShow(TObject*) { log << "show"; }
    void EditChange(TObject*) { log << "change"; }
    void EditKeyPress(TObject*, char&) { log << "press"; }
    void RadioClick(TObject*) { log << "click"; }
    // Has the right number of parameters but int& where OnKeyPress needs char&. The row "other
    // parameter types" uses it to show that a matching name is not enough.
    void WrongKeyPress(TObject*, int&) {}
};

// Takes the place of the web browser. QDesktopServices calls the slot by its name with the URL as
// argument, so open must stay a slot that takes a QUrl.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Gives "(none)" when no widget has the focus, so a lost focus shows up as a readable mismatch in
// a comparison.
QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)"; }

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data. The helpers newOndaviForm and walk stand outside the slots section so that they are
// not run as tests. The designed window lives in the global Form1, which a test creates when it
// needs it and cleanup() destroys.
class FormsTest : public QObject {
    Q_OBJECT

    void newOndaviForm()
    {
        Form1 = new TForm1;
        QVERIFY(ShowAndActivate(Form1));
    }

    // Presses the key again and again and names the focus after each press.
    QStringList walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int presses)
    {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            // The receiver is looked up anew for each press, so every key goes to the control the
            // previous one led to. Some control must have the focus before the first press. The
            // starting control is not in the result, which holds one name per press.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited << FocusName();
        }
        return visited;
    }

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Deleting a null Form1 does nothing, which covers the tests that never create it, and the
    // reset keeps the next call from deleting the same window twice.
    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    // ------------------------------------------------------------ loading and binding

    void loadingRunsNoHandlerAndShowingRunsFormShowOnce()
    {
        BindingForm form;
        QVERIFY(form.log.isEmpty());
        QVERIFY(ShowAndActivate(&form));
        // Showing the window for the first time runs FormShow. The hide and show that follow must
        // not add a second "show".
        QCOMPARE(form.log, QStringList{"show"});
        form.hide();
        form.show();
        QCOMPARE(form.log, QStringList{"show"});
        // The bindings are live.
        form.Edit->SetText("5");
        // SetText logs one "change". The typed 1 then logs "press" before "change", because the
        // key press handler sees the character before the text is altered.
        QTest::keyClick(form.Edit, Qt::Key_1);
        QCOMPARE(form.log, (QStringList{"show", "change", "press", "change"}));
    }

    void theDesignedWindowLoadsWithoutRunningItsHandlers()
    {
        // The multipliers are globals that an earlier test may have left at 1 and 1e-9. Zero is a
        // value the handlers do not set, so any handler run during construction would show.
        FrequencyMultiplier = 0;
        CapacitanceMultiplier = 0;
        Form1 = new TForm1;
        // RadioButton9Click would have emptied the Q field and RadioButton1Click
        // and RadioButton3Click set the multipliers.
        QCOMPARE(Form1->Edit2->Text(), QString("0,7"));
        QVERIFY(Form1->Edit2->Enabled());
        QVERIFY(Form1->Button2->Enabled());
        QCOMPARE(FrequencyMultiplier, 0.0);
        QCOMPARE(CapacitanceMultiplier, 0.0);
        // The multipliers were still zero after construction, so the values checked next were set
        // while the window was being shown.
        QVERIFY(ShowAndActivate(Form1));
        QCOMPARE(FrequencyMultiplier, 1.0);
        QCOMPARE(CapacitanceMultiplier, 1e-9);
        QCOMPARE(FocusName(), QString("Edit1"));
        // The focus arrives with the text selected, so the first character typed replaces it.
        QCOMPARE(Form1->Edit1->selectedText(), QString("100"));
    }

    void aBrokenBindingFailsAtLoad_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("message");
        // Each message is looked for as a part of the exception text, so a row may give just the
        // part that matters to it. Edit.OnChange is bound correctly by the constructor, and the
        // row overwrites that name with one that has no method.
        QTest::newRow("no such handler") << "Edit" << "OnChange" << "EditChanged"
                                         << "Edit.OnChange names EditChanged, but BindingForm has no "
                                            "EditChanged(TObject*)";
        QTest::newRow("other parameter types") << "Edit" << "OnKeyPress" << "WrongKeyPress"
                                               << "Edit.OnKeyPress names WrongKeyPress, but BindingForm has no "
                                                  "WrongKeyPress(TObject*, char&)";
        // EditKeyPress exists, but it takes a char& as well, which a click does not supply. The
        // binding has to fail although the name is found.
        QTest::newRow("handler of another event") << "Radio" << "OnClick" << "EditKeyPress"
                                                  << "Radio.OnClick names EditKeyPress";
        // EditChange is a valid handler, so the missing event is the one thing wrong in this row.
        QTest::newRow("event the control lacks") << "Label" << "OnChange" << "EditChange"
                                                 << "Label has no event OnChange";
    }
    void aBrokenBindingFailsAtLoad()
    {
        QFETCH(QString, control);
        QFETCH(QString, event);
        QFETCH(QString, handler);
        QFETCH(QString, message);
        BindingForm form(false);
        // The control is found by its object name, which is why the constructor sets one on each
        // control. The new value replaces the handler name given there, or adds a property in the
        // case of Label.
        form.findChild<QObject*>(control)->setProperty(event.toLatin1(), handler);
        // Stays empty if Load() throws nothing. No row has an empty message, so the check below
        // then fails.
        QString thrown;
        try {
            form.Load();
        } catch (const Exception& error) {
            thrown = error.Message();
        }
        QVERIFY2(thrown.contains(message), qPrintable(thrown));
    }

    // ------------------------------------------------------------ keyboard order

    void tabVisitsTheDesignedOrder_data()
    {
        // May hold several names separated by commas, and also buttons of the unit groups, as in
        // the last row.
        QTest::addColumn<QString>("alignment");  // selected before the walk, by a click
        QTest::addColumn<QStringList>("order");
        // The walk starts in Edit1, so the list begins with the control after it and ends when
        // Edit1 is reached again. A group of radio buttons is a single stop, at its selected
        // button: here RadioButton1, RadioButton3 and RadioButton9.
        QTest::newRow("at start") << ""
                                  << QStringList{"RadioButton1", "Edit2",   "Edit4",        "RadioButton3",
                                                 "Button2",      "Button1", "Edit3",        "RadioButton9",
                                                 "Edit1"};
        // A chosen alignment disables the Q field, which the focus then skips.
        QTest::newRow("Q field disabled") << "RadioButton6"
                                          << QStringList{"RadioButton1", "Edit4",   "RadioButton3",
                                                         "Button2",      "Button1", "Edit3",
                                                         "RadioButton6", "Edit1"};
        // With other buttons selected, the two unit groups are entered at RadioButton2 and
        // RadioButton4, at the same places in the order.
        QTest::newRow("other units selected") << "RadioButton2,RadioButton4"
                                              << QStringList{"RadioButton2", "Edit2",   "Edit4",
                                                             "RadioButton4", "Button2", "Button1",
                                                             "Edit3",        "RadioButton9", "Edit1"};
    }
    void tabVisitsTheDesignedOrder()
    {
        QFETCH(QString, alignment);
        QFETCH(QStringList, order);
        newOndaviForm();
        // SkipEmptyParts turns the empty text of the first row into no names at all, so nothing is
        // clicked. The point given is near the left edge, where a radio button draws its circle;
        // without it Qt Test would click the centre.
        for (const QString& name : alignment.split(',', Qt::SkipEmptyParts))
            QTest::mouseClick(Form1->findChild<QWidget*>(name), Qt::LeftButton, {}, QPoint(6, 8));
        // The clicks may have moved the focus, and both lists assume a start in Edit1.
        Form1->Edit1->SetFocus();
        QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier, order.size()), order);

        // The forward walk ended in Edit1, so the way back starts there too. Reversed, the list
        // begins with Edit1, which is dropped and put at the end: "RadioButton9", "Edit3" and so
        // on to "RadioButton1", "Edit1".
        QStringList backwards = order;
        std::reverse(backwards.begin(), backwards.end());
        backwards.removeFirst();
        backwards << "Edit1";
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
        QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier, backwards.size()), backwards);
    }

    void arrowKeysInTheAlignmentBoxFollowItsTabOrderAndSelect_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The text that the click handler of the newly selected button puts into Edit2, which
        // proves that the arrow key ran it.
        QTest::addColumn<QString>("q");
        // On screen "Чебышев 1 дБ" (RadioButton10) stands between 7 and 8.
        QTest::newRow("down from Чебышев 0,5 дБ") << "RadioButton7" << int(Qt::Key_Down) << "RadioButton8" << "0,5";
        QTest::newRow("right from Чебышев 0,5 дБ") << "RadioButton7" << int(Qt::Key_Right) << "RadioButton8"
                                                  << "0,5";
        QTest::newRow("up from Линквиц-Рилей") << "RadioButton8" << int(Qt::Key_Up) << "RadioButton7" << "0,86";
        // RadioButton9 is already selected at the start, so the click in the test just gives it
        // the focus before the key is sent.
        QTest::newRow("down from Произвольное Q") << "RadioButton9" << int(Qt::Key_Down) << "RadioButton10"
                                                  << "0,96";
        QTest::newRow("down from the last wraps") << "RadioButton10" << int(Qt::Key_Down) << "RadioButton5"
                                                  << "0,58";
        QTest::newRow("up from the first wraps") << "RadioButton5" << int(Qt::Key_Up) << "RadioButton10"
                                                 << "0,96";
    }
    void arrowKeysInTheAlignmentBoxFollowItsTabOrderAndSelect()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(QString, q);
        newOndaviForm();
        auto* start = Form1->findChild<TRadioButton*>(from);
        // Selects the starting button and gives it the focus, from which the arrow key moves on.
        QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(start->Checked());
        QTest::keyClick(start, Qt::Key(key));
        auto* target = Form1->findChild<TRadioButton*>(to);
        QVERIFY(target->Checked());
        QVERIFY(!start->Checked());
        QVERIFY(target->hasFocus());
        QCOMPARE(Form1->Edit2->Text(), q);  // its click handler ran
    }

    // RadioButton9 is the button selected at the start. Its handler would empty the Q field, so an
    // unchanged "0,7" shows that it did not run.
    void aClickOnTheSelectedRadioButtonRunsNothing()
    {
        newOndaviForm();
        QTest::mouseClick(Form1->RadioButton9, Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(Form1->Edit2->Text(), QString("0,7"));
        QVERIFY(Form1->Edit2->Enabled());
    }

    // ------------------------------------------------------------ overlapping labels

    void theOutOfRangeBannerCoversTheWebAddress_data()
    {
        QTest::addColumn<bool>("bannerShown");
        // The number of URLs expected at the recorder after one click.
        QTest::addColumn<int>("opened");
        QTest::newRow("banner hidden") << false << 1;
        QTest::newRow("banner shown") << true << 0;
    }
    void theOutOfRangeBannerCoversTheWebAddress()
    {
        QFETCH(bool, bannerShown);
        QFETCH(int, opened);
        newOndaviForm();
        UrlRecorder browser;
        // Both schemes are caught, so that whichever the address uses, no real browser is started.
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
        Form1->Label19->SetVisible(bannerShown);
        // geometry() is in the coordinates of the parent, so it can serve as a window position as
        // long as Label24 lies directly on the form.
        const QPoint spot = Form1->Label24->geometry().center();
        // The click goes to the window and not to Label24, so that Qt itself finds the topmost
        // label at that point. A click sent to Label24 directly would reach it even under the
        // banner.
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, spot);
        // Must come before the comparison: a failing QCOMPARE returns at once, and the handlers
        // would still point to the recorder after its end.
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(browser.opened.size(), opened);
    }

    // ------------------------------------------------------------ the error box

    void theErrorBoxEndsTheMessageWithAFullStop_data()
    {
        // The full stop is added after a letter, Cyrillic included, or a digit. Text that ends in
        // punctuation or a quote stays as it is, and so does the empty text.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "abc" << "abc.";
        QTest::newRow("digit") << "value 5" << "value 5.";
        QTest::newRow("cyrillic letter") << "Ошибка" << "Ошибка.";
        QTest::newRow("exclamation mark") << "x!" << "x!";
        QTest::newRow("full stop") << "x." << "x.";
        QTest::newRow("comma") << "x," << "x,";
        QTest::newRow("closing quote") << "'abc'" << "'abc'";
        QTest::newRow("overflow") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("empty") << "" << "";
    }
    void theErrorBoxEndsTheMessageWithAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(WithClosingFullStop(message), text);
    }

    void theTitleIsTheProgramNameWithOneCapital_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        QTest::newRow("ondavi") << "ondavi" << "Ondavi";
        QTest::newRow("tremsel") << "tremsel" << "Tremsel";
        QTest::newRow("upper case") << "ONDAVI" << "Ondavi";
        // The first letter becomes a capital and the others small, even the C after the hyphen.
        QTest::newRow("mixed") << "my-Calc2" << "My-calc2";
    }
    void theTitleIsTheProgramNameWithOneCapital()
    {
        QFETCH(QString, program);
        QFETCH(QString, title);
        // The application name belongs to the whole process, and other tests check the title made
        // from it. It is put back before the comparison, since a failing QCOMPARE would leave the
        // function first.
        const QString saved = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(program);
        const QString got = Application->Title();
        QCoreApplication::setApplicationName(saved);
        QCOMPARE(got, title);
    }

    void anErrorInTheDesignedWindowShowsTheBoxAndTheWindowGoesOn()
    {
        newOndaviForm();
        QGuiApplication::clipboard()->setText("abc");
        Form1->Edit1->SetFocus();
        // Shift+Insert pastes, which brings "abc" into the field without a key press for each
        // letter.
        QTest::keyClick(Form1->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(Form1->Edit1->Text(), QString("abc"));
        // The key press is handed over as a function, so that the helper is already in place when
        // the box opens. The lambda needs no capture because Form1 is a global.
        const ShownMessageBox box = ExpectMessageBox([] { QTest::keyClick(Form1->Edit1, Qt::Key_Return); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QString("Ondavi"));
        // The exception text ends in a letter, so the box has added the full stop.
        QCOMPARE(box.text, QString("'abc' is not a valid floating point value."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // The box has taken the activation from the window, which must be active again before more
        // keys are typed.
        QVERIFY(ShowAndActivate(Form1));
        // Selects "abc", so that the typed "100" replaces it instead of being added to it.
        Form1->Edit1->selectAll();
        TypeKeys(Form1->Edit1, "100");
        const ShownMessageBox none = ExpectMessageBox([] { QTest::keyClick(Form1->Edit1, Qt::Key_Return); });
        QVERIFY(!none.shown);
        // A result computed after the error shows that the window still works.
        QCOMPARE(Form1->Label7->Caption(), QString("67,5"));
    }
};

int main(int argc, char** argv)
{
    // Holds no widgets of its own, so it can be built before RunWindowTests is entered.
    FormsTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_forms.moc"
