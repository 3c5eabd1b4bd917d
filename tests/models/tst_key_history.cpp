#include "i18n/translations.h"
#include "models/key_history.h"
#include "models/key_history_model.h"
#include "services/export_service.h"

#include <QTest>

// Lets DateTime serve as a column type in the data tables below.
Q_DECLARE_METATYPE(DateTime)

namespace {

DateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    // The conversion returns an optional that is dereferenced unchecked, so callers must pass a
    // date and time that exist.
    return *DateTime::fromLocal(year, month, day, hour, minute);
}

GeneratedKey key(QList<int> numbers, QList<int> stars, const DateTime& created,
                 std::optional<DateTime> target = std::nullopt, const QString& source = QStringLiteral("local"))
{
    GeneratedKey::Fields f;
    f.numbers = std::move(numbers);
    f.stars = std::move(stars);
    f.createdAt = created;
    // The date text follows the creation day and is padded with zeros, so 5 March 2026 gives
    // 2026-03-05.
    f.date = QStringLiteral("%1-%2-%3")
                 .arg(created.year())
                 .arg(created.month(), 2, 10, QLatin1Char('0'))
                 .arg(created.day(), 2, 10, QLatin1Char('0'));
    f.source = source;
    f.targetDrawDate = std::move(target);
    return GeneratedKey(std::move(f));
}

DrawRecord draw(const QDate& date, QList<int> numbers, QList<int> stars, std::optional<qint64> jackpot,
                const QString& number = QStringLiteral("020/2026"))
{
    DrawRecord d;
    d.dateText = date.toString(Qt::ISODate);
    d.date = date;
    d.drawNumberFormatted = number;
    d.numbers = std::move(numbers);
    d.stars = std::move(stars);
    d.jackpotEuros = jackpot;
    return d;
}

DrawResult latestOn(const QDate& date, QList<int> numbers, QList<int> stars)
{
    DrawResult::Fields f;
    f.drawDate = *DateTime::fromLocal(date.year(), date.month(), date.day(), 21);
    f.numbers = std::move(numbers);
    f.stars = std::move(stars);
    return DrawResult(std::move(f));
}

// Two days on which the fixtures hold a draw, four days apart. Tests use the first as a key's own
// draw and the second as a later one that must not be mistaken for it.
const QDate kFriday{2026, 3, 6};
const QDate kTuesday{2026, 3, 10};

} // namespace

// The key history's rules: order, filters, the result against the latest
// draw and against the key's own draw, its jackpot and the list model.
class TestKeyHistory : public QObject {
    Q_OBJECT

private slots:
    void newestFirstAlsoWithinOneDay();
    void periodFilterCountsCalendarDays_data();
    void periodFilterCountsCalendarDays();
    void latestResultIsNeverALossBeforeItIsKnown_data();
    void latestResultIsNeverALossBeforeItIsKnown();
    void ownDrawGivesMatchedBallsAndTier();
    void jackpotIsTheKeysOwnDrawsOrNone_data();
    void jackpotIsTheKeysOwnDrawsOrNone();
    void modelFiltersBySourceOnLoadAndByPeriodAndPrizeAfter();
    void multipleBetWinsAsItsSingleKeysWithTheirAmount();
    void exportGivesNoMatchesBeforeTheKeysDraw();
};

void TestKeyHistory::newestFirstAlsoWithinOneDay()
{
    QList<GeneratedKey> keys{key({1, 2, 3, 4, 5}, {1, 2}, at(2026, 3, 5, 9)),
                             key({6, 7, 8, 9, 10}, {1, 2}, at(2026, 3, 5, 18, 30)),
                             key({11, 12, 13, 14, 15}, {1, 2}, at(2026, 3, 4, 23)),
                             key({16, 17, 18, 19, 20}, {1, 2}, at(2026, 3, 5, 18, 5))};
    KeyHistory::sortNewestFirst(keys);
    QList<int> firstNumbers;
    for (const GeneratedKey& k : keys) {
        firstNumbers << k.numbers().first();
    }
    QCOMPARE(firstNumbers, (QList<int>{6, 16, 1, 11}));

    // Keys read from one box share the text of a date they have in common;
    // a key of that date further on may hold a text of its own.
    const GeneratedKey morning = key({1, 2, 3, 4, 5}, {1, 2}, at(2026, 3, 5, 9));
    GeneratedKey::Fields evening = key({6, 7, 8, 9, 10}, {1, 2}, at(2026, 3, 5, 18, 30)).fields();
    evening.date = morning.date();
    QList<GeneratedKey> shared{morning, GeneratedKey(std::move(evening)),
                               key({11, 12, 13, 14, 15}, {1, 2}, at(2026, 3, 4, 23)),
                               key({16, 17, 18, 19, 20}, {1, 2}, at(2026, 3, 5, 18, 5))};
    QCOMPARE(shared.at(0).date()->constData(), shared.at(1).date()->constData());
    KeyHistory::sortNewestFirst(shared);
    firstNumbers.clear();
    for (const GeneratedKey& k : shared) {
        firstNumbers << k.numbers().first();
    }
    QCOMPARE(firstNumbers, (QList<int>{6, 16, 1, 11}));
}

