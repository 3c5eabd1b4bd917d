/*
 * Runs the client's service singletons against one live server and checks the values their replies
 * are parsed into. The server's configuration and address are settled once in initTestCase, and
 * the tests then share one IsolatedProfile. A LogCapture is put around each test, so an operation
 * that logs a failure fails the test even when its own checks passed. Qt Test runs the slots in
 * declared order, and this matters: keyCheckAgreesWithTheService uses the draws that
 * drawHistoryIsKeptWhole left in DrawHistoryService. Coroutines are awaited with QCoro::waitFor,
 * so each step ends before the next begins.
 */
#include "models/favorite_key.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/country_detection_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/version_service.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The mixed case matters: the account and the mails are later looked up with toLower(), so the
// service has to store the address in lower case.
const QString kEmail = QStringLiteral("Rita.Fonseca@exemplo.pt");
// The official history shipped with the service.
constexpr int kShippedDraws = 1974;
// The count and this date describe the same seed data and are compared with draws, statistics,
// backtests and battles, so they must change together with it.
const QDate kLastShippedDraw(2026, 8, 21);

// The client's log lines that report a failure of some operation.
QStringList failures(const LogCapture& log)
{
    // The lookahead skips a status that starts with 200: "Status: 200" passes, while "Status: 404"
    // and also "Status: 201" count as failures. The word boundary lets "erros" through but not
    // "erro".
    static const QRegularExpression failure(QStringLiteral("error|erro\\b|failed|Status: (?!200)\\d+"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const QString& line : log.lines())
        if (failure.match(line).hasMatch())
            found << line;
    return found;
}

} // namespace

// The client's own services against a real quintara-server started as a child
// process on a free loopback port, with a fresh data folder and mail outbox:
// every client operation once, and the fields each one reads present and of
// the kind it expects.
class TestClientAgainstServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // A fresh capture for each test keeps one test's log lines from being blamed on the next.
    void init() { _log = std::make_unique<LogCapture>(); }
    void cleanup();

    void drawsAndHealth();
    void generationEnginesAndExplanation();
    void statisticsComparisonRandomnessAndBattle();
    void drawHistoryIsKeptWhole();
    void keyCheckAgreesWithTheService();
    void addOnGameCodes();
    void accountKeysFavouritesPresenceAndSupport();
    void countryDetectionAndVersionCheck();
    void theAccountUnderTheUsersControl();

private:
    QString latestCodeInOutbox(const QString& to) const;

    // Declared before the process, so the folder is removed after the process object is gone.
    QTemporaryDir _serverDir;
    QProcess _server;
    // Created late, because the profile needs the server's address, which is known only once the
    // server has printed it.
    std::unique_ptr<IsolatedProfile> _profile;
    std::unique_ptr<LogCapture> _log;
};

// The order is fixed: write the configuration, start the server, read its address, then build the
// profile. A failed check here makes Qt Test skip the tests.
void TestClientAgainstServer::initTestCase()
{
    QVERIFY(_serverDir.isValid());
    // An announced version above the client's, so that the update check has something to report.
    QFile config(_serverDir.filePath(QStringLiteral("quintara-server.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(QJsonObject{{QStringLiteral("app_version"),
                                            QJsonObject{{QStringLiteral("latest_version"), QStringLiteral("99.0.0")},
                                                        {QStringLiteral("minimum_version"), QStringLiteral("1.0.0")},
                                                        {QStringLiteral("update_url_windows"),
                                                         QStringLiteral("https://quintara.invalid/QuintaraSetup.exe")},
                                                        {QStringLiteral("force_update"), false},
                                                        {QStringLiteral("changelog"),
                                                         QJsonArray{QStringLiteral("Motores com backtest")}}}}})
                     .toJson());
    // Closing flushes the file, so the whole configuration is on disk before the server starts.
    config.close();
    // The data folder is the one that holds the configuration just written. The seed folder
    // supplies the draw history, and the fixed country FR is what countryDetectionAndVersionCheck
    // expects back.
    _server.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), _serverDir.path(),
                   QStringLiteral("--seed-dir"), QStringLiteral(QUINTARA_SERVER_SEED_DIR),
                   QStringLiteral("--mail-outbox"), _serverDir.filePath(QStringLiteral("outbox")),
                   QStringLiteral("--geo-country"), QStringLiteral("FR")});
    QVERIFY(_server.waitForStarted(5000));
    // Reads until the first line is complete, or until ten seconds pass without new output or the
    // process ends.
    QByteArray out;
    while (!out.contains('\n') && _server.waitForReadyRead(10000))
        out += _server.readAllStandardOutput();
    // The closing line break makes sure the port was read whole: without it, a port 43210 that
    // arrived in two pieces could be taken as 43. The anchor requires this to be the first line
    // printed.
    static const QRegularExpression listening(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+)\n"));
    const auto match = listening.match(QString::fromUtf8(out));
    QVERIFY2(match.hasMatch(), out.constData());
    _profile = std::make_unique<IsolatedProfile>(QUrl(match.captured(1)));
}

