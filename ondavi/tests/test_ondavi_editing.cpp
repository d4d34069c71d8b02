// Editing the ondavi window: the key filter, what each edit withdraws, the
// rule that enables Go, and the unit and alignment choices.
#include <QMenu>
#include <algorithm>
#include <memory>

#include "OndaviWindowDriver.h"

using namespace ondavi_test;

// Drives the window as a user would, with clicks and keys through the driver, then reads back
// captions, marks, colours, plot counts and the module variables. Where a slot has a twin ending
// in `_data`, the twin fills a table and the slot runs once per row, fetching the columns by name
// and type. Many tests calculate first, so that there is something to withdraw, then make one edit
// or choice and check what went and what stayed. Values, marks, plots and banners do not go
// together, so they are compared separately.
class OndaviEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row, not just once per test slot. The tests count on the
    // starting texts 100, 0,7, 33 and 10 with hertz and nanofarads chosen: several press Go at
    // once and expect the default results.
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    // A field emptied by Delete, which types no character, then gets a
    // Backspace or an Enter: Go is disabled, so both reach the key handlers.
    void characterInAnEmptyField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("Backspace in the frequency field") << "Edit1" << int(Qt::Key_Backspace) << kNoValues;
        QTest::newRow("Backspace in the Q field") << "Edit2" << int(Qt::Key_Backspace) << kNoValues;
        // The values column follows the formulas. Frequency and Q enter all four parts, R enters
        // only C1 = 2Q/(wR) and C2, and C enters only R1 and R2. So an edit of R zeroes C1 and C2
        // and leaves 113,7 and 222,8 standing.
        QTest::newRow("Backspace in the R field")
            << "Edit3" << int(Qt::Key_Backspace) << QStringList({"0", "0", "113,7", "222,8"});
        QTest::newRow("Backspace in the C field")
            << "Edit4" << int(Qt::Key_Backspace) << QStringList({"67,5", "34,4", "0", "0"});
        QTest::newRow("Enter in the frequency field") << "Edit1" << int(Qt::Key_Return) << kNoValues;
        QTest::newRow("Enter in the R field")
            << "Edit3" << int(Qt::Key_Return) << QStringList({"0", "0", "113,7", "222,8"});
    }

    void characterInAnEmptyField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QStringList, values);
        TEdit* edit = FieldNamed(field);

        // A pasted frequency put back: all four values shown with the banner.
        Go();
        // The "0" has to be pasted: a character typed into the frequency field would zero the four
        // values, and the rows need them shown together with the out-of-range banner.
        PasteOver(Form1->Edit1, "0");
        Go();
        QCOMPARE(Values(), kDefaultValues);
        QVERIFY(Form1->Label19->Visible());

        SelectAllOf(edit);
        Press(Qt::Key_Delete);
        QCOMPARE(edit->Text(), QString());
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(Form1->Label19->Visible());

        // The field is already empty, so this key changes no text. The banner was still up after
        // Delete, so its going here is the work of the key press and not of the change handler.
        Press(Qt::Key(key));
        QCOMPARE(edit->Text(), QString());
        // The flag tells Backspace from the other keys even when there is nothing left to erase,
        // so the Enter rows must find it false.
        QCOMPARE(BackspacePressed, key == Qt::Key_Backspace);
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        QCOMPARE(Values(), values);
        QVERIFY(edit->Color() == clWindow);
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        QTest::newRow("full stop in the frequency field") << "Edit1" << "1.5" << "1,5";
        QTest::newRow("full stop in the Q field") << "Edit2" << "1.5" << "1,5";
        QTest::newRow("letters, signs and space in the R field") << "Edit3" << "1a-+ eE5" << "15";
        // The filter judges one character at a time and does not count commas: the comma stays,
        // the full stop becomes a second comma, x is dropped and 2 stays, giving ",,2". Whether
        // the text is a number is decided at Go, where "1,,5" raises the input-error banner.
        QTest::newRow("leading and second comma in the C field") << "Edit4" << ",.x2" << ",,2";
    }

    void keyFilter()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);

        Retype(FieldNamed(field), keys);
        QCOMPARE(FieldNamed(field)->Text(), text);
    }

    // The banner of a failed check of C, which leaves C1, C2 and their marks.
    void letterInTheFrequencyField_data()
    {
        QTest::addColumn<QString>("capacitor");
        // ",1" is refused as malformed, while "0" is read as a number and fails the range. The two
        // rows thus bring up one banner each, and the letter must hide either.
        QTest::newRow("after an input error") << ",1";
        QTest::newRow("after a range failure") << "0";
    }

    void letterInTheFrequencyField()
    {
        QFETCH(QString, capacitor);

        CalculateAllMarked();
        Retype(Form1->Edit4, capacitor);
        Go();
        QVERIFY(Form1->Label19->Visible() || Form1->Label20->Visible());
        // Retyping C has zeroed R1 and R2, while the failed check leaves C1 and C2 at 16. Two
        // values are therefore still there for the letter to withdraw.
        QCOMPARE(Values(), QStringList({"16", "16", "0", "0"}));

        ClickOn(Form1->Edit1);
        Press(Qt::Key_End);
        Type("a");
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("10000"));
        QCOMPARE(Values(), kNoValues);
        QVERIFY(!Form1->Label19->Visible());
        QVERIFY(!Form1->Label20->Visible());
        // The letter zeroes values but leaves marks and plots alone. The marks of C1 and C2
        // outlast their values; the two hidden ones belong to R1 and R2, which were at zero before
        // the letter came.
        QCOMPARE(Marks(), QList<bool>({true, true, false, false}));
        QCOMPARE(PlotPoints(), kFullPlots);
        QVERIFY(Form1->Button2->isEnabled());
    }

    void droppedCharacterInTheResistorField_data()
    {
        QTest::addColumn<QString>("resistor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("inputError");

        QTest::newRow("letter after a range failure") << "2000" << "x" << false;
        QTest::newRow("minus after an input error") << "1,,5" << "-" << true;
    }

    void droppedCharacterInTheResistorField()
    {
        QFETCH(QString, resistor);
        QFETCH(QString, key);
        QFETCH(bool, inputError);

        CalculateAllMarked();
        Retype(Form1->Edit3, resistor);
        Go();
        // Read back after Go because the field may no longer hold what was typed: "2000" is put
        // back as "1000", while "1,,5" stays as it is.
        const QString failed = Form1->Edit3->Text();
        QVERIFY(Form1->Edit3->Color() == clYellow);
        QVERIFY(Form1->Edit3->hasFocus());
        QCOMPARE(Form1->Label19->Visible(), !inputError);
        QCOMPARE(Form1->Label20->Visible(), inputError);

        Type(key);
        QCOMPARE(Form1->Edit3->Text(), failed);
        QCOMPARE(ColouredFields(), QStringList());
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(Form1->Label20->Visible(), inputError);
        // The text has not changed since Go, yet C1 and C2 must be zero and unmarked: retyping R
        // withdrew them, and the failed check gave nothing new. R1 and R2 do not depend on R and
        // keep both value and mark.
        QCOMPARE(Values(), QStringList({"0", "0", "16", "16"}));
        QCOMPARE(Marks(), QList<bool>({false, false, true, true}));
    }

    // Any typed character hides the out-of-range banner; only one typed in
    // the frequency field hides the input-error banner.
    void droppedCharacterAndTheBanners_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("resistor");
        QTest::addColumn<bool>("bannerStays");

        // Two rows for each of the four fields. The failure is made in the R field every time and
        // the character goes to the field of the row, so the rows show that the banner depends on
        // where one types, not on which field failed.
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            const bool frequency = QLatin1String(field) == QLatin1String("Edit1");
            QTest::addRow("%s after an input error", field) << field << "1,,5" << !frequency;
            QTest::addRow("%s after a range failure", field) << field << "2000" << false;
        }
    }

    void droppedCharacterAndTheBanners()
    {
        QFETCH(QString, field);
        QFETCH(QString, resistor);
        QFETCH(bool, bannerStays);
        TEdit* edit = FieldNamed(field);

        Retype(Form1->Edit3, resistor);
        Go();
        // Go shows one of two banners, depending on how the R text failed. The test follows the
        // one that is up and checks it again after the key.
        TLabel* banner = Form1->Label20->Visible() ? Form1->Label20 : Form1->Label19;
        QVERIFY(banner->Visible());
        const QString text = edit->Text();

        ClickOn(edit);
        Press(Qt::Key_End);
        Type("x");
        QCOMPARE(edit->Text(), text);
        QCOMPARE(banner->Visible(), bannerStays);
    }

    // Keys that type nothing give a marked field its colour back at once;
    // only a change of the text runs the change handler.
    void keyThatTypesNothingInAYellowField_data()
    {
        QTest::addColumn<QString>("resistor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outOfRange");
        QTest::addColumn<bool>("inputError");

        // Delete is the one key here that changes the text, so it alone runs the change handler.
        // That handler takes down the input-error banner but not the out-of-range one, which is
        // why the two Delete rows expect different banners.
        QTest::newRow("Delete after a range failure") << "2000" << int(Qt::Key_Delete) << "" << true << false;
        QTest::newRow("Left after a range failure") << "2000" << int(Qt::Key_Left) << "1000" << true << false;
        QTest::newRow("Right after a range failure") << "2000" << int(Qt::Key_Right) << "1000" << true << false;
        QTest::newRow("Home after a range failure") << "2000" << int(Qt::Key_Home) << "1000" << true << false;
        QTest::newRow("End after a range failure") << "2000" << int(Qt::Key_End) << "1000" << true << false;
        QTest::newRow("Delete after an input error") << "1,,5" << int(Qt::Key_Delete) << "" << false << false;
        QTest::newRow("Up after an input error") << "1,,5" << int(Qt::Key_Up) << "1,,5" << false << true;
        QTest::newRow("Down after an input error") << "1,,5" << int(Qt::Key_Down) << "1,,5" << false << true;
    }

    void keyThatTypesNothingInAYellowField()
    {
        QFETCH(QString, resistor);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, outOfRange);
        QFETCH(bool, inputError);

        Retype(Form1->Edit3, resistor);
        Go();
        QVERIFY(Form1->Edit3->Color() == clYellow);
        // A failed check leaves the whole text selected. A single Delete therefore empties the
        // field, and with it Go is disabled, while an arrow key only drops the selection.
        QCOMPARE(Form1->Edit3->selectedText(), Form1->Edit3->Text());

        Press(Qt::Key(key));
        QVERIFY(Form1->Edit3->Color() == clWindow);
        QCOMPARE(Form1->Edit3->Text(), text);
        QCOMPARE(Form1->Label19->Visible(), outOfRange);
        QCOMPARE(Form1->Label20->Visible(), inputError);
        QCOMPARE(Form1->Button2->isEnabled(), !text.isEmpty());
        QVERIFY(!BackspacePressed);
    }

    // Copy, paste, cut, undo, select-all and Escape arrive as control
    // characters, which the key filter drops after the side effects.
    void controlCharactersAreDropped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("selected");

        // The last column picks the start in which a key that got through would show. With the
        // text selected, Ctrl+V would replace it, and Ctrl+C or Ctrl+X would overwrite the
        // clipboard. Ctrl+A needs no selection at first, or its effect could not be seen.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    }

    void controlCharactersAreDropped()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, selected);

        // The frequency was typed over "100", so there is an edit to undo.
        CalculateAllMarked();
        QApplication::clipboard()->setText("777");
        ClickOn(Form1->Edit1);
        Press(Qt::Key_End);
        if (selected)
            Press(Qt::Key_Home, Qt::ShiftModifier);

        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Each shortcut that took effect would break one of these three checks: a paste would
        // leave "777" in the field, an undo would bring back an earlier text, and a copy or cut
        // would put "10000" on the clipboard.
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("10000"));
        QCOMPARE(Form1->Edit1->selectedText(), selected ? QStringLiteral("10000") : QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("777"));
        // The values go although the text is unchanged, because the key handler zeroes them before
        // it drops the character. Marks and plots stay, as they do after a dropped letter.
        QCOMPARE(Values(), kNoValues);
        QCOMPARE(Marks(), kAllMarks);
        QCOMPARE(PlotPoints(), kFullPlots);
        QVERIFY(Form1->isVisible());
    }

    // The character of a dead key, the Compose key or an input method is a
    // typed character: it meets the key filter, with the side effects.
    void inputMethodCharactersInTheFrequencyField_data()
    {
        QTest::addColumn<bool>("backspaceFirst");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("text");
        QTest::newRow("é is dropped") << false << "é" << "1,,5";
        // A commit can carry several characters, and the filter must take them one by one: à is
        // dropped and 5 is appended to "1,,5". Judging the commit as a whole would lose the 5 or
        // let in the à.
        QTest::newRow("of à5 only the 5 gets in") << false << "à5" << "1,,55";
        QTest::newRow("é after Backspace is dropped") << true << "é" << "1,,";
    }

    void inputMethodCharactersInTheFrequencyField()
    {
        QFETCH(bool, backspaceFirst);
        QFETCH(QString, commit);
        QFETCH(QString, text);

        Go();
        PasteOver(Form1->Edit1, "1,,5");
        Go();
        QVERIFY(Form1->Label20->Visible());
        // Neither the paste into the frequency field nor the failed check withdraws the results.
        // In the rows without Backspace, the zeros checked at the end are therefore due to the
        // committed character.
        QCOMPARE(Values(), kDefaultValues);
        QCOMPARE(Focused(), Form1->Edit1);

        // Go has left the text selected. Without End the commit or the Backspace would replace or
        // erase all of it instead of acting at its end.
        Press(Qt::Key_End);
        if (backspaceFirst)
            Press(Qt::Key_Backspace);
        CommitText(Form1->Edit1, commit);
        QCOMPARE(Form1->Edit1->Text(), text);
        // In the last row the Backspace has just set this flag, so the committed character must
        // clear it again.
        QVERIFY(!BackspacePressed);
        QCOMPARE(Values(), kNoValues);
        QVERIFY(!Form1->Label20->Visible());
    }

    void pasteIsNotFiltered_data()
    {
        QTest::addColumn<bool>("contextMenu");
        QTest::newRow("Shift+Insert") << false;
        QTest::newRow("context menu") << true;
    }

    void pasteIsNotFiltered()
    {
        QFETCH(bool, contextMenu);

        CalculateAllMarked();
        int changes = 0;
        // The lambda counts the runs and then calls Edit3Change itself, since the values and marks
        // checked below depend on that handler. It holds a reference to the local counter, so it
        // must not run once this test has returned.
        Form1->Edit3->OnChange.Bind([&changes](TObject* sender) {
            ++changes;
            Form1->Edit3Change(sender);
        });
        QApplication::clipboard()->setText("1.5x");
        SelectAllOf(Form1->Edit3);
        if (contextMenu) {
            // The caller owns the menu that createStandardContextMenu returns, hence the
            // unique_ptr. The menu is never shown; its action is triggered directly.
            const std::unique_ptr<QMenu> menu(Form1->Edit3->createStandardContextMenu());
            const QList<QAction*> actions = menu->actions();
            // The action is matched by the start of its text because a shortcut can follow the
            // name. The ampersand marks the mnemonic and is part of the text.
            const auto paste = std::find_if(actions.begin(), actions.end(),
                                            [](QAction* a) { return a->text().startsWith("&Paste"); });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
        } else {
            Press(Qt::Key_Insert, Qt::ShiftModifier);
        }
        QCOMPARE(Form1->Edit3->Text(), QStringLiteral("1.5x"));
        // Replacing the selected text counts as one change, not as a deletion followed by an
        // insertion.
        QCOMPARE(changes, 1);
        QCOMPARE(Values(), QStringList({"0", "0", "16", "16"}));
        QCOMPARE(Marks(), QList<bool>({false, false, true, true}));
        // Go asks only that no field is empty, so "1.5x" keeps it enabled although it is not a
        // number.
        QVERIFY(Form1->Button2->isEnabled());
    }

    void goIsEnabledWhileNoFieldIsEmpty_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other");
        QTest::newRow("frequency") << "Edit1" << "Edit4";
        QTest::newRow("Q") << "Edit2" << "Edit1";
        QTest::newRow("R") << "Edit3" << "Edit2";
        QTest::newRow("C") << "Edit4" << "Edit3";
    }

    void goIsEnabledWhileNoFieldIsEmpty()
    {
        QFETCH(QString, field);
        QFETCH(QString, other);
        TEdit* edit = FieldNamed(field);

        ClickOn(edit);
        Press(Qt::Key_End);
        // Go has to stay enabled down to the last character: for "100" the loop checks it at "10"
        // and at "1", and the Backspace after the loop empties the field and disables it.
        while (edit->Text().size() > 1) {
            Press(Qt::Key_Backspace);
            QVERIFY(Form1->Button2->isEnabled());
        }
        Press(Qt::Key_Backspace);
        QVERIFY(!Form1->Button2->isEnabled());
        Type("5");
        QVERIFY(Form1->Button2->isEnabled());

        // With two fields empty, one character is not enough.
        Press(Qt::Key_Backspace);
        // The second field is emptied while the first is empty too. Filling one of them must leave
        // Go disabled, which shows that the rule looks at more than the field being edited.
        Retype(FieldNamed(other), QString());
        ClickOn(edit);
        Type("5");
        QVERIFY(!Form1->Button2->isEnabled());
        ClickOn(FieldNamed(other));
        Type("5");
        QVERIFY(Form1->Button2->isEnabled());
    }

    void unitChoice_data()
    {
        QTest::addColumn<bool>("kiloHertz");
        QTest::addColumn<bool>("microFarads");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<double>("frequencyMultiplier");
        QTest::addColumn<double>("capacitanceMultiplier");

        // The capacitor unit scales C, which enters only R1 and R2, so C1 and C2 keep value and
        // mark. The frequency unit touches all four parts.
        const QStringList capacitorsOnly{"16", "16", "0", "0"};
        const QList<bool> capacitorMarksOnly{true, true, false, false};
        QTest::newRow("Hz to kHz") << false << false << "RadioButton2" << "RadioButton1" << kNoValues << kNoMarks
                                   << 1000.0 << 1e-9;
        QTest::newRow("kHz to Hz") << true << false << "RadioButton1" << "RadioButton2" << kNoValues << kNoMarks << 1.0
                                   << 1e-9;
        QTest::newRow("nF to uF") << false << false << "RadioButton4" << "RadioButton3" << capacitorsOnly
                                  << capacitorMarksOnly << 1.0 << 1e-6;
        // This row starts in kilohertz, so the expected 1000 also shows that changing the
        // capacitor unit leaves the frequency multiplier alone.
        QTest::newRow("uF to nF") << true << true << "RadioButton3" << "RadioButton4" << capacitorsOnly
                                  << capacitorMarksOnly << 1000.0 << 1e-9;
        // A click on the unit already chosen must withdraw nothing, so this row and the next
        // expect the full results.
        QTest::newRow("Hz again") << false << false << "RadioButton1" << "RadioButton2" << kAllMarkedValues
                                  << kAllMarks << 1.0 << 1e-9;
        QTest::newRow("uF again") << false << true << "RadioButton4" << "RadioButton3" << kAllMarkedValues
                                  << kAllMarks << 1.0 << 1e-6;
    }

    void unitChoice()
    {
        QFETCH(bool, kiloHertz);
        QFETCH(bool, microFarads);
        QFETCH(QString, button);
        QFETCH(QString, other);
        QFETCH(QStringList, values);
        QFETCH(QList<bool>, marks);
        QFETCH(double, frequencyMultiplier);
        QFETCH(double, capacitanceMultiplier);

        CalculateAllMarked(kiloHertz, microFarads);
        QCOMPARE(Values(), kAllMarkedValues);
        const Inputs in = AllMarked(kiloHertz, microFarads);

        Choose(Form1->findChild<TRadioButton*>(button));
        QVERIFY(Form1->findChild<TRadioButton*>(button)->isChecked());
        QVERIFY(!Form1->findChild<TRadioButton*>(other)->isChecked());
        QCOMPARE(Values(), values);
        // The unit captions stay even where the value beside them has gone to zero.
        QCOMPARE(Units(), QStringList({"pF", "pF", "Ohm / Ом", "Ohm / Ом"}));
        QCOMPARE(Marks(), marks);
        QCOMPARE(FrequencyMultiplier, frequencyMultiplier);
        QCOMPARE(CapacitanceMultiplier, capacitanceMultiplier);
        QCOMPARE(PlotPoints(), kFullPlots);
        QCOMPARE(Form1->Edit1->Text(), in.frequency);
        QCOMPARE(Form1->Edit4->Text(), in.capacitor);
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(Form1->RadioButton9->isChecked());
    }

    // The unit choice touches neither the banner nor the marked field; the
    // next Go checks the same text against the other unit's range.
    void frequencyUnitAfterAFailedCheck()
    {
        Retype(Form1->Edit1, "100000");
        Go();
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("99999"));

        Choose(Form1->RadioButton2);
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(Form1->Edit1->Color() == clYellow);
        // The text "99999" passed as the hertz limit but is too large in kilohertz, so this Go
        // puts back "500". Choosing the unit alone had left the text as it was.
        Go();
        QCOMPARE(Form1->Edit1->Text(), QStringLiteral("500"));

        Choose(Form1->RadioButton1);
        Go();
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(CutoffFrequency, 500.0);
        // The frequency is now 500 Hz, five times the default. C1 is inversely proportional to it,
        // so 67,5 nF becomes 13,5 nF.
        QCOMPARE(Form1->Label7->Caption(), QStringLiteral("13,5"));
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("changes");

        QTest::newRow("Бессель") << "" << "RadioButton5" << "0,58" << true;
        QTest::newRow("Баттерворт") << "" << "RadioButton6" << "0,71" << true;
        QTest::newRow("Чебышев 0,5 дБ") << "" << "RadioButton7" << "0,86" << true;
        QTest::newRow("Чебышев 1 дБ") << "" << "RadioButton10" << "0,96" << true;
        // Q already reads "0,5", so choosing this alignment changes no text, and marks and plots
        // stay. The next row goes through "0,58" first, so that the same button does change the
        // text and clears them.
        QTest::newRow("Линквиц-Рилей while 0,5 is typed") << "" << "RadioButton8" << "0,5" << false;
        QTest::newRow("Бессель, then Линквиц-Рилей") << "RadioButton5" << "RadioButton8" << "0,5" << true;
    }

    void alignment()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, q);
        QFETCH(bool, changes);
        auto* radio = Form1->findChild<TRadioButton*>(button);

        CalculateAllMarked();
        if (!before.isEmpty()) {
            Choose(Form1->findChild<TRadioButton*>(before));
            // The first alignment has cleared marks and plots. This Go restores them, so that the
            // second choice has something to clear.
            Go();
        }
        QCOMPARE(Marks(), kAllMarks);
        const QStringList values = Values();

        Choose(radio);
        QVERIFY(radio->isChecked());
        QVERIFY(!Form1->RadioButton9->isChecked());
        QCOMPARE(Form1->Edit2->Text(), q);
        QVERIFY(!Form1->Edit2->isEnabled());
        QCOMPARE(Focused(), radio);
        // An alignment leaves the old values on show even when it clears marks and plots. A
        // character typed into the Q field would zero the values as well.
        QCOMPARE(Values(), values);
        QCOMPARE(Marks(), changes ? kNoMarks : kAllMarks);
        QCOMPARE(PlotPoints(), changes ? kEmptyPlots : kFullPlots);
        QVERIFY(Form1->Button2->isEnabled());

        // A locked Q always passes its checks.
        Go();
        QCOMPARE(QualityFactor, q.replace(',', '.').toDouble());
        QCOMPARE(PlotPoints(), kFullPlots);
        QCOMPARE(ColouredFields(), QStringList());
    }

    void alignmentAppliesTheGoRule()
    {
        // The arbitrary-Q button is selected from the start, and a click on a selected button runs
        // nothing. Another alignment must come first for the next click to empty Q and disable Go.
        Choose(Form1->RadioButton6);
        Choose(Form1->RadioButton9);
        QVERIFY(!Form1->Button2->isEnabled());
        Choose(Form1->RadioButton5);
        QVERIFY(Form1->Button2->isEnabled());

        Retype(Form1->Edit1, QString());
        // This choice fills Q, but the frequency is still empty, so Go must stay disabled: the
        // rule covers the other fields too.
        Choose(Form1->RadioButton7);
        QVERIFY(!Form1->Button2->isEnabled());
    }

    void arbitraryQChoice()
    {
        CalculateAllMarked();
        Choose(Form1->RadioButton6);
        Go();
        QCOMPARE(Marks(), kAllMarks);
        const QStringList values = Values();

        Choose(Form1->RadioButton9);
        QCOMPARE(Form1->Edit2->Text(), QString());
        QVERIFY(Form1->Edit2->isEnabled());
        QVERIFY(Form1->Edit2->hasFocus());
        QVERIFY(!Form1->Button2->isEnabled());
        QCOMPARE(PlotPoints(), kEmptyPlots);
        QCOMPARE(Marks(), kNoMarks);
        // Choosing arbitrary Q empties the field, the plots and the marks, but the calculated
        // values stay until something is typed.
        QCOMPARE(Values(), values);

        // The key is sent without a click, so it reaches the Q field only because the choice has
        // moved the focus there.
        Type("1");
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("1"));
        QVERIFY(Form1->Button2->isEnabled());
    }

    void clickOnTheSelectedArbitraryQRunsNothing()
    {
        CalculateAllMarked();
        // Had the click handler run, Q would now be empty and Go disabled. The click moves the
        // focus and nothing more.
        Choose(Form1->RadioButton9);
        QCOMPARE(Focused(), Form1->RadioButton9);
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,5"));
        QVERIFY(Form1->Edit2->isEnabled());
        QCOMPARE(PlotPoints(), kFullPlots);
        QCOMPARE(Marks(), kAllMarks);
        QCOMPARE(Values(), kAllMarkedValues);
        QVERIFY(Form1->Button2->isEnabled());
    }

    // The arrow keys follow the numbers of the buttons, not the screen.
    void arrowKeysInTheAlignmentBox()
    {
        Choose(Form1->RadioButton7);
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,86"));

        Press(Qt::Key_Down);
        // An arrow key selects the button as a click does and runs its handler, so Q changes from
        // "0,86" to "0,5". RadioButton10 must be passed over, as its number does not follow 7.
        QVERIFY(Form1->RadioButton8->isChecked());
        QVERIFY(!Form1->RadioButton7->isChecked());
        QVERIFY(!Form1->RadioButton10->isChecked());
        QCOMPARE(Focused(), Form1->RadioButton8);
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,5"));

        Press(Qt::Key_Up);
        QCOMPARE(Focused(), Form1->RadioButton7);
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,86"));
        // Returns to RadioButton8, so that the next Down reaches RadioButton9.
        Press(Qt::Key_Down);

        // Reaching the arbitrary-Q choice hands the focus to the Q field,
        // where the next arrow stays.
        Press(Qt::Key_Down);
        QVERIFY(Form1->RadioButton9->isChecked());
        QCOMPARE(Focused(), Form1->Edit2);
        QCOMPARE(Form1->Edit2->Text(), QString());
        QVERIFY(Form1->Edit2->isEnabled());
        Press(Qt::Key_Down);
        QCOMPARE(Focused(), Form1->Edit2);
        QVERIFY(Form1->RadioButton9->isChecked());
    }

    // Any edit of Q has emptied the plots already; the put-back keeps them
    // empty and leaves its banner. An alignment then locks the yellow field.
    void qPutBackThenAlignment()
    {
        Go();
        Retype(Form1->Edit2, "3");
        Go();
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("2,5"));
        QCOMPARE(PlotPoints(), kEmptyPlots);
        QCOMPARE(Marks(), kNoMarks);
        QVERIFY(Form1->Label19->Visible());
        QVERIFY(Form1->Button2->isEnabled());

        Choose(Form1->RadioButton6);
        QCOMPARE(Form1->Edit2->Text(), QStringLiteral("0,71"));
        QVERIFY(!Form1->Edit2->isEnabled());
        // The alignment replaces the text but leaves the yellow and the banner of the failed
        // check. The Go below passes with 0,71 and clears both.
        QVERIFY(Form1->Edit2->Color() == clYellow);
        QVERIFY(Form1->Label19->Visible());

        Go();
        QCOMPARE(ColouredFields(), QStringList());
        QVERIFY(!Form1->Label19->Visible());
        QCOMPARE(PlotPoints(), kFullPlots);
    }

    void resetValueKeepsItsUnit()
    {
        // Low frequency with small R and C gives the largest parts: C1 = 5 / (6,2832 * 100) is
        // about 0,00796 F, shown in uF, and R1 and R2 are shown in kOhm. The units thus differ
        // from the pF and Ohm of the other tests.
        Inputs largest;
        largest.frequency = "1";
        largest.q = "2,5";
        largest.resistor = "0,1";
        largest.capacitor = "0,1";
        Enter(largest);
        Go();
        QCOMPARE(Form1->Label9->Caption(), QStringLiteral("uF"));

        ClickOn(Form1->Edit1);
        Press(Qt::Key_End);
        Type("5");
        QCOMPARE(Values(), kNoValues);
        // The typed 5 zeroes the numbers but does not set the units back, so a zero stands beside
        // uF or kOhm until the next calculation.
        QCOMPARE(Units(), QStringList({"uF", "uF", "kOhm / кОм", "kOhm / кОм"}));
    }
};

int main(int argc, char** argv)
{
    OndaviEditingTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_ondavi_editing.moc"
