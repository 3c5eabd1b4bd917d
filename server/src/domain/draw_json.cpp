#include "domain/draw_json.h"

#include <QJsonArray>

namespace server::DrawJson {

QJsonObject entry(const Draw& draw)
{
    QJsonObject object{{QStringLiteral("draw_number"), draw.drawNumber},
                       {QStringLiteral("draw_number_in_year"), draw.numberInYear},
                       {QStringLiteral("draw_number_formatted"), draw.formattedNumber()},
                       {QStringLiteral("draw_date"), draw.date.toString(Qt::ISODate)}};
    QJsonArray numbers, stars;
    for (int i = 0; i < 5; ++i) {
        object.insert(QStringLiteral("n%1").arg(i + 1), draw.numbers[static_cast<std::size_t>(i)]);
        numbers.append(draw.numbers[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 2; ++i) {
        object.insert(QStringLiteral("s%1").arg(i + 1), draw.stars[static_cast<std::size_t>(i)]);
        stars.append(draw.stars[static_cast<std::size_t>(i)]);
    }
    object.insert(QStringLiteral("numbers"), numbers);
    object.insert(QStringLiteral("stars"), stars);
    if (draw.jackpotEuros)
        object.insert(QStringLiteral("jackpot_euros"), QJsonValue(static_cast<qint64>(*draw.jackpotEuros)));
    if (draw.machine)
        object.insert(QStringLiteral("machine"), *draw.machine);
    if (draw.ballSet)
        object.insert(QStringLiteral("ball_set"), *draw.ballSet);
    object.insert(QStringLiteral("prizes"), draw.prizes ? QJsonValue(draw.prizes->toJson()) : QJsonValue());
    return object;
}

QJsonObject prizes(const Draw& draw)
{
    QJsonObject object{{QStringLiteral("draw_date"), draw.date.toString(Qt::ISODate)},
                       {QStringLiteral("draw_number"), draw.drawNumber},
                       {QStringLiteral("draw_number_formatted"), draw.formattedNumber()},
                       {QStringLiteral("known"), draw.prizes.has_value()}};
    if (draw.jackpotEuros)
        object.insert(QStringLiteral("jackpot_euros"), QJsonValue(static_cast<qint64>(*draw.jackpotEuros)));
    if (draw.prizes) {
        const QJsonObject breakdown = draw.prizes->toJson();
        for (auto it = breakdown.begin(); it != breakdown.end(); ++it)
            object.insert(it.key(), it.value());
    } else {
        object.insert(QStringLiteral("tiers"), QJsonArray());
    }
    return object;
}

QJsonObject latest(const Draw& draw)
{
    // Builds on entry(), so a field added there appears here too.
    QJsonObject object = entry(draw);
    object.insert(QStringLiteral("latest_draw_number"), draw.formattedNumber());
    object.insert(QStringLiteral("latest_draw_date"), draw.date.toString(Qt::ISODate));
    return object;
}

} // namespace server::DrawJson
