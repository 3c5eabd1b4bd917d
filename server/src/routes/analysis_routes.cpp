#include "routes/analysis_routes.h"

#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"

namespace server::AnalysisRoutes {

namespace {

struct DateRange {
    QDate from;
    std::optional<QDate> until;
};

DateRange dateRange(const ApiRequest& request)
{
    const auto from = request.dateQuery("start_date");
    if (!from)
        throw ApiError::invalid(QStringLiteral("O parâmetro \"start_date\" (aaaa-mm-dd) é obrigatório."));
    const auto until = request.dateQuery("end_date");
    if (until && *until < *from)
        throw ApiError::invalid(QStringLiteral("O parâmetro \"end_date\" não pode ser anterior a \"start_date\"."));
    return {*from, until};
}

// Statistics change only with the draws (see the draw routes' lifetime).
constexpr int kStatisticsSharedSeconds = 30;

Reply statistics(const ServiceContext& context, const ApiRequest& request)
{
    const DateRange range = dateRange(request);
    return Reply::encoded(context.data.current()->statisticsJson(range.from, range.until))
        .sharedFor(kStatisticsSharedSeconds);
}

std::optional<Reply> cachedStatistics(const ServiceContext& context, const ApiRequest& request)
{
    const DateRange range = dateRange(request);
    const auto json = context.data.current()->cachedStatisticsJson(range.from, range.until);
    return json ? std::optional<Reply>(Reply::encoded(*json).sharedFor(kStatisticsSharedSeconds)) : std::nullopt;
}

Reply randomness(const ServiceContext& context)
{
    return Reply::encoded(context.data.current()->randomnessJson());
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    // statistics is registered together with a second handler that asks for cached text alone; the
    // two must agree for the same start date.
    http.get(
        "/public/draws/statistics", [&context](const ApiRequest& request) { return statistics(context, request); },
        [&context](const ApiRequest& request) { return cachedStatistics(context, request); });
    http.get("/public/draws/ai/randomness-test", [&context](const ApiRequest&) { return randomness(context); });
}

} // namespace server::AnalysisRoutes
