#include "platform/app_config.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "support/fake_backend.h"
#include "support/log_capture.h"
#include "support/test_environment.h"

#include <QJsonDocument>
#include <QTest>

#include <QCoroTask>

#include <functional>

using namespace std::chrono_literals;

namespace {

// One client operation as the sweeps see it: how to call it, where it goes,
// and whether what it yielded is its empty result.
struct Operation {
    // Labels the data rows and the failure messages.
    const char* name;
    QByteArray method;
    // The path without its query, which is how replies are registered; requests are recorded with
    // the full target, query included.
    QByteArray path;
    // The malformed-answer rows are derived from this text. Its first character tells whether the
    // operation expects an array, and its first half serves as the truncated answer.
    QByteArray goodAnswer; // a well-formed 200 answer
    // Makes the call, waits for it to finish and returns true if nothing usable came back. An
    // exception would escape from here and fail the test.
    std::function<bool(ApiService&)> yieldsEmpty;
    // Whether the operation reads fields of the answer itself; the others hand
    // the decoded object to their caller unexamined.
    bool readsFields = true;
};

// A list operation's empty result: none, or no element left.
template <typename T> bool isEmpty(const std::optional<QList<T>>& list)
{
    // No list and a list with no elements count as the same thing, because a malformed answer may
    // end either way.
    return !list || list->isEmpty();
}

const QList<Operation>& operations()
{
    // requestsAsSent_data() refers to these entries by position, for example 1 for getDrawsList
    // and 9 for getFullStatistics. Inserting or moving an entry shifts those numbers, so new ones
    // belong at the end unless the rows are changed as well.
    static const QList<Operation> list{
        {"getLatestDraw", "GET", "/public/draws/latest", R"({"latest_draw_number":"045/2025","n1":1})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getLatestDraw());
         }},
        {"getDrawsList", "GET", "/public/draws/resultados", R"([{"draw_number":1,"draw_date":"2025-01-03"}])",
         [](ApiService& api) {
             return isEmpty(QCoro::waitFor(api.getDrawsList(1)));
         }},
        {"getNextJackpot", "GET", "/public/draws/next-jackpot", R"({"jackpot_euros":17000000,"source":"x"})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getNextJackpot());
         }},
        {"checkHealth", "GET", "/health", R"({"status":"ok"})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.checkHealth());
         }},
        {"generateSimpleKey", "POST", "/predict/next", R"({"keys":[{"numbers":[1,2,3,4,5],"stars":[1,2]}]})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.generateSimpleKey());
         }},
        {"generateMultipleKey", "POST", "/predict/next", R"({"keys":[{"numbers":[1,2,3,4,5,6],"stars":[1,2,3]}]})",
         [](ApiService& api) {
             // Six numbers and three stars have to show up as the two counts in the request body,
             // which a row of requestsAsSent_data() checks.
             return !QCoro::waitFor(api.generateMultipleKey(6, 3));
         }},
        {"getAIEngines", "GET", "/public/draws/ai/engines", R"([{"id":"nn1"}])",
         [](ApiService& api) {
             return isEmpty(QCoro::waitFor(api.getAIEngines()));
         }},
        {"getBestEngine", "GET", "/public/draws/ai/best", R"({"engine_id":"nn3"})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getBestEngine());
         }},
        {"getXAIExplanation", "POST", "/public/draws/ai/explain", R"({"numbers":[],"stars":[]})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getXAIExplanation({1, 2, 3, 4, 5}, {1, 2}));
         }},
        {"getFullStatistics", "GET", "/public/draws/statistics", R"({"period":{"total_draws":3}})",
         [](ApiService& api) {
             // The date becomes start_date=2004-02-13 in the query, without a time.
             return !QCoro::waitFor(api.getFullStatistics(TestEnvironment::local(2004, 2, 13)));
         }},
        {"getScientificComparison", "GET", "/public/draws/ai/scientific-comparison",
         R"({"engines":[{"engine_id":"nn1","grade":"C"}]})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getScientificComparison());
         }},
        {"getRandomnessTest", "GET", "/public/draws/ai/randomness-test", R"({"tests":{},"total_draws":3})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getRandomnessTest());
         }},
        {"getBattleDraws", "GET", "/public/draws/ai/battle/draws", R"([{"date":"2025-03-07"}])",
         [](ApiService& api) {
             return isEmpty(QCoro::waitFor(api.getBattleDraws()));
         }},
        {"getBattleResults", "GET", "/public/draws/ai/battle/2025-03-07", R"({"draw_date":"2025-03-07"})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getBattleResults(QStringLiteral("2025-03-07")));
         }},
        {"getM1lhaoResults", "GET", "/public/m1lhao/resultados", R"([{"draw_date":"2025-03-07","code":"ABC 12345"}])",
         [](ApiService& api) {
             // This call returns a plain list, not an optional one, so a failure and an honest
             // empty answer look alike to the caller.
             return QCoro::waitFor(api.getM1lhaoResults(QStringLiteral("PT"))).isEmpty();
         }},
        {"getM1lhaoLatest", "GET", "/public/m1lhao/latest", R"({"code":"ABC 12345"})",
         [](ApiService& api) {
             return !QCoro::waitFor(api.getM1lhaoLatest(QStringLiteral("PT")));
         }},
        {"searchM1lhaoCode", "GET", "/public/m1lhao/search", R"({"found":true,"matches":[]})",
         [](ApiService& api) {
             // An answer with no matches is still a result; only a missing search result counts as
             // empty.
             return !QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("ABC 12345")));
         }},
        {"getCloudHistory", "GET", "/api/keys/history", R"([{"numbers":[1,2,3,4,5],"stars":[1,2]}])",
         [](ApiService& api) {
             return QCoro::waitFor(api.getCloudHistory()).keys.isEmpty();
         }},
        {"syncFavoriteHashes", "POST", "/api/keys/favorites/sync", R"({"synced":1})",
         [](ApiService& api) { return !QCoro::waitFor(api.syncFavoriteHashes({QStringLiteral("1-2-3-4-5_1-2")})); },
         false},
        {"sendSupportMessage", "POST", "/api/support/send", R"({"success":true})",
         [](ApiService& api) {
             // A result object comes back in any case, so failure shows in its success flag.
             return !QCoro::waitFor(api.sendSupportMessage(QStringLiteral("m"), QStringLiteral("s"),
                                                           QStringLiteral("general"), std::nullopt, std::nullopt))
                         .success;
         }},
    };
    return list;
}

