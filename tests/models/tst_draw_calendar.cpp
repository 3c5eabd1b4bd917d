#include "models/draw_calendar.h"
#include "models/generated_key.h"
#include "models/results_freshness.h"
#include "support/test_environment.h"

#include <QTest>

using TestEnvironment::local;
using TestEnvironment::utc;

class TestDrawCalendar : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every test function and every data row, so a test may change the
    // zone without restoring it.
    void init() { TestEnvironment::setTimeZone("Europe/Lisbon"); }

    // Draws fall on Tuesdays and Fridays at 20:00 local time, and the result must lie strictly
    // after the start. A millisecond before 20:00 on Tuesday still gives that evening, while 20:00
    // exactly moves on to Friday.
    void nextDrawDate_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("from"); // local
        QTest::addColumn<QString>("expected");
        // 2026-12-15 is a Tuesday.
        QTest::newRow("tuesday 19:59 same day") << QByteArray("Europe/Lisbon") << "2026-12-15T19:59:59.999"
                                                << "2026-12-15T20:00:00.000";
        QTest::newRow("tuesday 20:00 friday") << QByteArray("Europe/Lisbon") << "2026-12-15T20:00:00.000"
                                              << "2026-12-18T20:00:00.000";
        QTest::newRow("friday 23:30 next tuesday") << QByteArray("Europe/Lisbon") << "2026-12-18T23:30:00.000"
                                                   << "2026-12-22T20:00:00.000";
        QTest::newRow("wednesday 08:00 friday") << QByteArray("Europe/Lisbon") << "2026-12-16T08:00:00.000"
                                                << "2026-12-18T20:00:00.000";
        QTest::newRow("saturday") << QByteArray("Europe/Lisbon") << "2026-12-19T10:00:00.000"
                                  << "2026-12-22T20:00:00.000";
        QTest::newRow("sunday") << QByteArray("Europe/Lisbon") << "2026-12-20T00:00:00.000"
                                << "2026-12-22T20:00:00.000";
        QTest::newRow("monday late") << QByteArray("Europe/Lisbon") << "2026-12-21T23:59:59.000"
                                     << "2026-12-22T20:00:00.000";
        QTest::newRow("friday midnight") << QByteArray("Europe/Lisbon") << "2026-12-18T00:00:00.000"
                                         << "2026-12-18T20:00:00.000";
        // Wednesday 30 December leads to Friday 1 January, so the search has to carry over both
        // month and year.
        QTest::newRow("over a month end") << QByteArray("Europe/Lisbon") << "2026-12-30T12:00:00.000"
                                          << "2027-01-01T20:00:00.000";
        // The clocks go forward between this Friday and the next Tuesday. The draw must stay at
        // 20:00 by the wall clock, although an hour less has passed.
        QTest::newRow("across summer time") << QByteArray("Europe/Lisbon") << "2026-03-27T21:00:00.000"
                                            << "2026-03-31T20:00:00.000";
        QTest::newRow("new york") << QByteArray("America/New_York") << "2026-12-15T19:00:00.000"
                                  << "2026-12-15T20:00:00.000";
    }
    void nextDrawDate()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        // The zone has to be set before parsing, because the text has no offset and is read as
        // local time.
        TestEnvironment::setTimeZone(tz);
        const DateTime start = *DateTime::parseStrict(from);
        const DateTime draw = DrawCalendar::nextDrawDate(start);
        QCOMPARE(draw.toIsoString(), expected);
        // The rendered text already lacks a Z; this checks the flag itself.
        QVERIFY(!draw.isUtc());
        QCOMPARE(GeneratedKey::getNextDrawDate(start).toIsoString(), expected);
    }

    // The weekday and hour must be judged after conversion to local time. Read as UTC, the moment
    // is already Wednesday; in New York it is exactly Tuesday's draw time, which no longer counts.
    void nextDrawDateOfAUtcMomentIsLocal()
    {
        TestEnvironment::setTimeZone("America/New_York");
        // Wednesday 01:00 UTC is still Tuesday 20:00 in New York: the next draw is Friday.
        const DateTime draw = DrawCalendar::nextDrawDate(utc(2026, 12, 16, 1, 0));
        QCOMPARE(draw.toIsoString(), QStringLiteral("2026-12-18T20:00:00.000"));
    }

    void nextDrawDateDefaultsToNow()
    {
        // The pinned time is one minute before the Tuesday draw, so the call without an argument
        // must return that same evening.
        TestEnvironment::pinClock(local(2026, 12, 15, 19, 59));
        QCOMPARE(GeneratedKey::getNextDrawDate().toIsoString(), QStringLiteral("2026-12-15T20:00:00.000"));
        TestEnvironment::releaseClock();
    }

    void blockWindow_data()
    {
        QTest::addColumn<QString>("momentUtc");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("tuesday 18:59:59") << "2026-12-15T18:59:59.999Z" << false;
        QTest::newRow("tuesday 19:00") << "2026-12-15T19:00:00.000Z" << true;
        QTest::newRow("tuesday 23:59:59") << "2026-12-15T23:59:59.999Z" << true;
        QTest::newRow("wednesday 00:00") << "2026-12-16T00:00:00.000Z" << false;
        QTest::newRow("wednesday evening") << "2026-12-16T21:00:00.000Z" << false;
        QTest::newRow("friday 23:59") << "2026-12-18T23:59:00.000Z" << true;
        QTest::newRow("saturday 00:00") << "2026-12-19T00:00:00.000Z" << false;
        QTest::newRow("friday morning") << "2026-12-18T09:00:00.000Z" << false;
    }
    // Draws are due four hours after their 20:00; every due one after the newest held is missing.
    void missingDraws_data()
    {
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QString>("now"); // local
        QTest::addColumn<bool>("m1lhao");
        QTest::addColumn<QList<QDate>>("missing");
        const QDate friday(2026, 8, 21);
        QTest::newRow("the weekend after") << friday << "2026-08-23T10:00:00.000" << false << QList<QDate>{};
        QTest::newRow("tuesday's results not due yet")
            << friday << "2026-08-25T23:59:59.000" << false << QList<QDate>{};
        QTest::newRow("tuesday's results due")
            << friday << "2026-08-26T00:00:00.000" << false << QList<QDate>{{2026, 8, 25}};
        QTest::newRow("two weeks behind") << friday << "2026-09-05T10:00:00.000" << false
                                          << QList<QDate>{{2026, 8, 25}, {2026, 8, 28}, {2026, 9, 1}, {2026, 9, 4}};
        QTest::newRow("m1lhão once a month: the last fridays")
            << QDate(2025, 7, 25) << "2025-10-31T12:00:00.000" << true << QList<QDate>{{2025, 8, 29}, {2025, 9, 26}};
        QTest::newRow("m1lhão with each draw before")
            << QDate(2024, 11, 22) << "2024-11-30T10:00:00.000" << true << QList<QDate>{{2024, 11, 26}, {2024, 11, 29}};
    }
    void missingDraws()
    {
        QFETCH(QDate, held);
        QFETCH(QString, now);
        QFETCH(bool, m1lhao);
        QFETCH(QList<QDate>, missing);
        const auto game = m1lhao ? ResultsFreshness::Game::M1lhao : ResultsFreshness::Game::EuroMillions;
        const ResultsFreshness::Status status = ResultsFreshness::check(held, *DateTime::parseStrict(now), game);
        QCOMPARE(status.missing, missing);
        QCOMPARE(status.isCurrent(), missing.isEmpty());
        for (const QDate& day : missing) {
            QVERIFY(status.isMissing(day));
        }
        QVERIFY(!status.isMissing(held));
    }

    void blockWindow()
    {
        QFETCH(QString, momentUtc);
        QFETCH(bool, blocked);
        const DateTime moment = *DateTime::parseStrict(momentUtc);
        QCOMPARE(DrawCalendar::isInBlockWindow(moment), blocked);
        // The rule reads UTC whatever the local zone and whatever the value's flag.
        TestEnvironment::setTimeZone("Asia/Tokyo");
        QCOMPARE(DrawCalendar::isInBlockWindow(moment.toLocal()), blocked);
    }
};

QTEST_APPLESS_MAIN(TestDrawCalendar)
#include "tst_draw_calendar.moc"
