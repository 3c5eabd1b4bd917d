#include "routes/generation_routes.h"

#include "app/service_context.h"
#include "domain/bet_limits.h"
#include "domain/next_draw.h"
#include "domain/snapshot_holder.h"
#include "engines/backtest.h"
#include "engines/engine_catalogue.h"
#include "engines/engine_report.h"
#include "engines/popularity_model.h"
#include "engines/random_source.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "models/star_era.h"
#include "platform/clock.h"

#include <QJsonArray>

#include <cmath>

namespace server::GenerationRoutes {

namespace {

// The defaults describe one simple bet of 5 numbers and 2 stars. An unset engineId means the
// request named none.
struct BetRequest {
    int count = 1;
    QString betType;
    int numbers = 5;
    int stars = 2;
    std::optional<QString> engineId;
};

BetRequest readBet(const JsonFields& body)
{
    BetRequest bet;
    bet.count = body.optionalInt("count", 1, 10).value_or(1);
    bet.betType = body.optionalString("bet_type", 20).value_or(QStringLiteral("simples"));
    if (bet.betType != QLatin1String("simples") && bet.betType != QLatin1String("multipla"))
        throw ApiError::invalid(serviceText("bet_type_unknown"));
    bet.numbers = body.optionalInt("selected_nums_count", BetLimits::kMinNumbers, BetLimits::kMaxNumbers).value_or(5);
    bet.stars = body.optionalInt("selected_stars_count", BetLimits::kMinStars, StarEra::kMaxStars).value_or(2);
    if (bet.betType == QLatin1String("simples") && (bet.numbers != 5 || bet.stars != 2))
        throw ApiError::invalid(serviceText("bet_simple_shape"));
    bet.engineId = body.optionalString("engine_id", 40);
    const int maxStars = BetLimits::maxStarsFor(bet.numbers);
    if (bet.stars > maxStars)
        throw ApiError::invalid(serviceText("bet_multiple_too_many_stars", bet.numbers, maxStars));
    return bet;
}

QJsonArray toArray(const std::vector<int>& values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

QJsonObject keyJson(const Pick& pick, const PopularityAssessment& popularity, const Engine& engine,
                    const QString& language)
{
    QJsonArray factors;
    for (const PopularityFactor& factor : popularity.factors)
        factors.append(QJsonObject{{QStringLiteral("factor"), factor.id},
                                   {QStringLiteral("description"), ServiceTexts::text(factor.description, language)},
                                   {QStringLiteral("penalty"), std::round(factor.penalty * 1000.0) / 1000.0}});
    const qint64 combinations =
        BetLimits::combinations(static_cast<int>(pick.numbers.size()), static_cast<int>(pick.stars.size()));
    return QJsonObject{{QStringLiteral("numbers"), toArray(pick.numbers)},
                       {QStringLiteral("stars"), toArray(pick.stars)},
                       {QStringLiteral("exclusivity_score"), std::round(popularity.exclusivity * 1000.0) / 1000.0},
                       {QStringLiteral("exclusivity_level"), popularity.level},
                       {QStringLiteral("popularity_factors"), factors},
                       {QStringLiteral("combinations"), QJsonValue(combinations)},
                       {QStringLiteral("engine_id"), engine.id()}};
}

// Keys here are meant to be played, so they are not reproducible. The engine
// is the one the request names; "auto" or an id no engine has gets the best one.
Reply predictNext(const ServiceContext& context, const ApiRequest& request)
{
    const BetRequest bet = readBet(request.jsonBody());
    const auto snapshot = context.data.current();
    const QDate target = NextDraw::after(context.clock.nowMicros());
    const Engine& engine = EngineReport::chosen(snapshot->backtest(), bet.engineId);
    const PredictionInput input{snapshot->draws(), target, snapshot->pastCombinations()};
    RandomSource random = RandomSource::unpredictable();
    QJsonArray keys;
    for (int k = 0; k < bet.count; ++k) {
        const Pick pick = engine.predict(input, bet.numbers, bet.stars, random);
        keys.append(keyJson(pick, PopularityModel::assess(pick.numbers, pick.stars, input.history, input.past), engine,
                            request.language()));
    }
    return Reply::json(QJsonObject{{QStringLiteral("keys"), keys},
                                   {QStringLiteral("bet_type"), bet.betType},
                                   {QStringLiteral("engine_id"), engine.id()},
                                   {QStringLiteral("target_draw_date"), target.toString(Qt::ISODate)}});
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.post("/predict/next", [&context](const ApiRequest& r) { return predictNext(context, r); });
}

} // namespace server::GenerationRoutes
