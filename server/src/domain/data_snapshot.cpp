#include "domain/data_snapshot.h"

#include "domain/draw_json.h"
#include "engines/backtest.h"
#include "engines/past_combinations.h"
#include "stats/draw_statistics.h"
#include "stats/randomness_tests.h"

#include <QJsonDocument>

#include <algorithm>

namespace server {

namespace {

// Start dates differ per day ("the last 30 days"); a few dozen cover every
// period the screens ask for.
constexpr std::size_t kStatisticsCacheSize = 64;

} // namespace

// The draws must arrive in ascending date order, as nothing sorts them here. _past reads _draws,
// so _draws has to stay declared before it.
DataSnapshot::DataSnapshot(std::vector<Draw> draws, std::vector<AddonResult> addonResults, qint64 revision)
    : _draws(std::move(draws))
    , _addonResults(std::move(addonResults))
    , _revision(revision)
    , _past(std::make_unique<PastCombinations>(_draws))
{
    // Without draws the latest answer stays an empty byte array.
    if (!_draws.empty())
        _latestJson = QJsonDocument(DrawJson::latest(_draws.back())).toJson(QJsonDocument::Compact);
}

// Defined here because unique_ptr needs the complete Backtest and PastCombinations types to delete
// them.
DataSnapshot::~DataSnapshot() = default;

const Backtest& DataSnapshot::backtest() const
{
    if (const Backtest* ready = _backtestReady.load(std::memory_order_acquire))
        return *ready;
    const std::lock_guard guard(_backtestMutex);
    if (!_backtest) {
        _backtest = std::make_unique<Backtest>(_draws, *_past);
        _backtestReady.store(_backtest.get(), std::memory_order_release);
    }
    return *_backtest;
}

bool DataSnapshot::precomputeBacktest(const std::function<bool()>& stopRequested) const
{
    if (_backtestReady.load(std::memory_order_acquire))
        return true;
    const std::lock_guard guard(_backtestMutex);
    if (!_backtest) {
        auto built = std::make_unique<Backtest>(_draws, *_past, stopRequested);
        if (built->stopped())
            return false;
        _backtest = std::move(built);
        _backtestReady.store(_backtest.get(), std::memory_order_release);
    }
    return true;
}

int DataSnapshot::indexOfDate(const QDate& date) const
{
    const auto it = std::lower_bound(_draws.begin(), _draws.end(), date,
                                     [](const Draw& draw, const QDate& d) { return draw.date < d; });
    // lower_bound() finds the first draw on or after the date. With draws on the 2nd and 5th,
    // asking for the 3rd lands on the 5th, and the comparison turns that into -1.
    if (it == _draws.end() || it->date != date)
        return -1;
    return static_cast<int>(it - _draws.begin());
}

const Draw* DataSnapshot::findByDate(const QDate& date) const
{
    const int index = indexOfDate(date);
    return index < 0 ? nullptr : &_draws[static_cast<std::size_t>(index)];
}

std::vector<const AddonResult*> DataSnapshot::addonResults(const QString& country) const
{
    std::vector<const AddonResult*> results;
    for (const AddonResult& result : _addonResults)
        if (result.country == country)
            results.push_back(&result);
    return results;
}

std::vector<const AddonResult*> DataSnapshot::findAddonCode(const QString& comparisonKey) const
{
    std::vector<const AddonResult*> results;
    // The argument must already be in comparison form: "ABC12345" can match, "abc 12345" cannot.
    for (const AddonResult& result : _addonResults)
        if (result.codeKey == comparisonKey)
            results.push_back(&result);
    return results;
}

QByteArray DataSnapshot::statisticsJson(const QDate& from, const std::optional<QDate>& until) const
{
    const StatisticsKey key{from, until.value_or(QDate())};
    {
        std::lock_guard guard(_cacheMutex);
        if (const auto it = _statistics.find(key); it != _statistics.end())
            return it->second;
    }
    QByteArray json = QJsonDocument(DrawStatistics::build(_draws, from, until)).toJson(QJsonDocument::Compact);
    std::lock_guard guard(_cacheMutex);
    if (_statistics.emplace(key, json).second) {
        _statisticsOrder.push_back(key);
        if (_statisticsOrder.size() > kStatisticsCacheSize) {
            _statistics.erase(_statisticsOrder.front());
            _statisticsOrder.pop_front();
        }
    }
    return json;
}

std::optional<QByteArray> DataSnapshot::cachedStatisticsJson(const QDate& from, const std::optional<QDate>& until) const
{
    std::lock_guard guard(_cacheMutex);
    const auto it = _statistics.find(StatisticsKey{from, until.value_or(QDate())});
    if (it == _statistics.end())
        return std::nullopt;
    return it->second;
}

QByteArray DataSnapshot::randomnessJson() const
{
    // The lock is held during the tests, so they run once, but statistics callers wait meanwhile.
    std::lock_guard guard(_cacheMutex);
    if (_randomness.isEmpty())
        _randomness = QJsonDocument(RandomnessTests::run(_draws)).toJson(QJsonDocument::Compact);
    return _randomness;
}

} // namespace server
