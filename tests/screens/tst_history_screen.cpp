#include "i18n/app_texts.h"
#include "models/draw_record.h"
#include "models/key_history_model.h"
#include "screens/history_screen.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QList<DrawRecord>)
Q_DECLARE_METATYPE(DateTime)

namespace {

// The date text is derived from the creation time, so the two can't disagree: 5 March 2025 gives
// "2025-03-05". The stars are the same for each key, which leaves the numbers to tell keys apart.
GeneratedKey key(QList<int> numbers, const DateTime& created, const QString& source)
{
    GeneratedKey::Fields f;
    f.numbers = std::move(numbers);
    f.stars = {2, 9};
    f.createdAt = created;
    f.date = QStringLiteral("%1-%2-%3")
                 .arg(created.year())
                 .arg(created.month(), 2, 10, QLatin1Char('0'))
                 .arg(created.day(), 2, 10, QLatin1Char('0'));
    f.source = source;
    return GeneratedKey(std::move(f));
}

// Counts back from the current day so that the "today" filter keeps working whenever the test
// runs. The result is dereferenced at once, so the hour must be one that exists on that day.
DateTime daysAgo(int days, int hour)
{
    const QDate day = QDate::currentDate().addDays(-days);
    return *DateTime::fromLocal(day.year(), day.month(), day.day(), hour);
}

// The history page on show against a scripted backend in a fresh profile,
// with the keys given stored in the local key box first.
struct Page {
    explicit Page(const QList<GeneratedKey>& keys, int width = 1280, const QByteArray& serviceDraws = "[]",
                  const QList<DrawRecord>& keptDraws = {})
    {
        backend.on("GET", "/public/draws/resultados", FakeBackend::json(200, serviceDraws));
        backend.on("GET", "/public/draws/next-jackpot", FakeBackend::json(503, "{}"));
        profile = std::make_unique<IsolatedProfile>(backend.url());
        LocalDatabase::instance().init();
        LocalDatabase::instance().saveHistoryDraws(keptDraws);
        // Kept as given: with their own source and creation time.
        LocalDatabase::instance().saveCloudKeys(keys);
        screen = std::make_unique<HistoryScreen>();
        screen->resize(width, 800);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get())) {
            qFatal("history page not exposed");
        }
        if (!TestEnvironment::waitForServicesAtRest()) { // the background draw requests
            qFatal("history page: the background requests did not end");
        }
    }

    ~Page()
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // findChild gives null when no child has both this name and this type, and callers use the
    // result directly, so the names must match the screen's object names exactly.
    template <typename T> T* find(const QString& name) const { return screen->findChild<T*>(name); }
    QWidget* bodyPage() const { return find<QStackedWidget>(QStringLiteral("historyBody"))->currentWidget(); }
    void click(const QString& name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Identifies the listed keys, in row order, by their first number; an empty model gives an
    // empty list.
    QList<int> firstNumbers() const
    {
        QList<int> numbers;
        for (int row = 0; row < screen->model().rowCount(); ++row) {
            numbers << screen->model().entryAt(row).key.numbers().first();
        }
        return numbers;
    }

    FakeBackend backend;
    std::unique_ptr<IsolatedProfile> profile;
    std::unique_ptr<HistoryScreen> screen;
};

// Stored out of time order on purpose: newest first they read 11, 6, 1. Two are from today and two
// are local, but only 11 is both.
QList<GeneratedKey> threeKeys()
{
    return {key({1, 2, 3, 4, 5}, daysAgo(3, 10), QStringLiteral("local")),
            key({6, 7, 8, 9, 10}, daysAgo(0, 9), QStringLiteral("cloud")),
            key({11, 12, 13, 14, 15}, daysAgo(0, 11), QStringLiteral("local"))};
}

} // namespace

// The history page: its states, chips, exports and archive, driven through its widgets.
class TestHistoryScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void withoutKeysShowsTheEmptyState();
    void chipsFilterTheListNewestFirst();
    void exportWritesEveryKeyAndShowsThePath();
    void narrowStacksTheHeader();
    void archiveCountsTheYearsDraws_data();
    void archiveCountsTheYearsDraws();
    void archiveListsTheYearsWithDraws_data();
    void archiveListsTheYearsWithDraws();
    void listSaysWhenResultsAreBehind_data();
    void listSaysWhenResultsAreBehind();
};

void TestHistoryScreen::withoutKeysShowsTheEmptyState()
{
    Page page({});
    QCOMPARE(page.bodyPage()->objectName(), QStringLiteral("historyEmptyState"));
    QVERIFY(!page.find<QPushButton>(QStringLiteral("historyExportButton"))->isEnabled());
    QVERIFY(!page.find<QPushButton>(QStringLiteral("historyExportViewButton"))->isEnabled());
}