void TestKeyHistory::periodFilterCountsCalendarDays_data()
{
    QTest::addColumn<int>("daysAgo");
    // The period travels as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("kept");

    using P = KeyHistory::Period;
    QTest::newRow("today, today") << 0 << int(P::Today) << true;
    QTest::newRow("yesterday, today") << 1 << int(P::Today) << false;
    // Today counts as one of the days: the 8-day period keeps ages 0 to 7, and the 31-day period
    // keeps 0 to 30. The row pairs sit on both sides of each limit.
    QTest::newRow("7 days ago, 8 days") << 7 << int(P::Week) << true;
    QTest::newRow("8 days ago, 8 days") << 8 << int(P::Week) << false;
    QTest::newRow("30 days ago, 31 days") << 30 << int(P::Month) << true;
    QTest::newRow("31 days ago, 31 days") << 31 << int(P::Month) << false;
    QTest::newRow("years ago, all") << 2000 << int(P::All) << true;
}

void TestKeyHistory::periodFilterCountsCalendarDays()
{
    QFETCH(int, daysAgo);
    QFETCH(int, period);
    QFETCH(bool, kept);
    const QDate today(2026, 3, 20);
    const QDate day = today.addDays(-daysAgo);
    // Late in the evening: a day is a calendar day, not 24 hours back.
    const GeneratedKey k = key({1, 2, 3, 4, 5}, {1, 2}, at(day.year(), day.month(), day.day(), 23, 50));
    QCOMPARE(KeyHistory::keepsPeriod(k, KeyHistory::Period(period), today), kept);
}

void TestKeyHistory::latestResultIsNeverALossBeforeItIsKnown_data()
{
    QTest::addColumn<QDate>("latestDay"); // invalid: no latest draw held
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("numbers");

    using R = KeyHistory::LatestResult;
    // The key targets Friday 6 March; the latest draw matches none of its balls.
    QTest::newRow("before its draw") << QDate(2026, 3, 3) << at(2026, 3, 6, 10) << int(R::Waiting) << 0;
    // Once the draw time has passed, an older latest draw says nothing about this key, so the
    // result is not known rather than zero matches. The same holds when no latest draw is held at
    // all.
    QTest::newRow("drawn, latest held is older") << QDate(2026, 3, 3) << at(2026, 3, 7) << int(R::NotKnown) << 0;
    QTest::newRow("drawn, no latest held") << QDate() << at(2026, 3, 7) << int(R::NotKnown) << 0;
    QTest::newRow("its own draw is the latest") << kFriday << at(2026, 3, 7) << int(R::Counted) << 0;
    // A latest draw later than the key's own still counts, because this result compares the key
    // with whichever draw is newest, not with its own.
    QTest::newRow("a later draw is the latest") << kTuesday << at(2026, 3, 11) << int(R::Counted) << 0;
}

void TestKeyHistory::latestResultIsNeverALossBeforeItIsKnown()
{
    QFETCH(QDate, latestDay);
    QFETCH(DateTime, now);
    QFETCH(int, result);
    QFETCH(int, numbers);
    const GeneratedKey k = key({1, 2, 3, 4, 5}, {1, 2}, at(2026, 3, 2), at(2026, 3, 6, 21));
    std::optional<DrawResult> latest;
    if (latestDay.isValid()) {
        // These balls share none with the key, so an early count would show 0 matches and look
        // like a loss. That is the mistake the Waiting and NotKnown rows guard against.
        latest = latestOn(latestDay, {40, 41, 42, 43, 44}, {10, 11});
    }
    // The draw history is left empty, so the result can come only from the latest draw and the
    // time.
    const KeyHistoryEntry entry = KeyHistory::entryFor(k, latest, {}, now);
    QCOMPARE(int(KeyHistory::latestResultOf(entry)), result);
    // The match count is compared only when the result counts; in the other states it is left
    // unchecked.
    if (result == int(KeyHistory::LatestResult::Counted)) {
        QCOMPARE(entry.key.matchedNumbers(), numbers);
    }
}