void TestClientAgainstServer::cleanupTestCase()
{
    // The profile points at the server, so it is taken down first.
    _profile.reset();
    if (_server.state() != QProcess::NotRunning) {
        _server.terminate();
        QVERIFY(_server.waitForFinished(10000));
        // Exit code 0 expects the server to answer the terminate request by shutting down in an
        // orderly way.
        QCOMPARE(_server.exitCode(), 0);
    }
}

// Runs after each test. The lines are collected before the capture is dropped, and the capture is
// dropped before the check, since a failing QVERIFY2 returns at once. Tests that provoke a
// refusal, such as a wrong password, therefore also require that the client does not log it in
// words or a status that failures() matches.
void TestClientAgainstServer::cleanup()
{
    const QStringList failed = failures(*_log);
    _log.reset();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
}

// Walks the mails in name order and overwrites the code at each match, so the last matching name
// wins. The result is empty when nothing matches, which callers catch by checking for six
// characters. The recipient is compared with case, so it must be written as in the mail's To line.
QString TestClientAgainstServer::latestCodeInOutbox(const QString& to) const
{
    // Two wordings are accepted, one for each kind of mail that carries a code. The outer group
    // does not capture, so captured(1) is the six digits.
    static const QRegularExpression pattern(QStringLiteral("(?:código de acesso é|código na aplicação): (\\d{6})"));
    const QDir outbox(_serverDir.filePath(QStringLiteral("outbox")));
    QString code;
    for (const QString& name : outbox.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile file(outbox.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const auto match = pattern.match(text);
        if (text.contains(QStringLiteral("To: ") + to) && match.hasMatch())
            code = match.captured(1);
    }
    return code;
}

// The latest draw is fetched by several routes, singly, through the synchronisation and at the
// head of a list, and they have to agree with each other and with the seed data.
void TestClientAgainstServer::drawsAndHealth()
{
    ApiService& api = ApiService::instance();
    QVERIFY(QCoro::waitFor(api.checkHealth()));

    const auto latest = QCoro::waitFor(api.getLatestDraw());
    QVERIFY(latest);
    // The expected form is like 047/2024. A missing number becomes an empty string, which fails
    // the pattern too.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{3}/\\d{4}$"))
                .match(latest->drawNumberFormatted().value_or(QString()))
                .hasMatch());
    QCOMPARE(latest->drawDate().toDateString(), kLastShippedDraw.toString(Qt::ISODate));

    QVERIFY(QCoro::waitFor(DrawSyncService::instance().syncFromServer()));
    const auto& held = DrawSyncService::instance().latestResult();
    QVERIFY(held);
    // These are the balls of the last seeded draw; the battle test expects the same ones.
    QCOMPARE(held->numbers(), (QList<int>{10, 14, 15, 19, 45}));
    QCOMPARE(held->stars(), (QList<int>{4, 12}));

    const auto page = QCoro::waitFor(api.getDrawsList(50));
    QVERIFY(page && page->size() == 50);
    QCOMPARE(page->first().date, std::optional<QDate>(kLastShippedDraw));
    QCOMPARE(page->first().displayNumber(), latest->drawNumberFormatted());
    QCOMPARE(page->first().numbers, latest->numbers());
    // The strict comparison demands newest first and also rules out two entries with the same
    // date. The first entry has no predecessor to compare with.
    for (qsizetype i = 0; i < page->size(); ++i) {
        QVERIFY((*page)[i].isComplete());
        if (i > 0)
            QVERIFY(*(*page)[i].date < *(*page)[i - 1].date);
    }
    // The second argument narrows the list to one year, which is then checked on each draw
    // returned.
    const auto archive = QCoro::waitFor(api.getDrawsList(200, 2019));
    QVERIFY(archive && !archive->isEmpty());
    for (const DrawRecord& draw : *archive) {
        QVERIFY(draw.isComplete());
        QCOMPARE(draw.date->year(), 2019);
        QVERIFY(draw.jackpotEuros && *draw.jackpotEuros > 0);
    }
    // Machine and ball set are known for some recent draws.
    const auto recent = QCoro::waitFor(api.getDrawsList(30, 2026));
    QVERIFY(recent);
    // One draw with both a machine and a ball set is enough, because the rest may lack them.
    const auto withMachine = std::count_if(recent->begin(), recent->end(), [](const DrawRecord& draw) {
        return draw.machine && draw.ballSet && !draw.machine->isEmpty();
    });
    QVERIFY(withMachine > 0);

    const auto jackpot = QCoro::waitFor(api.getNextJackpot());
    QVERIFY(jackpot);
    QVERIFY(jackpot->jackpotEuros && *jackpot->jackpotEuros > 0);
    QVERIFY(!jackpot->source.isEmpty());
    // The next draw has to lie after the last one held, otherwise the jackpot would belong to a
    // draw already made.
    QVERIFY(jackpot->drawDate && *jackpot->drawDate > kLastShippedDraw);
}

