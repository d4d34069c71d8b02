#include "PartValues.h"

#include "SysUtils.h"

SecondOrderParts ComputePartValues(double FrequencyMultiplier, double CutoffFrequency, double QualityFactor,
                                   double Resistance, double Capacitance)
{
    const Extended Q = QualityFactor;
    SecondOrderParts p;
    // 6.2832, not 2*pi: every part comes out about 2.3 ppm below the 2*pi value.
    p.AngularFrequency = StoreDouble((6.2832L * FrequencyMultiplier) * CutoffFrequency);
    p.LowPassC2 = StoreDouble(1.0L / (((2.0L * Q) * p.AngularFrequency) * Resistance));
    p.LowPassC1 = StoreDouble(((4.0L * Q) * Q) * p.LowPassC2);
    p.HighPassR2 = StoreDouble((2.0L * Q) / (Extended(p.AngularFrequency) * Capacitance));
    p.HighPassR1 = StoreDouble(p.HighPassR2 / ((4.0L * Q) * Q));
    return p;
}

std::optional<QString> QualityFactorPutBack(double QualityFactor)
{
    // 0.29999 in extended precision lies above the double nearest it, so a
    // typed 0,29999 is rejected while 0,299991 passes.
    const Extended q = QualityFactor;
    if (q < 0.29999L)
        return QStringLiteral("0,3");
    if (q > 2.5L)
        return QStringLiteral("2,5");
    return std::nullopt;
}
