#pragma once

#include "domain/draw.h"

#include <QJsonObject>

#include <span>

namespace server {

// Tests of the hypothesis that the draws are fair: every number and star
// equally likely and each draw independent of the one before.
//
// - number_frequency: Pearson chi-square of the 50 number counts. Five
//   numbers come out of one draw without replacement, which shrinks the
//   statistic by (50-5)/(50-1); it is scaled back by 49/45 before comparing
//   with chi-square(49).
// - star_frequency: the same per star range (1-9, 1-11, 1-12: factor
//   (N-1)/(N-2)), the ranges' statistics and degrees of freedom added.
// - runs_test: Wald-Wolfowitz runs above and below the median of the draw
//   sums (sums equal to the median left out), normal approximation.
// - autocorrelation: lag-1 autocorrelation r of the draw sums; under
//   independence (r + 1/T) * sqrt(T) is close to standard normal.
// Each test passes when its p-value is at least kAlpha.
namespace RandomnessTests {

constexpr double kAlpha = 0.01;

QJsonObject run(std::span<const Draw> draws);

} // namespace RandomnessTests

} // namespace server