void TestClientAgainstServer::generationEnginesAndExplanation()
{
    ApiService& api = ApiService::instance();
    const auto simple = QCoro::waitFor(api.generateSimpleKey());
    QVERIFY(simple);
    QCOMPARE(simple->numbers().size(), 5);
    QCOMPARE(simple->stars().size(), 2);
    QCOMPARE(simple->source(), QStringLiteral("cloud"));
    // The optional is tested first, so a missing score fails the check instead of being
    // dereferenced.
    QVERIFY(simple->exclusivityScore() && *simple->exclusivityScore() >= 0 && *simple->exclusivityScore() <= 1);
    // A missing level turns into an empty string, which is not in the list and so fails as well.
    QVERIFY(QStringList({QStringLiteral("EXCELLENT"), QStringLiteral("GOOD"), QStringLiteral("AVERAGE"),
                         QStringLiteral("POPULAR"), QStringLiteral("CROWDED")})
                .contains(simple->exclusivityLevel().value_or(QString())));

    // Seven numbers and three stars differ from the usual five and two, so a reply that ignored
    // the requested sizes would be noticed.
    const auto multiple = QCoro::waitFor(api.generateMultipleKey(7, 3));
    QVERIFY(multiple);
    QCOMPARE(multiple->numbers().size(), 7);
    QCOMPARE(multiple->stars().size(), 3);

    const auto engines = QCoro::waitFor(api.getAIEngines());
    QVERIFY(engines && engines->size() == 5);
    QStringList offered;
    qint64 predictions = 0;
    for (const EngineData& engine : *engines) {
        QVERIFY(!engine.name.isEmpty() && !engine.type.isEmpty() && !engine.framework.isEmpty() &&
                !engine.features.isEmpty() && !engine.description.isEmpty());
        QVERIFY(engine.hasRealData && engine.hitRate > 0 && engine.hitRate < 1);
        // By chance, five numbers of 50 give 5 * 5 / 50 = 0.5 hits and two stars of 12 give 2 * 2
        // / 12 = 0.33, together 0.83 of 7 balls, or about 0.119. With nine stars it is about
        // 0.135, so a mix of both eras stays inside these bounds.
        QVERIFY(engine.chanceHitRate && *engine.chanceHitRate > 0.1 && *engine.chanceHitRate < 0.15);
        QVERIFY(engine.numberHits && engine.starHits && engine.expectedHits && engine.pValue && engine.zScore);
        // The hit rate is the share of the 7 balls of each prediction that were drawn.
        QCOMPARE(engine.hitRate,
                 std::round(double(*engine.numberHits + *engine.starHits) / (7.0 * engine.totalPredictions) * 1e4) /
                     1e4);
        // The length check is needed because contains() alone would also accept an empty grade or
        // "AB".
        QVERIFY(QStringLiteral("ABCDF").contains(engine.grade) && engine.grade.size() == 1);
        // The backtest starts 50 weeks after the first draw of 2004-02-13, which leaves the first
        // 50 draws without a prediction.
        QCOMPARE(engine.backtest.from, std::optional<QDate>(QDate(2005, 1, 28)));
        QCOMPARE(engine.backtest.to, std::optional<QDate>(kLastShippedDraw));
        QCOMPARE(EngineOption::of(engine).hitRate, engine.hitRate);
        predictions += engine.totalPredictions;
        if (engine.offered)
            offered << engine.id;
    }
    // Five engines over 1974 - 50 = 1924 draws make 9620 predictions in total.
    QCOMPARE(predictions, 5 * (kShippedDraws - 50));
    // The list comparison also fixes the order in which the engines are offered. Four of the five
    // are, and the best engine below must be one of them.
    QCOMPARE(offered, (QStringList{QStringLiteral("nn1"), QStringLiteral("nn4"), QStringLiteral("nn3"),
                                   QStringLiteral("ens1")}));
    const auto best = QCoro::waitFor(api.getBestEngine());
    QVERIFY(best && offered.contains(*best));

    const auto explanation = QCoro::waitFor(api.getXAIExplanation(simple->numbers(), simple->stars()));
    QVERIFY(explanation);
    QCOMPARE(explanation->numbers.size(), 5);
    QCOMPARE(explanation->stars.size(), 2);
    for (int number : simple->numbers()) {
        // The flag tells numbers from stars, since a value such as 7 can be either. A ball that is
        // not found gives a null pointer, which is tested before use.
        const BallExplanation* ball = explanation->find(number, false);
        QVERIFY(ball && !ball->isStar && ball->gap && ball->frequency && !ball->reasons.isEmpty());
        QVERIFY(ball->confidence && *ball->confidence >= 0 && *ball->confidence <= 1);
    }
    for (int star : simple->stars())
        QVERIFY(explanation->find(star, true) && explanation->find(star, true)->isStar);
}

