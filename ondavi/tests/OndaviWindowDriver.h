#pragma once
// Drives the ondavi window as its user does: a click lands on whatever shows
// at that spot of the window, a key goes to whatever has the focus.

#include <QApplication>
#include <QClipboard>
#include <QList>
#include <QStringList>
#include <QTest>

#include "Unit1.h"
#include "WindowTesting.h"

namespace ondavi_test {

inline bool OpenWindow() { return OpenForm(Form1); }
inline void CloseWindow() { CloseForm(Form1); }

// A left click at `at` in the control (its centre unless given), delivered to
// the window, so that a control lying on top at that spot takes it.
inline void ClickOn(QWidget* control, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(Form1, at));
}

// A radio button answers a click on its circle or caption, not on the empty
// rest of its box.
inline void Choose(TRadioButton* button) { ClickOn(button, QPoint(6, button->height() / 2)); }

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Form1->windowHandle(), key, modifiers);
}

inline void Type(const QString& keys)
{
    for (QChar ch : keys)
        QTest::keyClick(Form1->windowHandle(), ch.toLatin1());
}

inline QWidget* Focused() { return QApplication::focusWidget(); }

// Clicks into the field and selects all of it by keys that type nothing.
inline void SelectAllOf(TEdit* field)
{
    ClickOn(field);
    Press(Qt::Key_End);
    Press(Qt::Key_Home, Qt::ShiftModifier);
}

// Types a new text over the field's text; the empty text is a Backspace.
inline void Retype(TEdit* field, const QString& text)
{
    SelectAllOf(field);
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    else
        Type(text);
}

// Pastes a new text over the field's text with Shift+Insert, past the key filter.
inline void PasteOver(TEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    SelectAllOf(field);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
}

struct Inputs {
    QString frequency = QStringLiteral("100");
    bool kiloHertz = false;
    QString q = QStringLiteral("0,7");
    QString resistor = QStringLiteral("33");
    QString capacitor = QStringLiteral("10");
    bool microFarads = false;
};

// Types each field that differs and picks the units.
inline void Enter(const Inputs& in)
{
    Choose(in.kiloHertz ? Form1->RadioButton2 : Form1->RadioButton1);
    Choose(in.microFarads ? Form1->RadioButton4 : Form1->RadioButton3);
    const std::pair<TEdit*, QString> fields[] = {
        {Form1->Edit1, in.frequency}, {Form1->Edit2, in.q}, {Form1->Edit3, in.resistor}, {Form1->Edit4, in.capacitor}};
    for (const auto& [field, text] : fields)
        if (field->Text() != text)
            Retype(field, text);
}

inline void Go() { ClickOn(Form1->Button2); }

// Inputs whose four parts are all shown and all marked: 16 pF, 16 pF, 16 Ohm,
// 16 Ohm, in any choice of units.
inline Inputs AllMarked(bool kiloHertz = false, bool microFarads = false)
{
    Inputs in;
    in.kiloHertz = kiloHertz;
    in.frequency = kiloHertz ? QStringLiteral("10") : QStringLiteral("10000");
    in.q = QStringLiteral("0,5");
    in.resistor = QStringLiteral("1000");
    in.microFarads = microFarads;
    in.capacitor = microFarads ? QStringLiteral("1") : QStringLiteral("1000");
    return in;
}

inline void CalculateAllMarked(bool kiloHertz = false, bool microFarads = false)
{
    Enter(AllMarked(kiloHertz, microFarads));
    Go();
}

inline const QStringList kAllMarkedValues{"16", "16", "16", "16"};
inline const QStringList kDefaultValues{"67,5", "34,4", "113,7", "222,8"};
inline const QStringList kNoValues{"0", "0", "0", "0"};

// C1, C2, R1, R2.
inline QStringList Values()
{
    return {Form1->Label7->Caption(), Form1->Label8->Caption(), Form1->Label15->Caption(),
            Form1->Label16->Caption()};
}

inline QStringList Units()
{
    return {Form1->Label9->Caption(), Form1->Label10->Caption(), Form1->Label17->Caption(),
            Form1->Label18->Caption()};
}

inline QList<bool> Marks()
{
    return {Form1->Label12->Visible(), Form1->Label22->Visible(), Form1->Label25->Visible(),
            Form1->Label23->Visible()};
}

inline const QList<bool> kAllMarks{true, true, true, true};
inline const QList<bool> kNoMarks{false, false, false, false};

// Points in the low-pass and the high-pass plot.
inline QList<int> PlotPoints() { return {Form1->Chart2->Series(0)->Count(), Form1->Chart3->Series(0)->Count()}; }

inline const QList<int> kFullPlots{100, 100};
inline const QList<int> kEmptyPlots{0, 0};

inline QList<TEdit*> Fields() { return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}; }

inline TEdit* FieldNamed(const QString& name) { return Form1->findChild<TEdit*>(name); }

// The names of the fields that are not in the window colour.
inline QStringList ColouredFields()
{
    QStringList names;
    for (TEdit* field : Fields())
        if (field->Color() != clWindow)
            names.append(field->objectName());
    return names;
}

}  // namespace ondavi_test

Q_DECLARE_METATYPE(ondavi_test::Inputs)
