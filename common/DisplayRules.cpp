/*
 * Turns a part value in farads or ohms into a number text with its unit, and tells which values
 * get marked. The band is picked before rounding, so 999.5 ohms reads 1000 Ohm and not 1 kOhm.
 * Marks are decided from the unrounded value, apart from the text.
 */
#include "DisplayRules.h"

#include "Controls.h"
#include "SysUtils.h"

// Band bounds are the extended values nearest the decimals, so the double
// nearest a bound can fall on either side of it.
std::optional<ShownValue> CapacitorDisplay(double farads, CapacitorDecimals decimals)
{
    const Extended x = farads;
    const Extended scale = static_cast<int>(decimals);
    if (1e-12L <= x && x < 1e-9L)
        return ShownValue{IntToStr(Round(1e12L * x)), QStringLiteral("pF")};
    // Scaling, rounding and dividing back keeps the decimals: 6.752e-8 with One gives 675.2, then
    // 675, then 67,5.
    if (1e-9L <= x && x < 1e-7L)
        return ShownValue{FloatToStr(Round((x * 1e9L) * scale) / scale), QStringLiteral("nF")};
    if (1e-7L <= x)
        return ShownValue{FloatToStr(Round((x * 1e6L) * scale) / scale), QStringLiteral("uF")};
    return std::nullopt;
}

std::optional<ShownValue> ResistorDisplay(double ohms)
{
    const Extended y = ohms;
    if (1.0L <= y && y < 1000.0L)
        return ShownValue{IntToStr(Round(y)), QStringLiteral("Ohm / Ом")};
    // Dividing by 100 leaves tenths of a kilohm: 1130 gives 11.3, then 11, then 1,1.
    if (1000.0L <= y)
        return ShownValue{FloatToStr(Round(y / 100.0L) / 10.0L), QStringLiteral("kOhm / кОм")};
    return std::nullopt;
}

bool CapacitorMarked(double farads)
{
    const Extended x = farads;
    return x > 1e-5L || x < 1e-10L;
}

bool ResistorMarked(double ohms)
{
    const Extended y = ohms;
    return y > 1e6L || y < 100.0L;
}

void ShowValue(TLabel* valueLabel, TLabel* unitLabel, const std::optional<ShownValue>& shown)
{
    if (!shown)
        return;
    valueLabel->SetCaption(shown->Number);
    unitLabel->SetCaption(shown->Unit);
}