void TestKeyHistory::ownDrawGivesMatchedBallsAndTier()
{
    DrawsByDate draws;
    draws.add({draw(kFriday, {3, 9, 22, 30, 47}, {4, 11}, 17000000),
               draw(kTuesday, {1, 2, 3, 4, 5}, {1, 2}, 50000000, QStringLiteral("021/2026"))});
    const GeneratedKey threeAndOne = key({3, 10, 22, 31, 47}, {2, 11}, at(2026, 3, 2), at(2026, 3, 6, 21));
    const auto own = KeyHistory::ownResult(threeAndOne, kFriday, draws);
    QVERIFY(own);
    // The key's 3, 22 and 47 are in Friday's draw and its 10 and 31 are not; of its stars only 11
    // is. Tuesday's draw is also in the history, so the date must pick the right one.
    QCOMPARE(own->matchedNumbers(), (QList<int>{3, 22, 47}));
    QCOMPARE(own->matchedStars(), (QList<int>{11}));
    QCOMPARE(own->tier, std::optional<int>(9)); // 3+1
    QCOMPARE(own->drawNumber, std::optional<QString>(QStringLiteral("020/2026")));

    const GeneratedKey nothing = key({12, 13, 14, 15, 16}, {5, 6}, at(2026, 3, 2), at(2026, 3, 6, 21));
    const auto lost = KeyHistory::ownResult(nothing, kFriday, draws);
    // A loss is a result that is present but has no tier. That keeps it apart from a draw that is
    // not known, where the whole result is absent.
    QVERIFY(lost && !lost->tier);
    // A draw that is not in the history is not known: no result at all.
    QVERIFY(!KeyHistory::ownResult(threeAndOne, QDate(2026, 3, 13), draws));
    QVERIFY(!KeyHistory::ownResult(threeAndOne, std::nullopt, draws));

    const KeyHistoryEntry won{threeAndOne, kFriday, true, true, true, own};
    const KeyHistoryEntry notWon{nothing, kFriday, true, true, true, lost};
    const KeyHistoryEntry waiting{threeAndOne, QDate(2026, 3, 13), false, true, true, std::nullopt};
    // summarize takes pointers, so the entries are named locals that live through the call. The
    // waiting key counts among the keys but not among the drawn ones, and the lost key counts as
    // drawn but without a prize; the best tier, 9, comes from the winning key alone.
    const KeyHistory::Summary summary = KeyHistory::summarize({&won, &notWon, &waiting});
    QCOMPARE(summary.keys, 3);
    QCOMPARE(summary.drawn, 2);
    QCOMPARE(summary.withPrize, 1);
    QCOMPARE(summary.bestTier, std::optional<int>(9));
}

void TestKeyHistory::jackpotIsTheKeysOwnDrawsOrNone_data()
{
    QTest::addColumn<DateTime>("target");
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<QDate>("nextJackpotDay");
    QTest::addColumn<qint64>("expected"); // -1: none

    // The expected 17000000 is the jackpot of Friday's own draw, not Tuesday's 50000000 or the
    // announced 90000000.
    QTest::newRow("drawn, its draw known")
        << at(2026, 3, 6, 21) << at(2026, 3, 12) << kTuesday.addDays(3) << qint64(17000000);
    // The draw of 13 March is over but the history ends on 10 March, so there is no figure; the
    // announced jackpot belongs to 17 March and must not fill the gap.
    QTest::newRow("drawn, its draw not known")
        << at(2026, 3, 13, 21) << at(2026, 3, 14) << QDate(2026, 3, 17) << qint64(-1);
    // The announced 90000000 is given only when the key waits for exactly the announced day. In
    // the row below the key waits for 17 March while the announcement is for 13 March, so there is
    // none.
    QTest::newRow("waiting for the announced draw")
        << at(2026, 3, 13, 21) << at(2026, 3, 12) << QDate(2026, 3, 13) << qint64(90000000);
    QTest::newRow("waiting for a later draw")
        << at(2026, 3, 17, 21) << at(2026, 3, 12) << QDate(2026, 3, 13) << qint64(-1);
}

