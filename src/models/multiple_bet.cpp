/*
 * Counts the single keys in a multiple bet and prices them from the numbers and stars counts
 * alone; the shape is not checked here, so callers limit the stars with clampStars() first.
 */
#include "models/multiple_bet.h"

#include <algorithm>
#include <array>

namespace MultipleBet {

int maxStarsFor(int numbers)
{
    static constexpr std::array<int, kMaxNumbers - kMinNumbers + 1> kLimits{12, 12, 9, 5, 4, 3, 2};
    // Keeps the index below inside the table: 8 numbers read index 3, which is 5 stars.
    if (numbers < kMinNumbers || numbers > kMaxNumbers) {
        return kMaxStars;
    }
    return kLimits.at(static_cast<std::size_t>(numbers - kMinNumbers));
}

int clampStars(int numbers, int stars)
{
    return std::max(kMinStars, std::min(stars, maxStarsFor(numbers)));
}

std::int64_t binomial(int n, int k)
{
    if (k < 0 || n < k) {
        return 0;
    }
    std::int64_t result = 1;
    for (int i = 0; i < k; ++i) {
        // Multiplying before dividing keeps each step whole: C(6, 5) runs 6, 15, 20, 15, 6.
        result = result * (n - i) / (i + 1);
    }
    return result;
}

std::int64_t combinations(int numbers, int stars)
{
    return binomial(numbers, 5) * binomial(stars, 2);
}

double estimatedPrice(int numbers, int stars)
{
    // A 7+2 bet is 21 * 1 keys, so 52.50 euros.
    return static_cast<double>(combinations(numbers, stars)) * kPricePerKey;
}

QString priceText(double euros)
{
    return QStringLiteral("€") + QString::number(euros, 'f', 2);
}

QString shapeText(int numbers, int stars)
{
    return QStringLiteral("%1+%2").arg(numbers).arg(stars);
}

} // namespace MultipleBet
