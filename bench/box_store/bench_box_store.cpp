// The box store against SQLite on the program's own records. Both sides hold
// the same key records; SQLite keeps them in a table with one column per entry
// (numbers and stars as integer columns), the most favourable layout for it.
//
// Data lives in $BOX_BENCH_DIR (default /tmp/box_bench_data), which must be on
// a real disk for the durable cases to mean anything.

#include "box_store/box_codec.h"
#include "box_store/box_format.h"
#include "box_store/box_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both sides of a comparison use the same count, so their rates can be compared directly. The
// benchmark names carry 100k and 10k as plain text and do not follow a change made here.
constexpr int kOpenRecords = 100000;
constexpr int kSingleWrites = 1000;
constexpr int kBatchRecords = 10000;
constexpr int kCompactRecords = 100000;

fs::path benchDir()
{
    const char* dir = std::getenv("BOX_BENCH_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path("/tmp/box_bench_data");
}

// Deletes what an earlier run or iteration left under this name, so two cases must not share a
// name, and a store or database inside must be closed before the next call.
fs::path freshDir(const std::string& name)
{
    const fs::path dir = benchDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Holds for 0 to 99 only: 7 gives "07" and 42 gives "42", but 100 would start with ':', the
// character after '9'.
std::string twoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The stored form of a local key, as the local database writes it.
struct KeyRow {
    std::int64_t numbers[5];
    std::int64_t stars[2];
    std::string date;
    std::string createdAt;
    std::string targetDrawDate;
};

// The row depends on i alone, so both sides can build the same record without sharing data. For i
// = 0 the numbers are 1, 12, 23, 34, 45, the stars 1 and 6, and createdAt is
// 2025-03-01T18:00:00.100.
KeyRow keyRow(int i)
{
    KeyRow row{};
    for (int k = 0; k < 5; ++k) {
        // The offsets 0, 11, 22, 33 and 44 are all below 50, so the five numbers differ for a
        // given i. They are not sorted: i = 1 gives 8, 19, 30, 41, 2.
        row.numbers[k] = 1 + (i * 7 + k * 11) % 50;
    }
    row.stars[0] = 1 + i % 12;
    // A shift of 5 is no multiple of 12, so the two stars differ even when the second wraps: i = 7
    // gives 8 and 1.
    row.stars[1] = 1 + (i + 5) % 12;
    // Days stop at 28, which leaves the 31st free to mark the live frames in compactionSource().
    const int day = 1 + i % 28;
    row.date = "2025-03-" + twoDigits(day);
    // The fraction runs from 100 to 999, so it keeps three digits without padding. For i = 75 the
    // result is 2025-03-20T18:15:01.175.
    row.createdAt =
        row.date + "T18:" + twoDigits(i % 60) + ":" + twoDigits((i / 60) % 60) + "." + std::to_string(100 + i % 900);
    row.targetDrawDate = row.date + "T20:00:00.000";
    return row;
}

// The entries that do not come from the row must agree with the literals in Insert's SQL: 'local',
// two NULLs, and 0 for false. Otherwise the two sides would no longer hold the same records.
BoxValue toRecord(const KeyRow& row)
{
    return BoxValue::Map{
        {"numbers", BoxValue::IntList(row.numbers, row.numbers + 5)},
        {"stars", BoxValue::IntList(row.stars, row.stars + 2)},
        {"date", row.date},
        {"source", "local"},
        {"matched_numbers", nullptr},
        {"matched_stars", nullptr},
        {"created_at", row.createdAt},
        {"target_draw_date", row.targetDrawDate},
        {"synced_to_server", false},
    };
}

// Keys run from first to first + count - 1 and equal the index given to keyRow(), just as the
// SQLite side uses that index as the row id.
std::vector<std::pair<BoxKey, BoxValue>> records(int count, int first = 0)
{
    std::vector<std::pair<BoxKey, BoxValue>> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = first; i < first + count; ++i) {
        entries.emplace_back(static_cast<std::uint32_t>(i), toRecord(keyRow(i)));
    }
    return entries;
}

// ---- SQLite helpers ----

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before sqlite3_free() releases it. It can
        // be null, hence the fallback text.
        const std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(std::string(sql) + ": " + message);
    }
}

