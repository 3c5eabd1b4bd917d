// Adding a user's cloud history to the local key box: the time should grow
// linearly with the number of keys (one hash set, one append), not with the
// product of new and stored keys.
#include "platform/app_config.h"
#include "services/app_services.h"
#include "services/local_database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<GeneratedKey> cloudKeys(int count, int offset)
{
    QList<GeneratedKey> keys;
    keys.reserve(count);
    const auto base = DateTime::fromUtc(2025, 1, 1).value();
    for (int i = offset; i < offset + count; ++i) {
        GeneratedKey::Fields f;
        f.numbers = {1 + i % 46, 2 + i % 46, 3 + i % 46, 4 + i % 46, 5 + i % 46};
        f.stars = {1 + i % 11, 2 + i % 11};
        f.source = QStringLiteral("cloud");
        f.createdAt = base.addMicros(static_cast<std::int64_t>(i) * 1'000'000);
        f.targetDrawDate = GeneratedKey::getNextDrawDate(*f.createdAt);
        keys.append(GeneratedKey(std::move(f)));
    }
    return keys;
}

// n new keys into a box already holding n cloud keys (half of the new list repeats them).
void BM_SaveCloudKeys(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QList<GeneratedKey> stored = cloudKeys(n, 0);
    const QList<GeneratedKey> incoming = cloudKeys(n, n / 2);
    bool counted = true;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        AppConfig config = AppConfig::instance();
        config.documentsDir = dir.path();
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        LocalDatabase& database = LocalDatabase::instance();
        database.saveCloudKeys(stored);
        AppServices::resetForTests(); // the next call starts from a freshly opened box
        LocalDatabase& reopened = LocalDatabase::instance();
        reopened.init();
        state.ResumeTiming();

        const int added = reopened.saveCloudKeys(incoming);
        benchmark::DoNotOptimize(added);

        state.PauseTiming();
        counted = counted && added == n - n / 2;
        AppServices::resetForTests();
        state.ResumeTiming();
    }
    if (!counted) {
        state.SkipWithError("unexpected number of keys added");
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_SaveCloudKeys)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
