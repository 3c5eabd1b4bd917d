#include "models/favorite_key.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/country_detection_service.h"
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

#include <memory>

namespace {

const QString kEmail = QStringLiteral("Rita.Fonseca@exemplo.pt");

bool isInt(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger());
}

QStringList intsMissing(const QJsonObject& object, std::initializer_list<const char*> names)
{
    QStringList missing;
    for (const char* name : names)
        if (!isInt(object.value(QLatin1String(name))))
            missing << QLatin1String(name);
    return missing;
}

QStringList textsMissing(const QJsonObject& object, std::initializer_list<const char*> names)
{
    QStringList missing;
    for (const char* name : names)
        if (!object.value(QLatin1String(name)).isString())
            missing << QLatin1String(name);
    return missing;
}

bool allInts(const QJsonValue& value, qsizetype size)
{
    if (!value.isArray() || value.toArray().size() != size)
        return false;
    for (const QJsonValue& v : value.toArray())
        if (!isInt(v))
            return false;
    return true;
}

// The client's log lines that report a failure of some operation.
QStringList failures(const LogCapture& log)
{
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
    void init() { _log = std::make_unique<LogCapture>(); }
    void cleanup();

    void drawsAndHealth();
    void generationEnginesAndExplanation();
    void statisticsComparisonRandomnessAndBattle();
    void addOnGameCodes();
    void accountKeysFavouritesPresenceAndSupport();
    void countryDetectionAndVersionCheck();

private:
    QString latestCodeInOutbox(const QString& to) const;

    QTemporaryDir _serverDir;
    QProcess _server;
    std::unique_ptr<IsolatedProfile> _profile;
    std::unique_ptr<LogCapture> _log;
};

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
    config.close();
    _server.start(QStringLiteral(QUINTARA_SERVER_EXECUTABLE),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), _serverDir.path(),
                   QStringLiteral("--seed-dir"), QStringLiteral(QUINTARA_SERVER_SEED_DIR),
                   QStringLiteral("--mail-outbox"), _serverDir.filePath(QStringLiteral("outbox")),
                   QStringLiteral("--geo-country"), QStringLiteral("FR")});
    QVERIFY(_server.waitForStarted(5000));
    QByteArray out;
    while (!out.contains('\n') && _server.waitForReadyRead(10000))
        out += _server.readAllStandardOutput();
    static const QRegularExpression listening(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+)\n"));
    const auto match = listening.match(QString::fromUtf8(out));
    QVERIFY2(match.hasMatch(), out.constData());
    _profile = std::make_unique<IsolatedProfile>(QUrl(match.captured(1)));
}

void TestClientAgainstServer::cleanupTestCase()
{
    _profile.reset();
    if (_server.state() != QProcess::NotRunning) {
        _server.terminate();
        QVERIFY(_server.waitForFinished(10000));
        QCOMPARE(_server.exitCode(), 0);
    }
}

void TestClientAgainstServer::cleanup()
{
    const QStringList failed = failures(*_log);
    _log.reset();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
}

