#pragma once
// Parts of the unity-gain third-order Butterworth Sallen-Key stages: the
// low-pass capacitors for three equal resistors R, the high-pass resistors
// for three equal capacitors C.

struct ThirdOrderParts {
    double AngularFrequency;  // rad/s
    double LowPassC1;         // F
    double LowPassC2;         // F
    double LowPassC3;         // F
    double HighPassR1;        // ohm
    double HighPassR2;        // ohm
    double HighPassR3;        // ohm
};

// Each result is rounded to double where it is stored, and later steps read
// that double. FrequencyMultiplier is hertz per unit of CutoffFrequency,
// Resistance is in ohms and Capacitance in farads.
ThirdOrderParts ComputePartValues(double FrequencyMultiplier, double CutoffFrequency, double Resistance,
                                  double Capacitance);
