/*
 * Turns the service's statistics answer into a DrawStatistics tree. fromJson opens each section as
 * a child reader and hands list() a small function that builds one element from its value and
 * path. Elements that cannot be read are collected in the caller's `skips`, so one bad row does
 * not cost the whole page. Within a ball section the order counts: frequencies are read before the
 * rankings are completed, since the rankings borrow expected counts from them.
 */
#include "models/draw_statistics.h"

namespace {

using Stats = DrawStatistics;

// The braces fill the struct by position, so the reads must follow its field order. Number and
// count are both integers, and swapping them would compile unnoticed.
Stats::BallCount ballCount(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.integer("number"), reader.integer("count"), reader.optionalReal("expected_count")};
}

Stats::BallFrequency ballFrequency(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.integer("number"), reader.integer("count"), reader.integer("gap"), reader.date("last_seen"),
            reader.optionalReal("expected_count")};
}

// Builds the element reader for pairs and triplets, which differ just in the entry that holds the
// balls. The lambda keeps the pointer and not a copy of the text, so the argument must outlive it;
// the string literals passed in fromJson do.
auto group(const char* membersEntry)
{
    return [membersEntry](const QJsonValue& value, const QString& path) {
        const RecordReader reader = RecordReader::of(value, path);
        return Stats::Group{reader.integers(membersEntry), reader.integer("count")};
    };
}

Stats::Sums::Bucket sumBucket(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.integer("from"), reader.integer("to"), reader.integer("count"),
            reader.optionalReal("expected_count")};
}

Stats::OddEvenSplit oddEven(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    Stats::OddEvenSplit split{reader.text("combo"), reader.real("percentage"), std::nullopt};
    // Keeps an unknown count apart from a count of zero: without the entry the optional stays
    // empty.
    if (reader.has("count")) {
        split.count = reader.integer("count");
    }
    return split;
}

Stats::BellBucket bellBucket(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.text("range"), reader.real("avg_frequency"), reader.optionalReal("expected_frequency")};
}

Stats::StarEraCounts starEra(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    Stats::StarEraCounts era{
        reader.integer("stars"), reader.date("from"), reader.date("to"), reader.integer("draws"), {}};
    // One malformed star would misstate the range: the whole range is left out.
    RecordSkips strict;
    era.frequencies = reader.list<Stats::BallCount>("frequencies", strict, ballCount);
    if (!strict.isEmpty()) {
        // The exception reaches the list() call that reads the ranges, which leaves this one out
        // and notes it. If one of 12 stars is malformed, the range disappears instead of showing
        // 11; just the first note is passed on.
        throw RecordFormatError(strict.notes().constFirst().toStdString());
    }
    return era;
}

Stats::Balls balls(const RecordReader& reader, RecordSkips& skips)
{
    Stats::Balls out;
    out.frequencies = reader.list<Stats::BallFrequency>("frequencies", skips, ballFrequency);
    out.mostDrawn = reader.list<Stats::BallCount>("most_drawn", skips, ballCount);
    out.leastDrawn = reader.list<Stats::BallCount>("least_drawn", skips, ballCount);
    // Rankings carry what each ball's era makes expected, so a count can be read against it.
    for (QList<Stats::BallCount>* ranking : {&out.mostDrawn, &out.leastDrawn}) {
        for (Stats::BallCount& entry : *ranking) {
            // An expected count sent with the ranking wins. Otherwise it is looked up by ball: an
            // entry for 11 without a figure takes 38.5 if the frequency of 11 says 38.5, and stays
            // empty if 11 has no frequency or that one has no figure either.
            if (!entry.expectedCount) {
                if (const auto* frequency = out.frequencyOf(entry.number)) {
                    entry.expectedCount = frequency->expectedCount;
                }
            }
        }
    }
    return out;
}

} // namespace

// A linear search that returns the first match, or null for a ball not listed, so callers must
// test the result. The pointer leads into `frequencies` and is valid only while that list is alive
// and unchanged.
const DrawStatistics::BallFrequency* DrawStatistics::Balls::frequencyOf(int number) const
{
    for (const BallFrequency& frequency : frequencies) {
        if (frequency.number == number) {
            return &frequency;
        }
    }
    return nullptr;
}

DrawStatistics DrawStatistics::fromJson(const QJsonValue& value, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, {});
    DrawStatistics stats;

    const RecordReader period = reader.child("period");
    stats.period.from = period.date("from");
    stats.period.firstDraw = period.date("first_draw");
    stats.period.to = period.date("to");
    stats.period.until = period.date("until");
    stats.period.totalDraws = period.integer("total_draws");

    stats.numbers = balls(reader.child("numbers"), skips);
    stats.stars = balls(reader.child("stars"), skips);
    // The ranges sit inside the "stars" section but are kept beside the star figures, so the
    // section is opened a second time.
    stats.starEras = reader.child("stars").list<StarEraCounts>("eras", skips, starEra);

    const RecordReader pairs = reader.child("pairs");
    stats.consecutivePairs = pairs.list<Group>("consecutive", skips, group("pair"));
    stats.commonPairs = pairs.list<Group>("common", skips, group("pair"));
    stats.starPairs = reader.list<Group>("star_pairs", skips, group("pair"));
    stats.consecutiveTriplets = reader.child("triplets").list<Group>("consecutive", skips, group("triplet"));

    const RecordReader sums = reader.child("sums");
    stats.sums.min = sums.real("min");
    stats.sums.avg = sums.real("avg");
    stats.sums.max = sums.real("max");
    stats.sums.histogram = sums.list<Sums::Bucket>("histogram", skips, sumBucket);

    const RecordReader oddEvenSplits = reader.child("odd_even");
    stats.oddEvenNumbers = oddEvenSplits.list<OddEvenSplit>("numbers", skips, oddEven);
    stats.oddEvenStars = oddEvenSplits.list<OddEvenSplit>("stars", skips, oddEven);
    stats.bellCurve = reader.list<BellBucket>("bell_curve", skips, bellBucket);
    return stats;
}
