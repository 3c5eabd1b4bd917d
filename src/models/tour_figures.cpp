/*
 * Tallies how often each number from 1 to 50 occurs across the draws, then ranks the tallies.
 */
#include "models/tour_figures.h"

#include <algorithm>
#include <array>

QList<QPair<int, int>> TourFigures::mostDrawnNumbers(const QList<DrawRecord>& draws, int count)
{
    std::array<int, 51> times{};
    for (const DrawRecord& draw : draws) {
        for (const int number : draw.numbers) {
            if (number >= 1 && number <= 50) {
                ++times[static_cast<std::size_t>(number)];
            }
        }
    }
    QList<QPair<int, int>> ranking;
    for (int number = 1; number <= 50; ++number) {
        if (times[static_cast<std::size_t>(number)] > 0) {
            ranking.append({number, times[static_cast<std::size_t>(number)]});
        }
    }
    // Stable, so equal counts keep the ascending order built above: 7 and 12, both drawn 3 times,
    // stay in that order.
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A negative count yields an empty list.
    return ranking.mid(0, std::max(count, 0));
}
