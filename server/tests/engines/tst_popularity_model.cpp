#include "engines/past_combinations.h"
#include "engines/popularity_model.h"
#include "shipped_draws.h"

#include <QTest>

#include <cmath>

using namespace server;

// Lets a vector be used as a test column. The macro specialises a Qt template, so it stays outside
// the namespaces and above the first use.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Keeps the model's order, and lists are compared in order, so the rows below must name their
// factors in the sequence the model reports them.
QStringList factorIds(const PopularityAssessment& assessment)
{
    QStringList ids;
    for (const PopularityFactor& factor : assessment.factors)
        ids << factor.id;
    return ids;
}

} // namespace

// The popularity model on keys whose patterns are known: what it flags, the
// level it gives, and that it only knows the draws it is given.
class TestPopularityModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void patternsPlayersFavourAreFlagged_data();
    void patternsPlayersFavourAreFlagged();
    void pastWinnersCountOnlyFromTheirDrawOn();
    void levelsFollowTheScore_data();
    void levelsFollowTheScore();

private:
    std::vector<Draw> _draws;
    std::unique_ptr<PastCombinations> _past;
};

void TestPopularityModel::initTestCase()
{
    _draws = shippedAsServerDraws();
    _past = std::make_unique<PastCombinations>(_draws);
}

void TestPopularityModel::patternsPlayersFavourAreFlagged_data()
{
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<std::vector<int>>("stars");
    QTest::addColumn<QStringList>("factors");
    QTest::addColumn<QString>("level");

    // The latest shipped draw (2026-08-21) is 10 14 15 19 45, stars 4 12.
    QTest::newRow("spread, high, no pattern") << std::vector<int>{14, 27, 33, 41, 48} << std::vector<int>{2, 9}
                                              << QStringList{} << QStringLiteral("EXCELLENT");
    // All five numbers fit a day of the month, and 3, 7 and 12 also fit a month, so both factors
    // apply.
    QTest::newRow("a birthday: day and month")
        << std::vector<int>{3, 7, 12, 19, 25} << std::vector<int>{2, 9}
        << QStringList{QStringLiteral("birthdays"), QStringLiteral("months")} << QStringLiteral("CROWDED");
    QTest::newRow("1 2 3 4 5") << std::vector<int>{1, 2, 3, 4, 5} << std::vector<int>{1, 2}
                               << QStringList{QStringLiteral("birthdays"), QStringLiteral("months"),
                                              QStringLiteral("arithmetic_run"), QStringLiteral("slip_line"),
                                              QStringLiteral("one_decade")}
                               << QStringLiteral("CROWDED");
    // A constant step of ten is both an arithmetic run and a straight line on the slip. Only 8, 18
    // and 28 are 31 or less, which is not enough here for birthdays.
    QTest::newRow("a column of the slip")
        << std::vector<int>{8, 18, 28, 38, 48} << std::vector<int>{3, 11}
        << QStringList{QStringLiteral("arithmetic_run"), QStringLiteral("slip_line")} << QStringLiteral("CROWDED");
    // Four of the five numbers are 31 or less, which is enough for birthdays even though 35 is
    // not. Only 7 could be a month, so that factor is absent.
    QTest::newRow("multiples of seven") << std::vector<int>{7, 14, 21, 28, 35} << std::vector<int>{5, 8}
                                        << QStringList{QStringLiteral("birthdays"), QStringLiteral("arithmetic_run")}
                                        << QStringLiteral("CROWDED");
    QTest::newRow("one decade") << std::vector<int>{41, 42, 44, 48, 49} << std::vector<int>{5, 8}
                                << QStringList{QStringLiteral("one_decade")} << QStringLiteral("POPULAR");
    // Numbers and stars both equal the last draw in the history, so the two factors about that
    // draw appear beside the one for past winners.
    QTest::newRow("the latest winning key")
        << std::vector<int>{10, 14, 15, 19, 45} << std::vector<int>{4, 12}
        << QStringList{QStringLiteral("birthdays"), QStringLiteral("past_winner"), QStringLiteral("repeats_last_draw"),
                       QStringLiteral("last_draw_stars")}
        << QStringLiteral("CROWDED");
    // The bet holds seven numbers, and 4 30 31 38 42 among them is a past key: a winner counts
    // when it is contained, not only when the bet equals it.
    QTest::newRow("multiple bet holding a past winner")
        << std::vector<int>{4, 30, 31, 38, 42, 44, 47} << std::vector<int>{5, 8, 11}
        << QStringList{QStringLiteral("past_winner")} << QStringLiteral("CROWDED");
}

