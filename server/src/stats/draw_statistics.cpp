/*
 * Builds the JSON statistics for a period of the draw history. build cuts two nested spans from
 * the draws: the history up to the end date and, within it, the period. One loop over the period
 * fills the count tables, those for numbers and stars having an unused slot 0, while the recency
 * helpers walk the longer history backwards. The tables are then turned into ranked, sorted and
 * truncated lists by the helpers above build. The draws must be in ascending date order, since
 * both the cuts and the gaps depend on it.
 */
#include "stats/draw_statistics.h"

#include "models/star_era.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace server::DrawStatistics {

namespace {

constexpr int kNumbers = 50;
constexpr int kStars = StarEra::kMaxStars;

// Halves go away from zero, so 2.25 becomes 22.5, then 23, then 2.3. Rounding is applied only to
// values going into the JSON; rankings compare the unrounded ones.
double round1(double value)
{
    return std::round(value * 10.0) / 10.0;
}

struct Ranked {
    int number;
    int count;
    double expected;
};

QJsonObject countEntry(const Ranked& r)
{
    return QJsonObject{{QStringLiteral("number"), r.number},
                       {QStringLiteral("count"), r.count},
                       {QStringLiteral("expected_count"), round1(r.expected)}};
}

QJsonArray firstEntries(const std::vector<Ranked>& ranked, std::size_t limit)
{
    QJsonArray out;
    for (std::size_t i = 0; i < ranked.size() && i < limit; ++i)
        out.append(countEntry(ranked[i]));
    return out;
}

// A gap is the number of counted draws newer than the last appearance, so 0 means it came out in
// the latest one. Without an appearance it is the number of all counted draws.
struct Recency {
    int gap = 0;
    QDate lastSeen; // invalid when never drawn
};

// Most recent appearance over the whole history; for stars only eligible draws count.
std::array<Recency, kNumbers + 1> numberRecency(std::span<const Draw> draws)
{
    std::array<Recency, kNumbers + 1> recency{};
    std::array<bool, kNumbers + 1> found{};
    int seen = 0;
    // Going from newest to oldest, seen equals the number of newer draws already passed, and the
    // first hit of a number is its latest, so found blocks older hits from overwriting it.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it, ++seen)
        for (int n : it->numbers)
            if (!found[static_cast<std::size_t>(n)]) {
                found[static_cast<std::size_t>(n)] = true;
                recency[static_cast<std::size_t>(n)] = {seen, it->date};
            }
    for (int n = 1; n <= kNumbers; ++n)
        if (!found[static_cast<std::size_t>(n)])
            recency[static_cast<std::size_t>(n)].gap = seen;
    return recency;
}

std::array<Recency, kStars + 1> starRecency(std::span<const Draw> draws)
{
    std::array<Recency, kStars + 1> recency{};
    std::array<bool, kStars + 1> found{};
    // Stars are walked one at a time because their eligible draws differ. A draw in which the star
    // could not come out is skipped without raising the gap, so draws held before star 12 existed
    // add nothing to its count.
    for (int s = 1; s <= kStars; ++s) {
        int eligible = 0;
        for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
            if (!StarEra::isEligible(s, it->date))
                continue;
            if (it->hasStar(s)) {
                found[static_cast<std::size_t>(s)] = true;
                recency[static_cast<std::size_t>(s)] = {eligible, it->date};
                break;
            }
            ++eligible;
        }
        if (!found[static_cast<std::size_t>(s)])
            recency[static_cast<std::size_t>(s)].gap = eligible;
    }
    return recency;
}

QJsonObject frequencyEntry(int number, int count, const Recency& recency, double expected)
{
    QJsonObject entry{{QStringLiteral("number"), number},
                      {QStringLiteral("count"), count},
                      {QStringLiteral("gap"), recency.gap},
                      {QStringLiteral("expected_count"), round1(expected)}};
    if (recency.lastSeen.isValid())
        entry.insert(QStringLiteral("last_seen"), recency.lastSeen.toString(Qt::ISODate));
    return entry;
}

QJsonObject pairEntry(const char* key, std::initializer_list<int> members, int count)
{
    QJsonArray values;
    for (int m : members)
        values.append(m);
    return QJsonObject{{QString::fromLatin1(key), values}, {QStringLiteral("count"), count}};
}

