#include "platform/app_config.h"
#include "services/export_service.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

// QTest stores the cells of a data table by meta type, so this lets whole keys be passed as a
// column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(GeneratedKey)

namespace {

GeneratedKey key(QList<int> numbers, QList<int> stars, std::optional<QString> date, const QString& source,
                 std::optional<int> matchedNumbers, std::optional<int> matchedStars)
{
    GeneratedKey::Fields f;
    f.numbers = std::move(numbers);
    f.stars = std::move(stars);
    f.date = std::move(date);
    f.source = source;
    f.matchedNumbers = matchedNumbers;
    f.matchedStars = matchedStars;
    return GeneratedKey(f);
}

// Gives a marker when the file cannot be opened, so a missing file is not mistaken for an empty
// one in a comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns void because QVERIFY leaves its function with a bare return. The file is closed, and its
// bytes flushed, when the function ends.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void useDocumentsFolder(const QString& folder)
{
    // Works on a copy of the current configuration, so the other settings stay as they are when it
    // is installed again.
    AppConfig config = AppConfig::instance();
    config.documentsDir = folder;
    AppConfig::setInstance(config);
}

// Includes its line end, so expected contents are built by appending lines to it, and an export
// without keys equals it exactly.
const QByteArray kHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars\n";

} // namespace

class TestExportService : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _root;
    // Lies one level below the temporary root, so a test can replace the folder itself and also
    // notice files left beside it.
    QString _documents;
    std::shared_ptr<PinnedClock> _clock;

