#include "shipped_draws.h"
#include "test_server.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Key {
    std::array<int, 5> numbers;
    std::array<int, 2> stars;
};

QString query(const Key& key)
{
    QStringList n, s;
    for (int v : key.numbers)
        n << QString::number(v);
    for (int v : key.stars)
        s << QString::number(v);
    return QStringLiteral("/public/draws/check?numbers=%1&stars=%2").arg(n.join(u','), s.join(u','));
}

// The pay table's classes by (numbers, stars), written out here: 0 = no prize.
int tierOf(int numbers, int stars, const QDate& date)
{
    // Rows are the matched numbers 0 to 5, columns the matched stars 0 to 2, and 1 is the highest
    // class: tiers[5][2] is 1, tiers[2][0] is 13 and tiers[1][2] is 11.
    static const int tiers[6][3] = {{0, 0, 0}, {0, 0, 11}, {13, 12, 8}, {10, 9, 6}, {7, 5, 4}, {3, 2, 1}};
    const int tier = tiers[numbers][stars];
    // Two numbers without a star win only from 10 May 2011 on: the same match gives 0 for a draw
    // the day before and 13 from that date.
    return tier == 13 && date < QDate(2011, 5, 10) ? 0 : tier;
}

// The file's per-winner amount of a tier on a draw, null where it has none.
QJsonValue prizeOf(const QDate& date, int tier)
{
    for (const ShippedPrize& row : shippedPrizes())
        if (row.date == date && row.tier == tier)
            return row.prizeEur.isEmpty() ? QJsonValue() : QJsonValue(row.prizeEur.toDouble());
    return QJsonValue();
}

// Every k-subset of values, in lexicographic order.
void forEachSubset(const QList<int>& values, int k, const std::function<void(const QList<int>&)>& visit,
                   QList<int> chosen = {}, int from = 0)
{
    if (chosen.size() == k) {
        visit(chosen);
        return;
    }
    for (int i = from; i < values.size(); ++i) {
        chosen.append(values[i]);
        forEachSubset(values, k, visit, chosen, i + 1);
        chosen.removeLast();
    }
}

QString betQuery(const QList<int>& numbers, const QList<int>& stars)
{
    QStringList n, s;
    for (int v : numbers)
        n << QString::number(v);
    for (int v : stars)
        s << QString::number(v);
    return QStringLiteral("/public/draws/check?numbers=%1&stars=%2").arg(n.join(u','), s.join(u','));
}

} // namespace

// The check answer recomputed by plain loops over the shipped CSV.
class TestCheckRoutes : public QObject {
    Q_OBJECT

private slots:
    void winsMatchTheHistory_data()
    {
        QTest::addColumn<int>("index"); // of keys()
        for (int i = 0; i < static_cast<int>(keys().size()); ++i)
            QTest::addRow("key %d", i) << i;
    }
    void winsMatchTheHistory()
    {
        QFETCH(int, index);
        const Key& key = keys()[static_cast<std::size_t>(index)];
        const TestReply reply = _server.get(query(key));
        QCOMPARE(reply.status, 200);
        const QJsonObject answer = reply.object();
        QCOMPARE(answer[QStringLiteral("draws_checked")].toInt(), static_cast<int>(shippedDraws().size()));
        QCOMPARE(answer[QStringLiteral("draws_with_prizes")].toInt(), static_cast<int>(shippedDraws().size()));
        QCOMPARE(answer[QStringLiteral("simple_keys")].toInt(), 1);

        QJsonArray wins;
        std::array<int, 14> byTier{};
        for (const ShippedDraw& draw : shippedDraws()) {
            int numbers = 0, stars = 0;
            for (int v : key.numbers)
                numbers += std::count(draw.numbers.begin(), draw.numbers.end(), v);
            for (int v : key.stars)
                stars += std::count(draw.stars.begin(), draw.stars.end(), v);
            const int tier = tierOf(numbers, stars, draw.date);
            if (tier == 0)
                continue;
            ++byTier[static_cast<std::size_t>(tier)];
            wins.append(QJsonObject{{QStringLiteral("draw_date"), draw.date.toString(Qt::ISODate)},
                                    {QStringLiteral("numbers_matched"), numbers},
                                    {QStringLiteral("stars_matched"), stars},
                                    {QStringLiteral("tier"), tier},
                                    {QStringLiteral("prize_eur"), prizeOf(draw.date, tier)}});
        }
        const QJsonArray answered = answer[QStringLiteral("wins")].toArray();
        QCOMPARE(answered.size(), wins.size());
        for (qsizetype i = 0; i < wins.size(); ++i) {
            QJsonObject win = answered[i].toObject();
            for (const char* extra : {"draw_number", "matched_numbers", "matched_stars"})
                win.remove(QLatin1String(extra));
            QCOMPARE(win, wins[i].toObject());
        }
        double total = 0;
        for (const QJsonValue& win : wins)
            total += win[QStringLiteral("prize_eur")].toDouble();
        QCOMPARE(answer[QStringLiteral("total_won_eur")].toDouble(), total);
        const QJsonObject tiers = answer[QStringLiteral("by_tier")].toObject();
        QCOMPARE(tiers.size(), 13);
        for (int tier = 1; tier <= 13; ++tier)
            QCOMPARE(tiers[QString::number(tier)].toInt(), byTier[static_cast<std::size_t>(tier)]);
    }

