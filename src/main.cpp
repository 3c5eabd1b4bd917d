#include "i18n/translations.h"
#include "platform/app_config.h"
#include "screens/key_preview_window.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>

namespace {

AppConfig::Options readCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    const QList<QCommandLineOption> options{
        {QStringLiteral("backend"), QStringLiteral("Backend base URL."), QStringLiteral("url")},
        {QStringLiteral("geo"), QStringLiteral("IP-geolocation base URL."), QStringLiteral("url")},
        {QStringLiteral("documents-dir"), QStringLiteral("Folder for boxes and exports."), QStringLiteral("dir")},
        {QStringLiteral("data-dir"), QStringLiteral("Application-data folder."), QStringLiteral("dir")},
        {QStringLiteral("snapshot"), QStringLiteral("Render the windows to PNG files in a folder and exit."),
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

// Renders the window at the desktop and the compact width in Portuguese and English.
int writeSnapshots(const QString& folder)
{
    QDir().mkpath(folder);
    for (const QString& language : {QStringLiteral("pt"), QStringLiteral("en")}) {
        AppTranslations::setLanguage(language);
        for (const QSize size : {QSize(1280, 800), QSize(480, 800)}) {
            KeyPreviewWindow window;
            window.resize(size);
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QCoreApplication::processEvents();
            const QString file =
                QStringLiteral("%1/preview_%2_%3.png").arg(folder, language).arg(size.width());
            if (!window.grab().save(file)) {
                qWarning().noquote() << "Cannot write" << file;
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara Pro"));
    QApplication::setOrganizationName(QStringLiteral("Quintara"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));

    QCommandLineParser parser;
    const AppConfig::Options options = readCommandLine(parser, QApplication::arguments());
    AppConfig::setInstance(AppConfig::resolve(options, QProcessEnvironment::systemEnvironment()));

    AppTheme::apply(app);
    AppTranslations::initializeLanguage();

    if (options.contains(QStringLiteral("snapshot"))) {
        return writeSnapshots(options.value(QStringLiteral("snapshot")));
    }

    KeyPreviewWindow window;
    window.setWindowTitle(AppTranslations::get(QStringLiteral("app_title")));
    window.show();
    return QApplication::exec();
}
