/*
 * Connects the calculator window to its rules and formulas. A key goes through a KeyDown handler,
 * which notes whether it was Backspace, then through KeyPress, which filters the character; the
 * Change handlers withdraw outdated results and reapply the rule for the "Go" button. Button2Click
 * checks the four fields in turn, converts them to base units, computes the parts and fills
 * labels, plots and marks. The handlers share the variables below, so the unit chosen last decides
 * how the next "Go" reads the fields.
 */
#include "Unit1.h"

#include "DisplayRules.h"
#include "InputRules.h"
#include "PartValues.h"
#include "Shell.h"

TForm1* Form1 = nullptr;

// Both multipliers are 0 until FormShow sets them; a calculation before that would divide by a
// zero angular frequency.
double FrequencyMultiplier = 0;
double CapacitanceMultiplier = 0;
// One flag serves all four fields and holds until the next key down in one of them.
bool BackspacePressed = false;
double CutoffFrequency = 0;
double QualityFactor = 0;
// After a completed "Go" this is in ohms and Capacitance in farads, though the fields hold kOhm
// and nF or uF.
double Resistance = 0;
double Capacitance = 0;
double AngularFrequency = 0;
double LowPassC1 = 0, LowPassC2 = 0, HighPassR1 = 0, HighPassR2 = 0;
ResponsePlot Plot{};

static void LoadPictures() { Q_INIT_RESOURCE(ondavi); }

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    // Registers the embedded resources before setupUi builds the form, so that pictures can be
    // found there. The explicit call matters if the form is linked from a static library, where
    // the linker may otherwise drop the registration.
    LoadPictures();
    setupUi(this);
    LoadedFromDescription();
}

// ---------------------------------------------------------------- window

void TForm1::FormShow(TObject*)
{
    FrequencyMultiplier = 1.0;
    CapacitanceMultiplier = 1e-9;
}

void TForm1::Button1Click(TObject*) { Application->Terminate(); }

void TForm1::Label24Click(TObject*) { ShellOpenUrl(QStringLiteral(MAKER_URL)); }

// ---------------------------------------------------------------- fields

void TForm1::Edit1KeyDown(TObject*, Word& Key, TShiftState)
{
    // Has to be noted here, because KeyPress sees only a character and passes this flag to
    // FilterKey.
    BackspacePressed = Key == vk::Back;
    Edit1->SetColor(clWindow);
}

void TForm1::Edit2KeyDown(TObject*, Word& Key, TShiftState)
{
    BackspacePressed = Key == vk::Back;
    Edit2->SetColor(clWindow);
}

void TForm1::Edit3KeyDown(TObject*, Word& Key, TShiftState)
{
    BackspacePressed = Key == vk::Back;
    Edit3->SetColor(clWindow);
}

void TForm1::Edit4KeyDown(TObject*, Word& Key, TShiftState)
{
    BackspacePressed = Key == vk::Back;
    Edit4->SetColor(clWindow);
}

void TForm1::Edit1KeyPress(TObject*, char& Key)
{
    // Runs before the filter, so even a character that is then dropped, such as a letter, resets
    // the four values.
    ResetAllValues();
    Label20->SetVisible(false);
    Label19->SetVisible(false);
    Edit1->SetColor(clWindow);
    FilterKey(Key, BackspacePressed);
}

void TForm1::Edit2KeyPress(TObject*, char& Key)
{
    ResetAllValues();
    Label19->SetVisible(false);
    Edit2->SetColor(clWindow);
    FilterKey(Key, BackspacePressed);
}

void TForm1::Edit3KeyPress(TObject*, char& Key)
{
    // Unlike the two fields above, this one resets no values on a key press; that waits for
    // Edit3Change, so a dropped letter leaves the results standing.
    Label19->SetVisible(false);
    Edit3->SetColor(clWindow);
    FilterKey(Key, BackspacePressed);
}

void TForm1::Edit4KeyPress(TObject*, char& Key)
{
    Edit4->SetColor(clWindow);
    Label19->SetVisible(false);
    FilterKey(Key, BackspacePressed);
}

