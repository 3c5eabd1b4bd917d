/*
 * Runs the server executable as a child process and judges it by its output, its exit status and
 * the draw it reports over HTTP. Serving tests start it, read the port from its first line of
 * output and query that port. Import tests let the command finish before a serving process opens
 * the same data directory, so what is served shows what the import left behind.
 */
#include "http_exchange.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The executable as an operator runs it: serving on a free port, the import
// commands and their exit statuses.
class TestServerCli : public QObject {
    Q_OBJECT

private slots:
    void servesOnAFreePortAndStopsOnTerm();
    void importReportsBadLinesAndChangesNothing();
    void importAddsCodesForACountry();
    void unknownOptionPrintsUsage();
    void helpPrintsUsageAndSucceeds();

private:
    // The data directory belongs to the calling test: processes started with the same dir share
    // their data, and tests do not affect one another.
    QStringList baseArguments(const QTemporaryDir& dir) const
    {
        return {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--seed-dir"),
                QStringLiteral(QUINTARA_SERVER_SEED_DIR)};
    }
    // Gives -1 for any status but 200; a reply without the field gives 0, so neither can pass for
    // a real draw number.
    static int latestDrawNumber(int port)
    {
        const TestReply reply =
            httpExchange(port, "GET /public/draws/latest HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        if (reply.status != 200)
            return -1;
        return reply.object()[QStringLiteral("draw_number")].toInt();
    }
    // Starts the service; returns the port it printed, or -1.
    int startServing(QProcess& process, const QTemporaryDir& dir) const
    {
        // Port 0 lets the system choose a free port, which is why the number has to be read back
        // from the output.
        process.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE),
                      baseArguments(dir) << QStringLiteral("--port") << QStringLiteral("0"));
        if (!process.waitForStarted(5000))
            return -1;
        QByteArray out;
        // Output can arrive in pieces, so it is collected until a whole line is there. The loop
        // also ends when nothing comes for 10 s.
        while (!out.contains('\n') && process.waitForReadyRead(10000))
            out += process.readAllStandardOutput();
        // The pattern is anchored at the start and includes the line end, so a port number cut off
        // halfway does not match, nor does a line preceded by other output.
        const auto match = QRegularExpression(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)\n"))
                               .match(QString::fromUtf8(out));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
};

void TestServerCli::servesOnAFreePortAndStopsOnTerm()
{
    QTemporaryDir dir;
    QProcess process;
    const int port = startServing(process, dir);
    QVERIFY(port > 0);
    QCOMPARE(latestDrawNumber(port), 1974);

    // On Unix this sends SIGTERM. A process that did not handle it would be reported as CrashExit,
    // so NormalExit with code 0 shows an orderly stop.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestServerCli::importReportsBadLinesAndChangesNothing()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("new.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n"
               "2026-08-25,1975,68,3,8,22,31,50,9,11,17000000\n"
               "2026-08-28,1976,69,3,8,22,31,50,9,13,17000000\n");
    file.close();

    QProcess import;
    import.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE), baseArguments(dir)
                                                                 << QStringLiteral("import-draws") << csv);
    QVERIFY(import.waitForFinished(30000));
    QCOMPARE(import.exitCode(), 1);
    const QString errors = QString::fromUtf8(import.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("line 3: s2 must be an integer from 1 to 12")), qPrintable(errors));

    QProcess serving;
    const int port = startServing(serving, dir);
    QVERIFY(port > 0);
    // A latest draw of 1975 here would mean that the valid row had been kept although the file was
    // refused.
    QCOMPARE(latestDrawNumber(port), 1974);
    serving.terminate();
    QVERIFY(serving.waitForFinished(10000));

    // Corrected, the same file goes in whole.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing only has emptied the file, so this replaces its content; the one
    // difference is star 12 in place of 13.
    file.write("draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n"
               "2026-08-25,1975,68,3,8,22,31,50,9,11,17000000\n"
               "2026-08-28,1976,69,3,8,22,31,50,9,12,17000000\n");
    file.close();
    import.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE), baseArguments(dir)
                                                                 << QStringLiteral("import-draws") << csv);
    QVERIFY(import.waitForFinished(30000));
    QCOMPARE(import.exitCode(), 0);
    QVERIFY(QString::fromUtf8(import.readAllStandardOutput()).contains(QLatin1String("imported 2 rows")));
    // The same QProcess can start again because the earlier run has finished. It reads the
    // directory that the import has just changed.
    const int restarted = startServing(serving, dir);
    QCOMPARE(latestDrawNumber(restarted), 1976);
    serving.terminate();
    QVERIFY(serving.waitForFinished(10000));
}

void TestServerCli::importAddsCodesForACountry()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("fr.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The rows carry only a date and a code; the country is given once, as an argument before the
    // file name.
    file.write("draw_date,code\n2026-08-21,FRA 12345\n");
    file.close();

    QProcess import;
    import.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE),
                 baseArguments(dir) << QStringLiteral("import-codes") << QStringLiteral("FR") << csv);
    QVERIFY(import.waitForFinished(30000));
    QCOMPARE(import.exitCode(), 0);
}

void TestServerCli::unknownOptionPrintsUsage()
{
    QProcess process;
    process.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE), {QStringLiteral("--colour"), QStringLiteral("blue")});
    QVERIFY(process.waitForFinished(10000));
    // Wrong usage exits with 2, apart from the 1 of a refused import, so a script can tell them
    // apart.
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("usage: quintara-server"));
}

void TestServerCli::helpPrintsUsageAndSucceeds()
{
    QProcess process;
    process.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("usage: quintara-server"));
    // Help that was asked for goes to standard output alone, while the usage text after a wrong
    // option goes to standard error.
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestServerCli)
#include "tst_server_cli.moc"
