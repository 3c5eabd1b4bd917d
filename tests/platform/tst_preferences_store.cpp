/*
 * Exercises a JSON settings store through real files, each test working in its own temporary
 * directory. The tests put the disk into a known state, run a store against it, then check both
 * what the store answers and what is left on disk, by raw reads or through a second store on the
 * same path that stands for the next session. Beyond plain persistence, they pin what happens to
 * data the store cannot use: damaged content is moved to a backup, and content it could not open
 * is left as it was.
 */
#include "platform/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An unreadable file and an empty one both come back as empty bytes, so the result proves
// something only when compared with non-empty content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY returns from this helper alone, so the calling test is marked failed but keeps
// running. The file is closed on return, which flushes the bytes before a store opens the same
// path. The parent folder must already exist.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPreferencesStore : public QObject {
    Q_OBJECT

private slots:
    void valuesSurviveAReopenWithPrefixedNames()
    {
        QTemporaryDir dir;
        // Nothing here creates "sub", so the first write has to make the folder itself.
        const QString path = dir.filePath(QStringLiteral("sub/preferences.json"));
        {
            PreferencesStore store(path);
            QVERIFY(store.setString(QStringLiteral("preferred_language"), QStringLiteral("fr")));
            QVERIFY(store.setBool(QStringLiteral("biometric_enabled"), true));
            // The value does not fit in 32 bits, so narrowing anywhere on the way to disk and back
            // would show in the comparison below.
            QVERIFY(store.setInt(QStringLiteral("last_country_detection"), 1765000000123));
        }
        // The raw JSON is read because a round trip through the store would pass with any naming
        // it applied consistently; only the file shows the "quintara." prefix.
        const QJsonObject onDisk = QJsonDocument::fromJson(readAll(path)).object();
        QCOMPARE(onDisk.value(QStringLiteral("quintara.preferred_language")).toString(), QStringLiteral("fr"));
        QCOMPARE(onDisk.value(QStringLiteral("quintara.biometric_enabled")).toBool(), true);

        PreferencesStore reopened(path);
        QCOMPARE(reopened.getString(QStringLiteral("preferred_language")), QStringLiteral("fr"));
        QCOMPARE(reopened.getBool(QStringLiteral("biometric_enabled")), true);
        QCOMPARE(reopened.getInt(QStringLiteral("last_country_detection")), 1765000000123);
        // Kinds are kept apart: a text entry is no boolean.
        QVERIFY(!reopened.getBool(QStringLiteral("preferred_language")));
        QVERIFY(reopened.remove(QStringLiteral("preferred_language")));
        // A new store is built from the file, so this proves the removal reached the disk and not
        // just the memory of the other store.
        QVERIFY(!PreferencesStore(path).contains(QStringLiteral("preferred_language")));
    }

    void absentOrEmptyFileIsAnEmptyStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QVERIFY(!PreferencesStore(path).getString(QStringLiteral("x")));
        // Whitespace alone is not valid JSON either, yet it must count as empty and not as
        // corrupt.
        writeAll(path, "  \n");
        PreferencesStore store(path);
        QVERIFY(!store.getString(QStringLiteral("x")));
        QVERIFY(store.setString(QStringLiteral("x"), QStringLiteral("y")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no backup for an empty file
    }

    void corruptFileIsKeptAsideNotOverwritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated json") << QByteArray("{\"quintara.preferred_language\":\"f");
        // This is valid JSON, but its root is not an object, so it cannot hold named entries and
        // is treated like broken text.
        QTest::newRow("array") << QByteArray("[1,2]");
        // The length is given because the first byte is zero: without it the array would end
        // there, and the row would test an empty file instead.
        QTest::newRow("binary") << QByteArray("\x00\xff\x10", 3);
    }
    void corruptFileIsKeptAsideNotOverwritten()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        writeAll(path, content);
        {
            PreferencesStore store(path);
            QVERIFY(!store.getString(QStringLiteral("preferred_language")));
            QVERIFY(store.setString(QStringLiteral("preferred_language"), QStringLiteral("de")));
        }
        const QStringList backups = QDir(dir.path()).entryList({QStringLiteral("preferences.json.corrupt-*")});
        QCOMPARE(backups.size(), 1);
        // The backup must match byte for byte, so that whatever was in the damaged file can still
        // be recovered by hand.
        QCOMPARE(readAll(dir.filePath(backups.first())), content);
        QCOMPARE(PreferencesStore(path).getString(QStringLiteral("preferred_language")), QStringLiteral("de"));
    }

    // A file that exists but cannot be opened is tried again; if it stays
    // closed, the session runs read-only and the file keeps every entry.
    void fileThatCannotBeOpenedIsNeverWrittenOver_data()
    {
        QTest::addColumn<int>("failingOpens"); // -1: a folder stands where the file should be
        QTest::addColumn<bool>("readable");
        // One failure fewer than the number of attempts lets the last attempt succeed; in the next
        // row every attempt fails and the store gives up.
        QTest::newRow("held for a moment") << PreferencesStore::kOpenAttempts - 1 << true;
        QTest::newRow("held all session") << PreferencesStore::kOpenAttempts << false;
        QTest::newRow("a folder in its place") << -1 << false;
    }
    void fileThatCannotBeOpenedIsNeverWrittenOver()
    {
        QFETCH(int, failingOpens);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        const QByteArray saved = R"({"quintara.auth_user":"{}","quintara.preferred_language":"fr"})";
        if (failingOpens < 0) {
            QVERIFY(QDir().mkpath(path));
            // The file inside the folder shows later that the store neither removed nor replaced
            // the folder to make room for its own file.
            writeAll(path + QStringLiteral("/inside"), saved);
        } else {
            writeAll(path, saved);
            PreferencesStore::failNextOpensForTests(failingOpens);
        }
        // The failure count is static and outlives the test function. The guard clears it even
        // when a check returns early, so leftover failures cannot reach the next row.
        const auto noFailures = qScopeGuard([] { PreferencesStore::failNextOpensForTests(0); });

        PreferencesStore store(path);
        if (!readable) {
            // An expected message that never arrives fails the test. These are registered after
            // the store is constructed, so the first warning has to come from the first access,
            // not from the constructor. The second comes from the refused save.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^\\[Preferences\\] Cannot read .* read-only")));
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(
                                  QStringLiteral("^Error saving preferences to disk: the preferences file could not")));
        }
        QCOMPARE(store.getString(QStringLiteral("preferred_language")).has_value(), readable && failingOpens >= 0);
        QCOMPARE(store.isWritable(), readable);
        QCOMPARE(store.setString(QStringLiteral("preferred_language"), QStringLiteral("de")), readable);
        // The session sees its own change either way.
        QCOMPARE(store.getString(QStringLiteral("preferred_language")), QStringLiteral("de"));

        if (failingOpens < 0) {
            QVERIFY(QFileInfo(path).isDir());
            QCOMPARE(readAll(path + QStringLiteral("/inside")), saved);
            return;
        }
        // The first store must have used up the simulated failures by now, so this one opens the
        // file normally. The untouched auth_user entry survives in both rows, while the language
        // is "de" only where saving was possible.
        PreferencesStore nextSession(path);
        QCOMPARE(nextSession.getString(QStringLiteral("auth_user")), QStringLiteral("{}"));
        QCOMPARE(nextSession.getString(QStringLiteral("preferred_language")),
                 readable ? QStringLiteral("de") : QStringLiteral("fr"));
    }

    void failedWriteIsLoggedAndKeepsTheValueInMemory()
    {
        QTemporaryDir dir;
        // The folder the file should live in is a plain file: nothing can be written there.
        writeAll(dir.filePath(QStringLiteral("blocked")), "x");
        // A plain file in place of the parent folder blocks the write whatever rights the user
        // has, which permission bits would not do for an administrator.
        PreferencesStore store(dir.filePath(QStringLiteral("blocked/preferences.json")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error saving preferences to disk: ")));
        QVERIFY(!store.setString(QStringLiteral("a"), QStringLiteral("2")));
        QCOMPARE(store.getString(QStringLiteral("a")), QStringLiteral("2"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("blocked"))), QByteArray("x"));
    }
};

// No application object is created, so the store has to work without an event loop.
QTEST_APPLESS_MAIN(TestPreferencesStore)
#include "tst_preferences_store.moc"