void TestKeyHistory::jackpotIsTheKeysOwnDrawsOrNone()
{
    QFETCH(DateTime, target);
    QFETCH(DateTime, now);
    QFETCH(QDate, nextJackpotDay);
    QFETCH(qint64, expected);
    DrawsByDate draws;
    draws.add(
        {draw(kFriday, {3, 9, 22, 30, 47}, {4, 11}, 17000000), draw(kTuesday, {1, 2, 3, 4, 5}, {1, 2}, 50000000)});
    const GeneratedKey k = key({1, 2, 3, 4, 5}, {1, 2}, at(2026, 3, 2), target);
    // The latest draw held is Tuesday's, with its own jackpot: never shown for another draw.
    const KeyHistoryEntry entry = KeyHistory::entryFor(k, latestOn(kTuesday, {1, 2, 3, 4, 5}, {1, 2}), draws, now);
    const auto jackpot = KeyHistory::jackpotFor(entry, draws, qint64(90000000), nextJackpotDay, now);
    // -1 stands for an empty optional, so a missing jackpot and a jackpot of 0 remain different.
    QCOMPARE(jackpot.value_or(-1), expected);
}

// A 7+9 bet whose draw matched 2 numbers and 2 stars is 756 single keys:
// 10 won 2+2, 10 won 1+2, 140 won 2+1 and 210 won 2+0.
void TestKeyHistory::multipleBetWinsAsItsSingleKeysWithTheirAmount()
{
    AppTranslations::setLanguage(QStringLiteral("en"));
    DrawRecord drawn = draw(kFriday, {3, 9, 22, 30, 47}, {4, 11}, 17000000);
    PrizeBreakdown prizes;
    for (int tier = 1; tier <= 13; ++tier) {
        prizes.tiers.append({tier, 100, 1000 * (14 - tier)}); // tier 13 pays €10.00, tier 8 €60.00
    }
    drawn.prizes = prizes;
    DrawsByDate draws;
    draws.add({drawn});
    const GeneratedKey bet =
        key({3, 9, 1, 2, 5, 6, 7}, {4, 11, 1, 2, 3, 5, 6, 7, 8}, at(2026, 3, 2), at(2026, 3, 6, 21));
    const auto own = KeyHistory::ownResult(bet, kFriday, draws);
    QVERIFY(own);
    TierCounts expected{};
    expected[8] = 10;
    expected[11] = 10;
    expected[12] = 140;
    expected[13] = 210;
    QCOMPARE(own->keysByTier, expected);
    QCOMPARE(own->tier, std::optional<int>(8));
    const std::int64_t cents = 10 * 6000 + 10 * 3000 + 140 * 2000 + 210 * 1000;
    QCOMPARE(own->prizeCents, std::optional<std::int64_t>(cents));
    QCOMPARE(KeyHistoryTexts::prizesWon(*own),
             QStringLiteral("370 prizes: 10 × tier 8, 10 × tier 11, 140 × tier 12, 210 × tier 13"));
    QCOMPARE(KeyHistoryTexts::amountWon(*own), QStringLiteral("€5,800.00"));

    // The same draw without its breakdown: won, amount not known.
    DrawsByDate unpublished;
    unpublished.add({draw(kFriday, {3, 9, 22, 30, 47}, {4, 11}, 17000000)});
    const auto pending = KeyHistory::ownResult(bet, kFriday, unpublished);
    QVERIFY(pending && pending->tier && !pending->prizeCents);
    QCOMPARE(KeyHistoryTexts::amountWon(*pending), QStringLiteral("amount not yet known"));
    AppTranslations::setLanguage(QStringLiteral("pt"));
    QCOMPARE(KeyHistoryTexts::amountWon(*own), QStringLiteral("5800,00\u00a0€"));

    // The view export lists the single keys per tier and the amount.
    const KeyHistoryEntry entry{bet, kFriday, true, true, false, own};
    const QString csv = ExportService::toViewCsv({entry});
    QVERIFY2(csv.endsWith(QStringLiteral(",8,8x10;11x10;12x140;13x210,5800.00\n")), qPrintable(csv));
}

