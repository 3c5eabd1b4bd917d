#include "models/ball_temperature.h"

#include <algorithm>

// The rule in integers: gap < 0.3 * size / picked is hot, gap >= size / picked
// is cold, gap >= 1.5 * size / picked is very cold.
namespace BallTemperatureRule {

BallTemperature classify(int gap, BallPool pool)
{
    gap = std::max(gap, 0);
    if (10 * gap * pool.picked < 3 * pool.size) {
        return BallTemperature::Hot;
    }
    if (gap * pool.picked >= pool.size) {
        return BallTemperature::Cold;
    }
    return BallTemperature::Normal;
}

bool isVeryCold(int gap, BallPool pool)
{
    return 2 * std::max(gap, 0) * pool.picked >= 3 * pool.size;
}

Bands bands(BallPool pool)
{
    Bands bands;
    int gap = 0;
    while (classify(gap + 1, pool) == BallTemperature::Hot) {
        ++gap;
    }
    bands.hotMaxGap = gap;
    while (classify(gap, pool) != BallTemperature::Cold) {
        ++gap;
    }
    bands.coldMinGap = gap;
    while (!isVeryCold(gap, pool)) {
        ++gap;
    }
    bands.veryColdMinGap = gap;
    return bands;
}

} // namespace BallTemperatureRule
