/*
 * Computes the per-ball weights that engines sample from, as pure functions of the given history
 * and star range. Each weighting fills indexes from 1 up and leaves stars above maxStar at 0,
 * which marks them as not drawable. The scales differ between weightings, so blend brings them to
 * a common sum before averaging.
 */
#include "engines/ball_weights.h"

#include "engines/popularity_model.h"
#include "models/star_era.h"

#include <algorithm>
#include <numeric>

namespace server {

namespace {

// The chance of a given number in one fair draw: 5 / 50 = 0.1.
constexpr double kNumberRate = 5.0 / BallWeights::kNumbers;

template <std::size_t N> void scaleToOne(std::array<double, N>& weights)
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // An all-zero array stays as it is instead of being divided by zero.
    if (total > 0)
        for (double& w : weights)
            w /= total;
}

} // namespace

BallWeights BallWeights::uniform(int maxStar)
{
    BallWeights weights;
    std::fill(weights.numbers.begin() + 1, weights.numbers.end(), 1.0);
    // Fills indexes 1 to maxStar, so maxStar must not exceed kMaxStars.
    std::fill(weights.stars.begin() + 1, weights.stars.begin() + 1 + maxStar, 1.0);
    return weights;
}

BallWeights BallWeights::frequency(std::span<const Draw> history, int maxStar)
{
    // The history runs oldest first, so its end holds the recent draws; a shorter history is used
    // whole.
    const std::span<const Draw> window = history.last(std::min(history.size(), kFrequencyWindow));
    std::array<int, kNumbers + 1> numberCount{};
    std::array<int, kMaxStars + 1> starCount{};
    // Draws in the window whose range included the star. Dividing by the whole window would make a
    // recently added star look rare.
    std::array<int, kMaxStars + 1> starEligible{};
    for (const Draw& draw : window) {
        for (int n : draw.numbers)
            ++numberCount[static_cast<std::size_t>(n)];
        for (int s : draw.stars)
            ++starCount[static_cast<std::size_t>(s)];
        for (int s = 1; s <= StarEra::maxStarOn(draw.date); ++s)
            ++starEligible[static_cast<std::size_t>(s)];
    }
    BallWeights weights;
    const double draws = static_cast<double>(window.size());
    // A number seen 25 times in 200 draws gets (25 + 10 * 0.1) / 210, about 0.124. With no history
    // the formula gives exactly the fair rate, 0.1.
    for (int n = 1; n <= kNumbers; ++n)
        weights.numbers[static_cast<std::size_t>(n)] =
            (numberCount[static_cast<std::size_t>(n)] + kPriorDraws * kNumberRate) / (draws + kPriorDraws);
    const double starRate = 2.0 / maxStar;
    for (int s = 1; s <= maxStar; ++s)
        weights.stars[static_cast<std::size_t>(s)] = (starCount[static_cast<std::size_t>(s)] + kPriorDraws * starRate) /
                                                     (starEligible[static_cast<std::size_t>(s)] + kPriorDraws);
    return weights;
}

// Walks back from the newest draw and adds one to each ball not seen yet, stopping early once all
// have been seen.
BallWeights BallWeights::gap(std::span<const Draw> history, int maxStar)
{
    std::array<int, kNumbers + 1> numberGap{};
    std::array<bool, kNumbers + 1> numberSeen{};
    std::array<int, kMaxStars + 1> starGap{};
    std::array<bool, kMaxStars + 1> starSeen{};
    int unseenNumbers = kNumbers, unseenStars = maxStar;
    for (auto it = history.rbegin(); it != history.rend() && (unseenNumbers > 0 || unseenStars > 0); ++it) {
        // Marking comes before counting, so a ball in the newest draw keeps a gap of 0.
        for (int n : it->numbers)
            if (!numberSeen[static_cast<std::size_t>(n)]) {
                numberSeen[static_cast<std::size_t>(n)] = true;
                --unseenNumbers;
            }
        for (int n = 1; n <= kNumbers; ++n)
            if (!numberSeen[static_cast<std::size_t>(n)])
                ++numberGap[static_cast<std::size_t>(n)];
        const int eraMax = StarEra::maxStarOn(it->date);
        for (int s : it->stars)
            if (s <= maxStar && !starSeen[static_cast<std::size_t>(s)]) {
                starSeen[static_cast<std::size_t>(s)] = true;
                --unseenStars;
            }
        // Only stars that are in range both for this draw and for the predicted one can gain a gap
        // here.
        for (int s = 1; s <= std::min(maxStar, eraMax); ++s)
            if (!starSeen[static_cast<std::size_t>(s)])
                ++starGap[static_cast<std::size_t>(s)];
    }
    BallWeights weights;
    // (1 - 0.1) / 0.1 = 9 draws, so a number with a gap of 18 weighs 1 + 18 / 9 = 3.
    const double numberMeanGap = (1.0 - kNumberRate) / kNumberRate;
    for (int n = 1; n <= kNumbers; ++n)
        weights.numbers[static_cast<std::size_t>(n)] = 1.0 + numberGap[static_cast<std::size_t>(n)] / numberMeanGap;
    const double starRate = 2.0 / maxStar;
    // For 12 stars the rate is 1/6 and the mean gap 5, so a gap of 10 also weighs 3.
    const double starMeanGap = (1.0 - starRate) / starRate;
    for (int s = 1; s <= maxStar; ++s)
        weights.stars[static_cast<std::size_t>(s)] = 1.0 + starGap[static_cast<std::size_t>(s)] / starMeanGap;
    return weights;
}

BallWeights BallWeights::exclusivity(int maxStar)
{
    // Supplies the star weights; the number weights are overwritten below.
    BallWeights weights = uniform(maxStar);
    for (int n = 1; n <= kNumbers; ++n)
        weights.numbers[static_cast<std::size_t>(n)] = 1.0 / PopularityModel::numberPopularity(n);
    return weights;
}

BallWeights BallWeights::blend(std::span<const BallWeights> parts)
{
    BallWeights mean;
    // Copied by value because scaling changes the arrays in place.
    for (BallWeights part : parts) {
        scaleToOne(part.numbers);
        scaleToOne(part.stars);
        for (std::size_t i = 0; i < mean.numbers.size(); ++i)
            mean.numbers[i] += part.numbers[i] / static_cast<double>(parts.size());
        for (std::size_t i = 0; i < mean.stars.size(); ++i)
            mean.stars[i] += part.stars[i] / static_cast<double>(parts.size());
    }
    return mean;
}

} // namespace server
