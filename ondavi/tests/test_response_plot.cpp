// The points of the two response plots, apart from the charts.
#include "ResponsePlot.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Input {
    double frequency;
    double q;
};

std::string Describe(const Input& in) { return "f " + std::to_string(in.frequency) + ", Q " + std::to_string(in.q); }

// From the extremes of the input ranges to values in between.
const std::vector<Input> kInputs = {
    {100, 0.7}, {1, 0.29999}, {99999, 2.5}, {0.1, 0.58}, {500, 0.96}, {12345.678, 1.3}, {3, 0.5},
};

// 1-based, as the arrays are numbered in the window's calculation.
double HighPassX(const ResponsePlot& p, int point) { return p.HighPassFrequencies.at(point - 1); }
double HighPassDb(const ResponsePlot& p, int point) { return p.HighPassGains.at(point - 1); }
double LowPassX(const ResponsePlot& p, int point) { return p.LowPassFrequencies.at(point - 1); }
double LowPassDb(const ResponsePlot& p, int point) { return p.LowPassGains.at(point - 1); }

TEST(ResponsePlot, FrequencyStepIsTheStoredThirtiethRoot)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 0.7);
    EXPECT_EQ(plot.FrequencyStep, 1.034596994728644);
}

TEST(ResponsePlot, DefaultInputsGiveTheWorkedEnds)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 0.7);
    EXPECT_EQ(HighPassX(plot, 1), 33.333333333333336);
    EXPECT_NEAR(HighPassDb(plot, 1), -19.158, 0.0005);
    EXPECT_EQ(HighPassX(plot, 100), 966.5599311568444);
    EXPECT_NEAR(HighPassDb(plot, 100), -0.0024, 0.00005);
    EXPECT_EQ(LowPassX(plot, 1), 10.0);
    EXPECT_NEAR(LowPassDb(plot, 1), -0.0022, 0.00005);
    EXPECT_EQ(LowPassX(plot, 100), 289.96797934705336);
    EXPECT_NEAR(LowPassDb(plot, 100), -18.576, 0.0005);
}

// The cut-off lies between high-pass points 33 and 34, where the level
// passes 20·log10(Q).
TEST(ResponsePlot, PointsNearTheCutOffBracketItsLevel)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 0.7);
    EXPECT_NEAR(HighPassX(plot, 33), 98.98, 0.005);
    EXPECT_NEAR(HighPassDb(plot, 33), -3.188, 0.0005);
    EXPECT_NEAR(HighPassX(plot, 34), 102.41, 0.005);
    EXPECT_NEAR(HighPassDb(plot, 34), -2.896, 0.0005);

    for (double q : {0.7, 2.5}) {
        SCOPED_TRACE("Q " + std::to_string(q));
        const ResponsePlot p = ComputeResponsePlot(100, q);
        const double atCutOff = 20 * std::log10(q);
        EXPECT_LT(HighPassX(p, 33), 100.0);
        EXPECT_GT(HighPassX(p, 34), 100.0);
        EXPECT_LT(HighPassDb(p, 33), atCutOff);
        EXPECT_GT(HighPassDb(p, 34), atCutOff);
    }
    EXPECT_NEAR(20 * std::log10(2.5), 7.959, 0.0005);
}

TEST(ResponsePlot, HighQPeaksAboveTheCutOffLevel)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 2.5);
    int highPassPeak = 1, lowPassPeak = 1;
    for (int i = 1; i <= PlotPointCount; ++i) {
        if (HighPassDb(plot, i) > HighPassDb(plot, highPassPeak))
            highPassPeak = i;
        if (LowPassDb(plot, i) > LowPassDb(plot, lowPassPeak))
            lowPassPeak = i;
    }
    EXPECT_EQ(highPassPeak, 35);
    EXPECT_NEAR(HighPassX(plot, 35), 105.95, 0.005);
    EXPECT_NEAR(HighPassDb(plot, 35), 8.112, 0.0005);
    EXPECT_EQ(lowPassPeak, 67);
    EXPECT_NEAR(LowPassX(plot, 67), 94.38, 0.005);
    EXPECT_NEAR(LowPassDb(plot, 67), 8.112, 0.0005);
}

