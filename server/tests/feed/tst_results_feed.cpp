#include "feed/results_feed.h"
#include "storage/database.h"
#include "storage/draw_store.h"
#include "storage/meta.h"
#include "storage/migrations.h"
#include "storage/seed_loader.h"
#include "test_database.h"
#include "test_server.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <thread>

using namespace server;

namespace {

const QByteArray kHeader = "draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n";
// The two newest shipped draws as shipped, and one made-up draw after them.
const QByteArray kStored1973 = "2026-08-18,1973,66,3,9,38,40,50,6,10,37281625\n";
const QByteArray kStored1974 = "2026-08-21,1974,67,10,14,15,19,45,4,12,49336597\n";
const QByteArray kNew1975 = "2026-08-25,1975,68,5,12,23,34,45,3,11,17000000\n";
const QByteArray kChanged1973 = "2026-08-18,1973,66,3,9,38,40,49,6,10,37281625\n";

// A one-connection-at-a-time HTTP service on a loopback port that answers
// each request with the next of `bodies` (status 200), then 404.
class ScriptedSource {
public:
    explicit ScriptedSource(QList<QByteArray> bodies)
        : _bodies(std::move(bodies))
        , _acceptor(_io, {boost::asio::ip::make_address("127.0.0.1"), 0})
    {
        _thread = std::thread([this] { serve(); });
    }
    ~ScriptedSource()
    {
        // A blocked accept wakes for a connection, not for a close from another thread.
        _stopping = true;
        boost::system::error_code ignored;
        boost::asio::io_context io;
        boost::asio::ip::tcp::socket wake(io);
        wake.connect(_acceptor.local_endpoint(), ignored);
        _thread.join();
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/draws.csv").arg(_acceptor.local_endpoint().port());
    }

private:
    void serve()
    {
        for (int i = 0;; ++i) {
            boost::system::error_code failure;
            boost::asio::ip::tcp::socket socket(_io);
            _acceptor.accept(socket, failure);
            if (failure || _stopping)
                return;
            boost::asio::streambuf request;
            boost::asio::read_until(socket, request, "\r\n\r\n", failure);
            const bool known = i < _bodies.size();
            const QByteArray body = known ? _bodies.at(i) : QByteArray("gone");
            const QByteArray reply =
                QByteArray(known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                "Content-Type: text/csv\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\n\r\n" + body;
            boost::asio::write(socket, boost::asio::buffer(reply.constData(), static_cast<std::size_t>(reply.size())),
                               failure);
        }
    }

    QList<QByteArray> _bodies;
    std::atomic<bool> _stopping = false;
    boost::asio::io_context _io;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::thread _thread;
};

} // namespace

// The scheduled import from a results source: what it takes, what it refuses,
// what it reports, and when it looks again.
class TestResultsFeed : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        _fresh = std::make_unique<TestDatabase::Fresh>(_dir->path());
        _db = Database::open(_fresh->url());
        Migrations::apply(*_db);
        QStringList errors;
        QVERIFY2(SeedLoader::ensureSeeded(*_db, QStringLiteral(QUINTARA_SERVER_SEED_DIR), &errors),
                 qPrintable(errors.join(u'\n')));
    }
    void cleanup()
    {
        _db.reset();
        _fresh.reset();
        _dir.reset();
    }

    void sourceRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a file") << "/var/lib/quintara-server/results.csv" << true;
        QTest::newRow("https") << "https://results.example.org/euromillions.csv" << true;
        QTest::newRow("plain http to this machine") << "http://127.0.0.1:8080/draws.csv" << true;
        QTest::newRow("plain http to localhost") << "http://localhost/draws.csv" << true;
        QTest::newRow("plain http elsewhere") << "http://results.example.org/draws.csv" << false;
        QTest::newRow("plain http to a look-alike") << "http://127.0.0.1.example.org/draws.csv" << false;
        QTest::newRow("another scheme") << "ftp://results.example.org/draws.csv" << false;
        QTest::newRow("a relative path") << "results.csv" << false;
        QTest::newRow("nothing") << "  " << false;
    }
    void sourceRules()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QString error;
        QCOMPARE(ResultsSource::parse(text, &error).has_value(), accepted);
        QCOMPARE(error.isEmpty(), accepted);
    }

    // New draws are added and the data revision raised; a row that disagrees
    // with a stored draw is reported and the stored draw kept.
    void fileSourceAddsNewDrawsAndKeepsStoredOnes()
    {
        const QString path = _dir->filePath(QStringLiteral("results.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHeader + kChanged1973 + kStored1974 + kNew1975);
        file.close();
        const qint64 revision = Meta::dataRevision(*_db);
        QString error;
        ResultsFeed feed(*ResultsSource::parse(path, &error));
        feed.check(*_db, QDateTime(QDate(2026, 8, 26), QTime(9, 0)));

        const std::vector<Draw> draws = DrawStore(*_db).loadDraws();
        QCOMPARE(draws.size(), std::size_t(1975));
        QCOMPARE(draws.back().date, QDate(2026, 8, 25));
        QCOMPARE(draws.back().numbers, (std::array<int, 5>{5, 12, 23, 34, 45}));
        QCOMPARE(draws.at(1972).numbers[4], 50); // 1973 as stored
        QVERIFY(Meta::dataRevision(*_db) > revision);
        const QJsonObject status = feed.status();
        QCOMPARE(status.value("added").toInt(), 1);
        QCOMPARE(status.value("failing").toBool(), false);
        const QJsonArray disagreements = status.value("disagreements").toArray();
        QCOMPARE(disagreements.size(), 1);
        QVERIFY2(disagreements.first().toString().startsWith("draw 1973 (2026-08-18): stored 3 9 38 40 50 + 6 10, "
                                                             "source 3 9 38 40 49 + 6 10"),
                 qPrintable(disagreements.first().toString()));

        // The same file again adds nothing and leaves the revision alone.
        const qint64 after = Meta::dataRevision(*_db);
        feed.check(*_db, QDateTime(QDate(2026, 8, 26), QTime(10, 0)));
        QCOMPARE(DrawStore(*_db).loadDraws().size(), std::size_t(1975));
        QCOMPARE(Meta::dataRevision(*_db), after);
    }

    void garbageAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a web page") << QByteArray("<html><body>Service unavailable</body></html>");
        QTest::newRow("a bad row beside a good one") << kHeader + kNew1975 + "2026-08-28,1976,69,5,5,23,34,45,3,11,\n";
        QTest::newRow("numbers out of range") << kHeader + "2026-08-25,1975,68,5,12,23,34,51,3,11,17000000\n";
    }
    void garbageAddsNothing()
    {
        QFETCH(QByteArray, text);
        const qint64 revision = Meta::dataRevision(*_db);
        const FeedOutcome outcome = applyResults(*_db, text);
        QVERIFY(!outcome.errors.isEmpty());
        QCOMPARE(outcome.added, 0);
        QCOMPARE(DrawStore(*_db).loadDraws().size(), std::size_t(1974));
        QCOMPARE(Meta::dataRevision(*_db), revision);
    }

    // Over HTTP: garbage first (nothing taken, the check fails), then a new
    // row, then a changed one; then the source is gone.
    void httpSourceServesNewChangedAndGarbage()
    {
        ScriptedSource source({"<html>oops</html>", kHeader + kStored1974 + kNew1975, kHeader + kChanged1973});
        QString error;
        ResultsFeed feed(*ResultsSource::parse(source.url(), &error));
        const QDateTime now(QDate(2026, 8, 26), QTime(9, 0));

        QCOMPARE(feed.check(*_db, now), std::chrono::seconds(600));
        QCOMPARE(feed.status().value("failing").toBool(), true);
        QCOMPARE(DrawStore(*_db).loadDraws().size(), std::size_t(1974));

        // Up to date now: the next look is at the next draw's expected time (Friday 21:00).
        QCOMPARE(feed.check(*_db, now), std::chrono::seconds(now.secsTo(QDateTime(QDate(2026, 8, 28), QTime(21, 0)))));
        QCOMPARE(feed.status().value("failing").toBool(), false);
        QCOMPARE(feed.status().value("added").toInt(), 1);
        QCOMPARE(DrawStore(*_db).loadDraws().back().drawNumber, 1975);

        feed.check(*_db, now);
        QCOMPARE(feed.status().value("disagreements").toArray().size(), 1);
        QCOMPARE(DrawStore(*_db).loadDraws().at(1972).numbers[4], 50);

        feed.check(*_db, now); // 404
        QCOMPARE(feed.status().value("failing").toBool(), true);
        QVERIFY(!feed.status().value("last_failure").isNull());
    }

    // A service configured with a source imports at start and says so on /health.
    void serviceImportsAndReportsOnHealth()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("results.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHeader + kChanged1973 + kNew1975);
        file.close();
        TestServer service(QJsonObject{{QStringLiteral("results_source"), path}});
        QTRY_COMPARE(service.get(QStringLiteral("/health")).object().value("draws").toInt(), 1975);
        const QJsonObject feed = service.get(QStringLiteral("/health")).object().value("results_feed").toObject();
        QCOMPARE(feed.value("source").toString(), QStringLiteral("file"));
        QCOMPARE(feed.value("added").toInt(), 1);
        QCOMPARE(feed.value("disagreements").toArray().size(), 1);
        QVERIFY(!service.get(QStringLiteral("/health")).body.contains(path.toUtf8())); // no path in public
        QCOMPARE(service.get(QStringLiteral("/public/draws/latest")).object().value("draw_date").toString(),
                 QStringLiteral("2026-08-25"));
    }

    void schedule_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("newest");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("seconds");
        const QDate friday(2026, 8, 21);
        QTest::newRow("up to date after friday's draw: tuesday 21:00")
            << QDateTime(friday, QTime(22, 0)) << friday << 0 << (4 * 24 - 1) * 3600;
        QTest::newRow("tuesday before its result is expected")
            << QDateTime(QDate(2026, 8, 25), QTime(20, 30)) << friday << 3 << 1800;
        QTest::newRow("behind, first retry") << QDateTime(friday, QTime(21, 30)) << QDate(2026, 8, 18) << 0 << 600;
        QTest::newRow("behind, fourth retry") << QDateTime(friday, QTime(21, 30)) << QDate(2026, 8, 18) << 3 << 4800;
        QTest::newRow("behind, many retries: at most 6 hours")
            << QDateTime(friday, QTime(21, 30)) << QDate(2026, 8, 18) << 10 << 6 * 3600;
        QTest::newRow("behind, but the next draw comes sooner")
            << QDateTime(QDate(2026, 8, 25), QTime(17, 0)) << QDate(2026, 8, 18) << 10 << 4 * 3600;
    }
    void schedule()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, newest);
        QFETCH(int, tries);
        QFETCH(int, seconds);
        QCOMPARE(delayUntilNextCheck(now, newest, tries), std::chrono::seconds(seconds));
    }

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<TestDatabase::Fresh> _fresh;
    std::unique_ptr<Database> _db;
};

QTEST_GUILESS_MAIN(TestResultsFeed)
#include "tst_results_feed.moc"
