#pragma once

#include <QtGlobal>

namespace server {

// The game's limits on a multiple bet: 5 to 11 numbers, and at most as many
// stars as this table allows for the count of numbers.
//   numbers      5   6   7   8   9  10  11
//   max stars   12  12   9   5   4   3   2
namespace BetLimits {

constexpr int kMinNumbers = 5;
constexpr int kMaxNumbers = 11;
constexpr int kMinStars = 2;

// 0 outside 5..11.
int maxStarsFor(int numbers);
// The single bets a multiple bet stands for: C(numbers, 5) * C(stars, 2).
qint64 combinations(int numbers, int stars);

} // namespace BetLimits

} // namespace server
