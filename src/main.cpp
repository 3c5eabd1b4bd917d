#include "i18n/translations.h"
#include "platform/app_config.h"
#include "platform/browser.h"
#include "platform/desktop_browser.h"
#include "platform/user_verification.h"
#ifdef Q_OS_WIN
#include "platform/user_verification_windows.h"
#endif
#include "controls/block_window_dialog.h"
#include "screens/app_window.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "screens/dashboard_screen.h"
#include "screens/snapshot.h"
#include "screens/splash_screen.h"
#include "screens/update_dialog.h"
#include "services/api_service.h"
#include "services/app_integrity_service.h"
#include "services/auth_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <QCoroTask>

namespace {

AppConfig::Options readCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    const QList<QCommandLineOption> options{
        {QStringLiteral("backend"), QStringLiteral("Backend base URL."), QStringLiteral("url")},
        {QStringLiteral("geo"), QStringLiteral("IP-geolocation base URL."), QStringLiteral("url")},
        {QStringLiteral("documents-dir"), QStringLiteral("Folder for boxes and exports."), QStringLiteral("dir")},
        {QStringLiteral("data-dir"), QStringLiteral("Application-data folder."), QStringLiteral("dir")},
        {QStringLiteral("snapshot"), QStringLiteral("Render every screen to PNG files in a folder and exit."),
         QStringLiteral("dir")},
    };
    parser.addOptions(options);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(arguments);
    AppConfig::Options given;
    for (const auto& option : options) {
        const QString name = option.names().constFirst();
        if (parser.isSet(name)) {
            given.insert(name, parser.value(name));
        }
    }
    return given;
}

AppWindow::Screens applicationScreens()
{
    AppWindow::Screens screens;
    screens.splash = [](AppNavigator& navigator) {
        return new SplashScreen(navigator);
    };
    screens.signIn = [](AppNavigator& navigator) {
        return new AuthScreen(navigator);
    };
    screens.pages.insert(QStringLiteral("home"), [] { return new DashboardScreen; });
    return screens;
}

// Stands in for Windows Hello while screens are rendered, so that its dialogs can be shown.
class SnapshotVerification final : public UserVerification {
public:
    QCoro::Task<bool> canCheckBiometrics() override { co_return true; }
    QCoro::Task<bool> isDeviceSupported() override { co_return true; }
    QCoro::Task<QList<BiometricKind>> availableBiometrics() override
    {
        co_return QList<BiometricKind>{BiometricKind::Fingerprint};
    }
    QCoro::Task<bool> verify(QString) override { co_return false; }
};

// A navigator for screens rendered on their own.
class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

// A dark backdrop with a dialog opened over it.
Snapshot::Entry dialogEntry(const QString& name, std::function<void(QWidget*)> open)
{
    return {name,
            [] {
                auto* backdrop = new QWidget;
                backdrop->setObjectName(QStringLiteral("snapshotBackdrop"));
                backdrop->setStyleSheet(QStringLiteral("#snapshotBackdrop { background: #0A0E17; }"));
                return backdrop;
            },
            500, std::move(open)};
}

QList<Snapshot::Entry> snapshotEntries()
{
    static NoNavigation nowhere;
    const AppWindow::Screens screens = applicationScreens();
    const auto shell = [screens] {
        return new HomeScreen(nowhere, screens.pages, {true});
    };
    return {
        {QStringLiteral("splash"), [] { return new SplashScreen(nowhere); }, 900, {}},
        {QStringLiteral("sign_in"), [] { return new AuthScreen(nowhere); }, 600, {}},
        {QStringLiteral("shell_home"), shell, 2500, {}},
        {QStringLiteral("shell_drawer"), shell, 1200,
         [](QWidget* window) {
             static_cast<HomeScreen*>(window)->openDrawer();
         }},
        dialogEntry(QStringLiteral("update_dialog"),
                    [](QWidget* window) {
                        auto* dialog = new UpdateDialog({QStringLiteral(QUINTARA_VERSION),
                                                         QStringLiteral("2.6.0"),
                                                         {},
                                                         {QStringLiteral("Novo ecrã de estatísticas"),
                                                          QStringLiteral("Sincronização mais rápida")}},
                                                        window);
                        dialog->open();
                    }),
        dialogEntry(QStringLiteral("code_dialog"), [](QWidget* window) { (new CodeDialog(window))->open(); }),
        dialogEntry(QStringLiteral("block_window_dialog"),
                    [](QWidget* window) { (new BlockWindowDialog(window))->open(); }),
        dialogEntry(QStringLiteral("biometric_prompt"),
                    [](QWidget* window) {
                        QCoro::connect(showBiometricSetupPrompt(window, QStringLiteral("ana@exemplo.pt"),
                                                                QStringLiteral("snapshot")),
                                       window, [](bool) {});
                    }),
    };
}

} // namespace

int main(int argc, char* argv[])
{
    // 1. The toolkit's binding to the platform.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara Pro"));
    QApplication::setOrganizationName(QStringLiteral("Quintara"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));

    QCommandLineParser parser;
    const AppConfig::Options options = readCommandLine(parser, QApplication::arguments());
    AppConfig::setInstance(AppConfig::resolve(options, QProcessEnvironment::systemEnvironment()));
    AppTheme::apply(app);
    // The backend client sends the signed-in user's token with the requests that carry their own data.
    ApiService::instance().setTokenSource([] { return AuthService::instance().getToken(); });
    Browser::setInstance(std::make_shared<DesktopBrowser>());
#ifdef Q_OS_WIN
    UserVerification::setInstance(std::make_shared<WindowsUserVerification>());
#endif

    // 3. The box store lives in the documents folder.
    QDir().mkpath(AppConfig::instance().documentsDir);

    // 4. Integrity step (only reports).
    QCoro::waitFor(AppIntegrityService::instance().verifyAppIntegrity());

    // 5. Language from the saved preference or the system.
    AppTranslations::initializeLanguage();

    if (options.contains(QStringLiteral("snapshot"))) {
        UserVerification::setInstance(std::make_shared<SnapshotVerification>());
        return Snapshot::run(options.value(QStringLiteral("snapshot")), snapshotEntries());
    }

    // 6. The latest draw is kept current in the background, and the local draw
    // history is topped up now and whenever a newer draw is seen.
    DrawSyncService::instance().setOnNewerDraw([] { DrawHistoryService::instance().requestSync(); });
    QCoro::connect(DrawSyncService::instance().initialize(), &app, [] {});
    DrawHistoryService::instance().requestSync();

    // 7. The application window, starting with the splash.
    AppWindow window(applicationScreens());
    window.showSplash();
    window.show();
    return QApplication::exec();
}
