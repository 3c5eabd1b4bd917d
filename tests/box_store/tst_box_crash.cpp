#include "box_store/box_store.h"
#include "box_test_support.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string_view>
#include <thread>
#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace BoxTest;

namespace {

constexpr int kBatchSize = 20;

// A record that names its serial number; sizes vary so that kills tear frames
// of many lengths.
BoxValue recordFor(std::int64_t serial)
{
    BoxValue record = keyRecord(static_cast<int>(serial % 100000));
    record.set("serial", serial);
    record.set("note", std::string(static_cast<std::size_t>(serial % 1500), 'n'));
    return record;
}

// Batch records are larger, so that a batch's append takes long enough to be
// cut short by a kill now and then.
BoxValue batchRecord(std::int64_t serial, int part)
{
    BoxValue record = recordFor(serial);
    record.set("part", part);
    record.set("note", std::string(8000 + static_cast<std::size_t>(part), 'b'));
    return record;
}

BoxKey batchKey(std::int64_t serial, int part)
{
    return std::to_string(serial) + "_" + std::to_string(part);
}

// One acknowledged write: add() returned `key`, or putAll() of a batch returned.
struct Ack {
    std::uint32_t key;
    std::uint32_t serial;
    std::uint32_t batch;
};

// Hands one acknowledgement to the parent; false when the parent has gone.
bool report(int ackFd, const Ack& ack)
{
#ifdef Q_OS_WIN
    static_cast<void>(ackFd);
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &ack, sizeof ack, &written, nullptr) && written == sizeof ack;
#else
    return write(ackFd, &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack);
#endif
}

// The child: write until killed, reporting each write once it returned. Every
// sixteenth write is a batch of kBatchSize records in one putAll (one large
// append, which a kill can tear); each write is followed by a put of one fixed
// key, so compactions happen too.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int round, int ackFd)
{
    try {
        BoxStore store(folder);
        store.setLogSink([](std::string_view) {});
        Box& box = store.openBox("local_keys");
        for (std::uint32_t i = 0;; ++i) {
            const std::uint32_t serial = static_cast<std::uint32_t>(round) * 100000U + i;
            Ack ack{0, serial, 0};
            if (i % 16 == 15) {
                std::vector<std::pair<BoxKey, BoxValue>> entries;
                for (int part = 0; part < kBatchSize; ++part) {
                    entries.emplace_back(batchKey(serial, part), batchRecord(serial, part));
                }
                box.putAll(entries);
                ack.batch = 1;
            } else {
                ack.key = box.add(recordFor(serial));
            }
            if (!report(ackFd, ack)) {
                std::_Exit(3);
            }
            box.put("progress", static_cast<std::int64_t>(serial));
        }
    } catch (...) {
        std::_Exit(2);
    }
}

// Runs one writer until it is killed at a random moment after its first write
// and answers the acknowledgements it sent (the bytes of whole Ack records).
#ifdef Q_OS_WIN
// The writer is another process of this program, ended by TerminateProcess:
// what a crash or a power cut leaves, with Windows' own files.
bool runWriterAndKill(const std::filesystem::path& folder, int round, std::mt19937& random, std::string& acks)
{
    HelperProcess child({"--writer", folder.string(), std::to_string(round)});
    acks = child.readSome(); // it is writing
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 175000));
    child.kill();
    const bool killed = child.wait() == HelperProcess::kKilledStatus;
    acks += child.readToEnd();
    return killed && !acks.empty();
}
#else
bool runWriterAndKill(const std::filesystem::path& folder, int round, std::mt19937& random, std::string& acks)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(folder, round, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 175000));
    kill(child, SIGKILL);
    int status = 0;
    const bool reaped = waitpid(child, &status, 0) == child;
    char buffer[4096];
    for (ssize_t got = read(fds[0], buffer, sizeof buffer); got > 0; got = read(fds[0], buffer, sizeof buffer)) {
        acks.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
#endif

} // namespace

class TestBoxCrash : public QObject {
    Q_OBJECT

private slots:
    void acknowledgedRecordsSurviveKillsAtRandomMoments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::filesystem::path folder = toPath(dir.path());
        std::mt19937 random(4242);
        std::map<std::uint32_t, std::uint32_t> acknowledged; // key → serial
        std::vector<std::uint32_t> batches;                  // serials
        int recoveries = 0;
        QElapsedTimer timer;
        timer.start();

        const int rounds = 60;
        for (int round = 1; round <= rounds; ++round) {
            std::string acks;
            QVERIFY2(runWriterAndKill(folder, round, random, acks), "the writer failed before it was killed");
            for (std::size_t at = 0; at + sizeof(Ack) <= acks.size(); at += sizeof(Ack)) {
                Ack ack{};
                std::memcpy(&ack, acks.data() + at, sizeof ack);
                if (ack.batch != 0) {
                    batches.push_back(ack.serial);
                } else {
                    acknowledged[ack.key] = ack.serial;
                }
            }

            LogLines log;
            BoxStore store(folder);
            store.setLogSink([&log](std::string_view line) { log.lines.emplace_back(line); });
            Box& box = store.openBox("local_keys");
            recoveries += log.contains("Recovering corrupted box.") ? 1 : 0;
            for (const auto& [key, serial] : acknowledged) {
                const std::optional<BoxValue> value = box.get(key);
                QVERIFY2(value.has_value(), qPrintable(QStringLiteral("round %1 lost key %2").arg(round).arg(key)));
                QVERIFY(*value == recordFor(serial));
            }
            for (const std::uint32_t serial : batches) {
                for (int part = 0; part < kBatchSize; ++part) {
                    const std::optional<BoxValue> value = box.get(batchKey(serial, part));
                    QVERIFY2(value.has_value(),
                             qPrintable(QStringLiteral("round %1 lost batch %2").arg(round).arg(serial)));
                    QVERIFY(*value == batchRecord(serial, part));
                }
            }
            // Unacknowledged records (the write in flight) may be there, but whole.
            for (std::size_t i = 0; i < box.size(); ++i) {
                const BoxValue& value = box.valueAt(i);
                if (box.keyAt(i) == BoxKey("progress")) {
                    QCOMPARE(value.type(), BoxValue::Type::Integer);
                    continue;
                }
                const BoxValue* serial = value.find("serial");
                QVERIFY(serial != nullptr);
                const BoxValue* part = value.find("part");
                QVERIFY(value == (part != nullptr ? batchRecord(serial->asInt(), static_cast<int>(part->asInt()))
                                                  : recordFor(serial->asInt())));
            }
            // The box stays writable after every kind of interruption.
            const std::uint32_t serial = static_cast<std::uint32_t>(round) * 100000U + 99999U;
            acknowledged[box.add(recordFor(serial))] = serial;
        }
        qInfo("%d rounds: %zu acknowledged adds, %zu acknowledged batches, %d opens cut a torn tail, %lld ms", rounds,
              acknowledged.size(), batches.size(), recoveries, static_cast<long long>(timer.elapsed()));
        QVERIFY(acknowledged.size() > static_cast<std::size_t>(3 * rounds));
        QVERIFY(!batches.empty());
    }
};

int main(int argc, char* argv[])
{
    // The writer role of the Windows run (see runWriterAndKill).
    if (argc == 4 && std::string_view(argv[1]) == "--writer") {
        writeUntilKilled(std::filesystem::path(argv[2]), std::atoi(argv[3]), -1);
    }
    TestBoxCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_box_crash.moc"
