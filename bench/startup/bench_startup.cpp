// Start-up of the application against a bare Qt Widgets window and against a
// bare window that paints one label (the fairer peer: any window with text
// sets up fonts and draws glyphs before its first frame): the time from
// launching the program to its first painted frame, and its peak memory (the
// largest resident set the kernel saw). Both programs print a line once their
// first frame is on screen and quit; the application does so when started
// with --quit-after-first-frame, each time with a fresh profile.
//
// Launches alternate between the two programs so that a change in the
// machine's load touches both alike. The display is a private Xvfb started
// here, or Qt's offscreen platform when STARTUP_PLATFORM=offscreen (or when
// Xvfb is missing).
//
// Environment: STARTUP_LAUNCHES (launches of each program, at least 20),
// QUINTARA_STARTUP_APP and QUINTARA_STARTUP_BARE (other builds to measure).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Main fills a shared Setup with the two program paths, a scratch folder and the display, makes
// one warm-up launch of each program, and registers one single-iteration benchmark per launch,
// bare window and application in turn. A benchmark goes through measure to launchBare or launchApp
// and from there to launch, which spawns the program, times the first frame on its output and
// takes its peak memory when it is reaped. SummaryReporter collects these figures by program and
// prints medians and ratios. Setup must be complete before the first launch, and the display must
// outlast the report.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMinimumLaunches = 20;
constexpr auto kLaunchTimeout = std::chrono::seconds(30);
constexpr double kTimeGoal = 1.3;
constexpr double kLabelTimeGoal = 1.1;
constexpr double kMemoryGoal = 1.35;

struct Launch {
    double seconds = 0;
    double peakMiB = 0;
};

// A variable that is set but empty counts as unset, so STARTUP_PLATFORM= still gives the fallback.
std::string envOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

fs::path freshFolder(const fs::path& parent, const std::string& prefix)
{
    // mkdtemp replaces the six X in place and creates the folder, so after the call the pattern
    // holds the real name, such as profile-a1B2c3 for the prefix "profile-".
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder in " + parent.string());
    }
    return pattern;
}

