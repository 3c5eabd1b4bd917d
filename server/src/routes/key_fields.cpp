#include "routes/key_fields.h"

#include "domain/bet_limits.h"
#include "http/api_error.h"
#include "http/json_fields.h"
#include "models/star_era.h"

namespace server::KeyFields {

Key read(const JsonFields& body)
{
    Key key;
    key.numbers = body.distinctInts("numbers", 1, 50, BetLimits::kMinNumbers, BetLimits::kMaxNumbers);
    key.stars = body.distinctInts("stars", 1, StarEra::kMaxStars, BetLimits::kMinStars, StarEra::kMaxStars);
    const int numbers = static_cast<int>(key.numbers.size());
    const int maxStars = BetLimits::maxStarsFor(numbers);
    if (static_cast<int>(key.stars.size()) > maxStars)
        throw ApiError::invalid(serviceText("bet_too_many_stars", numbers, maxStars));
    return key;
}

} // namespace server::KeyFields
