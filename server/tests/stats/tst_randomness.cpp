/*
 * Recomputes the answer of the randomness endpoint with separate arithmetic and compares
 * statistics, p-values and verdicts. The answer is fetched once from the test server and kept in a
 * member, which the tests of the shipped history then read. The last test leaves the server out:
 * it alters draws and passes them straight to the calculation, to show that a bias or a pattern
 * changes the verdict.
 */
#include "shipped_draws.h"
#include "stats/randomness_tests.h"
#include "test_server.h"

#include <QTest>

#include <cmath>
#include <numeric>

using namespace server;

namespace {

// Upper regularised incomplete gamma Q(a, x), by the series for P below a+1
// and by Lentz's continued fraction above it: an implementation of its own,
// so that the service's Boost-based p-values are checked by other means.
double upperGamma(double a, double x)
{
    // The common factor x^a * e^-x / Gamma(a) is kept as a logarithm, because its parts can grow
    // very large or very small before they cancel.
    const double logPrefix = -x + a * std::log(x) - std::lgamma(a);
    // The series converges quickly for small x and the fraction for large x. The series gives the
    // lower part P, hence the 1 - P on return, while the fraction gives Q directly and so keeps
    // its precision when the tail is tiny.
    if (x < a + 1) {
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 1000 && std::abs(term) > 1e-17 * std::abs(sum); ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logPrefix);
    }
    // The huge c stands in for infinity, so that an / c is practically zero in the first round and
    // c starts out as b.
    double b = x + 1 - a, c = 1e300, d = 1 / b, h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        c = b + an / c;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        // Each round multiplies h by delta, so a delta of 1 means that further rounds would no
        // longer change the result.
        if (std::abs(delta - 1) < 1e-16)
            break;
    }
    return std::exp(logPrefix) * h;
}

// A chi-square variable with k degrees of freedom has the upper tail Q(k/2, x/2), which is why
// both arguments are halved.
double chiSquareP(double statistic, int degrees)
{
    return upperGamma(degrees / 2.0, statistic / 2.0);
}

double twoSidedP(double z)
{
    return std::erfc(std::abs(z) / std::sqrt(2.0));
}

// One sum per draw, in the order of the history. The runs test and the autocorrelation depend on
// that order, so it must not be sorted here.
std::vector<double> sums()
{
    std::vector<double> out;
    for (const ShippedDraw& d : shippedDraws())
        out.push_back(std::accumulate(d.numbers.begin(), d.numbers.end(), 0));
    return out;
}

} // namespace

// The randomness test answer recomputed from the shipped CSV.
class TestRandomness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void numberFrequencyIsTheCorrectedChiSquare();
    void starFrequencyCombinesTheStarRanges();
    void runsTestCountsRunsAroundTheMedianSum();
    void autocorrelationIsLagOneOfTheSums();
    void overallVerdictFollowsTheTests();
    void biasedOrPatternedDrawsAreCaught_data();
    void biasedOrPatternedDrawsAreCaught();

private:
    TestServer _server;
    QJsonObject _answer;
    // A name that is not in the answer gives an empty object, whose numbers read as 0 and whose
    // texts read as empty.
    QJsonObject test(const char* name) const
    {
        return _answer[QStringLiteral("tests")][QLatin1String(name)].toObject();
    }
};

// QTest calls this once before the other tests and skips them if it fails, so they can rely on a
// filled _answer.
void TestRandomness::initTestCase()
{
    const TestReply reply = _server.get(QStringLiteral("/public/draws/ai/randomness-test"));
    QCOMPARE(reply.status, 200);
    _answer = reply.object();
    QCOMPARE(_answer[QStringLiteral("total_draws")].toInt(), static_cast<int>(shippedDraws().size()));
}

