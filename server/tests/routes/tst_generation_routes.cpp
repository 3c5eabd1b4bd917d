#include "engines/past_combinations.h"
#include "engines/popularity_model.h"
#include "shipped_draws.h"
#include "test_server.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Builds a request body without an engine_id; tests that want a certain engine insert it
// afterwards.
QJsonObject bet(int count, const QString& type, int numbers, int stars)
{
    return {{QStringLiteral("count"), count},
            {QStringLiteral("bet_type"), type},
            {QStringLiteral("selected_nums_count"), numbers},
            {QStringLiteral("selected_stars_count"), stars}};
}

// An entry that is not an integer becomes 0, which the range check on the keys then rejects.
std::vector<int> ints(const QJsonArray& array)
{
    std::vector<int> out;
    for (const QJsonValue& v : array)
        out.push_back(v.toInt());
    return out;
}

} // namespace

// Key generation: the game's limits, the keys' form, and the anti-crowding
// engine's effect measured with the popularity model.
class TestGenerationRoutes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { _server.buildEngineBacktest(); }
    void betsWithinTheLimitsGetKeys_data();
    void betsWithinTheLimitsGetKeys();
    void betsOutsideTheLimitsAreRefused_data();
    void betsOutsideTheLimitsAreRefused();
    void theNamedEngineGenerates_data();
    void theNamedEngineGenerates();
    void keysAreNotReproducible();
    void keysAreLessPopularThanRandomOnes();

private:
    TestServer _server;
};

void TestGenerationRoutes::betsWithinTheLimitsGetKeys_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("stars");
    // Combinations of one key: the ways to choose 5 of its numbers times the ways to choose 2 of
    // its stars. For 6+12 that is 6 x 66 = 396.
    QTest::addColumn<int>("combinations");

    QTest::newRow("simple, as the client asks") << bet(1, QStringLiteral("simples"), 5, 2) << 1 << 5 << 2 << 1;
    // Fields left out take the values of a simple bet: one key, 5 numbers, 2 stars.
    QTest::newRow("simple, counts left out")
        << QJsonObject{{QStringLiteral("bet_type"), QStringLiteral("simples")}} << 1 << 5 << 2 << 1;
    QTest::newRow("multiple 5+2") << bet(1, QStringLiteral("multipla"), 5, 2) << 1 << 5 << 2 << 1;
    QTest::newRow("multiple 6+12") << bet(1, QStringLiteral("multipla"), 6, 12) << 1 << 6 << 12 << 396;
    // 21 x 36 = 756, the largest count accepted in this table; the smallest one above it that is
    // refused below is 8+6 with 840.
    QTest::newRow("multiple 7+9") << bet(1, QStringLiteral("multipla"), 7, 9) << 1 << 7 << 9 << 756;
    // Two keys are asked for, yet 560 (56 x 10) is expected on each, because the figure is per key
    // and not per request.
    QTest::newRow("multiple 8+5") << bet(2, QStringLiteral("multipla"), 8, 5) << 2 << 8 << 5 << 560;
    QTest::newRow("multiple 11+2") << bet(1, QStringLiteral("multipla"), 11, 2) << 1 << 11 << 2 << 462;
    // Ten keys are accepted and eleven are refused in the other table, which pins the upper limit
    // from both sides.
    QTest::newRow("ten keys") << bet(10, QStringLiteral("multipla"), 9, 4) << 10 << 9 << 4 << 756;
}

