#pragma once
// Input rules that both calculators share: the key filter, the form of a
// typed number, the ranges of frequency, resistor and capacitor, and the rule
// that enables "Go".

#include <QString>
#include <initializer_list>
#include <optional>

#include <functional>

class TButton;
class TEdit;
class TLabel;

// Digits and the decimal comma pass, a full stop becomes a comma, anything
// else becomes the null character and is dropped. Right after the Backspace
// key everything passes unchanged, so Backspace keeps deleting.
void FilterKey(char& key, bool backspacePressed);

// A leading comma or more than one comma. A single trailing comma is fine.
bool BreaksCommaRule(const QString& text);

// The put-back text of the bound that a stored value breaks, or none.
std::optional<QString> FrequencyPutBack(double frequency, double frequencyMultiplier);
std::optional<QString> ResistancePutBack(double kiloOhms);
std::optional<QString> CapacitancePutBack(double capacitance, double capacitanceMultiplier);

// "Go" is enabled exactly while every field holds at least one character.
// The texts are read in the given order, stopping at the first empty one.
void ApplyGoEnablingRule(TButton* go, std::initializer_list<const TEdit*> fields);

using PutBackRule = std::function<std::optional<QString>(double)>;

// One field of the calculation: its comma rule, then the conversion (stored
// as a double into `variable`), then its range. A failing field shows its
// banner and is painted yellow and focused; a field out of range first gets
// the put-back text of the broken bound, which runs its change handler.
// Returns whether the field passed. A text that is no number, or too large a
// number, ends the click by the conversion error.
bool CheckInputField(TEdit* field, double& variable, const PutBackRule& range, TLabel* inputErrorBanner,
                     TLabel* outOfRangeBanner);
