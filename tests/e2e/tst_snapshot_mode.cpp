// `quintara --snapshot DIR` as a developer runs it, with no profile folders
// given: the pictures come out, the user's own profile stays untouched and the
// service receives nothing that changes what it keeps.
#include "support/fake_backend.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kDraws = R"([{"draw_number":"012/2025","draw_date":"2025-02-11","numbers":[3,17,22,41,50],)"
                          R"("stars":[2,9]}])";
const QByteArray kKey = R"({"keys":[{"numbers":[4,11,23,35,48],"stars":[3,10]}],"engine_id":"auto"})";

// Every file below `folder`, as paths relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    return files;
}

} // namespace

class TestSnapshotMode : public QObject {
    Q_OBJECT

private slots:
    void picturesTouchNeitherTheProfileNorTheService()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/resultados", FakeBackend::json(200, kDraws));
        backend.on("GET", "/public/draws/latest", FakeBackend::json(200, kDraws.mid(1, kDraws.size() - 2)));
        backend.on("POST", "/predict/next", FakeBackend::json(200, kKey));
        backend.setFallback(FakeBackend::json(200, R"({"success":true})"));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString shots = home.filePath(QStringLiteral("shots"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QUINTARA_DOCUMENTS_DIR", "QUINTARA_APP_DATA_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                 "XDG_DOCUMENTS_DIR", "QUINTARA_NO_KEYRING"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("user")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The pages that write when used: personal keys (fingerprints), generation (learning), the shell (presence).
        env.insert(QStringLiteral("QUINTARA_SNAPSHOT_ONLY"), QStringLiteral("my_keys_loaded,generate_keys"));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("user"))));

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(240000, &loop, &QEventLoop::quit);
        const QString url = backend.url().toString();
        program.start(
            QStringLiteral(QUINTARA_EXECUTABLE),
            {QStringLiteral("--snapshot"), shots, QStringLiteral("--backend"), url, QStringLiteral("--geo"), url});
        loop.exec();
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QVERIFY(QFileInfo::exists(shots + QStringLiteral("/my_keys_loaded_en_1280.png")));
        QVERIFY(QFileInfo::exists(shots + QStringLiteral("/generate_keys_pt_480.png")));
        // Nothing of the program in the user's folders.
        const QStringList kept = filesBelow(home.filePath(QStringLiteral("user")));
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char(' '))));

        bool generated = false;
        for (const FakeBackend::Request& request : backend.requests()) {
            generated = generated || request.path() == "/predict/next";
            QVERIFY2(request.method == "GET" || request.path() == "/predict/next" ||
                         request.path() == "/public/draws/ai/explain",
                     (request.method + ' ' + request.target).constData());
        }
        // The pages did talk to the service.
        QVERIFY(generated);
    }
};

QTEST_GUILESS_MAIN(TestSnapshotMode)
#include "tst_snapshot_mode.moc"
