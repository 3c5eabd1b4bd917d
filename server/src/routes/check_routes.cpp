/*
 * Matches one key against the stored draws and reports its wins. The numbers and stars are parsed
 * from the query string and refused unless complete, then the draws of the current snapshot are
 * put into an index that KeyCheck searches, and its result is turned into JSON. No state is kept
 * between requests. The route captures the context by reference, so the context has to outlive the
 * route.
 */
#include "routes/check_routes.h"

#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "models/key_check.h"

#include <QJsonArray>
#include <QSet>

namespace server::CheckRoutes {

namespace {

// Exactly `count` distinct whole numbers 1..max, comma-separated.
QList<int> ballsOf(const ApiRequest& request, const char* name, int count, int max)
{
    const QString text = request.query(name);
    QList<int> balls;
    // An empty parameter splits into one empty part, which fails the conversion to a number and so
    // ends in the error below.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int ball = part.trimmed().toInt(&ok);
        if (!ok || ball < 1 || ball > max) {
            // Clearing the list makes the size test below fail, so a bad part and a wrong count
            // share one error message.
            balls.clear();
            break;
        }
        balls.append(ball);
    }
    // The set drops repeats: "1,1,2,3,4" gives five entries but a set of four, and is refused.
    if (balls.size() != count || QSet<int>(balls.begin(), balls.end()).size() != count)
        throw ApiError::invalid(QStringLiteral("O parâmetro \"%1\" deve ter %2 números distintos de 1 a %3, "
                                               "separados por vírgulas.")
                                    .arg(QLatin1String(name))
                                    .arg(count)
                                    .arg(max));
    return balls;
}

QJsonArray toArray(const QList<int>& values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

Reply check(const ServiceContext& context, const ApiRequest& request)
{
    const QList<int> numbers = ballsOf(request, "numbers", 5, 50);
    const QList<int> stars = ballsOf(request, "stars", 2, 12);
    const auto snapshot = context.data.current();
    // The index is rebuilt from the whole history on each request, so the cost grows with the
    // number of draws.
    DrawHistoryIndex history;
    for (const Draw& draw : snapshot->draws())
        history.add(draw.date, draw.numbers, draw.stars, draw.formattedNumber());
    const KeyCheckResult result = KeyCheck::check(numbers, stars, history);

    QJsonArray wins;
    for (const KeyCheckWin& win : result.wins)
        wins.append(QJsonObject{{QStringLiteral("draw_date"), win.drawDate.toString(Qt::ISODate)},
                                {QStringLiteral("draw_number"), win.drawNumber.value_or(QString())},
                                {QStringLiteral("numbers_matched"), static_cast<int>(win.matchedNumbers.size())},
                                {QStringLiteral("stars_matched"), static_cast<int>(win.matchedStars.size())},
                                {QStringLiteral("matched_numbers"), toArray(win.matchedNumbers)},
                                {QStringLiteral("matched_stars"), toArray(win.matchedStars)},
                                {QStringLiteral("tier"), win.tier}});
    QJsonObject byTier;
    // Tiers count from 1 and index byTier directly, so slot 0 is not reported. A tier without wins
    // still gets its entry.
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier)
        byTier.insert(QString::number(tier), static_cast<qint64>(result.byTier[static_cast<std::size_t>(tier)]));
    return Reply::json(QJsonObject{{QStringLiteral("draws_checked"), result.drawsChecked},
                                   {QStringLiteral("wins"), wins},
                                   {QStringLiteral("by_tier"), byTier}});
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get("/public/draws/check", [&context](const ApiRequest& request) { return check(context, request); });
}

} // namespace server::CheckRoutes
