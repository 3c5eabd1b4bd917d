#pragma once

#include "models/draw_record.h"
#include "models/favorite_key.h"
#include "models/generated_key.h"
#include "models/prize_breakdown.h"
#include "models/prize_tier.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Which of the user's keys won on a draw: the keys made for that draw (their
// target draw is on its day) and every personal key. A multiple bet counts as
// the single keys it stands for; a key that won nothing is left out.
namespace WinNotice {

struct WonKey {
    QList<int> numbers;
    QList<int> stars;
    // A personal key's name, when it has one.
    std::optional<QString> name;
    bool personal = false;
    // Winning single keys per tier (index 1..13).
    TierCounts byTier{};
};

struct Wins {
    QDate drawDate;
    QList<WonKey> keys;
};

// Empty when the draw is not complete.
Wins winsOn(const DrawRecord& draw, const QList<GeneratedKey>& keys, const QList<FavoriteKey>& personal);

// "03 08 22 31 50 + 09 11", after the name of a named personal key ("Maria: …").
QString keyText(const WonKey& key);
// "8.º prémio (2+2)" for one prize; "12 prémios: 1 × 8.º prémio (2+2), 11 × 13.º prémio (2+0)" for several.
QString tiersText(const WonKey& key);
// What the key was paid on the draw of `prizes` (every winning single key's
// per-winner amount added up); none while that breakdown, or the amount of
// one of its tiers, is not published.
std::optional<std::int64_t> amountWon(const WonKey& key, const std::optional<PrizeBreakdown>& prizes);
// The amount in the language's format; "amount not yet known" while it is not
// published; "no published amount" for a tier the breakdown says nobody won.
QString amountText(const WonKey& key, const std::optional<PrizeBreakdown>& prizes);

} // namespace WinNotice
