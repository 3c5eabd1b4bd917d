#pragma once

#include "domain/addon_result.h"
#include "domain/draw.h"

#include <QByteArray>
#include <QDate>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace server {

class Backtest;
class PastCombinations;

// An immutable picture of the public data (draws and add-on codes) with the
// answers derived from it. Request threads share one snapshot; an operator
// import leads to a new snapshot, never to a change of this one. Derived
// answers are computed once and kept.
class DataSnapshot {
public:
    DataSnapshot(std::vector<Draw> draws, std::vector<AddonResult> addonResults, qint64 revision);
    ~DataSnapshot();

    qint64 revision() const { return _revision; }
    // Oldest first.
    const std::vector<Draw>& draws() const { return _draws; }
    const Draw* latest() const { return _draws.empty() ? nullptr : &_draws.back(); }
    const Draw* findByDate(const QDate& date) const;
    // Index in draws() of the draw on that date, or -1.
    int indexOfDate(const QDate& date) const;

    // Newest first.
    std::vector<const AddonResult*> addonResults(const QString& country) const;
    std::vector<const AddonResult*> findAddonCode(const QString& comparisonKey) const;

    // The winning combinations of draws(), for the popularity model.
    const PastCombinations& pastCombinations() const { return *_past; }
    // The engines' walk-forward backtest over draws(): built on first use
    // (callers wait for it), then kept for the life of the snapshot.
    const Backtest& backtest() const;
    // Builds the backtest ahead of its first use, unless stopRequested answers
    // true first (then nothing is kept and backtest() builds it when asked).
    // True when it is built.
    bool precomputeBacktest(const std::function<bool()>& stopRequested) const;

    QByteArray latestDrawJson() const { return _latestJson; }
    // The draws from `from` to `until` (both included; none: to the latest draw).
    QByteArray statisticsJson(const QDate& from, const std::optional<QDate>& until = std::nullopt) const;
    // The statistics answer when it has been built already, else nullopt.
    std::optional<QByteArray> cachedStatisticsJson(const QDate& from,
                                                   const std::optional<QDate>& until = std::nullopt) const;
    QByteArray randomnessJson() const;

private:
    std::vector<Draw> _draws;
    std::vector<AddonResult> _addonResults;
    qint64 _revision;
    QByteArray _latestJson;
    std::unique_ptr<PastCombinations> _past;

    mutable std::mutex _backtestMutex;
    mutable std::unique_ptr<Backtest> _backtest;
    mutable std::atomic<const Backtest*> _backtestReady{nullptr};

    mutable std::mutex _cacheMutex;
    using StatisticsKey = std::pair<QDate, QDate>; // an invalid end date: to the latest draw
    mutable std::map<StatisticsKey, QByteArray> _statistics;
    mutable std::deque<StatisticsKey> _statisticsOrder;
    mutable QByteArray _randomness;
};

} // namespace server
