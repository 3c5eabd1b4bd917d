// Opening the key history on a large local key box: reading the keys and
// loading them into the page's list model (scored, filtered and sorted) should
// cost a small multiple of reading the same keys from the box alone; a chip
// switch on 10,000 keys should stay far under what a user notices.
#include "models/key_history_model.h"
#include "platform/app_config.h"
#include "services/local_database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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
        LocalDatabase::resetForTests();
        keys = storedKeys(n);
        LocalDatabase::instance().saveCloudKeys(keys);
        draws = drawsFor(keys);
        LocalDatabase::resetForTests();
        LocalDatabase::instance().init();
    }
    ~Box() { LocalDatabase::resetForTests(); }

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

// The peer: the keys read from the box as the page reads them.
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

} // namespace

BENCHMARK(BM_ReadKeysFromBox)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHistoryModel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourceChip)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodAndPrizeChips)->Arg(10'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the interface texts of the cards
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