void TestClientAgainstServer::statisticsComparisonRandomnessAndBattle()
{
    ApiService& api = ApiService::instance();
    // Starting at the very first draw covers the whole history, so the totals below can be worked
    // out from kShippedDraws.
    const auto statistics = QCoro::waitFor(api.getFullStatistics(*DateTime::fromLocal(2004, 2, 13)));
    QVERIFY(statistics);
    QCOMPARE(statistics->period.firstDraw, std::optional<QDate>(QDate(2004, 2, 13)));
    QCOMPARE(statistics->period.to, std::optional<QDate>(kLastShippedDraw));
    QCOMPARE(statistics->period.totalDraws, kShippedDraws);
    QCOMPARE(statistics->numbers.frequencies.size(), 50);
    QCOMPARE(statistics->stars.frequencies.size(), 12);
    int numberBalls = 0;
    for (const auto& frequency : statistics->numbers.frequencies) {
        QVERIFY(frequency.lastSeen && frequency.expectedCount);
        numberBalls += frequency.count;
    }
    // Each draw has five numbers, so the counts of all 50 must add up to 5 * 1974 = 9870; a draw
    // lost or counted twice would change the sum.
    QCOMPARE(numberBalls, 5 * kShippedDraws);
    // Star rankings carry what each star's era makes expected: stars 10-12 exist since 2011.
    QVERIFY(!statistics->stars.mostDrawn.isEmpty());
    for (const auto& star : statistics->stars.mostDrawn) {
        QVERIFY(star.expectedCount);
        // The fallback of -1 cannot equal a real expected count, so a value missing from the
        // frequency table fails the comparison.
        QCOMPARE(*star.expectedCount, statistics->stars.frequencyOf(star.number)->expectedCount.value_or(-1));
    }
    // Star 12 has been in fewer draws than star 1, so its expected count must be lower; one shared
    // expectation for all stars would fail here.
    QVERIFY(*statistics->stars.frequencyOf(12)->expectedCount < *statistics->stars.frequencyOf(1)->expectedCount);
    QVERIFY(!statistics->numbers.leastDrawn.isEmpty());
    for (const auto* groups : {&statistics->consecutivePairs, &statistics->commonPairs, &statistics->starPairs}) {
        QVERIFY(!groups->isEmpty());
        QCOMPARE(groups->first().members.size(), 2);
    }
    QVERIFY(!statistics->consecutiveTriplets.isEmpty());
    QCOMPARE(statistics->consecutiveTriplets.first().members.size(), 3);
    // The limits are the smallest and largest possible sums of five different numbers up to 50:
    // 1+2+3+4+5 = 15 and 46+47+48+49+50 = 240.
    QVERIFY(statistics->sums.min >= 15 && statistics->sums.min < statistics->sums.avg &&
            statistics->sums.avg < statistics->sums.max && statistics->sums.max <= 240);
    int histogramDraws = 0;
    for (const auto& bucket : statistics->sums.histogram)
        histogramDraws += bucket.count;
    // Each draw has one sum and so belongs in exactly one bucket.
    QCOMPARE(histogramDraws, kShippedDraws);
    // Five numbers can hold from none to five odd ones, which makes six splits.
    QCOMPARE(statistics->oddEvenNumbers.size(), 6);
    for (const auto& split : statistics->oddEvenNumbers)
        QVERIFY(split.combo.contains(QLatin1String("odd")));
    QCOMPARE(statistics->bellCurve.size(), 10);

    const auto comparison = QCoro::waitFor(api.getScientificComparison());
    QVERIFY(comparison && comparison->engines.size() == 5);
    for (const EngineComparison& engine : comparison->engines) {
        QVERIFY(QStringLiteral("ABCDF").contains(engine.grade) && engine.grade.size() == 1);
        QVERIFY(engine.diversityIndex && *engine.diversityIndex >= 0 && *engine.diversityIndex <= 1);
    }
    // Comparing with an optional that holds false also fails when the reply left the field out.
    // The result depends on the seed data.
    QCOMPARE(comparison->anyBeatsChance, std::optional<bool>(false));
    QVERIFY(comparison->conclusion.startsWith(QStringLiteral("Nenhum motor acerta mais do que o acaso")));

    const auto randomness = QCoro::waitFor(api.getRandomnessTest());
    QVERIFY(randomness && !randomness->error);
    QCOMPARE(randomness->totalDraws, kShippedDraws);
    QCOMPARE(randomness->from, std::optional<QDate>(QDate(2004, 2, 13)));
    QStringList names;
    for (const auto& test : randomness->tests) {
        names << test.key;
        QVERIFY2(test.pValue && test.alpha, qPrintable(test.key));
        // The client's verdict must follow from the reported figures, with the border counted as
        // passed: a p-value of 0.05 at alpha 0.05 passes.
        QCOMPARE(test.passed(), *test.pValue >= *test.alpha);
    }
    // Sorted first, so the order of the tests in the reply does not matter.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("autocorrelation"), QStringLiteral("number_frequency"),
                                 QStringLiteral("runs_test"), QStringLiteral("star_frequency")}));
    QCOMPARE(randomness->isFair(), randomness->overallConclusion == QLatin1String("FAIR"));

    const auto battleDraws = QCoro::waitFor(api.getBattleDraws());
    QVERIFY(battleDraws && !battleDraws->isEmpty());
    const BattleDraw& newest = battleDraws->first();
    QCOMPARE(newest.date, kLastShippedDraw.toString(Qt::ISODate));
    QVERIFY(newest.drawNumber);
    // The date goes back exactly as the list gave it, which shows that one reply can feed the next
    // request.
    const auto battle = QCoro::waitFor(api.getBattleResults(newest.date));
    QVERIFY(battle);
    QCOMPARE(battle->drawDate, newest.date);
    QCOMPARE(battle->actualNumbers, (QList<int>{10, 14, 15, 19, 45}));
    QCOMPARE(battle->actualStars, (QList<int>{4, 12}));
    QCOMPARE(battle->results.size(), 5);
    for (const EngineBattleEntry& entry : battle->results) {
        QVERIFY(!entry.engineId.isEmpty());
        QCOMPARE(entry.predictedNumbers.size(), 5);
        QCOMPARE(entry.predictedStars.size(), 2);
        // Recounts the hits from the balls themselves: a prediction of 10, 14, 20, 30, 45 against
        // 10, 14, 15, 19, 45 gives 3. The service's own counts have to agree.
        const auto matched = [](const QList<int>& predicted, const QList<int>& drawn) {
            return int(std::count_if(predicted.begin(), predicted.end(), [&](int v) { return drawn.contains(v); }));
        };
        QCOMPARE(entry.numberMatches, matched(entry.predictedNumbers, battle->actualNumbers));
        QCOMPARE(entry.starMatches, matched(entry.predictedStars, battle->actualStars));
    }
}

