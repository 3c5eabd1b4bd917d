#include "controls/return_key.h"
#include "i18n/translations.h"
#include "platform/app_config.h"
#include "platform/browser.h"
#include "platform/desktop_browser.h"
#include "platform/first_frame.h"
#include "platform/private_files.h"
#include "platform/time_zone_watch.h"
#include "platform/user_verification.h"
#include "services/settings.h"
#ifdef Q_OS_WIN
#include "platform/user_verification_windows.h"
#endif
#include "controls/accessibility.h"
#include "screens/app_screens.h"
#include "screens/app_window.h"
#include "screens/snapshot.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "theme/app_theme.h"
#include "theme/fonts.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QMessageLogContext>
#include <QTemporaryDir>

#include <QCoroTask>

#include <cstdio>
#include <cstdlib>
#include <optional>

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

const QString kQuitAfterFirstFrame = QStringLiteral("quit-after-first-frame");

QList<QCommandLineOption> commandLineOptions()
{
    return {
        {QStringLiteral("backend"), QStringLiteral("Backend base URL."), QStringLiteral("url")},
        {QStringLiteral("geo"), QStringLiteral("IP-geolocation base URL."), QStringLiteral("url")},
        {QStringLiteral("website"), QStringLiteral("The product's web site."), QStringLiteral("url")},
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

// A windowed program on Windows has no console of its own: the text answers go
// to the file or pipe its output was sent to, else to the console it was
// started from (a message box only when there is neither).
void textAnswersToConsole()
{
#ifdef Q_OS_WIN
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) {
        qputenv("QT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES", "1");
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        ignored = std::freopen("CONOUT$", "w", stdout);
        ignored = std::freopen("CONOUT$", "w", stderr);
        static_cast<void>(ignored);
    }
#endif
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
    // The faces the splash does not draw with, before the pages that use them are built.
    Fonts::registerEmbedded();
    // The services: the keyring, the integrity step (4), the draw synchronisation (6).
    AppServices::startAfterFirstFrame(&app);
    // Local times keep the zone read at the first conversion until the system's changes.
#ifdef Q_OS_WIN
    static SystemTimeChangeFilter timeChanges;
    app.installNativeEventFilter(&timeChanges);
#else
    new TimeZoneWatch(QStringLiteral("/etc/localtime"), &app);
#endif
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
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (answersWithoutDisplay(argc, argv)) {
        textAnswersToConsole();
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
    // Pictures of the screens are made in a profile of their own, thrown away
    // at the end, and write nothing to the service: the user's keys, settings,
    // keyring and account stay as they were.
    const bool snapshot = options.contains(QStringLiteral("snapshot"));
    QTemporaryDir snapshotProfile;
    if (snapshot) {
        if (!snapshotProfile.isValid()) {
            std::fprintf(stderr, "Quintara Pro: no temporary folder for the snapshot profile.\n");
            return 1;
        }
        AppConfig config = AppConfig::instance();
        config.documentsDir = snapshotProfile.filePath(QStringLiteral("Documents"));
        config.appDataDir = snapshotProfile.filePath(QStringLiteral("AppData"));
        AppConfig::setInstance(config);
        qputenv("QUINTARA_NO_KEYRING", "1");
        HttpClient::setReadOnly(true);
    }
    // The theme the user chose last time (dark unless the dark-mode switch was turned off).
    Theme::setLight(!Settings::read(Settings::kDarkMode));
    AppTheme::apply(app, snapshot ? Fonts::Faces::All : Fonts::Faces::FirstFrame);
    ReturnKey::install(app);
    Accessibility::install();
    Browser::setInstance(std::make_shared<DesktopBrowser>());
#ifdef Q_OS_WIN
    UserVerification::setInstance(std::make_shared<WindowsUserVerification>());
#endif

    // 3. The box store lives in the documents folder.
    PrivateFiles::makeFolder(AppConfig::instance().documentsDir);

    // 5. Language from the saved preference or the system.
    AppTranslations::initializeLanguage();

    // The services, made in order and wired once the configuration is final.
    AppServices::create();

    if (snapshot) {
        UserVerification::setInstance(std::make_shared<SnapshotVerification>());
        static NoNavigation nowhere;
        return Snapshot::run(options.value(QStringLiteral("snapshot")), AppScreens::snapshots(nowhere));
    }

    // 7. The application window, starting with the splash. The integrity step
    // (4) and the draw synchronisation (6) start once its first frame is shown.
    AppWindow window(AppScreens::application());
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
    window.showWithSavedPlacement();
    return QApplication::exec();
}
