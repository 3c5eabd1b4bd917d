// The program as users start it: the answers that need no display, a display
// that cannot be opened, and a start that reaches its first frame.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

// Runs the program once to its end in an environment built from the caller's own, minus its
// display settings, with the entries of `environment` applied last.
Outcome run(const QStringList& arguments, const QHash<QString, QString>& environment)
{
    // Has to outlive the process, because the program's folders lie inside it; the destructor
    // deletes them when run() returns.
    QTemporaryDir profile;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this the display of the session running the tests would leak in, and the cases
    // without a display would open a window there.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("QUINTARA_DOCUMENTS_DIR"), profile.filePath(QStringLiteral("Documents")));
    env.insert(QStringLiteral("QUINTARA_APP_DATA_DIR"), profile.filePath(QStringLiteral("AppData")));
    env.insert(QStringLiteral("QUINTARA_BACKEND_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), profile.path());
    // Applied after the defaults, so a caller's value replaces one set above under the same name.
    for (auto it = environment.begin(); it != environment.end(); ++it) {
        env.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUINTARA_EXECUTABLE), arguments);
    Outcome outcome;
    // Also false when the program could not be started, so both cases end in the default Outcome.
    // The second wait lets the killed process end before its QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.status = process.exitStatus();
    outcome.code = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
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
};

// The test process itself needs no display; only the program it starts chooses a platform.
QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
