#include "services/answer_store.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/connection_state.h"
#include "services/draw_history_service.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <QCoroTask>

namespace {

// One draw of the service's list, its balls taken from its day so that draws differ.
QJsonObject draw(const QDate& date, int number)
{
    // The day gives valid, distinct balls for every date: n1 and n2 reach at most 31 and 32, below
    // the fixed 40, and s2 lies between 2 and 9, so it never equals s1. Day 4 gives 4, 5, 40, 45,
    // 50 with stars 1 and 6.
    const int d = date.day();
    return QJsonObject{{QStringLiteral("draw_date"), date.toString(Qt::ISODate)},
                       {QStringLiteral("draw_number"), number},
                       {QStringLiteral("draw_number_formatted"), QStringLiteral("%1/%2").arg(number).arg(date.year())},
                       {QStringLiteral("n1"), d},
                       {QStringLiteral("n2"), d + 1},
                       {QStringLiteral("n3"), 40},
                       {QStringLiteral("n4"), 45},
                       {QStringLiteral("n5"), 50},
                       {QStringLiteral("s1"), 1},
                       {QStringLiteral("s2"), 1 + d % 8 + 1},
                       {QStringLiteral("jackpot_euros"), 17000000}};
}

// A service holding `draws` (oldest first) that answers the draw list as the
// real one does: newest first, "since" keeping the oldest `limit` draws.
FakeBackend::Responder drawList(const QList<QJsonObject>* draws)
{
    // Captures the pointer and not a copy, so a test that edits the list changes the next answer
    // without registering again. The list has to outlive the responder.
    return [draws](const FakeBackend::Request& request) {
        const QUrlQuery query(QString::fromLatin1(request.query()));
        // A request without a limit yields 0 here and so gets an empty list.
        const int limit = query.queryItemValue(QStringLiteral("limit")).toInt();
        const QDate since = QDate::fromString(query.queryItemValue(QStringLiteral("since")), Qt::ISODate);
        QJsonArray chosen;
        for (const QJsonObject& d : *draws) {
            // ISO dates sort as text in date order, so comparing strings is enough, and the
            // "since" day itself is included. With the five draws of init, since 2026-08-09 and
            // limit 2 pick 08-11 and 08-15.
            if ((!since.isValid() || d[QStringLiteral("draw_date")].toString() >= since.toString(Qt::ISODate)) &&
                chosen.size() < limit) {
                // The walk goes from oldest to newest, so prepending turns the page round to
                // newest first: 08-15, then 08-11.
                chosen.prepend(d);
            }
        }
        return FakeBackend::json(200, QJsonDocument(chosen).toJson(QJsonDocument::Compact));
    };
}

// Reads the database and not the service's own list, so it shows what was really stored. Every
// record must have a date, as it is dereferenced unchecked.
QStringList keptDates()
{
    QStringList dates;
    for (const DrawRecord& d : LocalDatabase::instance().getHistoryDraws()) {
        dates << d.date->toString(Qt::ISODate);
    }
    return dates;
}

// Gives one entry per request in the order received, so its length is also the number of pages
// fetched.
QStringList sinceAsked(const FakeBackend& backend)
{
    QStringList asked;
    for (const auto& request : backend.requests()) {
        asked << QUrlQuery(QString::fromLatin1(request.query())).queryItemValue(QStringLiteral("since"));
    }
    return asked;
}

} // namespace