void TestHistoryScreen::chipsFilterTheListNewestFirst()
{
    Page page(threeKeys());
    QVERIFY(page.find<QListView>(QStringLiteral("historyList"))->isVisible());
    QCOMPARE(page.firstNumbers(), (QList<int>{11, 6, 1}));

    page.click(QStringLiteral("historySource_local"));
    QCOMPARE(page.firstNumbers(), (QList<int>{11, 1}));
    // Filters add up: local leaves 11 and 1, and today then drops 1, which is three days old.
    page.click(QStringLiteral("historyPeriod_today"));
    QCOMPARE(page.firstNumbers(), (QList<int>{11}));

    // The period is still today, so cloud alone would leave key 6; the prize chip then removes it.
    page.click(QStringLiteral("historySource_cloud"));
    page.click(QStringLiteral("historyPrizeChip")); // no draw is known: nothing won
    QCOMPARE(page.screen->model().rowCount(), 0);
    QVERIFY(page.find<QWidget>(QStringLiteral("historyFilterEmpty"))->isVisible());
    QVERIFY(!page.find<QListView>(QStringLiteral("historyList"))->isVisible());
    QCOMPARE(page.bodyPage()->objectName() == QStringLiteral("historyEmptyState"), false);

    // A second click switches the prize chip off. Cloud stays selected, so widening the period
    // brings back 6 alone.
    page.click(QStringLiteral("historyPrizeChip"));
    page.click(QStringLiteral("historyPeriod_all"));
    QCOMPARE(page.firstNumbers(), (QList<int>{6}));
}

void TestHistoryScreen::exportWritesEveryKeyAndShowsThePath()
{
    Page page(threeKeys());
    page.click(QStringLiteral("historySource_local")); // the file still holds every key
    QSignalSpy finished(page.screen.get(), &HistoryScreen::exportFinished);
    page.click(QStringLiteral("historyExportButton"));
    QVERIFY(page.screen->isExporting());
    QVERIFY(finished.wait(5000));
    const QString path = finished.first().first().toString();
    QVERIFY(path.startsWith(page.profile->documentsDir()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Trimming drops a final newline, which would otherwise add an empty element and spoil the
    // line count.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 2); // the listed source's keys under the header
    QVERIFY(!page.screen->isExporting());

    // A fresh spy, so that its first signal belongs to the second export.
    QSignalSpy viewFinished(page.screen.get(), &HistoryScreen::exportFinished);
    page.click(QStringLiteral("historyPeriod_today"));
    page.click(QStringLiteral("historyExportViewButton"));
    QVERIFY(viewFinished.wait(5000));
    QFile view(viewFinished.first().first().toString());
    QVERIFY(view.open(QIODevice::ReadOnly));
    const QList<QByteArray> viewLines = view.readAll().trimmed().split('\n');
    // Local and today together leave key 11: one header and one row.
    QCOMPARE(viewLines.size(), 1 + 1);
    QVERIFY(viewLines.first().size() > lines.first().size()); // the own-draw columns added
    QVERIFY(viewLines.first().startsWith(lines.first().trimmed()));
}

void TestHistoryScreen::narrowStacksTheHeader()
{
    Page page(threeKeys(), 480);
    const auto* title = page.find<QLabel>(QStringLiteral("historyTitle"));
    const auto* exportButton = page.find<QPushButton>(QStringLiteral("historyExportButton"));
    QVERIFY(exportButton->mapTo(page.screen.get(), QPoint()).y() >=
            title->mapTo(page.screen.get(), QPoint()).y() + title->height());
    QVERIFY(exportButton->mapTo(page.screen.get(), QPoint()).x() + exportButton->width() <= 480);
    page.screen->resize(1280, 800);
    QTRY_COMPARE(exportButton->mapTo(page.screen.get(), QPoint()).y() <
                     title->mapTo(page.screen.get(), QPoint()).y() + title->height(),
                 true);
}

void TestHistoryScreen::archiveCountsTheYearsDraws_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("count");

    QTest::newRow("two draws") << QByteArray(R"([{"draw_date":"2025-12-30","draw_number":"104/2025","n1":1,"n2":2,
"n3":3,"n4":4,"n5":5,"s1":1,"s2":2},{"draw_date":"2025-12-26","draw_number":"103/2025","n1":6,"n2":7,"n3":8,"n4":9,
"n5":10,"s1":3,"s2":4}])") << QStringLiteral("list")
                               << AppTexts::get("history_archive_count", {{"count", QStringLiteral("2")}});
    QTest::newRow("none that year") << QByteArray("[]") << QStringLiteral("empty") << QString();
}

