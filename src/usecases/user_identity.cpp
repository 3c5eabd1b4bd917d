#include "usecases/user_identity.h"

#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"

namespace UserIdentity {

void refresh()
{
    ApiService& api = ApiService::instance();
    api.setApiKey(QString());
    try {
        LocalDatabase& database = LocalDatabase::instance();
        api.setDeviceId(database.getDeviceId());
        api.setUserEmail(database.getEffectiveEmail());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Identity] Local data unavailable: ") + errorText(error));
    }
}

} // namespace UserIdentity
