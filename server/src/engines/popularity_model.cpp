#include "engines/popularity_model.h"

#include "engines/past_combinations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace server::PopularityModel {

namespace {

// Shares of numbers a uniform pick holds on average: 31 of 50 are possible
// days, 12 of 50 possible months.
constexpr double kDayShare = 31.0 / 50.0;
constexpr double kMonthShare = 12.0 / 50.0;

// The terms are first, first + step and so on. A length of 0 means that no pair had an allowed
// step.
struct Run {
    int length = 0;
    int step = 0;
    int first = 0;
};

// The longest arithmetic progression (at least two terms) among the numbers,
// over the steps allowed by `stepAllowed`.
template <typename StepFilter> Run longestRun(const std::vector<int>& sorted, StepFilter stepAllowed)
{
    std::array<bool, 52> present{};
    for (int n : sorted)
        present[static_cast<std::size_t>(n)] = true;
    Run best;
    // Tries each pair as the first two terms and extends it upward. For 3, 10, 17, 24 the pair 3,
    // 10 reaches length 4; pairs that start inside the run find shorter ones.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            const int step = sorted[j] - sorted[i];
            if (!stepAllowed(step))
                continue;
            int length = 2;
            for (int next = sorted[j] + step; next <= 50 && present[static_cast<std::size_t>(next)]; next += step)
                ++length;
            // Strictly longer, so among equal runs the one found first, with the lowest start, is
            // kept.
            if (length > best.length)
                best = {length, step, sorted[i]};
        }
    return best;
}

// Two numbers always form a progression, so penalties begin at three terms.
double runPenalty(int length)
{
    if (length >= 5)
        return 1.2;
    if (length == 4)
        return 0.5;
    return length == 3 ? 0.1 : 0.0;
}

double slipLinePenalty(int length)
{
    if (length >= 5)
        return 1.0;
    if (length == 4)
        return 0.6;
    return length == 3 ? 0.3 : 0.0;
}

QString listed(const Run& run)
{
    QStringList terms;
    for (int k = 0; k < run.length; ++k)
        terms << QString::number(run.first + k * run.step);
    return terms.join(QStringLiteral(", "));
}

} // namespace

double numberPopularity(int number)
{
    // The bonuses add up: 2.0 for 1-12, 1.5 for 13-31 and 1.0 above.
    return 1.0 + (number <= 31 ? 0.5 : 0.0) + (number <= 12 ? 0.5 : 0.0);
}

QString levelFor(double exclusivity)
{
    // Checked from the top down, so the first limit reached decides. As exclusivity is
    // exp(-penalty), 0.90 allows a penalty of about 0.105 and 0.35 one of about 1.05.
    if (exclusivity >= 0.90)
        return QStringLiteral("EXCELLENT");
    if (exclusivity >= 0.75)
        return QStringLiteral("GOOD");
    if (exclusivity >= 0.55)
        return QStringLiteral("AVERAGE");
    if (exclusivity >= 0.35)
        return QStringLiteral("POPULAR");
    return QStringLiteral("CROWDED");
}

PopularityAssessment assess(std::span<const int> numbers, std::span<const int> stars, std::span<const Draw> history,
                            const PastCombinations& past)
{
    std::vector<int> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    const double count = static_cast<double>(sorted.size());
    PopularityAssessment result;
    // The description is written only for the factors that apply.
    const auto add = [&result](const char* id, double penalty, const auto& describe) {
        if (penalty > 0)
            result.factors.push_back({QString::fromLatin1(id), describe(), penalty});
    };

    const auto days = std::count_if(sorted.begin(), sorted.end(), [](int n) { return n <= 31; });
    add("birthdays", 2.0 * std::max(0.0, static_cast<double>(days) / count - kDayShare),
        [&] { return serviceText("popularity_birthdays", days, sorted.size()); });
    const auto months = std::count_if(sorted.begin(), sorted.end(), [](int n) { return n <= 12; });
    add("months", std::max(0.0, static_cast<double>(months) / count - kMonthShare),
        [&] { return serviceText("popularity_months", months, sorted.size()); });

    const Run run = longestRun(sorted, [](int) { return true; });
    add("arithmetic_run", runPenalty(run.length),
        [&] { return serviceText("popularity_arithmetic_run", listed(run)); });
    // On a slip laid out in rows of ten, steps 1, 9, 10 and 11 are rows,
    // diagonals and columns.
    const Run line = longestRun(sorted, [](int step) { return step == 1 || (step >= 9 && step <= 11); });
    add("slip_line", slipLinePenalty(line.length), [&] { return serviceText("popularity_slip_line", listed(line)); });

    std::set<int> decades;
    for (int n : sorted)
        decades.insert((n - 1) / 10);
    const double decadePenalty = decades.size() == 1 ? 1.0 : (decades.size() == 2 && sorted.size() <= 6 ? 0.3 : 0.0);
    add("one_decade", decadePenalty, [&] {
        return decades.size() == 1 ? serviceText("popularity_one_decade") : serviceText("popularity_two_decades");
    });

    const int winners = past.containedBefore(sorted, history.size());
    add("past_winner", std::min(3.0, 1.5 * winners), [&] { return serviceText("popularity_past_winner", winners); });

    if (!history.empty()) {
        const Draw& latest = history.back();
        const auto shared =
            std::count_if(sorted.begin(), sorted.end(), [&latest](int n) { return latest.hasNumber(n); });
        add("repeats_last_draw", 0.3 * static_cast<double>(std::max<std::ptrdiff_t>(0, shared - 2)),
            [&] { return serviceText("popularity_repeats_last_draw", shared, latest.date); });
        const bool sameStars = std::find(stars.begin(), stars.end(), latest.stars[0]) != stars.end() &&
                               std::find(stars.begin(), stars.end(), latest.stars[1]) != stars.end();
        add("last_draw_stars", sameStars ? 0.3 : 0.0, [] { return serviceText("popularity_last_draw_stars"); });
    }

    for (const PopularityFactor& factor : result.factors)
        result.penalty += factor.penalty;
    result.exclusivity = std::exp(-result.penalty);
    result.level = levelFor(result.exclusivity);
    return result;
}

} // namespace server::PopularityModel
