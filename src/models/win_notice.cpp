#include "models/win_notice.h"

#include "i18n/app_texts.h"
#include "models/key_check.h"
#include "models/key_history.h"

#include <QStringList>

namespace WinNotice {

namespace {

std::optional<WonKey> scored(const QList<int>& numbers, const QList<int>& stars, const DrawHistoryIndex& draw)
{
    const KeyCheckResult result = KeyCheck::check(numbers, stars, draw);
    if (result.wins.isEmpty()) {
        return std::nullopt;
    }
    WonKey won;
    won.numbers = numbers;
    won.stars = stars;
    won.byTier = result.wins.constFirst().singleKeysByTier;
    return won;
}

QString twoDigits(const QList<int>& values)
{
    QList<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (int value : sorted) {
        texts.append(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

Wins winsOn(const DrawRecord& draw, const QList<GeneratedKey>& keys, const QList<FavoriteKey>& personal)
{
    Wins wins;
    if (!draw.isComplete()) {
        return wins;
    }
    wins.drawDate = *draw.date;
    const DrawHistoryIndex only(QList<DrawRecord>{draw});
    for (const GeneratedKey& key : keys) {
        const auto& target = key.targetDrawDate();
        if (!target) {
            continue;
        }
        const DateTime local = target->toLocal();
        if (QDate(local.year(), local.month(), local.day()) != wins.drawDate) {
            continue;
        }
        if (auto won = scored(key.numbers(), key.stars(), only)) {
            wins.keys.append(*won);
        }
    }
    for (const FavoriteKey& key : personal) {
        if (auto won = scored(key.numbers(), key.stars(), only)) {
            won->personal = true;
            won->name = key.name();
            wins.keys.append(*won);
        }
    }
    return wins;
}

QString keyText(const WonKey& key)
{
    const QString balls = twoDigits(key.numbers) + QStringLiteral(" + ") + twoDigits(key.stars);
    if (key.name && !key.name->trimmed().isEmpty()) {
        return key.name->trimmed() + QStringLiteral(": ") + balls;
    }
    return balls;
}

QString tiersText(const WonKey& key)
{
    std::int64_t total = 0;
    QStringList parts;
    int only = 0;
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        const std::int64_t count = key.byTier.at(static_cast<std::size_t>(tier));
        if (count > 0) {
            total += count;
            only = tier;
            parts.append(QStringLiteral("%1 × %2").arg(count).arg(KeyHistoryTexts::tier(tier)));
        }
    }
    if (total == 1) {
        return KeyHistoryTexts::tier(only);
    }
    return AppTexts::get("home_win_prizes",
                         {{"count", QString::number(total)}, {"tiers", parts.join(QStringLiteral(", "))}});
}

std::optional<std::int64_t> amountWon(const WonKey& key, const std::optional<PrizeBreakdown>& prizes)
{
    return prizes ? prizes->amountFor(key.byTier) : std::nullopt;
}

QString amountText(const WonKey& key, const std::optional<PrizeBreakdown>& prizes)
{
    if (const std::optional<std::int64_t> cents = amountWon(key, prizes)) {
        return KeyHistoryTexts::money(*cents);
    }
    // A tier the published breakdown says nobody won has no amount, and never will.
    for (int tier = 1; prizes && tier <= PrizeTier::kCount; ++tier) {
        const PrizeBreakdown::Tier* paid = prizes->find(tier);
        if (key.byTier.at(static_cast<std::size_t>(tier)) > 0 && paid && paid->winners == 0) {
            return AppTexts::get("prizes_tier_unpaid");
        }
    }
    return AppTexts::get("prizes_unknown");
}

} // namespace WinNotice
