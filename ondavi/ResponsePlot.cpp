/*
 * Fills both frequency rows first, then computes each level from the stored, rounded frequency.
 * CutoffFrequency and QualityFactor must be above zero, as both are divided by.
 */
#include "ResponsePlot.h"

#include <cmath>

#include "SysUtils.h"

ResponsePlot ComputeResponsePlot(double CutoffFrequency, double QualityFactor)
{
    const Extended f = CutoffFrequency;
    const Extended Q = QualityFactor;
    ResponsePlot plot;
    // The 100th root of 30, about 1.0346. With 99 steps the last point is about 29 times the
    // first, so the high-pass row ends near 9.67 f and the low-pass row near 2.9 f.
    plot.FrequencyStep = StoreDouble(std::exp(std::log(30.0L) * 0.01L));

    // Each point is the previous stored double times the step, not f/3 * step^i.
    plot.HighPassFrequencies[0] = StoreDouble(f / 3.0L);
    plot.LowPassFrequencies[0] = StoreDouble(f / 10.0L);
    for (int i = 1; i < PlotPointCount; ++i) {
        plot.HighPassFrequencies[i] = StoreDouble(Extended(plot.HighPassFrequencies[i - 1]) * plot.FrequencyStep);
        plot.LowPassFrequencies[i] = StoreDouble(Extended(plot.LowPassFrequencies[i - 1]) * plot.FrequencyStep);
    }

    for (int i = 0; i < PlotPointCount; ++i) {
        const Extended fh = plot.HighPassFrequencies[i];
        // At the cut-off x is 1, so b vanishes and the level is 20 log10(Q), about -3 dB for Q =
        // 0,71.
        const Extended x = fh / f;
        const Extended a = x * x;
        const Extended b = (1.0L - x * x) * (1.0L - x * x);
        const Extended c = fh / (Q * f);
        plot.HighPassGains[i] = StoreDouble(20.0L * std::log10(a / std::sqrt(c * c + b)));
    }
    for (int i = 0; i < PlotPointCount; ++i) {
        const Extended fl = plot.LowPassFrequencies[i];
        // The inverted ratio turns the high-pass formula into the low-pass one.
        const Extended y = f / fl;
        const Extended a = y * y;
        const Extended b = (1.0L - y * y) * (1.0L - y * y);
        const Extended c = f / (Q * fl);
        plot.LowPassGains[i] = StoreDouble(20.0L * std::log10(a / std::sqrt(c * c + b)));
    }
    return plot;
}