// An answer holding one good and one malformed list element, and how many
// elements of that list the operation kept.
struct ElementCase {
    // Has to equal the operation name used in the log, because the test builds the expected
    // "skipped" prefix from it.
    const char* name;
    QByteArray method;
    QByteArray path;
    QByteArray body;
    // Returns the number of elements kept, or, for calls with an optional result, -1 when the
    // whole answer was rejected. That differs from 0, where the answer was accepted but none of
    // its elements survived.
    std::function<qsizetype(ApiService&)> kept;
    // How the log line names the element left out.
    const char* where = "[1]";
};

const QList<ElementCase>& elementCases()
{
    // Works for an optional holding anything with size(). Operations whose list sits inside a
    // record, or is not optional, count it themselves.
    const auto count = [](const auto& result) -> qsizetype {
        return result ? result->size() : -1;
    };
    // Built once on first use. The lambdas copy count instead of referring to it, since they are
    // called long after this function has returned.
    static const QList<ElementCase> list{
        {"getDrawsList", "GET", "/public/draws/resultados",
         R"([{"draw_date":"2025-01-03","n1":1},{"draw_date":"2025-01-07","n1":"one"}])",
         [count](ApiService& api) {
             // The second draw has the text "one" where a number belongs.
             return count(QCoro::waitFor(api.getDrawsList(2)));
         }},
        {"getAIEngines", "GET", "/public/draws/ai/engines", R"([{"id":"nn1"},"nn2"])",
         [count](ApiService& api) {
             // Here the bad element is a string where an object belongs.
             return count(QCoro::waitFor(api.getAIEngines()));
         }},
        {"getXAIExplanation", "POST", "/public/draws/ai/explain",
         R"({"numbers":[{"number":1,"gap":3},{"confidence":0.5}],"stars":[]})",
         [](ApiService& api) {
             const auto explanation = QCoro::waitFor(api.getXAIExplanation({1, 2, 3, 4, 5}, {1, 2}));
             // The second entry has a confidence but no number, so a missing field is enough to
             // drop it.
             return explanation ? explanation->numbers.size() : -1;
         }},
        {"getFullStatistics", "GET", "/public/draws/statistics",
         R"({"numbers":{"frequencies":[{"number":1,"count":2,"gap":0},{"number":2,"count":"two"}]}})",
         [](ApiService& api) {
             const auto stats = QCoro::waitFor(api.getFullStatistics(TestEnvironment::local(2004, 2, 13)));
             // The bad element lies two levels down, in numbers.frequencies, and must cost neither
             // its neighbour nor the rest of the statistics.
             return stats ? stats->numbers.frequencies.size() : -1;
         }},
        {"getScientificComparison", "GET", "/public/draws/ai/scientific-comparison",
         R"({"engines":[{"engine_id":"nn1","grade":"F"},5]})",
         [](ApiService& api) {
             const auto comparison = QCoro::waitFor(api.getScientificComparison());
             return comparison ? comparison->engines.size() : -1;
         }},
        {"getRandomnessTest", "GET", "/public/draws/ai/randomness-test",
         R"({"tests":{"runs_test":{"conclusion":"RANDOM","p_value":0.4},"odd":3},"total_draws":9})",
         [](ApiService& api) {
             const auto report = QCoro::waitFor(api.getRandomnessTest());
             // The tests form an object and not an array, so the bad entry is identified by its
             // key; the log line is expected to say "tests.odd" instead of an index.
             return report ? report->tests.size() : -1;
         },
         "tests.odd"},
        {"getBattleDraws", "GET", "/public/draws/ai/battle/draws", R"([{"date":"2025-03-07"},{"draw_number":"x"}])",
         [count](ApiService& api) {
             return count(QCoro::waitFor(api.getBattleDraws()));
         }},
        {"getBattleResults", "GET", "/public/draws/ai/battle/2025-03-07",
         R"({"draw_date":"2025-03-07","results":[{"engine_id":"nn1","num_matches":1},{"engine_id":7}]})",
         [](ApiService& api) {
             const auto battle = QCoro::waitFor(api.getBattleResults(QStringLiteral("2025-03-07")));
             // The second result gives its engine_id as the number 7 and not as text.
             return battle ? battle->results.size() : -1;
         }},
        {"getM1lhaoResults", "GET", "/public/m1lhao/resultados",
         R"([{"draw_date":"2025-03-07","code":"ABC 12345"},{"draw_date":"2025-03-14","draw_number":47}])",
         [](ApiService& api) {
             // The second result has a draw number but no code, and a result without a code is
             // dropped.
             return QCoro::waitFor(api.getM1lhaoResults(QStringLiteral("PT"))).size();
         }},
        {"searchM1lhaoCode", "GET", "/public/m1lhao/search", R"({"found":true,"matches":[{"code":"A 1"},[]]})",
         [](ApiService& api) {
             const auto search = QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("A 1")));
             return search ? search->matches.size() : -1;
         }},
    };
    return list;
}

