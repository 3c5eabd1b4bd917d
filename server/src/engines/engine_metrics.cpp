/*
 * Turns one engine's scored predictions into its hit rate, consistency, trend, diversity and
 * chance verdict. A first pass adds up the hits and the moments of random play; the ratios are
 * then derived from those sums. One hit rate formula serves the whole span, the blocks and the
 * latest predictions, so the three compare directly. Blocks and trend depend on the predictions
 * being in draw order.
 */
#include "engines/engine_metrics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {

namespace {

constexpr int kBallsPerKey = 7;

int hits(const ScoredPrediction& p)
{
    return p.numberMatches + p.starMatches;
}

double hitRateOf(std::span<const ScoredPrediction> predictions)
{
    if (predictions.empty())
        return 0;
    int total = 0;
    for (const ScoredPrediction& p : predictions)
        total += hits(p);
    return static_cast<double>(total) / (kBallsPerKey * static_cast<double>(predictions.size()));
}

double consistencyOf(std::span<const ScoredPrediction> predictions)
{
    std::vector<double> rates;
    // Whole blocks only: 120 predictions give two blocks of 50 and the last 20 are ignored.
    for (std::size_t start = 0; start + EngineMetrics::kBlock <= predictions.size(); start += EngineMetrics::kBlock)
        rates.push_back(hitRateOf(predictions.subspan(start, EngineMetrics::kBlock)));
    // The sample variance below divides by the block count minus one, so fewer than two blocks
    // yield 0.
    if (rates.size() < 2)
        return 0;
    double mean = 0;
    for (double r : rates)
        mean += r / static_cast<double>(rates.size());
    if (mean <= 0)
        return 0;
    double variance = 0;
    for (double r : rates)
        variance += (r - mean) * (r - mean) / static_cast<double>(rates.size() - 1);
    // Block rates 0.10 and 0.14 have mean 0.12 and deviation about 0.028, giving about 0.76. The
    // clamp matters when the deviation exceeds the mean.
    return std::clamp(1.0 - std::sqrt(variance) / mean, 0.0, 1.0);
}

// Pielou's evenness: the entropy of how often each number was picked over
// the entropy of picking all 50 equally often.
double diversityOf(std::span<const ScoredPrediction> predictions)
{
    // 51 slots let a number from 1 to 50 index its own counter.
    std::array<int, 51> picked{};
    int total = 0;
    for (const ScoredPrediction& p : predictions)
        for (int n : p.numbers) {
            ++picked[static_cast<std::size_t>(n)];
            ++total;
        }
    if (total == 0)
        return 0;
    double entropy = 0;
    for (int count : picked)
        if (count > 0) {
            const double share = static_cast<double>(count) / total;
            entropy -= share * std::log(share);
        }
    return std::clamp(entropy / std::log(50.0), 0.0, 1.0);
}

} // namespace

EngineMetrics EngineMetrics::measure(std::span<const ScoredPrediction> predictions)
{
    EngineMetrics m;
    m.predictions = static_cast<int>(predictions.size());
    for (const ScoredPrediction& p : predictions) {
        m.numberHits += p.numberMatches;
        m.starHits += p.starMatches;
        // Added per prediction because the star range can differ from draw to draw.
        m.chance += ChanceTest::matches(50, 5, 5);
        m.chance += ChanceTest::matches(p.maxStar, 2, 2);
    }
    // Leaves before the divisions; the ratios keep their zeros, but the verdict is still set.
    if (m.predictions == 0) {
        m.verdict = ChanceTest::judge(0, m.chance);
        return m;
    }
    const double balls = kBallsPerKey * static_cast<double>(m.predictions);
    const int total = m.numberHits + m.starHits;
    m.hitRate = total / balls;
    m.chanceHitRate = m.chance.mean / balls;
    m.aiVsRng = (total - m.chance.mean) / m.chance.mean;
    m.consistency = consistencyOf(predictions);
    // last() may not ask for more than the span holds. With 30 predictions or fewer both rates
    // cover the same span, so the trend is 0.
    m.trend = hitRateOf(predictions.last(std::min(predictions.size(), kRecent))) - m.hitRate;
    m.diversityIndex = diversityOf(predictions);
    m.verdict = ChanceTest::judge(total, m.chance);
    return m;
}

} // namespace server