// The caller owns the connection and closes it with sqlite3_close(), after finalizing its
// statements.
sqlite3* openDb(const fs::path& file, const char* journalMode)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        throw std::runtime_error("cannot open " + file.string());
    }
    exec(db, (std::string("PRAGMA journal_mode=") + journalMode).c_str());
    // This setting belongs to the connection and is not stored in the file, so it has to be given
    // at each open. FULL makes a commit wait until its data is synced to disk.
    exec(db, "PRAGMA synchronous=FULL");
    // An INTEGER PRIMARY KEY is the rowid itself, so the table is stored in id order and a SELECT
    // ordered by id needs no separate sort.
    exec(db, "CREATE TABLE IF NOT EXISTS local_keys(id INTEGER PRIMARY KEY, n1 INTEGER, n2 INTEGER, n3 INTEGER,"
             " n4 INTEGER, n5 INTEGER, s1 INTEGER, s2 INTEGER, date TEXT, source TEXT, matched_numbers INTEGER,"
             " matched_stars INTEGER, created_at TEXT, target_draw_date TEXT, synced_to_server INTEGER)");
    return db;
}

// Prepares the statement once and reuses it, so the inserts do not pay for parsing SQL again. It
// must be destroyed before sqlite3_close(), which refuses to close a connection with an open
// statement; that is why callers keep it in an inner block.
class Insert {
public:
    explicit Insert(sqlite3* db)
    {
        sqlite3_prepare_v2(db,
                           "INSERT INTO local_keys VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 'local', NULL, NULL,"
                           " ?10, ?11, 0)",
                           -1, &_statement, nullptr);
    }
    ~Insert() { sqlite3_finalize(_statement); }
    // A copy would finalize the same statement a second time.
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    void run(int id, const KeyRow& row)
    {
        // Parameters count from 1: the id is 1, the numbers are 2 to 6, the stars 7 and 8, and the
        // texts 9 to 11. All are bound again on each run, so nothing carries over from the
        // previous row.
        sqlite3_bind_int64(_statement, 1, id);
        for (int k = 0; k < 5; ++k) {
            sqlite3_bind_int64(_statement, 2 + k, row.numbers[k]);
        }
        sqlite3_bind_int64(_statement, 7, row.stars[0]);
        sqlite3_bind_int64(_statement, 8, row.stars[1]);
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. The row must
        // therefore stay alive until the step is done, which holds even for a temporary keyRow(i)
        // passed as the argument.
        sqlite3_bind_text(_statement, 9, row.date.c_str(), static_cast<int>(row.date.size()), SQLITE_STATIC);
        sqlite3_bind_text(_statement, 10, row.createdAt.c_str(), static_cast<int>(row.createdAt.size()), SQLITE_STATIC);
        sqlite3_bind_text(_statement, 11, row.targetDrawDate.c_str(), static_cast<int>(row.targetDrawDate.size()),
                          SQLITE_STATIC);
        // An INSERT yields no rows, so success is SQLITE_DONE. An id that is already in the table
        // ends here with an exception.
        if (sqlite3_step(_statement) != SQLITE_DONE) {
            throw std::runtime_error("insert failed");
        }
        // Without the reset, the binds of the next run would be refused.
        sqlite3_reset(_statement);
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

// The column must not be NULL, because the string is built from the pointer as it is. The copy is
// needed since SQLite's text is valid only until the next step or finalize.
std::string columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

BoxValue nullableInt(sqlite3_stmt* statement, int column)
{
    // sqlite3_column_int64() returns 0 for NULL, so the type is tested first to keep NULL apart
    // from a stored 0.
    return sqlite3_column_type(statement, column) == SQLITE_NULL ? BoxValue()
                                                                 : BoxValue(sqlite3_column_int64(statement, column));
}

// ---- open and index 100,000 records vs SELECT of the same rows ----

const fs::path& openBoxDir()
{
    // A static local is filled on the first call only. The benchmark library may call a benchmark
    // function several times while it looks for an iteration count, and those calls share this one
    // box.
    static const fs::path dir = [] {
        const fs::path d = freshDir("open_box");
        // The store goes out of scope before the path is returned, so the benchmark does not open
        // the folder while this store still holds it.
        BoxStore store(d);
        store.openBox("local_keys").putAll(records(kOpenRecords));
        return d;
    }();
    return dir;
}

const fs::path& openDbFile()
{
    static const fs::path file = [] {
        const fs::path f = freshDir("open_sqlite") / "keys.db";
        sqlite3* db = openDb(f, "DELETE");
        // One transaction around all the inserts means one durable commit in place of 100,000,
        // which keeps the setup short.
        exec(db, "BEGIN");
        {
            Insert insert(db);
            for (int i = 0; i < kOpenRecords; ++i) {
                insert.run(i, keyRow(i));
            }
        }
        exec(db, "COMMIT");
        sqlite3_close(db);
        return f;
    }();
    return file;
}

void BM_BoxOpen100k(benchmark::State& state)
{
    const fs::path& dir = openBoxDir();
    for (auto _ : state) {
        BoxStore store(dir);
        const Box& box = store.openBox("local_keys");
        if (box.size() != kOpenRecords) {
            state.SkipWithError("wrong record count");
        }
        benchmark::DoNotOptimize(box.viewAt(kOpenRecords / 2).find("stars"));
    }
    state.SetItemsProcessed(state.iterations() * kOpenRecords);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(dir / "local_keys.box")));
}

