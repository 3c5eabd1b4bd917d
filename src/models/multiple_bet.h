#pragma once

#include <QString>

#include <cstdint>

// A multiple bet: more than five numbers and/or more than two stars, standing
// for every single key its balls make. The game allows 5 to 11 numbers and,
// for each count of numbers, at most this many stars:
//   numbers      5   6   7   8   9  10  11
//   max stars   12  12   9   5   4   3   2
// The application and the service share these limits.
namespace MultipleBet {

constexpr int kMinNumbers = 5;
constexpr int kMaxNumbers = 11;
constexpr int kMinStars = 2;
constexpr int kMaxStars = 12;
// Keys asked for in one go on the generate page.
constexpr int kMinKeys = 1;
constexpr int kMaxKeys = 10;
// Euros per single key.
constexpr double kPricePerKey = 2.5;

// 12 for a count of numbers outside the table.
int maxStarsFor(int numbers);
// The stars count lowered to the limit of the numbers count, raised to kMinStars.
int clampStars(int numbers, int stars);
// n choose k as an exact product divided step by step; 0 when n < k.
std::int64_t binomial(int n, int k);
// The single keys the bet stands for: C(numbers, 5) * C(stars, 2).
std::int64_t combinations(int numbers, int stars);
double estimatedPrice(int numbers, int stars);
// "€52.50": the euro sign and exactly two decimals.
QString priceText(double euros);
// The bet's shape as the generate button writes it: 7+2.
QString shapeText(int numbers, int stars);

} // namespace MultipleBet