void TForm1::Edit1Change(TObject*)
{
    Label20->SetVisible(false);
    ApplyGoRule();
    HideAllMarks();
}

void TForm1::Edit2Change(TObject*)
{
    ClearPlots();
    Label20->SetVisible(false);
    ApplyGoRule();
    HideAllMarks();
}

void TForm1::Edit3Change(TObject*)
{
    // Resistance enters only the low-pass capacitors, so their two values and marks go while the
    // high-pass side stays valid.
    Label7->SetCaption(QStringLiteral("0"));
    Label8->SetCaption(QStringLiteral("0"));
    Label20->SetVisible(false);
    ApplyGoRule();
    Label12->SetVisible(false);
    Label22->SetVisible(false);
}

void TForm1::Edit4Change(TObject*)
{
    // The mirror case: the capacitance affects only the high-pass resistors.
    Label15->SetCaption(QStringLiteral("0"));
    Label16->SetCaption(QStringLiteral("0"));
    Label20->SetVisible(false);
    ApplyGoRule();
    Label25->SetVisible(false);
    Label23->SetVisible(false);
}

void TForm1::ApplyGoRule() { ApplyGoEnablingRule(Button2, {Edit1, Edit2, Edit3, Edit4}); }

void TForm1::ResetAllValues()
{
    for (TLabel* value : {Label7, Label8, Label15, Label16})
        value->SetCaption(QStringLiteral("0"));
}

void TForm1::HideAllMarks()
{
    // In the order of the value labels above: the first two marks belong to C1 and C2, the last
    // two to R1 and R2.
    for (TLabel* mark : {Label12, Label22, Label25, Label23})
        mark->SetVisible(false);
}

void TForm1::ClearPlots()
{
    Chart3->Series(0)->Clear();
    Chart2->Series(0)->Clear();
}

// ---------------------------------------------------------------- unit choices

void TForm1::RadioButton1Click(TObject*)
{
    // The text stays but its meaning changes by a factor of 1000, so all four results are
    // outdated.
    ResetAllValues();
    FrequencyMultiplier = 1;
    HideAllMarks();
}

void TForm1::RadioButton2Click(TObject*)
{
    ResetAllValues();
    FrequencyMultiplier = 1000;
    HideAllMarks();
}

void TForm1::RadioButton3Click(TObject*)
{
    Label15->SetCaption(QStringLiteral("0"));
    Label16->SetCaption(QStringLiteral("0"));
    CapacitanceMultiplier = 1e-9;
    Label25->SetVisible(false);
    Label23->SetVisible(false);
}

void TForm1::RadioButton4Click(TObject*)
{
    Label15->SetCaption(QStringLiteral("0"));
    Label16->SetCaption(QStringLiteral("0"));
    CapacitanceMultiplier = 1e-6;
    Label25->SetVisible(false);
    Label23->SetVisible(false);
}

// ---------------------------------------------------------------- alignment choices

void TForm1::ChooseAlignment(const QString& q)
{
    // A preset Q is not meant for editing; only RadioButton9Click opens the field again.
    Edit2->SetEnabled(false);
    Edit2->SetText(q);
}

void TForm1::RadioButton5Click(TObject*) { ChooseAlignment(QStringLiteral("0,58")); }   // Bessel
// 0,71 is 1/√2 rounded to two places.
void TForm1::RadioButton6Click(TObject*) { ChooseAlignment(QStringLiteral("0,71")); }   // Butterworth
void TForm1::RadioButton7Click(TObject*) { ChooseAlignment(QStringLiteral("0,86")); }   // Chebyshev 0.5 dB
void TForm1::RadioButton10Click(TObject*) { ChooseAlignment(QStringLiteral("0,96")); }  // Chebyshev 1 dB
// With Q = 0,5 the factor 4Q² is 1, so C1 equals C2 and R1 equals R2.
void TForm1::RadioButton8Click(TObject*) { ChooseAlignment(QStringLiteral("0,5")); }    // Linkwitz-Riley

void TForm1::RadioButton9Click(TObject*)
{
    Edit2->SetText(QString());
    // Must precede SetFocus, since a disabled field cannot take the focus.
    Edit2->SetEnabled(true);
    Edit2->SetFocus();
}

