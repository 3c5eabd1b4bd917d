#include "box_store/box_store.h"
#include "controls/accessibility.h"
#include "controls/dialog_frame.h"
#include "controls/key_display.h"
#include "controls/snack_bar.h"
#include "i18n/translations.h"
#include "platform/app_config.h"
#include "platform/preferences_store.h"
#include "screens/dashboard_key_card.h"
#include "screens/dashboard_screen.h"
#include "services/app_services.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/double_click.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <QCoroTask>

#include <functional>
#include <memory>

using TestEnvironment::local;
using TestEnvironment::utc;

// QTest keeps the values of data columns as QVariant, so DateTime must be a known metatype before
// addColumn and QFETCH can use it. The macro specialises a Qt template and therefore stands at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DateTime)

namespace {

// Durations are counted in microseconds. 72 hours come to 259'200'000'000, far beyond 32 bits,
// hence the 64-bit type.
constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kHour = 3600 * kSecond;
// Shared by the fresh-draw and the stored-draw tests, whose expected texts are derived from it.
// The balls are separate fields, and 5 and 3 have one digit so that the zero-filled "05" and "03"
// are put to the test. The machine is a number and the ball set a string, so both JSON kinds must
// be shown.
constexpr const char* kFullDraw = R"([{"draw_date":"2025-03-07","draw_number":"019/2025","machine":3,"ball_set":"7",
"n1":5,"n2":12,"n3":23,"n4":34,"n5":45,"s1":3,"s2":11}])";

// The same draw with its breakdown: the 8th, 11th and 12th tiers paid, the 13th not published.
constexpr const char* kPrizedDraw = R"([{"draw_date":"2025-03-07","draw_number":"019/2025","machine":3,"ball_set":"7",
"n1":5,"n2":12,"n3":23,"n4":34,"n5":45,"s1":3,"s2":11,"prizes":{"jackpot_outcome":"rolled_over","tiers":[
{"tier":1,"winners":0},{"tier":8,"winners":1520,"prize_eur":20.1},{"tier":11,"winners":30020,"prize_eur":8.3},
{"tier":12,"winners":51012,"prize_eur":10},{"tier":13,"winners":1103731}]}}])";

// Text that does not parse gives an empty object and no error, so a typo in a row shows up as a
// wrong expected text.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A dashboard on show against a scripted backend in a fresh profile. Before it
// goes, it lets the latest-draw request finish so no request outlives the
// services of the profile.
struct Page {
    explicit Page(int width = 1280, FakeBackend::Reply draws = FakeBackend::json(200, "[]"),
                  const std::function<void()>& prepare = {})
    {
        backend.on("GET", "/public/draws/resultados", std::move(draws));
        backend.on("POST", "/api/keys/submit", FakeBackend::json(200, R"({"ok":true})"));
        profile = std::make_unique<IsolatedProfile>(backend.url());
        if (prepare) {
            prepare();
        }
        screen = std::make_unique<DashboardScreen>();
        screen->resize(width, 800);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get())) {
            qFatal("dashboard not exposed");
        }
    }

    // A missing answer gives a warning after 5 seconds and does not fail the test. The screen is
    // then destroyed while profile and backend still exist, and the short wait runs the event loop
    // so that work queued during its destruction is done before they go.
    ~Page()
    {
        if (!QTest::qWaitFor([this] { return drawsAnswered(); }, 5000)) {
            qWarning("the latest-draw request did not finish");
        }
        screen.reset();
        QTest::qWait(20);
    }

    // The answer is recognised by its log line, since the backend's record tells that a request
    // came, not that the client has handled the reply. An error line counts as well, so failing
    // replies end the wait too. Changing either prefix where it is logged would make the waits run
    // into their timeout.
    bool drawsAnswered() const
    {
        return !log.linesStartingWith(QStringLiteral("[API] getDrawsList - Status")).isEmpty() ||
               !log.linesStartingWith(QStringLiteral("[API] Error getting draws list")).isEmpty();
    }

    // Searches the whole tree below the screen by object name and gives null when nothing matches.
    // Tests rely on the null to prove that a widget is absent, for instance the loading label once
    // the answer is in.
    template <typename T> T* find(const QString& name) const { return screen->findChild<T*>(name); }

    // A missing label yields a text such as "<no lastDrawTitle>", so a comparison fails with a
    // readable message and no null pointer is followed.
    QString text(const QString& name) const
    {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }

    // Joins the three labels into the form that the countdownFields rows use, such as "72:00:00",
    // so one comparison covers hours, minutes and seconds.
    QString countdown() const
    {
        return text(QStringLiteral("countdownHours")) + QLatin1Char(':') + text(QStringLiteral("countdownMinutes")) +
               QLatin1Char(':') + text(QStringLiteral("countdownSeconds"));
    }

    // Filters by path because the backend also records the latest-draw request made at start. The
    // result is a copy: call it again, as the QTRY comparisons do, to see later arrivals.
    QList<FakeBackend::Request> submissions() const
    {
        QList<FakeBackend::Request> found;
        for (const auto& request : backend.requests()) {
            if (request.path() == "/api/keys/submit") {
                found.append(request);
            }
        }
        return found;
    }

    QPushButton* generateButton() const { return find<QPushButton>(QStringLiteral("dashGenerateButton")); }
    KeyDisplay* keyDisplay() const { return find<KeyDisplay>(QStringLiteral("keyDisplay")); }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the log captures from before the first request until after the last one, and the
    // backend outlives the profile that points at it.
    LogCapture log;
    FakeBackend backend;
    std::unique_ptr<IsolatedProfile> profile;
    std::unique_ptr<DashboardScreen> screen;
};

