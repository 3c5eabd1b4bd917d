#include "i18n/translations.h"
#include "platform/preferences_store.h"
#include "screens/app_navigator.h"
#include "screens/splash_screen.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "theme/tokens.h"

#include <QFontInfo>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The splash's time, moved by the test: waits fire only when it is advanced past them.
class ManualSplashTimer final : public SplashTimer {
public:
    std::chrono::milliseconds elapsed() const override { return _now; }
    void restart() override { _now = {}; }
    void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> fire) override
    {
        _pending.push_back({_now + delay, context, std::move(fire)});
    }

    // Fires, in order, every wait due by `to`, letting the splash run between them.
    void advanceTo(std::chrono::milliseconds to)
    {
        for (;;) {
            auto next = std::min_element(_pending.begin(), _pending.end(),
                                         [](const Wait& a, const Wait& b) { return a.due < b.due; });
            if (next == _pending.end() || next->due > to) {
                break;
            }
            const Wait wait = *next;
            _pending.erase(next);
            _now = wait.due;
            if (wait.context) {
                wait.fire();
            }
            settle();
        }
        _now = to;
        settle();
    }

private:
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    struct Wait {
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    std::chrono::milliseconds _now{};
    std::vector<Wait> _pending;
};

class RecordingNavigator final : public AppNavigator {
public:
    QStringList calls;
    std::shared_ptr<ManualSplashTimer> timer;
    std::chrono::milliseconds at{-1};
    void showShell() override { record(QStringLiteral("shell")); }
    void showSignIn() override { record(QStringLiteral("signIn")); }

private:
    void record(const QString& what)
    {
        calls.append(what);
        if (timer) {
            at = timer->elapsed();
        }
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
        SplashScreen::setHoldTimeForTests(400ms);
        AppTranslations::setSystemLocaleNameForTests(QStringLiteral("pt_PT"));
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }
    void cleanup()
    {
        SplashScreen::setHoldTimeForTests(std::nullopt);
        SplashScreen::setTimerForTests(nullptr);
        _profile.reset();
        _backend.reset();
    }

    void withoutSessionGoesToSignInAfterTheHold()
    {
        SplashScreen::setHoldTimeForTests(std::nullopt);
        RecordingNavigator navigator;
        navigator.timer = manualTimer();
        SplashScreen splash(navigator);
        QSignalSpy answered(&splash, &SplashScreen::sessionChecked);
        splash.show();
        QTRY_COMPARE(answered.count(), 1); // the hold begins
        navigator.timer->advanceTo(1999ms);
        QVERIFY(navigator.calls.isEmpty());
        navigator.timer->advanceTo(2000ms);
        QTRY_COMPARE(navigator.calls, QStringList{"signIn"});
        QCOMPARE(navigator.at, 2000ms);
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
        SplashScreen::setHoldTimeForTests(std::nullopt);
        AuthService::instance()._saveSession(QStringLiteral("tok"),
                                             QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.pt")}});
        FakeBackend::Reply slow = FakeBackend::json(200, "{\"success\":true}");
        slow.delayMs = 300;
        _backend->on("GET", "/api/auth/verify", slow);
        RecordingNavigator navigator;
        navigator.timer = manualTimer();
        SplashScreen splash(navigator);
        QSignalSpy answered(&splash, &SplashScreen::sessionChecked);
        splash.show();
        QTRY_VERIFY(!_backend->requests().isEmpty());
        navigator.timer->advanceTo(900ms); // the answer comes 900 ms into the splash
        QTRY_COMPARE(answered.count(), 1);
        navigator.timer->advanceTo(2899ms);
        QVERIFY(navigator.calls.isEmpty());
        navigator.timer->advanceTo(2900ms);
        QTRY_COMPARE(navigator.calls, QStringList{"shell"});
        QCOMPARE(navigator.at, 2900ms);
    }

    // A service that takes the connection and never answers: the splash goes on as offline, in at most 5 s in all.
    void silentServiceEndsTheSplashInTime_data()
    {
        QTest::addColumn<bool>("storedSession");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("leavesAt");
        QTest::newRow("stored session") << true << "shell" << 5000;
        // Without a session nothing is asked, so the usual 2-second hold applies.
        QTest::newRow("no session") << false << "signIn" << 2000;
    }
    void silentServiceEndsTheSplashInTime()
    {
        QFETCH(bool, storedSession);
        QFETCH(QString, next);
        QFETCH(int, leavesAt);
        SplashScreen::setHoldTimeForTests(std::nullopt);
        if (storedSession) {
            AuthService::instance()._saveSession(QStringLiteral("tok"),
                                                 QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.pt")}});
        }
        FakeBackend::Reply silent = FakeBackend::json(200, "{\"success\":true}");
        silent.delayMs = 30000;
        _backend->on("GET", "/api/auth/verify", silent);
        RecordingNavigator navigator;
        navigator.timer = manualTimer();
        LogCapture log;
        SplashScreen splash(navigator);
        QSignalSpy answered(&splash, &SplashScreen::sessionChecked);
        splash.show();
        if (storedSession) {
            QTRY_VERIFY(!_backend->requests().isEmpty()); // the question is out
        } else {
            QTRY_COMPARE(answered.count(), 1);
        }
        if (storedSession) {
            navigator.timer->advanceTo(999ms);
            QCOMPARE(splash.statusText(), QString());
            navigator.timer->advanceTo(1000ms);
            QCOMPARE(splash.statusText(), QStringLiteral("A ligar ao servidor…"));
            navigator.timer->advanceTo(3000ms);
            QCOMPARE(splash.statusText(), QStringLiteral("O servidor não responde. A continuar sem ligação…"));
        }
        navigator.timer->advanceTo(std::chrono::milliseconds(leavesAt - 1));
        QVERIFY(navigator.calls.isEmpty());
        navigator.timer->advanceTo(std::chrono::milliseconds(leavesAt));
        QTRY_COMPARE(navigator.calls, QStringList{next});
        QCOMPARE(navigator.at, std::chrono::milliseconds(leavesAt));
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

    // The program registers its embedded faces only after the first frame; the
    // splash's name, drawn from the second frame on, must not wait for that.
    // (Nothing in this test registers a face, and the system has no Inter.)
    void nameIsDrawnInTheEmbeddedFace()
    {
        RecordingNavigator navigator;
        SplashScreen splash(navigator);
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(splash.fade() > 0.5, 3000);
        splash.grab();
        QCOMPARE(QFontInfo(Theme::font(Font::kDisplay)).family(), QStringLiteral("Inter"));
        QCOMPARE(QFontInfo(Theme::font(Font::kSplashPro)).family(), QStringLiteral("Inter"));
    }

private:
    static std::shared_ptr<ManualSplashTimer> manualTimer()
    {
        auto timer = std::make_shared<ManualSplashTimer>();
        SplashScreen::setTimerForTests(timer);
        return timer;
    }

    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splash_screen.moc"
