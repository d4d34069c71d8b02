// The controls as the form handlers rely on them: change, key-down and
// key-press events of a field, also for text an input method commits, drops
// that a field refuses, the default button, focus and selection, radio
// groups, clicks on labels, and errors that escape a handler.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Forms.h"
#include "WindowTesting.h"

namespace {

// A window with two fields, a radio group, a default and a plain button, and
// a link label that a banner can cover; every handler writes to the log.
class ProbeForm : public TForm {
    Q_OBJECT
public:
    // Children are built first, then the tab order, then the handler properties, and
    // LoadedFromDescription comes last. Object names matter as much as the pointers: tests look
    // widgets up by name with findChild, and Clicked writes the sender's name to the log.
    ProbeForm()
    {
        resize(300, 260);
        Edit1 = new TEdit(this);
        Edit1->setObjectName("Edit1");
        Edit1->setGeometry(10, 10, 100, 21);
        Edit1->setText("123");
        Edit2 = new TEdit(this);
        Edit2->setObjectName("Edit2");
        Edit2->setGeometry(10, 40, 100, 21);
        Edit2->setText("x");
        auto* group = new TGroupBox(this);
        group->setGeometry(150, 10, 140, 110);
        // On screen B lies below C; the arrow keys follow the tab order A, B, C.
        RadioA = new TRadioButton(group);
        RadioA->setObjectName("RadioA");
        RadioA->setText("A");
        RadioA->setGeometry(10, 20, 100, 17);
        RadioB = new TRadioButton(group);
        RadioB->setObjectName("RadioB");
        RadioB->setText("B");
        RadioB->setGeometry(10, 80, 100, 17);
        RadioC = new TRadioButton(group);
        RadioC->setObjectName("RadioC");
        RadioC->setText("C");
        RadioC->setGeometry(10, 50, 100, 17);
        RadioA->setChecked(true);
        // A second group on the window itself, created after the box as in
        // the designed windows.
        RadioX = new TRadioButton(this);
        RadioX->setObjectName("RadioX");
        RadioX->setText("X");
        RadioX->setGeometry(200, 130, 60, 17);
        RadioY = new TRadioButton(this);
        RadioY->setObjectName("RadioY");
        RadioY->setText("Y");
        RadioY->setGeometry(200, 150, 60, 17);
        RadioX->setChecked(true);
        Go = new TButton(this);
        Go->setObjectName("Go");
        Go->setGeometry(10, 130, 80, 30);
        Go->setDefault(true);
        Quit = new TButton(this);
        Quit->setObjectName("Quit");
        Quit->setGeometry(100, 130, 80, 30);
        Link = new TLabel(this);
        Link->setObjectName("Link");
        Link->setGeometry(10, 200, 80, 16);
        Link->setText("example.org");
        // Created after Link, so it is stacked above it. It spans y 195 to 220 over the full width
        // and Link spans 200 to 215, so while the banner is visible it covers Link completely.
        Banner = new TLabel(this);
        Banner->setObjectName("Banner");
        Banner->setGeometry(0, 195, 300, 26);
        Banner->setText("Data is outrange");
        Banner->setAutoFillBackground(true);
        Banner->setVisible(false);

        // Each call puts its second widget right after its first, so the chain only works when
        // written from front to back. The focus tests rely on the result: Edit1, Edit2, the box's
        // group, Go, Quit, then the window's group.
        setTabOrder(Edit1, Edit2);
        setTabOrder(Edit2, RadioA);
        setTabOrder(RadioA, RadioB);
        setTabOrder(RadioB, RadioC);
        setTabOrder(RadioC, Go);
        setTabOrder(Go, Quit);
        setTabOrder(Quit, RadioX);
        setTabOrder(RadioX, RadioY);

        // Handlers are attached by name as text, so the compiler cannot notice a mismatch.
        // Renaming one of the slots below needs the same change here.
        Edit1->setProperty("OnChange", "Edit1Change");
        Edit1->setProperty("OnKeyDown", "Edit1KeyDown");
        Edit1->setProperty("OnKeyPress", "Edit1KeyPress");
        Edit2->setProperty("OnChange", "Edit2Change");
        // The list type is spelled out because the pointers have different classes, from which a
        // plain braced list could not deduce one element type.
        for (QObject* o : std::initializer_list<QObject*>{RadioA, RadioB, RadioC, RadioX, RadioY, Go, Quit, Link})
            o->setProperty("OnClick", "Clicked");
        // Must stay behind the properties above, which name the handlers.
        LoadedFromDescription();
    }

    TEdit* Edit1;
    TEdit* Edit2;
    TRadioButton* RadioA;
    TRadioButton* RadioB;
    TRadioButton* RadioC;
    TRadioButton* RadioX;
    TRadioButton* RadioY;
    TButton* Go;
    TButton* Quit;
    TLabel* Link;
    TLabel* Banner;

