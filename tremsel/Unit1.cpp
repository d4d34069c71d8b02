/*
 * Connects the form's fields, unit buttons and Go button to the part calculation. Typing and unit
 * changes withdraw results that no longer fit the inputs and hide the range marks. Go checks the
 * three fields in turn, scales them to base units, calls ComputePartValues and shows six numbers
 * with their units and marks. Inputs, multipliers and results live in module variables shared by
 * the handlers, so a unit choice takes effect at the next Go.
 */
#include "Unit1.h"

#include "DisplayRules.h"
#include "InputRules.h"
#include "PartValues.h"
#include "Shell.h"

TForm1* Form1 = nullptr;

double FrequencyMultiplier = 0;
double CapacitanceMultiplier = 0;
bool BackspacePressed = false;
double CutoffFrequency = 0;
double Resistance = 0;
double Capacitance = 0;
double AngularFrequency = 0;
double LowPassC1 = 0, LowPassC2 = 0, LowPassC3 = 0, HighPassR1 = 0, HighPassR2 = 0, HighPassR3 = 0;

// Q_INIT_RESOURCE registers the resources explicitly, which is needed when they are linked in from
// a static library. The macro cannot be used inside a namespace, hence a static function.
static void LoadPictures() { Q_INIT_RESOURCE(tremsel); }

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    // Comes before setupUi so that pictures named in the form description can be found.
    LoadPictures();
    setupUi(this);
    LoadedFromDescription();
}

// ---------------------------------------------------------------- window

void TForm1::FormShow(TObject*)
{
    // Hertz and nanofarads, the same units as RadioButton1 and RadioButton3 choose. Until this
    // runs both multipliers are zero, which would make the divisors in the part formulas zero.
    FrequencyMultiplier = 1.0;
    CapacitanceMultiplier = 1e-9;
}

void TForm1::Button1Click(TObject*) { Application->Terminate(); }

void TForm1::Label24Click(TObject*) { ShellOpenUrl(QStringLiteral(MAKER_URL)); }

// ---------------------------------------------------------------- fields

// A key going down only tells the filter whether it is Backspace; a marked
// field stays yellow until a character is typed in it.
void TForm1::Edit1KeyDown(TObject*, Word& Key, TShiftState) { BackspacePressed = Key == vk::Back; }
void TForm1::Edit3KeyDown(TObject*, Word& Key, TShiftState) { BackspacePressed = Key == vk::Back; }
void TForm1::Edit4KeyDown(TObject*, Word& Key, TShiftState) { BackspacePressed = Key == vk::Back; }

void TForm1::Edit1KeyPress(TObject*, char& Key)
{
    // The frequency enters every part value: any character withdraws them all.
    ResetAllValues();
    Label20->SetVisible(false);
    Label19->SetVisible(false);
    Edit1->SetColor(clWindow);
    // Relies on the key-down handler having run first for the same key: the flag it left tells the
    // filter whether this is Backspace.
    FilterKey(Key, BackspacePressed);
}

