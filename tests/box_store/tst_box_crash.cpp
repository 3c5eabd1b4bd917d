#include "box_store/box_store.h"
#include "box_test_support.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
                box.putAll(std::move(entries));
                ack.batch = 1;
            } else {
                ack.key = box.add(recordFor(serial));
            }
            if (write(ackFd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) {
                _exit(3);
            }
            box.put("progress", static_cast<std::int64_t>(serial));
        }
    } catch (...) {
        _exit(2);
    }
}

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
            int fds[2];
            QCOMPARE(pipe(fds), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                close(fds[0]);
                writeUntilKilled(folder, round, fds[1]);
            }
            close(fds[1]);
            std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 175000));
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the writer failed before it was killed");
            Ack ack{};
            while (read(fds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) {
                if (ack.batch != 0) {
                    batches.push_back(ack.serial);
                } else {
                    acknowledged[ack.key] = ack.serial;
                }
            }
            close(fds[0]);

            LogLines log;
            BoxStore store(folder);
            store.setLogSink([&log](std::string_view line) { log.lines.emplace_back(line); });
            Box& box = store.openBox("local_keys");
            recoveries += log.contains("Recovering corrupted box.") ? 1 : 0;
            for (const auto& [key, serial] : acknowledged) {
                const BoxValue* value = box.get(key);
                QVERIFY2(value != nullptr, qPrintable(QStringLiteral("round %1 lost key %2").arg(round).arg(key)));
                QVERIFY(*value == recordFor(serial));
            }
            for (const std::uint32_t serial : batches) {
                for (int part = 0; part < kBatchSize; ++part) {
                    const BoxValue* value = box.get(batchKey(serial, part));
                    QVERIFY2(value != nullptr,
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

QTEST_APPLESS_MAIN(TestBoxCrash)
#include "tst_box_crash.moc"
