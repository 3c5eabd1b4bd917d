#include "routes/check_routes.h"

#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "models/key_check.h"
#include "models/multiple_bet.h"
#include "models/star_era.h"

#include <QJsonArray>
#include <QSet>

namespace server::CheckRoutes {

namespace {

// Distinct whole numbers 1..max, comma-separated, from `fewest` to `most` of them.
QList<int> ballsOf(const ApiRequest& request, const char* name, int fewest, int most, int max)
{
    const QString text = request.query(name);
    QList<int> balls;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int ball = part.trimmed().toInt(&ok);
        if (!ok || ball < 1 || ball > max) {
            balls.clear();
            break;
        }
        balls.append(ball);
    }
    const auto distinct = QSet<int>(balls.begin(), balls.end()).size();
    if (balls.size() < fewest || balls.size() > most || distinct != balls.size())
        throw ApiError::invalid(QStringLiteral("O parâmetro \"%1\" deve ter de %2 a %3 números distintos de 1 a %4, "
                                               "separados por vírgulas.")
                                    .arg(QLatin1String(name))
                                    .arg(fewest)
                                    .arg(most)
                                    .arg(max));
    return balls;
}

QJsonValue eurosOrNull(const std::optional<std::int64_t>& cents)
{
    return cents ? QJsonValue(PrizeMoney::euros(*cents)) : QJsonValue();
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
    // A single key or a multiple bet within the game's table.
    const QList<int> numbers = ballsOf(request, "numbers", MultipleBet::kMinNumbers, MultipleBet::kMaxNumbers, 50);
    const int mostStars = MultipleBet::maxStarsFor(static_cast<int>(numbers.size()));
    const QList<int> stars = ballsOf(request, "stars", MultipleBet::kMinStars, mostStars, StarEra::kMaxStars);
    const auto snapshot = context.data.current();
    DrawHistoryIndex history;
    for (const Draw& draw : snapshot->draws())
        history.add(draw.date, draw.numbers, draw.stars, draw.formattedNumber(), draw.prizes);
    const KeyCheckResult result = KeyCheck::check(numbers, stars, history);

    QJsonArray wins;
    for (const KeyCheckWin& win : result.wins) {
        QJsonObject entry{{QStringLiteral("draw_date"), win.drawDate.toString(Qt::ISODate)},
                          {QStringLiteral("draw_number"), win.drawNumber.value_or(QString())},
                          {QStringLiteral("numbers_matched"), static_cast<int>(win.matchedNumbers.size())},
                          {QStringLiteral("stars_matched"), static_cast<int>(win.matchedStars.size())},
                          {QStringLiteral("matched_numbers"), toArray(win.matchedNumbers)},
                          {QStringLiteral("matched_stars"), toArray(win.matchedStars)},
                          {QStringLiteral("tier"), win.tier},
                          {QStringLiteral("prize_eur"), eurosOrNull(win.prizeCents)}};
        if (result.singleKeys > 1) {
            // The bet's single keys that won, per tier.
            QJsonObject keys;
            for (int tier = 1; tier <= PrizeTier::kCount; ++tier)
                if (const std::int64_t count = win.singleKeysByTier[static_cast<std::size_t>(tier)])
                    keys.insert(QString::number(tier), static_cast<qint64>(count));
            entry.insert(QStringLiteral("simple_keys_by_tier"), keys);
            entry.insert(QStringLiteral("winning_simple_keys"),
                         static_cast<qint64>(KeyCheck::winningKeys(win.singleKeysByTier)));
        }
        wins.append(entry);
    }
    QJsonObject byTier;
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier)
        byTier.insert(QString::number(tier), static_cast<qint64>(result.byTier[static_cast<std::size_t>(tier)]));
    return Reply::json(QJsonObject{{QStringLiteral("draws_checked"), result.drawsChecked},
                                   {QStringLiteral("simple_keys"), static_cast<qint64>(result.singleKeys)},
                                   {QStringLiteral("wins"), wins},
                                   {QStringLiteral("by_tier"), byTier},
                                   {QStringLiteral("total_won_eur"), PrizeMoney::euros(result.totalWonCents)},
                                   {QStringLiteral("draws_with_prizes"), result.drawsWithPrizes},
                                   {QStringLiteral("wins_without_prize"), result.winsWithoutAmount()}});
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.get("/public/draws/check", [&context](const ApiRequest& request) { return check(context, request); });
}

} // namespace server::CheckRoutes
