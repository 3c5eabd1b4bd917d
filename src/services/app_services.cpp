#include "services/app_services.h"

#include "platform/app_config.h"
#include "platform/data_protection.h"
#include "platform/preferences_store.h"
#include "services/answer_store.h"
#include "services/api_service.h"
#include "services/app_integrity_service.h"
#include "services/auth_service.h"
#include "services/biometric_service.h"
#include "services/connection_state.h"
#include "services/country_detection_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/http_client.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/running_work.h"
#include "services/version_service.h"

#include <QCoreApplication>

#include <QCoroTask>

#include <memory>

namespace {

// The services made so far. Each is made after what it is handed and declared
// after it here: members go in the reverse order of their declaration, so no
// service outlives what it was handed.
struct Services {
    std::unique_ptr<ConnectionState> connection;
    std::unique_ptr<AnswerStore> answers;
    std::unique_ptr<LocalDatabase> database;
    std::unique_ptr<BiometricService> biometric;
    std::unique_ptr<AuthService> auth;
    std::unique_ptr<ApiService> api;
    std::unique_ptr<KeySyncService> keySync;
    std::unique_ptr<DrawHistoryService> drawHistory;
    std::unique_ptr<DrawSyncService> drawSync;
    std::unique_ptr<AppIntegrityService> integrity;
    std::unique_ptr<CountryDetectionService> country;
    std::unique_ptr<VersionService> version;
};

Services& services()
{
    static Services made;
    return made;
}

// The service in `slot`, made by `make` (which makes what it is handed first) when there is none.
template <typename T, typename Make> T& madeOnce(std::unique_ptr<T>& slot, Make make)
{
    if (!slot) {
        std::unique_ptr<T> service = make();
        slot = std::move(service);
    }
    return *slot;
}

} // namespace

ConnectionState& ConnectionState::instance()
{
    return madeOnce(services().connection, [] { return std::make_unique<ConnectionState>(); });
}

AnswerStore& AnswerStore::instance()
{
    return madeOnce(services().answers, [] {
        return std::make_unique<AnswerStore>(AppConfig::instance().appDataDir + QStringLiteral("/answers"));
    });
}

LocalDatabase& LocalDatabase::instance()
{
    return madeOnce(services().database,
                    [] { return std::make_unique<LocalDatabase>(AppConfig::instance().documentsDir); });
}

BiometricService& BiometricService::instance()
{
    return madeOnce(services().biometric, [] { return std::make_unique<BiometricService>(); });
}

AuthService& AuthService::instance()
{
    return madeOnce(services().auth, [] {
        return std::make_unique<AuthService>(
            AuthService::Dependencies{HttpClient::shared(), AppConfig::instance().backendUrl, LocalDatabase::instance(),
                                      BiometricService::instance()});
    });
}

ApiService& ApiService::instance()
{
    return madeOnce(services().api, [] {
        AuthService& auth = AuthService::instance();
        return std::make_unique<ApiService>(
            ApiService::Dependencies{AppConfig::instance().backendUrl, ConnectionState::instance(),
                                     AnswerStore::instance(), LocalDatabase::instance(), [&auth] {
                                         return auth.getToken();
                                     }});
    });
}

KeySyncService& KeySyncService::instance()
{
    return madeOnce(services().keySync,
                    [] { return std::make_unique<KeySyncService>(ApiService::instance(), LocalDatabase::instance()); });
}

DrawHistoryService& DrawHistoryService::instance()
{
    return madeOnce(services().drawHistory, [] {
        return std::make_unique<DrawHistoryService>(ApiService::instance(), LocalDatabase::instance());
    });
}

DrawSyncService& DrawSyncService::instance()
{
    return madeOnce(services().drawSync, [] { return std::make_unique<DrawSyncService>(ApiService::instance()); });
}

AppIntegrityService& AppIntegrityService::instance()
{
    return madeOnce(services().integrity, [] { return std::make_unique<AppIntegrityService>(); });
}

CountryDetectionService& CountryDetectionService::instance()
{
    return madeOnce(services().country, [] {
        return std::make_unique<CountryDetectionService>(HttpClient::shared(), AppConfig::instance().geoUrl);
    });
}

VersionService& VersionService::instance()
{
    return madeOnce(services().version, [] {
        const AppConfig& config = AppConfig::instance();
        return std::make_unique<VersionService>(HttpClient::shared(), config.backendUrl, config.appVersion);
    });
}

namespace AppServices {

namespace {

// Rounds of the event loop the work under way gets to end once its requests are aborted.
constexpr int kEndRounds = 1000;

bool workUnderWay()
{
    const auto& api = services().api;
    return RunningWork::count() > 0 || (api && api->hasRequestsUnderWay()) ||
           HttpClient::shared().hasRequestsUnderWay();
}

void endWorkUnderWay()
{
    for (int round = 0; round < kEndRounds && workUnderWay(); ++round) {
        // Work resumed by an abort may send its next request: it is aborted in the next round.
        if (const auto& api = services().api) {
            api->abortRequests();
        }
        HttpClient::shared().abortAll();
        QCoreApplication::processEvents();
    }
    if (workUnderWay()) {
        logLine(QStringLiteral("[Services] Work still under way at reset: %1").arg(RunningWork::count()));
    }
}

} // namespace

void create()
{
    ConnectionState::instance();
    AnswerStore::instance();
    LocalDatabase::instance();
    BiometricService::instance();
    AuthService::instance();
    ApiService::instance();
    KeySyncService::instance();
    DrawHistoryService::instance();
    DrawSyncService::instance();
    AppIntegrityService::instance();
    CountryDetectionService::instance();
    VersionService::instance();
}

void startAfterFirstFrame(QObject* owner)
{
    DataProtection::instance();
    QCoro::connect(AppIntegrityService::instance().verifyAppIntegrity(), owner, [] {});
    DrawHistoryService& history = DrawHistoryService::instance();
    DrawSyncService::instance().setOnNewerDraw([&history] { history.requestSync(); });
    QCoro::connect(DrawSyncService::instance().initialize(), owner, [] {});
    history.requestSync();
}

void resetForTests()
{
    endWorkUnderWay();
    {
        // Those that use others go before them (the members' reverse order).
        const Services gone = std::move(services());
    }
    PreferencesStore::resetForTests(AppConfig::instance().appDataDir + QLatin1Char('/') +
                                    QLatin1String(PreferencesStore::kFileName));
}

} // namespace AppServices
