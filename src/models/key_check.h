#pragma once

#include "models/draw_record.h"
#include "models/prize_breakdown.h"
#include "models/prize_tier.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The draw history prepared for checking keys: each draw's balls as bit sets.
class DrawHistoryIndex {
public:
    DrawHistoryIndex() = default;
    // Complete draws only (the others are left out), in the order given: oldest first.
    explicit DrawHistoryIndex(const QList<DrawRecord>& draws);

    // Precondition: five numbers 1..50 and two stars 1..12.
    void add(const QDate& date, std::span<const int> numbers, std::span<const int> stars,
             std::optional<QString> drawNumber = std::nullopt, std::optional<PrizeBreakdown> prizes = std::nullopt);

    int size() const { return static_cast<int>(_draws.size()); }

    struct Draw {
        std::uint64_t numbers = 0; // bit n for number n
        std::uint16_t stars = 0;   // bit s for star s
        bool pairPays = false;     // 2+0 won a prize on this draw
        QDate date;
        std::optional<QString> drawNumber;
        std::optional<PrizeBreakdown> prizes; // none until the operator publishes it
    };
    const std::vector<Draw>& draws() const { return _draws; }

private:
    std::vector<Draw> _draws;
};

// One draw on which the checked key (or some single key of a multiple bet) won.
struct KeyCheckWin {
    QDate drawDate;
    std::optional<QString> drawNumber;
    // The key's numbers and stars that were drawn, ascending.
    QList<int> matchedNumbers;
    QList<int> matchedStars;
    // The best tier won on this draw.
    int tier = 0;
    // How many single keys of the bet won each tier on this draw (index 1..13;
    // for a single key, one entry is 1).
    TierCounts singleKeysByTier{};
    // What those single keys won on this draw (each at the tier's per-winner
    // amount); none when the draw has no breakdown yet or a tier won has no amount.
    std::optional<std::int64_t> prizeCents;
};

struct KeyCheckResult {
    int drawsChecked = 0;
    // The single keys the bet stands for: C(n,5)·C(s,2), 1 for a single key.
    std::int64_t singleKeys = 0;
    // Oldest first.
    QList<KeyCheckWin> wins;
    // Single-key wins per tier over the whole history (index 1..13).
    TierCounts byTier{};
    // The wins' known amounts added up, and how many of the checked draws have a breakdown.
    std::int64_t totalWonCents = 0;
    int drawsWithPrizes = 0;

    std::optional<int> bestTier() const;
    // Wins whose amount is not known (no breakdown yet, or an amount never published).
    int winsWithoutAmount() const;
};

// "Has this key ever won?": a key, or a multiple bet counted as its
// C(n,5)·C(s,2) single keys, against every draw of the history, with the
// tiers of PrizeTier (labelled by today's table on every draw).
namespace KeyCheck {

// 5..50 distinct numbers 1..50 and 2..12 distinct stars 1..12.
bool isValidBet(const QList<int>& numbers, const QList<int>& stars);
// How many of the bet's single keys won each tier on one draw of that date,
// counted by combinatorics: with m of its n numbers and t of its s stars
// drawn, C(m,k)·C(n-m,5-k)·C(t,j)·C(s-t,2-j) single keys match k+j. A single
// key has at most one entry 1. An invalid bet or draw counts nothing.
TierCounts scoreDraw(const QList<int>& numbers, const QList<int>& stars, std::span<const int> drawNumbers,
                     std::span<const int> drawStars, const QDate& drawDate);
// All of the counts added up: how many single keys won anything.
std::int64_t winningKeys(const TierCounts& counts);
// An invalid bet gets an empty result (no draw checked).
KeyCheckResult check(const QList<int>& numbers, const QList<int>& stars, const DrawHistoryIndex& history);

} // namespace KeyCheck

// A key checked against the draws kept on this device, as a page shows it:
// the result, whether the history is being fetched, and the dates of the
// first and last draw kept (none when none is kept).
struct KeptHistoryCheck {
    KeyCheckResult result;
    bool syncing = false;
    std::optional<QDate> firstDraw;
    std::optional<QDate> lastDraw;
};
