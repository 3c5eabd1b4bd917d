#include "models/key_check.h"

#include <algorithm>
#include <bit>

namespace {

// Precondition: each value is at least 0 and below the width of Bits. {3, 5} gives binary 101000,
// which is 40, and a repeated value sets the same bit once.
template <typename Bits> Bits bitsOf(std::span<const int> values)
{
    Bits bits = 0;
    for (int v : values) {
        // The shift starts from Bits{1} because a plain int 1 is too narrow for numbers above 31.
        // The cast undoes the promotion to int of the 16-bit star mask.
        bits |= static_cast<Bits>(Bits{1} << v);
    }
    return bits;
}

template <typename Bits> QList<int> valuesOf(Bits bits)
{
    QList<int> values;
    while (bits != 0) {
        const int v = std::countr_zero(bits);
        values.append(v);
        // Clears the lowest set bit, so values come out ascending and the loop ends: 40 & 39
        // leaves 32, giving 3 and then 5.
        bits &= static_cast<Bits>(bits - 1);
    }
    return values;
}

// Between min and max values, each within [lowest, highest] (highest < 64), none twice.
bool distinctWithin(std::span<const int> values, std::size_t min, std::size_t max, int lowest, int highest)
{
    if (values.size() < min || values.size() > max) {
        return false;
    }
    std::uint64_t seen = 0;
    for (int v : values) {
        if (v < lowest || v > highest) {
            return false;
        }
        const std::uint64_t bit = std::uint64_t{1} << v;
        if ((seen & bit) != 0) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

// tiers[pairPays][numbers][stars], 0 for no prize.
using TierTable = std::array<std::array<std::array<int, 3>, 6>, 2>;

// Built on the first call and shared afterwards, so the loop over draws makes no PrizeTier
// lookups.
const TierTable& tierTable()
{
    static const TierTable table = [] {
        TierTable t{};
        // The day before the change stands for all earlier draws, so the table holds only while
        // tierFor() changes at this one date.
        const QDate before = PrizeTier::kTwoPlusNothingSince.addDays(-1);
        for (int n = 0; n <= 5; ++n) {
            for (int s = 0; s <= 2; ++s) {
                t[0][n][s] = PrizeTier::tierFor(n, s, before).value_or(0);
                t[1][n][s] = PrizeTier::tierFor(n, s, PrizeTier::kTwoPlusNothingSince).value_or(0);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

DrawHistoryIndex::DrawHistoryIndex(const QList<DrawRecord>& draws)
{
    _draws.reserve(static_cast<std::size_t>(draws.size()));
    for (const DrawRecord& draw : draws) {
        if (draw.isComplete()) {
            add(*draw.date, draw.numbers, draw.stars, draw.displayNumber(), draw.prizes);
        }
    }
}

void DrawHistoryIndex::add(const QDate& date, std::span<const int> numbers, std::span<const int> stars,
                           std::optional<QString> drawNumber, std::optional<PrizeBreakdown> prizes)
{
    _draws.push_back({bitsOf<std::uint64_t>(numbers), bitsOf<std::uint16_t>(stars),
                      date >= PrizeTier::kTwoPlusNothingSince, date, std::move(drawNumber), std::move(prizes)});
}

int KeyCheckResult::winsWithoutAmount() const
{
    return static_cast<int>(
        std::count_if(wins.begin(), wins.end(), [](const KeyCheckWin& w) { return !w.prizeCents; }));
}

std::optional<int> KeyCheckResult::bestTier() const
{
    // Tier 1 is the best, so the first one with a win is the answer.
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        if (byTier[static_cast<std::size_t>(tier)] > 0) {
            return tier;
        }
    }
    return std::nullopt;
}

namespace KeyCheck {

bool isValidBet(const QList<int>& numbers, const QList<int>& stars)
{
    return distinctWithin(numbers, 5, 50, 1, 50) && distinctWithin(stars, 2, 12, 1, 12);
}

namespace {

// The counts per tier of a bet of n numbers and s stars of which m numbers and
// t stars were drawn.
TierCounts countsFor(int n, int s, int m, int t, bool pairPays)
{
    TierCounts counts{};
    const auto& table = tierTable()[pairPays ? 1 : 0];
    if (n == 5 && s == 2) {
        // A single key: the one way of its own hits.
        if (const int tier = table[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)]; tier != 0) {
            counts[static_cast<std::size_t>(tier)] = 1;
        }
        return counts;
    }
    for (int k = std::min(m, 5); k >= 0; --k) {
        const std::int64_t numberWays = PrizeTier::choose(m, k) * PrizeTier::choose(n - m, 5 - k);
        if (numberWays == 0) {
            continue;
        }
        for (int j = std::min(t, 2); j >= 0; --j) {
            const int tier = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
            const std::int64_t ways = numberWays * PrizeTier::choose(t, j) * PrizeTier::choose(s - t, 2 - j);
            if (tier != 0 && ways != 0) {
                counts[static_cast<std::size_t>(tier)] += ways;
            }
        }
    }
    return counts;
}

int bestOf(const TierCounts& counts)
{
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        if (counts[static_cast<std::size_t>(tier)] > 0) {
            return tier;
        }
    }
    return 0;
}

bool validDraw(std::span<const int> numbers, std::span<const int> stars)
{
    return distinctWithin(numbers, 5, 5, 1, 50) && distinctWithin(stars, 2, 2, 1, 12);
}

} // namespace

TierCounts scoreDraw(const QList<int>& numbers, const QList<int>& stars, std::span<const int> drawNumbers,
                     std::span<const int> drawStars, const QDate& drawDate)
{
    if (!isValidBet(numbers, stars) || !validDraw(drawNumbers, drawStars) || !drawDate.isValid()) {
        return {};
    }
    const int m = std::popcount(bitsOf<std::uint64_t>(numbers) & bitsOf<std::uint64_t>(drawNumbers));
    const int t =
        std::popcount(static_cast<std::uint16_t>(bitsOf<std::uint16_t>(stars) & bitsOf<std::uint16_t>(drawStars)));
    return countsFor(static_cast<int>(numbers.size()), static_cast<int>(stars.size()), m, t,
                     drawDate >= PrizeTier::kTwoPlusNothingSince);
}

std::int64_t winningKeys(const TierCounts& counts)
{
    std::int64_t total = 0;
    for (std::int64_t count : counts) {
        total += count;
    }
    return total;
}

KeyCheckResult check(const QList<int>& numbers, const QList<int>& stars, const DrawHistoryIndex& history)
{
    KeyCheckResult result;
    if (!isValidBet(numbers, stars)) {
        return result;
    }
    const auto n = static_cast<int>(numbers.size());
    const auto s = static_cast<int>(stars.size());
    const std::uint64_t keyNumbers = bitsOf<std::uint64_t>(numbers);
    const std::uint16_t keyStars = bitsOf<std::uint16_t>(stars);
    result.drawsChecked = history.size();
    result.singleKeys = PrizeTier::choose(n, 5) * PrizeTier::choose(s, 2);

    for (const DrawHistoryIndex::Draw& draw : history.draws()) {
        if (draw.prizes) {
            ++result.drawsWithPrizes;
        }
        const std::uint64_t numberHits = keyNumbers & draw.numbers;
        const std::uint16_t starHits = keyStars & draw.stars;
        const TierCounts counts = countsFor(n, s, std::popcount(numberHits), std::popcount(starHits), draw.pairPays);
        const int best = bestOf(counts);
        if (best == 0) {
            continue;
        }
        KeyCheckWin win{draw.date, draw.drawNumber, valuesOf(numberHits), valuesOf(starHits), best, counts, {}};
        for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
            result.byTier[static_cast<std::size_t>(tier)] += counts[static_cast<std::size_t>(tier)];
        }
        if (draw.prizes) {
            win.prizeCents = draw.prizes->amountFor(counts);
            result.totalWonCents += win.prizeCents.value_or(0);
        }
        result.wins.append(std::move(win));
    }
    return result;
}

} // namespace KeyCheck
