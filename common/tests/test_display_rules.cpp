/*
 * Pins down the texts, units and marks of the display rules, above all where the smallest step of
 * a double changes the answer. Results are flattened to one string, so a table row can state
 * number, unit or absence in a single literal. The edge rows rely on Extended being wider than
 * double: if both were equal, 1e-12 would meet its bound and show 1 pF instead of nothing.
 */
#include "DisplayRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Together with nextDown this gives the closest neighbours of a bound, so a test leaves no gap
// between the last value of one band and the first of the next.
double nextUp(double x) { return std::nextafter(x, kInf); }
// Steps towards zero, which is downwards only for positive x; 0 would stay 0.
double nextDown(double x) { return std::nextafter(x, 0.0); }

// "number|unit", or "" when nothing is written.
std::string shown(const std::optional<ShownValue>& v)
{
    return v ? (v->Number + QLatin1Char('|') + v->Unit).toStdString() : std::string();
}

constexpr auto One = CapacitorDecimals::One;
constexpr auto Two = CapacitorDecimals::Two;

// The label appears only in failure messages. The expected text has the form that shown() builds,
// with a decimal comma.
struct CapacitorCase {
    const char* label;
    double farads;
    CapacitorDecimals decimals;
    const char* expected;
};

// The trace names the decimals too, because BandEdges uses the same labels with both settings. A
// failing row does not stop the ones after it.
void checkCapacitors(const std::vector<CapacitorCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.decimals == One ? ", one decimal" : ", two decimals"));
        EXPECT_EQ(shown(CapacitorDisplay(c.farads, c.decimals)), c.expected);
    }
}

// The doubles nearest 1e-12 and 1e-7 lie below the extended bounds, the one
// nearest 1e-9 above; which band a value falls in follows from that.
TEST(CapacitorDisplay, BandEdges)
{
    // The rows in the loop read the same with one or two decimals. The band follows the unrounded
    // value: 9.996e-10 is 999.6 pF, which rounds to 1000 but keeps its unit.
    std::vector<CapacitorCase> cases;
    for (auto d : {One, Two}) {
        cases.insert(cases.end(), {
            {"double nearest 1e-12", 1e-12, d, ""},
            {"next double above 1e-12", nextUp(1e-12), d, "1|pF"},
            {"0,5 pF", 0.5e-12, d, ""},
            {"0", 0.0, d, ""},
            {"9.996e-10 rounds up to 1000 pF", 9.996e-10, d, "1000|pF"},
            {"next double below 1e-9", nextDown(1e-9), d, "1000|pF"},
            {"double nearest 1e-9", 1e-9, d, "1|nF"},
            {"double nearest 1e-7", 1e-7, d, "100|nF"},
            {"next double above 1e-7", nextUp(1e-7), d, "0,1|uF"},
        });
    }
    // Here the decimals matter: 99.96 nF becomes 999.6 tenths, rounded to 1000 and shown as 100,
    // but exactly 9996 hundredths, shown as 99,96.
    cases.insert(cases.end(), {
        {"9.996e-8", 9.996e-8, One, "100|nF"},
        {"9.996e-8", 9.996e-8, Two, "99,96|nF"},
        {"9.9996e-8", 9.9996e-8, Two, "100|nF"},
    });
    checkCapacitors(cases);
}

TEST(CapacitorDisplay, NumberTexts)
{
    // Trailing zeros are dropped, so 1.96 uF in tenths is 19.6, then 20, and reads 2. The uF band
    // has no upper end, which the values in the thousands cover.
    checkCapacitors({
        {"47 pF", 4.7e-11, One, "47|pF"},
        {"67.52 nF", 6.752e-8, One, "67,5|nF"},
        {"34.449 nF", 3.4449e-8, One, "34,4|nF"},
        {"43 nF, no trailing zero", 4.3e-8, One, "43|nF"},
        {"10 nF", 1e-8, One, "10|nF"},
        {"1.96 uF", 1.96e-6, One, "2|uF"},
        {"7957.7 uF", 7.9577285e-3, One, "7957,7|uF"},
        {"10 uF", 1e-5, One, "10|uF"},
        {"68.05 nF", 6.805e-8, Two, "68,05|nF"},
        {"68.5 nF", 6.85e-8, Two, "68,5|nF"},
        {"68 nF", 6.8e-8, Two, "68|nF"},
        {"9.86 nF", 9.8602e-9, Two, "9,86|nF"},
        {"0.17 uF", 1.7e-7, Two, "0,17|uF"},
        {"0.17 uF, one decimal", 1.7e-7, One, "0,2|uF"},
        {"2245.67 uF", 2.2456699e-3, Two, "2245,67|uF"},
    });
}

// Each of these lands exactly on a half in extended precision.
TEST(CapacitorDisplay, TiesGoToEven)
{
    // 260.5 goes down to 260 and 2841.5 goes up to 2842, since the even neighbour wins. Rounding
    // halves up would show 2,61 in the first row.
    checkCapacitors({
        {"2.605 nF: 260.5", 2.605e-9, Two, "2,6|nF"},
        {"28.415 nF: 2841.5", 2.8415e-8, Two, "28,42|nF"},
        {"43.565 nF: 4356.5", 4.3565e-8, Two, "43,56|nF"},
        {"47.95 uF: 479.5", 4.795e-5, One, "48|uF"},
        {"143.85 uF: 1438.5", 1.4385e-4, One, "143,8|uF"},
        {"23.975 uF: 2397.5", 2.3975e-5, Two, "23,98|uF"},
        {"106.605 uF: 10660.5", 1.06605e-4, Two, "106,6|uF"},
    });
}