void TestPopularityModel::patternsPlayersFavourAreFlagged()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(std::vector<int>, stars);
    QFETCH(QStringList, factors);
    QFETCH(QString, level);
    const PopularityAssessment a = PopularityModel::assess(numbers, stars, _draws, *_past);
    QCOMPARE(factorIds(a), factors);
    QCOMPARE(a.level, level);
    QVERIFY(a.exclusivity > 0 && a.exclusivity <= 1);
    QVERIFY(std::abs(a.exclusivity - std::exp(-a.penalty)) < 1e-12);
    for (const PopularityFactor& factor : a.factors)
        QVERIFY(!factor.description.id.isEmpty() && factor.penalty > 0);
}

void TestPopularityModel::pastWinnersCountOnlyFromTheirDrawOn()
{
    // 4 30 31 38 42 came out on 2014-05-02 (first time) and 2018-08-31.
    const std::vector<int> key{4, 30, 31, 38, 42}, stars{1, 5};
    // The position is looked up by date, which relies on that date being in the shipped history.
    std::size_t first = 0;
    while (_draws[first].date != QDate(2014, 5, 2))
        ++first;
    const std::span<const Draw> all(_draws);
    // The limit is exclusive: with first the draw itself is left out, with first + 1 it is
    // counted. The 2018 repeat lies further on, so the count is 1 and not 2.
    QCOMPARE(_past->containedBefore(key, first), 0);
    QCOMPARE(_past->containedBefore(key, first + 1), 1);
    // The index still covers the whole history, so the model has to take its limit from the length
    // of the span it is given.
    QVERIFY(!factorIds(PopularityModel::assess(key, stars, all.first(first), *_past))
                 .contains(QStringLiteral("past_winner")));
    QVERIFY(factorIds(PopularityModel::assess(key, stars, all.first(first + 1), *_past))
                .contains(QStringLiteral("past_winner")));
}

void TestPopularityModel::levelsFollowTheScore_data()
{
    QTest::addColumn<double>("exclusivity");
    QTest::addColumn<QString>("level");
    QTest::newRow("1.0") << 1.0 << QStringLiteral("EXCELLENT");
    // 0.90 itself still belongs to the upper level, while 0.89 falls to the next.
    QTest::newRow("0.90") << 0.90 << QStringLiteral("EXCELLENT");
    QTest::newRow("0.89") << 0.89 << QStringLiteral("GOOD");
    QTest::newRow("0.75") << 0.75 << QStringLiteral("GOOD");
    QTest::newRow("0.60") << 0.60 << QStringLiteral("AVERAGE");
    QTest::newRow("0.40") << 0.40 << QStringLiteral("POPULAR");
    QTest::newRow("0.34") << 0.34 << QStringLiteral("CROWDED");
    // The exponential score does not reach 0 for an ordinary penalty, but the lowest level must
    // cover it all the same.
    QTest::newRow("0") << 0.0 << QStringLiteral("CROWDED");
}

void TestPopularityModel::levelsFollowTheScore()
{
    QFETCH(double, exclusivity);
    QFETCH(QString, level);
    QCOMPARE(PopularityModel::levelFor(exclusivity), level);
}

QTEST_GUILESS_MAIN(TestPopularityModel)
#include "tst_popularity_model.moc"
