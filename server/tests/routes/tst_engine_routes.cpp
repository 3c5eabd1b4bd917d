#include "shipped_draws.h"
#include "test_server.h"

#include <QTest>

#include <cmath>
#include <map>

namespace {

// The order matters: the list test compares ids by position, while the other tests look engines up
// by id. A new engine needs its id here, or the size checks fail. Only baseline is expected to
// have is_pro false.
const QStringList kEngineIds = {QStringLiteral("nn1"), QStringLiteral("nn4"), QStringLiteral("nn3"),
                                QStringLiteral("ens1"), QStringLiteral("baseline")};

// Linear search for the first object whose key field equals id. The field name is a parameter
// because the engine list calls it "id" and the comparison calls it "engine_id".
QJsonObject byId(const QJsonArray& list, const char* key, const QString& id)
{
    for (const QJsonValue& v : list)
        if (v.toObject()[QLatin1String(key)].toString() == id)
            return v.toObject();
    // An unknown id gives an empty object, whose fields read as undefined and convert to 0, false
    // or an empty string.
    return {};
}

// Counts the picked balls that are among the drawn ones, whatever the order on either side.
// Picking 3, 17, 22, 40, 45 against a draw of 10, 14, 15, 19, 45 gives 1. A ball picked twice
// would count twice.
int matches(const QJsonArray& picked, const auto& drawn)
{
    int count = 0;
    for (const QJsonValue& v : picked)
        count += std::find(drawn.begin(), drawn.end(), v.toInt()) != drawn.end() ? 1 : 0;
    return count;
}

// The result points into the sequence that shippedDraws() returns, so it is usable only while that
// sequence lives. It is null when no draw has that ISO date, and callers must test for this before
// using it.
const ShippedDraw* shippedOn(const QString& date)
{
    for (const ShippedDraw& d : shippedDraws())
        if (d.date.toString(Qt::ISODate) == date)
            return &d;
    return nullptr;
}

} // namespace

// The engine endpoints: the list, the best engine, the scientific comparison,
// the battle and the per-ball explanation, all from one walk-forward backtest
// over the shipped history.
class TestEngineRoutes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by name once, before the test functions, and skips them if it fails.
    void initTestCase();
    void engineListCarriesEveryFieldTyped();
    void battleAgreesWithTheEngineFiguresOverEveryScoredDraw();
    void comparisonAndBestShowTheListsFigures();
    void battleIsDeterministicAndTakesAnEncodedDate();
    // Qt Test pairs a _data function with the test of the same name and runs the test once for
    // each row.
    void explanationComesFromTheRealHistory_data();
    void explanationComesFromTheRealHistory();
    void badRequestsGetA4xxDetail_data();
    void badRequestsGetA4xxDetail();

private:
    // One server instance answers the requests of all tests in this class; only the determinism
    // test starts a second one.
    TestServer _server;
    // Filled by initTestCase and only read afterwards.
    QJsonArray _engines;
};

void TestEngineRoutes::initTestCase()
{
    _server.buildEngineBacktest();
    const TestReply reply = _server.get(QStringLiteral("/public/draws/ai/engines"));
    QCOMPARE(reply.status, 200);
    _engines = reply.array();
}

