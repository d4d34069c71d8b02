#pragma once
// How a computed part value is shown: the band that picks its unit, the
// rounding, and the marks for values outside a practical range.

#include <QString>
#include <optional>

class TLabel;

struct ShownValue {
    QString Number;
    QString Unit;
    bool operator==(const ShownValue& other) const { return Number == other.Number && Unit == other.Unit; }
};

// nF and uF values are shown in tenths or in hundredths.
enum class CapacitorDecimals { One = 10, Two = 100 };

// Nothing for a value below its lowest band (under 1 pF, under 1 ohm).
std::optional<ShownValue> CapacitorDisplay(double farads, CapacitorDecimals decimals);
std::optional<ShownValue> ResistorDisplay(double ohms);

// Below 100 pF or above 10 uF; below 100 ohms or above 1 Mohm.
bool CapacitorMarked(double farads);
bool ResistorMarked(double ohms);

// Writes the number, then the unit; a value shown as nothing leaves both labels as they are.
void ShowValue(TLabel* valueLabel, TLabel* unitLabel, const std::optional<ShownValue>& shown);
