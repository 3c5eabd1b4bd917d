#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

struct VersionInfo {
    QString currentVersion;
    QString latestVersion;
    QString updateUrlWindows;
    QStringList changelog;
};

// Compares the installed version with the one the backend announces.
class VersionService {
public:
    static VersionService& instance();
    // Test seam: the next instance() starts afresh.
    static void resetForTests();

    // A VersionInfo when the installed version is older; none otherwise or on failure.
    QCoro::Task<std::optional<VersionInfo>> checkForUpdates();
    // Opens a web address (http or https only) when the system can open it.
    bool openDownloadUrl(const QString& address);
    // -1, 0 or 1 over the first three numeric parts; other parts count as 0.
    static int _compareVersions(const QString& a, const QString& b);
};
