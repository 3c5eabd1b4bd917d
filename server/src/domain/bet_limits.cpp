/*
 * Applies the 5 to 11 range to the star limit; combinations() passes its arguments on without
 * checking them.
 */
#include "domain/bet_limits.h"

#include "models/multiple_bet.h"

namespace server::BetLimits {

int maxStarsFor(int numbers)
{
    if (numbers < kMinNumbers || numbers > kMaxNumbers)
        return 0;
    return MultipleBet::maxStarsFor(numbers);
}

qint64 combinations(int numbers, int stars)
{
    return MultipleBet::combinations(numbers, stars);
}

} // namespace server::BetLimits