void TestEngineRoutes::engineListCarriesEveryFieldTyped()
{
    // The size is compared first, so that kEngineIds[i] stays in range in the loop below.
    QCOMPARE(_engines.size(), kEngineIds.size());
    for (qsizetype i = 0; i < _engines.size(); ++i) {
        const QJsonObject e = _engines[i].toObject();
        QCOMPARE(e[QStringLiteral("id")].toString(), kEngineIds[i]);
        for (const char* text : {"name", "icon", "type", "framework"})
            QVERIFY2(e[QLatin1String(text)].isString() && !e[QLatin1String(text)].toString().isEmpty(), text);
        QVERIFY(e[QStringLiteral("features")].isArray() && !e[QStringLiteral("features")].toArray().isEmpty());
        for (const QJsonValue& f : e[QStringLiteral("features")].toArray())
            QVERIFY(f.isString());
        // toBool() turns a missing or wrongly typed value into false, which would satisfy this
        // line for baseline. The isBool() check that follows closes that gap.
        QCOMPARE(e[QStringLiteral("is_pro")].toBool(), kEngineIds[i] != QLatin1String("baseline"));
        QVERIFY(e[QStringLiteral("is_pro")].isBool() && e[QStringLiteral("has_real_data")].isBool());
        QCOMPARE(e[QStringLiteral("has_real_data")].toBool(), true);
        // 1924 predictions, the same number as the draws that the battle list must return and that
        // the hit rate is divided by.
        QCOMPARE(e[QStringLiteral("total_predictions")].toInteger(), 1974 - 50);
        for (const char* fraction : {"hit_rate", "consistency", "diversity_index", "p_value"}) {
            const QJsonValue v = e[QLatin1String(fraction)];
            QVERIFY2(v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 1, fraction);
        }
        QVERIFY(e[QStringLiteral("ai_vs_rng")].isDouble() && e[QStringLiteral("trend")].isDouble());
        QVERIFY(QStringLiteral("ABCDF").contains(e[QStringLiteral("grade")].toString()));
        // A type names what the engine is; none claims to be a neural network.
        for (const char* word : {"neural", "mlp", "lstm", "attention"})
            QVERIFY(!e[QStringLiteral("type")].toString().contains(QLatin1String(word), Qt::CaseInsensitive));
    }
}

// Every scored draw through the battle endpoint: the matches it reports,
// recounted against the CSV, add up to the hits of the engine list, and per
// block of 50 draws to the hits of its blocks.
void TestEngineRoutes::battleAgreesWithTheEngineFiguresOverEveryScoredDraw()
{
    const TestReply draws = _server.get(QStringLiteral("/public/draws/ai/battle/draws?limit=5000"));
    QCOMPARE(draws.status, 200);
    QCOMPARE(draws.array().size(), 1974 - 50);
    std::map<QString, int> hits;
    std::map<QString, std::map<QString, int>> hitsByDate;
    for (const QJsonValue& entry : draws.array()) {
        const QString date = entry.toObject()[QStringLiteral("date")].toString();
        const ShippedDraw* actual = shippedOn(date);
        QVERIFY2(actual, qPrintable(date));
        const QJsonObject battle = _server.get(QStringLiteral("/public/draws/ai/battle/") + date).object();
        int best = 0;
        for (const QJsonValue& r : battle[QStringLiteral("results")].toArray()) {
            const QJsonObject result = r.toObject();
            const int numbers = matches(result[QStringLiteral("predicted_nums")].toArray(), actual->numbers);
            const int stars = matches(result[QStringLiteral("predicted_stars")].toArray(), actual->stars);
            QCOMPARE(result[QStringLiteral("num_matches")].toInt(), numbers);
            QCOMPARE(result[QStringLiteral("star_matches")].toInt(), stars);
            hits[result[QStringLiteral("engine_id")].toString()] += numbers + stars;
            hitsByDate[result[QStringLiteral("engine_id")].toString()][date] = numbers + stars;
            best = std::max(best, numbers + stars);
        }
        for (const QJsonValue& r : battle[QStringLiteral("results")].toArray()) {
            const QJsonObject result = r.toObject();
            const int total =
                result[QStringLiteral("num_matches")].toInt() + result[QStringLiteral("star_matches")].toInt();
            QCOMPARE(result[QStringLiteral("is_winner")].toBool(), best > 0 && total == best);
        }
    }
    for (const QString& id : kEngineIds) {
        const QJsonObject e = byId(_engines, "id", id);
        QCOMPARE(e[QStringLiteral("number_hits")].toInt() + e[QStringLiteral("star_hits")].toInt(), hits[id]);
        QVERIFY(std::abs(e[QStringLiteral("hit_rate")].toDouble() - hits[id] / (7.0 * (1974 - 50))) < 1e-4);

        const QJsonArray blocks = e[QStringLiteral("blocks")].toArray();
        QCOMPARE(blocks.size(), (1974 - 50) / 50);
        const auto& byDate = hitsByDate[id];
        auto next = byDate.begin();
        for (const QJsonValue& b : blocks) {
            const QJsonObject block = b.toObject();
            QCOMPARE(block[QStringLiteral("from")].toString(), next->first);
            int blockHits = 0;
            for (int i = 0; i < 50; ++i, ++next)
                blockHits += next->second;
            QCOMPARE(block[QStringLiteral("to")].toString(), std::prev(next)->first);
            QCOMPARE(block[QStringLiteral("hits")].toInt(), blockHits);
            QVERIFY(std::abs(block[QStringLiteral("hit_rate")].toDouble() - blockHits / 350.0) < 1e-4);
            // Random keys match 0.5 numbers and 4 / stars of the era's stars per draw.
            const double chance = block[QStringLiteral("chance_hit_rate")].toDouble();
            QVERIFY2(chance > (0.5 + 4.0 / 12) / 7 - 1e-4 && chance < (0.5 + 4.0 / 9) / 7 + 1e-4,
                     qPrintable(QString::number(chance)));
        }
    }
}