template <typename Entry> void sortByCountDesc(std::vector<Entry>& entries)
{
    // Stability matters: entries with equal counts keep the order they were built in, which for
    // numbers and pairs is ascending.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.count > b.count; });
}

// Holds a pair, a triplet or an odd/even split; for the two-member kinds the third slot is 0 and
// is not output.
struct Counted {
    std::array<int, 3> members;
    int count;
};

QJsonArray topCounted(std::vector<Counted> entries, const char* key, int arity, std::size_t limit)
{
    // Combinations that did not come out are dropped before the limit applies, so the list may be
    // shorter than limit and is empty for an empty period.
    std::erase_if(entries, [](const Counted& e) { return e.count == 0; });
    sortByCountDesc(entries);
    QJsonArray out;
    for (std::size_t i = 0; i < entries.size() && i < limit; ++i) {
        const auto& m = entries[i].members;
        out.append(arity == 2 ? pairEntry(key, {m[0], m[1]}, entries[i].count)
                              : pairEntry(key, {m[0], m[1], m[2]}, entries[i].count));
    }
    return out;
}

// oddCounts is indexed by how many of the picks were odd, so it needs picks + 1 entries. Unlike
// topCounted, this keeps splits with count 0. For five picks the order before sorting starts at
// 5odd0even, and a split seen in 13 of 40 draws gets 32.5 percent.
QJsonArray oddEvenSplits(const std::vector<int>& oddCounts, int picks, int total)
{
    std::vector<Counted> splits;
    for (int odd = picks; odd >= 0; --odd)
        splits.push_back({{odd, picks - odd, 0}, oddCounts[static_cast<std::size_t>(odd)]});
    sortByCountDesc(splits);
    QJsonArray out;
    for (const Counted& split : splits)
        out.append(QJsonObject{
            {QStringLiteral("combo"), QStringLiteral("%1odd%2even").arg(split.members[0]).arg(split.members[1])},
            {QStringLiteral("count"), split.count},
            {QStringLiteral("percentage"), total > 0 ? round1(100.0 * split.count / total) : 0.0}});
    return out;
}

constexpr int kMinSum = 1 + 2 + 3 + 4 + 5;
constexpr int kMaxSum = 46 + 47 + 48 + 49 + 50;
constexpr int kSumBucket = 10;

// Share of the C(50,5) draws of five numbers whose sum is s, for every s.
const std::array<double, kMaxSum + 1>& sumShares()
{
    static const auto shares = [] {
        // ways[k][s]: sets of k distinct numbers among those seen so far adding up to s.
        std::vector<std::array<double, kMaxSum + 1>> ways(6);
        ways[0][0] = 1;
        // Each n either joins a set or not. Running k downwards means ways[k - 1] has not yet
        // received n when it is read, so no number is used twice: for n = 1, ways[2][2] reads
        // ways[1][1] while it is still 0, and only afterwards does ways[1][1] become 1.
        for (int n = 1; n <= kNumbers; ++n)
            for (int k = 5; k >= 1; --k)
                for (int s = kMaxSum; s >= n; --s)
                    ways[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] +=
                        ways[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - n)];
        std::array<double, kMaxSum + 1> out{};
        const double total = std::accumulate(ways[5].begin(), ways[5].end(), 0.0);
        for (std::size_t s = 0; s < out.size(); ++s)
            out[s] = ways[5][s] / total;
        return out;
    }();
    return shares;
}

// Draws per band of sums of the five numbers, beside what fair draws give.
QJsonArray sumHistogram(const std::array<int, kMaxSum + 1>& sumCount, int total)
{
    QJsonArray out;
    // Bands run 15-24, 25-34 and so on; the last is cut at 240 and covers only 235-240, so its
    // expected share is that of six sums, not ten.
    for (int from = kMinSum; from <= kMaxSum; from += kSumBucket) {
        const int to = std::min(from + kSumBucket - 1, kMaxSum);
        int count = 0;
        double share = 0;
        for (int s = from; s <= to; ++s) {
            count += sumCount[static_cast<std::size_t>(s)];
            share += sumShares()[static_cast<std::size_t>(s)];
        }
        out.append(QJsonObject{{QStringLiteral("from"), from},
                               {QStringLiteral("to"), to},
                               {QStringLiteral("count"), count},
                               {QStringLiteral("expected_count"), round1(share * total)}});
    }
    return out;
}

