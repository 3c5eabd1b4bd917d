/*
 * Reports the server's state and answers geolocation queries from the configuration. Both handlers
 * only read the shared context and build a small JSON object, so both are registered with Inline
 * dispatch.
 */
#include "routes/system_routes.h"

#include "app/server_config.h"
#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "models/date_time.h"
#include "platform/clock.h"

namespace server::SystemRoutes {

namespace {

Reply health(const ServiceContext& context)
{
    // The draw count and the latest date come from this one snapshot, so they agree with each
    // other.
    const auto snapshot = context.data.current();
    QJsonObject answer{
        {QStringLiteral("status"), QStringLiteral("ok")},
        {QStringLiteral("app_version"), context.config.appVersion},
        {QStringLiteral("server_version"), QStringLiteral(QUINTARA_VERSION)},
        {QStringLiteral("draws"), static_cast<int>(snapshot->draws().size())},
        {QStringLiteral("time"), DateTime::fromMicrosSinceEpoch(context.clock.nowMicros(), true).toIsoString()}};
    // With no draws the field is left out, not sent as null; the status is still "ok" and the
    // count is 0.
    if (const Draw* latest = snapshot->latest())
        answer.insert(QStringLiteral("latest_draw_date"), latest->date.toString(Qt::ISODate));
    return Reply::json(answer);
}

// Stands in for a public IP-geolocation service, so that a local run needs
// nothing outside the machine: every caller is placed in the configured country.
Reply geolocation(const ServiceContext& context, const ApiRequest& request)
{
    QJsonObject answer{{QStringLiteral("countryCode"), context.geoCountry}};
    // Only the presence of "fields" matters, not its value: "/json?fields=countryCode" gets the
    // country alone, while plain "/json" also gets the status.
    if (!request.hasQuery("fields"))
        answer.insert(QStringLiteral("status"), QStringLiteral("success"));
    return Reply::json(answer);
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get(
        "/health", [&context](const ApiRequest&) { return health(context); }, HttpServer::Dispatch::Inline);
    http.get(
        "/json", [&context](const ApiRequest& request) { return geolocation(context, request); },
        HttpServer::Dispatch::Inline);
}

} // namespace server::SystemRoutes
