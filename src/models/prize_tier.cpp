/*
 * Maps tiers to match classes and back through one table, in which a row's position plus one is
 * its tier, so moving a row renumbers the prizes. The odds combine that table with the number of
 * stars in play on the draw's date.
 */
#include "models/prize_tier.h"

#include "models/star_era.h"

#include <array>
#include <cassert>

namespace PrizeTier {

namespace {

constexpr std::array<MatchClass, kCount> kClasses{{
    {5, 2},
    {5, 1},
    {5, 0},
    {4, 2},
    {4, 1},
    {3, 2},
    {4, 0},
    {2, 2},
    {3, 1},
    {3, 0},
    {1, 2},
    {2, 1},
    {2, 0},
}};

} // namespace

MatchClass matchClassOf(int tier)
{
    // The assert is gone in builds with NDEBUG, so callers must keep to the range themselves.
    assert(tier >= 1 && tier <= kCount);
    return kClasses[static_cast<std::size_t>(tier - 1)];
}

std::optional<int> tierFor(int numbersMatched, int starsMatched, const QDate& drawDate)
{
    for (int tier = 1; tier <= kCount; ++tier) {
        if (kClasses[static_cast<std::size_t>(tier - 1)] == MatchClass{numbersMatched, starsMatched}) {
            // The date matters for 2+0 alone: 2011-05-09 gives no tier, 2011-05-10 gives 13.
            if (tier == 13 && drawDate < kTwoPlusNothingSince) {
                return std::nullopt;
            }
            return tier;
        }
    }
    return std::nullopt;
}

std::int64_t choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i; // exact: the running product is C(n - k + i, i)
    }
    return result;
}

Odds oddsOf(int tier, const QDate& drawDate)
{
    const MatchClass match = matchClassOf(tier);
    const int stars = StarEra::maxStarOn(drawDate);
    // Multiplies the ways to pick drawn and undrawn numbers, then drawn and undrawn stars. Tier 2
    // with 12 stars has 1 * 1 * 2 * 10 = 20 ways out of 139,838,160.
    return {choose(5, match.numbers) * choose(45, 5 - match.numbers) * choose(2, match.stars) *
                choose(stars - 2, 2 - match.stars),
            choose(50, 5) * choose(stars, 2)};
}

} // namespace PrizeTier