// ---------------------------------------------------------------- calculation

void TForm1::Button2Click(TObject*)
{
    if (Edit1->Text().isEmpty() || Edit2->Text().isEmpty() || Edit3->Text().isEmpty() || Edit4->Text().isEmpty())
        return;
    Edit1->SetColor(clWindow);
    Edit2->SetColor(clWindow);
    Edit3->SetColor(clWindow);
    Edit4->SetColor(clWindow);
    Label19->SetVisible(false);
    Label20->SetVisible(false);

    // The lambda reads the multiplier at the moment of the check: 0,5 passes under kHz but is put
    // back to 1 under Hz. The first field that fails ends the handler, before any result is
    // computed.
    if (!CheckInputField(Edit1, CutoffFrequency, [](double f) { return FrequencyPutBack(f, FrequencyMultiplier); },
                         Label20, Label19))
        return;
    if (!CheckInputField(Edit2, QualityFactor, QualityFactorPutBack, Label20, Label19))
        return;
    if (!CheckInputField(Edit3, Resistance, ResistancePutBack, Label20, Label19))
        return;
    // The range rule works in kOhm, so scaling has to follow the check. Parsing the text again
    // lets the product be rounded just once; multiplying the stored double would build on a value
    // already rounded.
    Resistance = StoreDouble(StrToFloat(Edit3->Text()) * 1000.0L);
    if (!CheckInputField(Edit4, Capacitance,
                         [](double c) { return CapacitancePutBack(c, CapacitanceMultiplier); }, Label20, Label19))
        return;
    // 10 in the field with nF chosen becomes 1e-8 F.
    Capacitance = StoreDouble(StrToFloat(Edit4->Text()) * CapacitanceMultiplier);

    // For 1,5 Hz, Q = 0,7, 33 kOhm and 10 nF the angular frequency is 9.4248, which gives C2 = 2,3
    // uF, C1 = 1.96 times that = 4,5 uF, R2 = 14854,4 kOhm and R1 = 7578,8 kOhm.
    const SecondOrderParts parts =
        ComputePartValues(FrequencyMultiplier, CutoffFrequency, QualityFactor, Resistance, Capacitance);
    AngularFrequency = parts.AngularFrequency;
    LowPassC2 = parts.LowPassC2;
    LowPassC1 = parts.LowPassC1;
    HighPassR2 = parts.HighPassR2;
    HighPassR1 = parts.HighPassR1;

    // Number and unit label are set together, because the unit shown depends on the size of the
    // value.
    ShowValue(Label7, Label9, CapacitorDisplay(LowPassC1, CapacitorDecimals::One));
    ShowValue(Label8, Label10, CapacitorDisplay(LowPassC2, CapacitorDecimals::One));
    ShowValue(Label15, Label17, ResistorDisplay(HighPassR1));
    ShowValue(Label16, Label18, ResistorDisplay(HighPassR2));

    TLineSeries* highPass = Chart3->Series(0);
    TLineSeries* lowPass = Chart2->Series(0);
    // Without this a second "Go" would append another 100 points to each curve.
    highPass->Clear();
    lowPass->Clear();
    // The cut-off goes in without the multiplier, so the plotted frequencies are in Hz or kHz as
    // chosen.
    Plot = ComputeResponsePlot(CutoffFrequency, QualityFactor);
    for (int i = 0; i < PlotPointCount; ++i) {
        highPass->AddXY(Plot.HighPassFrequencies[i], Plot.HighPassGains[i], QString(), SeriesOwnColor);
        lowPass->AddXY(Plot.LowPassFrequencies[i], Plot.LowPassGains[i], QString(), SeriesOwnColor);
    }

    // Marks are only switched on here; hiding them is left to the change and unit handlers.
    if (CapacitorMarked(LowPassC1))
        Label12->SetVisible(true);
    if (CapacitorMarked(LowPassC2))
        Label22->SetVisible(true);
    if (ResistorMarked(HighPassR1))
        Label25->SetVisible(true);
    if (ResistorMarked(HighPassR2))
        Label23->SetVisible(true);
}
