#pragma once
// Parts of the unity-gain second-order Sallen-Key stages for a chosen Q:
// low-pass with two equal resistors R, high-pass with two equal capacitors C.

#include <QString>
#include <optional>

struct SecondOrderParts {
    double AngularFrequency;  // rad/s
    double LowPassC2;         // F
    double LowPassC1;         // F
    double HighPassR2;        // ohm
    double HighPassR1;        // ohm
};

// Each result is rounded to double where it is stored, and later steps read
// that double. FrequencyMultiplier is hertz per unit of CutoffFrequency.
SecondOrderParts ComputePartValues(double FrequencyMultiplier, double CutoffFrequency, double QualityFactor,
                                   double Resistance, double Capacitance);

// The put-back text of the Q bound that a stored Q breaks, or none.
std::optional<QString> QualityFactorPutBack(double QualityFactor);
