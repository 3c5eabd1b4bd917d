/*
 * Runs the service against a new data directory and inspects what it leaves on disk: first the
 * permission bits, then the journal and sync settings of its open database.
 */
#include "storage/sqlite_db.h"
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
};

void TestQuintaraService::filesArePrivate()
{
    QTemporaryDir parent;
    // Neither level exists yet, so the service has to create both, and both modes are checked
    // below.
    const QString dataDir = parent.filePath(QStringLiteral("new/data"));
    TestServer server({}, [&dataDir](server::QuintaraService::Settings& settings) { settings.dataDir = dataDir; });
    QCOMPARE(server.post(QStringLiteral("/api/auth/magic-link"), {{"email", "ana@example.pt"}}).status, 200);

    QCOMPARE(modeOf(parent.filePath(QStringLiteral("new"))), 0700);
    QCOMPARE(modeOf(dataDir), 0700);
    const QDir data(dataDir);
    QCOMPARE(modeOf(data.filePath(QStringLiteral("outbox"))), 0700);
    // SQLite keeps the -wal and -shm files beside an open database, so the server must still be
    // alive here.
    for (const char* name :
         {"quintara.sqlite3", "quintara.sqlite3-wal", "quintara.sqlite3-shm", "server.key", "quintara-server.json"})
        QCOMPARE(modeOf(data.filePath(QLatin1String(name))), 0600);
    const QStringList mails = QDir(data.filePath(QStringLiteral("outbox"))).entryList(QDir::Files);
    QCOMPARE(mails.size(), 1);
    QCOMPARE(modeOf(data.filePath(QStringLiteral("outbox/") + mails.first())), 0600);
}

void TestQuintaraService::acknowledgedWritesAreSyncedToDisk()
{
    TestServer server;
    auto& db = server.service().database();
    auto guard = db.lock();
    auto journal = db.prepare("PRAGMA journal_mode");
    QVERIFY(journal.step());
    QCOMPARE(journal.text(0), QStringLiteral("wal"));
    // In WAL mode FULL syncs the log at each commit, where NORMAL could lose the latest commits in
    // a power cut.
    QCOMPARE(server.scalar("PRAGMA synchronous"), 2); // FULL
}

QTEST_GUILESS_MAIN(TestQuintaraService)
#include "tst_quintara_service.moc"
