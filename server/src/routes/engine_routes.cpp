#include "routes/engine_routes.h"

#include "app/service_context.h"
#include "domain/next_draw.h"
#include "domain/snapshot_holder.h"
#include "engines/backtest.h"
#include "engines/ball_explanation.h"
#include "engines/engine_catalogue.h"
#include "engines/engine_report.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "platform/clock.h"
#include "routes/key_fields.h"

namespace server::EngineRoutes {

namespace {

Reply engines(const ServiceContext& context, const ApiRequest& request)
{
    const auto snapshot = context.data.current();
    return Reply::json(EngineReport::engines(snapshot->backtest(), snapshot->draws(), request.language()));
}

Reply best(const ServiceContext& context, const ApiRequest& request)
{
    return Reply::json(EngineReport::best(context.data.current()->backtest(), request.language()));
}

Reply comparison(const ServiceContext& context, const ApiRequest& request)
{
    const auto snapshot = context.data.current();
    return Reply::json(EngineReport::comparison(snapshot->backtest(), snapshot->draws(), request.language()));
}

Reply battleDraws(const ServiceContext& context, const ApiRequest& request)
{
    const int limit = request.intQuery("limit", 1, 5000).value_or(30);
    const auto snapshot = context.data.current();
    return Reply::json(EngineReport::battleDraws(snapshot->backtest(), snapshot->draws(), limit));
}

// The date arrives as one path segment, already percent-decoded.
Reply battle(const ServiceContext& context, const ApiRequest& request)
{
    const QString text = request.pathGroup(1);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (text.size() != 10 || !date.isValid())
        throw ApiError::invalid(serviceText("draw_date_malformed"));
    const auto snapshot = context.data.current();
    const int index = snapshot->indexOfDate(date);
    if (index < 0)
        throw ApiError::notFound(serviceText("draw_not_found", text));
    const Backtest& backtest = snapshot->backtest();
    if (!backtest.isScored(static_cast<std::size_t>(index)))
        throw ApiError::notFound(serviceText("battle_draw_unscored", text));
    return Reply::json(
        EngineReport::battle(backtest, snapshot->draws(), static_cast<std::size_t>(index), request.language()));
}

Reply explain(const ServiceContext& context, const ApiRequest& request)
{
    const JsonFields body = request.jsonBody();
    const KeyFields::Key key = KeyFields::read(body);
    // "auto" and an id no engine has are explained by the engine that generates for "auto".
    const std::optional<QString> engineId = body.optionalString("engine_id", 40);
    const auto snapshot = context.data.current();
    const Engine& engine = EngineReport::chosen(snapshot->backtest(), engineId);
    return Reply::json(BallExplanation::explain(snapshot->draws(), snapshot->pastCombinations(), engine,
                                                NextDraw::after(context.clock.nowMicros()), key.numbers, key.stars,
                                                request.language()));
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get("/public/draws/ai/engines", [&context](const ApiRequest& r) { return engines(context, r); });
    http.get("/public/draws/ai/best", [&context](const ApiRequest& r) { return best(context, r); });
    http.get("/public/draws/ai/scientific-comparison",
             [&context](const ApiRequest& r) { return comparison(context, r); });
    http.get("/public/draws/ai/battle/draws", [&context](const ApiRequest& r) { return battleDraws(context, r); });
    http.get("/public/draws/ai/battle/([^/]+)", [&context](const ApiRequest& r) { return battle(context, r); });
    http.post("/public/draws/ai/explain", [&context](const ApiRequest& r) { return explain(context, r); });
}

} // namespace server::EngineRoutes
