#include "routes/draw_routes.h"

#include "app/server_config.h"
#include "app/service_context.h"
#include "domain/draw_json.h"
#include "domain/next_draw.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "platform/clock.h"

#include <QJsonArray>

#include <algorithm>
#include <vector>

namespace server::DrawRoutes {

namespace {

// How long an answer about the draws stays right for everybody: a new draw is
// imported twice a week, so half a minute late at most.
constexpr int kDrawsSharedSeconds = 30;

Reply latest(const ServiceContext& context)
{
    const auto snapshot = context.data.current();
    if (!snapshot->latest())
        throw ApiError::notFound(QStringLiteral("Ainda não há sorteios registados."));
    return Reply::encoded(snapshot->latestDrawJson()).sharedFor(kDrawsSharedSeconds);
}

// Newest first. With "since", only the draws on or after that date, and the
// limit keeps the oldest of them, so that a client paging forward from its
// last stored draw never skips one.
Reply list(const ServiceContext& context, const ApiRequest& request)
{
    const int limit = request.intQuery("limit", 1, 5000).value_or(50);
    const auto year = request.intQuery("year", 2004, 2100);
    const auto since = request.dateQuery("since");
    const auto snapshot = context.data.current();
    const auto& all = snapshot->draws();
    const auto wanted = [&](const Draw& draw) {
        return (!year || draw.date.year() == *year) && (!since || draw.date >= *since);
    };
    std::vector<const Draw*> chosen;
    if (since) {
        for (auto it = all.begin(); it != all.end() && std::ssize(chosen) < limit; ++it)
            if (wanted(*it))
                chosen.push_back(&*it);
        std::reverse(chosen.begin(), chosen.end());
    } else {
        for (auto it = all.rbegin(); it != all.rend() && std::ssize(chosen) < limit; ++it)
            if (wanted(*it))
                chosen.push_back(&*it);
    }
    QJsonArray draws;
    for (const Draw* draw : chosen)
        draws.append(DrawJson::entry(*draw));
    return Reply::json(draws).sharedFor(kDrawsSharedSeconds);
}

Reply prizes(const ServiceContext& context, const ApiRequest& request)
{
    const auto date = request.dateQuery("date");
    if (!date)
        throw ApiError::invalid(QStringLiteral("Indique a data do sorteio em \"date\" (AAAA-MM-DD)."));
    const auto snapshot = context.data.current();
    const Draw* draw = snapshot->findByDate(*date);
    if (!draw)
        throw ApiError::notFound(QStringLiteral("Não há nenhum sorteio a %1.").arg(date->toString(Qt::ISODate)));
    return Reply::json(DrawJson::prizes(*draw));
}

Reply nextJackpot(const ServiceContext& context)
{
    const auto snapshot = context.data.current();
    const QDate nextDraw = NextDraw::after(context.clock.nowMicros());
    const auto& announced = context.config.nextJackpot;
    if (announced && snapshot->latest() && announced->drawDate > snapshot->latest()->date)
        return Reply::json(QJsonObject{{QStringLiteral("jackpot_euros"), QJsonValue(announced->euros)},
                                       {QStringLiteral("source"), QStringLiteral("operator")},
                                       {QStringLiteral("is_estimate"), false},
                                       {QStringLiteral("draw_date"), announced->drawDate.toString(Qt::ISODate)}})
            .sharedFor(kDrawsSharedSeconds);
    const auto& draws = snapshot->draws();
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        if (!it->jackpotEuros)
            continue;
        return Reply::json(
                   QJsonObject{{QStringLiteral("jackpot_euros"), QJsonValue(static_cast<qint64>(*it->jackpotEuros))},
                               {QStringLiteral("source"), QStringLiteral("estimate: last known jackpot")},
                               {QStringLiteral("is_estimate"), true},
                               {QStringLiteral("based_on_draw"), it->formattedNumber()},
                               {QStringLiteral("based_on_date"), it->date.toString(Qt::ISODate)},
                               {QStringLiteral("draw_date"), nextDraw.toString(Qt::ISODate)},
                               {QStringLiteral("note"),
                                QStringLiteral("Estimativa: o jackpot do próximo sorteio ainda não é conhecido; "
                                               "indica-se o último jackpot conhecido (sorteio %1).")
                                    .arg(it->formattedNumber())}})
            .sharedFor(kDrawsSharedSeconds);
    }
    throw ApiError::notFound(QStringLiteral("Nenhum jackpot conhecido."));
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get(
        "/public/draws/latest", [&context](const ApiRequest&) { return latest(context); },
        HttpServer::Dispatch::Inline);
    http.get("/public/draws/resultados", [&context](const ApiRequest& request) { return list(context, request); });
    http.get(
        "/public/draws/prizes", [&context](const ApiRequest& request) { return prizes(context, request); },
        HttpServer::Dispatch::Inline);
    http.get(
        "/public/draws/next-jackpot", [&context](const ApiRequest&) { return nextJackpot(context); },
        HttpServer::Dispatch::Inline);
}

} // namespace server::DrawRoutes