class TestDrawHistoryService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _draws.clear();
        for (int i = 0; i < 5; ++i) {
            // The gaps alternate between four and three days: the offsets 0, 4, 7, 11 and 14 give
            // 4, 8, 11, 15 and 18 August, numbered 1 to 5.
            _draws << draw(QDate(2026, 8, 4).addDays(3 * i + (i + 1) / 2), i + 1);
        }
        _backend = std::make_unique<FakeBackend>();
        _backend->on("GET", "/public/draws/resultados", drawList(&_draws));
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        DrawHistoryService::instance().setPageSizeForTests(2);
    }
    void cleanup()
    {
        // The profile goes before the backend whose address it was given, the reverse of the order
        // in init.
        _profile.reset();
        _backend.reset();
    }

    void firstSyncFillsPageByPageThenTopsUp()
    {
        DrawHistoryService& history = DrawHistoryService::instance();
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(5));
        QCOMPARE(keptDates(), (QStringList{"2026-08-04", "2026-08-08", "2026-08-11", "2026-08-15", "2026-08-18"}));
        // From the first EuroMillions draw on, each page from the day after the newest draw received.
        QCOMPARE(sinceAsked(*_backend), (QStringList{"2004-02-13", "2026-08-09", "2026-08-16"}));
        QCOMPARE(history.draws().size(), 5);
        QCOMPARE(history.draws().last().displayNumber(), QStringLiteral("5/2026"));

        _backend->clearRequests();
        _draws << draw(QDate(2026, 8, 21), 6) << draw(QDate(2026, 8, 25), 7);
        QSignalSpy changed(&history, &DrawHistoryService::historyChanged);
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(2));
        // A top-up asks again for the last four draws kept (their breakdowns may have changed).
        QCOMPARE(sinceAsked(*_backend), (QStringList{"2026-08-08", "2026-08-12", "2026-08-19", "2026-08-26"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(history.draws().size(), 7);

        _backend->clearRequests();
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(0));
        QCOMPARE(sinceAsked(*_backend), (QStringList{"2026-08-15", "2026-08-19", "2026-08-26"}));
    }

    void aBreakdownPublishedLaterIsTakenOver()
    {
        DrawHistoryService& history = DrawHistoryService::instance();
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(5));
        QVERIFY(!history.draws().last().prizes);
        _draws[4].insert(
            QStringLiteral("prizes"),
            QJsonObject{{QStringLiteral("tiers"), QJsonArray{QJsonObject{{QStringLiteral("tier"), 13},
                                                                         {QStringLiteral("winners"), 900},
                                                                         {QStringLiteral("prize_eur"), 4.1}}}},
                        {QStringLiteral("jackpot_outcome"), QStringLiteral("rolled_over")}});
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(0));
        QVERIFY(history.draws().last().prizes);
        QCOMPARE(history.draws().last().prizes->find(13)->prizeCents, std::optional<std::int64_t>(410));
        // Kept across a restart in the stored form.
        const std::optional<PrizeBreakdown> kept = history.draws().last().prizes;
        AppServices::resetForTests();
        QCOMPARE(DrawHistoryService::instance().draws().last().prizes, kept);
    }

    void keptHistoryServesOffline()
    {
        QCOMPARE(QCoro::waitFor(DrawHistoryService::instance().sync()), std::optional<int>(5));
        _backend.reset();
        AppServices::resetForTests();
        LogCapture log;
        QVERIFY(!QCoro::waitFor(DrawHistoryService::instance().sync()));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[DrawHistory] The draw list could not be fetched")).size(), 1);
        QCOMPARE(DrawHistoryService::instance().draws().size(), 5);
    }

    void incompleteDrawsAreNotKept()
    {
        // The draws of 11 and 15 August lose a ball and a star. Together they make up the whole
        // second page, so the sync must move on past a page from which nothing is kept to reach
        // the 18th.
        _draws[2].remove(QStringLiteral("n5"));
        _draws[3].remove(QStringLiteral("s2"));
        LogCapture log;
        QCOMPARE(QCoro::waitFor(DrawHistoryService::instance().sync()), std::optional<int>(3));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[DrawHistory] Skipped an incomplete draw: ")).size(), 2);
        QCOMPARE(keptDates(), (QStringList{"2026-08-04", "2026-08-08", "2026-08-18"}));
    }

    void changedServiceHistoryIsFilledAfresh()
    {
        QCOMPARE(QCoro::waitFor(DrawHistoryService::instance().sync()), std::optional<int>(5));
        // The service now holds other draws: the last one kept is gone.
        _draws.removeLast();
        // The draw of 8 August becomes one of the 7th. If the new list were merely merged into the
        // old one, the 8th would remain among the kept dates.
        _draws[1] = draw(QDate(2026, 8, 7), 2);
        LogCapture log;
        // The backend has nothing from 18 August on, so the top-up cannot find the draw it starts
        // from. The history is then rebuilt, and the result counts all four draws now listed.
        QCOMPARE(QCoro::waitFor(DrawHistoryService::instance().sync()), std::optional<int>(4));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[DrawHistory] The service no longer lists")).size(), 1);
        QCOMPARE(keptDates(), (QStringList{"2026-08-04", "2026-08-07", "2026-08-11", "2026-08-15"}));
    }

    void failedTopUpKeepsTheHistory()
    {
        QCOMPARE(QCoro::waitFor(DrawHistoryService::instance().sync()), std::optional<int>(5));
        // Registering the same route again replaces the draw list, so the next sync meets a server
        // error.
        _backend->on("GET", "/public/draws/resultados", FakeBackend::json(503, "down"));
        QVERIFY(!QCoro::waitFor(DrawHistoryService::instance().sync()));
        QCOMPARE(keptDates().size(), 5);
    }

    void syncsRunOneAtATime()
    {
        DrawHistoryService& history = DrawHistoryService::instance();
        auto first = history.sync();
        auto second = history.sync();
        QVERIFY(history.isSyncing());
        QCOMPARE(QCoro::waitFor(std::move(second)), std::optional<int>(0));
        QCOMPARE(QCoro::waitFor(std::move(first)), std::optional<int>(5));
        QCOMPARE(keptDates().size(), 5);
        // The second asked only after the first had stored its draws.
        QCOMPARE(sinceAsked(*_backend).last(), QStringLiteral("2026-08-19"));
    }

    // The history is kept in the box it was handed, from the client it was handed
    // (another service than the shared client's).
    void syncKeepsTheDrawsInTheBoxItIsHanded()
    {
        FakeBackend other;
        other.on("GET", "/public/draws/resultados", drawList(&_draws));
        QTemporaryDir elsewhere;
        LocalDatabase database(elsewhere.path());
        ConnectionState connection;
        AnswerStore answers(elsewhere.filePath(QStringLiteral("answers")));
        ApiService api({other.url(), connection, answers, database, {}});
        DrawHistoryService history(api, database);
        QCOMPARE(QCoro::waitFor(history.sync()), std::optional<int>(5));
        QCOMPARE(database.historyDrawCount(), 5);
        QCOMPARE(history.draws().size(), 5);
        QVERIFY(_backend->requests().isEmpty());
        QCOMPARE(LocalDatabase::instance().historyDrawCount(), 0);
    }

private:
    // Oldest first, as the responder expects. It is declared before the backend so that it is
    // destroyed after it, since the responder points into it.
    QList<QJsonObject> _draws;
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestDrawHistoryService)
#include "tst_draw_history_service.moc"