// Looks each engine up in both replies and requires identical figures, then derives the grade, the
// overall flag and the best engine from those figures and compares them with what the server says.
void TestEngineRoutes::comparisonAndBestShowTheListsFigures()
{
    const TestReply comparison = _server.get(QStringLiteral("/public/draws/ai/scientific-comparison"));
    QCOMPARE(comparison.status, 200);
    const QJsonArray compared = comparison.object()[QStringLiteral("engines")].toArray();
    QCOMPARE(compared.size(), kEngineIds.size());
    bool anyBeatsChance = false;
    for (const QString& id : kEngineIds) {
        const QJsonObject listed = byId(_engines, "id", id);
        const QJsonObject c = byId(compared, "engine_id", id);
        // These are JSON value comparisons, exact in type and value, so a figure rounded
        // differently in one of the two replies fails.
        for (const char* figure : {"grade", "diversity_index", "hit_rate", "ai_vs_rng", "p_value", "beats_chance"})
            QCOMPARE(c[QLatin1String(figure)], listed[QLatin1String(figure)]);
        const double p = c[QStringLiteral("p_value")].toDouble();
        // The bounds are exclusive and tried from the smallest up. A p-value of 0.03 fails the
        // first two and gives C, exactly 0.05 gives D, and 0.5 or more gives F.
        const QString grade = p < 0.001  ? QStringLiteral("A")
                              : p < 0.01 ? QStringLiteral("B")
                              : p < 0.05 ? QStringLiteral("C")
                              : p < 0.5  ? QStringLiteral("D")
                                         : QStringLiteral("F");
        QCOMPARE(c[QStringLiteral("grade")].toString(), grade);
        anyBeatsChance = anyBeatsChance || c[QStringLiteral("beats_chance")].toBool();
    }
    // The overall flag must be the logical OR of the engines' own flags.
    QCOMPARE(comparison.object()[QStringLiteral("any_beats_chance")].toBool(), anyBeatsChance);

    const TestReply best = _server.get(QStringLiteral("/public/draws/ai/best"));
    QCOMPARE(best.status, 200);
    const QString bestId = best.object()[QStringLiteral("engine_id")].toString();
    // Starts below any possible rate, so that an engine with a rate of 0 can still be chosen.
    double highest = -1;
    QString expected;
    for (const QJsonValue& v : _engines) {
        const QJsonObject e = v.toObject();
        // Engines without is_pro, such as baseline, cannot be the best even with the highest rate.
        // The strict comparison keeps the earlier engine in list order when two rates are equal.
        if (e[QStringLiteral("is_pro")].toBool() && e[QStringLiteral("hit_rate")].toDouble() > highest) {
            highest = e[QStringLiteral("hit_rate")].toDouble();
            expected = e[QStringLiteral("id")].toString();
        }
    }
    QCOMPARE(bestId, expected);
    QCOMPARE(best.object()[QStringLiteral("hit_rate")], byId(_engines, "id", bestId)[QStringLiteral("hit_rate")]);
}