void TestRandomness::numberFrequencyIsTheCorrectedChiSquare()
{
    // One slot more than there are numbers, so that a number is its own index; slot 0 stays empty.
    std::vector<int> counts(51, 0);
    for (const ShippedDraw& d : shippedDraws())
        for (int n : d.numbers)
            ++counts[static_cast<std::size_t>(n)];
    const double expected = shippedDraws().size() * 5.0 / 50.0;
    double statistic = 0;
    for (int n = 1; n <= 50; ++n)
        statistic += std::pow(counts[static_cast<std::size_t>(n)] - expected, 2) / expected;
    // The five numbers of a draw are distinct, so counts vary less than in independent picks. Each
    // number has a chance of 0.1, so the plain statistic averages 50 * 0.9 = 45 instead of the 49
    // that its degrees of freedom call for; the factor restores that.
    statistic *= 49.0 / 45.0;

    const QJsonObject result = test("number_frequency");
    QVERIFY(std::abs(result[QStringLiteral("statistic")].toDouble() - statistic) < 1e-9);
    QCOMPARE(result[QStringLiteral("degrees_of_freedom")].toInt(), 49);
    QVERIFY(std::abs(result[QStringLiteral("p_value")].toDouble() - chiSquareP(statistic, 49)) < 1e-9);
    const QString method = result[QStringLiteral("method")].toString();
    QVERIFY2(method.contains(QLatin1String("scaled by 49/45")) && method.contains(QLatin1String("without replacement")),
             qPrintable(method));
}

void TestRandomness::starFrequencyCombinesTheStarRanges()
{
    double statistic = 0;
    int degrees = 0;
    // Both ends of a range are inclusive, so each range starts the day after the one before it
    // ends and no draw is counted twice.
    for (auto [from, to, top] :
         {std::tuple{QDate(2004, 1, 1), QDate(2011, 5, 9), 9}, std::tuple{QDate(2011, 5, 10), QDate(2016, 9, 26), 11},
          std::tuple{QDate(2016, 9, 27), QDate(2100, 1, 1), 12}}) {
        std::vector<int> counts(13, 0);
        int draws = 0;
        for (const ShippedDraw& d : shippedDraws())
            if (d.date >= from && d.date <= to) {
                ++draws;
                ++counts[static_cast<std::size_t>(d.stars[0])];
                ++counts[static_cast<std::size_t>(d.stars[1])];
            }
        const double expected = draws * 2.0 / top;
        double part = 0;
        for (int s = 1; s <= top; ++s)
            part += std::pow(counts[static_cast<std::size_t>(s)] - expected, 2) / expected;
        // The same correction for two distinct stars out of top: the plain sum averages top - 2
        // and is scaled to top - 1, a factor of 8/7 for nine stars. The scaled parts and their
        // degrees add up over the ranges, 8 + 10 + 11 = 29.
        statistic += part * (top - 1.0) / (top - 2.0);
        degrees += top - 1;
    }
    const QJsonObject result = test("star_frequency");
    QCOMPARE(result[QStringLiteral("degrees_of_freedom")].toInt(), degrees);
    QVERIFY(std::abs(result[QStringLiteral("statistic")].toDouble() - statistic) < 1e-9);
    QVERIFY(std::abs(result[QStringLiteral("p_value")].toDouble() - chiSquareP(statistic, degrees)) < 1e-9);
    QCOMPARE(result[QStringLiteral("eras")].toArray().size(), 3);
    QVERIFY(result[QStringLiteral("method")].toString().contains(QLatin1String("scaled by (M-1)/(M-2)")));
}

void TestRandomness::runsTestCountsRunsAroundTheMedianSum()
{
    std::vector<double> values = sums();
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2; // 1974 draws: even
    std::vector<bool> above;
    // Sums equal to the median belong to neither side and are dropped, so the draws around them
    // become neighbours.
    for (double v : values)
        if (v != median)
            above.push_back(v > median);
    // The first value opens a run and each change of side opens another: above, above, below,
    // above makes 3 runs.
    int runs = 1;
    for (std::size_t i = 1; i < above.size(); ++i)
        runs += above[i] != above[i - 1];
    const double n1 = static_cast<double>(std::count(above.begin(), above.end(), true));
    const double n2 = static_cast<double>(above.size()) - n1;
    const double mean = 2 * n1 * n2 / (n1 + n2) + 1;
    // With 10 values on each side the mean is 2 * 10 * 10 / 20 + 1 = 11 and the variance 10 * 9 /
    // 19, about 4.74.
    const double variance = (mean - 1) * (mean - 2) / (n1 + n2 - 1);
    const double z = (runs - mean) / std::sqrt(variance);

    const QJsonObject result = test("runs_test");
    QCOMPARE(result[QStringLiteral("runs")].toInt(), runs);
    QVERIFY(std::abs(result[QStringLiteral("p_value")].toDouble() - twoSidedP(z)) < 1e-9);
}

