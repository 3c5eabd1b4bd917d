#include "services/version_service.h"

#include "models/ordered_record.h"
#include "models/record_reader.h"
#include "platform/browser.h"
#include "services/http_client.h"
#include "services/log_line.h"

#include <QJsonArray>

using namespace std::chrono_literals;

namespace {

QString requiredText(const QJsonObject& info, const char* name)
{
    const QJsonValue value = info.value(QLatin1String(name));
    if (!value.isString()) {
        throw RecordFormatError(std::string("entry \"") + name + "\" is not a text");
    }
    return value.toString();
}

// A missing or null changelog gives an empty list, but a single entry that is not a text rejects
// the whole reply.
QStringList changelogOf(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined()) {
        return {};
    }
    if (!value.isArray()) {
        throw RecordFormatError("entry \"changelog\" is not a list");
    }
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        if (!line.isString()) {
            throw RecordFormatError("entry \"changelog\" holds a value that is not a text");
        }
        lines.append(line.toString());
    }
    return lines;
}

// A missing part counts as 0, so "1.2" equals "1.2.0". So does a part that is not purely a number:
// "1.2.3-beta" compares as 1.2.0.
int part(const QStringList& parts, int i)
{
    if (i >= parts.size()) {
        return 0;
    }
    bool ok = false;
    const int value = parts[i].toInt(&ok);
    return ok ? value : 0;
}

} // namespace

bool VersionInfo::isMandatory() const
{
    // An installed version equal to the minimum compares as 0 and so is not forced to update.
    return forceUpdate || VersionService::_compareVersions(currentVersion, minimumVersion) == -1;
}

QCoro::Task<std::optional<VersionInfo>> VersionService::checkForUpdates()
{
    const Check result = co_await check();
    co_return result.update;
}

QCoro::Task<VersionService::Check> VersionService::check()
{
    try {
        const QUrl url = backendRequestUrl(_backendUrl, "/health");
        const HttpResponse response = co_await _http.send("GET", url, {}, std::nullopt, 10s);
        if (response.status != 200) {
            co_return Check{};
        }
        const QJsonValue appVersion = requireObject(response.json()).value(QStringLiteral("app_version"));
        if (appVersion.isUndefined() || appVersion.isNull()) {
            co_return Check{Check::Outcome::Current, std::nullopt};
        }
        const QJsonObject info = requireObject(appVersion);
        VersionInfo result;
        result.currentVersion = _currentVersion;
        result.latestVersion = requiredText(info, "latest_version");
        result.minimumVersion = requiredText(info, "minimum_version");
        result.updateUrlWindows = RecordReader(info).optionalText("update_url_windows").value_or(QString());
        RecordReader(info).optionalText("update_url_android");
        const QJsonValue force = info.value(QStringLiteral("force_update"));
        if (!force.isUndefined() && !force.isNull() && !force.isBool()) {
            throw RecordFormatError("entry \"force_update\" is not a boolean");
        }
        result.forceUpdate = force.toBool(false);
        result.changelog = changelogOf(info.value(QStringLiteral("changelog")));
        if (_compareVersions(result.currentVersion, result.latestVersion) == -1) {
            co_return Check{Check::Outcome::UpdateAvailable, result};
        }
        co_return Check{Check::Outcome::Current, std::nullopt};
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[VersionService] Error checking updates: ") + errorText(error));
    }
    co_return Check{};
}

bool VersionService::isDownloadAddress(const QString& address)
{
    // Strict mode refuses malformed input instead of repairing it. Text without a scheme parses as
    // a relative path and fails the scheme and host tests.
    const QUrl url(address, QUrl::StrictMode);
    // Only web addresses: the address comes from the server and must not start a program.
    return !address.isEmpty() && url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == u"https" || url.scheme() == u"http");
}

bool VersionService::openDownloadUrl(const QString& address)
{
    if (!isDownloadAddress(address)) {
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    Browser& browser = Browser::instance();
    return browser.canOpen(url) && browser.open(url);
}

int VersionService::_compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    // The first differing part decides, compared as a number: 1.2.0 against 1.10.0 gives -1
    // because 2 < 10. A fourth part is ignored.
    for (int i = 0; i < 3; ++i) {
        const int x = part(left, i);
        const int y = part(right, i);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}
