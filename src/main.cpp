#include "i18n/translations.h"
#include "platform/app_config.h"
#include "platform/browser.h"
#include "platform/data_protection.h"
#include "platform/desktop_browser.h"
#include "platform/first_frame.h"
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
#include "services/draw_sync_service.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QMessageLogContext>

#include <QCoroTask>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString kQuitAfterFirstFrame = QStringLiteral("quit-after-first-frame");

QList<QCommandLineOption> commandLineOptions()
{
    return {
        {QStringLiteral("backend"), QStringLiteral("Backend base URL."), QStringLiteral("url")},
        {QStringLiteral("geo"), QStringLiteral("IP-geolocation base URL."), QStringLiteral("url")},
        {QStringLiteral("documents-dir"), QStringLiteral("Folder for boxes and exports."), QStringLiteral("dir")},
        {QStringLiteral("data-dir"), QStringLiteral("Application-data folder."), QStringLiteral("dir")},
        {QStringLiteral("snapshot"), QStringLiteral("Render every screen to PNG files in a folder and exit."),
         QStringLiteral("dir")},
        {kQuitAfterFirstFrame,
         QStringLiteral("Print \"first frame after N ms\" once the first frame is on screen, then quit.")},
    };
}

void identify()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quintara Pro"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quintara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));
}

AppConfig::Options readCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    const QList<QCommandLineOption> options = commandLineOptions();
    parser.addOptions(options);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(arguments);
    AppConfig::Options given;
    for (const auto& option : options) {
        const QString name = option.names().constFirst();
        if (parser.isSet(name)) {
            given.insert(name, option.valueName().isEmpty() ? QString() : parser.value(name));
        }
    }
    return given;
}

// --help and --version are answered without a display.
bool answersWithoutDisplay(int argc, char* argv[])
{
    static const QList<QByteArray> textOnly{"--help", "-h", "-?", "--help-all", "--version", "-v"};
    for (int i = 1; i < argc; ++i) {
        if (textOnly.contains(QByteArray(argv[i]))) {
            return true;
        }
    }
    return false;
}

// Qt ends the program with an abort (and a core dump) when no display can be
// opened: no server, a display that went away a moment ago, no permission. While
// the toolkit connects, its platform messages are held back and that fatal
// message becomes one plain line and a clean exit. Held messages are passed on
// once the connection stands.
namespace DisplayConnection {

constexpr int kNoDisplayStatus = 1;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void noDisplay()
{
    QByteArray where;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const QByteArray value = qgetenv(variable); !value.isEmpty()) {
            where = QByteArray(" (") + variable + "=" + value + ")";
            break;
        }
    }
    std::fprintf(stderr, "Quintara Pro: no display could be opened%s.\n", where.constData());
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        noDisplay();
    }
    const QByteArray category(context.category ? context.category : "");
    if (type != QtFatalMsg && category.startsWith("qt.qpa")) {
        held.append({type, category, text});
        return;
    }
    previousHandler(type, context, text);
}

void watch()
{
    previousHandler = qInstallMessageHandler(&handler);
}

void connected()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(held)) {
        previousHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                        message.text);
    }
    held.clear();
}

} // namespace DisplayConnection

// Everything the first frame does not need: started once it is on screen.
void startAfterFirstFrame(QApplication& app)
{
    // The keyring is read now, off the interface thread, before any credential is needed.
    DataProtection::instance();
    // The backend client sends the signed-in user's token with the requests that carry their own data.
    ApiService::instance().setTokenSource([] { return AuthService::instance().getToken(); });
    // 4. Integrity step (only reports).
    QCoro::connect(AppIntegrityService::instance().verifyAppIntegrity(), &app, [] {});
    // 6. The latest draw is kept current in the background.
    QCoro::connect(DrawSyncService::instance().initialize(), &app, [] {});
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
    QList<Snapshot::Entry> entries{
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
    // The shell on each of the other pages ("shell_generate", ...): the README's pictures come from these.
    QStringList pages = screens.pages.keys();
    pages.sort();
    for (const QString& id : std::as_const(pages)) {
        if (id != u"home") {
            entries.append({QStringLiteral("shell_") + id, shell, 2500, [id](QWidget* window) {
                                static_cast<HomeScreen*>(window)->selectPage(id);
                            }});
        }
    }
    return entries;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (answersWithoutDisplay(argc, argv)) {
        QCoreApplication app(argc, argv);
        identify();
        QCommandLineParser parser;
        readCommandLine(parser, QCoreApplication::arguments());
        return 0;
    }

    // 1. The toolkit's binding to the platform.
    DisplayConnection::watch();
    QApplication app(argc, argv);
    DisplayConnection::connected();
    identify();
    // Desktops match the window to its desktop entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pt.quintara.QuintaraPro"));

    QCommandLineParser parser;
    const AppConfig::Options options = readCommandLine(parser, QApplication::arguments());
    AppConfig::setInstance(AppConfig::resolve(options, QProcessEnvironment::systemEnvironment()));
    AppTheme::apply(app);
    Browser::setInstance(std::make_shared<DesktopBrowser>());
#ifdef Q_OS_WIN
    UserVerification::setInstance(std::make_shared<WindowsUserVerification>());
#endif

    // 3. The box store lives in the documents folder.
    QDir().mkpath(AppConfig::instance().documentsDir);

    // 5. Language from the saved preference or the system.
    AppTranslations::initializeLanguage();

    if (options.contains(QStringLiteral("snapshot"))) {
        ApiService::instance().setTokenSource([] { return AuthService::instance().getToken(); });
        UserVerification::setInstance(std::make_shared<SnapshotVerification>());
        return Snapshot::run(options.value(QStringLiteral("snapshot")), snapshotEntries());
    }

    // 7. The application window, starting with the splash. The integrity step
    // (4) and the draw synchronisation (6) start once its first frame is shown.
    AppWindow window(applicationScreens());
    window.showSplash();
    const bool quitAfterFirstFrame = options.contains(kQuitAfterFirstFrame);
    afterFirstFrame(window.currentScreen(), [&app, &sinceStart, quitAfterFirstFrame] {
        if (quitAfterFirstFrame) {
            std::printf("first frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        startAfterFirstFrame(app);
    });
    window.show();
    return QApplication::exec();
}
