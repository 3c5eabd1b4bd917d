/*
 * Turns the service's answer on its randomness tests into a RandomnessReport, using a RecordReader
 * to check the kind of every entry it reads. Top-level entries of a wrong kind throw out of
 * fromJson, while a malformed test or era is dropped with a note in the shared RecordSkips. The
 * tests are keyed by name in an object, not held in a list, so fromJson walks them itself.
 */
#include "models/randomness_report.h"

namespace {

RandomnessReport::Era era(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.text("stars"), reader.date("from"), reader.date("to"), reader.integer("draws"),
            reader.optionalReal("p_value")};
}

RandomnessReport::Test test(const QString& key, const QJsonValue& value, const QString& path, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, path);
    RandomnessReport::Test test;
    test.key = key;
    test.conclusion = reader.text("conclusion");
    test.pValue = reader.optionalReal("p_value");
    test.alpha = reader.optionalReal("alpha");
    test.statistic = reader.optionalReal("statistic");
    // Asked first because integer() gives 0 for a missing entry, which would look like a real
    // figure of 0.
    if (reader.has("degrees_of_freedom")) {
        test.degreesOfFreedom = reader.integer("degrees_of_freedom");
    }
    test.method = reader.text("method");
    // A bad era is noted inside list() and does not throw, so its test is kept with the remaining
    // eras.
    test.eras = reader.list<RandomnessReport::Era>("eras", skips, era);
    return test;
}

} // namespace

bool RandomnessReport::Test::passed() const
{
    return conclusion == QLatin1String("FAIR") || conclusion == QLatin1String("RANDOM") ||
           conclusion == QLatin1String("INDEPENDENT");
}

RandomnessReport RandomnessReport::fromJson(const QJsonValue& value, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, {});
    RandomnessReport report;
    report.error = reader.anyAsText("error");
    const RecordReader tests = reader.child("tests");
    const QJsonObject& entries = tests.object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString path = tests.pathOf(it.key().toUtf8().constData());
        // Caught per entry, so one malformed test costs only itself.
        try {
            report.tests.append(test(it.key(), it.value(), path, skips));
        } catch (const RecordFormatError& error) {
            skips.add(path + QStringLiteral(": ") + QString::fromStdString(error.what()));
        }
    }
    report.overallConclusion = reader.text("overall_conclusion");
    report.alpha = reader.optionalReal("alpha");
    report.totalDraws = reader.integer("total_draws");
    report.from = reader.date("from");
    report.to = reader.date("to");
    return report;
}
