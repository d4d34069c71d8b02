#pragma once
// The main window of the third-order calculator and its event handlers,
// which the form description binds by name.

#include "Forms.h"
#include "ui_Unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Label24Click(TObject* Sender);

    void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit3KeyPress(TObject* Sender, char& Key);
    void Edit4KeyPress(TObject* Sender, char& Key);
    void Edit1Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);

private:
    void ApplyGoRule();
    void ResetAllValues();
    void ResetLowPassValues();
    void ResetHighPassValues();
    void HideAllMarks();
};

extern TForm1* Form1;

// Module state: zero when the program starts.
extern double FrequencyMultiplier;    // hertz per unit of the frequency field
extern double CapacitanceMultiplier;  // farads per unit of the capacitor field
extern bool BackspacePressed;         // the last key down in any field was Backspace
extern double CutoffFrequency;        // in the unit of the frequency field
extern double Resistance;             // ohms
extern double Capacitance;            // farads
extern double AngularFrequency;
extern double LowPassC1, LowPassC2, LowPassC3, HighPassR1, HighPassR2, HighPassR3;
