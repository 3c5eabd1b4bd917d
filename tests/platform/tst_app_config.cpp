/*
 * Checks where the settings come from and which backend addresses are accepted. AppConfig::resolve
 * gets the options and the environment as arguments, so the precedence test runs without touching
 * the real process environment. The address test feeds URLs straight to isAllowedBackend.
 */
#include "platform/app_config.h"

#include <QTest>

class TestAppConfig : public QObject {
    Q_OBJECT

private slots:
    void commandLineWinsOverEnvironmentOverDefault()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QUINTARA_BACKEND_URL"), QStringLiteral("https://env.example/"));
        env.insert(QStringLiteral("QUINTARA_DOCUMENTS_DIR"), QStringLiteral("/tmp/docs"));

        const AppConfig fromEnv = AppConfig::resolve({}, env);
        // The trailing slash of the environment value is dropped.
        QCOMPARE(fromEnv.backendUrl, QUrl(QStringLiteral("https://env.example")));
        QCOMPARE(fromEnv.documentsDir, QStringLiteral("/tmp/docs"));

        // The environment still holds its own address here, so only precedence can make the option
        // win.
        const AppConfig fromCli =
            AppConfig::resolve({{QStringLiteral("backend"), QStringLiteral("http://127.0.0.1:9000")}}, env);
        QCOMPARE(fromCli.backendUrl, QUrl(QStringLiteral("http://127.0.0.1:9000")));

        const AppConfig defaults = AppConfig::resolve({}, QProcessEnvironment());
        QCOMPARE(defaults.backendUrl, QUrl(QStringLiteral(QUINTARA_DEFAULT_BACKEND_URL_FOR_TEST)));
        QCOMPARE(defaults.appVersion, QStringLiteral(QUINTARA_VERSION));
    }

    void onlyLoopbackMaySkipTls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("http remote") << "http://api.example.com" << false;
        QTest::newRow("http private range") << "http://192.168.1.10:8000" << false;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8765" << true;
        // The whole 127 block counts as loopback, not just 127.0.0.1.
        QTest::newRow("http 127.8.9.10") << "http://127.8.9.10" << true;
        QTest::newRow("http localhost") << "http://localhost:8765" << true;
        QTest::newRow("http ::1") << "http://[::1]:8765" << true;
        // The host has to match as a whole; a name that merely begins with localhost is remote.
        QTest::newRow("localhost lookalike") << "http://localhost.example.com" << false;
        // A loopback host doesn't open the door to other schemes.
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("no host") << "https://" << false;
    }
    void onlyLoopbackMaySkipTls()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(AppConfig::isAllowedBackend(QUrl(url)), allowed);
    }
};

QTEST_APPLESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"
