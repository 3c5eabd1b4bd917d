#include "platform/app_config.h"

#include "platform/version_record.h"

#include <QHostAddress>
#include <QStandardPaths>

#ifndef QUINTARA_DEFAULT_BACKEND_URL
#define QUINTARA_DEFAULT_BACKEND_URL "http://127.0.0.1:8765"
#endif
#ifndef QUINTARA_DEFAULT_GEO_URL
#define QUINTARA_DEFAULT_GEO_URL "http://127.0.0.1:8765"
#endif
#ifndef QUINTARA_DEFAULT_WEBSITE_URL
#define QUINTARA_DEFAULT_WEBSITE_URL "https://quintara.pro"
#endif
#ifndef QUINTARA_VERSION
#define QUINTARA_VERSION "0.0.0"
#endif

namespace {

QString pick(const AppConfig::Options& commandLine, const QString& option, const QProcessEnvironment& environment,
             const QString& variable, const QString& fallback)
{
    // An option given as empty text counts as not given and falls through to the variable; an
    // empty variable falls through to the fallback.
    const QString given = commandLine.value(option);
    if (!given.isEmpty()) {
        return given;
    }
    const QString fromEnvironment = environment.value(variable);
    return fromEnvironment.isEmpty() ? fallback : fromEnvironment;
}

QUrl withoutTrailingSlash(const QString& text)
{
    QString trimmed = text.trimmed();
    while (trimmed.endsWith(QLatin1Char('/'))) {
        trimmed.chop(1);
    }
    return QUrl(trimmed);
}

AppConfig& current()
{
    // A default-constructed QProcessEnvironment is empty, so real environment variables have no
    // effect here.
    static AppConfig config = AppConfig::resolve({}, QProcessEnvironment());
    return config;
}

} // namespace

AppConfig AppConfig::resolve(const Options& commandLine, const QProcessEnvironment& environment)
{
    AppConfig config;
    config.backendUrl = withoutTrailingSlash(pick(commandLine, QStringLiteral("backend"), environment,
                                                  QStringLiteral("QUINTARA_BACKEND_URL"),
                                                  QStringLiteral(QUINTARA_DEFAULT_BACKEND_URL)));
    config.geoUrl =
        withoutTrailingSlash(pick(commandLine, QStringLiteral("geo"), environment, QStringLiteral("QUINTARA_GEO_URL"),
                                  QStringLiteral(QUINTARA_DEFAULT_GEO_URL)));
    config.websiteUrl = QUrl(pick(commandLine, QStringLiteral("website"), environment,
                                  QStringLiteral("QUINTARA_WEBSITE_URL"), QStringLiteral(QUINTARA_DEFAULT_WEBSITE_URL))
                                 .trimmed());
    config.documentsDir =
        pick(commandLine, QStringLiteral("documents-dir"), environment, QStringLiteral("QUINTARA_DOCUMENTS_DIR"),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    config.appDataDir =
        pick(commandLine, QStringLiteral("data-dir"), environment, QStringLiteral("QUINTARA_APP_DATA_DIR"),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    config.appVersion = VersionRecord::installedVersion();
    return config;
}

const AppConfig& AppConfig::instance()
{
    return current();
}

void AppConfig::setInstance(const AppConfig& config)
{
    // Assigns into the existing object, so references obtained earlier from instance() stay valid
    // and show the new values.
    current() = config;
}

bool AppConfig::isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool AppConfig::isAllowedBackend(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    // QUrl stores schemes in lower case, so "HTTPS" matches as well.
    if (url.scheme() == u"https") {
        return true;
    }
    return url.scheme() == u"http" && isLoopbackHost(url.host());
}

bool AppConfig::isAllowedWebsite(const QUrl& url)
{
    return isAllowedBackend(url);
}
