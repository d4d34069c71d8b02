#pragma once
// What the tremsel window tests share: the result labels in the order
// C1, C2, C3, R1, R2, R3, and the ways a user replaces a field's text.

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>

#include "Unit1.h"
#include "WindowTesting.h"

inline QList<TLabel*> ValueLabels()
{
    return {Form1->Label7, Form1->Label8, Form1->Label12, Form1->Label15, Form1->Label16, Form1->Label25};
}
inline QList<TLabel*> UnitLabels()
{
    return {Form1->Label9, Form1->Label10, Form1->Label22, Form1->Label17, Form1->Label18, Form1->Label26};
}
inline QList<TLabel*> Marks()
{
    return {Form1->Label27, Form1->Label28, Form1->Label29, Form1->Label30, Form1->Label31, Form1->Label32};
}

inline bool OpenWindow() { return OpenForm(Form1); }
inline void CloseWindow() { CloseForm(Form1); }

inline TEdit* Field(const QString& name) { return Form1->findChild<TEdit*>(name); }

inline QStringList Captions(const QList<TLabel*>& labels)
{
    QStringList captions;
    for (const TLabel* label : labels)
        captions << label->Caption();
    return captions;
}

inline QList<bool> Shown(const QList<TLabel*>& labels)
{
    QList<bool> shown;
    for (const TLabel* label : labels)
        shown << label->Visible();
    return shown;
}

inline QList<bool> All(bool value) { return QList<bool>(6, value); }

// What the default inputs give.
inline QStringList DefaultValues()
{
    return {QStringLiteral("68,05"), QStringLiteral("0,17"),  QStringLiteral("9,86"),
            QStringLiteral("109,5"), QStringLiteral("43"),    QStringLiteral("755,8")};
}
inline QStringList Zeros() { return QStringList(6, QStringLiteral("0")); }

// A click into the field, then Home and Shift+End select its text.
inline void SelectText(TEdit* field)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
}

// Types over the field's text; an empty text deletes it.
inline void Retype(TEdit* field, const QString& text)
{
    SelectText(field);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        TypeKeys(field, text);
}

inline void ClickGo() { QTest::mouseClick(Form1->Button2, Qt::LeftButton); }

// Fills the three fields and presses Go.
inline void Calculate(const QString& frequency, const QString& resistance, const QString& capacitance)
{
    Retype(Form1->Edit1, frequency);
    Retype(Form1->Edit3, resistance);
    Retype(Form1->Edit4, capacitance);
    ClickGo();
}

// Inputs that put every one of the six values outside its practical range.
inline void CalculateWithAllMarks() { Calculate(QStringLiteral("99999"), QStringLiteral("1000"), QStringLiteral("1000")); }