    // Entries stand in the order the handlers began, because each handler logs before it runs its
    // hook. Tests compare the whole list, so a missing, doubled or late event shows up as a
    // difference.
    QStringList log;
    // The hooks start as functions that do nothing, since calling an empty std::function would
    // throw inside the handler. keyPress gets the character by reference, so a test can replace it
    // or set it to 0.
    std::function<void(char&)> keyPress = [](char&) {};
    std::function<void()> onGo = [] {};
    std::function<void()> onEdit1Change = [] {};

public slots:
    // Logging comes before the hook so that whatever the hook sets off, such as a write to Edit2,
    // appears after this entry.
    void Edit1Change(TObject*)
    {
        log << "change " + Edit1->Text();
        onEdit1Change();
    }
    // The text "fail" is the trigger for an error from a nested handler; any other text is only
    // logged.
    void Edit2Change(TObject*)
    {
        log << "change2 " + Edit2->Text();
        if (Edit2->Text() == "fail")
            throw Exception("second field failed");
    }
    void Edit1KeyDown(TObject*, Word& Key, TShiftState) { log << QString("down %1").arg(Key); }
    // The cast makes arg print a number instead of the character itself, and keeps codes above 127
    // positive: the byte 0xE4 is logged as "press 228" even where char is signed.
    void Edit1KeyPress(TObject*, char& Key)
    {
        log << QString("press %1").arg(static_cast<unsigned char>(Key));
        keyPress(Key);
    }
    // Shared by the buttons, the radio buttons and Link; the object name in the log tells them
    // apart. Only Go has a hook to run.
    void Clicked(TObject* Sender)
    {
        log << "click " + Sender->objectName();
        if (Sender == Go)
            onGo();
    }
};

// A key-press hook that leaves 0, which the field takes as no character at all.
void Drop(char& key) { key = 0; }

// Places the caret in Edit1 with no selection, as a click would leave it.
void PutCaret(TEdit* edit, int position)
{
    // A field that gains the focus from code has all its text selected, as init can leave Edit1.
    // With that selection in place, a typed 4 would give "4" instead of "1234".
    edit->deselect();
    edit->setCursorPosition(position);
}

// Whether the field shows its text and nothing more (no pre-edit text): it
// looks like a new field given that text. Takes the focus off the field, so
// that neither draws a caret.
bool ShowsJustItsText(TEdit* edit)
{
    edit->window()->setFocus();
    // The comparison field shares the parent, so it inherits the same font and palette, and the
    // same geometry gives an image of equal size. It is a local object, so it leaves the parent
    // again on return and findChild does not meet it later.
    TEdit plain(edit->parentWidget());
    plain.setGeometry(edit->geometry());
    plain.setText(edit->Text());
    return plain.grab().toImage() == edit->grab().toImage();
}

// The focus can be nowhere, for instance while no window of the program is active; the placeholder
// then gives a readable mismatch instead of a null dereference.
QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)"; }

// A click where the user would click: at that spot of the window, so the
// widget on top there takes it.
void ClickWindowAt(QWidget* window, QWidget* target)
{
    // Sent to the window handle, so Qt itself looks up the widget at that point; a click sent to
    // the target directly would reach it even when covered. For RadioC the centre (49, 8) plus its
    // offset (10, 50) and the box's (150, 10) gives (209, 68).
    const QPoint spot = target->mapTo(window, target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, spot);
}

}  // namespace

// Qt Test runs each private slot as a test, once for every row that the slot of the same name
// ending in _data adds. init and cleanup run around every single row, so no row sees the text,
// focus, hooks or log of another.
class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProbeForm> form;

    // Types into whatever has the focus, so a test must set the focus first. With Shift, Ctrl or
    // Alt, QTest::keyClick also presses the modifier key itself, which is why the expected logs
    // have an entry such as "down 16" before the key's own.
    void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