QJsonObject object(const QByteArray& text)
{
    // Text that is not a JSON object gives an empty object here and raises no error, so a typing
    // mistake in a test's JSON would show up as default values.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestApiService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _backend = std::make_unique<FakeBackend>();
        AppConfig config = AppConfig::instance();
        config.backendUrl = _backend->url();
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        HttpClient::setTimeoutOverrideForTests(std::nullopt);
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }
    void cleanup()
    {
        HttpClient::setTimeoutOverrideForTests(std::nullopt);
        TestEnvironment::releaseClock();
    }

    void headersOnlyWhenSetAndInOrder()
    {
        ApiService& api = ApiService::instance();
        // This first request goes out before any setter has been called, so the optional headers
        // must be missing, not empty.
        _backend->on("GET", "/health", FakeBackend::json(200, "{}"));
        QVERIFY(QCoro::waitFor(api.checkHealth()));
        QCOMPARE(_backend->requests().last().header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!_backend->requests().last().hasHeader("X-API-Key"));
        QVERIFY(!_backend->requests().last().hasHeader("X-Device-ID"));

        // Setting an empty value is different from never setting one: the header is then sent with
        // nothing in it, as the X-API-Key comparison below shows.
        api.setApiKey(QString());
        api.setUserEmail(QString());
        api.setDeviceId(QStringLiteral("qv_1741370000123_456"));
        QVERIFY(QCoro::waitFor(api.checkHealth()));
        const auto& request = _backend->requests().last();
        QList<QByteArray> ours;
        for (const QByteArray& name : request.headerNames()) {
            // Headers that the network layer adds are filtered out. "Accept" is matched as a whole
            // name, so Accept-Language stays out of the comparison as well.
            if (name.startsWith("X-") || name == "Content-Type" || name == "Accept") {
                ours.append(name);
            }
        }
        QCOMPARE(ours, QList<QByteArray>({"Content-Type", "Accept", "X-API-Key", "X-User-Email", "X-Device-ID"}));
        QCOMPARE(request.header("X-API-Key"), QByteArray());
        QCOMPARE(request.header("X-Device-ID"), QByteArray("qv_1741370000123_456"));
    }

    void cookiesAreNeverSentBack()
    {
        FakeBackend::Reply tracking = FakeBackend::json(200, "{}");
        tracking.headers = {{"Set-Cookie", "trk=abc123; Path=/"}, {"Set-Cookie", "sid=s1; Path=/api; HttpOnly"}};
        _backend->on("GET", "/health", tracking);
        _backend->on("POST", "/api/heartbeat", FakeBackend::json(200, "{}"));
        ApiService& api = ApiService::instance();
        api.setDeviceId(QStringLiteral("qv_1741370000123_456"));
        QVERIFY(QCoro::waitFor(api.checkHealth()));
        QVERIFY(QCoro::waitFor(api.checkHealth()));
        QCoro::waitFor(api.sendHeartbeat());
        QCOMPARE(_backend->requests().size(), 3);
        for (const auto& request : _backend->requests()) {
            QVERIFY2(!request.hasHeader("Cookie"), request.target.constData());
        }
    }

    void requestsAsSent_data()
    {
        // The index of the entry in operations(), which supplies the method, path and good answer
        // for the row.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        // GET rows expect an empty body, with the parameters in the target.
        QTest::newRow("draws list") << 1 << QByteArray("/public/draws/resultados?limit=1") << QByteArray();
        QTest::newRow("statistics") << 9 << QByteArray("/public/draws/statistics?start_date=2004-02-13")
                                    << QByteArray();
        QTest::newRow("simple key") << 4 << QByteArray("/predict/next")
                                    << QByteArray(R"({"count":1,"bet_type":"simples","selected_nums_count":5,)"
                                                  R"("selected_stars_count":2,"engine_id":"auto"})");
        QTest::newRow("multiple key") << 5 << QByteArray("/predict/next")
                                      << QByteArray(R"({"count":1,"bet_type":"multipla","selected_nums_count":6,)"
                                                    R"("selected_stars_count":3,"engine_id":"auto"})");
        QTest::newRow("explain") << 8 << QByteArray("/public/draws/ai/explain")
                                 << QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"engine_id":"auto"})");
        QTest::newRow("m1lhao results") << 14 << QByteArray("/public/m1lhao/resultados?limit=50&country=PT")
                                        << QByteArray();
        // The space in the code is sent as %20, not as a plus sign.
        QTest::newRow("m1lhao search space")
            << 16 << QByteArray("/public/m1lhao/search?code=ABC%2012345") << QByteArray();
        // Values that are not known, such as the device id here, are sent as null and not left
        // out.
        QTest::newRow("favourites") << 18 << QByteArray("/api/keys/favorites/sync")
                                    << QByteArray(R"({"hashes":["1-2-3-4-5_1-2"],"device_id":null})");
        QTest::newRow("support") << 19 << QByteArray("/api/support/send")
                                 << QByteArray(R"({"topic":"general","subject":"s","message":"m",)"
                                               R"("user_email":null,"user_name":null})");
    }
    void requestsAsSent()
    {
        QFETCH(int, operation);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        const Operation& op = operations()[operation];
        _backend->on(op.method, op.path, FakeBackend::json(200, op.goodAnswer));
        // The good answer has to give a non-empty result. Without that, an operation that returned
        // nothing whatever the server said would still pass the malformed-answer sweep.
        QVERIFY2(!op.yieldsEmpty(ApiService::instance()), op.name);
        QCOMPARE(_backend->requests().size(), 1);
        QCOMPARE(_backend->requests().first().method, op.method);
        QCOMPARE(_backend->requests().first().target, target);
        // Bodies are compared byte for byte, so the order of the keys counts too.
        QCOMPARE(_backend->requests().first().body, body);
    }

    void drawsListWithYear()
    {
        _backend->on("GET", "/public/draws/resultados", FakeBackend::json(200, "[]"));
        const auto draws = QCoro::waitFor(ApiService::instance().getDrawsList(200, 2019));
        // An empty array is a valid answer: the list is present and has no elements, unlike the
        // missing list of a failed call.
        QVERIFY(draws && draws->isEmpty());
        QCOMPARE(_backend->requests().first().target, QByteArray("/public/draws/resultados?limit=200&year=2019"));
    }

    void historyEncodesEmailAndSinceAndCarriesTheToken()
    {
        ApiService& api = ApiService::instance();
        api.setUserEmail(QStringLiteral("ana+sorte@exemplo.pt"));
        api.setTokenSource([] { return std::optional<QString>(QStringLiteral("tok123")); });
        // A null history must read as no keys and not as an error.
        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, R"({"history":null})"));
        const auto keys = QCoro::waitFor(api.getCloudHistory(TestEnvironment::local(2025, 3, 4, 10, 0))).keys;
        QVERIFY(keys.isEmpty());
        const auto& request = _backend->requests().first();
        // A plain "+" in a query is commonly read as a space, so it has to go out as %2B, and "@"
        // as %40. The time is sent as local time in milliseconds without a zone, with its colons
        // encoded as %3A.
        QCOMPARE(request.target,
                 QByteArray("/api/keys/history?email=ana%2Bsorte%40exemplo.pt&since=2025-03-04T10%3A00%3A00.000"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok123"));
    }

    // The service ties a device or a message to an account only on the
    // session token's proof, so both go out with it.
    void heartbeatAndSupportCarryTheToken_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("heartbeat") << QByteArray("/api/heartbeat");
        QTest::newRow("support message") << QByteArray("/api/support/send");
    }

    void heartbeatAndSupportCarryTheToken()
    {
        QFETCH(QByteArray, path);
        ApiService& api = ApiService::instance();
        api.setTokenSource([] { return std::optional<QString>(QStringLiteral("tok123")); });
        _backend->on("POST", path, FakeBackend::json(200, R"({"success":true})"));
        if (path == "/api/heartbeat") {
            QCoro::waitFor(api.sendHeartbeat());
        } else {
            QCoro::waitFor(api.sendSupportMessage(QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("general"),
                                                  std::nullopt, std::nullopt));
        }
        QCOMPARE(_backend->requests().size(), 1);
        QCOMPARE(_backend->requests().first().header("Authorization"), QByteArray("Bearer tok123"));
    }

    void cloudHistoryKeys()
    {
        // The first key has only created_at, the second its own date and source, so between them
        // they show what is derived and what is taken over.
        _backend->on(
            "GET", "/api/keys/history",
            FakeBackend::json(200, R"([{"numbers":[3,17,22,40,45],"stars":[2,9],)"
                                   R"("created_at":"2025-03-04T10:00:00"},)"
                                   R"({"numbers":[1,2,3,4,5],"stars":[1,2],"date":"2025-01-01","source":"local"}])"));
        const auto keys = QCoro::waitFor(ApiService::instance().getCloudHistory()).keys;
        QCOMPARE(keys.size(), 2);
        // The date is the day part of created_at, and the source falls back to "cloud" because the
        // answer names none.
        QCOMPARE(keys[0].date(), QStringLiteral("2025-03-04"));
        QCOMPARE(keys[0].source(), QStringLiteral("cloud"));
        // Created at 10:00, the key aims at the draw at 20:00 on the same day.
        QCOMPARE(keys[0].targetDrawDate()->toIsoString(), QStringLiteral("2025-03-04T20:00:00.000"));
        QCOMPARE(keys[1].date(), QStringLiteral("2025-01-01"));
        QCOMPARE(keys[1].source(), QStringLiteral("local"));
        // A key with a bare date and no creation time gets no target draw.
        QVERIFY(!keys[1].targetDrawDate());
        QVERIFY(!_backend->requests().first().hasHeader("Authorization")); // no token stored
    }

    void cloudKeyFromGeneration()
    {
        // One minute before 20:00, so the key still belongs to that evening's draw. A real clock
        // would make the two dates below change from run to run.
        TestEnvironment::pinClock(TestEnvironment::local(2026, 12, 15, 19, 59));
        _backend->on("POST", "/predict/next",
                     FakeBackend::json(200, R"({"keys":[{"numbers":[3,17,22,40,45],"stars":[2,9],)"
                                            R"("exclusivity_score":1,"exclusivity_level":"GOOD"}]})"));
        const auto key = QCoro::waitFor(ApiService::instance().generateSimpleKey());
        QVERIFY(key);
        QCOMPARE(key->numbers(), QList<int>({3, 17, 22, 40, 45}));
        QCOMPARE(key->source(), QStringLiteral("cloud"));
        // The answer holds the integer 1, which has to be accepted where a decimal number is
        // expected.
        QCOMPARE(key->exclusivityScore(), 1.0);
        QCOMPARE(key->date(), QStringLiteral("2026-12-15"));
        QCOMPARE(key->targetDrawDate()->toIsoString(), QStringLiteral("2026-12-15T20:00:00.000"));

        // A well-formed answer with an empty list of keys gives no key, just as a failure would.
        _backend->on("POST", "/predict/next", FakeBackend::json(200, R"({"keys":[]})"));
        QVERIFY(!QCoro::waitFor(ApiService::instance().generateSimpleKey()));
    }

    void chosenEngineIsSent()
    {
        // The answers can be nearly empty because only the requests are examined afterwards.
        _backend->on("POST", "/predict/next", FakeBackend::json(200, R"({"keys":[]})"));
        _backend->on("POST", "/public/draws/ai/explain", FakeBackend::json(200, R"({"numbers":[],"stars":[]})"));
        ApiService& api = ApiService::instance();
        // An engine passed by the caller has to replace the "auto" that requestsAsSent() expects
        // when none is given.
        QCoro::waitFor(api.generateSimpleKey(QStringLiteral("nn4")));
        QCoro::waitFor(api.generateMultipleKey(7, 2, QStringLiteral("ens1")));
        QCoro::waitFor(api.getXAIExplanation({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("nn4")));
        const auto& sent = _backend->requests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(QJsonDocument::fromJson(sent[0].body).object().value(QStringLiteral("engine_id")),
                 QJsonValue(QStringLiteral("nn4")));
        QCOMPARE(QJsonDocument::fromJson(sent[1].body).object().value(QStringLiteral("engine_id")),
                 QJsonValue(QStringLiteral("ens1")));
        QCOMPARE(QJsonDocument::fromJson(sent[2].body).object().value(QStringLiteral("engine_id")),
                 QJsonValue(QStringLiteral("nn4")));
    }

    void submitKeyForLearning()
    {
        // The clock is pinned down to the microsecond, since all six digits must appear in
        // generated_at.
        TestEnvironment::pinClock(TestEnvironment::local(2026, 12, 15, 10, 0, 0, 123456));
        // The server fails with a body that is not JSON. The call returns nothing to check, but it
        // must still end quietly, and the request must have been sent as expected.
        _backend->on("POST", "/api/keys/submit", FakeBackend::json(500, "oops"));
        GeneratedKey::Fields f;
        // Only numbers and stars are filled in, so the body shows the default source "local" and a
        // null device id.
        f.numbers = {1, 2, 3, 4, 5};
        f.stars = {1, 2};
        QCoro::waitFor(ApiService::instance().submitKeyForLearning(GeneratedKey(f)));
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","device_id":null,)"
                            R"("generated_at":"2026-12-15T10:00:00.123456"})"));
    }

    void recordsReadWithDefaults()
    {
        // Missing fields take defaults: empty text, a robot icon and a rate of zero.
        const EngineOption option = EngineOption::fromJson(object(R"({"id":"nn1"})"));
        QCOMPARE(option.name, QString());
        QCOMPARE(option.icon, QStringLiteral("🤖"));
        QCOMPARE(option.hitRate, 0.0);
        const EngineData data =
            EngineData::fromJson(object(R"({"id":"nn3","hit_rate":1,"total_predictions":40,"features":["a"]})"));
        QCOMPARE(data.hitRate, 1.0);
        QCOMPARE(data.totalPredictions, 40);
        // A field with the wrong type is an error, unlike a missing one: 4.5 is not cut down to 4,
        // and "yes" is not taken as true.
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, EngineData::fromJson(object(R"({"total_predictions":4.5})")));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, EngineOption::fromJson(object(R"({"is_pro":"yes"})")));

        const auto dated = [](const char* date) {
            return M1lhaoResult{QString::fromLatin1(date), {}, {}};
        };
        // Only the year-month-day form is rearranged, so 2026-12-15 becomes 15/12/2026. Text in
        // another form passes through unchanged, and a missing date gives an empty string.
        QCOMPARE(dated("2026-12-15").formattedDate(), QStringLiteral("15/12/2026"));
        QCOMPARE(dated("15.12.2026").formattedDate(), QStringLiteral("15.12.2026"));
        QCOMPARE(M1lhaoResult{}.formattedDate(), QString());
        RecordSkips skips;
        // Without found or matches, the answer reads as an unsuccessful search with an empty list.
        // The second argument takes note of any elements left out.
        const M1lhaoSearchResult search = M1lhaoSearchResult::fromJson(object(R"({"message":"x"})"), skips);
        QVERIFY(!search.found);
        QVERIFY(search.matches.isEmpty());
    }

    void m1lhaoLatestNeedsACode()
    {
        // A null code means there is no latest result, although the answer itself is valid JSON.
        _backend->on("GET", "/public/m1lhao/latest", FakeBackend::json(200, R"({"code":null})"));
        QVERIFY(!QCoro::waitFor(ApiService::instance().getM1lhaoLatest(QStringLiteral("PT"))));
        _backend->on("GET", "/public/m1lhao/latest", FakeBackend::json(200, R"({"code":"ABC 12345"})"));
        const auto latest = QCoro::waitFor(ApiService::instance().getM1lhaoLatest(QStringLiteral("PT")));
        QVERIFY(latest);
        // The code alone is enough for a result; the missing date just formats as empty text.
        QCOMPARE(latest->formattedDate(), QString());
    }

    void battleDateIsOnePathSegment()
    {
        // The argument holds a slash, a question mark and an equals sign. Left as they are, they
        // would split the path and begin a query, so they have to be sent as %2F, %3F and %3D
        // within the last segment.
        _backend->on("GET", "/public/draws/ai/battle/..%2Fadmin%3Fx%3D1", FakeBackend::json(200, "{}"));
        QVERIFY(QCoro::waitFor(ApiService::instance().getBattleResults(QStringLiteral("../admin?x=1"))));
        QCOMPARE(_backend->requests().first().target, QByteArray("/public/draws/ai/battle/..%2Fadmin%3Fx%3D1"));
    }

    void statusAndLogLines()
    {
        LogCapture log;
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(503, "down"));
        QVERIFY(!QCoro::waitFor(ApiService::instance().getLatestDraw()));
        // What is logged differs between operations, and this test pins it down: here the status
        // and the body, for the statistics only the status, for the randomness test nothing, and
        // for support a line with its own prefix.
        QCOMPARE(log.lines(),
                 (QStringList{"[API] getLatestDraw - Status: 503", "[API] getLatestDraw - Error body: down"}));

        log.clear();
        _backend->on("GET", "/public/draws/statistics", FakeBackend::json(500, "{}"));
        QVERIFY(!QCoro::waitFor(ApiService::instance().getFullStatistics(TestEnvironment::local(2025, 1, 1))));
        QCOMPARE(log.lines(), QStringList{"[API] getFullStatistics - Status: 500"});

        log.clear();
        _backend->on("GET", "/public/draws/ai/randomness-test", FakeBackend::json(500, "{}"));
        QVERIFY(!QCoro::waitFor(ApiService::instance().getRandomnessTest()));
        QVERIFY(log.lines().isEmpty());

        // Each step clears the capture first, so its comparison sees only the lines of its own
        // request.
        log.clear();
        _backend->on("POST", "/api/support/send", FakeBackend::json(502, "{}"));
        const SupportResult support = QCoro::waitFor(ApiService::instance().sendSupportMessage(
            QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("bug"), std::nullopt, std::nullopt));
        // The answer has no message of its own, so the client supplies this fixed text.
        QCOMPARE(support.message, QStringLiteral("Erro ao enviar mensagem. Tente novamente."));
        QCOMPARE(log.lines(), QStringList{"[Support] Failed: 502"});
    }

    void charsetDecoding_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        // The í of "Início" is the two bytes C3 AD in UTF-8 and the single byte ED in Latin-1. The
        // literals are split after the escape because the following "c" is a hexadecimal digit and
        // would be read as part of it.
        QTest::newRow("json without charset is utf-8") << QByteArray("application/json")
                                                       << QByteArray("In\xc3\xad"
                                                                     "cio");
        QTest::newRow("declared latin-1") << QByteArray("application/json; charset=ISO-8859-1")
                                          << QByteArray("In\xed"
                                                        "cio");
        // With no charset given, the content type decides: JSON is read as UTF-8, plain text as
        // Latin-1.
        QTest::newRow("text without charset is latin-1") << QByteArray("text/plain")
                                                         << QByteArray("In\xed"
                                                                       "cio");
        // The quotes around the charset name must be ignored, and the declared charset wins over
        // the default for plain text.
        QTest::newRow("quoted utf-8") << QByteArray("text/plain; charset=\"utf-8\"")
                                      << QByteArray("In\xc3\xad"
                                                    "cio");
    }
    void charsetDecoding()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, bytes);
        // The raw bytes are placed in the JSON undecoded, so only the client's decoding can turn
        // them into the expected word.
        FakeBackend::Reply reply{200, "{\"engine_id\":\"" + bytes + "\"}", contentType};
        _backend->on("GET", "/public/draws/ai/best", reply);
        QCOMPARE(QCoro::waitFor(ApiService::instance().getBestEngine()), QStringLiteral("Início"));
    }

    void lateAnswerIsDropped()
    {
        HttpClient::setTimeoutOverrideForTests(200ms);
        LogCapture log;
        FakeBackend::Reply slow = FakeBackend::json(200, R"({"n1":1})");
        // The answer comes after 800 ms and the client waits 200 ms, which leaves a wide margin on
        // slow machines.
        slow.delayMs = 800;
        _backend->on("GET", "/public/draws/latest", slow);
        QVERIFY(!QCoro::waitFor(ApiService::instance().getLatestDraw()));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[API] Error getting latest draw: ")).size(), 1);

        // The same delayed reply serves a second operation, whose log line has its own wording
        // without the [API] prefix.
        _backend->on("GET", "/health", slow);
        QVERIFY(!QCoro::waitFor(ApiService::instance().checkHealth()));
        QCOMPARE(log.linesStartingWith(QStringLiteral("Error checking health: ")).size(), 1);
    }

    void unreachableBackendYieldsEmpty()
    {
        AppConfig config = AppConfig::instance();
        config.backendUrl = QUrl(QStringLiteral("http://127.0.0.1:1"));
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        for (const Operation& op : operations()) {
            QVERIFY2(op.yieldsEmpty(ApiService::instance()), op.name);
        }
    }

    void insecureBackendIsRefused()
    {
        AppConfig config = AppConfig::instance();
        config.backendUrl = QUrl(QStringLiteral("http://api.example.com"));
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        LogCapture log;
        QVERIFY(!QCoro::waitFor(ApiService::instance().getLatestDraw()));
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().startsWith(QStringLiteral("[API] Error getting latest draw: refusing to contact")));
    }

    void malformedAnswers_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("hangUp");
        // Builds a valid array of about 6 MB. The final string is needed because each repeated
        // element ends in a comma, and a comma right before the closing bracket would not be valid
        // JSON.
        QByteArray huge = "[";
        for (int i = 0; i < 200000; ++i) {
            huge += R"({"pad":"xxxxxxxxxxxxxxxxxxxx"},)";
        }
        huge += "\"tail\"]";
        // One object gives the wrong type to fields that different operations read, so the same
        // text serves the whole sweep. A new operation needs its fields added here, or this row
        // may not test them.
        const QByteArray wrongTypes =
            R"({"keys":[{"numbers":["1"],"stars":{}}],"engine_id":7,"code":5,)"
            R"("found":"yes","engines":"none","history":{"a":1},"success":"maybe",)"
            R"("message":3,"latest_draw_number":"x","n1":"one","numbers":"1,2","created_at":5,)"
            R"("jackpot_euros":"lots","tests":[1],"overall_conclusion":false,"actual_nums":"x","hit_rate":"high"})";
        for (int i = 0; i < operations().size(); ++i) {
            const Operation& op = operations()[i];
            // Row names join the operation and the kind of damage, such as "getLatestDraw
            // truncated".
            const auto row = [&](const char* kind) -> QTestData& {
                return QTest::addRow("%s %s", op.name, kind);
            };
            // Decides which top-level kind is wrong: an operation expecting an array gets an
            // object, and one expecting an object gets an array.
            const bool expectsArray = op.goodAnswer.startsWith('[');
            row("wrong kind") << i << QByteArray("application/json")
                              << (expectsArray ? QByteArray(R"({"a":1})") : QByteArray("[1,2]")) << false;
            // Operations that pass the object on unexamined would accept these wrong types, so
            // they get no such row.
            if (op.readsFields) {
                // For list operations the object becomes the only element; once it is skipped, the
                // list has to end up empty.
                row("mistyped") << i << QByteArray("application/json")
                                << (expectsArray ? QByteArray("[" + wrongTypes + "]") : wrongTypes) << false;
            }
            // Half the good answer leaves its brackets unclosed, so it cannot be parsed.
            row("truncated") << i << QByteArray("application/json") << op.goodAnswer.left(op.goodAnswer.size() / 2)
                             << false;
            row("empty") << i << QByteArray("application/json") << QByteArray() << false;
            row("html") << i << QByteArray("text/html") << QByteArray("<html><body>502 Bad Gateway</body></html>")
                        << false;
            // Several megabytes of the wrong kind.
            row("huge") << i << QByteArray("application/json")
                        << (expectsArray ? QByteArray(R"({"x":)" + huge + "}") : huge) << false;
            // The text itself is correct here; the fault is the connection closing before it is
            // complete, so a partial body must not be taken for an answer.
            row("hang-up mid-body") << i << QByteArray("application/json") << op.goodAnswer << true;
        }
    }
    void malformedAnswers()
    {
        QFETCH(int, operation);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, hangUp);
        const Operation& op = operations()[operation];
        // checkHealth reads only the status: a 200 with any body is a healthy answer.
        if (op.path == "/health" && !hangUp) {
            // The hang-up row still runs for the health check, because there the request itself
            // fails.
            QSKIP("the health check reads no body");
        }
        FakeBackend::Reply reply{200, body, contentType};
        reply.hangUpMidBody = hangUp;
        _backend->on(op.method, op.path, reply);
        LogCapture log;
        // Both an exception and a non-empty result would fail here, so each damaged answer has to
        // end as the operation's empty result.
        QVERIFY2(op.yieldsEmpty(ApiService::instance()), op.name);
    }

    void malformedElementIsSkipped_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < elementCases().size(); ++i) {
            QTest::newRow(elementCases()[i].name) << i;
        }
    }
    void malformedElementIsSkipped()
    {
        QFETCH(int, index);
        const ElementCase& c = elementCases()[index];
        _backend->on(c.method, c.path, FakeBackend::json(200, c.body));
        LogCapture log;
        // Exactly one element must remain: 2 would mean the malformed one got through, 0 that the
        // good one was lost too, and -1 that the whole answer was rejected. QCOMPARE needs both
        // sides to have the same type, hence the conversion.
        QCOMPARE(c.kept(ApiService::instance()), qsizetype(1));
        const QStringList skipped =
            log.linesStartingWith(QStringLiteral("[API] %1 - skipped ").arg(QLatin1String(c.name)));
        // One bad element gives one line, and that line has to say where it was; "[1]" counts from
        // zero and so means the second element.
        QCOMPARE(skipped.size(), 1);
        QVERIFY2(skipped.first().contains(QLatin1String(c.where)), qPrintable(skipped.first()));
    }

private:
    std::unique_ptr<FakeBackend> _backend;
};

// No widgets are used, so the test runs on a core application without a display. It still has the
// event loop that the network calls and waitFor() need.
QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
