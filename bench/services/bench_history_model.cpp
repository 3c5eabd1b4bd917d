// Opening the key history on a large local key box: reading the keys and
// loading them into the page's list model (scored, filtered and sorted) should
// cost a small multiple of decoding the box file itself (opening the box: every
// frame read, checked and decoded); a source chip on 10,000 keys should stay
// far under what a user notices. Prints those two figures at the end.
#include "box_store/box_store.h"
#include "models/key_history_model.h"
#include "platform/app_config.h"
#include "services/app_services.h"
#include "services/local_database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

QList<GeneratedKey> storedKeys(int count)
{
    QList<GeneratedKey> keys;
    keys.reserve(count);
    const auto base = DateTime::fromLocal(2024, 1, 1).value();
    for (int i = 0; i < count; ++i) {
        GeneratedKey::Fields f;
        f.numbers = {1 + i % 46, 2 + i % 46, 3 + i % 46, 4 + i % 46, 5 + i % 46};
        f.stars = {1 + i % 11, 2 + i % 11};
        f.source = i % 3 == 0 ? QStringLiteral("local") : QStringLiteral("cloud");
        f.createdAt = base.addMicros(static_cast<std::int64_t>(i) * 600'000'000); // one key every ten minutes
        f.date = f.createdAt->toDateString();
        f.targetDrawDate = GeneratedKey::getNextDrawDate(*f.createdAt);
        keys.append(GeneratedKey(std::move(f)));
    }
    return keys;
}

// The draws those keys were made for: every Tuesday and Friday of the period.
DrawsByDate drawsFor(const QList<GeneratedKey>& keys)
{
    QList<DrawRecord> draws;
    QDate last;
    for (const GeneratedKey& key : keys) {
        const DateTime& target = *key.targetDrawDate();
        const QDate day(target.year(), target.month(), target.day());
        if (day == last) {
            continue;
        }
        last = day;
        DrawRecord draw;
        draw.date = day;
        draw.dateText = day.toString(Qt::ISODate);
        draw.drawNumber = QString::number(draws.size() + 1);
        draw.numbers = {3 + day.day() % 10, 14, 25, 36, 47};
        draw.stars = {2, 3 + day.month() % 9};
        draw.jackpotEuros = 17'000'000;
        draws.append(draw);
    }
    DrawsByDate byDate;
    byDate.add(draws);
    return byDate;
}

// A local key box of n keys in a fresh documents folder, opened anew.
struct Box {
    explicit Box(int n)
    {
        AppConfig config = AppConfig::instance();
        config.documentsDir = dir.path();
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        keys = storedKeys(n);
        LocalDatabase::instance().saveCloudKeys(keys);
        draws = drawsFor(keys);
        AppServices::resetForTests();
        LocalDatabase::instance().init();
    }
    ~Box() { AppServices::resetForTests(); }

    QTemporaryDir dir;
    QList<GeneratedKey> keys;
    DrawsByDate draws;
};

DrawResult latestDraw()
{
    DrawResult::Fields f;
    f.drawNumber = 1900;
    f.drawDate = DateTime::fromLocal(2026, 3, 6, 21).value();
    f.numbers = {4, 14, 25, 36, 47};
    f.stars = {2, 9};
    return DrawResult(std::move(f));
}

// The floor: the box file opened and decoded, as the program does once at start.
void BM_DecodeBoxFile(benchmark::State& state)
{
    const Box box(static_cast<int>(state.range(0)));
    AppServices::resetForTests(); // releases the box for a store of its own
    for (auto _ : state) {
        BoxStore store(box.dir.path().toStdString());
        const std::size_t size = store.openBox("local_keys").size();
        benchmark::DoNotOptimize(size);
        if (size != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("not every record was decoded");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The keys read from the box as the page reads them.
void BM_ReadKeysFromBox(benchmark::State& state)
{
    const Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QList<GeneratedKey> keys = LocalDatabase::instance().getLocalKeys();
        benchmark::DoNotOptimize(keys.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A visit: the same read, then the whole load of the list model.
void BM_OpenHistoryModel(benchmark::State& state)
{
    const Box box(static_cast<int>(state.range(0)));
    KeyHistoryModel model;
    model.setDraws(box.draws);
    model.setLatestDraw(latestDraw());
    for (auto _ : state) {
        model.load(LocalDatabase::instance().getLocalKeys(), KeyHistory::Source::All);
        benchmark::DoNotOptimize(model.rowCount());
    }
    if (model.rowCount() != state.range(0)) {
        state.SkipWithError("not every key was listed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A source chip: the keys read once more and filtered once.
void BM_SourceChip(benchmark::State& state)
{
    const Box box(static_cast<int>(state.range(0)));
    KeyHistoryModel model;
    model.setDraws(box.draws);
    model.setLatestDraw(latestDraw());
    bool local = false;
    for (auto _ : state) {
        local = !local;
        model.load(LocalDatabase::instance().getLocalKeys(),
                   local ? KeyHistory::Source::Local : KeyHistory::Source::Cloud);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// A period or prize chip: only the rows listed change.
void BM_PeriodAndPrizeChips(benchmark::State& state)
{
    const Box box(static_cast<int>(state.range(0)));
    KeyHistoryModel model;
    model.setDraws(box.draws);
    model.load(LocalDatabase::instance().getLocalKeys(), KeyHistory::Source::All);
    int step = 0;
    for (auto _ : state) {
        ++step;
        model.setPeriod(step % 2 == 0 ? KeyHistory::Period::All : KeyHistory::Period::Month);
        model.setPrizeOnly(step % 3 == 0);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

BENCHMARK(BM_DecodeBoxFile)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKeysFromBox)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHistoryModel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourceChip)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodAndPrizeChips)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps the real time per iteration of each; with
// repetitions, the median's.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations <= 0 || run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const std::string name = run.run_name.str();
                if (median || !medians.count(name)) {
                    seconds[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
                }
                if (median) {
                    medians.insert(name);
                }
            }
        }
    }
    std::map<std::string, double> seconds;
    std::set<std::string> medians;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the interface texts of the cards
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto time = [&](const char* name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? 0.0 : found->second;
    };
    for (const char* n : {"10000", "100000"}) {
        const double decode = time((std::string("BM_DecodeBoxFile/") + n).c_str());
        const double model = time((std::string("BM_OpenHistoryModel/") + n).c_str());
        if (decode > 0 && model > 0) {
            std::printf("%s keys: decoding the box file %.2f ms (%.2f us a record); the page's model %.2f ms: "
                        "%.2f x decoding (goal 1.2)\n",
                        n, decode * 1e3, decode * 1e6 / std::atof(n), model * 1e3, model / decode);
        }
    }
    if (const double chip = time("BM_SourceChip/10000"); chip > 0) {
        std::printf("source chip on 10000 keys: %.2f ms (goal 25 ms)\n", chip * 1e3);
    }
    benchmark::Shutdown();
    return 0;
}
