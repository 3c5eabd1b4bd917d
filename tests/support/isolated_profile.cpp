#include "support/isolated_profile.h"

#include "platform/app_config.h"
#include "platform/preferences_store.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/biometric_service.h"
#include "services/connection_state.h"
#include "services/country_detection_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/http_client.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/version_service.h"

#include <QDir>
#include <QStandardPaths>

IsolatedProfile::IsolatedProfile(const QUrl& backend)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(documentsDir());
    QDir().mkpath(appDataDir());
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
    // Requests still under way end first: their callers resume while every
    // service they return to (the database, the preferences) is whole.
    HttpClient::shared().endAll();
    ApiService::resetForTests();
    PreferencesStore::resetForTests(AppConfig::instance().appDataDir + QStringLiteral("/preferences.json"));
    LocalDatabase::resetForTests();
    ConnectionState::resetForTests();
    ApiService::instance().setTokenSource([] { return AuthService::instance().getToken(); });
    DrawSyncService::resetForTests();
    DrawHistoryService::resetForTests();
    KeySyncService::resetForTests();
    AuthService::resetForTests();
    BiometricService::resetForTests();
    CountryDetectionService::resetForTests();
    VersionService::resetForTests();
}
