// The application against the real service: a new user's first run
// (splash, registration, the shell, one key made on the home page, kept
// locally and received by the service), and keys that stay one record each
// across restarts.
#include "i18n/translations.h"
#include "models/key_history_model.h"
#include "screens/app_window.h"
#include "screens/auth/auth_screen.h"
#include "screens/dashboard_screen.h"
#include "screens/history_screen.h"
#include "screens/splash_screen.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "support/isolated_profile.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

// Both tests share one server process and its data folder, while each builds its own
// IsolatedProfile and registers its own address, so one user's keys do not enter the other's
// counts. Qt Test calls initTestCase before the tests and cleanupTestCase after them.
class TestAppEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(_serverData.isValid());
        _server.setProgram(QStringLiteral(QUINTARA_SERVER_EXECUTABLE));
        // Port 0 leaves the choice of a free port to the system; the real one is read from the
        // output below.
        _server.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"),
                              _serverData.filePath(QStringLiteral("data")), QStringLiteral("--mail-outbox"),
                              _serverData.filePath(QStringLiteral("outbox"))});
        // With the channels merged, readAll sees the address line whichever of the two streams the
        // server prints it on.
        _server.setProcessChannelMode(QProcess::MergedChannels);
        _server.start();
        QVERIFY(_server.waitForStarted());
        const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QString output;
        // The comma expression runs at each poll: it first appends what has arrived, then searches
        // all the text collected so far, so output read earlier is not lost.
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(_server.readAll()), listening.match(output).hasMatch()),
                                 20000);
        _backend = QUrl(listening.match(output).captured(1));
    }

    void cleanupTestCase()
    {
        // The process gets up to five seconds to end before its data folder is removed.
        _server.terminate();
        _server.waitForFinished(5000);
    }

    void newUserRegistersAndMakesAKey()
    {
        // Declared before the window, so that on leaving the test the window is destroyed first,
        // while its profile still exists.
        IsolatedProfile profile(_backend);
        SplashScreen::setHoldTimeForTests(200ms);
        AppTranslations::setSystemLocaleNameForTests(QStringLiteral("pt_PT"));

        auto window = startApplication();
        registerUser(*window, QStringLiteral("ana.e2e@exemplo.pt"));
        // A failed check inside registerUser returns from that helper alone, so the test has to
        // stop itself here. The cast below relies on the helper having seen a HomeScreen.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(LocalDatabase::instance().getEffectiveEmail(), QStringLiteral("ana.e2e@exemplo.pt"));
        auto* shell = static_cast<HomeScreen*>(window->currentScreen());
        QTRY_VERIFY(shell->statusBar()->isConnected());

        auto* generate = shell->findChild<QPushButton*>(QStringLiteral("dashGenerateButton"));
        QVERIFY(generate);
        QTest::mouseClick(generate, Qt::LeftButton);
        // The click returns before the key is necessarily stored, hence the polling; exactly one
        // record is expected, as the profile started empty.
        QTRY_COMPARE_WITH_TIMEOUT(LocalDatabase::instance().getLocalKeys().size(), 1, 5000);
        const GeneratedKey key = LocalDatabase::instance().getLocalKeys().first();
        QCOMPARE(key.source(), QStringLiteral("local"));

        // The service received it for this user.
        ApiService& api = ApiService::instance();
        // The history request below goes out through the ApiService singleton, which is given the
        // user's address first.
        api.setUserEmail(QStringLiteral("ana.e2e@exemplo.pt"));
        QList<GeneratedKey> history;
        // Each poll sends a new request and waits for its reply, because the key may reach the
        // service some time after it appears in the local database.
        QTRY_VERIFY_WITH_TIMEOUT((history = QCoro::waitFor(api.getCloudHistory()).keys, !history.isEmpty()), 10000);
        QCOMPARE(history.first().numbers(), key.numbers());
        QCOMPARE(history.first().stars(), key.stars());
        SplashScreen::setHoldTimeForTests(std::nullopt);
    }

    // A key made on the home page and one made by the service's engines (as
    // the generate page makes them) are each listed once in the history,
    // after the application was started again twice, and kept once by the
    // service.
    void eachKeyIsOneRecordAcrossRestarts()
    {
        IsolatedProfile profile(_backend);
        SplashScreen::setHoldTimeForTests(200ms);
        AppTranslations::setSystemLocaleNameForTests(QStringLiteral("pt_PT"));
        auto window = startApplication();
        registerUser(*window, QStringLiteral("rui.e2e@exemplo.pt"));
        if (QTest::currentTestFailed()) {
            return;
        }

        auto* shell = static_cast<HomeScreen*>(window->currentScreen());
        QTest::mouseClick(shell->findChild<QPushButton*>(QStringLiteral("dashGenerateButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(LocalDatabase::instance().getLocalKeys().size(), 1, 5000);
        const GeneratedKey homeKey = LocalDatabase::instance().getLocalKeys().first();
        // Waits until the home key no longer counts as unsynced, so the restarts begin with a key
        // that was already handed over.
        QTRY_VERIFY_WITH_TIMEOUT(LocalDatabase::instance().getUnsyncedLocalKeys().isEmpty(), 5000);

        const std::optional<GeneratedKey> engineKey = QCoro::waitFor(ApiService::instance().generateSimpleKey());
        QVERIFY(engineKey);
        // The engine key's fields are copied, marked "cloud" and built into a new key before
        // saving. The stored record that saveNewKey returns is then the one submitted, which ties
        // the local and the remote copy together.
        GeneratedKey::Fields fields = engineKey->fields();
        fields.source = QStringLiteral("cloud");
        const LocalDatabase::StoredKey stored = LocalDatabase::instance().saveNewKey(GeneratedKey(fields));
        QVERIFY(QCoro::waitFor(KeySyncService::instance().submitNewKey(stored)));

        // Two rounds, because a duplicate brought in by the synchronisation of one start could
        // remain unnoticed until the next. The old window goes before the profile restarts, so no
        // screen lives across the change.
        for (int run = 1; run <= 2; ++run) {
            window.reset();
            profile.restart();
            window = startApplication();
            // Nobody signs in here: the session kept in the profile has to lead from the splash to
            // the shell.
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<HomeScreen*>(window->currentScreen()), 15000);
            shell = static_cast<HomeScreen*>(window->currentScreen());
            shell->selectPage(QStringLiteral("history"));
            auto* history = qobject_cast<HistoryScreen*>(shell->currentPage());
            QVERIFY(history);
            // Both flags must clear before counting; a list read during the synchronisation could
            // miss a duplicate that is still arriving.
            QTRY_VERIFY_WITH_TIMEOUT(!history->isLoading() && !history->isSyncing(), 10000);

            QList<GeneratedKey> listed;
            for (const KeyHistoryEntry& entry : history->model().history()) {
                listed.append(entry.key);
            }
            QCOMPARE(listed.size(), 2);
            // Keys are matched by numbers and stars rather than by identifier, so the same key
            // stored under two identifiers would count as 2 and fail.
            QCOMPARE(std::count_if(listed.cbegin(), listed.cend(),
                                   [&](const GeneratedKey& k) {
                                       return k.numbers() == homeKey.numbers() && k.stars() == homeKey.stars();
                                   }),
                     1);
            QCOMPARE(std::count_if(listed.cbegin(), listed.cend(),
                                   [&](const GeneratedKey& k) {
                                       return k.numbers() == stored.key.numbers() && k.stars() == stored.key.stars();
                                   }),
                     1);
            // The database is counted as well, since the model's list alone would not show a
            // duplicate it left out.
            QCOMPARE(LocalDatabase::instance().keyCounts().total, 2);
        }
        const CloudHistory kept = QCoro::waitFor(ApiService::instance().getCloudHistory());
        QCOMPARE(kept.keys.size(), 2);
        window.reset();
        SplashScreen::setHoldTimeForTests(std::nullopt);
    }

private:
    // The application as it starts: the splash, then sign-in or the shell.
    static std::unique_ptr<AppWindow> startApplication()
    {
        // AppWindow receives factories instead of finished screens. Just the two pages these tests
        // open are registered.
        AppWindow::Screens screens;
        screens.splash = [](AppNavigator& navigator) {
            return new SplashScreen(navigator);
        };
        screens.signIn = [](AppNavigator& navigator) {
            return new AuthScreen(navigator);
        };
        screens.pages.insert(QStringLiteral("home"), [] { return new DashboardScreen; });
        screens.pages.insert(QStringLiteral("history"), [] { return new HistoryScreen; });
        auto window = std::make_unique<AppWindow>(screens);
        // A fixed size keeps the layout, and so the places clicked, independent of the window's
        // default size.
        window->resize(1280, 800);
        window->showSplash();
        window->show();
        return window;
    }

    // No session yet: the splash hands over to the sign-in page, where the
    // user registers and lands on the shell.
    static void registerUser(AppWindow& window, const QString& email)
    {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AuthScreen*>(window.currentScreen()), 10000);
        auto* auth = window.currentScreen();
        // Index 1 is the tab with the registration fields filled in below.
        auth->findChild<QTabBar*>(QStringLiteral("authTabs"))->setCurrentIndex(1);
        // A missing field is reported by its object name. That failure leaves the lambda alone,
        // which is why callers look at currentTestFailed afterwards.
        const auto type = [auth](const char* name, const QString& text) {
            auto* field = auth->findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(field, name);
            QTest::keyClicks(field, text);
        };
        type("registerFirstName", QStringLiteral("Ana"));
        type("registerEmail", email);
        type("registerPassword", QStringLiteral("sorte-2026"));
        type("registerConfirmPassword", QStringLiteral("sorte-2026"));
        QTest::mouseClick(auth->findChild<QPushButton*>(QStringLiteral("registerButton")), Qt::LeftButton);
        // The appearance of the shell is the sign that registration succeeded; the token check
        // then confirms that a session came with it.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<HomeScreen*>(window.currentScreen()), 15000);
        QVERIFY(AuthService::instance().getToken());
    }

private:
    // Members are destroyed in reverse order, so the process object goes before the folder it
    // writes to.
    QTemporaryDir _serverData;
    QProcess _server;
    QUrl _backend;
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestAppEndToEnd)
#include "tst_app_end_to_end.moc"
