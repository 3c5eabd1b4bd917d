#pragma once

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

// Run-time configuration, read once at start: command line, then environment,
// then the build's defaults.
struct AppConfig {
    QUrl backendUrl;
    QUrl geoUrl;
    // The product's own web site, opened from the settings page.
    QUrl websiteUrl;
    QString documentsDir;
    QString appDataDir;
    QString appVersion;

    // Options given on the command line, by long name without dashes:
    // "backend", "geo", "website", "documents-dir", "data-dir".
    using Options = QHash<QString, QString>;

    static AppConfig resolve(const Options& commandLine, const QProcessEnvironment& environment);

    // The configuration of this process; the build defaults until set.
    static const AppConfig& instance();
    static void setInstance(const AppConfig& config);

    // Credentials and personal data only travel encrypted, except to this machine.
    static bool isLoopbackHost(const QString& host);
    static bool isAllowedBackend(const QUrl& url);
    // A web address the program may hand to the browser: https (http only to this machine), with a host.
    static bool isAllowedWebsite(const QUrl& url);
};