void TestEngineRoutes::battleIsDeterministicAndTakesAnEncodedDate()
{
    const TestReply draws = _server.get(QStringLiteral("/public/draws/ai/battle/draws"));
    QCOMPARE(draws.status, 200);
    // The default length of the list when no limit is given.
    QCOMPARE(draws.array().size(), 30);
    // The list runs from the newest draw, while shippedDraws() ends with it, hence first() here
    // against back() there.
    const QJsonObject newest = draws.array().first().toObject();
    QCOMPARE(newest[QStringLiteral("date")].toString(), shippedDraws().back().date.toString(Qt::ISODate));
    QCOMPARE(newest[QStringLiteral("draw_number")].toString(), QStringLiteral("067/2026"));

    const TestReply plain = _server.get(QStringLiteral("/public/draws/ai/battle/2026-08-21"));
    // %2D is the percent-encoded hyphen, so both paths name the same date and must give the same
    // answer.
    const TestReply encoded = _server.get(QStringLiteral("/public/draws/ai/battle/2026%2D08%2D21"));
    QCOMPARE(plain.status, 200);
    QCOMPARE(encoded.body, plain.body);
    TestServer restarted; // another data folder, another process life
    // Whole bodies are compared, so a different field order or number format fails as well as a
    // different prediction.
    QCOMPARE(restarted.get(QStringLiteral("/public/draws/ai/battle/2026-08-21")).body, plain.body);

    const QJsonObject battle = plain.object();
    QCOMPARE(battle[QStringLiteral("draw_date")].toString(), QStringLiteral("2026-08-21"));
    // The parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(battle[QStringLiteral("actual_nums")].toArray(), (QJsonArray{10, 14, 15, 19, 45}));
    QCOMPARE(battle[QStringLiteral("actual_stars")].toArray(), (QJsonArray{4, 12}));
    QCOMPARE(battle[QStringLiteral("results")].toArray().size(), kEngineIds.size());
    for (const QJsonValue& r : battle[QStringLiteral("results")].toArray()) {
        const QJsonObject result = r.toObject();
        QVERIFY(result[QStringLiteral("is_winner")].isBool());
        QCOMPARE(result[QStringLiteral("predicted_nums")].toArray().size(), 5);
        QCOMPARE(result[QStringLiteral("predicted_stars")].toArray().size(), 2);
    }
}

void TestEngineRoutes::explanationComesFromTheRealHistory_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("auto") << QStringLiteral("auto");
    QTest::newRow("frequency") << QStringLiteral("nn1");
    QTest::newRow("gap") << QStringLiteral("nn4");
    QTest::newRow("baseline") << QStringLiteral("baseline");
    QTest::newRow("unknown id, as auto") << QStringLiteral("oracle");
}

void TestEngineRoutes::explanationComesFromTheRealHistory()
{
    QFETCH(QString, engine);
    const QJsonArray numbers{3, 17, 22, 40, 45}, stars{2, 12};
    const TestReply reply =
        _server.post(QStringLiteral("/public/draws/ai/explain"), QJsonObject{{QStringLiteral("numbers"), numbers},
                                                                             {QStringLiteral("stars"), stars},
                                                                             {QStringLiteral("engine_id"), engine}});
    QCOMPARE(reply.status, 200);
    // "auto" and an unknown id are explained by the engine the service rates best.
    const QString best =
        _server.get(QStringLiteral("/public/draws/ai/best")).object()[QStringLiteral("engine_id")].toString();
    QVERIFY(!best.isEmpty());
    const bool named = engine != QLatin1String("auto") && engine != QLatin1String("oracle");
    QCOMPARE(reply.object()[QStringLiteral("engine_id")].toString(), named ? engine : best);
    const QJsonObject all = _server.get(QStringLiteral("/public/draws/statistics?start_date=2004-02-13")).object();
    for (const char* kind : {"numbers", "stars"}) {
        const QJsonArray items = reply.object()[QLatin1String(kind)].toArray();
        QCOMPARE(items.size(), QLatin1String(kind) == QLatin1String("numbers") ? 5 : 2);
        const QJsonArray frequencies = all[QLatin1String(kind)][QStringLiteral("frequencies")].toArray();
        for (const QJsonValue& v : items) {
            const QJsonObject item = v.toObject();
            const int ball = item[QStringLiteral("number")].toInt();
            QJsonObject statistics;
            for (const QJsonValue& f : frequencies)
                if (f[QStringLiteral("number")].toInt() == ball)
                    statistics = f.toObject();
            QVERIFY(!statistics.isEmpty());
            int count = 0;
            for (const ShippedDraw& d : shippedDraws())
                count += QLatin1String(kind) == QLatin1String("numbers")
                             ? static_cast<int>(std::count(d.numbers.begin(), d.numbers.end(), ball))
                             : static_cast<int>(std::count(d.stars.begin(), d.stars.end(), ball));
            QCOMPARE(item[QStringLiteral("frequency")].toInt(), count);
            QCOMPARE(item[QStringLiteral("gap")], statistics[QStringLiteral("gap")]);
            const double confidence = item[QStringLiteral("confidence")].toDouble();
            QVERIFY(confidence >= 0 && confidence <= 1);
            if (engine == QLatin1String("baseline"))
                QCOMPARE(confidence, 0.5);
            const QJsonArray reasons = item[QStringLiteral("reasons")].toArray();
            QVERIFY(reasons.size() >= 3);
            for (const QJsonValue& reason : reasons)
                QVERIFY(reason.isString() && !reason.toString().isEmpty());
        }
    }
    // The gap engine prefers the balls that have stayed out longer.
    if (engine == QLatin1String("nn4")) {
        const QJsonArray items = reply.object()[QStringLiteral("numbers")].toArray();
        for (const QJsonValue& a : items)
            for (const QJsonValue& b : items)
                if (a[QStringLiteral("gap")].toInt() > b[QStringLiteral("gap")].toInt())
                    QVERIFY(a[QStringLiteral("confidence")].toDouble() > b[QStringLiteral("confidence")].toDouble());
    }
}

