#include "domain/data_snapshot.h"
#include "engines/backtest.h"
#include "engines/ball_weights.h"
#include "engines/engine_catalogue.h"
#include "engines/past_combinations.h"
#include "shipped_draws.h"

#include <QTest>

#include <cmath>

using namespace server;

namespace {

// The newest era is tested first, and each start date belongs to its own era: 2011-05-10 already
// gives 11, the day before still 9.
int maxStarOn(const QDate& date)
{
    return date >= QDate(2016, 9, 27) ? 12 : date >= QDate(2011, 5, 10) ? 11 : 9;
}

// After step i the result is the whole number C(n-k+i, i), so the division leaves no remainder:
// C(5,2) goes 1, 4, 10. An impossible k gives 0 and so adds nothing to the sums in chanceMoments.
double binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// Mean and variance of the matches of `picked` balls with `drawn` of `balls`,
// summed term by term over the probability of each match count.
std::pair<double, double> chanceMoments(int balls, int drawn, int picked)
{
    double mean = 0, square = 0;
    for (int k = 0; k <= picked; ++k) {
        // The ways to pick k of the drawn balls and the rest from the others, over all possible
        // picks. For 5 of 50 the mean comes to 0.5; for 2 stars of 12 it is 1/3.
        const double p = binomial(drawn, k) * binomial(balls - drawn, picked - k) / binomial(balls, picked);
        mean += k * p;
        square += k * k * p;
    }
    return {mean, square - mean * mean};
}

// The position in the catalogue is also the position in the lists from predictionsFor and metrics.
// An unknown id aborts the run through qFatal, so no value has to stand for "not found".
std::size_t engineIndex(const char* id)
{
    const auto engines = EngineCatalogue::all();
    for (std::size_t e = 0; e < engines.size(); ++e)
        if (engines[e].id() == QLatin1String(id))
            return e;
    qFatal("no engine %s", id);
}

} // namespace

// The walk-forward backtest over the shipped history: what each prediction may
// see, reproducibility, and the metrics recomputed here from the predictions
// and the CSV file.
class TestBacktest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void predictionSeesOnlyEarlierDraws_data();
    void predictionSeesOnlyEarlierDraws();
    void backtestIsReproducible();
    void aStoppedPrecomputeKeepsNothingHalfDone();
    void predictionsAreValidKeysWithinTheirStarEra();
    void metricsAreRecomputedFromThePredictions_data();
    void metricsAreRecomputedFromThePredictions();
    void gradesFollowTheEvidenceAgainstChance_data();
    void gradesFollowTheEvidenceAgainstChance();
    void aPerfectPredictorIsGradedAAndAHopelessOneF();
    void weightingsFollowTheirRules();

private:
    // The two objects below are built from these draws, so this must be filled first. Being
    // declared after it, they are destroyed before it.
    std::vector<Draw> _draws;
    std::unique_ptr<PastCombinations> _past;
    std::unique_ptr<Backtest> _backtest;
};

void TestBacktest::initTestCase()
{
    _draws = shippedAsServerDraws();
    // Indexes written out in the tests, such as 1973 for the latest draw, hold only for a history
    // of this length.
    QCOMPARE(_draws.size(), std::size_t{1974});
    _past = std::make_unique<PastCombinations>(_draws);
    _backtest = std::make_unique<Backtest>(_draws, *_past);
}

void TestBacktest::predictionSeesOnlyEarlierDraws_data()
{
    QTest::addColumn<int>("index");
    // The lowest index tested; it must stay at 7 or more, since the test borrows the result of
    // draw k - 7.
    QTest::newRow("first scored") << 50;
    QTest::newRow("2011-05-10, first 11-star draw") << 378;
    QTest::newRow("2016-09-27, first 12-star draw") << 940;
    QTest::newRow("2020") << 1300;
    QTest::newRow("latest") << 1973;
}