// Per star range the period touches: its draws and each star's count beside
// what fair draws of that range give (2 / stars per draw).
QJsonArray starEras(std::span<const Draw> period)
{
    QJsonArray out;
    const auto ranges = StarEra::ranges();
    for (std::size_t r = 0; r < ranges.size(); ++r) {
        const QDate until = r + 1 < ranges.size() ? ranges[r + 1].from : QDate();
        const auto inRange = [&](const Draw& d) {
            return d.date >= ranges[r].from && (!until.isValid() || d.date < until);
        };
        // With draws in date order those of one range sit side by side, so two searches delimit
        // them. A range the period does not touch gives begin == end and is left out, which also
        // keeps begin->date and (end - 1)->date valid.
        const auto begin = std::find_if(period.begin(), period.end(), inRange);
        const auto end = std::find_if_not(begin, period.end(), inRange);
        if (begin == end)
            continue;
        const int maxStar = ranges[r].maxStar;
        std::array<int, kStars + 1> count{};
        for (auto it = begin; it != end; ++it) {
            ++count[static_cast<std::size_t>(it->stars[0])];
            ++count[static_cast<std::size_t>(it->stars[1])];
        }
        const int drawCount = static_cast<int>(end - begin);
        QJsonArray frequencies;
        for (int s = 1; s <= maxStar; ++s)
            frequencies.append(QJsonObject{{QStringLiteral("number"), s},
                                           {QStringLiteral("count"), count[static_cast<std::size_t>(s)]},
                                           {QStringLiteral("expected_count"), round1(2.0 * drawCount / maxStar)}});
        out.append(QJsonObject{{QStringLiteral("stars"), maxStar},
                               {QStringLiteral("from"), begin->date.toString(Qt::ISODate)},
                               {QStringLiteral("to"), (end - 1)->date.toString(Qt::ISODate)},
                               {QStringLiteral("draws"), drawCount},
                               {QStringLiteral("frequencies"), frequencies}});
    }
    return out;
}

} // namespace

