// The six part values, their display to two decimals and their marks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "DisplayRules.h"
#include "PartValues.h"
#include "SysUtils.h"

void PrintTo(const ShownValue& shown, std::ostream* os)
{
    *os << '"' << shown.Number.toStdString() << "\" \"" << shown.Unit.toStdString() << '"';
}

namespace {

using Shown = std::optional<ShownValue>;

const QString pF = QStringLiteral("pF");
const QString nF = QStringLiteral("nF");
const QString uF = QStringLiteral("uF");
const QString Ohm = QStringLiteral("Ohm / Ом");
const QString kOhm = QStringLiteral("kOhm / кОм");

Shown As(const char* number, const QString& unit) { return ShownValue{QString::fromUtf8(number), unit}; }

// The inputs as the calculation stores them: the typed number scaled in
// extended precision and rounded to double once.
double Ohms(Extended kiloOhms) { return static_cast<double>(kiloOhms * 1000.0L); }
double Farads(Extended typed, double multiplier) { return static_cast<double>(typed * multiplier); }

struct Example {
    const char* name;
    double frequencyMultiplier, cutoffFrequency, resistance, capacitance;
    Shown shown[6];  // C1, C2, C3, R1, R2, R3
    bool marked[6];
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

const Example kExamples[] = {
    {"Defaults", 1, 100, Ohms(33), Farads(10, 1e-9),
     {As("68,05", nF), As("0,17", uF), As("9,86", nF), As("109,5", kOhm), As("43", kOhm), As("755,8", kOhm)},
     {false, false, false, false, false, false}},
    {"OneKilohertz", 1000, 1, Ohms(10), Farads(0.1L, 1e-6),
     {As("22,46", nF), As("57,15", nF), As("3,25", nF), As("1,1", kOhm), As("430", Ohm), As("7,6", kOhm)},
     {false, false, false, false, false, false}},
    {"HighestFrequencyLargestParts", 1000, 500, Ohms(1000), Farads(10, 1e-6),
     {std::nullopt, As("1", pF), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {true, true, true, true, true, true}},
    {"HighestHertz", 1, 99999, Ohms(1000), Farads(1000, 1e-9),
     {As("2", pF), As("6", pF), std::nullopt, As("1", Ohm), std::nullopt, As("8", Ohm)},
     {true, true, true, true, true, true}},
    {"LowestInputsLargestValues", 1, 1, Ohms(0.1L), Farads(0.1L, 1e-9),
     {As("2245,67", uF), As("5715,24", uF), As("325,47", uF), As("1094665,1", kOhm), As("430354", kOhm),
      As("7558250,6", kOhm)},
     {true, true, true, true, true, true}},
};

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, ShowsEachPartWithItsUnitAndMark)
{
    const Example& e = GetParam();
    const ThirdOrderParts p =
        ComputePartValues(e.frequencyMultiplier, e.cutoffFrequency, e.resistance, e.capacitance);
    const double capacitors[] = {p.LowPassC1, p.LowPassC2, p.LowPassC3};
    const double resistors[] = {p.HighPassR1, p.HighPassR2, p.HighPassR3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "C" << i + 1);
        EXPECT_EQ(CapacitorDisplay(capacitors[i], CapacitorDecimals::Two), e.shown[i]);
        EXPECT_EQ(CapacitorMarked(capacitors[i]), e.marked[i]);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "R" << i + 1);
        EXPECT_EQ(ResistorDisplay(resistors[i]), e.shown[3 + i]);
        EXPECT_EQ(ResistorMarked(resistors[i]), e.marked[3 + i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Tremsel, WorkedExample, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Example>& info) { return info.param.name; });

// The stored doubles, worked out apart by exact rational arithmetic rounded
// to a 64-bit significand after every step. Evaluated in double precision, or
// with 687.8 and 270.4 as doubles, every one of these comes out otherwise.
TEST(PartValues, AreEvaluatedInExtendedPrecision)
{
    const ThirdOrderParts defaults = ComputePartValues(1, 100, 33000, 1e-8);
    EXPECT_EQ(defaults.AngularFrequency, 0x1.3a28f5c28f5c3p+9);
    EXPECT_EQ(defaults.LowPassC1, 0x1.2446773fa9316p-24);
    EXPECT_EQ(defaults.LowPassC2, 0x1.73ebb866df025p-23);
    EXPECT_EQ(defaults.LowPassC3, 0x1.52e1c2539c138p-27);
    EXPECT_EQ(defaults.HighPassR1, 0x1.ab9a838d86e0ap+16);
    EXPECT_EQ(defaults.HighPassR2, 0x1.5036cabd70f94p+15);
    EXPECT_EQ(defaults.HighPassR3, 0x1.710e21d55dad7p+19);

    const ThirdOrderParts kilohertz = ComputePartValues(1000, 1, 10000, 1e-7);
    EXPECT_EQ(kilohertz.HighPassR1, 0x1.11aa91a241d78p+10);
    EXPECT_EQ(kilohertz.HighPassR2, 0x1.ae5a9d1b71e2fp+8);
}

struct BandEdge {
    const char* name;
    double farads;
    Shown shown;
};

void PrintTo(const BandEdge& e, std::ostream* os) { *os << e.name; }

// The bounds are the extended values nearest 1e-12, 1e-9 and 1e-7, so the
// double nearest a bound may lie on either side of it.
const BandEdge kBandEdges[] = {
    {"NearestOnePicofaradIsBelowTheBand", 1e-12, std::nullopt},
    {"NextDoubleUpIsOnePicofarad", std::nextafter(1e-12, 1.0), As("1", pF)},
    {"JustBelowOneNanofaradRoundsToThousandPicofarads", 0.9996e-9, As("1000", pF)},
    {"NearestOneNanofarad", 1e-9, As("1", nF)},
    {"NearestHundredNanofaradsIsStillNanofarads", 1e-7, As("100", nF)},
    {"HundredthsRoundUpToHundredNanofarads", 99.996e-9, As("100", nF)},
    {"NextDoubleUpIsMicrofarads", std::nextafter(1e-7, 1.0), As("0,1", uF)},
    {"TwoDecimalsWithoutTrailingZero", 68.5e-9, As("68,5", nF)},
    {"WholeNanofaradsWithoutSeparator", 68e-9, As("68", nF)},
};

class CapacitorBand : public testing::TestWithParam<BandEdge> {};

TEST_P(CapacitorBand, ShowsTheBandOfItsSide)
{
    EXPECT_EQ(CapacitorDisplay(GetParam().farads, CapacitorDecimals::Two), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Tremsel, CapacitorBand, testing::ValuesIn(kBandEdges),
                         [](const testing::TestParamInfo<BandEdge>& info) { return info.param.name; });

}  // namespace
