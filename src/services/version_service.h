#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <optional>
#include <utility>

class HttpClient;

struct VersionInfo {
    QString currentVersion;
    QString latestVersion;
    QString updateUrlWindows;
    QStringList changelog;
    QString minimumVersion;
    bool forceUpdate = false;

    // The installed version may no longer be used: below the minimum, or the
    // service insists. Otherwise the update may wait.
    bool isMandatory() const;
};

// Compares the installed version with the one the backend announces.
class VersionService {
public:
    static VersionService& instance();

    // Asks the service at `backendUrl` through `http` whether a version newer
    // than `currentVersion` is out.
    VersionService(HttpClient& http, QUrl backendUrl, QString currentVersion)
        : _http(http)
        , _backendUrl(std::move(backendUrl))
        , _currentVersion(std::move(currentVersion))
    {
    }

    // A VersionInfo when the installed version is older; none otherwise or on failure.
    QCoro::Task<std::optional<VersionInfo>> checkForUpdates();
    // The same check, telling an installed version that is current from a check that failed.
    struct Check {
        enum class Outcome { Current, UpdateAvailable, Failed } outcome = Outcome::Failed;
        std::optional<VersionInfo> update;
    };
    QCoro::Task<Check> check();
    // Opens a web address (http or https only) when the system can open it.
    bool openDownloadUrl(const QString& address);
    // Whether openDownloadUrl would try the address: an http or https address with a host.
    static bool isDownloadAddress(const QString& address);
    // -1, 0 or 1 over the first three numeric parts; other parts count as 0.
    static int _compareVersions(const QString& a, const QString& b);

private:
    HttpClient& _http;
    QUrl _backendUrl;
    QString _currentVersion;
};
