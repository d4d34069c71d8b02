#pragma once
// The points of the two magnitude plots: 100 frequencies in geometric
// progression, from a third (high-pass) or a tenth (low-pass) of the cut-off
// frequency, with the level of the second-order response in dB.

#include <array>

constexpr int PlotPointCount = 100;

struct ResponsePlot {
    double FrequencyStep;
    std::array<double, PlotPointCount> HighPassFrequencies;
    std::array<double, PlotPointCount> LowPassFrequencies;
    std::array<double, PlotPointCount> HighPassGains;
    std::array<double, PlotPointCount> LowPassGains;
};

// Frequencies are in the unit of CutoffFrequency: the levels depend only on
// the ratio to it.
ResponsePlot ComputeResponsePlot(double CutoffFrequency, double QualityFactor);
