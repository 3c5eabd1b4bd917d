/*
 * Exposes the engines' backtest results and explains a key chosen by the client. The handlers
 * check the input, take the current snapshot and leave the content of the answer to EngineReport
 * or BallExplanation. Backtest and draws are read from the same snapshot because the battle
 * handler uses one index for both. Only explain needs the clock, to find the draw the key would be
 * played in.
 */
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

Reply engines(const ServiceContext& context)
{
    // One held snapshot supplies both arguments; two calls to current() could return different
    // ones if the data were replaced in between.
    const auto snapshot = context.data.current();
    return Reply::json(EngineReport::engines(snapshot->backtest(), snapshot->draws()));
}

Reply best(const ServiceContext& context)
{
    // The temporary snapshot lives until the end of the full expression, so the backtest stays
    // valid while the report is built from it.
    return Reply::json(EngineReport::best(context.data.current()->backtest()));
}

Reply comparison(const ServiceContext& context)
{
    const auto snapshot = context.data.current();
    return Reply::json(EngineReport::comparison(snapshot->backtest(), snapshot->draws()));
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
    // The ISO parser can accept a date with more text after it, such as a time, so the length is
    // tested as well: only the ten characters of aaaa-mm-dd pass.
    if (text.size() != 10 || !date.isValid())
        throw ApiError::invalid(QStringLiteral("A data do sorteio deve ser escrita aaaa-mm-dd."));
    const auto snapshot = context.data.current();
    const int index = snapshot->indexOfDate(date);
    // A negative index means no draw on that date. It must be caught before the casts below, which
    // would turn it into a huge unsigned position.
    if (index < 0)
        throw ApiError::notFound(QStringLiteral("Não há nenhum sorteio a %1.").arg(text));
    const Backtest& backtest = snapshot->backtest();
    // A draw can exist and still have no predictions, because the first draws only serve as
    // history for the engines. It gets its own message, so the client can tell this from an
    // unknown date.
    if (!backtest.isScored(static_cast<std::size_t>(index)))
        throw ApiError::notFound(QStringLiteral("O sorteio de %1 faz parte do histórico inicial dos motores e não tem "
                                                "previsões.")
                                     .arg(text));
    return Reply::json(EngineReport::battle(backtest, snapshot->draws(), static_cast<std::size_t>(index)));
}

Reply explain(const ServiceContext& context, const ApiRequest& request)
{
    const JsonFields body = request.jsonBody();
    const KeyFields::Key key = KeyFields::read(body);
    const QString engineId = body.optionalString("engine_id", 20).value_or(QStringLiteral("auto"));
    // A missing engine_id and "auto" both select the generator engine. Any other id is looked up,
    // and an unknown one is refused rather than replaced.
    const Engine* engine =
        engineId == QLatin1String("auto") ? &EngineCatalogue::generator() : EngineCatalogue::find(engineId);
    if (!engine)
        throw ApiError::invalid(QStringLiteral("Motor desconhecido: \"%1\".").arg(engineId));
    const auto snapshot = context.data.current();
    return Reply::json(BallExplanation::explain(snapshot->draws(), snapshot->pastCombinations(), *engine,
                                                NextDraw::after(context.clock.nowMicros()), key.numbers, key.stars));
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get("/public/draws/ai/engines", [&context](const ApiRequest&) { return engines(context); });
    http.get("/public/draws/ai/best", [&context](const ApiRequest&) { return best(context); });
    http.get("/public/draws/ai/scientific-comparison", [&context](const ApiRequest&) { return comparison(context); });
    // The pattern on the next route also matches "draws", so this fixed path is registered first.
    // In battle the word would be refused as an invalid date.
    http.get("/public/draws/ai/battle/draws", [&context](const ApiRequest& r) { return battleDraws(context, r); });
    http.get("/public/draws/ai/battle/([^/]+)", [&context](const ApiRequest& r) { return battle(context, r); });
    http.post("/public/draws/ai/explain", [&context](const ApiRequest& r) { return explain(context, r); });
}

} // namespace server::EngineRoutes
