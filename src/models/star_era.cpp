/*
 * Answers which stars were in play on a date from one table of range starts, which the eligibility
 * check and the star pool both rely on.
 */
#include "models/star_era.h"

namespace StarEra {

namespace {

const Range kRanges[] = {
    {QDate(2004, 2, 13), 9},
    {QDate(2011, 5, 10), 11},
    {QDate(2016, 9, 27), 12},
};

} // namespace

int maxStarOn(const QDate& drawDate)
{
    // Newest first, as a date in 2020 is past all three starts; dates before the first range also
    // get 9.
    if (drawDate >= kRanges[2].from) {
        return kRanges[2].maxStar;
    }
    if (drawDate >= kRanges[1].from) {
        return kRanges[1].maxStar;
    }
    return kRanges[0].maxStar;
}

bool isEligible(int star, const QDate& drawDate)
{
    return star >= 1 && star <= maxStarOn(drawDate);
}

BallPool starPoolOn(const QDate& drawDate)
{
    return BallPool::stars(maxStarOn(drawDate));
}

std::span<const Range> ranges()
{
    return kRanges;
}

} // namespace StarEra
