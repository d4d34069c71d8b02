// Editing the tremsel fields with keys and clicks: the key filter, what a
// typed character or a change withdraws, the enabling of Go, the unit choices.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

#include "TremselTesting.h"

namespace {

// Pastes through the field's own context menu, as a right click offers it.
void PasteFromContextMenu(TEdit* field)
{
    // The event takes the same point twice: in the field's own coordinates and on the screen,
    // where the menu opens.
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    // QLineEdit shows its menu with popup(), which returns at once, so the menu can be picked up
    // as the active popup as soon as the event has been delivered.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    // The text of the action may carry its shortcut after a tab, so only its beginning is
    // compared.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    // Triggering an action from code does not close its menu, and an open popup would go on taking
    // the keys and clicks meant for the window.
    menu->close();
}

}  // namespace

// The value labels are compared as one list throughout. Indexes 0 to 2 are the low-pass values,
// which depend on the frequency and the resistor; 3 to 5 are the high-pass values, which depend on
// the frequency and the capacitor. Two routes withdraw them: the key handling, which runs for a
// typed character even if it is then dropped, and the change handler, which runs when the text
// changes by whatever means. Most tests here separate the two.
class TremselEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so no row
    // sees the fields, values or banners another one left. If the window does not open, the test
    // body is not run.
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    // Backspace in an empty field deletes nothing, so the change handler does not run. What the
    // key withdraws here is therefore the work of the key handling alone.
    void backspaceInEmptyFrequencyFieldWithdrawsValuesAndBanners()
    {
        ClickGo();
        Retype(Form1->Edit4, QStringLiteral("5000"));
        ClickGo();  // out-of-range banner; the low-pass values stay
        // Emptying the frequency disables Go but leaves the banner and the low-pass values, as the
        // checks below confirm. Without something still standing, the Backspace would have nothing
        // to withdraw.
        Retype(Form1->Edit1, QString());
        QVERIFY(!Form1->Button2->Enabled());
        QVERIFY(Form1->Label19->Visible());
        QCOMPARE(Captions(ValueLabels()).first(), QStringLiteral("68,05"));
        // The spy is made after the field was emptied, so it counts only what the Backspace
        // causes.
        QSignalSpy changes(Form1->Edit1, &QLineEdit::textChanged);

        QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);

        QVERIFY(BackspacePressed);
        QCOMPARE(Form1->Edit1->Text(), QString());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(Captions(ValueLabels()), Zeros());
        QVERIFY(!Form1->Label19->Visible() && !Form1->Label20->Visible());
        QVERIFY(!Form1->Button2->Enabled());
    }

    void typedFullStopBecomesComma()
    {
        SelectText(Form1->Edit3);
        QSignalSpy changes(Form1->Edit3, &QLineEdit::textChanged);
        TypeKeys(Form1->Edit3, QStringLiteral("2.5"));
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("2,5"));
        // One change for each key: "2", "2,", "2,5". The full stop is replaced before it gets into
        // the field; putting it right afterwards would show up as a fourth change.
        QCOMPARE(changes.count(), 3);
    }

    // A letter is dropped; in the frequency field it still withdraws all six
    // values, while the marks stay, since the text did not change.
    void droppedLetterAfterCalculation_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("withdrawsValues");
        QTest::newRow("frequency") << "Edit1" << true;
        QTest::newRow("resistor") << "Edit3" << false;
        QTest::newRow("capacitor") << "Edit4" << false;
    }
    void droppedLetterAfterCalculation()
    {
        QFETCH(QString, field);
        QFETCH(bool, withdrawsValues);
        CalculateWithAllMarks();
        // The captions are saved after the calculation, because the resistor and capacitor rows
        // expect these very numbers to survive the key.
        const QStringList values = Captions(ValueLabels());
        const QStringList units = Captions(UnitLabels());
        TEdit* edit = Field(field);
        const QString text = edit->Text();

        QTest::keyClick(edit, Qt::Key_End);
        TypeKeys(edit, QStringLiteral("e"));

        QCOMPARE(edit->Text(), text);
        QCOMPARE(Captions(ValueLabels()), withdrawsValues ? Zeros() : values);
        // Withdrawing a value sets its number to 0 but leaves its unit caption as the last
        // calculation chose it.
        QCOMPARE(Captions(UnitLabels()), units);
        QCOMPARE(Shown(Marks()), All(true));
    }

    // Any change of a field hides all six marks, also beside the values it
    // leaves standing.
    void changeHidesAllSixMarks_data()
    {
        QTest::addColumn<QString>("field");
        // Both indexes are inclusive. The frequency enters into all six values, the resistor into
        // 0 to 2 and the capacitor into 3 to 5.
        QTest::addColumn<int>("firstWithdrawn");  // the values withdrawn, by index
        QTest::addColumn<int>("lastWithdrawn");
        QTest::newRow("frequency") << "Edit1" << 0 << 5;
        QTest::newRow("resistor") << "Edit3" << 0 << 2;
        QTest::newRow("capacitor") << "Edit4" << 3 << 5;
    }
    void changeHidesAllSixMarks()
    {
        QFETCH(QString, field);
        QFETCH(int, firstWithdrawn);
        QFETCH(int, lastWithdrawn);
        CalculateWithAllMarks();
        QStringList values = Captions(ValueLabels());
        TEdit* edit = Field(field);

        QTest::keyClick(edit, Qt::Key_End);
        // A digit passes the key filter, so unlike a dropped letter it really changes the text and
        // the change handler runs.
        TypeKeys(edit, QStringLiteral("0"));

        // The expected list starts as the calculated one and gets a 0 just where the field has a
        // say: for the resistor, indexes 0, 1 and 2, while 3 to 5 must still show the calculated
        // numbers.
        for (int i = firstWithdrawn; i <= lastWithdrawn; ++i)
            values[i] = QStringLiteral("0");
        QCOMPARE(Captions(ValueLabels()), values);
        QCOMPARE(Shown(Marks()), All(false));
    }

    // A character typed in the R or C field hides the out-of-range banner and
    // gives the field its colour back; the input-error banner stays.
    void characterInMarkedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Chooses the banner Go is expected to show: Label19 for a number out of range, Label20
        // for malformed input.
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("resistor out of range") << "Edit3" << "5000" << true;
        QTest::newRow("resistor malformed") << "Edit3" << ",5" << false;
        QTest::newRow("capacitor out of range") << "Edit4" << "5000" << true;
        QTest::newRow("capacitor malformed") << "Edit4" << "1,,5" << false;
    }
    void characterInMarkedField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, outOfRange);
        TEdit* edit = Field(field);
        Retype(edit, typed);
        ClickGo();
        TLabel* banner = outOfRange ? Form1->Label19 : Form1->Label20;
        QVERIFY(banner->Visible());
        QVERIFY(edit->Color() == clYellow);
        // Read only after Go, since Go rewrites an out-of-range number: 5000 has become the limit
        // 1000 by now, while ",5" and "1,,5" stand as typed.
        const QString text = edit->Text();

        QTest::keyClick(edit, Qt::Key_Right);  // a key that types nothing leaves the field yellow
        QVERIFY(edit->Color() == clYellow);
        TypeKeys(edit, QStringLiteral("x"));

        // The letter is dropped, yet the colour has changed back. The reset thus hangs on a
        // character being typed, not on the text changing.
        QCOMPARE(edit->Text(), text);
        QVERIFY(edit->Color() == clWindow);
        QCOMPARE(banner->Visible(), !outOfRange);
    }

    // Delete changes the text without typing a character: the change handler
    // runs, the field stays yellow and the out-of-range banner stays.
    void deleteInYellowResistorField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("out of range") << "5000" << true;
        QTest::newRow("malformed") << "3,,3" << false;
    }
    // This is the counterpart of characterInMarkedField: there a character is typed and the text
    // stays, here the text changes and no character is typed. The two leave opposite traces on the
    // banners and the colour.
    void deleteInYellowResistorField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, outOfRange);
        Retype(Form1->Edit3, typed);
        ClickGo();
        const QString text = Form1->Edit3->Text();

        QTest::keyClick(Form1->Edit3, Qt::Key_Home);
        QTest::keyClick(Form1->Edit3, Qt::Key_Delete);

        // Go has put 1000 in place of 5000, so deleting the first character leaves "000"; the
        // malformed "3,,3" becomes ",,3".
        QCOMPARE(Form1->Edit3->Text(), text.mid(1));
        QVERIFY(Form1->Edit3->Color() == clYellow);
        QCOMPARE(Form1->Label19->Visible(), outOfRange);
        // The change handler hides the input-error banner and leaves the out-of-range one, the
        // reverse of what a typed character does.
        QVERIFY(!Form1->Label20->Visible());
        // Go depends on the field holding some text, not on the text being a usable number: "000"
        // and ",,3" both keep it enabled.
        QVERIFY(Form1->Button2->Enabled());

        SelectText(Form1->Edit3);
        QTest::keyClick(Form1->Edit3, Qt::Key_Delete);
        QVERIFY(!Form1->Button2->Enabled());
        // Even emptying the field by Delete does not bring its colour back.
        QVERIFY(Form1->Edit3->Color() == clYellow);
    }

    void backspaceWithShiftOrCtrlPassesTheFilter_data()
    {
        QTest::addColumn<Qt::KeyboardModifier>("modifier");
        QTest::newRow("Shift") << Qt::ShiftModifier;
        QTest::newRow("Ctrl") << Qt::ControlModifier;
    }
    void backspaceWithShiftOrCtrlPassesTheFilter()
    {
        QFETCH(Qt::KeyboardModifier, modifier);
        QTest::mouseClick(Form1->Edit3, Qt::LeftButton);
        QTest::keyClick(Form1->Edit3, Qt::Key_End);
        QTest::keyClick(Form1->Edit3, Qt::Key_Backspace, modifier);
        QVERIFY(BackspacePressed);
        // The field starts with "33". Shift+Backspace deletes one character and Ctrl+Backspace the
        // whole word, so the check asks only for a text shorter than two characters.
        QVERIFY(Form1->Edit3->Text().size() < 2);
    }

    // The flag follows the key: a letter after Backspace elsewhere is dropped.
    void letterAfterBackspaceInAnotherFieldIsDropped()
    {
        // The Backspace turns "33" into "3" and sets BackspacePressed. The flag is shared by the
        // fields, so the next key has to clear it before the filter looks at that key; otherwise
        // the "a" would be taken for a Backspace.
        QTest::mouseClick(Form1->Edit3, Qt::LeftButton);
        QTest::keyClick(Form1->Edit3, Qt::Key_End);
        QTest::keyClick(Form1->Edit3, Qt::Key_Backspace);
        QTest::mouseClick(Form1->Edit4, Qt::LeftButton);
        TypeKeys(Form1->Edit4, QStringLiteral("a"));
        QCOMPARE(Form1->Edit4->Text(), QStringLiteral("10"));
        QVERIFY(!BackspacePressed);
    }

    // The character of a dead key, the Compose key or an input method is a
    // typed character: in the marked R field it hides the out-of-range banner
    // and gives the field its colour back, then meets the key filter.
    void inputMethodCharactersInAMarkedResistorField_data()
    {
        QTest::addColumn<bool>("backspaceFirst");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("text");
        // Go has replaced 5000 by the limit 1000, and the expected texts start from there: 1000
        // unchanged, 10005 with the 5 appended, 100 after the Backspace. The second row shows that
        // the characters of one commit are filtered one by one.
        QTest::newRow("ü is dropped") << false << "ü" << "1000";
        QTest::newRow("of ½5 only the 5 gets in") << false << "½5" << "10005";
        QTest::newRow("ü after Backspace is dropped") << true << "ü" << "100";
    }
    void inputMethodCharactersInAMarkedResistorField()
    {
        QFETCH(bool, backspaceFirst);
        QFETCH(QString, commit);
        QFETCH(QString, text);
        Retype(Form1->Edit3, QStringLiteral("5000"));
        ClickGo();
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(Form1->Edit3->Color() == clYellow);

        // The commit goes in at the cursor, so the cursor has to be at the end for 10005 to come
        // out.
        QTest::keyClick(Form1->Edit3, Qt::Key_End);
        if (backspaceFirst)
            QTest::keyClick(Form1->Edit3, Qt::Key_Backspace);
        CommitText(Form1->Edit3, commit);

        QCOMPARE(Form1->Edit3->Text(), text);
        // In the last row the Backspace has set the flag, and the committed character must clear
        // it just as a pressed key does.
        QVERIFY(!BackspacePressed);
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(Form1->Edit3->Color() == clWindow);
    }

    // Control characters are dropped with the side effects of any character,
    // so the field's own copy, cut, paste and undo keys do nothing.
    void controlCharactersAreDropped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void controlCharactersAreDropped()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Retype(Form1->Edit1, QStringLiteral("200"));
        ClickGo();
        // With 200 selected and 5 on the clipboard, a shortcut that got through would show: copy
        // or cut would put 200 on the clipboard, and paste would turn the field into 5.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        SelectText(Form1->Edit1);

        QTest::keyClick(Form1->Edit1, Qt::Key(key), modifiers);

        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("200"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
        // The text is unchanged, so these zeros come from the key handling: a dropped control
        // character in the frequency field withdraws the values like a dropped letter.
        QCOMPARE(Captions(ValueLabels()), Zeros());
    }

    // Pastes that type no character are not filtered; they run the change
    // handler alone, so a pasted frequency withdraws no value.
    void pastesThatTypeNoCharacterAreNotFiltered_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("contextMenu");
        QTest::addColumn<QStringList>("values");
        const QStringList d = DefaultValues();
        const QString zero = QStringLiteral("0");
        QTest::newRow("Shift+Insert into the frequency") << "Edit1" << false << d;
        QTest::newRow("context menu into the frequency") << "Edit1" << true << d;
        // The change handler of the resistor withdraws the low-pass values itself, so here the
        // paste does clear them; the high-pass values d[3] to d[5] stand.
        QTest::newRow("context menu into the resistor")
            << "Edit3" << true << QStringList{zero, zero, zero, d[3], d[4], d[5]};
    }
    void pastesThatTypeNoCharacterAreNotFiltered()
    {
        QFETCH(QString, field);
        QFETCH(bool, contextMenu);
        QFETCH(QStringList, values);
        ClickGo();
        // Typed with keys, this text would lose the letter and get a comma for its full stop.
        // Arriving as it stands, it shows that the paste met neither rule.
        QGuiApplication::clipboard()->setText(QStringLiteral("7.5x"));
        TEdit* edit = Field(field);
        SelectText(edit);
        QSignalSpy changes(edit, &QLineEdit::textChanged);

        if (contextMenu)
            PasteFromContextMenu(edit);
        else
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);

        QCOMPARE(edit->Text(), QStringLiteral("7.5x"));
        // The paste replaces the selected text in one step, so removing the old text and inserting
        // the new one make a single change.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Captions(ValueLabels()), values);
    }

    // While Go is enabled, Enter in a field presses it. With Go disabled the key comes to the
    // field as a character, which is dropped but still withdraws values as any character in the
    // frequency field does.
    void enterWhileGoIsDisabledIsADroppedCharacter()
    {
        ClickGo();
        // Emptying the resistor withdraws the low-pass values alone; the high-pass values are
        // still there for the Enter key to withdraw.
        Retype(Form1->Edit3, QString());
        QVERIFY(!Form1->Button2->Enabled());
        QTest::mouseClick(Form1->Edit1, Qt::LeftButton);

        QTest::keyClick(Form1->Edit1, Qt::Key_Return);

        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("100"));
        QCOMPARE(Captions(ValueLabels()), Zeros());  // the high-pass values too: the field saw the key
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Captions(ValueLabels()), Zeros());
    }

    void emptyFieldDisablesGoUntilItHoldsACharacter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("frequency") << "Edit1";
        QTest::newRow("resistor") << "Edit3";
        QTest::newRow("capacitor") << "Edit4";
    }
    void emptyFieldDisablesGoUntilItHoldsACharacter()
    {
        QFETCH(QString, field);
        TEdit* edit = Field(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        // The click sets the cursor where it lands. Backspace deletes to the left of the cursor,
        // so the loop below can empty the field only from the end.
        QTest::keyClick(edit, Qt::Key_End);
        // For the frequency the loop meets 100, 10 and 1, and Go must be enabled at each of them;
        // it is disabled only once the last digit has gone.
        while (!edit->Text().isEmpty()) {
            QVERIFY(Form1->Button2->Enabled());
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QVERIFY(!Form1->Button2->Enabled());
        TypeKeys(edit, QStringLiteral(","));  // a lone comma is not empty
        QVERIFY(Form1->Button2->Enabled());
    }

    // A unit choice withdraws the values the unit enters into and all six marks.
    void unitChoiceWithdrawsDependentValues_data()
    {
        QTest::addColumn<QString>("before");  // a unit chosen before the calculation, if any
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("frequencyMultiplier");
        QTest::addColumn<double>("capacitanceMultiplier");
        QTest::addColumn<bool>("withdrawsLowPass");
        // The multipliers are those expected after the choice: the frequency in Hz is the typed
        // number times 1 or 1000, the capacitance in farads the typed number times 1e-9 or 1e-6. A
        // frequency unit touches all six values, a capacitor unit just the high-pass ones.
        QTest::newRow("kHz") << "" << "1000" << "RadioButton2" << 1000.0 << 1e-9 << true;
        QTest::newRow("Hz") << "RadioButton2" << "1000" << "RadioButton1" << 1.0 << 1e-9 << true;
        QTest::newRow("uF") << "" << "1000" << "RadioButton4" << 1.0 << 1e-6 << false;
        QTest::newRow("nF") << "RadioButton4" << "10" << "RadioButton3" << 1.0 << 1e-9 << false;
    }
    void unitChoiceWithdrawsDependentValues()
    {
        QFETCH(QString, before);
        QFETCH(QString, capacitance);
        QFETCH(QString, chosen);
        QFETCH(double, frequencyMultiplier);
        QFETCH(double, capacitanceMultiplier);
        QFETCH(bool, withdrawsLowPass);
        if (!before.isEmpty())
            QTest::mouseClick(Form1->findChild<TRadioButton*>(before), Qt::LeftButton);
        // The frequency has to be in range for the unit now in force. 99999 is accepted in Hz, but
        // in kHz it would exceed the 500 kHz limit; 500 kHz is the limit itself and passes.
        const QString frequency = FrequencyMultiplier == 1 ? QStringLiteral("99999") : QStringLiteral("500");
        Calculate(frequency, QStringLiteral("1000"), capacitance);
        QCOMPARE(Shown(Marks()), All(true));
        QStringList values = Captions(ValueLabels());
        const QStringList units = Captions(UnitLabels());

        QTest::mouseClick(Form1->findChild<TRadioButton*>(chosen), Qt::LeftButton);

        // A frequency unit clears from index 0, a capacitor unit from index 3, where the high-pass
        // values begin.
        for (int i = withdrawsLowPass ? 0 : 3; i < 6; ++i)
            values[i] = QStringLiteral("0");
        QCOMPARE(Captions(ValueLabels()), values);
        QCOMPARE(Captions(UnitLabels()), units);
        QCOMPARE(Shown(Marks()), All(false));
        QCOMPARE(FrequencyMultiplier, frequencyMultiplier);
        QCOMPARE(CapacitanceMultiplier, capacitanceMultiplier);
        // The typed number is not converted to the new unit: 99999 Hz becomes 99999 kHz, and its
        // range is not checked until Go is next pressed.
        QCOMPARE(Form1->Edit1->Text(), frequency);
        QCOMPARE(Form1->Edit4->Text(), capacitance);
    }

    // Hz and nF are selected from the start. Clicking them again changes no selection, so the
    // values and marks that a real unit choice would withdraw must all stay.
    void clickOnTheSelectedUnitRunsNothing()
    {
        CalculateWithAllMarks();
        const QStringList values = Captions(ValueLabels());
        QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(Form1->RadioButton3, Qt::LeftButton);
        QCOMPARE(Captions(ValueLabels()), values);
        QCOMPARE(Shown(Marks()), All(true));
    }

    void putBackOfResistorRunsItsChangeHandlerOnce()
    {
        ClickGo();
        Retype(Form1->Edit3, QStringLiteral("5000"));
        // Made after 5000 was typed, so the spy sees only the change Go itself makes when it
        // writes the limit into the field.
        QSignalSpy changes(Form1->Edit3, &QLineEdit::textChanged);
        ClickGo();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("1000"));
        const QStringList d = DefaultValues();
        const QString zero = QStringLiteral("0");
        // The low-pass values went when 5000 was typed. The high-pass ones still come from the
        // first Go, because a Go that fails a check calculates nothing.
        QCOMPARE(Captions(ValueLabels()), (QStringList{zero, zero, zero, d[3], d[4], d[5]}));
        // Writing the limit back runs the change handler, which must not undo the report: banner
        // and colour have to be there when Go is done.
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(Form1->Button2->Enabled());
        QVERIFY(Form1->Edit3->Color() == clYellow);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit3);
    }
};

int main(int argc, char** argv)
{
    TremselEditingTest test;
    return RunWindowTests(test, argc, argv, "tremsel");
}

#include "test_tremsel_editing.moc"
