/*
 * Checks how JSON answers become typed records: calendar dates, draws, statistics, randomness
 * verdicts and key explanations. Literal JSON text goes through the json() helper into a record's
 * fromJson, and the test then reads fields or expects RecordFormatError. Draws take one further
 * step, through toStored and fromStored, where the stricter demand for completeness shows.
 * Statistics and explanations are also handed a RecordSkips, which has to stay empty for
 * well-formed input. The tests share no state, so they can run in any order.
 */
#include "models/draw_record.h"
#include "models/draw_statistics.h"
#include "models/key_explanation.h"
#include "models/randomness_report.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Wraps a literal so that both objects and arrays can be passed where a QJsonValue is expected.
// Text that does not parse gives a null document, which is not an object, so it comes out as an
// empty array value and raises no error here. A typo in a literal therefore shows up only as an
// odd result in the test that uses it.
QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

} // namespace

class TestAnswerRecords : public QObject {
    Q_OBJECT

private slots:
    void calendarDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date") << "2025-03-07" << QDate(2025, 3, 7);
        QTest::newRow("date-time") << "2025-03-07T20:45:00" << QDate(2025, 3, 7);
        // Converting this moment to UTC would give 22:30 on 6 March. The expected 7 March shows
        // that the day is taken from the text and never shifted by the offset.
        QTest::newRow("offset keeps the day as written") << "2025-03-07T00:30:00+02:00" << QDate(2025, 3, 7);
        QTest::newRow("utc") << "2025-11-28T21:00:00Z" << QDate(2025, 11, 28);
        QTest::newRow("basic form") << "20250307" << QDate(2025, 3, 7);
        // An invalid QDate() in the date column means that no date is expected.
        QTest::newRow("no such day") << "2025-02-30" << QDate();
        QTest::newRow("words") << "sexta 7 de março" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void calendarDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // value_or turns an empty optional into a null QDate, so one comparison covers both
        // readable and unreadable text.
        QCOMPARE(calendarDateOf(text).value_or(QDate()), date);
    }

    // The two flags separate three outcomes: rejected by fromJson, accepted but incomplete, and
    // complete. A wrong type or an out-of-range value rejects the element, while missing, repeated
    // or undated content only makes it incomplete.
    void drawElements_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("complete");
        QTest::newRow("whole draw") << QByteArray(R"({"draw_date":"2025-03-07","n1":5,"n2":12,"n3":23,"n4":34,)"
                                                  R"("n5":45,"s1":3,"s2":11,"jackpot_euros":17000000})")
                                    << true << true;
        // The date arrives under "date" here instead of "draw_date", and five of the seven balls
        // are absent.
        QTest::newRow("partial draw is kept, not complete")
            << QByteArray(R"({"date":"2025-03-07","n2":4,"s1":1})") << true << false;
        QTest::newRow("repeated number") << QByteArray(R"({"draw_date":"2025-03-07","n1":5,"n2":5,"n3":23,"n4":34,)"
                                                       R"("n5":45,"s1":3,"s2":11})")
                                         << true << false;
        // The seven balls are valid and distinct within their groups, so the unreadable date alone
        // keeps this draw from being complete.
        QTest::newRow("undated") << QByteArray(R"({"draw_date":"soon","n1":1,"n2":2,"n3":3,"n4":4,"n5":5,)"
                                               R"("s1":1,"s2":2})")
                                 << true << false;
        QTest::newRow("ball as text") << QByteArray(R"({"n1":"5"})") << false << false;
        QTest::newRow("number above 50") << QByteArray(R"({"n3":51})") << false << false;
        QTest::newRow("star above 12") << QByteArray(R"({"s2":13})") << false << false;
        QTest::newRow("fractional jackpot") << QByteArray(R"({"jackpot_euros":1.5})") << false << false;
        QTest::newRow("not an object") << QByteArray("[1]") << false << false;
    }
    // Accepted draws are also pushed through the stored form. A complete one must come back equal,
    // and an incomplete one must be refused by fromStored even though fromJson took it.
    void drawElements()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, accepted);
        QFETCH(bool, complete);
        try {
            const DrawRecord draw = DrawRecord::fromJson(json(element.constData()));
            QVERIFY(accepted);
            QCOMPARE(draw.isComplete(), complete);
            if (complete) {
                QCOMPARE(DrawRecord::fromStored(draw.toStored().toObject()), draw);
            } else {
                // The macro catches the expected exception itself, so it does not reach the outer
                // catch.
                QVERIFY_THROWS_EXCEPTION(RecordFormatError, DrawRecord::fromStored(draw.toStored().toObject()));
            }
        } catch (const RecordFormatError&) {
            // Reached when fromJson throws, and also if fromStored throws for a complete draw. In
            // the second case accepted is true, so the check fails as it should.
            QVERIFY(!accepted);
        }
    }

    void drawShowsTheOperatorsIdentifier()
    {
        const DrawRecord draw =
            DrawRecord::fromJson(json(R"({"draw_number":1974,"draw_number_formatted":"066/2026","machine":3})"));
        // Numeric identifiers are held as text, so 1974 becomes "1974" and machine 3 becomes "3".
        QCOMPARE(draw.drawNumber, QStringLiteral("1974"));
        QCOMPARE(draw.displayNumber(), QStringLiteral("066/2026"));
        QCOMPARE(draw.machine, QStringLiteral("3"));
        // Without a formatted number, displayNumber falls back to the plain draw number.
        QCOMPARE(DrawRecord::fromJson(json(R"({"draw_number":"019/2025"})")).displayNumber(),
                 QStringLiteral("019/2025"));
    }

    // A ranking entry without its own expected_count takes the one from the frequencies entry with
    // the same number. Star 12 has none in most_drawn, so it gets 165.3; star 2 brings 380 and
    // keeps it over the 372.1 in frequencies.
    void statisticsRankingsCarryWhatTheirEraExpects()
    {
        RecordSkips skips;
        const DrawStatistics stats = DrawStatistics::fromJson(
            json(R"({"period":{"from":"2004-02-13","first_draw":"2004-02-13","to":"2026-08-21","total_draws":1974},)"
                 R"("stars":{"most_drawn":[{"number":12,"count":178},{"number":2,"count":393,"expected_count":380}],)"
                 R"("frequencies":[{"number":12,"count":178,"gap":4,"expected_count":165.3},)"
                 R"({"number":2,"count":393,"gap":1,"expected_count":372.1}]}})"),
            skips);
        QVERIFY(skips.isEmpty());
        QCOMPARE(stats.period.firstDraw, std::optional<QDate>(QDate(2004, 2, 13)));
        QCOMPARE(stats.period.totalDraws, 1974);
        QCOMPARE(stats.stars.mostDrawn[0].expectedCount, std::optional<double>(165.3));
        // An expectation the ranking sends itself wins over the joined one.
        QCOMPARE(stats.stars.mostDrawn[1].expectedCount, std::optional<double>(380));
        QVERIFY(stats.numbers.frequencies.isEmpty());

        // An empty object is valid and gives zero draws and no first date. A section of the wrong
        // shape or an unreadable date throws instead.
        const DrawStatistics empty = DrawStatistics::fromJson(json("{}"), skips);
        QCOMPARE(empty.period.totalDraws, 0);
        QVERIFY(!empty.period.firstDraw);
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, DrawStatistics::fromJson(json(R"({"sums":[1]})"), skips));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 DrawStatistics::fromJson(json(R"({"period":{"to":"ontem"}})"), skips));
    }

    // isFair accepts exactly "FAIR", while passed on a single test also accepts "RANDOM" and
    // "INDEPENDENT". The "UNFAIR" and "NOT FAIR" rows contain the word, so a substring search
    // would break them, and "fair" shows that case matters.
    void verdicts_data()
    {
        QTest::addColumn<QString>("conclusion");
        QTest::addColumn<bool>("fair");
        QTest::addColumn<bool>("passed");
        QTest::newRow("FAIR") << "FAIR" << true << true;
        QTest::newRow("UNFAIR") << "UNFAIR" << false << false;
        QTest::newRow("NOT FAIR") << "NOT FAIR" << false << false;
        QTest::newRow("lower case") << "fair" << false << false;
        QTest::newRow("RANDOM") << "RANDOM" << false << true;
        QTest::newRow("INDEPENDENT") << "INDEPENDENT" << false << true;
        QTest::newRow("NEEDS_REVIEW") << "NEEDS_REVIEW" << false << false;
    }
    void verdicts()
    {
        QFETCH(QString, conclusion);
        QFETCH(bool, fair);
        QFETCH(bool, passed);
        RandomnessReport report;
        report.overallConclusion = conclusion;
        QCOMPARE(report.isFair(), fair);
        RandomnessReport::Test test;
        test.conclusion = conclusion;
        QCOMPARE(test.passed(), passed);
    }

    // Numbers and stars overlap in value, so find needs the star flag as well as the ball. Here 12
    // is in both lists: as a number its gap is 3, as a star it carries the last-seen date.
    void explanationFindsEachBall()
    {
        RecordSkips skips;
        const KeyExplanation explanation = KeyExplanation::fromJson(
            json(R"({"numbers":[{"number":12,"confidence":0.7,"gap":3},{"number":7,"frequency":"muitas"}],)"
                 R"("stars":[{"number":12,"gap":0,"last_seen":"2026-08-21"}]})"),
            skips);
        QVERIFY(skips.isEmpty());
        QCOMPARE(explanation.find(12, false)->gap, std::optional<int>(3));
        QVERIFY(!explanation.find(12, false)->frequency);
        // Frequency is kept as the text that was sent, so a word is as acceptable as a figure.
        QCOMPARE(explanation.find(7, false)->frequency, QStringLiteral("muitas"));
        QVERIFY(explanation.find(12, true)->isStar);
        QCOMPARE(explanation.find(12, true)->lastSeen, std::optional<QDate>(QDate(2026, 8, 21)));
        QVERIFY(!explanation.find(5, false));
        // Ball 7 is listed only among the numbers, so asking for it as a star finds nothing.
        QVERIFY(!explanation.find(7, true));
    }
};

QTEST_GUILESS_MAIN(TestAnswerRecords)
#include "tst_answer_records.moc"
