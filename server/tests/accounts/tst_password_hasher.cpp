#include "accounts/password_hasher.h"
#include "http/admission.h"
#include "http/api_error.h"
#include "http/worker_pool.h"

#include <QTest>

#include <sodium.h>

#include <atomic>
#include <cstdint>
#include <sched.h>
#include <thread>

using namespace std::chrono_literals;
using server::Admission;
using server::ApiError;
using server::PasswordHasher;

namespace {

PasswordHasher::Options minimal(int count, int maxWaiting = 0)
{
    PasswordHasher::Options options;
    options.cost = PasswordHasher::Cost::Minimal;
    options.slotCount = count;
    options.maxWaiting = maxWaiting;
    return options;
}

// The status a call ends with: 0 when it returns.
template <typename Call> int statusOf(Call call)
{
    try {
        call();
        return 0;
    } catch (const ApiError& error) {
        return error.status();
    }
}

} // namespace

class TestPasswordHasher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    // Hashes made here and by libsodium verify with either.
    void hashesVerifyBothWays()
    {
        PasswordHasher hasher(minimal(2));
        const QString ours = hasher.hash(QStringLiteral("correct horse"));
        QVERIFY2(ours.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$")), qPrintable(ours));
        QVERIFY(hasher.verify(ours, QStringLiteral("correct horse")));
        QVERIFY(!hasher.verify(ours, QStringLiteral("correct horsE")));
        const QByteArray oursLatin1 = ours.toLatin1();
        QCOMPARE(crypto_pwhash_str_verify(oursLatin1.constData(), "correct horse", 13), 0);

        char theirs[crypto_pwhash_STRBYTES];
        using Cost = std::pair<unsigned long long, std::size_t>;
        for (const auto& [ops, memory] :
             {Cost{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}, Cost{3, 256 * 1024}}) {
            QCOMPARE(crypto_pwhash_str(theirs, "battery staple", 14, ops, memory), 0);
            QVERIFY2(hasher.verify(QString::fromLatin1(theirs), QStringLiteral("battery staple")), theirs);
            QVERIFY(!hasher.verify(QString::fromLatin1(theirs), QStringLiteral("battery stapler")));
        }
        char older[crypto_pwhash_argon2i_STRBYTES];
        QCOMPARE(crypto_pwhash_argon2i_str(older, "battery staple", 14, 3, 32 * 1024), 0);
        QVERIFY(hasher.verify(QString::fromLatin1(older), QStringLiteral("battery staple")));
    }

    void malformedStoredHashesDoNotVerify_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("another scheme") << QStringLiteral("$2b$12$abcdefghijklmnopqrstuv");
        QTest::newRow("argon2d") << QStringLiteral("$argon2d$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo");
        QTest::newRow("no hash") << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ");
        QTest::newRow("bad base64") << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$c2F*dHNhbHQ$aGFzaGhhc2hoYXNo");
        QTest::newRow("too little memory") << QStringLiteral("$argon2id$v=19$m=4,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
        QTest::newRow("a terabyte") << QStringLiteral("$argon2id$v=19$m=1073741824,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
        QTest::newRow("unknown version") << QStringLiteral("$argon2id$v=20$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
    }
    void malformedStoredHashesDoNotVerify()
    {
        QFETCH(QString, stored);
        PasswordHasher hasher(minimal(1));
        QVERIFY(!hasher.verify(stored, QStringLiteral("anything")));
    }

    // The slots follow the processors this process may run on.
    void slotsFollowTheAffinityMask()
    {
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        const int narrowed = server::usableProcessors();
        const int made = PasswordHasher(minimal(0)).slotCount();
        QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
        QCOMPARE(narrowed, 1);
        QCOMPARE(made, 1);
        QCOMPARE(server::usableProcessors(), CPU_COUNT(&all));
    }

    // Each slot hashes on a processor of its own, and gives the thread back
    // its processors afterwards: a worker is not left bound to one of them.
    void aHashLeavesItsThreadsProcessorsAsTheyWere()
    {
        cpu_set_t before;
        QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
        PasswordHasher hasher(minimal(0));
        // A cost of a megabyte: long enough to run on the slot's processor.
        char stored[crypto_pwhash_STRBYTES];
        QCOMPARE(crypto_pwhash_str(stored, "correct horse", 13, 1, 1024 * 1024), 0);
        QVERIFY(hasher.verify(QString::fromLatin1(stored), QStringLiteral("correct horse")));
        QVERIFY(!hasher.verify(QString::fromLatin1(stored), QStringLiteral("wrong horse")));
        cpu_set_t after;
        QCOMPARE(sched_getaffinity(0, sizeof after, &after), 0);
        QVERIFY(CPU_EQUAL(&before, &after));
    }

    // Work for nobody is refused with 503 before it is hashed.
    void requestsNotWorthAHashAreRefused_data()
    {
        QTest::addColumn<int>("queuedMs");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("status");
        QTest::newRow("fresh, client there") << 0 << false << 0;
        QTest::newRow("client gone") << 0 << true << 503;
        // The minimal cost's microsecond hashes: half a second behind other work is not late.
        QTest::newRow("queued half a second, minimal cost") << 500 << false << 0;
        QTest::newRow("queued past its admission deadline") << 2'500 << false << 503;
    }
    void requestsNotWorthAHashAreRefused()
    {
        QFETCH(int, queuedMs);
        QFETCH(bool, gone);
        QFETCH(int, status);
        PasswordHasher hasher(minimal(1));
        const QString stored = hasher.hash(QStringLiteral("correct horse"));
        const Admission admission{std::chrono::milliseconds(queuedMs), [gone] {
                                      return gone;
                                  }};
        const Admission::Scope scope(admission);
        QCOMPARE(statusOf([&] { hasher.verify(stored, QStringLiteral("correct horse")); }), status);
        QCOMPARE(statusOf([&] { hasher.hash(QStringLiteral("x")); }), status);
    }

    // A burst's last answers take at most about twice the time the full line
    // takes to clear: the window a request may spend queued follows the
    // recent hash time, however short that is against a fixed deadline.
    void theAdmissionWindowFollowsTheLine_data()
    {
        QTest::addColumn<int>("hashMs");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("windowMs");
        QTest::newRow("no hash yet: the whole deadline") << 0 << 20 << 5 << 2'000;
        QTest::newRow("interactive cost, five slots") << 90 << 20 << 5 << 450;
        QTest::newRow("interactive cost, two slots") << 90 << 8 << 2 << 450;
        QTest::newRow("a slow machine: at most the deadline") << 700 << 20 << 5 << 2'000;
        QTest::newRow("a cheap hash: at least the floor") << 1 << 4 << 1 << 100;
    }
    void theAdmissionWindowFollowsTheLine()
    {
        QFETCH(int, hashMs);
        QFETCH(int, line);
        QFETCH(int, slotCount);
        QFETCH(int, windowMs);
        const auto hashTime = std::chrono::milliseconds(hashMs);
        const auto window =
            PasswordHasher::admissionWindow(hashTime, line, slotCount, PasswordHasher::kMinDeadline, 2'000ms);
        QCOMPARE(std::chrono::duration_cast<std::chrono::milliseconds>(window).count(), windowMs);
        // Queued at most the window, then hashed once: within twice the line's time.
        if (hashMs >= 10 && hashMs < 400)
            QVERIFY(window + hashTime <= 2 * hashTime * line / slotCount);
    }

    // The slots' memory stays with them: the same block serves the next hash,
    // and only a larger cost asks for a larger one.
    void aSlotKeepsItsMemory()
    {
        PasswordHasher::Block block;
        std::uint8_t* const first = block.reserve(64 * 1024);
        QVERIFY(first != nullptr);
        first[64 * 1024 - 1] = 1;
        QCOMPARE(block.reserve(64 * 1024), first);
        QCOMPARE(block.reserve(1024), first);
        std::uint8_t* const larger = block.reserve(8 * 1024 * 1024);
        QVERIFY(larger != nullptr);
        larger[8 * 1024 * 1024 - 1] = 1;
        QCOMPARE(block.reserve(8 * 1024 * 1024), larger);
    }

    // With every slot taken and the waiting line full, a request is answered at once.
    void aFullLineIsRefusedAtOnce()
    {
        PasswordHasher hasher(minimal(1, 1));
        QCOMPARE(hasher.maxWaiting(), 1);
        const QString stored = hasher.hash(QStringLiteral("correct horse"));
        auto held = hasher.occupyForTests();
        std::atomic<int> waiterStatus{-1};
        std::thread waiter(
            [&] { waiterStatus = statusOf([&] { hasher.verify(stored, QStringLiteral("correct horse")); }); });
        while (hasher.waiting() < 1) {
            std::this_thread::yield();
        }
        QCOMPARE(statusOf([&] { hasher.verify(stored, QStringLiteral("correct horse")); }), 503);
        QCOMPARE(statusOf([&] { hasher.hash(QStringLiteral("x")); }), 503);
        held.reset(); // the one in line gets the slot
        waiter.join();
        QCOMPARE(waiterStatus.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPasswordHasher)
#include "tst_password_hasher.moc"