void TForm1::Edit3KeyPress(TObject*, char& Key)
{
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

void TForm1::Edit3Change(TObject*)
{
    // The resistor enters only the low-pass capacitors, so the high-pass results still hold and
    // stay on show.
    ResetLowPassValues();
    Label20->SetVisible(false);
    ApplyGoRule();
    HideAllMarks();
}

void TForm1::Edit4Change(TObject*)
{
    ResetHighPassValues();
    Label20->SetVisible(false);
    ApplyGoRule();
    HideAllMarks();
}

// Go depends on all three fields together, so each field's change handler applies the rule anew.
void TForm1::ApplyGoRule() { ApplyGoEnablingRule(Button2, {Edit1, Edit3, Edit4}); }

void TForm1::ResetAllValues()
{
    // Only the numbers return to 0; the unit labels beside them keep their last text.
    for (TLabel* value : {Label7, Label8, Label15, Label16, Label12, Label25})
        value->SetCaption(QStringLiteral("0"));
}

void TForm1::ResetLowPassValues()
{
    for (TLabel* value : {Label7, Label8, Label12})
        value->SetCaption(QStringLiteral("0"));
}

void TForm1::ResetHighPassValues()
{
    for (TLabel* value : {Label15, Label16, Label25})
        value->SetCaption(QStringLiteral("0"));
}

void TForm1::HideAllMarks()
{
    for (TLabel* mark : {Label27, Label28, Label29, Label30, Label31, Label32})
        mark->SetVisible(false);
}

// ---------------------------------------------------------------- unit choices

void TForm1::RadioButton1Click(TObject*)
{
    ResetAllValues();
    // The typed number is not converted: 5 in the field meant 5 Hz or 5000 Hz depending on this
    // factor, so the old results no longer fit.
    FrequencyMultiplier = 1;
    HideAllMarks();
}

void TForm1::RadioButton2Click(TObject*)
{
    ResetAllValues();
    FrequencyMultiplier = 1000;
    HideAllMarks();
}

// The capacitor enters only the high-pass resistors.
void TForm1::RadioButton3Click(TObject*)
{
    ResetHighPassValues();
    CapacitanceMultiplier = 1e-9;
    HideAllMarks();
}

void TForm1::RadioButton4Click(TObject*)
{
    ResetHighPassValues();
    CapacitanceMultiplier = 1e-6;
    HideAllMarks();
}

// ---------------------------------------------------------------- calculation

void TForm1::Button2Click(TObject*)
{
    // Leaves before any colour, message or result is touched.
    if (Edit1->Text().isEmpty() || Edit3->Text().isEmpty() || Edit4->Text().isEmpty())
        return;
    Edit1->SetColor(clWindow);
    Edit3->SetColor(clWindow);
    Edit4->SetColor(clWindow);
    Label19->SetVisible(false);
    Label20->SetVisible(false);

    // The check also delivers the converted number through its second argument; CutoffFrequency is
    // set nowhere else. The first field refused ends the click, so later fields are not looked at
    // and the result labels are not rewritten.
    if (!CheckInputField(Edit1, CutoffFrequency, [](double f) { return FrequencyPutBack(f, FrequencyMultiplier); },
                         Label20, Label19))
        return;
    if (!CheckInputField(Edit3, Resistance, ResistancePutBack, Label20, Label19))
        return;
    // Scaled from the converted number itself, so it is rounded to double once.
    Resistance = StoreDouble(StrToFloat(Edit3->Text()) * 1000.0L);
    if (!CheckInputField(Edit4, Capacitance,
                         [](double c) { return CapacitancePutBack(c, CapacitanceMultiplier); }, Label20, Label19))
        return;
    // With 10 in the field and nanofarads chosen this gives 1e-8 F.
    Capacitance = StoreDouble(StrToFloat(Edit4->Text()) * CapacitanceMultiplier);

    // For 100 Hz, 33 kOhm and 10 nF the angular frequency is 628.32, so C1 = 1411 / (1000 * 628.32
    // * 33000), about 6.805e-8 F, shown as 68,05 nF. R1 = 687.8 / (1000 * 628.32 * 1e-8), about
    // 109466 ohms, shown as 109,5 kOhm.
    const ThirdOrderParts parts = ComputePartValues(FrequencyMultiplier, CutoffFrequency, Resistance, Capacitance);
    AngularFrequency = parts.AngularFrequency;
    LowPassC1 = parts.LowPassC1;
    LowPassC2 = parts.LowPassC2;
    LowPassC3 = parts.LowPassC3;
    HighPassR1 = parts.HighPassR1;
    HighPassR2 = parts.HighPassR2;
    HighPassR3 = parts.HighPassR3;

    ShowValue(Label7, Label9, CapacitorDisplay(LowPassC1, CapacitorDecimals::Two));
    ShowValue(Label8, Label10, CapacitorDisplay(LowPassC2, CapacitorDecimals::Two));
    // The third part of each group has label numbers out of sequence: C3 uses Label12 and Label22,
    // R3 uses Label25 and Label26.
    ShowValue(Label12, Label22, CapacitorDisplay(LowPassC3, CapacitorDecimals::Two));
    ShowValue(Label15, Label17, ResistorDisplay(HighPassR1));
    ShowValue(Label16, Label18, ResistorDisplay(HighPassR2));
    ShowValue(Label25, Label26, ResistorDisplay(HighPassR3));

    // Marks are only switched on here. Clearing them is left to the change handlers and unit
    // buttons, so a new handler that alters an input must call HideAllMarks too, or an old mark
    // would stay beside a value that is back in range.
    if (CapacitorMarked(LowPassC1))
        Label27->SetVisible(true);
    if (CapacitorMarked(LowPassC2))
        Label28->SetVisible(true);
    if (CapacitorMarked(LowPassC3))
        Label29->SetVisible(true);
    if (ResistorMarked(HighPassR1))
        Label30->SetVisible(true);
    if (ResistorMarked(HighPassR2))
        Label31->SetVisible(true);
    if (ResistorMarked(HighPassR3))
        Label32->SetVisible(true);
}