void BM_SqliteSelect100k(benchmark::State& state)
{
    const fs::path& file = openDbFile();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT id, n1, n2, n3, n4, n5, s1, s2, date, source, matched_numbers, matched_stars,"
                           " created_at, target_draw_date, synced_to_server FROM local_keys ORDER BY id",
                           -1, &statement, nullptr);
        // The rows become the same key and map pairs that records() makes, so the measured time
        // includes building values and not just stepping through the table.
        std::vector<std::pair<BoxKey, BoxValue>> rows;
        rows.reserve(kOpenRecords);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            BoxValue::IntList numbers(5);
            for (int k = 0; k < 5; ++k) {
                // Result columns count from 0, unlike bind parameters: the id is column 0, the
                // numbers are 1 to 5, and the stars 6 and 7.
                numbers[static_cast<std::size_t>(k)] = sqlite3_column_int64(statement, 1 + k);
            }
            rows.emplace_back(static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0)),
                              BoxValue::Map{
                                  {"numbers", std::move(numbers)},
                                  {"stars", BoxValue::IntList{sqlite3_column_int64(statement, 6),
                                                              sqlite3_column_int64(statement, 7)}},
                                  {"date", columnText(statement, 8)},
                                  {"source", columnText(statement, 9)},
                                  {"matched_numbers", nullableInt(statement, 10)},
                                  {"matched_stars", nullableInt(statement, 11)},
                                  {"created_at", columnText(statement, 12)},
                                  {"target_draw_date", columnText(statement, 13)},
                                  {"synced_to_server", sqlite3_column_int64(statement, 14) != 0},
                              });
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (rows.size() != kOpenRecords) {
            state.SkipWithError("wrong row count");
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kOpenRecords);
}

// ---- 1,000 single durable writes ----