// Each frequency is the stored previous one times the stored step, not the
// first one times a power of the ratio.
TEST(ResponsePlot, FrequenciesAreRepeatedStoredProducts)
{
    for (const Input& in : kInputs) {
        SCOPED_TRACE(Describe(in));
        const ResponsePlot plot = ComputeResponsePlot(in.frequency, in.q);
        EXPECT_EQ(HighPassX(plot, 1), static_cast<double>(Extended(in.frequency) / 3));
        EXPECT_EQ(LowPassX(plot, 1), static_cast<double>(Extended(in.frequency) / 10));
        for (int i = 2; i <= PlotPointCount; ++i) {
            EXPECT_EQ(HighPassX(plot, i), static_cast<double>(Extended(HighPassX(plot, i - 1)) * plot.FrequencyStep))
                << "high-pass point " << i;
            EXPECT_EQ(LowPassX(plot, i), static_cast<double>(Extended(LowPassX(plot, i - 1)) * plot.FrequencyStep))
                << "low-pass point " << i;
        }
    }
}

TEST(ResponsePlot, LastPointIsNotTheRatioTakenAtOnce)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 0.7);
    const Extended span = std::pow(30.0L, 0.99L);
    EXPECT_EQ(static_cast<double>(100.0L / 3 * span), 966.55993115684805);
    EXPECT_NE(HighPassX(plot, 100), static_cast<double>(100.0L / 3 * span));
    EXPECT_EQ(static_cast<double>(100.0L / 10 * span), 289.96797934705438);
    EXPECT_NE(LowPassX(plot, 100), static_cast<double>(100.0L / 10 * span));
}

// High-pass point k sits at the ratio x that low-pass point 102 - k sits at
// as f over its frequency, so the two curves mirror each other.
TEST(ResponsePlot, HighPassMirrorsLowPass)
{
    for (const Input& in : kInputs) {
        SCOPED_TRACE(Describe(in));
        const ResponsePlot plot = ComputeResponsePlot(in.frequency, in.q);
        for (int k = 2; k <= PlotPointCount; ++k)
            EXPECT_NEAR(HighPassDb(plot, k), LowPassDb(plot, 102 - k), 1e-12) << "k " << k;
    }
}

// The multiplier is not applied: 0,1 in kHz plots what 100 in Hz does, at x
// values a thousand times smaller.
TEST(ResponsePlot, LevelsDependOnlyOnTheRatioToTheCutOff)
{
    for (double q : {0.29999, 0.7, 2.5}) {
        SCOPED_TRACE("Q " + std::to_string(q));
        const ResponsePlot hertz = ComputeResponsePlot(100, q);
        const ResponsePlot kilohertz = ComputeResponsePlot(0.1, q);
        for (int i = 1; i <= PlotPointCount; ++i) {
            EXPECT_NEAR(HighPassDb(kilohertz, i), HighPassDb(hertz, i), 1e-12) << "point " << i;
            EXPECT_NEAR(LowPassDb(kilohertz, i), LowPassDb(hertz, i), 1e-12) << "point " << i;
            EXPECT_NEAR(HighPassX(kilohertz, i) * 1000, HighPassX(hertz, i), HighPassX(hertz, i) * 1e-14);
            EXPECT_NEAR(LowPassX(kilohertz, i) * 1000, LowPassX(hertz, i), LowPassX(hertz, i) * 1e-14);
        }
    }
}

// Every step in extended precision, the squares a and b included, and each
// level rounded once, when stored: in double arithmetic 90 of the 100
// high-pass levels of the defaults come out different in their last digits.
TEST(ResponsePlot, LevelsAreEvaluatedInExtendedPrecision)
{
    const ResponsePlot plot = ComputeResponsePlot(100, 0.7);
    EXPECT_EQ(HighPassDb(plot, 1), -19.157550775363593);
    EXPECT_EQ(HighPassDb(plot, 33), -3.1877788749962508);
    EXPECT_EQ(HighPassDb(plot, 34), -2.8962769401199258);
    EXPECT_EQ(HighPassDb(plot, 100), -0.0023943346880707845);
    EXPECT_EQ(LowPassDb(plot, 1), -0.0022063644710638946);
    EXPECT_EQ(LowPassDb(plot, 100), -18.575740454309592);

    const double x = HighPassX(plot, 1) / 100;
    const double c = HighPassX(plot, 1) / (0.7 * 100);
    const double inDoubles = 20 * std::log10(x * x / std::sqrt(c * c + (1 - x * x) * (1 - x * x)));
    EXPECT_NE(HighPassDb(plot, 1), inDoubles);
}

}  // namespace
