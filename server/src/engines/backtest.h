#pragma once

#include "domain/draw.h"
#include "engines/engine_metrics.h"

#include <QDate>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace server {

class Engine;
class PastCombinations;

// The walk-forward backtest of every engine of the catalogue over a draw
// history: for each draw from the kFirstScored-th on, each engine predicts a
// 5 + 2 key from the draws before it only, with a seed fixed by the engine and
// the draw's date, and the key is scored against the real draw. Built once per
// data snapshot; every figure about the engines comes from it.
class Backtest {
public:
    // Draws of history every engine has before its first scored prediction.
    static constexpr std::size_t kFirstScored = 50;

    // Ends early, holding no figures (stopped()), once stopRequested answers true;
    // it is asked before each draw.
    Backtest(std::span<const Draw> draws, const PastCombinations& past,
             const std::function<bool()>& stopRequested = {});

    bool stopped() const { return _stopped; }

    std::size_t drawCount() const { return _drawCount; }
    // Index of the first scored draw (drawCount() when none is scored).
    std::size_t firstScored() const;
    bool isScored(std::size_t drawIndex) const { return drawIndex >= kFirstScored && drawIndex < _drawCount; }

    // Every engine's prediction for a scored draw, in catalogue order.
    std::span<const ScoredPrediction> predictionsFor(std::size_t drawIndex) const;
    // Metrics per engine, in catalogue order.
    const std::vector<EngineMetrics>& metrics() const { return _metrics; }

    // One engine's prediction for the draw at `index` of `draws`, from
    // draws[0 .. index) only; the same whatever follows the draw.
    static ScoredPrediction predict(const Engine& engine, std::span<const Draw> draws, std::size_t index,
                                    const PastCombinations& past);
    static std::uint64_t seedFor(const Engine& engine, const QDate& target);

private:
    std::size_t _drawCount;
    std::size_t _engineCount;
    bool _stopped = false;
    std::vector<ScoredPrediction> _predictions; // by draw, then engine
    std::vector<EngineMetrics> _metrics;
};

} // namespace server
