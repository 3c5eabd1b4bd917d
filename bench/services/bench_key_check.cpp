// "Has this key ever won?" over the whole real draw history: one key and
// 1,000 keys, against two peers measured in the same run — reading the kept
// history from its box, and a plain set-intersection check of the same keys.
// The target: 1,000 keys well under a second.
#include "models/key_check.h"
#include "platform/app_config.h"
#include "services/app_services.h"
#include "services/local_database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The official history shipped with the service.
QList<DrawRecord> shippedHistory()
{
    // Returns an empty list if the file cannot be opened, which main() turns into an error before
    // a benchmark runs.
    QFile file(QStringLiteral(QUINTARA_DRAWS_CSV));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<DrawRecord> draws;
    file.readLine(); // header
    while (!file.atEnd()) {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        // Drops lines without all ten columns. A blank line is dropped as well, since splitting it
        // gives a single empty cell.
        if (cells.size() < 10) {
            continue;
        }
        DrawRecord draw;
        draw.dateText = cells[0];
        draw.date = QDate::fromString(cells[0], Qt::ISODate);
        draw.drawNumber = cells[1];
        // Cells 3 to 7 are the numbers, and 8 and 9 the stars; cell 2 is not used. A cell that is
        // not a number becomes 0.
        for (int i = 3; i < 8; ++i) {
            draw.numbers.append(cells[i].toInt());
        }
        draw.stars = {cells[8].toInt(), cells[9].toInt()};
        draws.append(draw);
    }
    return draws;
}

QList<std::pair<QList<int>, QList<int>>> randomKeys(int count)
{
    // The fixed seed gives the same keys in each run and in both benchmarks that call this, so
    // their times compare like with like. The single key is also the first of the 1,000.
    QRandomGenerator random(2026);
    QList<std::pair<QList<int>, QList<int>>> keys;
    for (int k = 0; k < count; ++k) {
        QList<int> numbers, stars;
        while (numbers.size() < 5) {
            // The upper bound is exclusive, so this draws 1 to 50, and the stars below 1 to 12.
            // Repeats are drawn again until the key holds distinct values, in the order drawn.
            const int v = random.bounded(1, 51);
            if (!numbers.contains(v)) {
                numbers.append(v);
            }
        }
        while (stars.size() < 2) {
            const int v = random.bounded(1, 13);
            if (!stars.contains(v)) {
                stars.append(v);
            }
        }
        keys.append({numbers, stars});
    }
    return keys;
}

// The kept history in a box of a temporary documents folder.
struct KeptHistory {
    KeptHistory()
    {
        AppConfig config = AppConfig::instance();
        config.documentsDir = dir.path();
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        LocalDatabase::instance().saveHistoryDraws(shippedHistory());
        draws = LocalDatabase::instance().getHistoryDraws();
        index = DrawHistoryIndex(draws);
    }
    ~KeptHistory() { AppServices::resetForTests(); }

    QTemporaryDir dir;
    QList<DrawRecord> draws;
    DrawHistoryIndex index;
};

// One history for the whole process, built on the first call. main() makes that call, so loading
// falls outside the benchmarks.
KeptHistory& kept()
{
    static KeptHistory history;
    return history;
}

// The peer: each draw's balls and the key's as sets, intersected.
std::array<std::int64_t, PrizeTier::kCount + 1> plainCheck(const QList<int>& numbers, const QList<int>& stars,
                                                           const QList<DrawRecord>& draws)
{
    // One slot more than kCount, so a tier number up to kCount can be used directly as the index.
    std::array<std::int64_t, PrizeTier::kCount + 1> byTier{};
    const QSet<int> keyNumbers(numbers.begin(), numbers.end());
    const QSet<int> keyStars(stars.begin(), stars.end());
    for (const DrawRecord& draw : draws) {
        // intersect() changes the set it is called on, so the draw's set is built anew and the
        // key's is left alone. A draw of 3, 14, 25, 36, 47 against a key with 14, 25, 40, 41, 42
        // leaves 2.
        const auto n = QSet<int>(draw.numbers.begin(), draw.numbers.end()).intersect(keyNumbers).size();
        const auto s = QSet<int>(draw.stars.begin(), draw.stars.end()).intersect(keyStars).size();
        // The tier depends on the draw's date as well as on both counts. An empty result means no
        // prize, and the draw is not counted.
        if (const auto tier = PrizeTier::tierFor(static_cast<int>(n), static_cast<int>(s), *draw.date)) {
            ++byTier[static_cast<std::size_t>(*tier)];
        }
    }
    return byTier;
}

