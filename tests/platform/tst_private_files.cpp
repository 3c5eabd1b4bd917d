#include "platform/app_config.h"
#include "platform/preferences_store.h"
#include "services/answer_store.h"
#include "services/app_services.h"
#include "services/export_service.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/isolated_profile.h"

#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QTest>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

QString octal(mode_t mode)
{
    return QString::number(mode, 8);
}

// Sets the process's umask while alive.
class Umask {
public:
    explicit Umask(mode_t mask)
        : _saved(::umask(mask))
    {
    }
    ~Umask() { ::umask(_saved); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t _saved;
};

} // namespace

// What the program keeps is for its user alone, whatever the umask leaves to others.
class TestPrivateFiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _profile = std::make_unique<IsolatedProfile>();
        // Folders the program has to make itself, two levels deep.
        AppConfig config = AppConfig::instance();
        config.documentsDir = _profile->path() + QStringLiteral("/home/Documents");
        config.appDataDir = _profile->path() + QStringLiteral("/home/.local/share/Quintara");
        AppConfig::setInstance(config);
        _profile->restart();
        AppServices::resetForTests();
    }
    void cleanup()
    {
        AppServices::resetForTests();
        _profile.reset();
    }

    void foldersAndFilesAreTheUsersAlone()
    {
        const Umask umask(022);
        LocalDatabase::instance().init();
        LocalDatabase::instance().setSetting(Settings::kUserEmail, QStringLiteral("ana@exemplo.pt"));
        QVERIFY(PreferencesStore::instance().setString(QStringLiteral("language"), QStringLiteral("pt")));
        QVERIFY(AnswerStore::instance().keep(QStringLiteral("latest_draw"), QJsonValue(1), DateTime::nowUtc()));
        const auto csv = ExportService::instance().exportToCSV({});
        QVERIFY(csv);

        const QString documents = AppConfig::instance().documentsDir;
        const QString appData = AppConfig::instance().appDataDir;
        for (const QString& folder : {_profile->path() + QStringLiteral("/home"), documents, appData,
                                      _profile->path() + QStringLiteral("/home/.local"), appData + "/answers"}) {
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            QCOMPARE(octal(modeOf(folder)), octal(0700));
        }
        QStringList files{*csv, appData + QStringLiteral("/preferences.json"),
                          appData + QStringLiteral("/answers/latest_draw.json")};
        for (const QString& name : QDir(documents).entryList(QDir::Files)) {
            if (name.endsWith(QStringLiteral(".box")) || name.endsWith(QStringLiteral(".lock"))) {
                files << documents + QLatin1Char('/') + name;
            }
        }
        QVERIFY2(files.size() >= 5, qPrintable(files.join(QLatin1Char(' ')))); // a box and its lock at least
        for (const QString& file : files) {
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            QVERIFY2(modeOf(file) == 0600, qPrintable(file + QStringLiteral(": ") + octal(modeOf(file))));
        }
    }

    void boxMadeReadableByOthersIsMadePrivate()
    {
        const QString documents = AppConfig::instance().documentsDir;
        QVERIFY(QDir().mkpath(documents));
        QFile old(documents + QStringLiteral("/settings.box"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(::chmod(QFile::encodeName(old.fileName()).constData(), 0644) == 0);
        LocalDatabase::instance().init();
        QCOMPARE(octal(modeOf(old.fileName())), octal(0600));
    }

    void exportsFollowAStricterUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("expected");
        QTest::newRow("022") << 022 << 0600;
        QTest::newRow("077") << 077 << 0600;
        QTest::newRow("277") << 0277 << 0400;
    }
    void exportsFollowAStricterUmask()
    {
        QFETCH(int, umask);
        QFETCH(int, expected);
        const Umask set(static_cast<mode_t>(umask));
        const auto csv = ExportService::instance().exportToCSV({});
        QVERIFY(csv);
        QCOMPARE(octal(modeOf(*csv)), octal(static_cast<mode_t>(expected)));
    }

private:
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_private_files.moc"