QString TestClientAgainstServer::latestCodeInOutbox(const QString& to) const
{
    static const QRegularExpression pattern(QStringLiteral("código de acesso é: (\\d{6})"));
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

void TestClientAgainstServer::drawsAndHealth()
{
    ApiService& api = ApiService::instance();
    QVERIFY(QCoro::waitFor(api.checkHealth()));

    const auto latest = QCoro::waitFor(api.getLatestDraw());
    QVERIFY(latest);
    QCOMPARE(textsMissing(*latest, {"latest_draw_number", "latest_draw_date"}), QStringList());
    QCOMPARE(intsMissing(*latest, {"n1", "n2", "n3", "n4", "n5", "s1", "s2"}), QStringList());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{3}/\\d{4}$"))
                .match(latest->value(QStringLiteral("latest_draw_number")).toString())
                .hasMatch());

    QVERIFY(QCoro::waitFor(DrawSyncService::instance().syncFromServer()));
    const auto& held = DrawSyncService::instance().latestResult();
    QVERIFY(held);
    QCOMPARE(held->numbers(), (QList<int>{10, 14, 15, 19, 45}));
    QCOMPARE(held->stars(), (QList<int>{4, 12}));

    const auto page = QCoro::waitFor(api.getDrawsList(50));
    QVERIFY(page && page->size() == 50);
    const auto archive = QCoro::waitFor(api.getDrawsList(200, 2019));
    QVERIFY(archive && !archive->isEmpty());
    for (const QJsonValue& v : *archive) {
        const QJsonObject draw = v.toObject();
        QCOMPARE(intsMissing(draw, {"draw_number", "n1", "n2", "n3", "n4", "n5", "s1", "s2", "jackpot_euros"}),
                 QStringList());
        QVERIFY(draw.value(QStringLiteral("draw_date")).toString().startsWith(QLatin1String("2019-")));
    }
    // Machine and ball set are known for draw 1950 only among these, and are texts there.
    const auto recent = QCoro::waitFor(api.getDrawsList(30, 2026));
    QVERIFY(recent);
    bool sawMachine = false;
    for (const QJsonValue& v : *recent)
        if (v.toObject().contains(QStringLiteral("machine"))) {
            QCOMPARE(textsMissing(v.toObject(), {"machine", "ball_set"}), QStringList());
            sawMachine = true;
        }
    QVERIFY(sawMachine);

    const auto jackpot = QCoro::waitFor(api.getNextJackpot());
    QVERIFY(jackpot);
    QVERIFY(isInt(jackpot->value(QStringLiteral("jackpot_euros"))));
    QVERIFY(jackpot->value(QStringLiteral("source")).isString());
}

void TestClientAgainstServer::generationEnginesAndExplanation()
{
    ApiService& api = ApiService::instance();
    const auto simple = QCoro::waitFor(api.generateSimpleKey());
    QVERIFY(simple);
    QCOMPARE(simple->numbers().size(), 5);
    QCOMPARE(simple->stars().size(), 2);
    QCOMPARE(simple->source(), QStringLiteral("cloud"));
    QVERIFY(simple->exclusivityScore() && *simple->exclusivityScore() >= 0 && *simple->exclusivityScore() <= 1);
    QVERIFY(QStringList({QStringLiteral("EXCELLENT"), QStringLiteral("GOOD"), QStringLiteral("AVERAGE"),
                         QStringLiteral("POPULAR"), QStringLiteral("CROWDED")})
                .contains(simple->exclusivityLevel().value_or(QString())));

    const auto multiple = QCoro::waitFor(api.generateMultipleKey(7, 3));
    QVERIFY(multiple);
    QCOMPARE(multiple->numbers().size(), 7);
    QCOMPARE(multiple->stars().size(), 3);

    const auto engines = QCoro::waitFor(api.getAIEngines());
    QVERIFY(engines && engines->size() == 5);
    QStringList offered;
    qint64 predictions = 0;
    for (const QJsonValue& v : *engines) {
        const EngineData data = EngineData::fromJson(v.toObject());
        const EngineOption option = EngineOption::fromJson(v.toObject());
        QVERIFY(!data.name.isEmpty() && !data.type.isEmpty() && !data.framework.isEmpty() && !data.features.isEmpty());
        QVERIFY(data.hasRealData && data.hitRate > 0 && data.hitRate < 1);
        QCOMPARE(option.hitRate, data.hitRate);
        predictions += data.totalPredictions;
        if (option.offered)
            offered << option.id;
    }
    QCOMPARE(predictions, 5 * (1974 - 50));
    QCOMPARE(offered, (QStringList{QStringLiteral("nn1"), QStringLiteral("nn4"), QStringLiteral("nn3"),
                                   QStringLiteral("ens1")}));
    const auto best = QCoro::waitFor(api.getBestEngine());
    QVERIFY(best && offered.contains(*best));

    const auto explanation = QCoro::waitFor(api.getXAIExplanation(simple->numbers(), simple->stars()));
    QVERIFY(explanation);
    for (const char* kind : {"numbers", "stars"}) {
        const QJsonArray items = explanation->value(QLatin1String(kind)).toArray();
        QCOMPARE(items.size(), QLatin1String(kind) == QLatin1String("numbers") ? 5 : 2);
        for (const QJsonValue& v : items) {
            const QJsonObject item = v.toObject();
            QCOMPARE(intsMissing(item, {"number", "gap", "frequency"}), QStringList());
            const double confidence = item.value(QStringLiteral("confidence")).toDouble(-1);
            QVERIFY(confidence >= 0 && confidence <= 1);
            const QJsonArray reasons = item.value(QStringLiteral("reasons")).toArray();
            QVERIFY(!reasons.isEmpty());
            for (const QJsonValue& reason : reasons)
                QVERIFY(reason.isString());
        }
    }
}

