#pragma once

// Tail probabilities used by the statistical tests, from Boost.Math.
namespace server::Distributions {

// P(X >= x) for X chi-square distributed with the given degrees of freedom.
double chiSquareUpperTail(double x, double degreesOfFreedom);

// P(|Z| >= |z|) for a standard normal Z.
double normalTwoSided(double z);

// P(Z >= z) for a standard normal Z.
double normalUpperTail(double z);

// P(Z <= z) for a standard normal Z.
double normalLowerTail(double z);

} // namespace server::Distributions
