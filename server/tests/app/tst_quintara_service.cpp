#include "storage/database.h"
#include "test_server.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// Gives -1 when stat fails, so a file that was not created fails its comparison too.
int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

} // namespace

// The service's data on disk: private to its user, and durable once acknowledged.
class TestQuintaraService : public QObject {
    Q_OBJECT

private slots:
    void filesArePrivate();
    void acknowledgedWritesAreSyncedToDisk();
    void unavailableStorageAnswers503_data();
    void unavailableStorageAnswers503();
    void healthReportsTheStorage();
    void anOutboxThatCannotBeWrittenAnswers503();
    void aBrokenDatabaseIsStillAFault();
    void aLostDatabaseIsNotReplacedSilently_data();
    void aLostDatabaseIsNotReplacedSilently();
    void aDamagedDatabaseIsRefused();
};

void TestQuintaraService::filesArePrivate()
{
    QTemporaryDir parent;
    const QString dataDir = parent.filePath(QStringLiteral("new/data"));
    TestServer server({}, [&dataDir](server::QuintaraService::Settings& settings) { settings.dataDir = dataDir; });
    QCOMPARE(server.post(QStringLiteral("/api/auth/magic-link"), {{"email", "ana@example.pt"}}).status, 200);

    QCOMPARE(modeOf(parent.filePath(QStringLiteral("new"))), 0700);
    QCOMPARE(modeOf(dataDir), 0700);
    const QDir data(dataDir);
    QCOMPARE(modeOf(data.filePath(QStringLiteral("outbox"))), 0700);
    QStringList files = {QStringLiteral("server.key"), QStringLiteral("quintara-server.json")};
    if (!TestDatabase::onPostgres())
        files << QStringLiteral("quintara.sqlite3") << QStringLiteral("quintara.sqlite3-wal")
              << QStringLiteral("quintara.sqlite3-shm");
    for (const QString& name : files)
        QCOMPARE(modeOf(data.filePath(name)), 0600);
    const QStringList mails = QDir(data.filePath(QStringLiteral("outbox"))).entryList(QDir::Files);
    QCOMPARE(mails.size(), 1);
    QCOMPARE(modeOf(data.filePath(QStringLiteral("outbox/") + mails.first())), 0600);
}

void TestQuintaraService::acknowledgedWritesAreSyncedToDisk()
{
    if (TestDatabase::onPostgres())
        QSKIP("SQLite's own settings");
    TestServer server;
    auto& db = server.service().database();
    auto guard = db.lock();
    auto journal = db.prepare("PRAGMA journal_mode");
    QVERIFY(journal.step());
    QCOMPARE(journal.text(0), QStringLiteral("wal"));
    QCOMPARE(server.scalar("PRAGMA synchronous"), 2); // FULL
}

void TestQuintaraService::unavailableStorageAnswers503_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonObject>("body");
    const QJsonObject account{{"email", "ana@example.pt"}, {"password", "correct horse"}};
    QTest::newRow("registration") << QStringLiteral("/api/auth/register") << account;
    QTest::newRow("password sign-in") << QStringLiteral("/api/auth/login") << account;
    QTest::newRow("code request") << QStringLiteral("/api/auth/magic-link") << QJsonObject{{"email", "ana@example.pt"}};
    QTest::newRow("support message") << QStringLiteral("/api/support/send")
                                     << QJsonObject{{"topic", "general"}, {"subject", "Olá"}, {"message", "Teste"}};
}

// Storage that cannot serve (unreachable, refusing writes, full) is the
// service's passing trouble, not a fault: 503 with Retry-After and a detail
// in the client's language; the same request succeeds once it is back.
void TestQuintaraService::unavailableStorageAnswers503()
{
    QFETCH(QString, path);
    QFETCH(QJsonObject, body);
    TestServer server;
    server.registerUser(QStringLiteral("ana@example.pt"));
    server.setStorageAvailable(false);
    const TestReply refused = server.post(path, body, {{"Accept-Language", "en"}});
    QCOMPARE(refused.status, 503);
    QCOMPARE(refused.header("retry-after"), QByteArray("5"));
    QCOMPARE(refused.detail(),
             QStringLiteral("The service's data cannot be reached right now. Try again in a moment."));
    QCOMPARE(
        server.post(path, body).detail(),
        QStringLiteral("Os dados do serviço estão indisponíveis neste momento. Tenta novamente dentro de momentos."));

    server.setStorageAvailable(true);
    const int expected = path.endsWith(QLatin1String("register")) ? 409 : 200;
    QCOMPARE(server.post(path, body).status, expected);
}

// A load balancer takes an instance whose storage cannot serve out of turn,
// and back as soon as it can.
void TestQuintaraService::healthReportsTheStorage()
{
    TestServer server;
    const TestReply healthy = server.get(QStringLiteral("/health"));
    QCOMPARE(healthy.status, 200);
    QCOMPARE(healthy.object()[QStringLiteral("storage")].toString(), QStringLiteral("ok"));

    server.setStorageAvailable(false);
    // A request that met the outage makes the next health check look again.
    QCOMPARE(server.post(QStringLiteral("/api/auth/magic-link"), {{"email", "ana@example.pt"}}).status, 503);
    for (int i = 0; i < 2; ++i) {
        const TestReply down = server.get(QStringLiteral("/health"));
        QCOMPARE(down.status, 503);
        QCOMPARE(down.object()[QStringLiteral("storage")].toString(), QStringLiteral("unavailable"));
        QVERIFY(!down.object()[QStringLiteral("detail")].toString().isEmpty());
        QCOMPARE(down.header("retry-after"), QByteArray("5"));
    }

    server.setStorageAvailable(true);
    QCOMPARE(server.get(QStringLiteral("/health")).status, 200);
    QCOMPARE(server.post(QStringLiteral("/api/auth/magic-link"), {{"email", "ana@example.pt"}}).status, 200);
}

