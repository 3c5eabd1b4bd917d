// Sign-ins at the rate of the processors: password verifications of the
// service's cost on every processor this process may run on (run it under
// taskset to choose them), against the floor of one verification on one
// processor, and the way they were made before (libsodium, at most two at
// once). Then a burst far beyond what waits: how long the answers take (the
// 503s included) against what the waiting line allows.
//
//   taskset -c 0,1 bench_sign_ins      taskset -c 0-4 bench_sign_ins
//
// With --one-hash it only prints the time of one verification ("one
// verification X ms"), the floor that server/bench/sign_ins.sh divides by.
#include "accounts/password_hasher.h"
#include "http/admission.h"
#include "http/api_error.h"
#include "http/worker_pool.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <semaphore>
#include <string_view>
#include <thread>
#include <vector>

using server::PasswordHasher;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kPassword = "correct horse battery";

PasswordHasher& hasher()
{
    static PasswordHasher shared(PasswordHasher::Cost::Interactive);
    return shared;
}

const QString& stored()
{
    static const QString hash = hasher().hash(QString::fromLatin1(kPassword));
    return hash;
}

double oneHashSeconds = 0;
double signInsPerSecond = 0;
double sodiumPerSecond = 0;

// The floor: one verification at a time on one processor.
void BM_OneVerification(benchmark::State& state)
{
    const QString password = QString::fromLatin1(kPassword);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasher().verify(stored(), password));
    }
}

// Every processor verifying through the one hasher, as the worker threads do.
void BM_VerificationsOnEveryProcessor(benchmark::State& state)
{
    const QString password = QString::fromLatin1(kPassword);
    for (auto _ : state) {
        if (!hasher().verify(stored(), password)) {
            state.SkipWithError("the right password was refused");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// As before: libsodium (a fresh 64 MiB mapping each time), two at once.
std::counting_semaphore<2> twoAtOnce{2};
void BM_SodiumTwoAtOnce(benchmark::State& state)
{
    const QByteArray text = stored().toLatin1();
    for (auto _ : state) {
        twoAtOnce.acquire();
        const int result = crypto_pwhash_str_verify(text.constData(), kPassword, std::strlen(kPassword));
        twoAtOnce.release();
        if (result != 0) {
            state.SkipWithError("the right password was refused");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

class Reporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations <= 0 || run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const double seconds = run.real_accumulated_time;
            if (name == "BM_OneVerification") {
                oneHashSeconds = seconds / static_cast<double>(run.iterations);
            } else if (name == "BM_VerificationsOnEveryProcessor") {
                signInsPerSecond = static_cast<double>(run.iterations) / seconds;
            } else if (name == "BM_SodiumTwoAtOnce") {
                sodiumPerSecond = static_cast<double>(run.iterations) / seconds;
            }
        }
    }
};

// A burst of `clients` sign-ins at once, each with its arrival time: the
// answers' times, sorted.
std::vector<double> burst(int clients, int& refused)
{
    std::vector<double> times(static_cast<std::size_t>(clients));
    std::atomic<int> busy{0};
    std::vector<std::thread> threads;
    const QString password = QString::fromLatin1(kPassword);
    std::atomic<bool> go{false};
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            while (!go) {
                std::this_thread::yield();
            }
            const auto arrived = Clock::now();
            const server::Admission admission{{}, [] {
                                                  return false;
                                              }};
            const server::Admission::Scope scope(admission);
            try {
                hasher().verify(stored(), password);
            } catch (const server::ApiError&) {
                ++busy;
            }
            times[static_cast<std::size_t>(i)] = std::chrono::duration<double>(Clock::now() - arrived).count();
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    refused = busy;
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    if (sodium_init() < 0) {
        return 1;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--one-hash") {
        stored();
        const QString password = QString::fromLatin1(kPassword);
        constexpr int kRounds = 7;
        std::vector<double> times;
        for (int i = 0; i < kRounds; ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(hasher().verify(stored(), password));
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("one verification %.1f ms\n", times[kRounds / 2] * 1e3);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    const int cores = server::usableProcessors();
    stored();
    benchmark::RegisterBenchmark("BM_OneVerification", BM_OneVerification)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_VerificationsOnEveryProcessor", BM_VerificationsOnEveryProcessor)
        ->Threads(cores)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SodiumTwoAtOnce", BM_SodiumTwoAtOnce)
        ->Threads(cores)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double floor = cores / oneHashSeconds;
    std::printf("\n%d processors, %d slots; one verification %.1f ms\n", cores, hasher().slotCount(),
                oneHashSeconds * 1e3);
    std::printf("sign-ins/s: %.1f, processors / one verification: %.1f, ratio %.2f (goal 0.9)\n", signInsPerSecond,
                floor, signInsPerSecond / floor);
    std::printf("before (libsodium, two at once): %.1f/s, ratio %.2f\n", sodiumPerSecond, sodiumPerSecond / floor);

    const int clients = 4 * (hasher().maxWaiting() + hasher().slotCount());
    int refused = 0;
    const std::vector<double> times = burst(clients, refused);
    const double p99 = times[static_cast<std::size_t>(0.99 * static_cast<double>(times.size() - 1))];
    const double bound = 2.0 * hasher().maxWaiting() / hasher().slotCount() * oneHashSeconds;
    std::printf("burst of %d sign-ins: %d answered 503, p99 %.0f ms, bound 2 x (line %d / slots %d) x hash = %.0f ms: "
                "%.2f of it\n",
                clients, refused, p99 * 1e3, hasher().maxWaiting(), hasher().slotCount(), bound * 1e3, p99 / bound);
    benchmark::Shutdown();
    return 0;
}