// The first synchronisation is expected to add the full history, so no earlier test may fill
// DrawHistoryService.
void TestClientAgainstServer::drawHistoryIsKeptWhole()
{
    DrawHistoryService& history = DrawHistoryService::instance();
    QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(kShippedDraws));
    // A reference to the service's own list rather than a second list kept by the test.
    const QList<DrawRecord>& draws = history.draws();
    QCOMPARE(draws.size(), kShippedDraws);
    QCOMPARE(draws.first().date, std::optional<QDate>(QDate(2004, 2, 13)));
    QCOMPARE(draws.last().date, std::optional<QDate>(kLastShippedDraw));
    // No holes: the service's running draw numbers follow one another.
    for (qsizetype i = 0; i < draws.size(); ++i)
        QCOMPARE(draws[i].drawNumber, QString::number(i + 1));
    const auto newest = QCoro::waitFor(ApiService::instance().getDrawsList(1));
    QVERIFY(newest && !newest->isEmpty());
    // Compares whole records, so a field lost on the way through the kept history would show, not
    // just a wrong date.
    QCOMPARE(draws.last(), newest->first());

    // A second run finds nothing new. The database count then shows that the draws were stored
    // once and not added again.
    QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(0));
    QCOMPARE(LocalDatabase::instance().historyDrawCount(), kShippedDraws);
}

