#pragma once

#include "domain/draw.h"

#include <array>
#include <cstddef>
#include <span>

namespace server {

// Per-ball sampling weights, indexed by the ball (index 0 unused). Balls that
// cannot be drawn (stars above the range of the predicted draw) weigh 0.
// Every weighting looks only at the history it is given.
struct BallWeights {
    static constexpr int kNumbers = 50;
    static constexpr int kMaxStars = 12;
    // The frequency weighting looks at this many recent draws.
    static constexpr std::size_t kFrequencyWindow = 200;
    // Draws of prior belief at the fair rate added to each frequency.
    static constexpr double kPriorDraws = 10.0;

    std::array<double, kNumbers + 1> numbers{};
    std::array<double, kMaxStars + 1> stars{};

    // Every eligible ball alike.
    static BallWeights uniform(int maxStar);
    // The rate at which each ball came out in the last kFrequencyWindow draws,
    // shrunk towards the fair rate by kPriorDraws (stars: per draw in which
    // the star existed).
    static BallWeights frequency(std::span<const Draw> history, int maxStar);
    // 1 + gap / mean gap, with gap the draws since the ball last came out
    // (stars: draws in which it could come out) and mean gap the gap a fair
    // draw gives on average ((1 - p) / p).
    static BallWeights gap(std::span<const Draw> history, int maxStar);
    // Per ball, the inverse of how often players choose it (birthdays and
    // months), as in PopularityModel::numberPopularity; stars alike.
    static BallWeights exclusivity(int maxStar);
    // The mean of the given weightings after scaling each to sum 1.
    static BallWeights blend(std::span<const BallWeights> parts);
};

} // namespace server