private slots:
    // Leaves Edit1 focused with "123", RadioA and RadioX selected, "777" on the clipboard and the
    // log empty. The log is cleared last so that nothing from building, showing or focusing the
    // form counts towards a test.
    void init()
    {
        form = std::make_unique<ProbeForm>();
        QVERIFY(ShowAndActivate(form.get()));
        form->Edit1->SetFocus();
        QGuiApplication::clipboard()->setText("777");
        form->log.clear();
    }
    // Also drops the hooks, some of which captured local variables of the finished test by
    // reference.
    void cleanup() { form.reset(); }

    // ------------------------------------------------------------ writes from code

    void writeFromCodeRunsChangeOnceBeforeReturning_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("new text") << "456" << QStringList{"change 456"};
        QTest::newRow("empty") << "" << QStringList{"change "};
        QTest::newRow("text already there") << "123" << QStringList{};
        // The log entry has three spaces: one from the "change " prefix and two from the text,
        // which must not be trimmed.
        QTest::newRow("spaces") << "  " << QStringList{"change   "};
    }
    void writeFromCodeRunsChangeOnceBeforeReturning()
    {
        QFETCH(QString, written);
        QFETCH(QStringList, log);
        form->Edit1->SetText(written);
        QCOMPARE(form->log, log);  // nothing waits in the event queue
        QCOMPARE(form->Edit1->Text(), written);
        // Delivers anything still queued, so a handler that ran at once and then a second time
        // from the event queue would be caught by the repeated comparison.
        QCoreApplication::processEvents();
        QCOMPARE(form->log, log);
    }

    void writeInsideAChangeHandlerRunsThatFieldsHandlerInside()
    {
        form->onEdit1Change = [this] {
            form->Edit2->SetText(form->Edit1->Text());
            // Comes last in the log only if Edit2's handler has finished before SetText returns; a
            // handler merely queued by the write would log "change2 9" after it.
            form->log << "after write";
        };
        form->Edit1->SetText("9");
        QCOMPARE(form->log, (QStringList{"change 9", "change2 9", "after write"}));
    }

    // ------------------------------------------------------------ edits by the user

    void everyEditRaisesChangeOnce_data()
    {
        QTest::addColumn<int>("caret");  // -1: whole text selected
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::newRow("digit") << 3 << int(Qt::Key_4) << 0 << "1234" << 1;
        // Replacing a selection removes text and inserts text, but it must count as one change
        // from "123" to "4", with no entry for the empty text in between.
        QTest::newRow("digit over selection") << -1 << int(Qt::Key_4) << 0 << "4" << 1;
        QTest::newRow("backspace") << 3 << int(Qt::Key_Backspace) << 0 << "12" << 1;
        QTest::newRow("backspace over selection") << -1 << int(Qt::Key_Backspace) << 0 << "" << 1;
        // There is nothing to the left to delete, so the text stays the same and no change may be
        // raised. Delete at the end and the arrow key are the same case.
        QTest::newRow("backspace at start") << 0 << int(Qt::Key_Backspace) << 0 << "123" << 0;
        QTest::newRow("delete") << 0 << int(Qt::Key_Delete) << 0 << "23" << 1;
        QTest::newRow("delete at end") << 3 << int(Qt::Key_Delete) << 0 << "123" << 0;
        QTest::newRow("shift+insert pastes") << 3 << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "123777" << 1;
        QTest::newRow("shift+insert over selection")
            << -1 << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "777" << 1;
        QTest::newRow("ctrl+v left by the handler pastes")
            << 3 << int(Qt::Key_V) << int(Qt::ControlModifier) << "123777" << 1;
        QTest::newRow("shift+delete cuts") << -1 << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "" << 1;
        QTest::newRow("left arrow") << 3 << int(Qt::Key_Left) << 0 << "123" << 0;
    }
    void everyEditRaisesChangeOnce()
    {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, changes);
        if (caret < 0)
            form->Edit1->selectAll();
        else
            PutCaret(form->Edit1, caret);
        typeKey(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->Edit1->Text(), text);
        // filter keeps the entries that contain the word, so the key-down and key-press entries of
        // the same keystroke are not counted.
        QCOMPARE(form->log.filter("change").size(), changes);
    }

    void typingOverTheSameSelectedCharacterIsNoChange()
    {
        form->Edit1->SetText("7");
        // Removes the "change 7" of the write, so that only the keystroke is judged. The key still
        // reaches both handlers, but the text is "7" before and after, so no change follows.
        form->log.clear();
        form->Edit1->selectAll();
        typeKey(Qt::Key_7);
        QCOMPARE(form->Edit1->Text(), QString("7"));
        QCOMPARE(form->log, (QStringList{"down 55", "press 55"}));
    }

    void pasteFromTheContextMenuRaisesChangeOnceUnfiltered()
    {
        // This hook would swallow every typed character. The letters and the full stop arrive all
        // the same, and the log has no "press" entry, so a paste from the menu does not pass
        // through the key-press handler.
        form->keyPress = Drop;
        QGuiApplication::clipboard()->setText("a.b");
        PutCaret(form->Edit1, 3);
        // QLineEdit hands the new menu over to its caller, so the smart pointer has to delete it.
        std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
        QAction* paste = nullptr;
        // Only the start of the caption is compared, because Qt can append the shortcut's name to
        // the text of its standard entries.
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(form->Edit1->Text(), QString("123a.b"));
        QCOMPARE(form->log, QStringList{"change 123a.b"});
    }

    // As the windowing system delivers a drag to the window: a dragging
    // program may drop even where the drag was refused.
    void aDropLeavesTheFieldAsItWas()
    {
        // The events below keep only a pointer to this object, so it has to outlive all three of
        // them.
        QMimeData dragged;
        dragged.setText("4.5x");
        const QPoint at = form->Edit1->mapTo(form.get(), form->Edit1->rect().center());
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        // Sent in the order of a real drag. The drop is delivered although the enter and the move
        // were refused, and it has to be refused in its own right without touching the text.
        for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
            QApplication::sendEvent(form->windowHandle(), event);
            QVERIFY(!event->isAccepted());
        }
        QCOMPARE(form->Edit1->Text(), QString("123"));
        QCOMPARE(form->log, QStringList());
    }

    // The menu of a right click offers the usual entries but names no key.
    void theContextMenuNamesNoKeysAndItsPastePastesUnfiltered()
    {
        form->keyPress = Drop;
        QGuiApplication::clipboard()->setText("a.b");
        PutCaret(form->Edit1, 3);
        const QPoint at = form->Edit1->mapTo(form.get(), QPoint(5, 5));
        // The menu can be looked up on the next line only because the click returns while it is
        // still open; a menu run with exec() would hold the click until it was closed.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text();
            QVERIFY(action->shortcut().isEmpty());
            if (action->text() == "&Paste")
                paste = action;
        }
        // Whole captions are compared in order, so a key name appended to an entry's text would
        // fail here even though the action has no shortcut set.
        QCOMPARE(entries, (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
        QVERIFY(paste);
        // Triggering an action from code does not close its menu, so the popup is closed
        // explicitly; otherwise it would stay open and keep taking the input.
        paste->trigger();
        menu->close();
        QCOMPARE(form->Edit1->Text(), QString("123a.b"));
        QCOMPARE(form->log, QStringList{"change 123a.b"});
    }

    // Past Qt's default limit of 32767 characters nothing is lost.
    void aPastedTextIsTakenWhole()
    {
        // 40001 characters, with a different one at the very end, so that a cut anywhere changes
        // the text and not just its length.
        const QString pasted = QString(40000, QLatin1Char('0')) + QLatin1Char('x');
        QGuiApplication::clipboard()->setText(pasted);
        form->Edit1->selectAll();
        typeKey(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->Edit1->Text(), pasted);
        QCOMPARE(form->log.filter("change").size(), 1);
    }

    // ------------------------------------------------------------ key-down and key-press

    void keyDownComesFirstWithItsWindowsCode_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("log");
        // Qt Test requires every value in a row to have exactly the type of its column, so the
        // enum values are turned into int before they are streamed.
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        // Caret after "123", nothing selected; the handler leaves every character.
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << QStringList{"down 53", "press 53", "change 1235"};
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << QStringList{"down 8", "press 8", "change 12"};
        // Delete has a key code but no character, so no key-press follows, and with the caret at
        // the end there is nothing to remove. The arrows, Home and Shift likewise give a key-down
        // only.
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << QStringList{"down 46"};
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QStringList{"down 37"};
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QStringList{"down 38"};
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QStringList{"down 39"};
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QStringList{"down 40"};
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << QStringList{"down 36"};
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << 0 << QStringList{"down 16"};
        QTest::newRow("shift+end") << int(Qt::Key_End) << shift << QStringList{"down 16", "down 35"};
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << QStringList{"down 27", "press 27"};
        // Ctrl with a letter gives the control character numbered by the letter's place in the
        // alphabet: C gives 3 and A gives 1. The key-down before it still carries the plain
        // letter's code, 67 or 65.
        QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << QStringList{"down 17", "down 67", "press 3"};
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << ctrl << QStringList{"down 17", "down 65", "press 1"};
        QTest::newRow("shift+backspace")
            << int(Qt::Key_Backspace) << shift << QStringList{"down 16", "down 8", "press 8", "change 12"};
        // The character is 127 here instead of 8, and the deletion takes the whole word, so "123"
        // becomes empty in a single change.
        QTest::newRow("ctrl+backspace")
            << int(Qt::Key_Backspace) << ctrl << QStringList{"down 17", "down 8", "press 127", "change "};
        // Both keys go down, but a letter typed with Alt is no text for the field: no key-press
        // and no change follow.
        QTest::newRow("alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier) << QStringList{"down 18", "down 65"};
    }
    void keyDownComesFirstWithItsWindowsCode()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, log);
        PutCaret(form->Edit1, 3);
        typeKey(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->log, log);
    }

    void theFieldTakesWhatTheKeyPressHandlerLeaves_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("leave");  // -1: the character as typed
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        const int ctrl = Qt::ControlModifier;
        // "123" with "23" selected, "777" on the clipboard.
        QTest::newRow("digit kept") << int(Qt::Key_5) << 0 << -1 << "15" << "777";
        QTest::newRow("full stop replaced") << int(Qt::Key_Period) << 0 << int(',') << "1," << "777";
        QTest::newRow("letter dropped") << int(Qt::Key_A) << 0 << 0 << "123" << "777";
        // The handler leaves a byte, not a Unicode character: 0xE4 is 228, which the field turns
        // into д through its code page.
        QTest::newRow("letter replaced by a cyrillic one") << int(Qt::Key_A) << 0 << 0xE4 << "1д" << "777";
        QTest::newRow("backspace kept") << int(Qt::Key_Backspace) << 0 << -1 << "1" << "777";
        QTest::newRow("backspace dropped") << int(Qt::Key_Backspace) << 0 << 0 << "123" << "777";
        // What counts is the character the handler leaves, not the key that was pressed: an 8 left
        // for the letter A deletes the selected "23".
        QTest::newRow("letter turned into backspace") << int(Qt::Key_A) << 0 << 8 << "1" << "777";
        // Ctrl+V, Ctrl+X and Ctrl+C act through their control characters, so dropping the
        // character also cancels the command. The clipboard column shows whether a cut or copy
        // took place: it still holds "777" if not, and "23" if so.
        QTest::newRow("ctrl+v dropped pastes nothing") << int(Qt::Key_V) << ctrl << 0 << "123" << "777";
        QTest::newRow("ctrl+v kept pastes") << int(Qt::Key_V) << ctrl << -1 << "1777" << "777";
        QTest::newRow("ctrl+x dropped cuts nothing") << int(Qt::Key_X) << ctrl << 0 << "123" << "777";
        QTest::newRow("ctrl+x kept cuts") << int(Qt::Key_X) << ctrl << -1 << "1" << "23";
        QTest::newRow("ctrl+c dropped copies nothing") << int(Qt::Key_C) << ctrl << 0 << "123" << "777";
        QTest::newRow("ctrl+c kept copies") << int(Qt::Key_C) << ctrl << -1 << "123" << "23";
        // Shift is needed for the key to get as far as the field, since a plain Enter goes to the
        // default button instead.
        QTest::newRow("enter dropped") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0 << "123" << "777";
        QTest::newRow("ctrl+space types a space") << int(Qt::Key_Space) << ctrl << -1 << "1 " << "777";
    }
    void theFieldTakesWhatTheKeyPressHandlerLeaves()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, leave);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        // The value is captured by copy, so the hook does not depend on this function's variables
        // while it stays in the form.
        if (leave >= 0)
            form->keyPress = [leave](char& k) { k = static_cast<char>(leave); };
        form->Edit1->setSelection(1, 2);
        typeKey(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->Edit1->Text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The expected count follows from the text column: a row that ends with "123" has left the
        // field alone, and every other row must have changed it in one step, even where a
        // selection was replaced.
        QCOMPARE(form->log.filter("change").size(), text == "123" ? 0 : 1);
    }

    void droppedCtrlAAndCtrlZDoNothing()
    {
        PutCaret(form->Edit1, 3);
        typeKey(Qt::Key_4);  // an edit that Ctrl+Z could undo
        // Set only after the 4 has been typed, or that character would be dropped too and there
        // would be nothing to undo.
        form->keyPress = Drop;
        typeKey(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!form->Edit1->hasSelectedText());
        typeKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Edit1->Text(), QString("1234"));
    }

    // Shift+Backspace deletes one character like Backspace; Ctrl+Backspace
    // deletes back to the start of the word, as Qt's fields do.
    void backspaceWithShiftOrCtrlDeletesBackwards_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("shift") << int(Qt::ShiftModifier) << "12,4";
        // The word being deleted starts after the comma, so "45" goes and "12," stays.
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << "12,";
    }
    void backspaceWithShiftOrCtrlDeletesBackwards()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        form->Edit1->SetText("12,45");
        PutCaret(form->Edit1, 5);
        typeKey(Qt::Key_Backspace, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->Edit1->Text(), text);
    }

    void aKeyDownHandlerThatTakesTheKeyStopsItsEditingButNotItsCharacter()
    {
        // Setting the key to 0 cancels what the key itself would do, so Delete at the start leaves
        // "123" alone. The digit still gets in because its character arrives by the separate
        // key-press step.
        form->Edit1->OnKeyDown.Bind([](TObject*, Word& key, TShiftState) { key = 0; });
        PutCaret(form->Edit1, 0);
        typeKey(Qt::Key_Delete);
        QCOMPARE(form->Edit1->Text(), QString("123"));
        typeKey(Qt::Key_5);
        QCOMPARE(form->Edit1->Text(), QString("5123"));
    }

    // Each character that an input method commits is typed as a key: key-down
    // with the code of a key an input method took, then key-press with the
    // character in the code page. No pre-edit text is ever shown.
    void inputMethodTextIsTypedCharacterByCharacter_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<int>("leave");  // -1: each character as typed
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("text");
        // Caret after "123", nothing selected.
        QTest::newRow("digit") << "5" << "" << -1 << QStringList{"down 229", "press 53", "change 1235"} << "1235";
        QTest::newRow("letter outside the code page")
            << "é" << "" << -1 << QStringList{"down 229", "press 63", "change 123?"} << "123?";
        QTest::newRow("cyrillic letter")
            << "д" << "" << -1 << QStringList{"down 229", "press 228", "change 123д"} << "123д";
        // The character takes two UTF-16 units in the QString but is typed as one: a single
        // key-down, a single key-press and a single question mark, code 63.
        QTest::newRow("one character beyond the basic plane")
            << "😀" << "" << -1 << QStringList{"down 229", "press 63", "change 123?"} << "123?";
        // The events are not gathered by kind: the first character goes through key-down,
        // key-press and change before the second one starts.
        QTest::newRow("two characters") << "à5" << "" << -1
                                        << QStringList{"down 229", "press 63", "change 123?", "down 229", "press 53",
                                                       "change 123?5"}
                                        << "123?5";
        QTest::newRow("dropped") << "é5" << "" << 0 << QStringList{"down 229", "press 63", "down 229", "press 53"}
                                 << "123";
        // The handler sees only the 63 that stands in for a character outside the code page, and
        // what it leaves is what goes into the text.
        QTest::newRow("replaced") << "à" << "" << int(',') << QStringList{"down 229", "press 63", "change 123,"}
                                  << "123,";
        QTest::newRow("commit with a pre-edit")
            << "5" << "xy" << -1 << QStringList{"down 229", "press 53", "change 1235"} << "1235";
        QTest::newRow("pre-edit alone") << "" << "xyz" << -1 << QStringList() << "123";
    }
    void inputMethodTextIsTypedCharacterByCharacter()
    {
        QFETCH(QString, commit);
        QFETCH(QString, preedit);
        QFETCH(int, leave);
        QFETCH(QStringList, log);
        QFETCH(QString, text);
        if (leave >= 0)
            form->keyPress = [leave](char& k) { k = static_cast<char>(leave); };
        PutCaret(form->Edit1, 3);
        CommitText(form->Edit1, commit, preedit);
        QCOMPARE(form->log, log);
        QCOMPARE(form->Edit1->Text(), text);
        // Kept as the last check because the comparison takes the focus away from the field.
        QVERIFY(ShowsJustItsText(form->Edit1));
    }

    // ------------------------------------------------------------ keys the window takes

    void enterPressesTheDefaultButtonWhileItIsEnabled_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("goEnabled");
        QTest::addColumn<QStringList>("log");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("field") << "Edit1" << int(Qt::Key_Return) << 0 << true << QStringList{"click Go"};
        QTest::newRow("field, keypad enter") << "Edit1" << int(Qt::Key_Enter) << keypad << true
                                             << QStringList{"click Go"};
        // With the default button disabled, Enter becomes an ordinary key for the field and
        // reaches both handlers as 13. While the button is enabled, the field's handlers see
        // nothing of it.
        QTest::newRow("field, go disabled") << "Edit1" << int(Qt::Key_Return) << 0 << false
                                            << QStringList{"down 13", "press 13"};
        QTest::newRow("field, shift+enter") << "Edit1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true
                                            << QStringList{"down 16", "down 13", "press 13"};
        // Modifiers keep Enter from pressing the default button. With Ctrl the character is 10,
        // while the key-down code remains 13.
        QTest::newRow("field, ctrl+enter") << "Edit1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << true
                                           << QStringList{"down 17", "down 13", "press 10"};
        QTest::newRow("radio button") << "RadioA" << int(Qt::Key_Return) << 0 << true << QStringList{"click Go"};
        QTest::newRow("radio button, go disabled") << "RadioA" << int(Qt::Key_Return) << 0 << false
                                                   << QStringList{};
        QTest::newRow("focused other button") << "Quit" << int(Qt::Key_Return) << 0 << true
                                              << QStringList{"click Quit"};
        // A focused button takes Enter for itself, so it makes no difference whether the default
        // button is enabled.
        QTest::newRow("focused other button, go disabled")
            << "Quit" << int(Qt::Key_Return) << 0 << false << QStringList{"click Quit"};
        QTest::newRow("focused default button") << "Go" << int(Qt::Key_Return) << 0 << true
                                                << QStringList{"click Go"};
        QTest::newRow("escape in a field") << "Edit1" << int(Qt::Key_Escape) << 0 << true
                                           << QStringList{"down 27", "press 27"};
        QTest::newRow("escape on a button") << "Quit" << int(Qt::Key_Escape) << 0 << true << QStringList{};
        QTest::newRow("space on a button") << "Quit" << int(Qt::Key_Space) << 0 << true
                                           << QStringList{"click Quit"};
        QTest::newRow("space on the default button") << "Go" << int(Qt::Key_Space) << 0 << true
                                                     << QStringList{"click Go"};
    }
    void enterPressesTheDefaultButtonWhileItIsEnabled()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, goEnabled);
        QFETCH(QStringList, log);
        // Shows that a press of the default button does not depend on what the key-press handler
        // does with the character.
        form->keyPress = Drop;
        form->Go->SetEnabled(goEnabled);
        auto* target = form->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        typeKey(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->log, log);
        QCOMPARE(form->Edit1->Text(), QString("123"));
    }

    void tabMovesTheFocusWithoutReachingTheKeyHandlers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("next");
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "Edit2";
        // Qt reports Shift+Tab as a key of its own. Going back from Edit1 wraps round to the end
        // of the tab order, where RadioY is passed over because RadioX is the selected one of its
        // group.
        QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "RadioX";
    }
    void tabMovesTheFocusWithoutReachingTheKeyHandlers()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, next);
        typeKey(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        // Shift itself goes down in Edit1 before the focus moves.
        QVERIFY(form->log.filter("down 9").isEmpty());
        QVERIFY(form->log.filter("press").isEmpty());
    }

    // ------------------------------------------------------------ focus and selection

    void gainingTheFocusSelectsTheTextUnlessByMouse_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selectsAll");
        QTest::newRow("tab") << "tab" << true;
        QTest::newRow("shift+tab") << "backtab" << true;
        QTest::newRow("from code") << "code" << true;
        QTest::newRow("mouse click") << "mouse" << false;
    }
    void gainingTheFocusSelectsTheTextUnlessByMouse()
    {
        QFETCH(QString, how);
        QFETCH(bool, selectsAll);
        TEdit* edit2 = form->Edit2;
        edit2->SetText("4,7");
        // Clears any selection beforehand, so text found selected at the end was selected by
        // gaining the focus.
        PutCaret(edit2, 1);
        // Going back must end on Edit2, so it has to start from the tab stop behind it, which is
        // RadioA while that button is selected.
        if (how == "backtab")
            form->RadioA->setFocus(Qt::TabFocusReason);
        if (how == "tab")
            typeKey(Qt::Key_Tab);
        else if (how == "backtab")
            typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "code")
            edit2->SetFocus();
        else
            ClickWindowAt(form.get(), edit2);
        QVERIFY(edit2->hasFocus());
        // Both outcomes are checked: the mouse row fails if the whole text does end up selected.
        QCOMPARE(edit2->selectedText() == "4,7", selectsAll);
    }

    void focusFromCodeOnTheFocusedFieldChangesNothing_data()
    {
        QTest::addColumn<bool>("windowActive");
        QTest::newRow("active window") << true;
        QTest::newRow("inactive window") << false;
    }
    void focusFromCodeOnTheFocusedFieldChangesNothing()
    {
        QFETCH(bool, windowActive);
        QWidget other;
        // With another window active, Edit1 no longer reports hasFocus() but is still its own
        // window's focus widget. Calling SetFocus then must not count as gaining the focus, or the
        // text would be selected and the caret lost.
        if (!windowActive)
            QVERIFY(ShowAndActivate(&other));
        PutCaret(form->Edit1, 1);
        form->Edit1->SetFocus();
        QVERIFY(!form->Edit1->hasSelectedText());
        QCOMPARE(form->Edit1->cursorPosition(), 1);
    }

    // ------------------------------------------------------------ radio buttons

    void aRadioButtonsClickHandlerRunsOnceWhenItBecomesSelected_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("selected");  // of the box, then of the window
        const QStringList atStart{"RadioA", "RadioX"};
        QTest::newRow("click on another") << "RadioA" << "click RadioC" << QStringList{"click RadioC"}
                                          << QStringList{"RadioC", "RadioX"};
        QTest::newRow("click on the selected one") << "RadioA" << "click RadioA" << QStringList{} << atStart;
        QTest::newRow("click on another on the window")
            << "RadioX" << "click RadioY" << QStringList{"click RadioY"} << QStringList{"RadioA", "RadioY"};
        QTest::newRow("click on the selected one on the window")
            << "RadioX" << "click RadioX" << QStringList{} << atStart;
        // RadioC is the nearest button below RadioA on screen, at y 50 against 80 for RadioB, so a
        // choice by position would give the wrong one.
        QTest::newRow("down arrow follows the tab order") << "RadioA" << "down" << QStringList{"click RadioB"}
                                                          << QStringList{"RadioB", "RadioX"};
        // RadioA is the first of its group, so going up leads to the last one, RadioC, and does
        // not leave the box.
        QTest::newRow("up arrow wraps round") << "RadioA" << "up" << QStringList{"click RadioC"}
                                              << QStringList{"RadioC", "RadioX"};
        QTest::newRow("down arrow on the window") << "RadioX" << "down" << QStringList{"click RadioY"}
                                                  << QStringList{"RadioA", "RadioY"};
        QTest::newRow("space on the selected one") << "RadioA" << "space" << QStringList{} << atStart;
    }
    void aRadioButtonsClickHandlerRunsOnceWhenItBecomesSelected()
    {
        QFETCH(QString, focus);
        QFETCH(QString, how);
        QFETCH(QStringList, log);
        QFETCH(QStringList, selected);
        form->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        // The row's text doubles as an instruction: what follows the six characters of "click " is
        // the name of the button to click.
        if (how.startsWith("click "))  // beside the short caption
            ClickWindowAt(form.get(), form->findChild<QWidget*>(how.mid(6)));
        else if (how == "down")
            typeKey(Qt::Key_Down);
        else if (how == "up")
            typeKey(Qt::Key_Up);
        else
            typeKey(Qt::Key_Space);
        QCOMPARE(form->log, log);
        QStringList checked;
        // Walks the buttons in a fixed order, box first, and collects all that are checked, so two
        // selected buttons in one group, or none, would fail the comparison as well.
        for (TRadioButton* r : {form->RadioA, form->RadioB, form->RadioC, form->RadioX, form->RadioY})
            if (r->Checked())
                checked << r->objectName();
        QCOMPARE(checked, selected);
        // The button that was selected must also have taken the focus; its name is the log entry
        // without "click ". Rows that select nothing make no claim about the focus.
        if (!log.isEmpty())
            QCOMPARE(FocusName(), log.first().mid(6));
    }

    void onlyTheSelectedRadioButtonOfEachGroupIsATabStop()
    {
        ClickWindowAt(form.get(), form->RadioB);
        ClickWindowAt(form.get(), form->RadioY);
        form->Edit1->SetFocus();
        // Starts with the stop after Edit1, where the focus is when the first Tab is typed. RadioB
        // and RadioY stand for their groups because they were clicked above.
        const QStringList cycle{"Edit2", "RadioB", "Go", "Quit", "RadioY", "Edit1"};
        QStringList visited;
        // Two full rounds, twelve Tabs, show that passing through the radio groups does not move
        // their tab stops.
        for (int i = 0; i < 2 * cycle.size(); ++i) {
            typeKey(Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, cycle + cycle);
        typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), QString("RadioY"));
    }

    void aPressThatSelectsNothingLeavesTheTabStopWithTheSelectedButton()
    {
        // Pressed on C, released beside it: C has the focus but A stays selected.
        const QPoint inside = form->RadioC->mapTo(form.get(), QPoint(5, 5));
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, inside);
        // The release lands on an empty part of the form. Pressing already moved the focus to
        // RadioC, but selecting needs the release on the button too.
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(5, 250));
        QCOMPARE(FocusName(), QString("RadioC"));
        QVERIFY(form->RadioA->Checked());
        // Focus is put just before the group so that the next Tab has to choose its stop: the
        // selected RadioA, not RadioC, which had the focus last.
        form->Edit2->setFocus(Qt::TabFocusReason);
        typeKey(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("RadioA"));
    }

    // ------------------------------------------------------------ labels

    void aLabelTakesClicksOnlyWhileShownAndUncovered_data()
    {
        QTest::addColumn<bool>("linkShown");
        QTest::addColumn<bool>("bannerShown");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("shown") << true << false << QStringList{"click Link"};
        QTest::newRow("hidden") << false << false << QStringList{};
        QTest::newRow("under a shown banner") << true << true << QStringList{};
    }
    void aLabelTakesClicksOnlyWhileShownAndUncovered()
    {
        QFETCH(bool, linkShown);
        QFETCH(bool, bannerShown);
        QFETCH(QStringList, log);
        form->Link->SetVisible(linkShown);
        form->Banner->SetVisible(bannerShown);
        // Link is a direct child of the form, so its geometry is already in window coordinates.
        // The centre, (49, 207), also lies inside the banner, which then takes the click and has
        // no handler to log it.
        const QPoint spot = form->Link->geometry().center();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(form->log, log);
    }

    // ------------------------------------------------------------ errors in handlers

    void aFixedLabelShowsAllOfATooLongText()
    {
        // Two texts that differ only in their last character look alike when
        // the label cuts its text off.
        TLabel label;
        // The size has to stay fixed for the test to mean anything, since a label that grew with
        // its text would show all of it anyway. The size is therefore checked again after both
        // captions.
        label.setAutoSize(false);
        label.resize(48, 16);
        label.SetCaption(QStringLiteral("1094665,1"));
        const QImage one = label.grab().toImage();
        label.SetCaption(QStringLiteral("1094665,7"));
        const QImage seven = label.grab().toImage();
        QCOMPARE(label.size(), QSize(48, 16));
        QVERIFY(one != seven);
    }

    void anErrorEndsTheHandlerAndShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        // The box ends the message with a full stop that the thrown text lacks; the other error
        // rows expect the same.
        QTest::newRow("platform error") << "Exception" << "'1,2,3' is not a valid floating point value.";
        QTest::newRow("standard error") << "runtime_error" << "disk on fire.";
        QTest::newRow("nested: change handler of a write") << "nested" << "nested failure.";
    }
    void anErrorEndsTheHandlerAndShowsTheErrorBox()
    {
        QFETCH(QString, error);
        QFETCH(QString, text);
        // Throws inside the write made by Go's handler below. The error has to travel out through
        // SetText and end that handler as well, which is why "go went on" must never be logged.
        form->onEdit1Change = [this] {
            if (form->Edit1->Text() == "boom")
                throw Exception("nested failure");
        };
        form->onGo = [&] {
            if (error == "Exception")
                throw EConvertError("'1,2,3' is not a valid floating point value");
            if (error == "runtime_error")
                throw std::runtime_error("disk on fire");
            form->Edit1->SetText("boom");
            form->log << "go went on";
        };
        const ShownMessageBox box = ExpectMessageBox([&] { QTest::mouseClick(form->Go, Qt::LeftButton); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QString("Ondavi"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!form->log.contains("go went on"));

        // The program carries on: the next events run their handlers.
        form->log.clear();
        // Replaces the hook that throws, so the second click can show that handlers run normally
        // after an error.
        form->onGo = [this] { form->log << "go again"; };
        // The message box was the active window, so the form is activated again before keys are
        // typed into it.
        QVERIFY(ShowAndActivate(form.get()));
        const ShownMessageBox none = ExpectMessageBox([&] {
            QTest::mouseClick(form->Go, Qt::LeftButton);
            // Gaining the focus from code selects the whole text, so the typed 1 replaces it and
            // the log ends with "change 1" whether the field held "123" or the "boom" of the
            // nested row.
            form->Edit1->SetFocus();
            typeKey(Qt::Key_1);
        });
        QVERIFY(!none.shown);
        QCOMPARE(form->log, (QStringList{"click Go", "go again", "down 49", "press 49", "change 1"}));
    }

    // A nested handler started through Qt directly rather than through the
    // platform cannot end its caller, but its error is still shown.
    void anErrorOfAHandlerStartedThroughQtIsShownAfterTheOuterHandler()
    {
        form->onGo = [this] {
            // Uses Qt's own setText, not SetText. The error of Edit2's handler does not come back
            // through this call, so the next line still runs and "go went on" is logged after
            // "change2 fail".
            form->Edit2->setText("fail");
            form->log << "go went on";
        };
        const ShownMessageBox box = ExpectMessageBox([&] { QTest::mouseClick(form->Go, Qt::LeftButton); });
        QCOMPARE(box.text, QString("second field failed."));
        QCOMPARE(form->log, (QStringList{"click Go", "change2 fail", "go went on"}));
    }

    void anErrorInAKeyDownHandlerKeepsTheKeyFromTheField()
    {
        // Unlike a handler that sets the key to 0, one that throws stops the character too: there
        // is no key-press and the 5 never reaches the text.
        form->Edit1->OnKeyDown.Bind([](TObject*, Word&, TShiftState) { throw Exception("key down failed"); });
        PutCaret(form->Edit1, 3);
        const ShownMessageBox box = ExpectMessageBox([&] { typeKey(Qt::Key_5); });
        QCOMPARE(box.text, QString("key down failed."));
        QCOMPARE(form->Edit1->Text(), QString("123"));
        QVERIFY(form->log.filter("press").isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Built before any application object exists, so it must not create widgets in its
    // constructor; the form is made in init instead.
    ControlsTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_controls.moc"
