#include "platform/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
        const QString path = dir.filePath(QStringLiteral("sub/preferences.json"));
        {
            PreferencesStore store(path);
            QVERIFY(store.setString(QStringLiteral("preferred_language"), QStringLiteral("fr")));
            QVERIFY(store.setBool(QStringLiteral("biometric_enabled"), true));
            QVERIFY(store.setInt(QStringLiteral("last_country_detection"), 1765000000123));
        }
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
        QVERIFY(!PreferencesStore(path).contains(QStringLiteral("preferred_language")));
    }

    void absentOrEmptyFileIsAnEmptyStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QVERIFY(!PreferencesStore(path).getString(QStringLiteral("x")));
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
        QTest::newRow("array") << QByteArray("[1,2]");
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
        QCOMPARE(readAll(dir.filePath(backups.first())), content);
        QCOMPARE(PreferencesStore(path).getString(QStringLiteral("preferred_language")), QStringLiteral("de"));
    }

    void failedWriteIsLoggedAndKeepsTheValueInMemory()
    {
        QTemporaryDir dir;
        // The folder the file should live in is a plain file: nothing can be written there.
        writeAll(dir.filePath(QStringLiteral("blocked")), "x");
        PreferencesStore store(dir.filePath(QStringLiteral("blocked/preferences.json")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error saving preferences to disk: ")));
        QVERIFY(!store.setString(QStringLiteral("a"), QStringLiteral("2")));
        QCOMPARE(store.getString(QStringLiteral("a")), QStringLiteral("2"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("blocked"))), QByteArray("x"));
    }
};

QTEST_APPLESS_MAIN(TestPreferencesStore)
#include "tst_preferences_store.moc"
