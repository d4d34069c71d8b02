#include "DisplayRules.h"
#include "PartValues.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kHertz = 1;
constexpr double kKilohertz = 1000;
constexpr double kNanofarad = 1e-9;
constexpr double kMicrofarad = 1e-6;

Extended converted(const char* text) { return StrToFloat(QString::fromUtf8(text)); }

// The inputs as the input checks leave them: each typed number stored as a
// double, R scaled to ohms and C to farads in extended precision.
struct Inputs {
    double frequencyMultiplier;
    double cutoffFrequency;
    double qualityFactor;
    double resistance;
    double capacitance;
};

Inputs typed(const char* frequency, double frequencyMultiplier, const char* q, const char* kiloOhms,
             const char* capacitor, double capacitanceMultiplier)
{
    return {frequencyMultiplier, StoreDouble(converted(frequency)), StoreDouble(converted(q)),
            StoreDouble(converted(kiloOhms) * 1000),
            StoreDouble(converted(capacitor) * Extended(capacitanceMultiplier))};
}

SecondOrderParts compute(const Inputs& in)
{
    return ComputePartValues(in.frequencyMultiplier, in.cutoffFrequency, in.qualityFactor, in.resistance,
                             in.capacitance);
}

std::string shown(const std::optional<ShownValue>& v)
{
    return v ? (v->Number + QLatin1Char('|') + v->Unit).toStdString() : std::string();
}

void expectRelativelyNear(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual / expected, 1.0, tolerance) << "actual " << actual << ", expected " << expected;
}

struct Part {
    double value;
    const char* shown;
    bool marked;
};

struct WorkedExample {
    const char* label;
    Inputs in;
    double angularFrequency;
    Part c1, c2, r1, r2;
};

// Expected values worked out from the formulas in exact decimal arithmetic.
std::vector<WorkedExample> workedExamples()
{
    return {
        {"defaults: 100 Hz, Q 0,7, 33 kOhm, 10 nF",
         typed("100", kHertz, "0,7", "33", "10", kNanofarad),
         628.32,
         {6.75201209960568e-8, "67,5|nF", false},
         {3.44490413245188e-8, "34,4|nF", false},
         {113681.836370912, "113,7|kOhm / кОм", false},
         {222816.399286988, "222,8|kOhm / кОм", false}},
        {"smallest parts: 500 kHz, Q 2,5, 1000 kOhm, 10 uF",
         typed("500", kKilohertz, "2,5", "1000", "10", kMicrofarad),
         3141600,
         {1.59154570919277e-12, "2|pF", true},
         {6.36618283677107e-14, "", true},
         {0.00636618283677107, "", true},
         {0.159154570919277, "", true}},
        {"largest parts: 1 Hz, Q 2,5, 0,1 kOhm, 0,1 nF",
         typed("1", kHertz, "2,5", "0,1", "0,1", kNanofarad),
         6.2832,
         {0.00795772854596384, "7957,7|uF", true},
         {0.000318309141838554, "318,3|uF", true},
         {318309141.838554, "318309,1|kOhm / кОм", true},
         {7957728545.96384, "7957728,5|kOhm / кОм", true}},
    };
}

TEST(ComputePartValues, WorkedExamplesValuesTextsAndMarks)
{
    for (const auto& ex : workedExamples()) {
        SCOPED_TRACE(ex.label);
        const SecondOrderParts p = compute(ex.in);
        EXPECT_EQ(p.AngularFrequency, ex.angularFrequency);
        const struct {
            const char* name;
            double actual;
            const Part& expected;
            bool capacitor;
        } parts[] = {
            {"C1", p.LowPassC1, ex.c1, true},
            {"C2", p.LowPassC2, ex.c2, true},
            {"R1", p.HighPassR1, ex.r1, false},
            {"R2", p.HighPassR2, ex.r2, false},
        };
        for (const auto& part : parts) {
            SCOPED_TRACE(part.name);
            expectRelativelyNear(part.actual, part.expected.value, 1e-12);
            if (part.capacitor) {
                EXPECT_EQ(shown(CapacitorDisplay(part.actual, CapacitorDecimals::One)), part.expected.shown);
                EXPECT_EQ(CapacitorMarked(part.actual), part.expected.marked);
            } else {
                EXPECT_EQ(shown(ResistorDisplay(part.actual)), part.expected.shown);
                EXPECT_EQ(ResistorMarked(part.actual), part.expected.marked);
            }
        }
    }
}