void TestGenerationRoutes::betsWithinTheLimitsGetKeys()
{
    QFETCH(QJsonObject, body);
    QFETCH(int, keys);
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QFETCH(int, combinations);
    const TestReply reply = _server.post(QStringLiteral("/predict/next"), body);
    QCOMPARE(reply.status, 200);
    const QJsonArray list = reply.object()[QStringLiteral("keys")].toArray();
    QCOMPARE(list.size(), keys);
    for (const QJsonValue& v : list) {
        const QJsonObject key = v.toObject();
        const std::vector<int> n = ints(key[QStringLiteral("numbers")].toArray());
        const std::vector<int> s = ints(key[QStringLiteral("stars")].toArray());
        // The sizes are checked before the balls because front() and back() below need non-empty
        // vectors.
        QCOMPARE(static_cast<int>(n.size()), numbers);
        QCOMPARE(static_cast<int>(s.size()), stars);
        // adjacent_find sees only neighbouring duplicates, so it proves the balls distinct only
        // once they are known to be sorted.
        QVERIFY(std::is_sorted(n.begin(), n.end()) && std::adjacent_find(n.begin(), n.end()) == n.end());
        QVERIFY(std::is_sorted(s.begin(), s.end()) && std::adjacent_find(s.begin(), s.end()) == s.end());
        // In a sorted list the first and last balls bound all the others.
        QVERIFY(n.front() >= 1 && n.back() <= 50 && s.front() >= 1 && s.back() <= 12);
        const QJsonValue score = key[QStringLiteral("exclusivity_score")];
        QVERIFY(score.isDouble() && score.toDouble() >= 0 && score.toDouble() <= 1);
        // The level is derived from the reported score by the model's own function, so the
        // thresholds are not repeated here.
        QCOMPARE(key[QStringLiteral("exclusivity_level")].toString(),
                 server::PopularityModel::levelFor(score.toDouble()));
        QCOMPARE(key[QStringLiteral("combinations")].toInt(), combinations);
    }
}

void TestGenerationRoutes::betsOutsideTheLimitsAreRefused_data()
{
    // Bodies are raw bytes so that the table can also hold malformed and empty ones.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    // Each count is accepted in some other bet, but together they make 56 x 15 = 840 combinations.
    QTest::newRow("8 numbers, 6 stars") << QJsonDocument(bet(1, QStringLiteral("multipla"), 8, 6)).toJson() << 422;
    // 11 numbers pass with 2 stars; a third star triples the combinations from 462 to 1386.
    QTest::newRow("11 numbers, 3 stars") << QJsonDocument(bet(1, QStringLiteral("multipla"), 11, 3)).toJson() << 422;
    QTest::newRow("12 numbers") << QJsonDocument(bet(1, QStringLiteral("multipla"), 12, 2)).toJson() << 422;
    QTest::newRow("4 numbers") << QJsonDocument(bet(1, QStringLiteral("multipla"), 4, 2)).toJson() << 422;
    QTest::newRow("1 star") << QJsonDocument(bet(1, QStringLiteral("multipla"), 5, 1)).toJson() << 422;
    QTest::newRow("simple with 6 numbers") << QJsonDocument(bet(1, QStringLiteral("simples"), 6, 2)).toJson() << 422;
    QTest::newRow("unknown bet type") << QJsonDocument(bet(1, QStringLiteral("dupla"), 5, 2)).toJson() << 422;
    QTest::newRow("no keys") << QJsonDocument(bet(0, QStringLiteral("simples"), 5, 2)).toJson() << 422;
    QTest::newRow("eleven keys") << QJsonDocument(bet(11, QStringLiteral("simples"), 5, 2)).toJson() << 422;
    QTest::newRow("count as text")
        << QByteArray(R"({"count":"1","bet_type":"simples","selected_nums_count":5,"selected_stars_count":2})") << 422;
    // A fraction is refused, not cut down to 5.
    QTest::newRow("fractional numbers count")
        << QByteArray(R"({"count":1,"bet_type":"multipla","selected_nums_count":5.5,"selected_stars_count":2})") << 422;
    QTest::newRow("malformed JSON") << QByteArray(R"({"count":1,)") << 400;
    // This test always posts, so an empty body here means a POST without content.
    QTest::newRow("empty body") << QByteArray() << 400;
    // An engine id of the wrong type is an error, while an unknown text is treated as auto in the
    // engine test.
    QTest::newRow("engine id not a text")
        << QByteArray(R"({"count":1,"bet_type":"simples","engine_id":["nn1"]})") << 422;
}

void TestGenerationRoutes::betsOutsideTheLimitsAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const TestReply reply = _server.postRaw(QStringLiteral("/predict/next"), body);
    QCOMPARE(reply.status, status);
    QVERIFY2(!reply.detail().isEmpty(), reply.body.constData());
}

void TestGenerationRoutes::theNamedEngineGenerates_data()
{
    QTest::addColumn<QJsonValue>("engine");
    QTest::addColumn<QString>("used"); // empty: the best engine
    QTest::newRow("frequency") << QJsonValue(QStringLiteral("nn1")) << QStringLiteral("nn1");
    QTest::newRow("gap") << QJsonValue(QStringLiteral("nn4")) << QStringLiteral("nn4");
    QTest::newRow("anti-crowding") << QJsonValue(QStringLiteral("nn3")) << QStringLiteral("nn3");
    QTest::newRow("ensemble") << QJsonValue(QStringLiteral("ens1")) << QStringLiteral("ens1");
    QTest::newRow("auto") << QJsonValue(QStringLiteral("auto")) << QString();
    QTest::newRow("not named") << QJsonValue() << QString();
    QTest::newRow("unknown id, as auto") << QJsonValue(QStringLiteral("anti_crowding")) << QString();
}