void TestClientAgainstServer::statisticsComparisonRandomnessAndBattle()
{
    ApiService& api = ApiService::instance();
    const auto statistics = QCoro::waitFor(api.getFullStatistics(*DateTime::fromLocal(2004, 2, 13)));
    QVERIFY(statistics);
    const QJsonObject period = statistics->value(QStringLiteral("period")).toObject();
    QCOMPARE(textsMissing(period, {"from", "to"}), QStringList());
    QCOMPARE(period.value(QStringLiteral("total_draws")).toInt(), 1974);
    for (const char* kind : {"numbers", "stars"}) {
        const QJsonObject part = statistics->value(QLatin1String(kind)).toObject();
        const QJsonArray frequencies = part.value(QStringLiteral("frequencies")).toArray();
        QCOMPARE(frequencies.size(), QLatin1String(kind) == QLatin1String("numbers") ? 50 : 12);
        for (const QJsonValue& v : frequencies) {
            QCOMPARE(intsMissing(v.toObject(), {"number", "count", "gap"}), QStringList());
            QCOMPARE(textsMissing(v.toObject(), {"last_seen"}), QStringList());
        }
        const QJsonArray mostDrawn = part.value(QStringLiteral("most_drawn")).toArray();
        QVERIFY(!mostDrawn.isEmpty());
        QCOMPARE(intsMissing(mostDrawn.first().toObject(), {"number", "count"}), QStringList());
    }
    QVERIFY(!statistics->value(QStringLiteral("numbers"))[QStringLiteral("least_drawn")].toArray().isEmpty());
    for (const QJsonValue& pairs : {statistics->value(QStringLiteral("pairs"))[QStringLiteral("consecutive")],
                                    statistics->value(QStringLiteral("pairs"))[QStringLiteral("common")],
                                    statistics->value(QStringLiteral("star_pairs"))}) {
        QVERIFY(!pairs.toArray().isEmpty());
        QVERIFY(allInts(pairs.toArray().first()[QStringLiteral("pair")], 2));
        QVERIFY(isInt(pairs.toArray().first()[QStringLiteral("count")]));
    }
    const QJsonArray triplets = statistics->value(QStringLiteral("triplets"))[QStringLiteral("consecutive")].toArray();
    QVERIFY(!triplets.isEmpty() && allInts(triplets.first()[QStringLiteral("triplet")], 3));
    const QJsonObject sums = statistics->value(QStringLiteral("sums")).toObject();
    for (const char* name : {"min", "avg", "max"})
        QVERIFY(sums.value(QLatin1String(name)).isDouble());
    for (const QJsonValue& split : statistics->value(QStringLiteral("odd_even"))[QStringLiteral("numbers")].toArray()) {
        QVERIFY(split[QStringLiteral("combo")].toString().contains(QLatin1String("odd")));
        QVERIFY(split[QStringLiteral("percentage")].isDouble());
    }
    const QJsonArray bell = statistics->value(QStringLiteral("bell_curve")).toArray();
    QCOMPARE(bell.size(), 10);
    QVERIFY(bell.first()[QStringLiteral("range")].isString());
    QVERIFY(bell.first()[QStringLiteral("avg_frequency")].isDouble());

    const auto comparison = QCoro::waitFor(api.getScientificComparison());
    QVERIFY(comparison && comparison->size() == 5);
    for (const QJsonObject& engine : *comparison) {
        QCOMPARE(textsMissing(engine, {"engine_id", "grade"}), QStringList());
        QVERIFY(QStringLiteral("ABCDF").contains(engine.value(QStringLiteral("grade")).toString()));
        const double diversity = engine.value(QStringLiteral("diversity_index")).toDouble(-1);
        QVERIFY(diversity >= 0 && diversity <= 1);
    }

    const auto randomness = QCoro::waitFor(api.getRandomnessTest());
    QVERIFY(randomness && !randomness->contains(QStringLiteral("error")));
    QVERIFY(randomness->value(QStringLiteral("overall_conclusion")).isString());
    QVERIFY(isInt(randomness->value(QStringLiteral("total_draws"))));
    const QJsonObject tests = randomness->value(QStringLiteral("tests")).toObject();
    for (const char* name : {"number_frequency", "star_frequency", "runs_test", "autocorrelation"}) {
        const QJsonObject test = tests.value(QLatin1String(name)).toObject();
        QVERIFY2(test.value(QStringLiteral("conclusion")).isString(), name);
        QVERIFY2(test.value(QStringLiteral("p_value")).isDouble(), name);
    }

    const auto battleDraws = QCoro::waitFor(api.getBattleDraws());
    QVERIFY(battleDraws && !battleDraws->isEmpty());
    const QJsonObject newest = battleDraws->first().toObject();
    QCOMPARE(textsMissing(newest, {"date", "draw_number"}), QStringList());
    const auto battle = QCoro::waitFor(api.getBattleResults(newest.value(QStringLiteral("date")).toString()));
    QVERIFY(battle);
    QCOMPARE(battle->value(QStringLiteral("draw_date")).toString(), newest.value(QStringLiteral("date")).toString());
    QVERIFY(allInts(battle->value(QStringLiteral("actual_nums")), 5));
    QVERIFY(allInts(battle->value(QStringLiteral("actual_stars")), 2));
    const QJsonArray results = battle->value(QStringLiteral("results")).toArray();
    QCOMPARE(results.size(), 5);
    for (const QJsonValue& v : results) {
        const QJsonObject result = v.toObject();
        QCOMPARE(textsMissing(result, {"engine_id"}), QStringList());
        QVERIFY(result.value(QStringLiteral("is_winner")).isBool());
        QVERIFY(allInts(result.value(QStringLiteral("predicted_nums")), 5));
        QVERIFY(allInts(result.value(QStringLiteral("predicted_stars")), 2));
        QCOMPARE(intsMissing(result, {"num_matches", "star_matches"}), QStringList());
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
    QVERIFY(british.first().drawDate >= british.last().drawDate);
    for (const M1lhaoResult& result : british)
        QVERIFY(!result.code.isEmpty() && !result.drawNumber.isEmpty() && result.formattedDate().size() == 10);
    QVERIFY(QCoro::waitFor(api.getM1lhaoResults(QStringLiteral("ES"))).isEmpty());

    const auto found = QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("JTF 09481")));
    QVERIFY(found && found->found && !found->message.isEmpty());
    QCOMPARE(found->matches.size(), 1);
    QCOMPARE(found->matches.first().drawDate, QStringLiteral("2024-11-22"));
    const auto missing = QCoro::waitFor(api.searchM1lhaoCode(QStringLiteral("ABC 12345")));
    QVERIFY(missing && !missing->found && !missing->message.isEmpty() && missing->matches.isEmpty());
}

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
    const QString code = latestCodeInOutbox(kEmail.toLower());
    QCOMPARE(code.size(), 6);
    const AuthResult verified = QCoro::waitFor(AuthService::instance().verifyCode(kEmail, code));
    QVERIFY2(verified.success, qPrintable(verified.message.value_or(QString())));
    QVERIFY(QCoro::waitFor(AuthService::instance().isLoggedIn()));
    const auto user = AuthService::instance().getCachedUser();
    QVERIFY(user);
    QCOMPARE(user->email, kEmail.toLower());
    QCOMPARE(user->firstName, std::optional<QString>(QStringLiteral("Rita")));
    const QString sessionToken = *AuthService::instance().getToken();

    // Keys reach the account through the session token, and come back through the key synchronisation.
    ApiService& api = ApiService::instance();
    LocalDatabase& database = LocalDatabase::instance();
    database.init();
    api.setDeviceId(database.getDeviceId());
    api.setUserEmail(user->email);
    const auto generated = QCoro::waitFor(api.generateSimpleKey());
    QVERIFY(generated);
    QCoro::waitFor(api.submitKeyForLearning(*generated));
    GeneratedKey::Fields local;
    local.numbers = {3, 17, 22, 40, 45};
    local.stars = {2, 9};
    database.saveLocalKey(GeneratedKey(local));
    QCOMPARE(QCoro::waitFor(api.syncLocalKeysToServer()), 1);
    QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 2);
    QList<QList<int>> synced;
    for (const GeneratedKey& key : database.getLocalKeys())
        if (key.source() == u"cloud")
            synced << key.numbers();
    QVERIFY(synced.contains(local.numbers));
    QVERIFY(synced.contains(generated->numbers()));

    const FavoriteKey favourite(QStringLiteral("1788256800000"), {45, 3, 22, 17, 40}, {9, 2}, std::nullopt,
                                DateTime::now());
    database.saveFavoriteKey(favourite);
    QVERIFY(QCoro::waitFor(api.syncFavoriteHashes({favourite.hash()})));

    QCoro::waitFor(api.sendHeartbeat());

    const QDir outbox(_serverDir.filePath(QStringLiteral("outbox")));
    const qsizetype outboxBefore = outbox.entryList({QStringLiteral("*.eml")}).size();
    const SupportResult support = QCoro::waitFor(
        api.sendSupportMessage(QStringLiteral("A chave não sincroniza."), QStringLiteral("Sincronização"),
                               QStringLiteral("bug"), user->email, QStringLiteral("Rita")));
    QVERIFY(support.success);
    QVERIFY(!support.message.isEmpty());
    QCOMPARE(outbox.entryList({QStringLiteral("*.eml")}).size(), outboxBefore + 1);

    QCoro::waitFor(AuthService::instance().logout());
    QVERIFY(!AuthService::instance().getToken());
    QVERIFY(!QCoro::waitFor(AuthService::instance().isLoggedIn()));
    // The server revoked the token: it no longer opens a session.
    QVERIFY(!QCoro::waitFor(AuthService::instance().restoreSession(user->email, sessionToken)).success);
}

void TestClientAgainstServer::countryDetectionAndVersionCheck()
{
    QCOMPARE(QCoro::waitFor(CountryDetectionService::instance().detectCountry()),
             std::optional<QString>(QStringLiteral("FR")));
    QCOMPARE(CountryDetectionService::instance().getCachedCountry(), std::optional<QString>(QStringLiteral("FR")));

    const auto update = QCoro::waitFor(VersionService::instance().checkForUpdates());
    QVERIFY(update);
    QCOMPARE(update->latestVersion, QStringLiteral("99.0.0"));
    QCOMPARE(update->updateUrlWindows, QStringLiteral("https://quintara.invalid/QuintaraSetup.exe"));
    QCOMPARE(update->changelog, QStringList{QStringLiteral("Motores com backtest")});
}

QTEST_GUILESS_MAIN(TestClientAgainstServer)
#include "tst_client_against_server.moc"
