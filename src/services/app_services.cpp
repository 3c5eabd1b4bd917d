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

namespace AppServices {

namespace {

// Rounds of the event loop the work under way gets to end once its requests are aborted.
constexpr int kEndRounds = 1000;

bool workUnderWay()
{
    return RunningWork::count() > 0 || ApiService::hasRequestsUnderWayForTests() ||
           HttpClient::shared().hasRequestsUnderWay();
}

void endWorkUnderWay()
{
    for (int round = 0; round < kEndRounds && workUnderWay(); ++round) {
        // Work resumed by an abort may send its next request: it is aborted in the next round.
        ApiService::abortRequestsForTests();
        HttpClient::shared().abortAll();
        QCoreApplication::processEvents();
    }
    if (workUnderWay()) {
        logLine(QStringLiteral("[Services] Work still under way at reset: %1").arg(RunningWork::count()));
    }
}

} // namespace

void connect()
{
    ApiService::instance().setTokenSource([] { return AuthService::instance().getToken(); });
}

void startAfterFirstFrame(QObject* owner)
{
    DataProtection::instance();
    connect();
    QCoro::connect(AppIntegrityService::instance().verifyAppIntegrity(), owner, [] {});
    DrawSyncService::instance().setOnNewerDraw([] { DrawHistoryService::instance().requestSync(); });
    QCoro::connect(DrawSyncService::instance().initialize(), owner, [] {});
    DrawHistoryService::instance().requestSync();
}

void resetForTests()
{
    endWorkUnderWay();
    // Those that use others go before them.
    VersionService::resetForTests();
    CountryDetectionService::resetForTests();
    BiometricService::resetForTests();
    AuthService::resetForTests();
    KeySyncService::resetForTests();
    DrawHistoryService::resetForTests();
    DrawSyncService::resetForTests();
    AppIntegrityService::resetForTests();
    ApiService::resetForTests();
    AnswerStore::resetForTests();
    ConnectionState::resetForTests();
    LocalDatabase::resetForTests();
    PreferencesStore::resetForTests(AppConfig::instance().appDataDir + QLatin1Char('/') +
                                    QLatin1String(PreferencesStore::kFileName));
    connect();
}

} // namespace AppServices
