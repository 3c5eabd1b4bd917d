#pragma once

#include "models/prize_tier.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// How many single keys won each tier on one draw (index 1..13; 0 unused).
using TierCounts = std::array<std::int64_t, PrizeTier::kCount + 1>;

// What one draw paid: per tier the Europe-wide number of winners and the
// amount each winner got, in euro cents as the operator publishes it (rounded
// down to 10 cents, before tax), and what became of the jackpot. A tier nobody
// won has no amount (its pool went to other tiers); winners are unknown where
// the operator never published them. The application and the service share
// this record and its JSON form.
struct PrizeBreakdown {
    struct Tier {
        int tier = 0; // 1..13, labelled as in PrizeTier
        std::optional<std::int64_t> winners;
        std::optional<std::int64_t> prizeCents; // per winner
        friend bool operator==(const Tier&, const Tier&) = default;
    };

    enum class Outcome {
        Unknown,
        Won,        // one or more tickets matched 5+2
        RolledOver, // nobody matched 5+2: the jackpot goes to the next draw
        Capped,     // nobody matched 5+2 and the jackpot was at its cap: the excess went to 5+1
        RolledDown, // nobody matched 5+2 after the last allowed rollover: the jackpot went to 5+1
    };

    // Ascending by tier; 12 tiers until 2011-05-06, 13 after.
    QList<Tier> tiers;
    Outcome outcome = Outcome::Unknown;

    const Tier* find(int tier) const;
    // False where the operator never published the winner counts (2020-01-31).
    bool winnersKnown() const;
    // The jackpot paid out: every 5+2 winner's share added up; none when nobody won it.
    std::optional<std::int64_t> jackpotWonCents() const;

    // The amount won by these single keys on this draw: none when one of the
    // tiers they won has no published amount.
    std::optional<std::int64_t> amountFor(const TierCounts& counts) const;

    // {"tiers": [{"tier", "match", "winners", "prize_eur"}...], "jackpot_outcome", "winners_known"}.
    QJsonObject toJson() const;
    // Throws RecordFormatError for entries of the wrong kind or a tier out of range.
    static PrizeBreakdown fromJson(const QJsonObject& json);

    static QString outcomeCode(Outcome outcome);
    static Outcome outcomeOf(const QString& code);
    // The operators' published wording ("won", "rolled over", "... jackpot at its cap ...",
    // "... rolled down to 5+1 ...") read into an outcome.
    static Outcome outcomeOfOperatorText(const QString& text);

    friend bool operator==(const PrizeBreakdown&, const PrizeBreakdown&) = default;
};

namespace PrizeMoney {

// "5+2" for tier 1.
QString matchText(int tier);
// Euros written with two decimals as JSON carries them (15000000.0, 37.3).
double euros(std::int64_t cents);
// Whole cents of a euro amount read from text or JSON ("37.30"); none when it is not one.
std::optional<std::int64_t> centsOf(const QString& text);
std::optional<std::int64_t> centsOf(double euros);
// An amount in the number format of the language (LocalFormat::price: "pt" 1 234,50 €, "en" €1,234.50).
QString text(std::int64_t cents, const QString& language);

} // namespace PrizeMoney
