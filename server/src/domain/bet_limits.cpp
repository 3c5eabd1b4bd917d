#include "domain/bet_limits.h"

namespace server::BetLimits {

namespace {

qint64 binomial(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    qint64 result = 1;
    for (int i = 0; i < k; ++i)
        result = result * (n - i) / (i + 1);
    return result;
}

} // namespace

int maxStarsFor(int numbers)
{
    constexpr int kTable[] = {12, 12, 9, 5, 4, 3, 2};
    if (numbers < kMinNumbers || numbers > kMaxNumbers)
        return 0;
    return kTable[numbers - kMinNumbers];
}

qint64 combinations(int numbers, int stars)
{
    return binomial(numbers, 5) * binomial(stars, 2);
}

} // namespace server::BetLimits
