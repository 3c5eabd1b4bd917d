// The program as users start it: the answers that need no display, a display
// that cannot be opened, and a start that reaches its first frame.
#include "platform/version_record.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// The defaults describe a failed run. run() hands them back unchanged when the program did not
// start or did not finish in time, so a test comparing with NormalExit fails instead of reading a
// stale exit code.
struct Outcome {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Outcome run(const QStringList& arguments, const QHash<QString, QString>& environment)
{
    QTemporaryDir profile;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("QUINTARA_DOCUMENTS_DIR"), profile.filePath(QStringLiteral("Documents")));
    env.insert(QStringLiteral("QUINTARA_APP_DATA_DIR"), profile.filePath(QStringLiteral("AppData")));
    env.insert(QStringLiteral("QUINTARA_BACKEND_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), profile.path());
    for (auto it = environment.begin(); it != environment.end(); ++it) {
        env.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUINTARA_EXECUTABLE), arguments);
    Outcome outcome;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.status = process.exitStatus();
    outcome.code = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Text written by a Windows program ends its lines in "\r\n".
    outcome.out.replace("\r\n", "\n");
    outcome.err.replace("\r\n", "\n");
#endif
    return outcome;
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("version") << "--version" << QByteArray("Quintara Pro " QUINTARA_VERSION "\n");
        QTest::newRow("help") << "--help" << QByteArray("--quit-after-first-frame");
    }
    void answersWithoutADisplay()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, expected);
        // xcb is requested while run() has removed DISPLAY, so exit code 0 shows that the answer
        // came before a display was needed.
        const Outcome outcome = run({argument}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.code, 0);
        QVERIFY2(outcome.out.contains(expected), outcome.out.constData());
    }

    // Qt's own path ends in an abort and a core dump; the program says it in one line.
    void noDisplayIsOneLineAndAnError_data()
    {
        QTest::addColumn<QString>("display"); // empty: none set
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("none set") << "" << QByteArray("Quintara Pro: no display could be opened.\n");
        QTest::newRow("no server there") << ":87"
                                         << QByteArray("Quintara Pro: no display could be opened (DISPLAY=:87).\n");
    }
    void noDisplayIsOneLineAndAnError()
    {
        QFETCH(QString, display);
        QFETCH(QByteArray, line);
        QHash<QString, QString> environment{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}};
        // An empty value leaves DISPLAY unset, which is a different case from setting it to an
        // empty string.
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        const Outcome outcome = run({}, environment);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.code, 1);
        // The whole of standard error is compared, so one extra warning from Qt fails the test
        // too.
        QCOMPARE(outcome.err, line);
    }

    void quitsCleanlyAfterTheFirstFrame()
    {
        const Outcome outcome = run({QStringLiteral("--quit-after-first-frame")},
                                    {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.code, 0);
        QVERIFY2(outcome.out.startsWith("first frame after "), outcome.out.constData());
    }

#ifdef Q_OS_WIN
    // What Explorer, "Apps & features" and the settings page read from the program file.
    void carriesItsVersionRecordIconAndManifest()
    {
        QCOMPARE(VersionRecord::ofProgramFile(QStringLiteral(QUINTARA_EXECUTABLE)).value_or(QString()),
                 QStringLiteral(QUINTARA_VERSION));
        const std::wstring file = QStringLiteral(QUINTARA_EXECUTABLE).toStdWString();
        const HMODULE program = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        QVERIFY(program != nullptr);
        const bool icon = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)) != nullptr; // RT_GROUP_ICON
        const HRSRC manifestResource = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
        QByteArray manifest;
        if (manifestResource != nullptr) {
            const HGLOBAL loaded = LoadResource(program, manifestResource);
            manifest = QByteArray(static_cast<const char*>(LockResource(loaded)),
                                  static_cast<qsizetype>(SizeofResource(program, manifestResource)));
        }
        FreeLibrary(program);
        QVERIFY(icon);
        QVERIFY(manifest.contains("PerMonitorV2"));
        QVERIFY(manifest.contains("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")); // Windows 10 and 11
    }

    // A windowed program: started from a console, its answers still reach a file.
    void isAWindowedProgram()
    {
        QFile file(QStringLiteral(QUINTARA_EXECUTABLE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(4096);
        const auto peOffset = qFromLittleEndian<quint32>(head.constData() + 0x3c);
        QVERIFY(peOffset + 0x5e < static_cast<quint32>(head.size()));
        // IMAGE_OPTIONAL_HEADER64.Subsystem, after the signature and the file header.
        const auto subsystem = qFromLittleEndian<quint16>(head.constData() + peOffset + 4 + 20 + 68);
        QCOMPARE(subsystem, quint16{2}); // IMAGE_SUBSYSTEM_WINDOWS_GUI
    }
#endif
};

// The test process itself needs no display; only the program it starts chooses a platform.
QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