// The application's check over its kept history and the service's own answer
// to the same key, on the real history.
void TestClientAgainstServer::keyCheckAgreesWithTheService()
{
    DrawHistoryService& history = DrawHistoryService::instance();
    // Depends on the history loaded by the previous test; run alone, this test stops here instead
    // of comparing empty results.
    QCOMPARE(history.draws().size(), kShippedDraws);
    // Two fixed keys are joined by the balls of every 97th draw: indexes 0, 97 and so on up to
    // 1940 add 21 keys, 23 in all. Keys taken from real draws guarantee full matches among the
    // wins.
    QList<std::pair<QList<int>, QList<int>>> keys{{{1, 2, 3, 4, 5}, {1, 2}}, {{7, 19, 23, 38, 44}, {10, 12}}};
    for (qsizetype i = 0; i < history.draws().size(); i += 97)
        keys.append({history.draws()[i].numbers, history.draws()[i].stars});
    const auto join = [](const QList<int>& values) {
        QStringList texts;
        for (int v : values)
            texts << QString::number(v);
        return texts.join(u',');
    };
    // The request is made directly and its JSON read by hand, so the service's answer is compared
    // without passing through ApiService's parsing. The first path ends in
    // numbers=1,2,3,4,5&stars=1,2.
    HttpClient http;
    for (const auto& [numbers, stars] : keys) {
        const KeyCheckResult mine = history.check(numbers, stars);
        const QByteArray path =
            "/public/draws/check?numbers=" + join(numbers).toLatin1() + "&stars=" + join(stars).toLatin1();
        const HttpResponse response = QCoro::waitFor(
            http.send("GET", backendRequestUrl(ApiService::instance().baseUrl(), path), {}, std::nullopt, 10s));
        QCOMPARE(response.status, 200);
        const QJsonObject theirs = response.json().toObject();
        QCOMPARE(theirs[QStringLiteral("draws_checked")].toInt(), mine.drawsChecked);
        const QJsonArray wins = theirs[QStringLiteral("wins")].toArray();
        // Equal sizes are required before the loop, because the same index is used on both lists;
        // the order of the wins has to agree too.
        QCOMPARE(wins.size(), mine.wins.size());
        for (qsizetype i = 0; i < wins.size(); ++i) {
            const KeyCheckWin& win = mine.wins[i];
            QCOMPARE(wins[i][QStringLiteral("draw_date")].toString(), win.drawDate.toString(Qt::ISODate));
            // A draw without a number reads as an empty string on both sides.
            QCOMPARE(wins[i][QStringLiteral("draw_number")].toString(), win.drawNumber.value_or(QString()));
            QCOMPARE(wins[i][QStringLiteral("numbers_matched")].toInt(), win.matchedNumbers.size());
            QCOMPARE(wins[i][QStringLiteral("stars_matched")].toInt(), win.matchedStars.size());
            QCOMPARE(wins[i][QStringLiteral("tier")].toInt(), win.tier);
        }
        // The JSON object names the tiers "1", "2" and so on, and byTier is indexed by the tier
        // number itself, so the loop starts at 1.
        for (int tier = 1; tier <= PrizeTier::kCount; ++tier)
            QCOMPARE(theirs[QStringLiteral("by_tier")][QString::number(tier)].toInteger(),
                     mine.byTier[static_cast<std::size_t>(tier)]);
    }
}

void TestClientAgainstServer::addOnGameCodes()
{
    ApiService& api = ApiService::instance();
    const auto portuguese = QCoro::waitFor(api.getM1lhaoLatest(QStringLiteral("PT")));
    QVERIFY(portuguese);
    QCOMPARE(portuguese->code, QStringLiteral("JTF 09481"));
    QCOMPARE(portuguese->drawNumber, QStringLiteral("047/2024"));
    QCOMPARE(portuguese->formattedDate(), QStringLiteral("22/11/2024"));
    QVERIFY(!QCoro::waitFor(api.getM1lhaoLatest(QStringLiteral("FR")))); // no codes imported

    const QList<M1lhaoResult> british = QCoro::waitFor(api.getM1lhaoResults(QStringLiteral("UK")));
    QCOMPARE(british.size(), 50);
    // The newest must come first, though equal dates are allowed.
    QVERIFY(british.first().drawDate >= british.last().drawDate);
    for (const M1lhaoResult& result : british)
        QVERIFY(!result.code.isEmpty() && !result.drawNumber.isEmpty() && result.formattedDate().size() == 10);
    // A country without codes has to give an empty list without logging a failure, which cleanup
    // would report.
    QVERIFY(QCoro::waitFor(api.getM1lhaoResults(QStringLiteral("ES"))).isEmpty());

    const auto found = QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("JTF 09481")));
    QVERIFY(found && found->found && !found->message.isEmpty());
    QCOMPARE(found->matches.size(), 1);
    QCOMPARE(found->matches.first().drawDate, QStringLiteral("2024-11-22"));
    const auto missing = QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("ABC 12345")));
    // A code that is not found is still an answer with a message; an empty optional would mean
    // that there was no usable reply.
    QVERIFY(missing && !missing->found && !missing->message.isEmpty() && missing->matches.isEmpty());
}