// The mail outbox is storage too: when no e-mail can be written there, the
// request that would send one is refused as passing trouble and stores nothing.
void TestQuintaraService::anOutboxThatCannotBeWrittenAnswers503()
{
    TestServer server;
    QVERIFY(QDir(server.outboxDir()).removeRecursively());
    QFile blocker(server.outboxDir()); // a file where the folder was
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TestReply refused =
        server.post(QStringLiteral("/api/auth/register"), {{"email", "ana@example.pt"}, {"password", "correct horse"}});
    QCOMPARE(refused.status, 503);
    QCOMPARE(refused.header("retry-after"), QByteArray("5"));
    QCOMPARE(server.scalar("SELECT count(*) FROM users"), 0);
    QCOMPARE(server.post(QStringLiteral("/api/auth/magic-link"), {{"email", "ana@example.pt"}}).status, 503);
    QCOMPARE(server.scalar("SELECT count(*) FROM login_codes"), 0);
}

// What is wrong with the database itself (here a table gone) is no passing
// trouble: 500, as for any other fault.
void TestQuintaraService::aBrokenDatabaseIsStillAFault()
{
    TestServer server;
    {
        auto& db = server.service().database();
        auto guard = db.lock();
        db.exec("DROP TABLE support_messages");
    }
    const TestReply failed = server.post(QStringLiteral("/api/support/send"),
                                         {{"topic", "general"}, {"subject", "Olá"}, {"message", "Teste"}});
    QCOMPARE(failed.status, 500);
    QVERIFY(failed.header("retry-after").isEmpty());
    QCOMPARE(server.get(QStringLiteral("/health")).status, 200);
}

namespace {

server::QuintaraService::Settings settingsFor(const QString& dataDir, const QString& database)
{
    server::QuintaraService::Settings settings;
    settings.dataDir = dataDir;
    settings.database = TestDatabase::onPostgres() ? database : QString();
    settings.seedDir = QStringLiteral(QUINTARA_SERVER_SEED_DIR);
    settings.refreshSeconds = 0;
    settings.fastPasswordHashing = true;
    settings.precomputeEngines = false;
    return settings;
}

} // namespace

void TestQuintaraService::aLostDatabaseIsNotReplacedSilently_data()
{
    QTest::addColumn<bool>("truncate"); // SQLite: the file emptied rather than deleted
    QTest::newRow("deleted") << false;
    if (!TestDatabase::onPostgres())
        QTest::newRow("emptied") << true;
}

// A first start in an empty data folder sets everything up; a database lost
// later (deleted, emptied, a new server) beside the server key of the
// service that used it is refused, unless the operator asks for a new one.
void TestQuintaraService::aLostDatabaseIsNotReplacedSilently()
{
    QFETCH(bool, truncate);
    QTemporaryDir dir;
    auto first = std::make_unique<TestDatabase::Fresh>(dir.path(), false);
    QString error;
    auto settings = settingsFor(dir.path(), first->url());
    QVERIFY2(server::QuintaraService::create(settings, &error), qPrintable(error));

    TestDatabase::Fresh lost(dir.path(), false); // PostgreSQL: a new, empty database in its place
    settings.database = TestDatabase::onPostgres() ? lost.url() : QString();
    const QString file = server::QuintaraService::databasePath(dir.path());
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
    if (truncate) {
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    QVERIFY(!server::QuintaraService::create(settings, &error));
    QVERIFY2(error.contains(QLatin1String("--init")) && error.contains(QLatin1String("server.key")), qPrintable(error));
    QVERIFY(!error.contains(QLatin1String("postgresql://"))); // a URL may hold a password

    settings.initialise = true;
    QVERIFY2(server::QuintaraService::create(settings, &error), qPrintable(error));
}

// A database that fails SQLite's quick check is refused at start, with or
// without --init, rather than served with an error on every request.
void TestQuintaraService::aDamagedDatabaseIsRefused()
{
    if (TestDatabase::onPostgres())
        QSKIP("SQLite's own check");
    QTemporaryDir dir;
    QString error;
    auto settings = settingsFor(dir.path(), {});
    QVERIFY2(server::QuintaraService::create(settings, &error), qPrintable(error));
    QFile file(server::QuintaraService::databasePath(dir.path()));
    QVERIFY(file.size() > 16 * 4096);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(8 * 4096));
    QVERIFY(file.write(QByteArray(4 * 4096, '\x55')) == 4 * 4096);
    file.close();

    for (const bool initialise : {false, true}) {
        settings.initialise = initialise;
        QVERIFY(!server::QuintaraService::create(settings, &error));
        QVERIFY2(error.contains(QLatin1String("damaged")), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestQuintaraService)
#include "tst_quintara_service.moc"
