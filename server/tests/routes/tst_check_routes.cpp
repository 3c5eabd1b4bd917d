/*
 * Asks the check route which past draws a key would have won and works out the same answer by
 * counting matches draw by draw. Both sides start from the shipped draws, but the prize classes
 * come from a table kept here, so a mistake in the service's own table shows up as a difference.
 * The keys under test are partly fixed and partly taken from the history, which guarantees some
 * wins in the top class. The remaining tests cover the newest draw and queries that are not a key.
 */
#include "shipped_draws.h"
#include "test_server.h"

#include <QTest>

#include <algorithm>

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
        // Counts all draws of the history, not just those with a win.
        QCOMPARE(answer[QStringLiteral("draws_checked")].toInt(), static_cast<int>(shippedDraws().size()));

        QJsonArray wins;
        // Fourteen places so that a class from 1 to 13 is its own index; place 0 stays unused.
        std::array<int, 14> byTier{};
        for (const ShippedDraw& draw : shippedDraws()) {
            int numbers = 0, stars = 0;
            // A number occurs at most once in a draw, so each count adds 0 or 1 and the sums stay
            // within the table of tierOf.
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
                                    {QStringLiteral("tier"), tier}});
        }
        const QJsonArray answered = answer[QStringLiteral("wins")].toArray();
        // Checked before the loop, which reads the answer at the indexes of the expected list.
        QCOMPARE(answered.size(), wins.size());
        for (qsizetype i = 0; i < wins.size(); ++i) {
            QJsonObject win = answered[i].toObject();
            // These fields are not recomputed here. With them removed the objects are compared
            // whole, so any other additional field in the answer fails.
            for (const char* extra : {"draw_number", "matched_numbers", "matched_stars"})
                win.remove(QLatin1String(extra));
            QCOMPARE(win, wins[i].toObject());
        }
        const QJsonObject tiers = answer[QStringLiteral("by_tier")].toObject();
        // Classes without a win must be listed too. The loop below would not notice a missing one,
        // since toInt() turns it into 0.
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

    void notAKeyGets422_data()
    {
        QTest::addColumn<QString>("query");
        // Each row breaks one rule and keeps the rest of the key valid, so the refusal can be
        // traced to that rule.
        QTest::newRow("four numbers") << QStringLiteral("numbers=1,2,3,4&stars=1,2");
        QTest::newRow("six numbers") << QStringLiteral("numbers=1,2,3,4,5,6&stars=1,2");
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
