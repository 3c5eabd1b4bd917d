#include "routes/system_routes.h"

#include "app/server_config.h"
#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "feed/results_feed.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "models/date_time.h"
#include "platform/clock.h"
#include "storage/database.h"
#include "storage/meta.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace server::SystemRoutes {

namespace {

// What the last storage probe found, so that a burst of /health requests
// costs one probe a second: the answer comes from memory while the last probe
// succeeded less than a second ago and no request has found the storage
// unavailable since.
struct ProbeState {
    std::atomic<bool> ok{false};
    std::atomic<std::int64_t> atMs{0};
    std::atomic<unsigned> failuresSeen{0};
};

constexpr std::int64_t kProbeFreshMs = 1000;

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A small write in a transaction of its own: it takes the write lock and
// needs the disk, as every request that changes something does.
bool probeStorage(ServiceContext& context, ProbeState& state)
{
    const unsigned failuresBefore = context.db.unavailableSeen();
    try {
        context.db.transaction([&] {
            Meta::set(context.db, Meta::kHealthProbe,
                      DateTime::fromMicrosSinceEpoch(context.clock.nowMicros(), true).toIsoString());
        });
    } catch (const DbError& failure) {
        std::fprintf(stderr, "[server] storage probe failed: %s\n", failure.what());
        state.ok = false;
        return false;
    }
    state.failuresSeen = failuresBefore;
    state.atMs = steadyMs();
    state.ok = true;
    return true;
}

bool recentlyProbedOk(const ServiceContext& context, const ProbeState& state)
{
    return state.ok && steadyMs() - state.atMs < kProbeFreshMs && context.db.unavailableSeen() == state.failuresSeen;
}

Reply health(const ServiceContext& context, const ApiRequest& request, bool storageOk)
{
    if (!storageOk) {
        Reply reply = Reply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("unavailable")},
                                              {QStringLiteral("storage"), QStringLiteral("unavailable")},
                                              {QStringLiteral("detail"), request.text(storageUnavailable().detail())},
                                              {QStringLiteral("server_version"), QStringLiteral(QUINTARA_VERSION)}},
                                  503);
        reply.headers.emplace_back("Retry-After", QByteArray::number(kStorageRetrySeconds));
        return reply;
    }
    const auto snapshot = context.data.current();
    QJsonObject answer{
        {QStringLiteral("status"), QStringLiteral("ok")},
        {QStringLiteral("storage"), QStringLiteral("ok")},
        {QStringLiteral("app_version"), context.config.appVersion},
        {QStringLiteral("server_version"), QStringLiteral(QUINTARA_VERSION)},
        {QStringLiteral("draws"), static_cast<int>(snapshot->draws().size())},
        {QStringLiteral("time"), DateTime::fromMicrosSinceEpoch(context.clock.nowMicros(), true).toIsoString()}};
    if (const Draw* latest = snapshot->latest())
        answer.insert(QStringLiteral("latest_draw_date"), latest->date.toString(Qt::ISODate));
    // The scheduled import: when it last looked, and any row of the source that disagrees with a stored draw.
    if (context.feed)
        answer.insert(QStringLiteral("results_feed"), context.feed->status());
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
    // One per installed service; the routes hold it for as long as they live.
    auto probe = std::make_shared<ProbeState>();
    http.get(
        "/health",
        [&context, probe](const ApiRequest& request) {
            return health(context, request, probeStorage(context, *probe));
        },
        [&context, probe](const ApiRequest& request) -> std::optional<Reply> {
            if (!recentlyProbedOk(context, *probe))
                return std::nullopt; // the probe runs on the worker pool
            return health(context, request, true);
        });
    http.get(
        "/json", [&context](const ApiRequest& request) { return geolocation(context, request); },
        HttpServer::Dispatch::Inline);
}

} // namespace server::SystemRoutes
