/*
 * Produces keys from a weighting and a random source. The weights for the target date feed a draw
 * without replacement; an engine with several candidates repeats that draw and keeps the key with
 * the lowest popularity penalty. The result depends on the order in which random values are
 * consumed, so reordering the draws changes the keys.
 */
#include "engines/engine.h"

#include "engines/popularity_model.h"
#include "engines/random_source.h"
#include "models/star_era.h"

#include <algorithm>
#include <array>
#include <limits>

namespace server {

namespace {

// `count` distinct balls, each drawn with probability proportional to its
// weight among those not drawn yet; ascending.
template <std::size_t N> std::vector<int> drawWeighted(std::array<double, N> weights, int count, RandomSource& random)
{
    std::vector<int> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Summed again for each ball, because the one just drawn now weighs 0.
        double total = 0;
        for (double w : weights)
            total += w;
        double target = random.uniform() * total;
        std::size_t chosen = 0;
        // Walks the weights as adjoining segments: with weights 1, 2, 1 and a target of 2.5, ball
        // 1 leaves 1.5, which falls inside ball 2.
        for (std::size_t ball = 1; ball < N; ++ball) {
            if (weights[ball] <= 0)
                continue;
            // Set before the test, so if rounding carries the target past the end, the last
            // drawable ball is taken. With no drawable ball left it would stay 0, so count must
            // not exceed the balls with a positive weight.
            chosen = ball;
            if (target < weights[ball])
                break;
            target -= weights[ball];
        }
        drawn.push_back(static_cast<int>(chosen));
        weights[chosen] = 0;
    }
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

} // namespace

// At least one candidate is needed, or predict would return an empty pick.
Engine::Engine(Description description, Weighting weighting, int candidates)
    : _description(std::move(description))
    , _weighting(weighting)
    , _candidates(std::max(1, candidates))
{
}

BallWeights Engine::weights(const PredictionInput& input) const
{
    const int maxStar = StarEra::maxStarOn(input.target);
    switch (_weighting) {
    case Weighting::Uniform:
        return BallWeights::uniform(maxStar);
    case Weighting::Frequency:
        return BallWeights::frequency(input.history, maxStar);
    case Weighting::Gap:
        return BallWeights::gap(input.history, maxStar);
    case Weighting::Exclusivity:
        return BallWeights::exclusivity(maxStar);
    case Weighting::Ensemble: {
        // Uniform as the third part gives each eligible ball a share, whatever its history.
        const std::array parts = {BallWeights::frequency(input.history, maxStar),
                                  BallWeights::gap(input.history, maxStar), BallWeights::uniform(maxStar)};
        return BallWeights::blend(parts);
    }
    }
    // Fallback for a value that no case handles.
    return BallWeights::uniform(maxStar);
}

Pick Engine::predict(const PredictionInput& input, int numbersCount, int starsCount, RandomSource& random) const
{
    // Exclusivity is a preference among candidates, not a sampling weight:
    // the candidates themselves are drawn uniformly.
    const BallWeights sampling =
        _weighting == Weighting::Exclusivity ? BallWeights::uniform(StarEra::maxStarOn(input.target)) : weights(input);
    Pick best;
    double bestPenalty = std::numeric_limits<double>::infinity();
    for (int c = 0; c < _candidates; ++c) {
        // Braces evaluate left to right, so the numbers take their random values before the stars.
        Pick pick{drawWeighted(sampling.numbers, numbersCount, random),
                  drawWeighted(sampling.stars, starsCount, random)};
        // A single candidate has no rival, so the popularity assessment is skipped.
        if (_candidates == 1)
            return pick;
        const double penalty = PopularityModel::assess(pick.numbers, pick.stars, input.history, input.past).penalty;
        // Strictly lower, so the earliest candidate wins a tie.
        if (penalty < bestPenalty) {
            bestPenalty = penalty;
            best = std::move(pick);
        }
    }
    return best;
}

} // namespace server