void TestBacktest::predictionSeesOnlyEarlierDraws()
{
    QFETCH(int, index);
    const auto k = static_cast<std::size_t>(index);
    // The history cut just after draw k, whose own result is replaced by
    // another draw's: only its date may reach the engines.
    std::vector<Draw> cut(_draws.begin(), _draws.begin() + index + 1);
    // Draw k is the last one in the cut. An engine that looked at its result would now see that of
    // draw k - 7, for example 43 for k = 50, and could predict something else than in the full
    // run.
    cut.back().numbers = _draws[k - 7].numbers;
    cut.back().stars = _draws[k - 7].stars;
    // Rebuilt from the cut as well, so that no later combination can reach the engines by this
    // way.
    const PastCombinations cutPast(cut);
    const auto full = _backtest->predictionsFor(k);
    const auto engines = EngineCatalogue::all();
    QCOMPARE(full.size(), engines.size());
    for (std::size_t e = 0; e < engines.size(); ++e) {
        // Each engine runs by itself here, so equality also shows that its prediction does not
        // depend on the others having run before it.
        const ScoredPrediction alone = Backtest::predict(engines[e], cut, k, cutPast);
        QCOMPARE(alone.numbers, full[e].numbers);
        QCOMPARE(alone.stars, full[e].stars);
    }
}

void TestBacktest::backtestIsReproducible()
{
    // A second run over the same input. Any random choice inside must start from a repeatable
    // seed, or the two would drift apart.
    const Backtest again(_draws, *_past);
    for (std::size_t k = _backtest->firstScored(); k < _draws.size(); ++k) {
        const auto a = _backtest->predictionsFor(k), b = again.predictionsFor(k);
        for (std::size_t e = 0; e < a.size(); ++e) {
            QCOMPARE(a[e].numbers, b[e].numbers);
            QCOMPARE(a[e].stars, b[e].stars);
        }
    }
    // Different engines do not share their random streams.
    const auto latest = _backtest->predictionsFor(_draws.size() - 1);
    QVERIFY(latest[engineIndex("nn1")].numbers != latest[engineIndex("baseline")].numbers);
}

// A service that stops does not wait for its engines' backtest; the snapshot
// then builds the whole backtest when it is first asked for.
void TestBacktest::aStoppedPrecomputeKeepsNothingHalfDone()
{
    const DataSnapshot snapshot(_draws, {}, 1);
    int asked = 0;
    QVERIFY(!snapshot.precomputeBacktest([&asked] { return ++asked > 100; }));
    QCOMPARE(asked, 101); // asked before each draw, and no further once stopped

    const Backtest& built = snapshot.backtest();
    QVERIFY(!built.stopped());
    for (const std::size_t k : {built.firstScored(), _draws.size() - 1}) {
        const auto a = _backtest->predictionsFor(k), b = built.predictionsFor(k);
        QCOMPARE(b.size(), a.size());
        for (std::size_t e = 0; e < a.size(); ++e)
            QCOMPARE(b[e].numbers, a[e].numbers);
    }
    QVERIFY(snapshot.precomputeBacktest([] { return true; })); // built already: nothing left to stop
    QCOMPARE(&snapshot.backtest(), &built);
}

void TestBacktest::predictionsAreValidKeysWithinTheirStarEra()
{
    QCOMPARE(_backtest->firstScored(), Backtest::kFirstScored);
    // A draw too early to be scored gives an empty list, so callers that index by engine must
    // start at firstScored.
    QVERIFY(_backtest->predictionsFor(Backtest::kFirstScored - 1).empty());
    int tenOrMore = 0;
    for (std::size_t k = _backtest->firstScored(); k < _draws.size(); ++k) {
        const int maxStar = maxStarOn(_draws[k].date);
        for (const ScoredPrediction& p : _backtest->predictionsFor(k)) {
            QCOMPARE(p.drawIndex, k);
            // The test for i == 0 comes before the look at i - 1. Strictly rising order also rules
            // out a number picked twice.
            for (std::size_t i = 0; i < 5; ++i)
                QVERIFY(p.numbers[i] >= 1 && p.numbers[i] <= 50 && (i == 0 || p.numbers[i - 1] < p.numbers[i]));
            QVERIFY2(p.stars[0] >= 1 && p.stars[0] < p.stars[1] && p.stars[1] <= maxStar,
                     qPrintable(_draws[k].date.toString(Qt::ISODate)));
            // The stars are in rising order, so looking at the higher one is enough. Without this
            // count, engines that never went past star 9 would pass the range check.
            tenOrMore += p.stars[1] >= 10 ? 1 : 0;
        }
    }
    QVERIFY(tenOrMore > 0); // stars 10-12 are predicted once they exist
}