void TestEngineRoutes::badRequestsGetA4xxDetail_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body"); // empty: GET
    QTest::addColumn<int>("status");

    const QString battle = QStringLiteral("/public/draws/ai/battle/");
    QTest::newRow("battle: not a date") << battle + QStringLiteral("yesterday") << QByteArray() << 422;
    QTest::newRow("battle: impossible date") << battle + QStringLiteral("2026-02-30") << QByteArray() << 422;
    QTest::newRow("battle: no draw that day") << battle + QStringLiteral("2026-08-22") << QByteArray() << 404;
    QTest::newRow("battle: initial history") << battle + QStringLiteral("2004-02-13") << QByteArray() << 404;
    QTest::newRow("battle draws: limit 0") << battle + QStringLiteral("draws?limit=0") << QByteArray() << 422;
    const QString explain = QStringLiteral("/public/draws/ai/explain");
    QTest::newRow("explain: malformed JSON") << explain << QByteArray("{\"numbers\": [1,") << 400;
    QTest::newRow("explain: a list, not an object") << explain << QByteArray("[1,2,3]") << 400;
    QTest::newRow("explain: four numbers") << explain << QByteArray(R"({"numbers":[1,2,3,4],"stars":[1,2]})") << 422;
    QTest::newRow("explain: repeated number")
        << explain << QByteArray(R"({"numbers":[1,2,3,4,4],"stars":[1,2]})") << 422;
    QTest::newRow("explain: number 51") << explain << QByteArray(R"({"numbers":[1,2,3,4,51],"stars":[1,2]})") << 422;
    QTest::newRow("explain: star 13") << explain << QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,13]})") << 422;
    QTest::newRow("explain: 11 numbers with 12 stars")
        << explain << QByteArray(R"({"numbers":[1,2,3,4,5,6,7,8,9,10,11],"stars":[1,2,3,4,5,6,7,8,9,10,11,12]})")
        << 422;
    QTest::newRow("explain: 7 numbers with 10 stars")
        << explain << QByteArray(R"({"numbers":[1,2,3,4,5,6,7],"stars":[1,2,3,4,5,6,7,8,9,10]})") << 422;
    QTest::newRow("explain: numbers as texts")
        << explain << QByteArray(R"({"numbers":["1","2","3","4","5"],"stars":[1,2]})") << 422;
    QTest::newRow("explain: engine id not a text")
        << explain << QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"engine_id":7})") << 422;
}

void TestEngineRoutes::badRequestsGetA4xxDetail()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // An empty body selects GET, so this table cannot express a POST without a body. postRaw takes
    // bytes, which allows malformed JSON.
    const TestReply reply = body.isEmpty() ? _server.get(path) : _server.postRaw(path, body);
    QCOMPARE(reply.status, status);
    QVERIFY2(!reply.detail().isEmpty(), reply.body.constData());
}

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEngineRoutes)
#include "tst_engine_routes.moc"