private slots:
    void init()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        // The last argument is in microseconds: 10:00:00.123456 UTC is 1797328800123 whole
        // milliseconds since 1970, the number expected in the file names.
        _clock = TestEnvironment::pinClock(TestEnvironment::utc(2026, 12, 15, 10, 0, 0, 123456));
        _root = std::make_unique<QTemporaryDir>();
        QVERIFY(_root->isValid());
        _documents = _root->filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(_documents));
        useDocumentsFolder(_documents);
    }

    void cleanup()
    {
        TestEnvironment::releaseClock();
        _root.reset();
    }

    void lineOfAKey_data()
    {
        QTest::addColumn<GeneratedKey>("key");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("dated, with counts")
            << key({3, 17, 22, 41, 50}, {2, 11}, QStringLiteral("2026-12-15"), QStringLiteral("local"), 2, 1)
            << QByteArray("2026-12-15,\"3-17-22-41-50\",\"2-11\",local,2,1");
        // Missing values leave their field empty but keep the commas, so each line has six fields.
        QTest::newRow("no date, no counts")
            << key({5, 10, 20, 30, 40}, {1, 12}, std::nullopt, QStringLiteral("local"), std::nullopt, std::nullopt)
            << QByteArray(",\"5-10-20-30-40\",\"1-12\",local,,");
        // The numbers are written in the order the key gives them, without sorting, and a count of
        // 0 appears as 0, distinct from the empty field of a missing count.
        QTest::newRow("stored order kept, zero counts written")
            << key({41, 3, 50, 17, 22}, {11, 2}, QStringLiteral("2026-12-18"), QStringLiteral("cloud"), 0, 0)
            << QByteArray("2026-12-18,\"41-3-50-17-22\",\"11-2\",cloud,0,0");
        QTest::newRow("numbers counted, stars not")
            << key({1, 2, 3, 4, 5}, {6, 7}, QStringLiteral("2026-12-15"), QStringLiteral("cloud"), 3, std::nullopt)
            << QByteArray("2026-12-15,\"1-2-3-4-5\",\"6-7\",cloud,3,");
    }
    void lineOfAKey()
    {
        QFETCH(GeneratedKey, key);
        QFETCH(QByteArray, line);
        const std::optional<QString> path = ExportService::instance().exportToCSV({key});
        QVERIFY(path);
        QCOMPARE(readAll(*path), kHeader + line + '\n');
    }

    void fileIsNamedByTheMillisecondInTheDocumentsFolder()
    {
        const std::optional<QString> path = ExportService::instance().exportToCSV({});
        QCOMPARE(path, _documents + QStringLiteral("/quintara_history_1797328800123.csv"));
        QCOMPARE(readAll(*path), kHeader);
    }

    void linesFollowTheListOrder()
    {
        // The dates run 15, 11, 18, neither rising nor falling, so an export sorted by date in
        // either direction would not match.
        const QList<GeneratedKey> keys{
            key({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("2026-12-15"), QStringLiteral("cloud"), 1, 0),
            key({6, 7, 8, 9, 10}, {3, 4}, QStringLiteral("2026-12-11"), QStringLiteral("local"), 0, 2),
            key({11, 12, 13, 14, 15}, {5, 6}, QStringLiteral("2026-12-18"), QStringLiteral("cloud"), std::nullopt,
                std::nullopt)};
        const std::optional<QString> path = ExportService::instance().exportToCSV(keys);
        QVERIFY(path);
        QCOMPARE(readAll(*path), kHeader + "2026-12-15,\"1-2-3-4-5\",\"1-2\",cloud,1,0\n"
                                           "2026-12-11,\"6-7-8-9-10\",\"3-4\",local,0,2\n"
                                           "2026-12-18,\"11-12-13-14-15\",\"5-6\",cloud,,\n");
    }

    void exportInTheSameMillisecondReplacesTheFile()
    {
        const auto first = ExportService::instance().exportToCSV(
            {key({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("2026-12-15"), QStringLiteral("local"), 1, 1)});
        _clock->advance(500); // 10:00:00.123956, still the same millisecond
        const auto second = ExportService::instance().exportToCSV(
            {key({6, 7, 8, 9, 10}, {3, 4}, QStringLiteral("2026-12-15"), QStringLiteral("cloud"), 0, 0)});
        QVERIFY(first && second);
        QCOMPARE(*second, *first);
        QCOMPARE(readAll(*second), kHeader + "2026-12-15,\"6-7-8-9-10\",\"3-4\",cloud,0,0\n");
        // Hidden files are listed too, so a temporary file left over from writing would show up
        // beside the single export.
        QCOMPARE(QDir(_documents).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(*first).fileName()});

        // The clock now stands at .124956, one millisecond further on, so the third export gets a
        // new name and the first file stays.
        _clock->advance(1000);
        const auto third = ExportService::instance().exportToCSV({});
        QVERIFY(third && *third != *first);
        QCOMPARE(QDir(_documents).entryList(QDir::Files).size(), 2);
    }

    void failureIsLoggedAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("documents folder is a regular file") << QStringLiteral("file-as-folder");
        QTest::newRow("file name taken by a folder") << QStringLiteral("folder-as-file");
        QTest::newRow("no documents folder known") << QStringLiteral("no-folder");
#ifndef Q_OS_WIN
        // A full disk through the file-size limit, which Windows processes lack.
        QTest::newRow("space runs out mid-write") << QStringLiteral("size-limit");
#endif
    }
    void failureIsLoggedAndLeavesNoFile()
    {
        QFETCH(QString, obstacle);
        const QString target = _documents + QStringLiteral("/quintara_history_1797328800123.csv");
        if (obstacle == u"file-as-folder") {
            QVERIFY(QDir(_documents).removeRecursively());
            writeAll(_documents, "not a folder");
        } else if (obstacle == u"folder-as-file") {
            QVERIFY(QDir().mkpath(target));
        } else if (obstacle == u"no-folder") {
            useDocumentsFolder(QString());
        }
        const QStringList before =
            QDir(_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QStringList documentsBefore = QDir(_documents).entryList(QDir::AllEntries | QDir::Hidden);

        const QList<GeneratedKey> keys(
            200, key({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("2026-12-15"), QStringLiteral("local"), 1, 1));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error exporting to CSV: \\S")));
        std::optional<QString> path;
#ifndef Q_OS_WIN
        if (obstacle == u"size-limit") {
            // Files of this process may not grow past 100 bytes: writes beyond fail as on a full disk.
            rlimit previous{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited = previous;
            limited.rlim_cur = 100;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            path = ExportService::instance().exportToCSV(keys);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &previous), 0);
            std::signal(SIGXFSZ, previousHandler);
        } else
#endif
        {
            path = ExportService::instance().exportToCSV(keys);
        }
        QVERIFY(!path);

        QCOMPARE(QDir(_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(_documents).entryList(QDir::AllEntries | QDir::Hidden), documentsBefore);
        if (obstacle == u"file-as-folder") {
            QCOMPARE(readAll(_documents), QByteArray("not a folder"));
        } else if (obstacle == u"folder-as-file") {
            QVERIFY(QFileInfo(target).isDir());
            QVERIFY(QDir(target).isEmpty());
        }
    }
};

// Creates no application object: the export is a plain synchronous call and these tests need no
// event loop.
QTEST_APPLESS_MAIN(TestExportService)
#include "tst_export_service.moc"