// The program's constant is 6.2832, so every part lies 2.338 ppm below what
// 2*pi would give (values below from exact arithmetic with 2*pi).
TEST(ComputePartValues, UsesTheConstant6Point2832RatherThanTwoPi)
{
    const struct {
        const char* label;
        Inputs in;
        double c1, c2, r1, r2;
    } cases[] = {
        {"defaults", typed("100", kHertz, "0,7", "33", "10", kNanofarad), 6.75202788874707e-8,
         3.44491218813626e-8, 113682.102208497, 222816.920328653},
        {"1 Hz, Q 2,5, 0,1 kOhm, 0,1 nF", typed("1", kHertz, "2,5", "0,1", "0,1", kNanofarad),
         0.00795774715459477, 0.000318309886183791, 318309886.183791, 7957747154.59477},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SecondOrderParts p = compute(c.in);
        EXPECT_NEAR(p.LowPassC1 / c.c1 - 1, -2.33843e-6, 1e-10);
        EXPECT_NEAR(p.LowPassC2 / c.c2 - 1, -2.33843e-6, 1e-10);
        EXPECT_NEAR(p.HighPassR1 / c.r1 - 1, -2.33843e-6, 1e-10);
        EXPECT_NEAR(p.HighPassR2 / c.r2 - 1, -2.33843e-6, 1e-10);
    }
}

TEST(ComputePartValues, FormedInExtendedPrecisionAndRoundedToDoubleWhereStored)
{
    // In double arithmetic 6.2832 * 100 comes out one step below 628.32.
    ASSERT_NE(6.2832 * 100.0, 628.32);

    // 100 Hz, Q 0,86, 10 kOhm, 10 nF. The doubles were worked out in exact
    // rational arithmetic, rounding to 64 bits after every operation and to 53
    // where a value is stored. Evaluated in double each of the four parts comes
    // out one step off, and C1 = 2Q/(wR), R1 = 1/(2QwC) taken straight from the
    // inputs (not from the stored C2 and R2) differ as well.
    const SecondOrderParts p = compute(typed("100", kHertz, "0,86", "10", "10", kNanofarad));
    EXPECT_EQ(p.AngularFrequency, 628.32);
    EXPECT_EQ(p.LowPassC2, 9.2531727278649302e-08);
    EXPECT_EQ(p.LowPassC1, 2.7374586198115611e-07);
    EXPECT_EQ(p.HighPassR2, 273745.86198115605);
    EXPECT_EQ(p.HighPassR1, 92531.727278649283);
}

// R2 = 2 * 0,3927 / (6,2832 * 1000 * 100e-9) is exactly 1250 ohms. The
// extended evaluation lands on it and the tie 12.5 goes to 12; evaluated in
// double it comes out one step above 1250 and would show "1,3".
TEST(ComputePartValues, ExtendedEvaluationDecidesAShownTie)
{
    const SecondOrderParts p = compute(typed("1000", kHertz, "0,3927", "33", "100", kNanofarad));
    EXPECT_EQ(p.HighPassR2, 1250.0);
    EXPECT_EQ(shown(ResistorDisplay(p.HighPassR2)), "1,2|kOhm / кОм");
}

TEST(QualityFactorPutBack, BoundsAndPutBackTexts)
{
    const struct {
        const char* typedText;
        const char* putBack;  // nullptr: passes
    } cases[] = {
        {"0,3", nullptr},
        {"2,5", nullptr},
        {"0,7", nullptr},
        {"0,299991", nullptr},
        {"0,29999", "0,3"},  // its double lies just below 0.29999
        {"0,2999", "0,3"},
        {"0", "0,3"},
        {"2,51", "2,5"},
        {"2,5000001", "2,5"},
        {"1000", "2,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedText);
        const auto putBack = QualityFactorPutBack(StoreDouble(converted(c.typedText)));
        EXPECT_EQ(putBack ? putBack->toStdString() : "(passes)", c.putBack ? c.putBack : "(passes)");
        if (putBack) {
            // so that the next "Go" gets past the field
            EXPECT_FALSE(QualityFactorPutBack(StoreDouble(StrToFloat(*putBack))).has_value());
        }
    }
}

TEST(QualityFactorPutBack, StrictAtTheDoublesNextToTheBounds)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(QualityFactorPutBack(2.5).has_value());
    EXPECT_TRUE(QualityFactorPutBack(std::nextafter(2.5, kInf)).has_value());
    // The double nearest 0.29999 fails, the next one up passes.
    EXPECT_TRUE(QualityFactorPutBack(0.29999).has_value());
    EXPECT_FALSE(QualityFactorPutBack(std::nextafter(0.29999, kInf)).has_value());
}

}  // namespace
