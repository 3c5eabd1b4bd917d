/*
 * Measures how far a match total lies above what random keys would give. The moments of single
 * draws are summed by the caller, and judge turns the total into a z-score, a p-value and a grade.
 */
#include "engines/chance_test.h"

#include "stats/distributions.h"

#include <cmath>

namespace server::ChanceTest {

Moments matches(int balls, int drawn, int picked)
{
    // For 50 balls, 5 drawn and 5 picked: mean 0.5, variance 0.5 * 0.9 * 45 / 49, about 0.413.
    const double n = balls, d = drawn, k = picked;
    const double p = d / n;
    return {k * p, k * p * (1.0 - p) * (n - k) / (n - 1.0)};
}

Verdict judge(double observed, const Moments& chance)
{
    Verdict verdict;
    // Without variance z stays 0 and the p-value 1, which grades as F.
    if (chance.variance > 0) {
        verdict.z = (observed - chance.mean) / std::sqrt(chance.variance);
        verdict.pValue = Distributions::normalUpperTail(verdict.z);
    }
    verdict.grade = gradeFor(verdict.pValue);
    verdict.beatsChance = verdict.pValue < kAlpha;
    return verdict;
}

QString gradeFor(double pValue)
{
    // The bounds are strict: exactly 0.05 gives D.
    if (pValue < 0.001)
        return QStringLiteral("A");
    if (pValue < 0.01)
        return QStringLiteral("B");
    if (pValue < kAlpha)
        return QStringLiteral("C");
    if (pValue < 0.5)
        return QStringLiteral("D");
    return QStringLiteral("F");
}

} // namespace server::ChanceTest