void TestBacktest::metricsAreRecomputedFromThePredictions_data()
{
    QTest::addColumn<QString>("engine");
    // The rows come from the catalogue, so an engine added there is covered without a change here.
    for (const Engine& engine : EngineCatalogue::all())
        QTest::newRow(qPrintable(engine.id())) << engine.id();
}

void TestBacktest::metricsAreRecomputedFromThePredictions()
{
    QFETCH(QString, engine);
    const std::size_t e = engineIndex(qPrintable(engine));
    // Matches are counted from the CSV rather than taken from the predictions' own match counts,
    // which keeps this a separate check.
    const auto& csv = shippedDraws();
    int hits = 0, predictions = 0, recentHits = 0;
    double expected = 0, variance = 0;
    const std::size_t first = 50;
    for (std::size_t k = first; k < csv.size(); ++k) {
        const ScoredPrediction& p = _backtest->predictionsFor(k)[e];
        int matched = 0;
        for (int n : p.numbers)
            matched += std::count(csv[k].numbers.begin(), csv[k].numbers.end(), n) > 0 ? 1 : 0;
        for (int s : p.stars)
            matched += std::count(csv[k].stars.begin(), csv[k].stars.end(), s) > 0 ? 1 : 0;
        hits += matched;
        // True for the last 30 draws: with 1974 draws, k from 1944 to 1973.
        recentHits += k + 30 >= csv.size() ? matched : 0;
        ++predictions;
        // The star pool depends on the date, so chance is worked out per draw: 0.5 + 4/9 expected
        // matches with 9 stars, 0.5 + 1/3 with 12.
        const auto numbers = chanceMoments(50, 5, 5), stars = chanceMoments(maxStarOn(csv[k].date), 2, 2);
        expected += numbers.first + stars.first;
        // Variances may be added because numbers and stars, and one draw and the next, are treated
        // as independent.
        variance += numbers.second + stars.second;
    }
    const EngineMetrics& m = _backtest->metrics()[e];
    QCOMPARE(m.predictions, 1974 - 50);
    QCOMPARE(m.numberHits + m.starHits, hits);
    // Each prediction makes seven picks, five numbers and two stars. The decimal constant keeps
    // the division from being done in integers.
    QVERIFY(std::abs(m.hitRate - hits / (7.0 * predictions)) < 1e-12);
    QVERIFY(std::abs(m.chanceHitRate - expected / (7.0 * predictions)) < 1e-9);
    // The excess over chance as a share of chance: 0 means no better than random, -1 no hit at
    // all.
    QVERIFY(std::abs(m.aiVsRng - (hits - expected) / expected) < 1e-9);
    QVERIFY(std::abs(m.trend - (recentHits / (7.0 * 30) - hits / (7.0 * predictions))) < 1e-12);
    const double z = (hits - expected) / std::sqrt(variance);
    QVERIFY(std::abs(m.verdict.z - z) < 1e-9);
    // The upper tail of the normal distribution: z = 0 gives 0.5, and only more hits than expected
    // make it small.
    QVERIFY(std::abs(m.verdict.pValue - 0.5 * std::erfc(z / std::sqrt(2.0))) < 1e-9);
    QVERIFY(m.consistency > 0 && m.consistency <= 1);
    QVERIFY(m.diversityIndex > 0.9 && m.diversityIndex <= 1);
}

void TestBacktest::gradesFollowTheEvidenceAgainstChance_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("beatsChance");
    // One-sided p-values: z 3.2 -> 0.0007, 2.5 -> 0.0062, 1.8 -> 0.036, 1.0 -> 0.16.
    QTest::newRow("strong evidence") << 3.2 << QStringLiteral("A") << true;
    QTest::newRow("evidence") << 2.5 << QStringLiteral("B") << true;
    QTest::newRow("weak evidence") << 1.8 << QStringLiteral("C") << true;
    QTest::newRow("above chance, within its spread") << 1.0 << QStringLiteral("D") << false;
    // A result equal to the expectation already gets F; D needs at least some excess over it.
    QTest::newRow("exactly chance") << 0.0 << QStringLiteral("F") << false;
    QTest::newRow("below chance") << -2.0 << QStringLiteral("F") << false;
}

