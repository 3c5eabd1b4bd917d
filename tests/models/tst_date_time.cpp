#include "models/date_time.h"
#include "platform/local_time.h"
#include "support/test_environment.h"

#include <QTest>

using TestEnvironment::local;
using TestEnvironment::utc;

class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::setTimeZone("Europe/Lisbon"); }

    void rendersIsoText_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<bool>("isUtc");
        QTest::addColumn<QString>("expected");
        // 2025-03-07T18:03:12.345Z
        const qint64 base = 1741370592345000;
        // The fraction has three digits when the value is a whole number of milliseconds and six
        // otherwise, so adding 678 microseconds lengthens the text. It is not dropped when zero.
        QTest::newRow("utc millis") << base << true << "2025-03-07T18:03:12.345Z";
        QTest::newRow("utc micros") << base + 678 << true << "2025-03-07T18:03:12.345678Z";
        QTest::newRow("utc zero fraction") << base - 345000 << true << "2025-03-07T18:03:12.000Z";
        // Lisbon is UTC+0 in March before the change, UTC+1 in summer.
        QTest::newRow("local winter") << base << false << "2025-03-07T18:03:12.345";
        // The cast keeps the streamed type equal to the column's qint64, since a bare literal may
        // be long, a different type to QTest. The value is 17:00 UTC, shown as 18:00 in summer
        // time.
        QTest::newRow("local summer") << qint64(1751389200000000) << false << "2025-07-01T18:00:00.000";
        // One microsecond before the epoch belongs to the previous second, so negative counts must
        // round down, not towards zero.
        QTest::newRow("before epoch") << qint64(-1) << true << "1969-12-31T23:59:59.999999Z";
    }
    void rendersIsoText()
    {
        QFETCH(qint64, micros);
        QFETCH(bool, isUtc);
        QFETCH(QString, expected);
        QCOMPARE(DateTime::fromMicrosSinceEpoch(micros, isUtc).toIsoString(), expected);
    }

    // In these rows, text that the strict parser takes is also taken by the lenient one. The
    // middle group marks what leniency adds: a blank separator, missing seconds, extra fraction
    // digits, basic dates, padding and compact offsets.
    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("strictOk");
        QTest::addColumn<bool>("lenientOk");
        QTest::addColumn<QString>("rendered"); // of the lenient result

        QTest::newRow("own local form") << "2025-03-07T18:03:12.345" << true << true << "2025-03-07T18:03:12.345";
        QTest::newRow("microseconds") << "2025-03-07T18:03:12.345678" << true << true << "2025-03-07T18:03:12.345678";
        QTest::newRow("utc") << "2025-03-07T18:03:12.345Z" << true << true << "2025-03-07T18:03:12.345Z";
        // An offset is applied and then forgotten: 20:03 at +02:00 is kept as 18:03 UTC.
        QTest::newRow("offset becomes utc")
            << "2025-03-07T20:03:12+02:00" << true << true << "2025-03-07T18:03:12.000Z";
        QTest::newRow("date only is local midnight") << "2025-03-07" << true << true << "2025-03-07T00:00:00.000";
        QTest::newRow("blank separator") << "2025-03-07 18:03:12" << false << true << "2025-03-07T18:03:12.000";
        QTest::newRow("no seconds") << "2025-03-07T18:03" << false << true << "2025-03-07T18:03:00.000";
        // Digits past the sixth are cut, not rounded; rounding .1234567 would end in 457.
        QTest::newRow("long fraction cut")
            << "2025-03-07T18:03:12.1234567" << false << true << "2025-03-07T18:03:12.123456";
        QTest::newRow("basic date") << "20250307" << false << true << "2025-03-07T00:00:00.000";
        QTest::newRow("padded") << " 2025-03-07T18:03:12Z " << false << true << "2025-03-07T18:03:12.000Z";
        QTest::newRow("compact offset") << "2025-03-07T18:03:12+0100" << false << true << "2025-03-07T17:03:12.000Z";
        QTest::newRow("garbage") << "not a date" << false << false << "";
        QTest::newRow("empty") << "" << false << false << "";
        QTest::newRow("february 30") << "2025-02-30" << false << false << "";
        QTest::newRow("hour 24") << "2025-03-07T24:00:00" << false << false << "";
        QTest::newRow("trailing junk") << "2025-03-07T18:03:12.345Zabc" << false << false << "";
        QTest::newRow("two-digit year") << "25-03-07" << false << false << "";
    }
    void parses()
    {
        QFETCH(QString, text);
        QFETCH(bool, strictOk);
        QFETCH(bool, lenientOk);
        QFETCH(QString, rendered);
        QCOMPARE(DateTime::parseStrict(text).has_value(), strictOk);
        const auto lenient = DateTime::parseLenient(text);
        QCOMPARE(lenient.has_value(), lenientOk);
        // When parsing fails the rendered column is just an empty placeholder and is not compared.
        if (lenient) {
            QCOMPARE(lenient->toIsoString(), rendered);
        }
    }

    void roundTripsThroughText()
    {
        // The samples cover six-digit fractions, a whole millisecond, a leap day and a repeated
        // hour. On 2026-10-25 Lisbon goes through 01:30 twice and the text carries no offset, so
        // building and parsing must settle on the same occurrence.
        for (const DateTime& value : {utc(2026, 12, 15, 19, 59, 59, 999999), local(2024, 2, 29, 23, 0, 0, 1000),
                                      local(2026, 10, 25, 1, 30, 0, 7)}) {
            const auto parsed = DateTime::parseStrict(value.toIsoString());
            QVERIFY(parsed);
            QVERIFY(parsed->isIdenticalTo(value));
        }
    }

    void localFieldsFollowTheTimeZone()
    {
        TestEnvironment::setTimeZone("America/New_York");
        const DateTime moment = utc(2025, 3, 7, 3, 0);
        // New York is five hours behind UTC on this date, so 03:00 on the 7th is 22:00 on the 6th.
        // Weekdays count from Monday as 1.
        QCOMPARE(moment.toLocal().day(), 6);
        QCOMPARE(moment.toLocal().hour(), 22);
        QCOMPARE(moment.toLocal().weekday(), 4); // Thursday evening in New York
        QCOMPARE(moment.weekday(), 5);           // Friday in UTC
        QCOMPARE(DateTime::parseStrict(u"2025-03-07T18:00:00")->toUtc().hour(), 23);
        // initTestCase runs only once, so the zone has to be put back here for the tests that
        // follow.
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    void addDaysKeepsWallClockAcrossDaylightSaving()
    {
        // Lisbon moves to summer time on 2025-03-30.
        const DateTime before = local(2025, 3, 29, 20, 0);
        // The same wall-clock time a day later is only 23 real hours away, as the night loses an
        // hour. Adding a fixed 24 hours would land on 21:00.
        const DateTime after = before.addDays(1);
        QCOMPARE(after.toIsoString(), QStringLiteral("2025-03-30T20:00:00.000"));
        QCOMPARE(after.microsSinceEpoch() - before.microsSinceEpoch(), qint64(23) * 3600 * 1000000);
        QCOMPARE(local(2024, 12, 31).addDays(1).toDateString(), QStringLiteral("2025-01-01"));
    }

    void wallTimesAroundClockChanges_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("utcText");
        // Lisbon: 2025-03-30 01:00 UTC skips 01:00..01:59; 2025-10-26 01:00 UTC repeats 01:00..01:59.
        QTest::newRow("winter") << 3 << 0 << 59 << QStringLiteral("2025-03-30T00:59:00.000Z");
        QTest::newRow("skipped hour") << 3 << 1 << 30 << QStringLiteral("2025-03-30T01:30:00.000Z");
        QTest::newRow("after the skip") << 3 << 2 << 0 << QStringLiteral("2025-03-30T01:00:00.000Z");
        QTest::newRow("summer") << 10 << 0 << 30 << QStringLiteral("2025-10-25T23:30:00.000Z");
        QTest::newRow("repeated hour") << 10 << 1 << 30 << QStringLiteral("2025-10-26T00:30:00.000Z");
        QTest::newRow("after the repeat") << 10 << 2 << 0 << QStringLiteral("2025-10-26T02:00:00.000Z");
    }
    void wallTimesAroundClockChanges()
    {
        QFETCH(int, month);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, utcText);
        const int day = month == 3 ? 30 : 26;
        QCOMPARE(local(2025, month, day, hour, minute).toUtc().toIsoString(), utcText);
    }

    void theZoneIsReadAgainOnlyWhenToldItChanged()
    {
        // The zone read at the first conversion holds until the change notice,
        // so that converting a wall clock never goes back to the file system.
        // Zones written as TZ rules, which Windows' C library reads too.
        qputenv("TZ", "UTC0");
        LocalTime::zoneChanged();
        QCOMPARE(local(2025, 3, 7, 20, 0).toUtc().hour(), 20);
        qputenv("TZ", "EST5EDT");
        QCOMPARE(local(2025, 3, 7, 20, 0).toUtc().hour(), 20);
        QCOMPARE(utc(2025, 3, 7, 20, 0).toLocal().hour(), 20);
        LocalTime::zoneChanged();
        QCOMPARE(local(2025, 3, 7, 20, 0).toUtc().hour(), 1);
        QCOMPARE(utc(2025, 3, 7, 20, 0).toLocal().hour(), 15);
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    void nowComesFromThePinnedClock()
    {
        // With the clock pinned, the current time can be compared exactly. now differs from nowUtc
        // in that its result is not flagged as UTC.
        TestEnvironment::pinClock(utc(2026, 12, 15, 19, 59, 0));
        QCOMPARE(DateTime::nowUtc().toIsoString(), QStringLiteral("2026-12-15T19:59:00.000Z"));
        QVERIFY(!DateTime::now().isUtc());
        TestEnvironment::releaseClock();
    }
};

QTEST_APPLESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