void TestKeyHistory::exportGivesNoMatchesBeforeTheKeysDraw()
{
    // Scored against the latest draw (Tuesday 3 March) while waiting for Friday's.
    const GeneratedKey k = key({1, 2, 3, 4, 5}, {1, 2}, at(2026, 3, 4), at(2026, 3, 6, 21));
    const std::optional<DrawResult> latest = latestOn(QDate(2026, 3, 3), {1, 2, 40, 41, 42}, {2, 11});
    const KeyHistoryEntry waiting = KeyHistory::entryFor(k, latest, {}, at(2026, 3, 5));
    QCOMPARE(int(KeyHistory::latestResultOf(waiting)), int(KeyHistory::LatestResult::Waiting));
    QVERIFY(ExportService::toCsv({KeyHistory::exportedKey(waiting)}).endsWith(QStringLiteral(",local,,\n")));
    QVERIFY(ExportService::toViewCsv({waiting}).contains(QStringLiteral(",local,,,2026-03-06,")));
    // Once its own draw is the latest, the counts are exported.
    const std::optional<DrawResult> own = latestOn(kFriday, {1, 2, 40, 41, 42}, {2, 11});
    const KeyHistoryEntry counted = KeyHistory::entryFor(k, own, {}, at(2026, 3, 7));
    QVERIFY(ExportService::toCsv({KeyHistory::exportedKey(counted)}).endsWith(QStringLiteral(",local,2,1\n")));
}

void TestKeyHistory::modelFiltersBySourceOnLoadAndByPeriodAndPrizeAfter()
{
    // The model's calls take no current day, so the keys are placed relative to the real one;
    // fixed dates would drop out of the periods as time passes.
    const QDate today = QDate::currentDate();
    const auto daysAgo = [&](int days, int hour) {
        const QDate d = today.addDays(-days);
        return at(d.year(), d.month(), d.day(), hour);
    };
    // The target lies three days back, after the two keys made for it, which are four and five
    // days old, and on the day of the only draw in the history.
    const DateTime target = daysAgo(3, 21);
    const QDate drawDay = today.addDays(-3);
    KeyHistoryModel model;
    DrawsByDate draws;
    draws.add({draw(drawDay, {1, 2, 3, 4, 5}, {1, 2}, 17000000)});
    model.setDraws(draws);
    const QList<GeneratedKey> all{
        key({1, 2, 3, 4, 5}, {1, 2}, daysAgo(5, 10), target, QStringLiteral("cloud")),
        key({1, 2, 3, 40, 41}, {9, 10}, daysAgo(4, 10), target, QStringLiteral("local")),
        key({20, 21, 22, 23, 24}, {9, 10}, daysAgo(0, 8), std::nullopt, QStringLiteral("local")),
        key({30, 31, 32, 33, 34}, {3, 4}, daysAgo(40, 10), std::nullopt, QStringLiteral("cloud"))};
    // The source filter is applied by load, which replaces the rows each time; going from Local to
    // Cloud therefore needs the full list again. Rows come newest first, so today's key, starting
    // with 20, leads the local ones.
    model.load(all, KeyHistory::Source::Local);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.entryAt(0).key.numbers().first(), 20);
    model.load(all, KeyHistory::Source::Cloud);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.entryAt(0).key.numbers().first(), 1);
    model.load(all, KeyHistory::Source::All);
    QCOMPARE(model.rowCount(), 4);
    model.setPeriod(KeyHistory::Period::Week);
    // Only the key that is 40 days old falls outside the eight days.
    QCOMPARE(model.rowCount(), 3);
    model.setPrizeOnly(true);
    QCOMPARE(model.rowCount(), 2); // 5+2 and 3+0 in their own draw
    // The newer key comes first, with 3+0 in tier 10, and the one with 5+2 in tier 1 follows: the
    // prize filter keeps the order by time and does not sort by tier.
    QCOMPARE(model.entryAt(0).own->tier, std::optional<int>(10));
    QCOMPARE(model.entryAt(1).own->tier, std::optional<int>(1));
    model.setPeriod(KeyHistory::Period::Today);
    QCOMPARE(model.rowCount(), 0);
    // Both filters together hide all rows, since today's key has no prize, yet the history does
    // not count as empty. Emptiness depends on the loaded keys, not on the visible rows.
    QVERIFY(!model.isHistoryEmpty());
    model.setPrizeOnly(false);
    QCOMPARE(model.rowCount(), 1);
    // The summary follows the filters: it counts the one visible key, not the four loaded.
    QCOMPARE(model.summary().keys, 1);
}

QTEST_GUILESS_MAIN(TestKeyHistory)
#include "tst_key_history.moc"