// Decimal halves that a double holds only nearly: the side on which the
// double lies decides, as seen in extended precision.
TEST(CapacitorDisplay, NearHalvesRoundBySideOfTheirDouble)
{
    // These must not be treated as ties. 6.5 pF would go to the even 6 but shows 7, as its double
    // lies above the half; 7.5 pF would go to 8 but shows 7, as its double lies below.
    checkCapacitors({
        {"6.5 pF, double above", 6.5e-12, One, "7|pF"},
        {"7.5 pF, double below", 7.5e-12, One, "7|pF"},
        {"12.5 pF, double above", 1.25e-11, Two, "13|pF"},
        {"1.05 nF, double above", 1.05e-9, One, "1,1|nF"},
        {"1.15 nF, double below", 1.15e-9, One, "1,1|nF"},
        {"1.25 nF, double above", 1.25e-9, One, "1,3|nF"},
        {"1.045 nF, double above", 1.045e-9, Two, "1,05|nF"},
        {"1.055 nF, double below", 1.055e-9, Two, "1,05|nF"},
        {"0.15 uF, double below", 1.5e-7, One, "0,1|uF"},
        {"0.35 uF, double below", 3.5e-7, One, "0,3|uF"},
        {"0.105 uF, double above", 1.05e-7, Two, "0,11|uF"},
        {"0.115 uF, double below", 1.15e-7, Two, "0,11|uF"},
    });
}

// Unlike most decimal farad values, halves of an ohm are exact in a double, so 2.5 and 3.5 are
// true ties and give 2 and 4. In the upper band 1150 and 1250 become 11.5 and 12.5 tenths, and
// both round to 12, shown as 1,2.
TEST(ResistorDisplay, BandsRoundingAndTexts)
{
    const struct {
        double ohms;
        const char* expected;
    } cases[] = {
        {0.0, ""},
        {0.99, ""},
        {0.999, ""},
        {nextDown(1.0), ""},
        {1.0, "1|Ohm / Ом"},
        {2.5, "2|Ohm / Ом"},
        {3.5, "4|Ohm / Ом"},
        {99.6, "100|Ohm / Ом"},
        {99.99, "100|Ohm / Ом"},
        {150.5, "150|Ohm / Ом"},
        {151.5, "152|Ohm / Ом"},
        {430.354, "430|Ohm / Ом"},
        {998.5, "998|Ohm / Ом"},
        {999.5, "1000|Ohm / Ом"},
        {nextDown(1000.0), "1000|Ohm / Ом"},
        {1000.0, "1|kOhm / кОм"},
        {1050.0, "1|kOhm / кОм"},
        {1150.0, "1,2|kOhm / кОм"},
        {1250.0, "1,2|kOhm / кОм"},
        {1350.0, "1,4|kOhm / кОм"},
        {43000.0, "43|kOhm / кОм"},
        {109466.51, "109,5|kOhm / кОм"},
        {113681.836, "113,7|kOhm / кОм"},
        {222816.399, "222,8|kOhm / кОм"},
        {1e6, "1000|kOhm / кОм"},
        {1000000.4, "1000|kOhm / кОм"},
        {1000000.5, "1000|kOhm / кОм"},
        {7558250636.6, "7558250,6|kOhm / кОм"},
        {7957728545.96, "7957728,5|kOhm / кОм"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        EXPECT_EQ(shown(ResistorDisplay(c.ohms)), c.expected);
    }
}

TEST(CapacitorMarked, BelowHundredPicofaradsOrAboveTenMicrofarads)
{
    // The comparisons are strict, but the nearest double decides at the bounds. Both 1e-10 and
    // 1e-5 lie slightly above their limits, so the first is unmarked and the second is marked,
    // even though it is displayed as 10 uF.
    const struct {
        const char* label;
        double farads;
        bool marked;
    } cases[] = {
        {"double nearest 1e-10 lies above the bound", 1e-10, false},
        {"next double below 1e-10", nextDown(1e-10), true},
        {"double nearest 1e-5 lies above the bound", 1e-5, true},
        {"next double below 1e-5", nextDown(1e-5), false},
        {"10 nF", 1e-8, false},
        {"1 pF", 1e-12, true},
        {"0", 0.0, true},
        {"7.96 mF", 7.96e-3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CapacitorMarked(c.farads), c.marked);
    }
}

TEST(ResistorMarked, BelowHundredOhmsOrAboveOneMegohm)
{
    // 100 and 1e6 are exact in both types, so the bounds themselves stay unmarked. The mark
    // ignores rounding: 99.99 is displayed as 100 Ohm and 1000000.5 as 1000 kOhm, yet both are
    // marked.
    const struct {
        double ohms;
        bool marked;
    } cases[] = {
        {100.0, false},       {99.99, true},           {nextDown(100.0), true}, {1e6, false},
        {1000000.5, true},    {nextUp(1e6), true},     {33000.0, false},        {1.0, true},
        {0.0064, true},       {7.9577e9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        EXPECT_EQ(ResistorMarked(c.ohms), c.marked);
    }
}

}  // namespace