void BM_ReadHistoryFromBox(benchmark::State& state)
{
    KeptHistory& history = kept();
    for (auto _ : state) {
        const QList<DrawRecord> draws = LocalDatabase::instance().getHistoryDraws();
        benchmark::DoNotOptimize(draws.size());
    }
    state.counters["draws"] = static_cast<double>(history.draws.size());
}

void BM_CheckKeys(benchmark::State& state)
{
    KeptHistory& history = kept();
    const auto keys = randomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::int64_t wins = 0;
        for (const auto& [numbers, stars] : keys) {
            wins += KeyCheck::check(numbers, stars, history.index).wins.size();
        }
        benchmark::DoNotOptimize(wins);
    }
    // The same answers as the plain check.
    for (const auto& [numbers, stars] : keys) {
        // Runs after the measured loop, so it costs no benchmark time. Comparing tier by tier also
        // finds differences that would cancel out in the total.
        if (KeyCheck::check(numbers, stars, history.index).byTier != plainCheck(numbers, stars, history.draws)) {
            // Marks the run as failed. RatioReporter then leaves it out, and main() prints no
            // ratios.
            state.SkipWithError("the check disagrees with the plain set intersection");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainSetIntersection(benchmark::State& state)
{
    KeptHistory& history = kept();
    const auto keys = randomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::int64_t wins = 0;
        for (const auto& [numbers, stars] : keys) {
            for (std::int64_t count : plainCheck(numbers, stars, history.draws)) {
                wins += count;
            }
        }
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadHistoryFromBox)->Unit(benchmark::kMicrosecond);
// The arguments become part of the run names, "/1" and "/1000", which main() uses to look up the
// times.
BENCHMARK(BM_CheckKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSetIntersection)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual and keeps each one's real time per iteration.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs are left out, and the iteration count is tested because it is the
            // divisor on the next line.
            if (run.iterations > 0 && !run.error_occurred) {
                // The accumulated time is in seconds over all iterations: 2 s over 400 iterations
                // is stored as 0.005. A later run with the same name replaces the value.
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (kept().draws.isEmpty()) {
        std::fprintf(stderr, "the shipped draw history could not be read\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto time = [&](const char* name) {
        const auto found = reporter.seconds.find(name);
        // A run that was filtered out on the command line or failed has no entry and gives 0.0.
        return found == reporter.seconds.end() ? 0.0 : found->second;
    };
    const double box = time("BM_ReadHistoryFromBox");
    const double one = time("BM_CheckKeys/1");
    const double thousand = time("BM_CheckKeys/1000");
    const double plainThousand = time("BM_PlainSetIntersection/1000");
    // All four times are needed. The test also keeps a zero from being used as a divisor below.
    if (box > 0 && one > 0 && thousand > 0 && plainThousand > 0) {
        std::printf("\n%d draws. One key: %.1f us; 1,000 keys: %.2f ms.\n", static_cast<int>(kept().draws.size()),
                    one * 1e6, thousand * 1e3);
        std::printf("1,000 keys / reading the history from its box once: %.2f\n", thousand / box);
        // Both forms of one ratio: 0.01 s against 1 s prints 0.0100 and 100x faster.
        std::printf("1,000 keys / the plain set-intersection check of the same keys: %.4f (%.0fx faster)\n",
                    thousand / plainThousand, plainThousand / thousand);
    }
    benchmark::Shutdown();
    return 0;
}