// Follows one account from registration to logout. The order matters: the code needs the account,
// the keys need the session and the last check needs a token that logout has ended.
void TestClientAgainstServer::accountKeysFavouritesPresenceAndSupport()
{
    RegistrationForm form;
    form.email = kEmail;
    form.password = QStringLiteral("cavalo correto bateria");
    form.firstName = QStringLiteral("Rita");
    const AuthResult registered = QCoro::waitFor(AuthService::instance().registerUser(form));
    QVERIFY2(registered.success, qPrintable(registered.message.value_or(QString())));
    QVERIFY(registered.token && !registered.token->isEmpty());

    // Signing in again by e-mailed code, the code read from the outbox.
    const AuthResult requested = QCoro::waitFor(AuthService::instance().requestMagicLink(kEmail, QStringLiteral("pt")));
    QVERIFY2(requested.success, qPrintable(requested.message.value_or(QString())));
    // Looked up in lower case, as the recipient is matched with case.
    const QString code = latestCodeInOutbox(kEmail.toLower());
    QCOMPARE(code.size(), 6);
    const AuthResult verified = QCoro::waitFor(AuthService::instance().verifyCode(kEmail, code));
    QVERIFY2(verified.success, qPrintable(verified.message.value_or(QString())));
    QVERIFY(QCoro::waitFor(AuthService::instance().isLoggedIn()));
    const auto user = AuthService::instance().getCachedUser();
    QVERIFY(user);
    QCOMPARE(user->email, kEmail.toLower());
    QCOMPARE(user->firstName, std::optional<QString>(QStringLiteral("Rita")));
    // Kept as a separate string, since getToken() is empty after logout and the old token is tried
    // once more at the end.
    const QString sessionToken = *AuthService::instance().getToken();

    // Keys reach the account through the session token, and come back through the key synchronisation.
    ApiService& api = ApiService::instance();
    LocalDatabase& database = LocalDatabase::instance();
    // The database is opened first because it supplies the device identifier, which is set
    // together with the address before any key is sent.
    database.init();
    api.setDeviceId(database.getDeviceId());
    api.setUserEmail(user->email);
    const auto generated = QCoro::waitFor(api.generateSimpleKey());
    QVERIFY(generated);
    // This key goes to the service without being saved locally, so it is the one that syncKeys has
    // to bring back.
    QCoro::waitFor(api.submitKeyForLearning(*generated));
    GeneratedKey::Fields local;
    local.numbers = {3, 17, 22, 40, 45};
    local.stars = {2, 9};
    database.saveLocalKey(GeneratedKey(local));
    // Returns how many local keys were sent: just the one saved above.
    QCOMPARE(QCoro::waitFor(api.syncLocalKeysToServer()), 1);
    // The local record comes back as itself: only the generated key is added.
    QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 1);
    QList<QList<int>> kept;
    for (const GeneratedKey& key : database.getLocalKeys())
        kept << key.numbers();
    // Counts by the numbers, so a local key returned by the service as a second record would give
    // 2.
    QCOMPARE(kept.count(local.numbers), 1);
    QCOMPARE(kept.count(generated->numbers()), 1);

    // The same balls as the local key, given in a different order. Its hash is what is sent to the
    // service below.
    const FavoriteKey favourite(QStringLiteral("1788256800000"), {45, 3, 22, 17, 40}, {9, 2}, std::nullopt,
                                DateTime::now());
    database.saveFavoriteKey(favourite);
    QVERIFY(QCoro::waitFor(api.syncFavoriteHashes({favourite.hash()})));

    // There is no result to check; a failure that the client logs is caught by cleanup.
    QCoro::waitFor(api.sendHeartbeat());

    const QDir outbox(_serverDir.filePath(QStringLiteral("outbox")));
    // The outbox already holds the sign-in mail, so the support message is recognised by the count
    // rising by one.
    const qsizetype outboxBefore = outbox.entryList({QStringLiteral("*.eml")}).size();
    const SupportResult support = QCoro::waitFor(
        api.sendSupportMessage(QStringLiteral("A chave não sincroniza."), QStringLiteral("Sincronização"),
                               QStringLiteral("bug"), user->email, QStringLiteral("Rita")));
    QVERIFY(support.success);
    QVERIFY(!support.message.isEmpty());
    QCOMPARE(outbox.entryList({QStringLiteral("*.eml")}).size(), outboxBefore + 1);

    QCoro::waitFor(AuthService::instance().logout());
    QVERIFY(!AuthService::instance().getToken());
    // Logout must clear the client's own state as well as the session on the server, which the
    // next check tries with the saved token.
    QVERIFY(!QCoro::waitFor(AuthService::instance().isLoggedIn()));
    // The server revoked the token: it no longer opens a session.
    QVERIFY(!QCoro::waitFor(AuthService::instance().restoreSession(user->email, sessionToken)).success);
}

