#include "models/prize_breakdown.h"

#include "i18n/local_format.h"
#include "models/record_reader.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

const PrizeBreakdown::Tier* PrizeBreakdown::find(int tier) const
{
    for (const Tier& t : tiers) {
        if (t.tier == tier) {
            return &t;
        }
    }
    return nullptr;
}

bool PrizeBreakdown::winnersKnown() const
{
    return !tiers.isEmpty() && std::all_of(tiers.begin(), tiers.end(), [](const Tier& t) { return t.winners; });
}

std::optional<std::int64_t> PrizeBreakdown::jackpotWonCents() const
{
    const Tier* top = find(1);
    if (!top || !top->winners || *top->winners <= 0 || !top->prizeCents) {
        return std::nullopt;
    }
    return *top->winners * *top->prizeCents;
}

std::optional<std::int64_t> PrizeBreakdown::amountFor(const TierCounts& counts) const
{
    std::int64_t total = 0;
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        const std::int64_t count = counts[static_cast<std::size_t>(tier)];
        if (count == 0) {
            continue;
        }
        const Tier* paid = find(tier);
        if (!paid || !paid->prizeCents) {
            return std::nullopt;
        }
        total += count * *paid->prizeCents;
    }
    return total;
}

QString PrizeBreakdown::outcomeCode(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won:
        return QStringLiteral("won");
    case Outcome::RolledOver:
        return QStringLiteral("rolled_over");
    case Outcome::Capped:
        return QStringLiteral("capped");
    case Outcome::RolledDown:
        return QStringLiteral("rolled_down");
    case Outcome::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

PrizeBreakdown::Outcome PrizeBreakdown::outcomeOf(const QString& code)
{
    for (Outcome outcome : {Outcome::Won, Outcome::RolledOver, Outcome::Capped, Outcome::RolledDown}) {
        if (code == outcomeCode(outcome)) {
            return outcome;
        }
    }
    return Outcome::Unknown;
}

PrizeBreakdown::Outcome PrizeBreakdown::outcomeOfOperatorText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.contains(QLatin1String("at its cap"))) {
        return Outcome::Capped;
    }
    if (t.contains(QLatin1String("rolled down"))) {
        return Outcome::RolledDown;
    }
    if (t.startsWith(QLatin1String("rolled over"))) {
        return Outcome::RolledOver;
    }
    if (t == QLatin1String("won")) {
        return Outcome::Won;
    }
    return Outcome::Unknown;
}

QJsonObject PrizeBreakdown::toJson() const
{
    QJsonArray list;
    for (const Tier& t : tiers) {
        list.append(QJsonObject{
            {QStringLiteral("tier"), t.tier},
            {QStringLiteral("match"), PrizeMoney::matchText(t.tier)},
            {QStringLiteral("winners"), t.winners ? QJsonValue(static_cast<qint64>(*t.winners)) : QJsonValue()},
            {QStringLiteral("prize_eur"), t.prizeCents ? QJsonValue(PrizeMoney::euros(*t.prizeCents)) : QJsonValue()},
        });
    }
    return QJsonObject{{QStringLiteral("tiers"), list},
                       {QStringLiteral("jackpot_outcome"), outcomeCode(outcome)},
                       {QStringLiteral("winners_known"), winnersKnown()}};
}

PrizeBreakdown PrizeBreakdown::fromJson(const QJsonObject& json)
{
    const RecordReader reader(json);
    PrizeBreakdown breakdown;
    breakdown.outcome = outcomeOf(reader.text("jackpot_outcome"));
    const QJsonValue list = json.value(QStringLiteral("tiers"));
    if (!list.isArray()) {
        reader.fail("tiers", "a list");
    }
    int index = 0;
    for (const QJsonValue& value : list.toArray()) {
        const RecordReader entry = RecordReader::of(value, QStringLiteral("tiers[%1]").arg(index++));
        Tier tier;
        tier.tier = entry.integer("tier");
        if (tier.tier < 1 || tier.tier > PrizeTier::kCount || breakdown.find(tier.tier)) {
            entry.fail("tier", "a tier from 1 to 13, once");
        }
        tier.winners = entry.optionalInteger("winners");
        if (const auto euros = entry.optionalReal("prize_eur")) {
            tier.prizeCents = PrizeMoney::centsOf(*euros);
            if (!tier.prizeCents) {
                entry.fail("prize_eur", "an amount of euros");
            }
        }
        breakdown.tiers.append(tier);
    }
    std::sort(breakdown.tiers.begin(), breakdown.tiers.end(),
              [](const Tier& a, const Tier& b) { return a.tier < b.tier; });
    return breakdown;
}

namespace PrizeMoney {

QString matchText(int tier)
{
    const PrizeTier::MatchClass match = PrizeTier::matchClassOf(tier);
    return QStringLiteral("%1+%2").arg(match.numbers).arg(match.stars);
}

double euros(std::int64_t cents)
{
    return static_cast<double>(cents) / 100.0;
}

std::optional<std::int64_t> centsOf(double euros)
{
    if (!std::isfinite(euros) || euros < 0 || euros > 1e13) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::llround(euros * 100.0));
}

std::optional<std::int64_t> centsOf(const QString& text)
{
    // Whole euros, then at most two decimals after a point.
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    if (whole.isEmpty() || whole.size() > 12 || fraction.size() > 2 || (point >= 0 && fraction.isEmpty())) {
        return std::nullopt;
    }
    const auto digits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (!digits(whole) || !digits(fraction)) {
        return std::nullopt;
    }
    std::int64_t cents = whole.toLongLong() * 100;
    if (!fraction.isEmpty()) {
        cents += fraction.size() == 1 ? fraction.toInt() * 10 : fraction.toInt();
    }
    return cents;
}

QString text(std::int64_t cents, const QString& language)
{
    return LocalFormat::price(euros(cents), language);
}

} // namespace PrizeMoney
