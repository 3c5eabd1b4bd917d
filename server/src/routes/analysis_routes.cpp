/*
 * Serves the draw statistics and the randomness test as JSON text that the current snapshot
 * supplies already encoded, so the handlers only pick the start date and wrap the text in a reply.
 */
#include "routes/analysis_routes.h"

#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"

namespace server::AnalysisRoutes {

namespace {

// Throws when the parameter is missing, so both statistics handlers refuse such a request in the
// same way.
QDate startDate(const ApiRequest& request)
{
    const auto from = request.dateQuery("start_date");
    if (!from)
        throw ApiError::invalid(QStringLiteral("O parâmetro \"start_date\" (aaaa-mm-dd) é obrigatório."));
    return *from;
}

Reply statistics(const ServiceContext& context, const ApiRequest& request)
{
    return Reply::encoded(context.data.current()->statisticsJson(startDate(request)));
}

// Gives nullopt when the snapshot returns no cached text for this start date; on a hit the reply
// is made as in statistics.
std::optional<Reply> cachedStatistics(const ServiceContext& context, const ApiRequest& request)
{
    const auto json = context.data.current()->cachedStatisticsJson(startDate(request));
    return json ? std::optional<Reply>(Reply::encoded(*json)) : std::nullopt;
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
