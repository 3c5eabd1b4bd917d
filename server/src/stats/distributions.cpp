/*
 * Turns test statistics into p-values with Boost.Math; the two-sided normal form is twice the
 * upper tail at |z|.
 */
#include "stats/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>

namespace server::Distributions {

double chiSquareUpperTail(double x, double degreesOfFreedom)
{
    if (x <= 0)
        return 1.0;
    const boost::math::chi_squared_distribution<double> chi(degreesOfFreedom);
    // The complement computes the upper tail directly, since 1 - cdf would lose the digits of a
    // very small p-value.
    return boost::math::cdf(boost::math::complement(chi, x));
}

double normalTwoSided(double z)
{
    return 2.0 * normalUpperTail(std::fabs(z));
}

double normalUpperTail(double z)
{
    const boost::math::normal_distribution<double> normal;
    return boost::math::cdf(boost::math::complement(normal, z));
}

double normalLowerTail(double z)
{
    const boost::math::normal_distribution<double> normal;
    return boost::math::cdf(normal, z);
}

} // namespace server::Distributions
