#include "support/isolated_profile.h"

#include "platform/app_config.h"
#include "services/app_services.h"

#include <QDir>
#include <QStandardPaths>

IsolatedProfile::IsolatedProfile(const QUrl& backend)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(documentsDir());
    QDir().mkpath(appDataDir());
    // Works on a copy, so settings not assigned below keep their current values. It must be
    // installed before resetServices(), which reads appDataDir from the instance.
    AppConfig config = AppConfig::instance();
    config.backendUrl = backend;
    config.geoUrl = backend;
    config.documentsDir = documentsDir();
    config.appDataDir = appDataDir();
    AppConfig::setInstance(config);
    resetServices();
}

IsolatedProfile::~IsolatedProfile()
{
    // The body runs before _dir is destroyed, so the services are reset while their folders still
    // exist.
    resetServices();
}

QString IsolatedProfile::documentsDir() const
{
    return _dir.filePath(QStringLiteral("Documents"));
}

QString IsolatedProfile::appDataDir() const
{
    return _dir.filePath(QStringLiteral("AppData"));
}

void IsolatedProfile::resetServices()
{
    AppServices::resetForTests();
}