void TestHistoryScreen::archiveCountsTheYearsDraws()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, page);
    QFETCH(QString, count);
    Page history({});
    // Registered after the page has loaded with the empty list, so this answer serves the archive
    // request.
    history.backend.on("GET", "/public/draws/resultados", FakeBackend::json(200, answer));
    QSignalSpy loaded(history.screen.get(), &HistoryScreen::archiveLoaded);
    history.screen->_onArchiveYearSelected(2025);
    QVERIFY(loaded.wait(5000));
    QVERIFY(history.find<QWidget>(QStringLiteral("historyArchiveView"))->isVisible());
    // The row's page value picks the branch; the empty case never reads count, hence its blank
    // string.
    if (page == u"list") {
        QCOMPARE(history.find<QLabel>(QStringLiteral("archiveCount"))->text(), count);
        QCOMPARE(history.find<QListView>(QStringLiteral("archiveList"))->model()->rowCount(), 2);
    } else {
        QCOMPARE(history.find<QLabel>(QStringLiteral("archiveEmptyText"))->text(),
                 AppTexts::get("history_archive_none", {{"year", QStringLiteral("2025")}}));
        QVERIFY(history.find<QLabel>(QStringLiteral("archiveEmptyText"))->isVisible());
    }
    history.click(QStringLiteral("archiveBackButton"));
    QVERIFY(!history.screen->isArchiveMode());
}

DrawRecord keptDraw(const char* date)
{
    return DrawRecord::fromJson(QJsonDocument::fromJson(QStringLiteral(R"({"draw_date":"%1","draw_number":"1/1",
"n1":1,"n2":2,"n3":3,"n4":4,"n5":5,"s1":1,"s2":2})")
                                                            .arg(QLatin1String(date))
                                                            .toUtf8())
                                    .object());
}

// The year choices run from the latest year with a draw held here or sent by
// the service down to 2004, whatever today's date; none without any draw.
void TestHistoryScreen::archiveListsTheYearsWithDraws_data()
{
    QTest::addColumn<QList<DrawRecord>>("kept");
    QTest::addColumn<QByteArray>("fromService");
    QTest::addColumn<int>("latest"); // 0: no year at all

    QTest::newRow("kept history ends in 2025")
        << QList<DrawRecord>{keptDraw("2004-02-13"), keptDraw("2025-12-30")} << QByteArray("[]") << 2025;
    QTest::newRow("the service knows a 2026 draw")
        << QList<DrawRecord>{keptDraw("2025-12-30")}
        << QByteArray(R"([{"draw_date":"2026-01-02","draw_number":"1/2026","n1":1,"n2":2,"n3":3,"n4":4,"n5":5,
"s1":1,"s2":2}])")
        << 2026;
    QTest::newRow("no draw anywhere") << QList<DrawRecord>{} << QByteArray("[]") << 0;
}

void TestHistoryScreen::archiveListsTheYearsWithDraws()
{
    QFETCH(QList<DrawRecord>, kept);
    QFETCH(QByteArray, fromService);
    QFETCH(int, latest);
    Page history({}, 1280, fromService, kept);
    QTRY_COMPARE(history.screen->years().value(0), latest);
    auto* box = history.find<QComboBox>(QStringLiteral("archiveYearBox"));
    auto* button = history.find<QPushButton>(QStringLiteral("historyArchiveButton"));
    QCOMPARE(history.screen->years().size(), latest == 0 ? 0 : latest - 2004 + 1);
    QCOMPARE(box->count(), history.screen->years().size());
    QCOMPARE(button->menu()->actions().size(), history.screen->years().size());
    QCOMPARE(button->isEnabled(), latest != 0);
    if (latest != 0) {
        QCOMPARE(box->itemText(0), QString::number(latest));
        QCOMPARE(button->menu()->actions().last()->text(), QStringLiteral("2004"));
    }
}

// The keys are scored against the newest draw held; when the calendar has drawn since, the list says so.
void TestHistoryScreen::listSaysWhenResultsAreBehind_data()
{
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<QString>("notice");
    QTest::newRow("current") << *DateTime::fromLocal(2026, 1, 1, 12) << QString();
    QTest::newRow("friday's draw missing")
        << *DateTime::fromLocal(2026, 1, 3, 10) << "Resultados não atualizados desde 30/12/2025: falta 1 sorteio.";
}

void TestHistoryScreen::listSaysWhenResultsAreBehind()
{
    QFETCH(DateTime, now);
    QFETCH(QString, notice);
    TestEnvironment::pinClock(now);
    Page history({}, 1280, "[]", {keptDraw("2025-12-26"), keptDraw("2025-12-30")});
    const auto* line = history.screen->findChild<QLabel*>(QStringLiteral("resultsStaleNotice"));
    QCOMPARE(line ? line->text() : QString(), notice);
    TestEnvironment::releaseClock();
}

QTEST_MAIN(TestHistoryScreen)
#include "tst_history_screen.moc"