void TestGenerationRoutes::theNamedEngineGenerates()
{
    QFETCH(QJsonValue, engine);
    QFETCH(QString, used);
    // The best engine depends on the backtest, so the expected id is asked from the server and not
    // fixed in the table.
    if (used.isEmpty())
        used = _server.get(QStringLiteral("/public/draws/ai/best")).object()[QStringLiteral("engine_id")].toString();
    // An empty expectation would match a reply that lacks the engine_id.
    QVERIFY(!used.isEmpty());
    QJsonObject body = bet(2, QStringLiteral("multipla"), 7, 2);
    if (!engine.isUndefined())
        body.insert(QStringLiteral("engine_id"), engine);
    const TestReply reply = _server.post(QStringLiteral("/predict/next"), body);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object()[QStringLiteral("engine_id")].toString(), used);
    for (const QJsonValue& key : reply.object()[QStringLiteral("keys")].toArray())
        QCOMPARE(key[QStringLiteral("engine_id")].toString(), used);
}

// Sends the same request twice. A generator with a fixed seed would return equal lists and fail;
// single keys that occur in both lists do no harm, since the lists are compared whole.
void TestGenerationRoutes::keysAreNotReproducible()
{
    const auto keys = [this] {
        return _server.post(QStringLiteral("/predict/next"), bet(10, QStringLiteral("multipla"), 5, 2))
            .object()[QStringLiteral("keys")]
            .toArray();
    };
    QVERIFY(keys() != keys());
}

// Keys drawn uniformly at random, scored by the same model, are more often
// crowded than the engine's: the engine keeps the least played of its candidates.
void TestGenerationRoutes::keysAreLessPopularThanRandomOnes()
{
    const std::vector<server::Draw> draws = shippedAsServerDraws();
    const server::PastCombinations past(draws);
    // The fixed seed makes the random side the same from run to run, so only the engine's side
    // varies.
    std::mt19937 random(20260821);
    std::vector<int> balls(50);
    std::iota(balls.begin(), balls.end(), 1);
    double randomScore = 0, engineScore = 0;
    constexpr int kKeys = 50;
    for (int k = 0; k < kKeys; ++k) {
        std::shuffle(balls.begin(), balls.end(), random);
        // The first five of the shuffled balls are distinct and equally likely; they are sorted to
        // have the form of a generated key.
        std::vector<int> numbers(balls.begin(), balls.begin() + 5);
        std::sort(numbers.begin(), numbers.end());
        // Cycles through six pairs from 1 and 7 up to 6 and 12, each distinct, in order and within
        // 1 to 12.
        const std::vector<int> stars{1 + k % 6, 7 + k % 6};
        // Each score is divided by the number of keys as it is added, so the sum ends as the mean.
        randomScore += server::PopularityModel::assess(numbers, stars, draws, past).exclusivity / kKeys;
    }
    QJsonObject antiCrowding = bet(10, QStringLiteral("simples"), 5, 2);
    antiCrowding.insert(QStringLiteral("engine_id"), QStringLiteral("nn3"));
    // Five requests of ten keys, the most one request may ask for, make up the same 50 keys as on
    // the random side. The division stays at 50, so missing keys lower the engine's mean and
    // cannot help it pass.
    for (int k = 0; k < kKeys / 10; ++k) {
        const TestReply reply = _server.post(QStringLiteral("/predict/next"), antiCrowding);
        for (const QJsonValue& key : reply.object()[QStringLiteral("keys")].toArray())
            engineScore += key[QStringLiteral("exclusivity_score")].toDouble() / kKeys;
    }
    // A higher exclusivity means a less popular key. The margin of 0.1 asks for a clear effect: a
    // random mean of 0.50 needs an engine mean above 0.60.
    QVERIFY2(engineScore > randomScore + 0.1, qPrintable(QStringLiteral("%1 vs %2").arg(engineScore).arg(randomScore)));
}

QTEST_GUILESS_MAIN(TestGenerationRoutes)
#include "tst_generation_routes.moc"