void TestBacktest::gradesFollowTheEvidenceAgainstChance()
{
    QFETCH(double, z);
    QFETCH(QString, grade);
    QFETCH(bool, beatsChance);
    const ChanceTest::Moments chance{1000.0, 900.0}; // standard deviation 30
    // Turns z back into a hit count: z 2.5 becomes 1075 hits where chance expects 1000.
    const ChanceTest::Verdict verdict = ChanceTest::judge(1000.0 + 30.0 * z, chance);
    QCOMPARE(verdict.grade, grade);
    QCOMPARE(verdict.beatsChance, beatsChance);
}

void TestBacktest::aPerfectPredictorIsGradedAAndAHopelessOneF()
{
    std::vector<ScoredPrediction> perfect, hopeless;
    for (std::size_t k = 0; k < 100; ++k) {
        ScoredPrediction p;
        p.drawIndex = k;
        p.numbers = {1, 2, 3, 4, 5};
        p.stars = {1, 2};
        // Copied before the match counts are set, so the hopeless list scores nothing with the
        // same picks that score seven out of seven in the perfect one.
        hopeless.push_back(p);
        p.numberMatches = 5;
        p.starMatches = 2;
        perfect.push_back(p);
    }
    const EngineMetrics best = EngineMetrics::measure(perfect);
    QCOMPARE(best.hitRate, 1.0);
    QCOMPARE(best.verdict.grade, QStringLiteral("A"));
    QCOMPARE(best.consistency, 1.0);
    QVERIFY(best.diversityIndex < 0.5); // always the same five numbers
    const EngineMetrics worst = EngineMetrics::measure(hopeless);
    QCOMPARE(worst.verdict.grade, QStringLiteral("F"));
    QCOMPARE(worst.aiVsRng, -1.0);
}

void TestBacktest::weightingsFollowTheirRules()
{
    // Twelve 2026 draws in which 7 and star 3 come out every time and 50 never.
    std::vector<Draw> history;
    // The moving numbers stay between 10 and 44 and the second star between 4 and 11, so 50 and
    // star 12 do not appear.
    for (int i = 0; i < 12; ++i) {
        Draw d;
        d.date = QDate(2026, 1, 2).addDays(7 * i);
        d.numbers = {7, 10 + i, 20 + i, 30 + i, 40 + (i % 5)};
        d.stars = {3, 4 + (i % 8)};
        history.push_back(d);
    }
    const BallWeights frequency = BallWeights::frequency(history, 12);
    const BallWeights gap = BallWeights::gap(history, 12);
    // Weights are indexed by the ball itself, so numbers[7] belongs to ball 7.
    for (int n = 1; n <= 50; ++n) {
        if (n != 7)
            QVERIFY(frequency.numbers[7] > frequency.numbers[static_cast<std::size_t>(n)]);
        // Not strictly greater, because other balls that never came out, such as 1 or 49, have
        // waited just as long as 50.
        QVERIFY(gap.numbers[50] >= gap.numbers[static_cast<std::size_t>(n)]);
    }
    QCOMPARE(gap.numbers[7], 1.0); // came out in the latest draw
    // Ball 50 has been absent for all 12 draws, which adds 12/9 to the base of 1, about 2.33 in
    // all.
    QCOMPARE(gap.numbers[50], 1.0 + 12.0 / 9.0);
    QVERIFY(frequency.stars[3] > frequency.stars[12]);
    // Before 2011-05-10 only stars 1-9 can be drawn.
    const BallWeights early = BallWeights::frequency(history, 9);
    // Star 10 does come out in this history, at i = 6, so its zero is due to the limit of 9 and
    // not to a lack of draws.
    QCOMPARE(early.stars[10], 0.0);
    QCOMPARE(early.stars[12], 0.0);
    QVERIFY(early.stars[9] > 0);
}

QTEST_GUILESS_MAIN(TestBacktest)
#include "tst_backtest.moc"
