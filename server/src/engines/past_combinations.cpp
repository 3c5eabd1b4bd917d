/*
 * Stores each winning combination as a bit mask, so that the order of its numbers does not matter,
 * and counts how many are contained in a larger pick by testing its 5-number subsets.
 */
#include "engines/past_combinations.h"

namespace server {

namespace {

std::uint64_t bit(int number)
{
    return std::uint64_t{1} << number;
}

} // namespace

PastCombinations::PastCombinations(std::span<const Draw> draws)
{
    for (std::size_t i = 0; i < draws.size(); ++i) {
        std::uint64_t mask = 0;
        for (int n : draws[i].numbers)
            mask |= bit(n);
        _firstDraw.emplace(mask, i); // keeps the first position
    }
}

int PastCombinations::containedBefore(std::span<const int> numbers, std::size_t before) const
{
    const std::size_t n = numbers.size();
    if (n < 5)
        return 0;
    int found = 0;
    // Every 5-subset, by index tuples in increasing order.
    std::size_t i[5] = {0, 1, 2, 3, 4};
    while (true) {
        std::uint64_t mask = 0;
        for (std::size_t k : i)
            mask |= bit(numbers[k]);
        // The stored position is the earliest one, so a later repeat cannot hide a win that lies
        // before the limit.
        if (const auto it = _firstDraw.find(mask); it != _firstDraw.end() && it->second < before)
            ++found;
        int k = 4;
        // Finds the rightmost index that can still grow. For n = 6, 0,1,2,3,5 is followed by
        // 0,1,2,4,5.
        while (k >= 0 && i[k] == n - 5 + static_cast<std::size_t>(k))
            --k;
        if (k < 0)
            break;
        ++i[k];
        for (int j = k + 1; j < 5; ++j)
            i[j] = i[j - 1] + 1;
    }
    return found;
}

} // namespace server