// The display both programs use, the same for the whole run.
class Display {
public:
    Display()
    {
        const std::string platform = envOr("STARTUP_PLATFORM", "xcb");
        // Offscreen is taken when it is asked for and also when startXvfb fails at whatever step,
        // so a missing Xvfb changes the platform but does not stop the benchmark.
        if (platform != "offscreen" && startXvfb()) {
            return;
        }
        _environment = {"QT_QPA_PLATFORM=offscreen"};
        _description = "Qt's offscreen platform";
    }
    ~Display()
    {
        if (_xvfb > 0) {
            ::kill(_xvfb, SIGTERM);
            ::waitpid(_xvfb, nullptr, 0);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    const std::vector<std::string>& environment() const { return _environment; }
    const std::string& description() const { return _description; }

private:
    bool startXvfb()
    {
        // Xvfb picks a free display number itself and writes it to the descriptor named after
        // -displayfd. The pipe is made without close-on-exec so that the child inherits the write
        // end under the same number.
        int fds[2];
        if (::pipe(fds) != 0) {
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        // With -noreset the server does not start afresh when its last client leaves, which
        // happens here after each launch.
        std::vector<std::string> arguments{"Xvfb",        "-displayfd", fd,          "-screen", "0",
                                           "1400x900x24", "-noreset",   "-nolisten", "tcp"};
        // The pointers lead into the strings of arguments, so that vector must stay unchanged
        // until the spawn has returned.
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawnp(&_xvfb, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // posix_spawnp returns the error number itself. The pid is unspecified after a failure, so
        // it goes back to 0 and the destructor has nothing to kill.
        if (spawned != 0) {
            ::close(fds[0]);
            _xvfb = 0;
            return false;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        pollfd wait{fds[0], POLLIN, 0};
        // Reads byte by byte up to the newline, waiting at most ten seconds for each byte. Our
        // copy of the write end is closed by now, so an Xvfb that dies early ends the loop with
        // end-of-file.
        while (::poll(&wait, 1, 10'000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(fds[0]);
        // The pid is kept here, so the destructor still ends an Xvfb that started but gave no
        // number.
        if (number.empty()) {
            return false;
        }
        // The answer "99" and a newline become DISPLAY=:99.
        _environment = {"DISPLAY=:" + number, "QT_QPA_PLATFORM=xcb"};
        _description = "Xvfb :" + number;
        return true;
    }

    // Above 0 only while there is a child for the destructor to end and reap.
    pid_t _xvfb = 0;
    std::vector<std::string> _environment;
    std::string _description;
};

struct Setup {
    std::string app;
    std::string bare;
    int launches = kMinimumLaunches;
    fs::path scratch;
    std::unique_ptr<Display> display;
};

Setup& setup()
{
    // Shared through a function because the start functions take no arguments. Main fills it
    // before the first launch; launch dereferences display without a check.
    static Setup value;
    return value;
}

// Starts the program, waits for its "first frame" line and then for its exit.
Launch launch(const std::string& program, std::vector<std::string> arguments)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // The inherited display variables are dropped, not just followed by new ones, because a
        // lookup in an environment with duplicates may find the old entry. Without WAYLAND_DISPLAY
        // and the old runtime folder the programs do not find the user's own desktop session
        // either.
        if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            text.rfind("WAYLAND_DISPLAY=", 0) != 0 && text.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
            environment.push_back(text);
        }
    }
    for (const auto& entry : setup().display->environment()) {
        environment.push_back(entry);
    }
    // A new runtime folder per launch keeps sockets and locks of an earlier launch out of this
    // one; mkdtemp creates it with access for the owner alone.
    environment.push_back("XDG_RUNTIME_DIR=" + freshFolder(setup().scratch, "runtime-").string());
    environment.push_back("QUINTARA_NO_KEYRING=1");

    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    // Both ends are close-on-exec, so the child keeps just the copy that dup2 puts on its standard
    // output. End-of-file then means that the program itself has closed it.
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Taken after the environment and folders are ready, so that this preparation is not part of
    // the measured time.
    const auto started = Clock::now();
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }

    std::string output;
    std::optional<Clock::time_point> firstFrame;
    const auto deadline = started + kLaunchTimeout;
    while (!firstFrame && Clock::now() < deadline) {
        pollfd wait{out[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // At least 1 ms is passed, because a negative timeout would make poll wait without limit.
        // A timeout or an interrupted call goes back to the loop condition, which checks the
        // deadline.
        if (::poll(&wait, 1, static_cast<int>(std::max<long long>(left.count(), 1))) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            break; // the program closed its output without a first frame
        }
        output.append(buffer, static_cast<size_t>(n));
        // Searches everything read so far, since the text may arrive split over two reads, such as
        // "first fr" and "ame".
        if (output.find("first frame") != std::string::npos) {
            firstFrame = Clock::now();
        }
    }
    ::close(out[0]);
    // Without the kill, wait4 below could block on a program that hangs.
    if (!firstFrame) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, whereas getrusage for children would give the
    // largest of all launches so far. The failures are thrown after it, so that a failed launch
    // leaves no zombie.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!firstFrame) {
        throw std::runtime_error(program + " showed no first frame");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not exit cleanly after its first frame");
    }
    // Linux gives ru_maxrss in KiB: 153600 becomes 150 MiB.
    return {std::chrono::duration<double>(*firstFrame - started).count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

Launch launchApp()
{
    // An empty profile each time means that no launch profits from files written by the one
    // before.
    const fs::path profile = freshFolder(setup().scratch, "profile-");
    return launch(setup().app,
                  {"--quit-after-first-frame", "--documents-dir", (profile / "Documents").string(), "--data-dir",
                   (profile / "AppData").string(), "--backend", "http://127.0.0.1:9", "--geo", "http://127.0.0.1:9"});
}

Launch launchBare()
{
    return launch(setup().bare, {});
}

Launch launchLabel()
{
    return launch(setup().bare, {"--label"});
}

void measure(benchmark::State& state, Launch (*start)())
{
    for (auto _ : state) {
        try {
            const Launch result = start();
            // The time comes from launch and not from the loop, which would also count the
            // program's exit; it takes effect because the benchmarks are registered with
            // UseManualTime.
            state.SetIterationTime(result.seconds);
            state.counters["peak_MiB"] = result.peakMiB;
        } catch (const std::exception& error) {
            // The failure is recorded for this launch alone, and the benchmarks after it still
            // run. The loop must be left by hand after SkipWithError.
            state.SkipWithError(error.what());
            break;
        }
    }
}

// Takes a copy because it sorts. 3, 1, 2 gives 2, and 1, 2, 3, 4 gives 2.5. The list must not be
// empty, which the reporter checks beforehand.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints every launch as Google Benchmark does, then the two programs side by side.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                ++_errors;
                continue;
            }
            const std::string name = run.benchmark_name();
            // Cuts the name at the first slash, so "BM_Quintara/launch:3" and what follows it is
            // filed under "BM_Quintara".
            const std::string program = name.substr(0, name.find('/'));
            const auto peak = run.counters.find("peak_MiB");
            // In the unit of the run, milliseconds here: a launch of 0.25 s is stored as 250. A
            // time and a peak are added together, so both lists of a program have the same length.
            _times[program].push_back(run.GetAdjustedRealTime());
            _peaks[program].push_back(peak != run.counters.end() ? static_cast<double>(peak->second) : 0);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nStart-up on %s, %d launches of each program (median, then min to max):\n",
                    setup().display->description().c_str(), setup().launches);
        for (const char* program : {"BM_BareWindow", "BM_LabelWindow", "BM_Quintara"}) {
            const auto& times = _times[program];
            const auto& peaks = _peaks[program];
            if (times.empty()) {
                continue;
            }
            std::printf("  %-14s first frame %7.1f ms (%.1f to %.1f)   peak memory %6.1f MiB (%.1f to %.1f)\n",
                        program + 3, median(times), *std::min_element(times.begin(), times.end()),
                        *std::max_element(times.begin(), times.end()), median(peaks),
                        *std::min_element(peaks.begin(), peaks.end()), *std::max_element(peaks.begin(), peaks.end()));
        }
        const auto& bareTimes = _times["BM_BareWindow"];
        const auto& labelTimes = _times["BM_LabelWindow"];
        const auto& appTimes = _times["BM_Quintara"];
        if (_errors > 0 || bareTimes.empty() || labelTimes.empty() || appTimes.empty()) {
            std::printf("  %d launches failed: no ratio\n", _errors);
            return;
        }
        const auto verdict = [](double ratio, double goal) {
            return ratio <= goal ? "met" : "NOT met";
        };
        const double timeRatio = median(appTimes) / median(bareTimes);
        const double labelRatio = median(appTimes) / median(labelTimes);
        const double memoryRatio = median(_peaks["BM_Quintara"]) / median(_peaks["BM_BareWindow"]);
        std::printf("  ratio to the label window: time %.2f (goal at most %.2f: %s)\n", labelRatio, kLabelTimeGoal,
                    verdict(labelRatio, kLabelTimeGoal));
        std::printf("  ratio to the bare window: time %.2f (goal at most %.2f: %s), peak memory %.2f (goal at most "
                    "%.2f: %s)\n",
                    timeRatio, kTimeGoal, verdict(timeRatio, kTimeGoal), memoryRatio, kMemoryGoal,
                    verdict(memoryRatio, kMemoryGoal));
        double load[3] = {0, 0, 0};
        if (::getloadavg(load, 3) == 3) {
            std::printf("  load average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
        }
    }

private:
    std::map<std::string, std::vector<double>> _times;
    std::map<std::string, std::vector<double>> _peaks;
    int _errors = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Setup& s = setup();
    s.app = envOr("QUINTARA_STARTUP_APP", STARTUP_APP);
    s.bare = envOr("QUINTARA_STARTUP_BARE", STARTUP_BARE);
    s.launches = std::max(kMinimumLaunches, std::atoi(envOr("STARTUP_LAUNCHES", "20").c_str()));
    s.scratch = freshFolder(fs::temp_directory_path(), "quintara-startup-");
    s.display = std::make_unique<Display>();

    double load[3] = {0, 0, 0};
    if (::getloadavg(load, 3) == 3) {
        std::printf("Load average at the start: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    }
    try {
        // One unmeasured launch each brings both programs' files into the page cache.
        launchBare();
        launchLabel();
        launchApp();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    for (int i = 1; i <= s.launches; ++i) {
        const std::string round = "/launch:" + std::to_string(i);
        benchmark::RegisterBenchmark(("BM_BareWindow" + round).c_str(), measure, &launchBare)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LabelWindow" + round).c_str(), measure, &launchLabel)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Quintara" + round).c_str(), measure, &launchApp)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    s.display.reset();
    std::error_code ignored;
    fs::remove_all(s.scratch, ignored);
    return 0;
}
