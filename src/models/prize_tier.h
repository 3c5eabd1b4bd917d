#pragma once

#include <QDate>

#include <cstdint>
#include <optional>

// The 13 prize classes of EuroMillions, numbered as in the pay table in force
// since 2016-09-27 (1: 5+2, 2: 5+1, 3: 5+0, 4: 4+2, 5: 4+1, 6: 3+2, 7: 4+0,
// 8: 2+2, 9: 3+1, 10: 3+0, 11: 1+2, 12: 2+1, 13: 2+0). The same numbers label
// the classes of every draw; earlier pay tables ranked some classes in another
// order. 2+0 won nothing before 2011-05-10. The application and the service
// share this rule.
namespace PrizeTier {

constexpr int kCount = 13;
// The first draw with a prize for 2+0.
inline const QDate kTwoPlusNothingSince{2011, 5, 10};

struct MatchClass {
    int numbers = 0;
    int stars = 0;
    friend bool operator==(const MatchClass&, const MatchClass&) = default;
};

// The class of tier 1..13; precondition: 1 <= tier <= kCount.
MatchClass matchClassOf(int tier);
// The tier a single key won with this many matched numbers and stars on a
// draw of this date, or none when that match won nothing then.
std::optional<int> tierFor(int numbersMatched, int starsMatched, const QDate& drawDate);

// The chance that one single key matches exactly a tier's class, from the
// combinatorics of the game in force on the draw's date (5 of 50 numbers,
// 2 of 9, 11 or 12 stars): `ways` keys out of `combinations`.
struct Odds {
    std::int64_t ways = 0;
    std::int64_t combinations = 0;
    // "1 in ...": 139,838,160 for the jackpot with 12 stars.
    double oneIn() const { return static_cast<double>(combinations) / static_cast<double>(ways); }
};
Odds oddsOf(int tier, const QDate& drawDate);

// n choose k; 0 outside 0 <= k <= n.
std::int64_t choose(int n, int k);

} // namespace PrizeTier
