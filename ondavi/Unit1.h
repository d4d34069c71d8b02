#pragma once
// The main window of the second-order calculator and its event handlers,
// which the form description binds by name.

#include "Charts.h"
#include "Forms.h"
#include "ResponsePlot.h"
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
    void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit2KeyPress(TObject* Sender, char& Key);
    void Edit3KeyPress(TObject* Sender, char& Key);
    void Edit4KeyPress(TObject* Sender, char& Key);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void RadioButton5Click(TObject* Sender);
    void RadioButton6Click(TObject* Sender);
    void RadioButton7Click(TObject* Sender);
    void RadioButton8Click(TObject* Sender);
    void RadioButton9Click(TObject* Sender);
    void RadioButton10Click(TObject* Sender);

private:
    void ChooseAlignment(const QString& q);
    void ApplyGoRule();
    void ResetAllValues();
    void HideAllMarks();
    void ClearPlots();
};

extern TForm1* Form1;

// Module state: zero when the program starts.
extern double FrequencyMultiplier;    // hertz per unit of the frequency field
extern double CapacitanceMultiplier;  // farads per unit of the capacitor field
extern bool BackspacePressed;         // the last key down in any field was Backspace
extern double CutoffFrequency;        // in the unit of the frequency field
extern double QualityFactor;
extern double Resistance;             // ohms
extern double Capacitance;            // farads
extern double AngularFrequency;
extern double LowPassC1, LowPassC2, HighPassR1, HighPassR2;
extern ResponsePlot Plot;
