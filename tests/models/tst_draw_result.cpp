/*
 * Covers the two JSON forms a DrawResult can be read from, and its match counting and text. The
 * server form, read by fromApiResponse, is forgiving: it has alternative names, tolerates missing
 * balls and falls back to the current time for a date. The stored form, written by toJson and read
 * by fromJson, must be complete and of the right types. Since the fallback date comes from the
 * clock, the clock is pinned around each test.
 */
#include "models/draw_result.h"
#include "support/test_environment.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that does not parse, or is not an object, comes back as an empty object without an error,
// so a broken literal looks like an answer with no entries.
QJsonObject parseObject(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestDrawResult : public QObject {
    Q_OBJECT

private slots:
    // The fixed zone makes local dates predictable, and the pinned clock lets the tests compare a
    // defaulted date with an exact text.
    void init()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(TestEnvironment::local(2026, 12, 15, 19, 59));
    }
    // QTest runs this after a failed check too, so a pinned clock does not leak into the next
    // test.
    void cleanup() { TestEnvironment::releaseClock(); }

    // The identifier is kept twice: as an integer for use in code and as the text to display.
    // "045/2025" gives 45 from the part before the slash, with its leading zero surviving in the
    // text. Where no integer can be read the number is 0 and the text is still kept.
    void drawIdentifier_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("formatted"); // "<none>" when absent
        QTest::newRow("text with year") << QByteArray(R"("latest_draw_number":"045/2025")") << 45 << "045/2025";
        QTest::newRow("integer") << QByteArray(R"("latest_draw_number":1834)") << 1834 << "1834";
        QTest::newRow("numeric text") << QByteArray(R"("latest_draw_number":"1834")") << 1834 << "1834";
        QTest::newRow("letters") << QByteArray(R"("latest_draw_number":"abc")") << 0 << "abc";
        QTest::newRow("absent") << QByteArray() << 0 << "<none>";
        // A null counts as absent, so the value under the second name is used.
        QTest::newRow("null falls back") << QByteArray(R"("latest_draw_number":null,"draw_number":77)") << 77 << "77";
        QTest::newRow("fallback name") << QByteArray(R"("draw_number":"12/2024")") << 12 << "12/2024";
        QTest::newRow("other kind") << QByteArray(R"("latest_draw_number":true)") << 0 << "true";
        // A fraction is not cut down to 4; the number becomes 0 and only the text keeps 4.5.
        QTest::newRow("fraction") << QByteArray(R"("latest_draw_number":4.5)") << 0 << "4.5";
    }
    void drawIdentifier()
    {
        QFETCH(QByteArray, entries);
        QFETCH(int, number);
        QFETCH(QString, formatted);
        // The rows hold only the entries, so the braces are added here and the "absent" row
        // becomes an empty object.
        const DrawResult draw = DrawResult::fromApiResponse(parseObject("{" + entries + "}"));
        QCOMPARE(draw.drawNumber(), number);
        QCOMPARE(draw.drawNumberFormatted().value_or(QStringLiteral("<none>")), formatted);
    }

    void serverFormReadsBallsDateAndExtras()
    {
        const DrawResult draw = DrawResult::fromApiResponse(parseObject(
            R"({"n1":41,"n2":3,"n3":50,"n5":15,"s2":2,"s1":9,"draw_date":"2025-03-07","machine":"M2","ball_set":7})"));
        // Balls come back in ascending order whatever their keys: n1 is 41 yet ends up third. The
        // missing n4 is skipped and leaves no gap or zero in the list.
        QCOMPARE(draw.numbers(), QList<int>({3, 15, 41, 50}));
        QCOMPARE(draw.stars(), QList<int>({2, 9}));
        QCOMPARE(draw.drawDate().toIsoString(), QStringLiteral("2025-03-07T00:00:00.000"));
        QCOMPARE(draw.machine(), QStringLiteral("M2"));
        QCOMPARE(draw.ballSet(), QStringLiteral("7"));

        const DrawResult preferred = DrawResult::fromApiResponse(
            parseObject(R"({"latest_draw_date":"2025-03-04T20:00:00","draw_date":"2025-03-07"})"));
        // When both dates are readable the latest one wins, so the day is 4 and not 7.
        QCOMPARE(preferred.drawDate().day(), 4);
        QVERIFY(!preferred.machine());

        const DrawResult undated = DrawResult::fromApiResponse(parseObject(R"({"n1":1})"));
        // Without a readable date the draw takes the current time, here the moment pinned in init.
        QCOMPARE(undated.drawDate().toIsoString(), QStringLiteral("2026-12-15T19:59:00.000"));
        const DrawResult badDate = DrawResult::fromApiResponse(parseObject(R"({"latest_draw_date":"soon"})"));
        QCOMPARE(badDate.drawDate().toIsoString(), QStringLiteral("2026-12-15T19:59:00.000"));
        // A latest date that is null or not a date gives way to "draw_date".
        for (const char* latest : {"null", "\"soon\"", "\"\""}) {
            const DrawResult fallback = DrawResult::fromApiResponse(
                parseObject(QByteArray(R"({"draw_date":"2027-01-01","latest_draw_date":)") + latest + "}"));
            QCOMPARE(fallback.drawDate().toDateString(), QStringLiteral("2027-01-01"));
        }
    }

    // A missing ball is tolerated, but one that is present must be a JSON integer. Neither numeric
    // text nor a fraction is converted.
    void serverFormRejectsNonIntegerBalls()
    {
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, DrawResult::fromApiResponse(parseObject(R"({"n1":"7"})")));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, DrawResult::fromApiResponse(parseObject(R"({"s2":2.5})")));
    }

    // Comparing the bytes fixes the order of the keys and the millisecond form of the date, which
    // a comparison of parsed objects would miss. Optional entries without a value are written as
    // null, not left out, and reading the text back must give an equal draw.
    void storedFormRoundTripsInOrder()
    {
        DrawResult::Fields f;
        f.drawNumber = 1834;
        f.drawNumberFormatted = QStringLiteral("019/2025");
        f.drawDate = TestEnvironment::local(2025, 3, 7, 20, 0);
        f.numbers = {3, 15, 22, 41, 50};
        f.stars = {2, 9};
        const DrawResult draw(f);
        const QByteArray text = draw.toJson().toJsonText();
        QCOMPARE(text, QByteArray(R"({"draw_number":1834,"draw_number_formatted":"019/2025",)"
                                  R"("draw_date":"2025-03-07T20:00:00.000","numbers":[3,15,22,41,50],)"
                                  R"("stars":[2,9],"machine":null,"ball_set":null})"));
        QCOMPARE(DrawResult::fromJson(parseObject(text)), draw);
    }

    // The first four rows share valid ball lists, so only the number or date can be at fault. "45"
    // as text, a missing date and an unreadable one are all tolerated in the server form but must
    // throw here.
    void storedFormIsReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray good = R"("numbers":[1,2,3,4,5],"stars":[1,2])";
        QTest::newRow("number as text") << QByteArray(R"({"draw_number":"45","draw_date":"2025-03-07",)" + good + "}");
        QTest::newRow("number missing") << QByteArray(R"({"draw_date":"2025-03-07",)" + good + "}");
        QTest::newRow("date garbage") << QByteArray(R"({"draw_number":45,"draw_date":"x",)" + good + "}");
        QTest::newRow("date missing") << QByteArray(R"({"draw_number":45,)" + good + "}");
        QTest::newRow("numbers missing") << QByteArray(R"({"draw_number":45,"draw_date":"2025-03-07","stars":[1]})");
        QTest::newRow("stars object") << QByteArray(
            R"({"draw_number":45,"draw_date":"2025-03-07","numbers":[1],"stars":{}})");
    }
    void storedFormIsReadStrictly()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, DrawResult::fromJson(parseObject(json)));
    }

    void matchCountingAndText()
    {
        DrawResult::Fields f;
        f.drawNumber = 45;
        f.numbers = {1, 2, 10, 20, 30};
        f.stars = {3, 7};
        const DrawResult draw(f);
        // Only 1 and 2 are among the drawn numbers. The 3 in the list is a drawn star, and stars
        // do not count here.
        QCOMPARE(draw.countMatchedNumbers({1, 2, 3, 4, 5}), 2);
        QCOMPARE(draw.countMatchedNumbers({1, 1, 2}), 3); // each occurrence in the list counts
        QCOMPARE(draw.countMatchedStars({7, 8}), 1);
        // An empty list is valid input and matches nothing.
        QCOMPARE(draw.countMatchedStars({}), 0);
        QCOMPARE(draw.toString(), QStringLiteral("DrawResult(45: [1, 2, 10, 20, 30] + [3, 7])"));
    }
};

QTEST_APPLESS_MAIN(TestDrawResult)
#include "tst_draw_result.moc"