void BM_BoxDurableAdds(benchmark::State& state)
{
    const fs::path dir = freshDir("adds_box");
    BoxStore store(dir);
    Box& box = store.openBox("local_keys");
    // Runs on across iterations, so a further iteration would add new records and not repeat the
    // earlier ones.
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < kSingleWrites; ++n, ++i) {
            box.add(toRecord(keyRow(i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kSingleWrites);
}

// Argument: 0 = journal_mode DELETE, 1 = WAL; synchronous=FULL either way.
void BM_SqliteDurableInserts(benchmark::State& state)
{
    const bool wal = state.range(0) != 0;
    const fs::path dir = freshDir(wal ? "adds_sqlite_wal" : "adds_sqlite_delete");
    sqlite3* db = openDb(dir / "keys.db", wal ? "WAL" : "DELETE");
    state.SetLabel(wal ? "journal_mode=WAL synchronous=FULL" : "journal_mode=DELETE synchronous=FULL");
    // Must not restart with an iteration: i is the primary key, and a repeated id would make the
    // insert fail.
    int i = 0;
    {
        Insert insert(db);
        for (auto _ : state) {
            for (int n = 0; n < kSingleWrites; ++n, ++i) {
                insert.run(i, keyRow(i)); // autocommit: one transaction each
            }
        }
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kSingleWrites);
}

// ---- one batch of 10,000 records ----

void BM_BoxPutAll10k(benchmark::State& state)
{
    const auto batch = records(kBatchRecords);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = freshDir("batch_box");
        {
            BoxStore store(dir);
            Box& box = store.openBox("local_keys");
            state.ResumeTiming();
            box.putAll(batch);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatchRecords);
}

void BM_SqliteTransaction10k(benchmark::State& state)
{
    // The rows are made ahead of the loop, as the box case does with its batch, so generating them
    // is not measured.
    std::vector<KeyRow> rows;
    for (int i = 0; i < kBatchRecords; ++i) {
        rows.push_back(keyRow(i));
    }
    state.SetLabel("journal_mode=DELETE synchronous=FULL");
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = freshDir("batch_sqlite");
        sqlite3* db = openDb(dir / "keys.db", "DELETE");
        state.ResumeTiming();
        exec(db, "BEGIN");
        {
            // Preparing and finalizing the statement lie inside the measured time, between BEGIN
            // and COMMIT.
            Insert insert(db);
            for (int i = 0; i < kBatchRecords; ++i) {
                insert.run(i, rows[static_cast<std::size_t>(i)]);
            }
        }
        // The commit is where the batch is made durable, so the clock stops only after it.
        exec(db, "COMMIT");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatchRecords);
}

// ---- compaction of 100,000 live records among 100,000 obsolete frames ----

struct CompactionSource {
    fs::path log;
    // Sum of the live frames' lengths alone. It is the log size expected after compaction and the
    // number of bytes the plain copy transfers.
    std::uint64_t liveBytes = 0;
};

// Each record's obsolete frame is followed by its live one, so the live bytes
// lie scattered through the whole log.
const CompactionSource& compactionSource()
{
    static const CompactionSource source = [] {
        CompactionSource s;
        s.log = freshDir("compact_source") / "local_keys.box";
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < kCompactRecords; ++i) {
            KeyRow row = keyRow(i);
            const BoxValue obsolete = toRecord(row);
            // keyRow() does not produce the 31st, so the live record differs from its obsolete
            // one, while the date keeps its length of ten characters. createdAt was composed
            // earlier and stays as it was.
            row.date = "2025-03-31";
            const BoxValue live = toRecord(row);
            BoxCodec::appendFrame(bytes, static_cast<std::uint32_t>(i), &obsolete);
            // Same key as the frame just before it, so this later frame is the one that counts.
            // Only its length is added to liveBytes.
            s.liveBytes += BoxCodec::appendFrame(bytes, static_cast<std::uint32_t>(i), &live);
        }
        std::FILE* file = std::fopen(s.log.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return s;
    }();
    return source;
}

void BM_BoxCompact100kLive100kObsolete(benchmark::State& state)
{
    const CompactionSource& source = compactionSource();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = freshDir("compact_box");
        // Compaction changes the log, so each iteration works on a new copy and the shared source
        // stays intact.
        fs::copy_file(source.log, dir / "local_keys.box");
        {
            BoxStore store(dir);
            Box& box = store.openBox("local_keys");
            // Confirms that opening found one obsolete frame per record; otherwise the run would
            // measure a different amount of work.
            if (box.obsoleteFrames() != kCompactRecords) {
                state.SkipWithError("unexpected obsolete count");
            }
            state.ResumeTiming();
            box.compact();
            state.PauseTiming();
            // An exact match is required, so a compacted log that kept an obsolete frame or lost a
            // live one is reported.
            if (box.logSize() != source.liveBytes) {
                state.SkipWithError("unexpected compacted size");
            }
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(source.liveBytes));
}

// The floor for compaction: copy as many bytes as it keeps, with the same
// buffer size, make the copy durable, rename it over the original and make the
// rename durable (the folder synced), as compaction must.
void BM_CopyRenameSyncFolder(benchmark::State& state)
{
    const CompactionSource& source = compactionSource();
    std::vector<char> buffer(BoxFormat::kCopyBufferSize);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = freshDir("copy");
        fs::copy_file(source.log, dir / "local_keys.box");
        state.ResumeTiming();
        const fs::path temporary = dir / "local_keys.copy";
        const int in = ::open((dir / "local_keys.box").c_str(), O_RDONLY);
        const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::uint64_t left = source.liveBytes;
        while (left > 0) {
            const auto n = ::read(in, buffer.data(), std::min<std::uint64_t>(left, buffer.size()));
            if (n <= 0 || ::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
                state.SkipWithError("copy failed");
                break;
            }
            left -= static_cast<std::uint64_t>(n);
        }
        ::fdatasync(out);
        ::close(out);
        ::close(in);
        fs::rename(temporary, dir / "local_keys.box");
        const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(folder);
        ::close(folder);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(source.liveBytes));
}

