#include "PartValues.h"

#include "SysUtils.h"

namespace {

// The coefficients are the program's own fixed numbers, the normalised values
// times 1000; they are used as they stand, also where a filter table gives
// slightly different ones.
double Part(Extended coefficient, double AngularFrequency, double common)
{
    return StoreDouble(coefficient / ((1000.0L * AngularFrequency) * common));
}

}  // namespace

ThirdOrderParts ComputePartValues(double FrequencyMultiplier, double CutoffFrequency, double Resistance,
                                  double Capacitance)
{
    ThirdOrderParts p;
    // 6.2832, not 2*pi: every part comes out about 2.3 ppm below the 2*pi value.
    p.AngularFrequency = StoreDouble((6.2832L * FrequencyMultiplier) * CutoffFrequency);
    const double w = p.AngularFrequency;
    p.LowPassC1 = Part(1411.0L, w, Resistance);
    p.LowPassC2 = Part(3591.0L, w, Resistance);
    p.LowPassC3 = Part(204.5L, w, Resistance);
    p.HighPassR1 = Part(687.8L, w, Capacitance);
    p.HighPassR2 = Part(270.4L, w, Capacitance);
    p.HighPassR3 = Part(4749.0L, w, Capacitance);
    return p;
}