// An empty period is valid input: the counts, sums and percentages come out as 0 and the rankings
// are empty, while gaps and last appearances are still filled from the history before the end
// date.
QJsonObject build(std::span<const Draw> allDraws, const QDate& from, const std::optional<QDate>& until)
{
    // The history as it stood at the end of the period: gaps and last appearances are counted from there.
    const auto historyEnd =
        until ? std::find_if(allDraws.begin(), allDraws.end(), [&](const Draw& d) { return d.date > *until; })
              : allDraws.end();
    const std::span<const Draw> draws(allDraws.begin(), historyEnd);
    const auto first = std::find_if(draws.begin(), draws.end(), [&](const Draw& d) { return d.date >= from; });
    const std::span<const Draw> period(first, draws.end());
    const int total = static_cast<int>(period.size());

    std::array<int, kNumbers + 1> numberCount{};
    std::array<int, kStars + 1> starCount{};
    // Adds up 2 / (stars in play) draw by draw. For 90 draws with nine stars and 110 with eleven,
    // star 1 expects 20 + 20 = 40 and star 10 only 20.
    std::array<double, kStars + 1> starExpected{};
    // Filled as [first][second] in the order the draw lists its numbers and read below only for a
    // < b, so the numbers of a draw must be ascending for the pair to be counted. The star pairs
    // rely on the same order.
    std::vector<std::array<int, kNumbers + 1>> pairCount(kNumbers + 1);
    std::array<std::array<int, kStars + 1>, kStars + 1> starPairCount{};
    std::array<int, kNumbers + 1> tripletCount{}; // by the first member
    std::vector<int> oddNumbers(6, 0), oddStars(3, 0);
    int sumMin = 0, sumMax = 0;
    long long sumTotal = 0;
    std::array<int, kMaxSum + 1> sumCount{};

    for (const Draw& draw : period) {
        for (std::size_t i = 0; i < 5; ++i) {
            ++numberCount[static_cast<std::size_t>(draw.numbers[i])];
            for (std::size_t j = i + 1; j < 5; ++j)
                ++pairCount[static_cast<std::size_t>(draw.numbers[i])][static_cast<std::size_t>(draw.numbers[j])];
        }
        // Overlapping runs count separately: a draw with 7, 8, 9 and 10 raises the slots for 7 and
        // for 8.
        for (int n = 1; n + 2 <= kNumbers; ++n)
            if (draw.hasNumber(n) && draw.hasNumber(n + 1) && draw.hasNumber(n + 2))
                ++tripletCount[static_cast<std::size_t>(n)];
        const int maxStar = StarEra::maxStarOn(draw.date);
        for (int s = 1; s <= maxStar; ++s)
            starExpected[static_cast<std::size_t>(s)] += 2.0 / maxStar;
        ++starCount[static_cast<std::size_t>(draw.stars[0])];
        ++starCount[static_cast<std::size_t>(draw.stars[1])];
        ++starPairCount[static_cast<std::size_t>(draw.stars[0])][static_cast<std::size_t>(draw.stars[1])];
        const int sum = std::accumulate(draw.numbers.begin(), draw.numbers.end(), 0);
        sumMin = sumTotal == 0 ? sum : std::min(sumMin, sum); // every sum is at least 15
        sumMax = std::max(sumMax, sum);
        sumTotal += sum;
        ++sumCount[static_cast<std::size_t>(sum)];
        ++oddNumbers[static_cast<std::size_t>(
            std::count_if(draw.numbers.begin(), draw.numbers.end(), [](int n) { return n % 2 == 1; }))];
        ++oddStars[static_cast<std::size_t>((draw.stars[0] % 2) + (draw.stars[1] % 2))];
    }

    // Recency takes the whole history up to the end date, not the period, so a number last drawn
    // before the start date still has a date and a true gap.
    const auto numbersRecency = numberRecency(draws);
    const auto starsRecency = starRecency(draws);
    // Five of fifty numbers per draw is one chance in ten, so 200 draws give 20.
    const double numberExpected = total / 10.0;

    std::vector<Ranked> numbers;
    QJsonArray numberFrequencies;
    for (int n = 1; n <= kNumbers; ++n) {
        numbers.push_back({n, numberCount[static_cast<std::size_t>(n)], numberExpected});
        numberFrequencies.append(frequencyEntry(n, numberCount[static_cast<std::size_t>(n)],
                                                numbersRecency[static_cast<std::size_t>(n)], numberExpected));
    }
    std::vector<Ranked> mostNumbers = numbers;
    sortByCountDesc(mostNumbers);
    // Sorted afresh from the original order rather than by reversing mostNumbers, so ties still
    // list lower numbers first.
    std::vector<Ranked> leastNumbers = numbers;
    std::stable_sort(leastNumbers.begin(), leastNumbers.end(),
                     [](const Ranked& a, const Ranked& b) { return a.count < b.count; });

    std::vector<Ranked> stars;
    QJsonArray starFrequencies;
    for (int s = 1; s <= kStars; ++s) {
        const double expected = starExpected[static_cast<std::size_t>(s)];
        starFrequencies.append(frequencyEntry(s, starCount[static_cast<std::size_t>(s)],
                                              starsRecency[static_cast<std::size_t>(s)], expected));
        // A star that could not come out in the period expects 0; leaving it out of the ranking
        // avoids dividing by zero in ratio. It still appears in the frequencies.
        if (expected > 0)
            stars.push_back({s, starCount[static_cast<std::size_t>(s)], expected});
    }
    // Ranks a star by its count relative to its own expectation: 23 against 20 is 1.15 and beats
    // 42 against 40, which is 1.05.
    const auto ratio = [](const Ranked& r) {
        return r.count / r.expected;
    };
    std::vector<Ranked> mostStars = stars;
    std::stable_sort(mostStars.begin(), mostStars.end(),
                     [&](const Ranked& a, const Ranked& b) { return ratio(a) > ratio(b); });
    // A plain reversal, so stars with equal ratios appear here with the higher star first.
    std::vector<Ranked> leastStars(mostStars.rbegin(), mostStars.rend());

    std::vector<Counted> consecutive, common, triplets, starPairs;
    for (int a = 1; a <= kNumbers; ++a)
        for (int b = a + 1; b <= kNumbers; ++b) {
            const int count = pairCount[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            common.push_back({{a, b, 0}, count});
            if (b == a + 1)
                consecutive.push_back({{a, b, 0}, count});
        }
    for (int n = 1; n + 2 <= kNumbers; ++n)
        triplets.push_back({{n, n + 1, n + 2}, tripletCount[static_cast<std::size_t>(n)]});
    for (int a = 1; a <= kStars; ++a)
        for (int b = a + 1; b <= kStars; ++b)
            starPairs.push_back({{a, b, 0}, starPairCount[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]});

    QJsonArray bellCurve;
    // Ten groups of five numbers, 1-5 to 46-50. The group total divided by five is comparable with
    // the expectation for a single number.
    for (int low = 1; low <= kNumbers; low += 5) {
        int sum = 0;
        for (int n = low; n < low + 5; ++n)
            sum += numberCount[static_cast<std::size_t>(n)];
        bellCurve.append(QJsonObject{{QStringLiteral("range"), QStringLiteral("%1-%2").arg(low).arg(low + 4)},
                                     {QStringLiteral("avg_frequency"), round1(sum / 5.0)},
                                     {QStringLiteral("expected_frequency"), round1(numberExpected)}});
    }

    QJsonObject periodObject{{QStringLiteral("from"), from.toString(Qt::ISODate)},
                             {QStringLiteral("total_draws"), total}};
    if (until)
        periodObject.insert(QStringLiteral("until"), until->toString(Qt::ISODate));
    // front and back need a non-empty period. The "to" key is the date of the last draw found,
    // which may be earlier than the requested until.
    if (total > 0) {
        periodObject.insert(QStringLiteral("to"), period.back().date.toString(Qt::ISODate));
        periodObject.insert(QStringLiteral("first_draw"), period.front().date.toString(Qt::ISODate));
    }
    // Without draws every number has count 0, and a ranking would just list 1 to 10 as if they
    // stood out.
    const std::size_t rankLimit = total > 0 ? 10 : 0;

    return QJsonObject{
        {QStringLiteral("period"), periodObject},
        {QStringLiteral("numbers"), QJsonObject{{QStringLiteral("most_drawn"), firstEntries(mostNumbers, rankLimit)},
                                                {QStringLiteral("least_drawn"), firstEntries(leastNumbers, rankLimit)},
                                                {QStringLiteral("frequencies"), numberFrequencies}}},
        {QStringLiteral("stars"),
         QJsonObject{{QStringLiteral("most_drawn"), firstEntries(mostStars, total > 0 ? kStars : 0)},
                     {QStringLiteral("least_drawn"), firstEntries(leastStars, total > 0 ? kStars : 0)},
                     {QStringLiteral("frequencies"), starFrequencies},
                     {QStringLiteral("eras"), starEras(period)}}},
        {QStringLiteral("pairs"), QJsonObject{{QStringLiteral("consecutive"), topCounted(consecutive, "pair", 2, 20)},
                                              {QStringLiteral("common"), topCounted(common, "pair", 2, 20)}}},
        {QStringLiteral("star_pairs"), topCounted(starPairs, "pair", 2, 20)},
        {QStringLiteral("triplets"),
         QJsonObject{{QStringLiteral("consecutive"), topCounted(triplets, "triplet", 3, 15)}}},
        {QStringLiteral("sums"),
         QJsonObject{{QStringLiteral("min"), sumMin},
                     {QStringLiteral("avg"), total > 0 ? round1(static_cast<double>(sumTotal) / total) : 0.0},
                     {QStringLiteral("max"), sumMax},
                     {QStringLiteral("histogram"), sumHistogram(sumCount, total)}}},
        {QStringLiteral("odd_even"), QJsonObject{{QStringLiteral("numbers"), oddEvenSplits(oddNumbers, 5, total)},
                                                 {QStringLiteral("stars"), oddEvenSplits(oddStars, 2, total)}}},
        {QStringLiteral("bell_curve"), bellCurve},
    };
}

} // namespace server::DrawStatistics