    void jackpotOfTheLatestDraw()
    {
        const ShippedDraw& last = shippedDraws().back();
        // The newest draw is checked against its own key, which matches five numbers and two stars
        // and so must give class 1. The wins run from oldest to newest, which puts it at the end.
        const QJsonArray wins =
            _server.get(query({last.numbers, last.stars})).object()[QStringLiteral("wins")].toArray();
        QVERIFY(!wins.isEmpty());
        const QJsonObject newest = wins.last().toObject();
        QCOMPARE(newest[QStringLiteral("draw_date")].toString(), last.date.toString(Qt::ISODate));
        QCOMPARE(newest[QStringLiteral("tier")].toInt(), 1);
        // Number within the year, padded to three digits, then the year: the seventh draw of 2026
        // reads "007/2026".
        QCOMPARE(newest[QStringLiteral("draw_number")].toString(),
                 QStringLiteral("%1/%2").arg(last.numberInYear, 3, 10, QLatin1Char('0')).arg(last.date.year()));
    }

    // A multiple bet against the same bet expanded into its single keys, each
    // scored by plain loops and paid the file's amounts.
    void multipleBetIsItsSimpleKeys_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::newRow("6+2") << QList<int>{3, 12, 20, 33, 41, 49} << QList<int>{2, 8};
        QTest::newRow("5+4") << QList<int>{5, 11, 23, 28, 44} << QList<int>{1, 3, 7, 9};
        QTest::newRow("7+3") << QList<int>{4, 15, 19, 26, 30, 38, 42} << QList<int>{2, 5, 11};
        // The latest draw's balls and more: one simple key is its jackpot.
        const ShippedDraw& last = shippedDraws().back();
        QList<int> numbers(last.numbers.begin(), last.numbers.end());
        for (int extra = 1; numbers.size() < 7; ++extra)
            if (!numbers.contains(extra))
                numbers.append(extra);
        QList<int> stars(last.stars.begin(), last.stars.end());
        stars.append(last.stars[0] == 1 || last.stars[1] == 1 ? 12 : 1);
        QTest::newRow("7+3 with the latest draw") << numbers << stars;
    }
    void multipleBetIsItsSimpleKeys()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QMap<QDate, std::array<qint64, 14>> perDraw;
        qint64 simpleKeys = 0;
        forEachSubset(numbers, 5, [&](const QList<int>& n) {
            forEachSubset(stars, 2, [&](const QList<int>& s) {
                ++simpleKeys;
                for (const ShippedDraw& draw : shippedDraws()) {
                    int hitNumbers = 0, hitStars = 0;
                    for (int v : n)
                        hitNumbers += std::count(draw.numbers.begin(), draw.numbers.end(), v);
                    for (int v : s)
                        hitStars += std::count(draw.stars.begin(), draw.stars.end(), v);
                    if (const int tier = tierOf(hitNumbers, hitStars, draw.date))
                        ++perDraw[draw.date][static_cast<std::size_t>(tier)];
                }
            });
        });

        const TestReply reply = _server.get(betQuery(numbers, stars));
        QCOMPARE(reply.status, 200);
        const QJsonObject answer = reply.object();
        QCOMPARE(answer[QStringLiteral("simple_keys")].toInteger(), simpleKeys);
        const QJsonArray wins = answer[QStringLiteral("wins")].toArray();
        QCOMPARE(wins.size(), perDraw.size());
        qint64 totalCents = 0;
        for (const QJsonValue& value : wins) {
            const QJsonObject win = value.toObject();
            const QDate date = QDate::fromString(win[QStringLiteral("draw_date")].toString(), Qt::ISODate);
            QVERIFY(perDraw.contains(date));
            const auto& counts = perDraw[date];
            const QJsonObject byTier = win[QStringLiteral("simple_keys_by_tier")].toObject();
            qint64 cents = 0, keys = 0;
            bool unknown = false; // a tier won that paid nobody: no amount to give
            int best = 0;
            for (int tier = 13; tier >= 1; --tier) {
                const qint64 count = counts[static_cast<std::size_t>(tier)];
                QCOMPARE(byTier[QString::number(tier)].toInteger(), count);
                if (count == 0)
                    continue;
                best = tier;
                keys += count;
                const QJsonValue prize = prizeOf(date, tier);
                unknown = unknown || prize.isNull();
                cents += count * std::llround(prize.toDouble() * 100);
            }
            QCOMPARE(win[QStringLiteral("tier")].toInt(), best);
            QCOMPARE(win[QStringLiteral("winning_simple_keys")].toInteger(), keys);
            if (unknown) {
                QVERIFY(win[QStringLiteral("prize_eur")].isNull());
                continue;
            }
            QCOMPARE(std::llround(win[QStringLiteral("prize_eur")].toDouble() * 100), cents);
            totalCents += cents;
        }
        QCOMPARE(std::llround(answer[QStringLiteral("total_won_eur")].toDouble() * 100), totalCents);
        QVERIFY(totalCents > 0);
    }

    void notAKeyGets422_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("four numbers") << QStringLiteral("numbers=1,2,3,4&stars=1,2");
        QTest::newRow("twelve numbers") << QStringLiteral("numbers=1,2,3,4,5,6,7,8,9,10,11,12&stars=1,2");
        QTest::newRow("7 numbers, 10 stars") << QStringLiteral("numbers=1,2,3,4,5,6,7&stars=1,2,3,4,5,6,7,8,9,10");
        QTest::newRow("11 numbers, 3 stars") << QStringLiteral("numbers=1,2,3,4,5,6,7,8,9,10,11&stars=1,2,3");
        QTest::newRow("repeated number") << QStringLiteral("numbers=1,2,3,4,4&stars=1,2");
        QTest::newRow("number 51") << QStringLiteral("numbers=1,2,3,4,51&stars=1,2");
        QTest::newRow("number 0") << QStringLiteral("numbers=0,2,3,4,5&stars=1,2");
        QTest::newRow("a word") << QStringLiteral("numbers=1,2,three,4,5&stars=1,2");
        QTest::newRow("no numbers") << QStringLiteral("stars=1,2");
        QTest::newRow("star 13") << QStringLiteral("numbers=1,2,3,4,5&stars=1,13");
        QTest::newRow("one star") << QStringLiteral("numbers=1,2,3,4,5&stars=1");
        QTest::newRow("repeated star") << QStringLiteral("numbers=1,2,3,4,5&stars=2,2");
        QTest::newRow("no stars") << QStringLiteral("numbers=1,2,3,4,5");
    }
    void notAKeyGets422()
    {
        QFETCH(QString, query);
        const TestReply reply = _server.get(QStringLiteral("/public/draws/check?") + query);
        QCOMPARE(reply.status, 422);
        QVERIFY(!reply.detail().isEmpty());
    }

private:
    static const std::vector<Key>& keys()
    {
        // Built once and then shared, so the index in a data row means the same key when the test
        // reads it.
        static const std::vector<Key> list = [] {
            std::vector<Key> out{{{1, 2, 3, 4, 5}, {1, 2}}, {{7, 19, 23, 38, 44}, {10, 12}}};
            // The keys of a few draws of each star era.
            for (std::size_t i : {std::size_t(0), std::size_t(400), std::size_t(1200), shippedDraws().size() - 2})
                out.push_back({shippedDraws()[i].numbers, shippedDraws()[i].stars});
            return out;
        }();
        return list;
    }

    TestServer _server;
};

QTEST_GUILESS_MAIN(TestCheckRoutes)
#include "tst_check_routes.moc"