// ---- memory of an open box ----

// Bytes per record of every run (with repetitions, one per repetition).
std::vector<double>& memoryPerRecord()
{
    static std::vector<double> runs;
    return runs;
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What one record costs in memory once 100,000 are open (the key index and the
// values as the box holds them), against its size on disk: the heap in use,
// as the allocator counts it (its own overhead included), before and after.
void BM_BoxMemoryPerRecord(benchmark::State& state)
{
    const fs::path& dir = openBoxDir();
    double perRecord = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        {
            BoxStore store(dir);
            const Box& box = store.openBox("local_keys");
            perRecord = static_cast<double>(heapInUse() - before) / static_cast<double>(box.size());
            benchmark::DoNotOptimize(box.size());
        }
    }
    state.counters["bytes_per_record"] = perRecord;
    state.counters["disk_bytes_per_record"] =
        static_cast<double>(fs::file_size(dir / "local_keys.box")) / static_cast<double>(kOpenRecords);
    memoryPerRecord().push_back(perRecord);
}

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
                    cpuSeconds[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
                }
                if (median) {
                    medians.insert(name);
                }
            }
        }
    }
    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
    std::set<std::string> medians;
};

} // namespace

// Opening is CPU work on a warm page cache; the rest waits for the disk, so
// their rates are taken over wall-clock time.
BENCHMARK(BM_BoxOpen100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSelect100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxDurableAdds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SqliteDurableInserts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BoxPutAll10k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteTransaction10k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoxCompact100kLive100kObsolete)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyRenameSyncFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoxMemoryPerRecord)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto time = [&](const std::map<std::string, double>& times, const char* name) {
        const auto found = times.find(name);
        return found == times.end() ? 0.0 : found->second;
    };
    // Wall time counts the disk's waits, processor time this process's work.
    const auto ratio = [&](const char* what, const char* a, const char* b, const char* goal) {
        const double wall = time(reporter.seconds, a) / time(reporter.seconds, b);
        const double cpu = time(reporter.cpuSeconds, a) / time(reporter.cpuSeconds, b);
        if (std::isfinite(wall) && std::isfinite(cpu)) {
            std::printf("%s: %.2f wall, %.2f processor (goal %s)\n", what, wall, cpu, goal);
        }
    };
    ratio("one putAll of 10,000 records / one SQLite transaction of them", "BM_BoxPutAll10k/real_time",
          "BM_SqliteTransaction10k/real_time", "1.0");
    ratio("compaction / copy + rename + folder sync of the same bytes", "BM_BoxCompact100kLive100kObsolete/real_time",
          "BM_CopyRenameSyncFolder/real_time", "1.2");
    if (std::vector<double> runs = memoryPerRecord(); !runs.empty()) {
        std::sort(runs.begin(), runs.end());
        const double median = runs[runs.size() / 2];
        std::printf("memory per record after opening 100,000: %.0f B, median of %zu runs: %.2f x the goal of 400 B\n",
                    median, runs.size(), median / 400.0);
    }
    benchmark::Shutdown();
    return 0;
}
