/*
 * Runs the splash screen from show() to the navigation call that ends it, and checks where it
 * leads, how long it took and which language is active by then. Each test gets a new backend and
 * profile from init(), then sets the session, locale or reply delay before it shows the splash.
 * The outcome arrives through the recording navigator, which the tests poll. The hold time, system
 * locale and language are process-wide settings, so init() sets them again each time; a test that
 * needs the normal hold clears the shortened one itself.
 */
#include "i18n/translations.h"
#include "platform/preferences_store.h"
#include "screens/app_navigator.h"
#include "screens/splash_screen.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Notes the page asked for and the moment of the request. Because the calls form a list, comparing
// with a one-element list also fails if a second request has already been made.
class RecordingNavigator final : public AppNavigator {
public:
    QStringList calls;
    QElapsedTimer sinceStart;
    // Milliseconds since sinceStart was started, or -1 while nothing has been recorded. Tests that
    // read it start the timer before they build the splash.
    qint64 at = -1;
    void showShell() override { record(QStringLiteral("shell")); }
    void showSignIn() override { record(QStringLiteral("signIn")); }

private:
    void record(const QString& what)
    {
        calls.append(what);
        at = sinceStart.elapsed();
    }
};

} // namespace

class TestSplashScreen : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        // A 400 ms hold keeps the tests short yet long enough to measure.
        SplashScreen::setHoldTimeForTests(400ms);
        AppTranslations::setSystemLocaleNameForTests(QStringLiteral("pt_PT"));
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }
    void cleanup()
    {
        SplashScreen::setHoldTimeForTests(std::nullopt);
        _profile.reset();
        _backend.reset();
    }

    void withoutSessionGoesToSignInAfterTheHold()
    {
        RecordingNavigator navigator;
        navigator.sinceStart.start();
        SplashScreen splash(navigator);
        splash.show();
        QTRY_COMPARE(navigator.calls, QStringList{"signIn"});
        // The timer started before the splash was built, so a full hold can only give 400 or more;
        // a smaller value means the splash left early.
        QVERIFY2(navigator.at >= 400, qPrintable(QString::number(navigator.at)));
        QVERIFY(_backend->requests().isEmpty()); // no token: no question to the server
    }

    void sessionWithoutNetworkGoesToTheShell()
    {
        // The address points at a local port where no service is expected to listen, so the
        // session check fails on connecting. A stored session is then enough to enter the shell.
        _profile = std::make_unique<IsolatedProfile>(QUrl(QStringLiteral("http://127.0.0.1:1")));
        AuthService::instance()._saveSession(QStringLiteral("tok"),
                                             QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.pt")}});
        RecordingNavigator navigator;
        SplashScreen splash(navigator);
        LogCapture log;
        splash.show();
        QTRY_COMPARE(navigator.calls, QStringList{"shell"});
        QVERIFY(log.contains(QStringLiteral("[SplashScreen] User logged in: true")));
    }

    void holdIsCountedFromTheAnswer()
    {
        AuthService::instance()._saveSession(QStringLiteral("tok"),
                                             QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.pt")}});
        FakeBackend::Reply slow = FakeBackend::json(200, "{\"success\":true}");
        slow.delayMs = 500;
        _backend->on("GET", "/api/auth/verify", slow);
        RecordingNavigator navigator;
        navigator.sinceStart.start();
        SplashScreen splash(navigator);
        splash.show();
        // The answer takes 500 ms and the hold 400 ms. Counted from the answer, they add up to the
        // 900 ms checked below; a hold counted from the start would already be over when the
        // answer came, giving about 500.
        QTRY_COMPARE_WITH_TIMEOUT(navigator.calls, QStringList{"shell"}, 5000);
        QVERIFY2(navigator.at >= 900, qPrintable(QString::number(navigator.at)));
    }

    // A service that takes the connection and never answers: the splash goes on as offline, in at most 5 s in all.
    void silentServiceEndsTheSplashInTime_data()
    {
        QTest::addColumn<bool>("storedSession");
        QTest::addColumn<QString>("next");
        QTest::newRow("stored session") << true << "shell";
        QTest::newRow("no session") << false << "signIn";
    }
    void silentServiceEndsTheSplashInTime()
    {
        QFETCH(bool, storedSession);
        QFETCH(QString, next);
        // Removes the shortened hold from init(), because this test measures the normal times.
        SplashScreen::setHoldTimeForTests(std::nullopt);
        if (storedSession) {
            AuthService::instance()._saveSession(QStringLiteral("tok"),
                                                 QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.pt")}});
        }
        FakeBackend::Reply silent = FakeBackend::json(200, "{\"success\":true}");
        // Thirty seconds is far beyond the time limit, so the splash has to give up by itself and
        // cannot be rescued by the answer.
        silent.delayMs = 30000;
        _backend->on("GET", "/api/auth/verify", silent);
        RecordingNavigator navigator;
        navigator.sinceStart.start();
        LogCapture log;
        SplashScreen splash(navigator);
        splash.show();
        if (storedSession) {
            // The two status texts are polled in the order they appear. The first has to be seen
            // while it is still showing, so this comes before any wait for the navigation.
            QTRY_COMPARE_WITH_TIMEOUT(splash.statusText(), QStringLiteral("A ligar ao servidor…"), 2000);
            QTRY_COMPARE_WITH_TIMEOUT(splash.statusText(),
                                      QStringLiteral("O servidor não responde. A continuar sem ligação…"), 5000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(navigator.calls, QStringList{next}, 6000);
        // The extra 300 ms allows for timer and scheduling delays. With a stored session the
        // accepted range is therefore 4900 to 5300 ms, without one 2000 to 5300 ms.
        QVERIFY2(navigator.at <= 5000 + 300, qPrintable(QString::number(navigator.at)));
        // Without a session nothing is asked, so the usual 2-second hold applies.
        QVERIFY2(navigator.at >= (storedSession ? 4900 : 2000), qPrintable(QString::number(navigator.at)));
        // The log line must appear only when there was a session to check, so its presence is
        // compared with the row's flag.
        QCOMPARE(log.contains(QStringLiteral("[SplashScreen] Session check did not answer in time; starting offline")),
                 storedSession);
    }

    void languageRules_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("savedInBox"); // empty: none
        QTest::addColumn<QString>("expected");
        // The rows cover the rules in turn: pt_PT gives "pt", the unsupported ja_JP falls back to
        // "en", a saved "fr" wins over de_DE, and a saved "xx" is ignored, so de_DE gives "de".
        QTest::newRow("portuguese system") << "pt_PT"
                                           << ""
                                           << "pt";
        QTest::newRow("japanese system") << "ja_JP"
                                         << ""
                                         << "en";
        QTest::newRow("saved french beats german system") << "de_DE"
                                                          << "fr"
                                                          << "fr";
        QTest::newRow("saved unknown code changes nothing") << "de_DE"
                                                            << "xx"
                                                            << "de";
    }
    void languageRules()
    {
        QFETCH(QString, system);
        QFETCH(QString, savedInBox);
        QFETCH(QString, expected);
        AppTranslations::setSystemLocaleNameForTests(system);
        // Nothing is written for an empty column, so those rows run with no saved language at all.
        if (!savedInBox.isEmpty()) {
            LocalDatabase::instance().setLanguage(savedInBox);
        }
        RecordingNavigator navigator;
        SplashScreen splash(navigator);
        splash.show();
        QTRY_VERIFY(!navigator.calls.isEmpty());
        QCOMPARE(AppTranslations::currentLanguage(), expected);
    }

    void preferredLanguageLastsUntilTheFirstFrame()
    {
        // Preference and system locale differ on purpose. The early setup takes "fr" and building
        // the splash keeps it; after show(), with no language saved in the database, the system's
        // "de" takes over.
        PreferencesStore::instance().setString(QStringLiteral("preferred_language"), QStringLiteral("fr"));
        AppTranslations::setSystemLocaleNameForTests(QStringLiteral("de_DE"));
        AppTranslations::initializeLanguage();
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("fr"));
        RecordingNavigator navigator;
        SplashScreen splash(navigator);
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("fr"));
        splash.show();
        QTRY_COMPARE(AppTranslations::currentLanguage(), QStringLiteral("de"));
    }

    void animationRunsFadeAndScale()
    {
        RecordingNavigator navigator;
        SplashScreen splash(navigator);
        splash.show();
        // Read before the event loop has run again, so this is the starting scale.
        QCOMPARE(splash.scale(), 0.8);
        QTRY_COMPARE_WITH_TIMEOUT(splash.fade(), 1.0, 3000);
        // Checked without a wait of its own: once the fade has reached 1.0, the scaling must be
        // complete too.
        QCOMPARE(splash.scale(), 1.0);
    }

private:
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splash_screen.moc"
