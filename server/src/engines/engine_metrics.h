#pragma once

#include "engines/chance_test.h"

#include <array>
#include <cstddef>
#include <span>

namespace server {

// One walk-forward prediction of a 5 + 2 key, scored against the real draw.
struct ScoredPrediction {
    std::size_t drawIndex = 0;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    int numberMatches = 0;
    int starMatches = 0;
    int maxStar = 12; // the star range of the predicted draw
};

// The figures of one engine over its scored predictions. Each is defined in
// server/METRICS.md; every endpoint shows these same values.
struct EngineMetrics {
    static constexpr std::size_t kBlock = 50;  // predictions per consistency block
    static constexpr std::size_t kRecent = 30; // predictions behind the trend

    int predictions = 0;
    int numberHits = 0;
    int starHits = 0;
    ChanceTest::Moments chance; // of the total hits, had the keys been random
    double hitRate = 0;         // hits / balls predicted
    double chanceHitRate = 0;   // chance.mean / balls predicted
    double aiVsRng = 0;         // (hits - chance.mean) / chance.mean
    double consistency = 0;     // 1 - coefficient of variation of the block hit rates, 0..1
    double trend = 0;           // hit rate of the last kRecent predictions - hitRate
    double diversityIndex = 0;  // evenness of the numbers picked, 0..1
    ChanceTest::Verdict verdict;

    // predictions: one engine's, in draw order.
    static EngineMetrics measure(std::span<const ScoredPrediction> predictions);
};

} // namespace server
