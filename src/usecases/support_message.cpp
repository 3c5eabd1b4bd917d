#include "usecases/support_message.h"

#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/biometric_service.h"
#include "services/diagnostics_report.h"

namespace SupportMessage {

QCoro::Task<SupportResult> send(SupportOutgoing outgoing)
{
    const auto user = AuthService::instance().getCachedUser();
    std::optional<QString> email;
    std::optional<QString> name;
    if (user) {
        email = user->email.isEmpty() ? std::nullopt : std::optional<QString>(user->email);
        name = user->fullName();
    }
    co_return co_await ApiService::instance().sendSupportMessage(outgoing.message, outgoing.subject, outgoing.topic,
                                                                 email, name, outgoing.diagnostics);
}

QString diagnostics()
{
    QStringList secrets;
    for (const auto& secret : {AuthService::instance().getToken(), BiometricService::instance().getSavedToken()}) {
        if (secret && !secret->isEmpty()) {
            secrets.append(*secret);
        }
    }
    return DiagnosticsReport::current(SupportRules::kReportLogLines, secrets);
}

} // namespace SupportMessage