void TestRandomness::autocorrelationIsLagOneOfTheSums()
{
    const std::vector<double> x = sums();
    const double n = static_cast<double>(x.size());
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / n;
    double top = 0, bottom = 0;
    for (std::size_t t = 0; t < x.size(); ++t) {
        bottom += (x[t] - mean) * (x[t] - mean);
        if (t + 1 < x.size())
            top += (x[t] - mean) * (x[t + 1] - mean);
    }
    const double r = top / bottom;
    const QJsonObject result = test("autocorrelation");
    QVERIFY(std::abs(result[QStringLiteral("coefficient")].toDouble() - r) < 1e-12);
    // In independent draws the lag-one coefficient centres near -1/n with a spread of about
    // 1/sqrt(n). Adding 1/n and multiplying by sqrt(n) therefore turns it into a z value.
    QVERIFY(std::abs(result[QStringLiteral("p_value")].toDouble() - twoSidedP((r + 1 / n) * std::sqrt(n))) < 1e-9);
}

void TestRandomness::overallVerdictFollowsTheTests()
{
    const QJsonObject tests = _answer[QStringLiteral("tests")].toObject();
    QCOMPARE(tests.size(), 4);
    bool allPass = true;
    for (const QJsonValue& value : tests) {
        const QJsonObject t = value.toObject();
        const bool pass = t[QStringLiteral("p_value")].toDouble() >= RandomnessTests::kAlpha;
        const QString conclusion = t[QStringLiteral("conclusion")].toString();
        // Compares both ways: a passing p-value needs one of the favourable words, and a failing
        // one must not have any of them.
        QCOMPARE(pass, conclusion == QLatin1String("FAIR") || conclusion == QLatin1String("RANDOM") ||
                           conclusion == QLatin1String("INDEPENDENT"));
        allPass = allPass && pass;
    }
    QCOMPARE(_answer[QStringLiteral("overall_conclusion")].toString(),
             allPass ? QStringLiteral("FAIR") : QStringLiteral("NEEDS_REVIEW"));
}

void TestRandomness::biasedOrPatternedDrawsAreCaught_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("testName");
    QTest::addColumn<QString>("conclusion");

    QTest::newRow("number 7 every draw") << QStringLiteral("seven") << QStringLiteral("number_frequency")
                                         << QStringLiteral("BIASED");
    QTest::newRow("stars 1 and 2 only") << QStringLiteral("stars") << QStringLiteral("star_frequency")
                                        << QStringLiteral("BIASED");
    QTest::newRow("high and low sums alternate")
        << QStringLiteral("alternate") << QStringLiteral("runs_test") << QStringLiteral("NOT_RANDOM");
    QTest::newRow("high and low sums alternate, lag 1")
        << QStringLiteral("alternate") << QStringLiteral("autocorrelation") << QStringLiteral("DEPENDENT");
}

void TestRandomness::biasedOrPatternedDrawsAreCaught()
{
    QFETCH(QString, pattern);
    QFETCH(QString, testName);
    QFETCH(QString, conclusion);

    std::vector<Draw> draws = shippedAsServerDraws(600);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        Draw& d = draws[i];
        // Draws that already hold a 7 stay as they are; the others are replaced by a fixed set
        // that contains it, so 7 appears in all of them.
        if (pattern == QLatin1String("seven") && !d.hasNumber(7))
            d.numbers = {1, 7, 20, 30, 40};
        if (pattern == QLatin1String("stars"))
            d.stars = {1, 2};
        // Even positions sum to 227 and odd ones to 15, 16 or 17. The sums cross the median at
        // each step, giving far more runs than expected and a strongly negative lag-one
        // coefficient.
        if (pattern == QLatin1String("alternate"))
            d.numbers = i % 2 ? std::array{1, 2, 3, 4, 5 + static_cast<int>(i % 3)}
                              : std::array{40, 44, 46, 48, 49 + static_cast<int>(i % 2)};
    }
    const QJsonObject answer = RandomnessTests::run(draws);
    QCOMPARE(answer[QStringLiteral("tests")][testName][QStringLiteral("conclusion")].toString(), conclusion);
    // One failing test is enough to turn the overall verdict.
    QCOMPARE(answer[QStringLiteral("overall_conclusion")].toString(), QStringLiteral("NEEDS_REVIEW"));
}

QTEST_GUILESS_MAIN(TestRandomness)
#include "tst_randomness.moc"