void TestClientAgainstServer::countryDetectionAndVersionCheck()
{
    // Detection runs first, because the cached country read next is what it leaves behind.
    QCOMPARE(QCoro::waitFor(CountryDetectionService::instance().detectCountry()),
             std::optional<QString>(QStringLiteral("FR")));
    QCOMPARE(CountryDetectionService::instance().getCachedCountry(), std::optional<QString>(QStringLiteral("FR")));

    const auto update = QCoro::waitFor(VersionService::instance().checkForUpdates());
    QVERIFY(update);
    // The version, address and changelog are those written to the server's configuration in
    // initTestCase, so the two places must be changed together.
    QCOMPARE(update->latestVersion, QStringLiteral("99.0.0"));
    QCOMPARE(update->updateUrlWindows, QStringLiteral("https://quintara.invalid/QuintaraSetup.exe"));
    QCOMPARE(update->changelog, QStringList{QStringLiteral("Motores com backtest")});
}

// Uses a second account, so deleting it leaves the one from the previous test alone. Each refusal
// is paired with a success, which shows that the refusal came from the wrong password and not from
// a broken request.
void TestClientAgainstServer::theAccountUnderTheUsersControl()
{
    AuthService& auth = AuthService::instance();
    RegistrationForm form;
    form.email = QStringLiteral("joana@exemplo.pt");
    form.password = QStringLiteral("primeira chave");
    QVERIFY(QCoro::waitFor(auth.registerUser(form)).success);

    // The values are matched by position, so their order must follow the fields of the parameter
    // type.
    const AuthResult profile = QCoro::waitFor(auth.updateProfile(
        {QStringLiteral("Joana"), QStringLiteral("Reis"), QStringLiteral("912345678"), QStringLiteral("+351")}));
    QVERIFY2(profile.success, qPrintable(profile.message.value_or(QString())));
    QCOMPARE(auth.getCachedUser()->lastName, std::optional<QString>(QStringLiteral("Reis")));

    // The new address becomes the account's only with the code sent to it.
    const QString next = QStringLiteral("joana.reis@exemplo.pt");
    QVERIFY(QCoro::waitFor(auth.requestEmailChange(next, QStringLiteral("pt"))).success);
    // A request alone changes nothing: the old address stays until the code is confirmed.
    QCOMPARE(auth.getCachedUser()->email, form.email);
    // Read from the mail sent to the new address, which proves that the code went there and not to
    // the old one.
    const QString code = latestCodeInOutbox(next);
    QCOMPARE(code.size(), 6);
    const AuthResult confirmed = QCoro::waitFor(auth.confirmEmailChange(next, code));
    QVERIFY2(confirmed.success, qPrintable(confirmed.message.value_or(QString())));
    QCOMPARE(auth.getCachedUser()->email, next);

    QVERIFY(
        !QCoro::waitFor(auth.changePassword(QStringLiteral("não é esta"), QStringLiteral("segunda chave"))).success);
    // From here on the second password is the valid one; the deletion below relies on that.
    const AuthResult changed =
        QCoro::waitFor(auth.changePassword(QStringLiteral("primeira chave"), QStringLiteral("segunda chave")));
    QVERIFY2(changed.success, qPrintable(changed.message.value_or(QString())));

    const AccountData data = QCoro::waitFor(auth.downloadAccountData());
    QVERIFY2(data.success, qPrintable(data.message));
    const QJsonObject exported = QJsonDocument::fromJson(data.json).object();
    QCOMPARE(exported[QStringLiteral("account")][QStringLiteral("email")].toString(), next);
    QCOMPARE(exported[QStringLiteral("account")][QStringLiteral("last_name")].toString(), QStringLiteral("Reis"));
    // The export is a file the user may pass on, so it must not contain the live session token.
    QVERIFY(!data.json.contains(auth.getToken()->toUtf8()));

    // The former password is tried first, which also confirms that the change took effect. The
    // refused attempt must leave the session open.
    QVERIFY(!QCoro::waitFor(auth.deleteAccount(QStringLiteral("primeira chave"))).success);
    QVERIFY(auth.getToken());
    const AccountDeletion deletion = QCoro::waitFor(auth.deleteAccount(QStringLiteral("segunda chave")));
    QVERIFY2(deletion.success, qPrintable(deletion.message));
    // The reply lists what was removed as pairs of name and count; exactly one account is expected
    // among them.
    QVERIFY(deletion.removed.contains({QStringLiteral("account"), 1}));
    QVERIFY(!auth.getToken());
    // The password is the right one, so the refusal can come only from the account being gone.
    QVERIFY(!QCoro::waitFor(auth.login(next, QStringLiteral("segunda chave"))).success);
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestClientAgainstServer)
#include "tst_client_against_server.moc"
