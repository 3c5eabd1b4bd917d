#include "i18n/translations.h"
#include "platform/app_config.h"
#include "platform/browser.h"
#include "platform/desktop_browser.h"
#include "platform/user_verification.h"
#ifdef Q_OS_WIN
#include "platform/user_verification_windows.h"
#endif
#include "screens/app_screens.h"
#include "screens/app_window.h"
#include "screens/snapshot.h"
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
        {QStringLiteral("website"), QStringLiteral("The product's web site."), QStringLiteral("url")},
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
        static NoNavigation nowhere;
        return Snapshot::run(options.value(QStringLiteral("snapshot")), AppScreens::snapshots(nowhere));
    }

    // 6. The latest draw is kept current in the background, and the local draw
    // history is topped up now and whenever a newer draw is seen.
    DrawSyncService::instance().setOnNewerDraw([] { DrawHistoryService::instance().requestSync(); });
    QCoro::connect(DrawSyncService::instance().initialize(), &app, [] {});
    DrawHistoryService::instance().requestSync();

    // 7. The application window, starting with the splash.
    AppWindow window(AppScreens::application());
    window.showSplash();
    window.showWithSavedPlacement();
    return QApplication::exec();
}
