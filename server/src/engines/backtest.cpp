#include "engines/backtest.h"

#include "engines/engine.h"
#include "engines/engine_catalogue.h"
#include "engines/random_source.h"
#include "models/star_era.h"

#include <algorithm>

namespace server {

namespace {

// Hashes the UTF-8 bytes with fixed constants, so an engine's seed stays the same from run to run.
// The multiplication wraps modulo 2^64 by design.
std::uint64_t textHash(const QString& text)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL; // FNV-1a
    for (const char byte : text.toUtf8()) {
        // Without the cast, a signed char above 127 would be sign-extended and change the upper
        // bits.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace

Backtest::Backtest(std::span<const Draw> draws, const PastCombinations& past,
                   const std::function<bool()>& stopRequested)
    : _drawCount(draws.size())
    , _engineCount(EngineCatalogue::all().size())
{
    const auto engines = EngineCatalogue::all();
    if (draws.size() > kFirstScored)
        _predictions.reserve((draws.size() - kFirstScored) * _engineCount);
    for (std::size_t index = kFirstScored; index < draws.size(); ++index) {
        if (stopRequested && stopRequested()) {
            _stopped = true;
            _predictions.clear();
            return;
        }
        for (const Engine& engine : engines)
            _predictions.push_back(predict(engine, draws, index, past));
    }

    const std::size_t scored = _predictions.size() / std::max<std::size_t>(1, _engineCount);
    for (std::size_t e = 0; e < _engineCount; ++e) {
        std::vector<ScoredPrediction> own;
        own.reserve(scored);
        for (std::size_t d = 0; d < scored; ++d)
            own.push_back(_predictions[d * _engineCount + e]);
        _metrics.push_back(EngineMetrics::measure(own));
    }
}

std::size_t Backtest::firstScored() const
{
    return std::min(kFirstScored, _drawCount);
}

std::span<const ScoredPrediction> Backtest::predictionsFor(std::size_t drawIndex) const
{
    if (!isScored(drawIndex))
        return {};
    // Draw 52 with 3 engines starts at (52 - 50) * 3 = 6.
    return std::span<const ScoredPrediction>(_predictions)
        .subspan((drawIndex - kFirstScored) * _engineCount, _engineCount);
}

std::uint64_t Backtest::seedFor(const Engine& engine, const QDate& target)
{
    return RandomSource::mix(textHash(engine.id()), static_cast<std::uint64_t>(target.toJulianDay()));
}

ScoredPrediction Backtest::predict(const Engine& engine, std::span<const Draw> draws, std::size_t index,
                                   const PastCombinations& past)
{
    const Draw& actual = draws[index];
    RandomSource random(seedFor(engine, actual.date));
    // first(index) leaves out the draw being predicted. The pick must hold no more than 5 numbers
    // and 2 stars, because the copies below fill fixed arrays.
    const Pick pick = engine.predict(PredictionInput{draws.first(index), actual.date, past}, 5, 2, random);
    ScoredPrediction scored;
    scored.drawIndex = index;
    std::copy(pick.numbers.begin(), pick.numbers.end(), scored.numbers.begin());
    std::copy(pick.stars.begin(), pick.stars.end(), scored.stars.begin());
    scored.numberMatches = static_cast<int>(
        std::count_if(pick.numbers.begin(), pick.numbers.end(), [&](int n) { return actual.hasNumber(n); }));
    scored.starMatches =
        static_cast<int>(std::count_if(pick.stars.begin(), pick.stars.end(), [&](int s) { return actual.hasStar(s); }));
    scored.maxStar = StarEra::maxStarOn(actual.date);
    return scored;
}

} // namespace server
