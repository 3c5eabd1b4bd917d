#pragma once

#include <QString>

namespace server {

// How an engine's matches compare with those of keys picked at random.
//
// Under fair draws a prediction made before the draw matches it by chance
// alone: the matches of k picked balls with the d balls drawn out of N follow
// the hypergeometric law. Summed over many draws, the total is close to
// normal, so z = (observed - expected) / sqrt(variance) gives a one-sided
// p-value for "the engine does better than chance", and a grade from it.
namespace ChanceTest {

struct Moments {
    double mean = 0;
    double variance = 0;

    Moments& operator+=(const Moments& other)
    {
        mean += other.mean;
        variance += other.variance;
        return *this;
    }
};

// Matches between `picked` balls and `drawn` balls drawn out of `balls`.
Moments matches(int balls, int drawn, int picked);

struct Verdict {
    double z = 0;
    double pValue = 1;        // P(a random picker does at least as well)
    QString grade;            // A..F
    bool beatsChance = false; // pValue < kAlpha
};

constexpr double kAlpha = 0.05;

// observed: total matches; chance: the summed moments of the same draws.
Verdict judge(double observed, const Moments& chance);

// A: p < 0.001, B: p < 0.01, C: p < 0.05 (evidence of doing better than
// chance, strong to weak); D: p < 0.5 (more matches than chance expects, but
// well within what chance gives); F: p >= 0.5 (no more matches than chance).
QString gradeFor(double pValue);

} // namespace ChanceTest

} // namespace server