GeneratedKey keyFor(const DateTime& draw, QList<int> numbers, QList<int> stars)
{
    GeneratedKey::Fields fields;
    fields.numbers = std::move(numbers);
    fields.stars = std::move(stars);
    fields.createdAt = draw.addDays(-2);
    fields.targetDrawDate = draw;
    return GeneratedKey(std::move(fields));
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class TestDashboardScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        // A fixed zone makes the local() times independent of the machine. In the months used here
        // Lisbon is at UTC+0, so local 20:00 is also 20:00 UTC and no clock change falls inside a
        // countdown.
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    // nextDrawDateText can leave English switched on, while most expected texts are Portuguese.
    void init() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    // Runs after a failed row as well. The zone must be put back here and not in init, because
    // QTest calls a _data slot before init: local() values in its rows would otherwise be built in
    // the zone that blockWindow left behind.
    void cleanup()
    {
        TestEnvironment::releaseClock();
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    void countdownFields_data()
    {
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one second") << qint64(kSecond) << "00:00:01";
        QTest::newRow("nothing left") << qint64(0) << "00:00:00";
        QTest::newRow("three days") << qint64(72 * kHour) << "72:00:00";
        // 999'999 microseconds past the sixth second must still read 06: the remainder is cut off,
        // never rounded up.
        QTest::newRow("fractions dropped")
            << qint64(76 * kHour + 5 * 60 * kSecond + 6 * kSecond + 999'999) << "76:05:06";
        // Hours are not folded into days, and the field may grow beyond two digits.
        QTest::newRow("three digits of hours") << qint64(100 * kHour + 59 * 60 * kSecond + 59 * kSecond) << "100:59:59";
    }

    void countdownFields()
    {
        QFETCH(qint64, remaining);
        QFETCH(QString, shown);
        QCOMPARE(DashboardScreen::countdownFields(remaining).join(QLatin1Char(':')), shown);
    }

    void nextDrawDateText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<DateTime>("draw");
        QTest::addColumn<QString>("text");
        QTest::newRow("pt Tuesday") << "pt" << local(2025, 3, 11, 20) << "Ter, 11 Mar";
        QTest::newRow("pt December, day not zero-filled") << "pt" << local(2025, 12, 2, 20) << "Ter, 2 Dez";
        QTest::newRow("en Friday") << "en" << local(2025, 3, 14, 20) << "Fri, 14 Mar";
    }

    void nextDrawDateText()
    {
        QFETCH(QString, language);
        QFETCH(DateTime, draw);
        QFETCH(QString, text);
        // The language has to be set before the call, since the weekday and month names come from
        // the language in force at that moment.
        AppTranslations::setLanguage(language);
        QCOMPARE(DashboardScreen::nextDrawDateText(draw), text);
    }

    // The rows go from a plain date through other notations to text that is no date. Such text is
    // shown unchanged, and a draw without a date gives an empty string, so the caller always has
    // something to show.
    void drawDateText_data()
    {
        QTest::addColumn<QJsonObject>("draw");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << object(R"({"draw_date":"2025-03-07"})") << "07/03/2025";
        QTest::newRow("date-time") << object(R"({"draw_date":"2025-03-07T20:45:00"})") << "07/03/2025";
        // Half past midnight at +02:00 is 22:30 UTC on 6 March. Expecting the 7th proves that the
        // written day is kept and no zone conversion takes place.
        QTest::newRow("date-time with offset, as written")
            << object(R"({"draw_date":"2025-03-07T00:30:00+02:00"})") << "07/03/2025";
        QTest::newRow("fallback to date") << object(R"({"date":"2025-11-28T21:00:00Z"})") << "28/11/2025";
        QTest::newRow("not a date") << object(R"({"draw_date":"sexta 7 de março"})") << "sexta 7 de março";
        QTest::newRow("absent") << object(R"({"draw_number":5})") << "";
    }

    void drawDateText()
    {
        QFETCH(QJsonObject, draw);
        QFETCH(QString, text);
        QCOMPARE(DashboardScreen::drawDateText(DrawRecord::fromJson(draw)), text);
    }

    // A draw that starts right now is no longer the next one: at Tuesday 20:00 the countdown jumps
    // to Friday, 3 x 24 = 72 hours. From Saturday 10:00 to Tuesday 20:00 it is 3 x 24 + 10 = 82
    // hours.
    void countdownAtPinnedTimes_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("countdown");
        QTest::addColumn<QString>("nextDraw");
        QTest::newRow("Tuesday 19:59:59") << local(2025, 3, 11, 19, 59, 59) << "00:00:01"
                                          << "Próximo Sorteio: Ter, 11 Mar";
        QTest::newRow("Tuesday 20:00") << local(2025, 3, 11, 20) << "72:00:00"
                                       << "Próximo Sorteio: Sex, 14 Mar";
        QTest::newRow("Saturday 10:00") << local(2025, 3, 15, 10) << "82:00:00"
                                        << "Próximo Sorteio: Ter, 18 Mar";
    }

    // The labels are compared without waiting, so the screen must fill them by the time it is
    // shown and not at its first tick.
    void countdownAtPinnedTimes()
    {
        QFETCH(DateTime, now);
        QFETCH(QString, countdown);
        QFETCH(QString, nextDraw);
        TestEnvironment::pinClock(now);
        Page page;
        QCOMPARE(page.countdown(), countdown);
        QCOMPARE(page.text(QStringLiteral("nextDrawLine")), nextDraw);
    }

    // The pinned clock stands still until it is advanced. After the step of one second it reads
    // exactly 20:00, and the screen has to notice by itself in real time, hence the timeout of 2.5
    // seconds. Both the countdown and the date line must move on to Friday.
    void countdownTicksIntoTheNextDraw()
    {
        const auto clock = TestEnvironment::pinClock(local(2025, 3, 11, 19, 59, 59));
        Page page;
        QCOMPARE(page.countdown(), QStringLiteral("00:00:01"));
        clock->advance(kSecond);
        QTRY_COMPARE_WITH_TIMEOUT(page.countdown(), QStringLiteral("72:00:00"), 2500);
        QCOMPARE(page.text(QStringLiteral("nextDrawLine")), QStringLiteral("Próximo Sorteio: Sex, 14 Mar"));
    }

    void blockWindow_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<bool>("blocked");
        // The rule reads the UTC day and hour whatever the local ones are.
        QTest::newRow("Friday 19:30 UTC") << QByteArray("America/New_York") << utc(2025, 3, 14, 19, 30) << true;
        // The window includes its first instant: 19:00:00 UTC is blocked although it is already
        // 04:00 on Wednesday in Tokyo. The last row, one second earlier, is free.
        QTest::newRow("Tuesday 19:00 UTC, Wednesday in Tokyo")
            << QByteArray("Asia/Tokyo") << utc(2025, 3, 11, 19) << true;
        // The block is over at midnight UTC, even where the local day is still the draw day.
        QTest::newRow("Saturday 00:00 UTC, Friday 20:00 in New York")
            << QByteArray("America/New_York") << utc(2025, 3, 15) << false;
        QTest::newRow("Tuesday 18:59:59 UTC") << QByteArray("Asia/Tokyo") << utc(2025, 3, 11, 18, 59, 59) << false;
    }

    // Zone and clock are set before the page, then one click on the generate button decides the
    // row. A blocked click must open the dialog and leave display, database and backend untouched;
    // a free one must reach all three.
    void blockWindow()
    {
        QFETCH(QByteArray, zone);
        QFETCH(DateTime, now);
        QFETCH(bool, blocked);
        TestEnvironment::setTimeZone(zone);
        TestEnvironment::pinClock(now);
        Page page;
        QTest::mouseClick(page.generateButton(), Qt::LeftButton);

        if (blocked) {
            // The dialog is expected to exist as soon as the click returns. QPointer turns null
            // when the object is destroyed, which is how the closing is observed further down; a
            // plain pointer would dangle.
            QPointer<DialogFrame> dialog = page.find<DialogFrame>(QStringLiteral("blockWindowDialog"));
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("blockWindowTitle"))->text(),
                     QStringLiteral("Janela de Bloqueio"));
            QVERIFY(!page.screen->isGenerating());
            // Gives a generation that was started in spite of the block time to leave a trace.
            // Without the wait the three checks below could pass too early.
            QTest::qWait(50);
            QVERIFY(page.keyDisplay()->isEmpty());
            QVERIFY(LocalDatabase::instance().getLocalKeys().isEmpty());
            QVERIFY(page.submissions().isEmpty());
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTRY_VERIFY(!dialog);
        } else {
            QTRY_VERIFY(!page.keyDisplay()->isEmpty());
            QVERIFY(!page.find<DialogFrame>(QStringLiteral("blockWindowDialog")));
            // The stored key is counted at once because it must be there by the time the display
            // shows it. The report to the service travels on its own, so it is waited for.
            QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 1);
            QTRY_COMPARE(page.submissions().size(), 1);
        }
    }

    // Friday 21:00 UTC lies inside the window. The OK button must only dismiss the dialog, not go
    // ahead with the generation.
    void okClosesTheBlockWindowDialog()
    {
        TestEnvironment::pinClock(utc(2025, 3, 14, 21));
        Page page;
        QTest::mouseClick(page.generateButton(), Qt::LeftButton);
        QPointer<DialogFrame> dialog = page.find<DialogFrame>(QStringLiteral("blockWindowDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("blockWindowOk")), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QVERIFY(LocalDatabase::instance().getLocalKeys().isEmpty());
    }

    // Follows one key along its whole way: generated, stored locally, shown on the display and
    // sent to the service. The stored key is the reference that the other places are compared
    // with.
    void generationKeepsShowsAndReportsTheKey()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page;
        QVERIFY(page.keyDisplay()->isEmpty());
        QTest::mouseClick(page.generateButton(), Qt::LeftButton);
        QTRY_VERIFY(!page.screen->isGenerating());
        QVERIFY(page.generateButton()->isEnabled());

        const QList<GeneratedKey> kept = LocalDatabase::instance().getLocalKeys();
        QCOMPARE(kept.size(), 1);
        // A reference into the list above, so that list must stay alive for the rest of the test.
        const GeneratedKey& key = kept.first();
        QCOMPARE(key.source(), QStringLiteral("local"));
        // From Wednesday 12 March the next draw is Friday the 14th at 20:00, and the key is stored
        // as meant for it.
        QCOMPARE(key.targetDrawDate(), std::optional<DateTime>(local(2025, 3, 14, 20)));
        QCOMPARE(page.keyDisplay()->numbers(), std::optional<QList<int>>(key.numbers()));
        QCOMPARE(page.keyDisplay()->stars(), std::optional<QList<int>>(key.stars()));

        QTRY_COMPARE(page.submissions().size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(page.submissions().first().body).object();
        // A missing field gives an empty list and an entry that is no number becomes 0, so a
        // malformed body fails the comparison.
        const auto sent = [&body](const char* name) {
            QList<int> values;
            for (const QJsonValue& value : body.value(QLatin1String(name)).toArray()) {
                values.append(value.toInt());
            }
            return values;
        };
        QCOMPARE(sent("numbers"), key.numbers());
        QCOMPARE(sent("stars"), key.stars());
        QCOMPARE(body.value(QStringLiteral("source")).toString(), QStringLiteral("local"));
    }

    // Another copy of the program holds the key box: the key is still shown, and the
    // page says that it was not kept.
    void aKeyThatCouldNotBeStoredSaysSo()
    {
        std::unique_ptr<BoxStore> otherCopy;
        Page page(1280, FakeBackend::json(200, "[]"), [&otherCopy] {
            otherCopy = std::make_unique<BoxStore>(AppConfig::instance().documentsDir.toStdString());
            otherCopy->openBox("local_keys");
        });
        QTest::mouseClick(page.generateButton(), Qt::LeftButton);
        QTRY_VERIFY(!page.screen->isGenerating());
        QVERIFY(!page.keyDisplay()->isEmpty());
        const auto* notice = page.screen->window()->findChild<SnackBar*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("A chave foi gerada, mas não foi possível guardá-la neste dispositivo."));
    }

    // Space on the focused Generate button: the button is disabled while the key
    // is made, so the focus goes to the new key, which is read out as one phrase;
    // the busy button keeps its name.
    void generatingFromTheKeyboardLeavesTheFocusOnTheNewKey()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page;
        QList<std::pair<QAccessible::Event, QString>> heard;
        Accessibility::setObserverForTests([&heard](QAccessibleEvent* event) {
            if (QAccessibleInterface* iface = event->accessibleInterface()) {
                heard.append({event->type(), iface->text(QAccessible::Name)});
            }
        });
        QApplication::setActiveWindow(page.screen.get());
        page.generateButton()->setFocus();
        const QString buttonName = page.generateButton()->text();
        QTest::keyClick(page.generateButton(), Qt::Key_Space);
        QCOMPARE(QAccessible::queryAccessibleInterface(page.generateButton())->text(QAccessible::Name), buttonName);
        QTRY_VERIFY(!page.screen->isGenerating());
        Accessibility::setObserverForTests({});

        QCOMPARE(QApplication::focusWidget(), page.keyDisplay());
        const QString phrase = Accessibility::keyPhrase(*page.keyDisplay()->numbers(), *page.keyDisplay()->stars());
        QVERIFY(phrase.startsWith(QStringLiteral("números ")));
        QVERIFY2(heard.contains(std::pair(QAccessible::Alert, phrase)), qPrintable(phrase));
    }

    // The state is read right after the click, while the generation is still running. A second
    // mouse click and a direct click() must then both come to nothing, which the counts of stored
    // and submitted keys prove afterwards.
    void secondClickWhileGeneratingIsIgnored()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page;
        QPushButton* button = page.generateButton();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(page.screen->isGenerating());
        QVERIFY(!button->isEnabled());
        QVERIFY(button->text().isEmpty()); // the spinner and the dice
        QVERIFY(!button->icon().isNull());
        QTest::mouseClick(button, Qt::LeftButton);
        // click() bypasses the mouse events but also does nothing on a disabled button.
        button->click();

        QTRY_VERIFY(!page.screen->isGenerating());
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 1);
        QTRY_COMPARE(page.submissions().size(), 1);
        QCOMPARE(button->text(), QStringLiteral("Gerar Nova Chave"));
        QVERIFY(!button->icon().isNull()); // the dice

        // Once idle, the button makes the next key.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!page.screen->isGenerating());
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 2);
        QTRY_COMPARE(page.submissions().size(), 2);
    }

    // The key is made within one turn of the event loop: the second press of a
    // double click comes after it and must not make another.
    void doubleClickMakesOneKey()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page;
        doubleClickWithPause(page.generateButton(), [&page] { return !page.screen->isGenerating(); });
        QTRY_COMPARE(page.submissions().size(), 1);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 1);
    }

    // An empty title marks the rows where no draw is to be shown; lastDrawCard branches on it.
    void lastDrawCard_data()
    {
        QTest::addColumn<int>("status");
        // Literals streamed into a row become QString, so values for this column have to be
        // wrapped in QByteArray.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("stars");
        QTest::addColumn<QString>("info");

        QTest::newRow("a full draw") << 200 << QByteArray(kFullDraw) << "Último Sorteio 07/03/2025"
                                     << QStringList{"05", "12", "23", "34", "45"} << QStringList{"03", "11"}
                                     << "N. Sorteio: 019/2025 • ID Máquina: 3 • ID Bolas: 7";
        QTest::newRow("no balls, no machine")
            << 200 << QByteArray(R"([{"date":"2025-02-28T20:45:00","draw_number":1834,"ball_set":null}])")
            << "Último Sorteio 28/02/2025" << QStringList() << QStringList()
            << "N. Sorteio: 1834 • ID Máquina: - • ID Bolas: -";
        // A lone n2 is not enough to draw any number balls, while the complete pair of stars is
        // still shown. An unreadable date goes into the title as it is.
        QTest::newRow("stars without numbers")
            << 200 << QByteArray(R"([{"draw_date":"bad","n2":4,"s1":1,"s2":2}])") << "Último Sorteio bad"
            << QStringList() << QStringList{"01", "02"} << "N. Sorteio: - • ID Máquina: - • ID Bolas: -";
        QTest::newRow("empty list") << 200 << QByteArray("[]") << QString() << QStringList() << QStringList()
                                    << QString();
        QTest::newRow("server error") << 500 << QByteArray(R"({"detail":"boom"})") << QString() << QStringList()
                                      << QStringList() << QString();
    }

    void lastDrawCard()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, stars);
        QFETCH(QString, info);
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page(1280, FakeBackend::json(status, body));
        QTRY_VERIFY(page.drawsAnswered());
        // The log line can precede the screen's own handling of the answer, so pending events are
        // run before the widgets are looked at.
        QCoreApplication::processEvents();

        const auto requests = page.backend.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().target, QByteArray("/public/draws/resultados?limit=1"));
        if (title.isEmpty()) {
            // Nothing from the service and nothing kept here: said so, with a way to try again.
            QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Unavailable);
            QVERIFY(!page.find<QLabel>(QStringLiteral("lastDrawLoading")));
            QCOMPARE(page.text(QStringLiteral("lastDrawUnavailable")),
                     QStringLiteral("Último sorteio indisponível: sem ligação ao servidor."));
            QVERIFY(!page.find<QLabel>(QStringLiteral("lastDrawTitle")));
            QVERIFY(!page.screen->latestDraw());
            QTest::mouseClick(page.find<QPushButton>(QStringLiteral("lastDrawRetry")), Qt::LeftButton);
            // Only the arrival of a second request is checked; the retried answer is the same
            // failure or empty list.
            QTRY_COMPARE(page.backend.requests().size(), 2);
            return;
        }
        QVERIFY(!page.find<QLabel>(QStringLiteral("lastDrawLoading")));
        QCOMPARE(page.text(QStringLiteral("lastDrawTitle")), title);
        QCOMPARE(page.text(QStringLiteral("lastDrawInfo")), info);
        // Collects the texts in the order of the child widgets, so the comparison covers the order
        // of the balls as well as their values.
        const auto labels = [&page](const QString& name) {
            QStringList texts;
            for (const QLabel* label : page.screen->findChildren<QLabel*>(name)) {
                texts.append(label->text());
            }
            return texts;
        };
        QCOMPARE(labels(QStringLiteral("miniDrawNumber")), numbers);
        QCOMPARE(labels(QStringLiteral("miniDrawStar")), stars);
        QCOMPARE(page.log.linesStartingWith(QStringLiteral("[Dashboard] Latest draw keys: ")).size(), 1);
        QCOMPARE(page.log.linesStartingWith(QStringLiteral("[Dashboard] Latest draw data: ")).size(), 1);
    }

    // The 07/03/2025 draw is the latest only until the next one's results are due.
    void lastDrawCardSaysWhenResultsAreBehind_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("notice"); // empty: none
        QTest::newRow("before the next draw") << local(2025, 3, 11, 18) << QString();
        QTest::newRow("the night of the next draw") << local(2025, 3, 11, 23, 30) << QString();
        QTest::newRow("one draw missing")
            << local(2025, 3, 12, 9, 15) << "Resultados não atualizados desde 07/03/2025: falta 1 sorteio.";
        QTest::newRow("four draws missing")
            << local(2025, 3, 22, 10) << "Resultados não atualizados desde 07/03/2025: faltam 4 sorteios.";
    }
    void lastDrawCardSaysWhenResultsAreBehind()
    {
        QFETCH(DateTime, now);
        QFETCH(QString, notice);
        TestEnvironment::pinClock(now);
        Page page(1280, FakeBackend::json(200, kFullDraw));
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
        QCOMPARE(page.text(QStringLiteral("lastDrawTitle")), QStringLiteral("Último Sorteio 07/03/2025"));
        auto* line = page.find<QLabel>(QStringLiteral("resultsStaleNotice"));
        QCOMPARE(line ? line->text() : QString(), notice);
        if (line) {
            // Whole inside its card, once the layout has taken the new line in (a busy machine may be a pass behind).
            const QWidget* card = page.find<QWidget>(QStringLiteral("lastDrawCard"));
            const auto box = [&] {
                return QRect(line->mapTo(card, QPoint(0, 0)), line->size());
            };
            QTRY_VERIFY2(card->rect().contains(box()),
                         qPrintable(QStringLiteral("%1 in %2").arg(box().bottom()).arg(card->height())));
        }
    }

    // The first card names the keys that won on the latest draw (07/03/2025: 05 12 23 34 45 + 03 11),
    // their tiers and what they were paid, or that the amount is not known yet; a key that won
    // nothing, or was made for another draw, is not mentioned.
    void winNoticeNamesTheWinningKeys_data()
    {
        QTest::addColumn<QByteArray>("draws");
        QTest::addColumn<std::function<void()>>("store");
        QTest::addColumn<QStringList>("lines"); // empty: no notice
        QTest::addColumn<bool>("note");         // the before-tax note under them
        const DateTime draw = local(2025, 3, 7, 20);
        const auto twoPlusTwo = std::function<void()>([draw] {
            LocalDatabase::instance().saveLocalKey(keyFor(draw, {5, 12, 1, 2, 4}, {3, 11}));
            LocalDatabase::instance().saveLocalKey(keyFor(draw, {6, 7, 8, 9, 10}, {1, 2}));
        });
        const auto sevenPlusThree = std::function<void()>([] {
            LocalDatabase::instance().saveFavoriteKey(FavoriteKey(QStringLiteral("f1"), {5, 12, 1, 2, 4, 6, 7},
                                                                  {3, 11, 1}, QStringLiteral("Maria"),
                                                                  local(2025, 1, 1), false));
        });
        const QString bet = QStringLiteral("Chave pessoal · Maria: 01 02 04 05 06 07 12 + 01 03 11 — 40 prémios: "
                                           "10 × 8.º prémio (2+2), 10 × 11.º prémio (1+2), 20 × 12.º prémio (2+1)");
        QTest::newRow("a key for that draw with 2+2, breakdown not published")
            << QByteArray(kFullDraw) << twoPlusTwo
            << QStringList{"01 02 04 05 12 + 03 11 — 8.º prémio (2+2) · valor ainda não conhecido"} << false;
        QTest::newRow("a key for that draw with 2+2, breakdown published")
            << QByteArray(kPrizedDraw) << twoPlusTwo
            << QStringList{"01 02 04 05 12 + 03 11 — 8.º prémio (2+2) · 20,10\u00a0€"} << true;
        QTest::newRow("the same key made for another draw") << QByteArray(kPrizedDraw) << std::function<void()>([] {
            LocalDatabase::instance().saveLocalKey(keyFor(local(2025, 3, 4, 20), {5, 12, 1, 2, 4}, {3, 11}));
        }) << QStringList{} << false;
        QTest::newRow("a personal 7+3 bet: its single keys per tier, breakdown not published")
            << QByteArray(kFullDraw) << sevenPlusThree
            << QStringList{bet + QStringLiteral(" · valor ainda não conhecido")} << false;
        // 10 × 20,10 + 10 × 8,30 + 20 × 10,00
        QTest::newRow("a personal 7+3 bet: what all its single keys were paid")
            << QByteArray(kPrizedDraw) << sevenPlusThree << QStringList{bet + QStringLiteral(" · 484,00\u00a0€")}
            << true;
        QTest::newRow("a tier without a published amount: the amount is not known")
            << QByteArray(kPrizedDraw) << std::function<void()>([draw] {
                   LocalDatabase::instance().saveLocalKey(keyFor(draw, {5, 12, 1, 2, 4}, {3, 11}));
                   LocalDatabase::instance().saveLocalKey(keyFor(draw, {5, 12, 1, 2, 4}, {1, 9}));
               })
            << QStringList{"01 02 04 05 12 + 03 11 — 8.º prémio (2+2) · 20,10\u00a0€",
                           "01 02 04 05 12 + 01 09 — 13.º prémio (2+0) · valor ainda não conhecido"}
            << true;
        QTest::newRow("a tier nobody won: no published amount")
            << QByteArray(kPrizedDraw) << std::function<void()>([draw] {
                   LocalDatabase::instance().saveLocalKey(keyFor(draw, {5, 12, 23, 34, 45}, {3, 11}));
               })
            << QStringList{"05 12 23 34 45 + 03 11 — 1.º prémio (5+2) · sem valor publicado: ninguém ganhou este "
                           "prémio no sorteio"}
            << false;
    }
    void winNoticeNamesTheWinningKeys()
    {
        QFETCH(QByteArray, draws);
        QFETCH(std::function<void()>, store);
        QFETCH(QStringList, lines);
        QFETCH(bool, note);
        TestEnvironment::pinClock(local(2025, 3, 9, 10));
        Page page(1280, FakeBackend::json(200, draws), store);
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
        auto* notice = page.find<QWidget>(QStringLiteral("homeWinNotice"));
        QCOMPARE(notice != nullptr, !lines.isEmpty());
        if (!notice) {
            return;
        }
        QVERIFY(page.find<QWidget>(QStringLiteral("mainKeyCard"))->isAncestorOf(notice));
        QCOMPARE(page.text(QStringLiteral("homeWinTitle")), QStringLiteral("Tem prémios no sorteio de 07/03/2025"));
        QStringList shown;
        for (const QLabel* line : notice->findChildren<QLabel*>(QStringLiteral("homeWinKey"))) {
            shown << line->text();
        }
        QCOMPARE(shown, lines);
        QCOMPARE(page.text(QStringLiteral("homeWinNote")),
                 note ? QStringLiteral("Valores por vencedor antes de impostos, arredondados como publicados pelo "
                                       "operador.")
                      : QStringLiteral("<no homeWinNote>"));
        // Opened, it does not come back for this draw.
        QTest::mouseClick(page.find<QPushButton>(QStringLiteral("homeWinOpen")), Qt::LeftButton);
        QTRY_VERIFY(!page.find<QWidget>(QStringLiteral("homeWinNotice")));
        QCOMPARE(PreferencesStore::instance().getString(QLatin1String(Settings::kHomeWinSeen.name)),
                 std::optional<QString>(QStringLiteral("2025-03-07")));
        page.screen = std::make_unique<DashboardScreen>();
        page.screen->show();
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
        QVERIFY(!page.find<QWidget>(QStringLiteral("homeWinNotice")));
    }

    // The notice is announced to assistive technology when it appears, with what it says;
    // the same notice rebuilt (the page crossing the width of the side panel) is not announced again.
    void winNoticeIsAnnounced()
    {
        TestEnvironment::pinClock(local(2025, 3, 9, 10));
        QStringList alerts;
        // Undone however the test ends: the observer writes to this function's list.
        const auto stopObserving = qScopeGuard([] { Accessibility::setObserverForTests({}); });
        Accessibility::setObserverForTests([&alerts](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Alert && event->accessibleInterface() &&
                event->accessibleInterface()->object()->objectName() == QLatin1String("homeWinNotice")) {
                alerts << event->accessibleInterface()->text(QAccessible::Name);
            }
        });
        Page page(1280, FakeBackend::json(200, kPrizedDraw), [] {
            LocalDatabase::instance().saveLocalKey(keyFor(local(2025, 3, 7, 20), {5, 12, 1, 2, 4}, {3, 11}));
        });
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
        auto* notice = page.find<QWidget>(QStringLiteral("homeWinNotice"));
        QVERIFY(notice);
        QCOMPARE(alerts, QStringList{"Tem prémios no sorteio de 07/03/2025. 01 02 04 05 12 + 03 11 — 8.º prémio (2+2) "
                                     "· 20,10 €. Valores por vencedor antes de impostos, arredondados como publicados "
                                     "pelo operador."});
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::AlertMessage);
        page.screen->resize(1700, 800);
        QTRY_VERIFY(page.find<QWidget>(QStringLiteral("homePersonalKeys")));
        QVERIFY(page.find<QWidget>(QStringLiteral("homeWinNotice")) != notice);
        QCOMPARE(alerts.size(), 1);
    }

    // A newer draw brought by the synchronisation while the page is shown brings its wins in.
    void newDrawFromTheSynchronisationBringsTheNotice()
    {
        TestEnvironment::pinClock(local(2025, 3, 9, 10));
        Page page(1280, FakeBackend::json(200, "[]"), [] {
            LocalDatabase::instance().saveLocalKey(keyFor(local(2025, 3, 7, 20), {5, 12, 23, 2, 4}, {3, 1}));
        });
        QTRY_VERIFY(page.drawsAnswered());
        QVERIFY(!page.find<QWidget>(QStringLiteral("homeWinNotice")));
        page.backend.on("GET", "/public/draws/resultados", FakeBackend::json(200, kFullDraw));
        page.backend.on(
            "GET", "/public/draws/latest",
            FakeBackend::json(200, QJsonDocument(QJsonDocument::fromJson(kFullDraw).array().first().toObject())
                                       .toJson(QJsonDocument::Compact)));
        QVERIFY(QCoro::waitFor(DrawSyncService::instance().syncFromServer()));
        QTRY_VERIFY(page.find<QWidget>(QStringLiteral("homeWinNotice")));
        QCOMPARE(page.text(QStringLiteral("homeWinKey")),
                 QStringLiteral("02 04 05 12 23 + 01 03 — 9.º prémio (3+1) · valor ainda não conhecido"));
    }

    // At 1920 wide the page puts the personal keys' comparison with the latest draw beside its main column.
    void wideHomeShowsThePersonalKeys_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("panel");
        QTest::newRow("1920 window") << 1660 << true;
        QTest::newRow("1280 window") << 1020 << false;
    }
    void wideHomeShowsThePersonalKeys()
    {
        QFETCH(int, width);
        QFETCH(bool, panel);
        TestEnvironment::pinClock(local(2025, 3, 9, 10));
        Page page(width, FakeBackend::json(200, kFullDraw), [] {
            LocalDatabase::instance().saveFavoriteKey(
                FavoriteKey(QStringLiteral("f1"), {5, 12, 23, 40, 41}, {3, 9}, std::nullopt, local(2025, 1, 1), false));
        });
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
        auto* side = page.find<QWidget>(QStringLiteral("homePersonalKeys"));
        QCOMPARE(side != nullptr, panel);
        if (!side) {
            return;
        }
        QCOMPARE(page.text(QStringLiteral("homePersonalKey")), QStringLiteral("05 12 23 40 41 + 03 09"));
        QCOMPARE(page.text(QStringLiteral("homePersonalHits")),
                 QStringLiteral("3 Números + 1 Estrela certos · 9.º prémio (3+1)"));
        const QRect main = page.find<QWidget>(QStringLiteral("mainKeyCard"))->geometry();
        const QRect beside(side->mapTo(page.screen.get(), QPoint(0, 0)), side->size());
        const QRect card(page.find<QWidget>(QStringLiteral("mainKeyCard"))->mapTo(page.screen.get(), QPoint(0, 0)),
                         main.size());
        // At the top of the page, beside the first card, however often the page refreshed it.
        QVERIFY2(beside.top() <= card.top(), qPrintable(QStringLiteral("%1 vs %2").arg(beside.top()).arg(card.top())));
        QVERIFY2(beside.left() > card.right(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(beside.left()).arg(card.right())));
    }

    // Without the service the card shows the draw kept on this machine, marked as not updated.
    void lastDrawCardFallsBackToTheStoredDraw()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        FakeBackend::Reply failing = FakeBackend::json(503, "{}");
        Page page(1280, failing);
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Unavailable);
        page.screen.reset();

        DrawSyncService::instance()._saveToStorage(
            DrawResult::fromApiResponse(QJsonDocument::fromJson(kFullDraw).array().first().toObject()));
        DrawSyncService::instance()._loadFromStorage();
        page.screen = std::make_unique<DashboardScreen>();
        page.screen->show();
        QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Stored);
        QCOMPARE(page.text(QStringLiteral("lastDrawTitle")), QStringLiteral("Último Sorteio 07/03/2025"));
        QCOMPARE(page.text(QStringLiteral("lastDrawStale")),
                 QStringLiteral("Ainda não atualizado: sem ligação ao servidor"));
        // Kept from before the last draw: it says so too, and both lines fit the card.
        QCOMPARE(page.text(QStringLiteral("resultsStaleNotice")),
                 QStringLiteral("Resultados não atualizados desde 07/03/2025: falta 1 sorteio."));
        const QWidget* card = page.find<QWidget>(QStringLiteral("lastDrawCard"));
        const QWidget* last = page.find<QLabel>(QStringLiteral("lastDrawStale"));
        QVERIFY(QRect(last->mapTo(card, QPoint(0, 0)), last->size()).bottom() < card->height());
        QCOMPARE(page.text(QStringLiteral("lastDrawInfo")),
                 QStringLiteral("N. Sorteio: 019/2025 • ID Máquina: 3 • ID Bolas: 7"));
        QStringList numbers;
        for (const QLabel* label : page.screen->findChildren<QLabel*>(QStringLiteral("miniDrawNumber"))) {
            numbers << label->text();
        }
        QCOMPARE(numbers, (QStringList{"05", "12", "23", "34", "45"}));
    }

    // The card offers the draw's prize table with the announced next jackpot;
    // offline, the breakdown kept with the draw history, marked as such.
    void lastDrawCardOpensThePrizeTable()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        QJsonArray draws = QJsonDocument::fromJson(kFullDraw).array();
        QJsonObject drawn = draws.first().toObject();
        drawn.insert(QStringLiteral("prizes"),
                     QJsonObject{{QStringLiteral("tiers"),
                                  QJsonArray{QJsonObject{{QStringLiteral("tier"), 1}, {QStringLiteral("winners"), 0}},
                                             QJsonObject{{QStringLiteral("tier"), 2},
                                                         {QStringLiteral("winners"), 3},
                                                         {QStringLiteral("prize_eur"), 512345.6}}}},
                                 {QStringLiteral("jackpot_outcome"), QStringLiteral("rolled_over")}});
        draws[0] = drawn;
        {
            Page page(1280, FakeBackend::json(200, QJsonDocument(draws).toJson()));
            page.backend.on("GET", "/public/draws/next-jackpot",
                            FakeBackend::json(200,
                                              R"({"jackpot_euros":48000000,"source":"operator","is_estimate":false,)"
                                              R"("draw_date":"2025-03-11"})"));
            QTRY_COMPARE(page.screen->drawState(), DashboardScreen::DrawState::Fresh);
            page.find<QPushButton>(QStringLiteral("lastDrawPrizes"))->click();
            DialogFrame* dialog = DialogFrame::current(page.screen.get());
            QVERIFY(dialog);
            const auto text = [dialog](const char* name) {
                const auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
                return label ? label->text() : QStringLiteral("<none>");
            };
            QCOMPARE(text("prizeTableTitle"), QStringLiteral("Prémios do sorteio de 07/03/2025"));
            QCOMPARE(text("prizeAmount2"), QStringLiteral("512\u00a0345,60\u00a0€"));
            QCOMPARE(text("prizeAmount1"), QStringLiteral("ninguém: passou a outros prémios"));
            // Asked for when the table opens, not with every visit of the page.
            QTRY_COMPARE(text("prizeTableNextJackpot"),
                         QStringLiteral("Jackpot anunciado para 11/03/2025: 48\u00a0000\u00a0000,00\u00a0€"));
            QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("prizeTableKept")));
            dialog->reject();
        }

        // Offline: the draw kept by the draw synchronisation, its breakdown from the kept history.
        Page offline(1280, FakeBackend::json(503, "{}"));
        QTRY_COMPARE(offline.screen->drawState(), DashboardScreen::DrawState::Unavailable);
        offline.screen.reset();
        DrawSyncService::instance()._saveToStorage(DrawResult::fromApiResponse(drawn));
        LocalDatabase::instance().saveHistoryDraws({DrawRecord::fromJson(drawn)});
        // The services start afresh from what is stored.
        AppServices::resetForTests();
        DrawSyncService::instance()._loadFromStorage();
        offline.screen = std::make_unique<DashboardScreen>();
        offline.screen->show();
        QTRY_COMPARE(offline.screen->drawState(), DashboardScreen::DrawState::Stored);
        offline.find<QPushButton>(QStringLiteral("lastDrawPrizes"))->click();
        DialogFrame* dialog = DialogFrame::current(offline.screen.get());
        QVERIFY(dialog);
        const auto* kept = dialog->findChild<QLabel*>(QStringLiteral("prizeTableKept"));
        QVERIFY(kept);
        QCOMPARE(kept->text(), QStringLiteral("Guardado neste computador (sorteio de 07/03/2025)"));
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("prizeAmount2")));
        dialog->reject();
    }

    // The colons sit on the digits' centre line: compare where the ink of each lies in the drawn card.
    void countdownSeparatorsSitOnTheDigitsCentreLine()
    {
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page;
        auto* card = page.find<QWidget>(QStringLiteral("countdownCard"));
        const QImage image = card->grab().toImage();
        // A point near the left edge at half height serves as the plain background colour, so
        // nothing may be drawn there. Widget coordinates are used as image coordinates, which
        // needs a device pixel ratio of 1.
        const QColor background = image.pixelColor(4, card->height() / 2);
        // Scans the label's rows and counts one as inked once a pixel differs from the background
        // by more than 60 in red and blue together. The first and last inked rows give the centre:
        // rows 10 to 19 yield 14.5. A label without ink yields -1.
        const auto inkCentre = [&](const QWidget* label) {
            const QRect box(label->mapTo(card, QPoint(0, 0)), label->size());
            int top = -1;
            int bottom = -1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (std::abs(pixel.red() - background.red()) + std::abs(pixel.blue() - background.blue()) > 60) {
                        top = top < 0 ? y : top;
                        bottom = y;
                        break;
                    }
                }
            }
            return (top + bottom) / 2.0;
        };
        const double digits = inkCentre(page.find<QLabel>(QStringLiteral("countdownHours")));
        for (const QLabel* separator : card->findChildren<QLabel*>(QStringLiteral("countdownSeparator"))) {
            const double colon = inkCentre(separator);
            // A tolerance of one pixel allows for ink of odd and even height, whose centres differ
            // by half a pixel.
            QVERIFY2(std::abs(colon - digits) <= 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(colon).arg(digits)));
        }
    }

    void layoutFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("599") << 599 << false;
        QTest::newRow("600") << 600 << true;
    }

    // Checks both sides of the 600 pixel threshold: from there on the key card has its arcs and
    // the two lower cards stand side by side; below it there are no arcs and the cards are
    // stacked.
    void layoutFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
        Page page(width);
        auto* card = page.find<DashboardKeyCard>(QStringLiteral("mainKeyCard"));
        QVERIFY(card);
        QCOMPARE(card->hasSideArcs(), wide);
        // The arc's line passes 9 pixels from the card's left edge at half height.
        const QImage image = card->grab().toImage();
        const QColor arc = image.pixelColor(9, image.height() / 2);
        // The arc counts as present when the pixel has high red, fairly high green and low blue.
        // The test looks at the drawn picture too, since hasSideArcs() alone would not prove any
        // painting.
        const bool gold = arc.red() > 200 && arc.green() > 140 && arc.blue() < 110;
        QVERIFY2(gold == wide, qPrintable(arc.name()));

        const QRect lastDraw = page.find<QWidget>(QStringLiteral("lastDrawCard"))->geometry();
        const QRect countdown = page.find<QWidget>(QStringLiteral("countdownCard"))->geometry();
        QCOMPARE(lastDraw.height(), 185);
        QCOMPARE(countdown.height(), 185);
        if (wide) {
            QCOMPARE(countdown.top(), lastDraw.top());
            // QRect::right() is the last pixel inside, left + width - 1. With the first card at 0
            // and 100 wide it is 99; a second card at 120 gives 120 - 99 - 1 = 20. bottom() works
            // the same way below.
            QCOMPARE(countdown.left() - lastDraw.right() - 1, 20);
            // An odd width cannot be halved evenly, so one card may be a pixel wider.
            QVERIFY(std::abs(countdown.width() - lastDraw.width()) <= 1);
        } else {
            QCOMPARE(countdown.left(), lastDraw.left());
            QCOMPARE(countdown.top() - lastDraw.bottom() - 1, 12);
        }
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDashboardScreen)
#include "tst_dashboard_screen.moc"
