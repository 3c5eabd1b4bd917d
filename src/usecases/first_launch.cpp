#include "usecases/first_launch.h"

#include "services/local_database.h"
#include "services/log_line.h"

namespace FirstLaunch {

int keptDraws()
{
    try {
        return LocalDatabase::instance().historyDrawCount();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Onboarding] Draw history unavailable: ") + errorText(error));
        return 0;
    }
}

} // namespace FirstLaunch
