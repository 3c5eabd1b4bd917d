#include "box_store/box_store.h"
#include "controls/dialog_frame.h"
#include "controls/explanation_sheet.h"
#include "controls/motor_selector_popup.h"
#include "controls/number_stepper.h"
#include "controls/xai_number_display.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/multiple_bet.h"
#include "platform/preferences_store.h"
#include "screens/generate_screen.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/double_click.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>

using TestEnvironment::local;

namespace {

// Microseconds, the unit that addMicros takes.
constexpr std::int64_t kMinute = 60'000'000;

// The last engine has the highest hit_rate but is the one with is_pro false. The selector must
// leave it out, so a good rate alone does not earn a place in the list.
constexpr const char* kEngines = R"([
 {"id":"nn1","name":"Rede","icon":"🧠","is_pro":true,"hit_rate":0.81},
 {"id":"hot","name":"Quentes","icon":"🔥","is_pro":true,"hit_rate":0.55},
 {"id":"lab","name":"Laboratório","icon":"🧪","is_pro":false,"hit_rate":0.9}])";

// Builds the service's answer holding a single key. The numbers are sent in the order given, which
// the favourites test relies on, and the exclusivity values are the same for every key.
QByteArray keyAnswer(const QList<int>& numbers, const QList<int>& stars)
{
    QJsonArray n;
    QJsonArray s;
    for (int v : numbers) {
        n.append(v);
    }
    for (int v : stars) {
        s.append(v);
    }
    const QJsonObject key{{QStringLiteral("numbers"), n},
                          {QStringLiteral("stars"), s},
                          {QStringLiteral("exclusivity_score"), 0.82},
                          {QStringLiteral("exclusivity_level"), QStringLiteral("alta")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("keys"), QJsonArray{key}}}).toJson(QJsonDocument::Compact);
}

// A body that is not a JSON object gives an empty one. Missing fields then read as "" or 0 and
// fail the comparison in the test.
QJsonObject bodyOf(const FakeBackend::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A generate page on show against a scripted service in a fresh profile. Every
// generation request is answered by `answer`, given its position (0, 1, ...).
struct Page {
    using Answer = std::function<FakeBackend::Reply(int)>;

    explicit Page(Answer answer = {}, bool seenSelector = true, int width = 1280)
    {
        if (!answer) {
            answer = [](int i) {
                return FakeBackend::json(200, keyAnswer({1 + i, 12, 23, 34, 45}, {3, 11}));
            };
        }
        backend.on("POST", "/predict/next",
                   [this, answer](const FakeBackend::Request&) { return answer(generations++); });
        backend.on("POST", "/api/keys/submit", FakeBackend::json(200, R"({"ok":true})"));
        backend.on("POST", "/api/keys/favorites/sync", FakeBackend::json(200, R"({"success":true,"synced":1})"));
        backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(200, kEngines));
        backend.on("GET", "/public/draws/ai/best", FakeBackend::json(200, R"({"engine_id":"nn1"})"));
        backend.on("POST", "/public/draws/ai/explain", FakeBackend::json(503, R"({"detail":"busy"})"));
        profile = std::make_unique<IsolatedProfile>(backend.url());
        if (seenSelector) {
            PreferencesStore::instance().setBool(QLatin1String(Settings::kSeenEngineSelector.name), true);
        }
        width_ = width;
    }

    // Called once the stored state is as the test wants it, for example with a cache entry or
    // failing engine routes. A window that does not appear ends the run, as nothing after it could
    // be tested.
    void open()
    {
        screen = std::make_unique<GenerateScreen>();
        screen->resize(width_, 900);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get())) {
            qFatal("generate page not exposed");
        }
    }

    ~Page()
    {
        if (screen) {
            screen->cancelGeneration();
        }
        // Let the background reports and explanations finish before the profile goes.
        if (!TestEnvironment::waitForServicesAtRest()) {
            qWarning("generate page: the services' work did not end");
        }
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> T* find(const QString& name) const { return screen->findChild<T*>(name); }
    QString text(const QString& name) const
    {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    void click(const QString& name) const
    {
        auto* button = find<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void step(const QString& stepper, const char* which, int times = 1) const
    {
        for (int i = 0; i < times; ++i) {
            click(stepper + QLatin1String(which));
        }
    }
    QList<FakeBackend::Request> requestsTo(const QByteArray& path) const
    {
        QList<FakeBackend::Request> found;
        for (const auto& request : backend.requests()) {
            if (request.path() == path) {
                found.append(request);
            }
        }
        return found;
    }
    int cards() const
    {
        return static_cast<int>(screen->findChildren<QWidget*>(QStringLiteral("generatedKeyCard")).size());
    }
    std::optional<QString> cache() const
    {
        return PreferencesStore::instance().getString(QLatin1String(Settings::kGeneratedKeysCache.name));
    }
    int cachedKeys() const
    {
        const std::optional<QString> text = cache();
        return text ? static_cast<int>(QJsonDocument::fromJson(text->toUtf8()).array().size()) : 0;
    }

    // Destroyed from bottom to top: the screen goes first, then the profile, then the backend they
    // talk to, and the log last, so late messages are still captured.
    LogCapture log;
    FakeBackend backend;
    int generations = 0;
    int width_ = 1280;
    std::unique_ptr<IsolatedProfile> profile;
    std::unique_ptr<GenerateScreen> screen;
};

} // namespace

class TestGenerateScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    void init()
    {
        AppTranslations::setLanguage(QStringLiteral("pt"));
        // Wednesday morning: outside the draw-time block.
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
    }

    // Clears an answer set for dialogs, so that none can reach a later test, and lets the clock
    // run again.
    void cleanup()
    {
        DialogFrame::setAnswerForTests({});
        TestEnvironment::releaseClock();
    }

    void firstGenerationAsksForTheEngineOnce()
    {
        Page page({}, false);
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<MotorSelectorPopup> selector =
            qobject_cast<MotorSelectorPopup*>(DialogFrame::current(page.screen.get()));
        QVERIFY(selector);
        QTRY_VERIFY(!selector->isLoading());
        // The engines the service offers, the best marked, those it does not offer left out.
        QStringList ids;
        for (const EngineChoice::Option& option : selector->choice().engines) {
            ids << option.id;
        }
        QCOMPARE(ids, (QStringList{QStringLiteral("nn1"), QStringLiteral("hot")}));
        QCOMPARE(selector->choice().best, std::optional<QString>(QStringLiteral("nn1")));
        QVERIFY(page.requestsTo("/predict/next").isEmpty());

        // Picking an engine and confirming stores the choice and generates with it.
        const auto rows = selector->findChildren<EngineOptionRow*>();
        const auto hot = std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->engineId() == "hot"; });
        QVERIFY(hot != rows.end());
        QTest::mouseClick(*hot, Qt::LeftButton);
        QCOMPARE(selector->selectedEngine(), QStringLiteral("hot"));
        QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("motorSelectorConfirm")), Qt::LeftButton);
        QTRY_VERIFY(!selector);
        QTRY_COMPARE(page.cards(), 1);
        PreferencesStore& preferences = PreferencesStore::instance();
        QCOMPARE(preferences.getString(QLatin1String(Settings::kPreferredEngine.name)),
                 std::optional<QString>(QStringLiteral("hot")));
        QCOMPARE(preferences.getBool(QLatin1String(Settings::kSeenEngineSelector.name)), std::optional<bool>(true));
        const auto generations = page.requestsTo("/predict/next");
        QCOMPARE(generations.size(), 1);
        QCOMPARE(bodyOf(generations.first())[QStringLiteral("engine_id")].toString(), QStringLiteral("hot"));

        // From then on the stored engine is used without asking.
        page.click(QStringLiteral("genSimpleButton"));
        QVERIFY(!DialogFrame::current(page.screen.get()));
        QTRY_COMPARE(page.requestsTo("/predict/next").size(), 2);
        QCOMPARE(bodyOf(page.requestsTo("/predict/next").last())[QStringLiteral("engine_id")].toString(),
                 QStringLiteral("hot"));
    }

    // The rows stand in the order automatic, nn1, hot. Starting from the automatic row, two steps
    // down reach hot, a third stays there, and one up selects nn1, which Return confirms.
    void selectorIsUsedWithTheKeyboard()
    {
        Page page({}, false);
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<MotorSelectorPopup> selector =
            qobject_cast<MotorSelectorPopup*>(DialogFrame::current(page.screen.get()));
        QVERIFY(selector);
        QTRY_VERIFY(!selector->isLoading());
        auto* automatic = selector->findChild<EngineOptionRow*>(QStringLiteral("engineOption_auto"));
        automatic->setFocus(Qt::TabFocusReason);
        // Key events go to whatever has the focus, so it must have arrived before the first one is
        // sent.
        QTRY_VERIFY(automatic->hasFocus());
        // The focused widget is asked for anew before each key because the arrows move the focus
        // from row to row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // past the last: stays there
        QCOMPARE(selector->selectedEngine(), QStringLiteral("hot"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(selector->selectedEngine(), QStringLiteral("nn1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!selector);
        QTRY_COMPARE(page.requestsTo("/predict/next").size(), 1);
        QCOMPARE(bodyOf(page.requestsTo("/predict/next").first())[QStringLiteral("engine_id")].toString(),
                 QStringLiteral("nn1"));
    }

    void closingTheSelectorGeneratesNothing()
    {
        Page page({}, false);
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<DialogFrame> selector = DialogFrame::current(page.screen.get());
        QVERIFY(qobject_cast<MotorSelectorPopup*>(selector.data()));
        QTest::keyClick(selector, Qt::Key_Escape);
        QTRY_VERIFY(!selector);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // a request it sent would have been answered
        QVERIFY(!page.screen->isGenerating());
        QVERIFY(page.requestsTo("/predict/next").isEmpty());
        QCOMPARE(PreferencesStore::instance().getBool(QLatin1String(Settings::kSeenEngineSelector.name)), std::nullopt);
        QCOMPARE(page.cards(), 0);
    }

    // Offline, the selector offers the engines of the last list it kept, without figures, and says so.
    void offlineSelectorOffersTheKeptEnginesWithoutFigures()
    {
        Page page({}, false);
        PreferencesStore::instance().setString(
            QLatin1String(Settings::kKeptEngines.name),
            QString::fromUtf8(
                EngineChoice::toKept({{QStringLiteral("nn1"), QStringLiteral("Rede"), QStringLiteral("🧠"), 0.81}})));
        page.backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(500, R"({"detail":"down"})"));
        page.backend.on("GET", "/public/draws/ai/best", FakeBackend::json(500, R"({"detail":"down"})"));
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<MotorSelectorPopup> selector =
            qobject_cast<MotorSelectorPopup*>(DialogFrame::current(page.screen.get()));
        QVERIFY(selector);
        QTRY_VERIFY(!selector->isLoading());
        QVERIFY(selector->choice().offline);
        QCOMPARE(selector->choice().engines.size(), 1);
        QCOMPARE(selector->choice().engines.first().id, QStringLiteral("nn1"));
        QVERIFY(!selector->choice().engines.first().hitRate);
        QVERIFY(selector->findChild<QLabel*>(QStringLiteral("engineOffline"))->isVisible());
        for (const QLabel* rate : selector->findChildren<QLabel*>(QStringLiteral("engineRate"))) {
            QVERIFY2(!rate->isVisible(), qPrintable(rate->text()));
        }
        // Nothing touched: confirming returns the automatic choice.
        QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("motorSelectorConfirm")), Qt::LeftButton);
        QTRY_COMPARE(page.requestsTo("/predict/next").size(), 1);
        QCOMPARE(bodyOf(page.requestsTo("/predict/next").first())[QStringLiteral("engine_id")].toString(),
                 QStringLiteral("auto"));
    }

    // In a narrow window the automatic option's description wraps over several lines: the row grows to show it whole.
    void selectorRowsShowTheirWholeDescription()
    {
        AppTranslations::setLanguage(QStringLiteral("en"));
        Page page({}, false, 340);
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<MotorSelectorPopup> selector =
            qobject_cast<MotorSelectorPopup*>(DialogFrame::current(page.screen.get()));
        QVERIFY(selector);
        QTRY_VERIFY(!selector->isLoading());
        const auto lines = selector->findChildren<QLabel*>(QStringLiteral("engineLine"));
        QCOMPARE(lines.size(), 3);
        // Once the rows are laid out (a wrapped text takes more than one pass), each shows its text whole,
        // under the engine's name, inside its row.
        const auto shownWhole = [](const QLabel* line) {
            const QWidget* row = line->parentWidget();
            const QLabel* name = row->findChild<QLabel*>(QStringLiteral("engineName"));
            return line->height() >= line->heightForWidth(line->width()) &&
                   line->geometry().top() > name->geometry().bottom() && line->geometry().bottom() < row->height();
        };
        QTRY_VERIFY(std::all_of(lines.cbegin(), lines.cend(), shownWhole));
        for (const QLabel* line : lines) {
            const QWidget* row = line->parentWidget();
            const QLabel* name = row->findChild<QLabel*>(QStringLiteral("engineName"));
            QVERIFY2(line->height() >= line->heightForWidth(line->width()), qPrintable(line->text()));
            QVERIFY2(line->geometry().top() > name->geometry().bottom(), qPrintable(line->text()));
            QVERIFY2(line->geometry().bottom() < row->height(), qPrintable(line->text()));
        }
        // The rates beside the engines say what they measure (this service states no backtest dates).
        const QLabel* meaning = selector->findChild<QLabel*>(QStringLiteral("engineRateMeaning"));
        QVERIFY(meaning);
        QCOMPARE(meaning->text(), AppTexts::get("ailab_hit_rate_meaning_undated"));
        selector->reject();
        QTRY_VERIFY(!selector);
    }

    // Follows a key from the service into the places that keep it: card, local database, cache and
    // report. The report runs in the background and is waited for, while the rest must be complete
    // once the card is there.
    void generatedKeysAreKeptUndeliveredAsCloudKeys()
    {
        Page page;
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_COMPARE(page.cards(), 1);
        QVERIFY(!page.screen->isGenerating());
        const QList<GeneratedKey> kept = LocalDatabase::instance().getLocalKeys();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().source(), QStringLiteral("cloud"));
        QCOMPARE(kept.first().numbers(), (QList<int>{1, 12, 23, 34, 45}));
        QTRY_COMPARE(page.requestsTo("/api/keys/submit").size(), 1);
        QCOMPARE(page.cachedKeys(), 1);
        QCOMPARE(page.screen->findChildren<XAINumberDisplay*>().size(), 1);
    }

    void keyTheBoxRefusesIsShownAndSaysSo()
    {
        Page page;
        // Another holder of the box store: no key can be kept.
        BoxStore holder(page.profile->documentsDir().toStdString());
        holder.openBox("local_keys");
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_COMPARE(page.cards(), 1);
        const auto messages = page.screen->window()->findChildren<QLabel*>();
        const bool said = std::any_of(messages.begin(), messages.end(), [](const QLabel* label) {
            return label->isVisible() && label->text() == AppTexts::get("generate_not_kept");
        });
        QVERIFY(said);
        // Still reported once, so that the engines learn from it.
        QTRY_COMPARE(page.requestsTo("/api/keys/submit").size(), 1);
    }

    // A double click is one click, even when the first click's run has ended
    // before the second press comes (a fast local service), and a running
    // generation starts no other.
    void doubleClickMakesOneRun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("requests");
        QTest::newRow("simple") << "genSimpleButton" << 1;
        QTest::newRow("multiple bet, two keys") << "genMultipleButton" << 2;
    }
    void doubleClickMakesOneRun()
    {
        QFETCH(QString, button);
        QFETCH(int, requests);
        Page page;
        page.open();
        if (button == QLatin1String("genMultipleButton")) {
            page.screen->selectMode(GenerateScreen::Multiple);
            page.step(QStringLiteral("keyCountStepper"), "Plus");
        }
        auto* target = page.find<QPushButton>(button);
        doubleClickWithPause(target, [&] { return page.cards() == requests; });
        // Clicks and keys while it runs.
        QTRY_VERIFY(!page.screen->isGenerating());
        QCOMPARE(page.requestsTo("/predict/next").size(), requests);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), requests);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_Space);
        QTRY_VERIFY(!page.screen->isGenerating());
        QTRY_COMPARE(page.cards(), requests);
        QCOMPARE(page.requestsTo("/predict/next").size(), 2 * requests);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 2 * requests);
    }

    // Positions 0 and 2 succeed and 1 fails. The final count of 3 shows that the screen does not
    // repeat a failed request by itself; the third one comes from the retry button.
    void failedSimpleGenerationSaysSoAndRetries()
    {
        Page page([](int i) {
            return i == 1 ? FakeBackend::json(500, R"({"detail":"boom"})")
                          : FakeBackend::json(200, keyAnswer({2, 4, 6, 8, 10}, {1, 2}));
        });
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_COMPARE(page.cards(), 1);
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_VERIFY(page.find<QWidget>(QStringLiteral("genNotice"))->isVisible());
        // The earlier key is not left on screen as if it were new.
        QCOMPARE(page.cards(), 0);
        QCOMPARE(page.text(QStringLiteral("genNoticeText")),
                 QStringLiteral("Não foi possível gerar a chave. Verifique a ligação e tente novamente."));
        page.click(QStringLiteral("genRetry"));
        QTRY_COMPARE(page.cards(), 1);
        QVERIFY(!page.find<QWidget>(QStringLiteral("genNotice"))->isVisible());
        QCOMPARE(page.generations, 3);
    }

    // A key of 7 numbers and 2 stars, at every width from a narrow window up: the two stars share a line.
    void starsOfALargeKeyStayTogether()
    {
        const auto unexplained = [](QList<int>, QList<int>, QString) -> QCoro::Task<std::optional<KeyExplanation>> {
            co_return std::nullopt;
        };
        XAINumberDisplay display({4, 8, 10, 33, 37, 38, 48}, {8, 9}, QStringLiteral("auto"), unexplained);
        for (int width = 200; width <= 520; width += 10) {
            display.resize(width, display.heightForWidth(width));
            QList<int> starRows;
            for (const ExplainBall* ball : display.findChildren<ExplainBall*>()) {
                if (ball->isStar()) {
                    starRows << ball->y();
                }
            }
            QCOMPARE(starRows.size(), 2);
            QVERIFY2(starRows.first() == starRows.last(), qPrintable(QString::number(width)));
        }
    }

    void multipleBetSteppers_data()
    {
        QTest::addColumn<int>("numbersUp");
        QTest::addColumn<int>("starsUp");
        QTest::addColumn<int>("keysUp");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("combinations");
        QTest::addColumn<double>("total");  // euros for everything the button makes
        QTest::addColumn<double>("perKey"); // shown beside it with more than one key; 0: not shown
        QTest::addColumn<QString>("button");
        QTest::newRow("5+2") << 0 << 0 << 0 << 5 << 2 << "1" << 2.5 << 0.0 << "Gerar - 1 x 5+2";
        QTest::newRow("7+2, three keys") << 2 << 0 << 2 << 7 << 2 << "21" << 157.5 << 52.5 << "Gerar - 3 x 7+2";
        QTest::newRow("7+9, three keys") << 2 << 7 << 2 << 7 << 9 << "756" << 5670.0 << 1890.0 << "Gerar - 3 x 7+9";
        QTest::newRow("ten simple keys") << 0 << 0 << 9 << 5 << 2 << "1" << 25.0 << 2.5 << "Gerar - 10 x 5+2";
        QTest::newRow("6+3") << 1 << 1 << 0 << 6 << 3 << "18" << 45.0 << 0.0 << "Gerar - 1 x 6+3";
        QTest::newRow("11+2, plus beyond the stars limit")
            << 6 << 4 << 0 << 11 << 2 << "462" << 1155.0 << 0.0 << "Gerar - 1 x 11+2";
        QTest::newRow("beyond 11 numbers and 10 keys")
            << 9 << 0 << 12 << 11 << 2 << "462" << 11550.0 << 1155.0 << "Gerar - 10 x 11+2";
    }

    void multipleBetSteppers()
    {
        QFETCH(int, numbersUp);
        QFETCH(int, starsUp);
        QFETCH(int, keysUp);
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(QString, combinations);
        QFETCH(double, total);
        QFETCH(double, perKey);
        QFETCH(QString, button);
        Page page;
        page.open();
        page.screen->selectMode(GenerateScreen::Multiple);
        // A plus button stops at its maximum: taps beyond it change nothing.
        for (int i = 0; i < numbersUp; ++i) {
            if (page.find<QPushButton>(QStringLiteral("numbersStepperPlus"))->isEnabled()) {
                page.step(QStringLiteral("numbersStepper"), "Plus");
            }
        }
        for (int i = 0; i < starsUp; ++i) {
            if (page.find<QPushButton>(QStringLiteral("starsStepperPlus"))->isEnabled()) {
                page.step(QStringLiteral("starsStepper"), "Plus");
            }
        }
        for (int i = 0; i < keysUp; ++i) {
            if (page.find<QPushButton>(QStringLiteral("keyCountStepperPlus"))->isEnabled()) {
                page.step(QStringLiteral("keyCountStepper"), "Plus");
            }
        }
        QCOMPARE(page.screen->numbersCount(), numbers);
        QCOMPARE(page.screen->starsCount(), stars);
        QCOMPARE(page.text(QStringLiteral("genCombinations")), combinations);
        QCOMPARE(page.text(QStringLiteral("genEstimatedCost")), MultipleBet::priceText(total));
        auto* perKeyLabel = page.find<QLabel>(QStringLiteral("genCostPerKey"));
        QCOMPARE(!perKeyLabel->isHidden(), perKey > 0);
        if (perKey > 0) {
            QCOMPARE(perKeyLabel->text(),
                     LocalFormat::price(perKey, QStringLiteral("pt")) + QStringLiteral(" por chave"));
        }
        QCOMPARE(page.find<QPushButton>(QStringLiteral("genMultipleButton"))->text(), button);
    }

    // Follows the upper limit of the stars as numbers are added: 12 stars at 5 numbers, 5 at 8 and
    // 2 at 11. A count above the new limit is lowered at once.
    void moreNumbersClampTheStars()
    {
        Page page;
        page.open();
        page.screen->selectMode(GenerateScreen::Multiple);
        // From the initial 2, ten steps reach 12, the most that 5 numbers allow.
        page.step(QStringLiteral("starsStepper"), "Plus", 10);
        QCOMPARE(page.screen->starsCount(), 12);
        page.step(QStringLiteral("numbersStepper"), "Plus", 3); // 8 numbers allow 5 stars
        QCOMPARE(page.screen->starsCount(), 5);
        // The stepper has to show the lowered value too; otherwise its next step would start from
        // the old count.
        QCOMPARE(page.find<NumberStepper>(QStringLiteral("starsStepper"))->value(), 5);
        QVERIFY(!page.find<QPushButton>(QStringLiteral("starsStepperPlus"))->isEnabled());
        page.step(QStringLiteral("numbersStepper"), "Plus", 3); // 11 numbers allow only 2
        QCOMPARE(page.screen->starsCount(), 2);
        QVERIFY(!page.find<QPushButton>(QStringLiteral("starsStepperPlus"))->isEnabled());
        // With 11 numbers the minimum and the maximum are both 2, so neither button has anywhere
        // to go.
        QVERIFY(!page.find<QPushButton>(QStringLiteral("starsStepperMinus"))->isEnabled());
        // Fewer numbers again do not give the stars back.
        page.step(QStringLiteral("numbersStepper"), "Minus", 6);
        QCOMPARE(page.screen->starsCount(), 2);
        QVERIFY(page.find<QPushButton>(QStringLiteral("starsStepperPlus"))->isEnabled());
    }

    // Ten keys asked one after the other; three fail: seven shown and cached, and the page says "7 de 10".
    void multipleBetWithFailuresShowsWhatArrived()
    {
        Page page([](int i) {
            FakeBackend::Reply reply = (i == 2 || i == 5 || i == 9)
                                           ? FakeBackend::json(502, R"({"detail":"x"})")
                                           : FakeBackend::json(200, keyAnswer({1, 2, 3, 4, 5, 6, 7}, {1, 2}));
            reply.held = i == 3; // the page waits on the fourth answer until the test lets it through
            return reply;
        });
        page.open();
        page.screen->selectMode(GenerateScreen::Multiple);
        page.step(QStringLiteral("keyCountStepper"), "Plus", 9);
        page.step(QStringLiteral("numbersStepper"), "Plus", 2);
        page.click(QStringLiteral("genMultipleButton"));
        QVERIFY(page.screen->isGenerating());
        QTRY_COMPARE(page.backend.heldCount(), 1);
        QCOMPARE(page.text(QStringLiteral("genProgress")), QStringLiteral("A gerar 3/10"));
        QVERIFY(page.find<QWidget>(QStringLiteral("genProgressRow"))->isVisible());
        page.backend.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!page.screen->isGenerating(), 10000);
        QCOMPARE(page.generations, 10);
        QCOMPARE(page.cards(), 7);
        QCOMPARE(page.cachedKeys(), 7);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 7);
        QVERIFY(!page.find<QWidget>(QStringLiteral("genProgressRow"))->isVisible());
        QVERIFY(page.text(QStringLiteral("genNoticeText")).startsWith(QStringLiteral("7 de 10 chaves geradas")));
        for (const auto& request : page.requestsTo("/predict/next")) {
            const QJsonObject body = bodyOf(request);
            QCOMPARE(body[QStringLiteral("selected_nums_count")].toInt(), 7);
            QCOMPARE(body[QStringLiteral("selected_stars_count")].toInt(), 2);
            QCOMPARE(body[QStringLiteral("bet_type")].toString(), QStringLiteral("multipla"));
        }
    }

    void multipleBetWhereEveryRequestFailsEmptiesTheCache()
    {
        Page page([](int) { return FakeBackend::json(500, R"({"detail":"x"})"); });
        PreferencesStore::instance().setString(QLatin1String(Settings::kGeneratedKeysCache.name), QStringLiteral("[]"));
        page.open();
        page.screen->selectMode(GenerateScreen::Multiple);
        page.step(QStringLiteral("keyCountStepper"), "Plus", 1);
        page.click(QStringLiteral("genMultipleButton"));
        QTRY_VERIFY(!page.screen->isGenerating());
        QCOMPARE(page.generations, 2);
        QCOMPARE(page.cards(), 0);
        QVERIFY(!page.cache());
        QCOMPARE(page.text(QStringLiteral("genNoticeText")),
                 QStringLiteral("Nenhuma das 2 chaves foi gerada. Verifique a ligação e tente novamente."));
        QVERIFY(page.find<QPushButton>(QStringLiteral("genRetry"))->isVisible());
    }

    void cancellingAMultipleBetKeepsWhatArrived()
    {
        Page page([](int) {
            FakeBackend::Reply reply = FakeBackend::json(200, keyAnswer({5, 10, 15, 20, 25, 30}, {4, 8}));
            reply.delayMs = 150;
            return reply;
        });
        page.open();
        page.screen->selectMode(GenerateScreen::Multiple);
        page.step(QStringLiteral("keyCountStepper"), "Plus", 9);
        page.click(QStringLiteral("genMultipleButton"));
        QTRY_COMPARE_WITH_TIMEOUT(page.text(QStringLiteral("genProgress")), QStringLiteral("A gerar 2/10"), 5000);
        page.click(QStringLiteral("genCancel"));
        QVERIFY(!page.screen->isGenerating());
        QCOMPARE(page.cards(), 2);
        QCOMPARE(page.text(QStringLiteral("genNoticeText")),
                 QStringLiteral("Geração cancelada: 2 de 10 chaves geradas."));
        // The request on its way when cancelled still lands in the key box; no further one is sent.
        QTRY_COMPARE(LocalDatabase::instance().getLocalKeys().size(), 3);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // a further request would still be on its way
        QCOMPARE(page.generations, 3);
        QCOMPARE(page.cards(), 2);
        QVERIFY(page.find<QPushButton>(QStringLiteral("genMultipleButton"))->isEnabled());
    }

    // The limit itself is excluded: at exactly 60 minutes the cache is no longer shown.
    void cacheIsShownForLessThanAnHour_data()
    {
        QTest::addColumn<int>("minutesAgo");
        QTest::addColumn<bool>("shown");
        QTest::newRow("59 minutes") << 59 << true;
        QTest::newRow("60 minutes") << 60 << false;
    }

    void cacheIsShownForLessThanAnHour()
    {
        QFETCH(int, minutesAgo);
        QFETCH(bool, shown);
        Page page;
        const DateTime written = DateTime::now().addMicros(-minutesAgo * kMinute);
        GeneratedKey::Fields fields;
        fields.numbers = {7, 14, 21, 28, 35};
        fields.stars = {5, 9};
        fields.source = QStringLiteral("cloud");
        fields.createdAt = written;
        const QString cache = QStringLiteral("[%1]").arg(QString::fromUtf8(GeneratedKey(fields).toJson().toJsonText()));
        PreferencesStore::instance().setString(QLatin1String(Settings::kGeneratedKeysCache.name), cache);
        page.open();
        QTRY_COMPARE(page.cards(), shown ? 1 : 0);
        QCOMPARE(page.cache(), std::optional<QString>(cache)); // an old cache stays stored
        if (shown) {
            // Another tab hides the keys; the cache is untouched.
            page.screen->selectMode(GenerateScreen::Multiple);
            QCOMPARE(page.cards(), 0);
            page.screen->selectMode(GenerateScreen::Simple);
            QCOMPARE(page.cards(), 0);
            QCOMPARE(page.cache(), std::optional<QString>(cache));
        }
    }

    void corruptCacheIsLoggedAndShowsNothing()
    {
        Page page;
        PreferencesStore::instance().setString(QLatin1String(Settings::kGeneratedKeysCache.name),
                                               QStringLiteral("[{\"numbers\":"));
        page.open();
        QCOMPARE(page.cards(), 0);
        QCOMPARE(page.log.linesStartingWith(QStringLiteral("Error restoring keys: ")).size(), 1);
    }

    void savingAKeyTwiceSaysItIsAlreadySaved()
    {
        Page page;
        LocalDatabase::instance().saveFavoriteKey(FavoriteKey(QStringLiteral("1700000000000"), {45, 34, 23, 12, 2},
                                                              {11, 3}, std::nullopt, DateTime::now(), false));
        page.open();
        page.click(QStringLiteral("genSimpleButton")); // 1 12 23 34 45 + 3 11
        QTRY_COMPARE(page.cards(), 1);
        page.click(QStringLiteral("saveFavoriteButton"));
        QTRY_COMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 2);
        QTRY_COMPARE(page.requestsTo("/api/keys/favorites/sync").size(), 1);
        page.click(QStringLiteral("saveFavoriteButton")); // saved, or refused, within the click
        QCOMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 2);
        const auto messages = page.screen->window()->findChildren<QLabel*>();
        const bool said = std::any_of(messages.begin(), messages.end(), [](const QLabel* label) {
            return label->isVisible() && label->text() == QStringLiteral("Esta chave já está guardada!");
        });
        QVERIFY(said);

        // The generated key in another order is the same personal key.
        page.click(QStringLiteral("genSimpleButton")); // 2 12 23 34 45 + 3 11: the one stored in another order
        QTRY_COMPARE(page.generations, 2);
        QTRY_VERIFY(!page.screen->isGenerating());
        page.click(QStringLiteral("saveFavoriteButton")); // saved, or refused, within the click
        QCOMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 2);
    }

    // This mode leads to a conversation and not to a key, so the button must open the dialog
    // without any request to the generator.
    void enterpriseContactOpensTheContactDialog()
    {
        Page page;
        page.open();
        page.screen->selectMode(GenerateScreen::Enterprise);
        page.click(QStringLiteral("enterpriseContact"));
        QPointer<DialogFrame> dialog = DialogFrame::current(page.screen.get());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("contactDialog"));
        QVERIFY(page.requestsTo("/predict/next").isEmpty());
    }

    void blockWindowGeneratesNothing()
    {
        TestEnvironment::pinClock(TestEnvironment::utc(2025, 3, 14, 20, 30));
        Page page;
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QPointer<DialogFrame> dialog = DialogFrame::current(page.screen.get());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("blockWindowDialog"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // a request it sent would have been answered
        QVERIFY(page.requestsTo("/predict/next").isEmpty());
        QVERIFY(LocalDatabase::instance().getLocalKeys().isEmpty());
    }

    // The gap counts the draws since the ball last came out, 0 being the latest, so "last 3 draws"
    // means gaps 0 to 2. The word for cold starts at the average gap, 10 for numbers and 6 for
    // stars, and very cold at one and a half times that, 15 and 9.
    void markTexts_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("star");
        QTest::addColumn<QString>("text");
        // A number comes out once in 10 draws on average, a star of 12 once in 6.
        QTest::newRow("number drawn last time") << 0 << false << "Quente - saiu nos últimos 3 sorteios";
        QTest::newRow("number, gap 2") << 2 << false << "Quente - saiu nos últimos 3 sorteios";
        QTest::newRow("number, gap 3") << 3 << false << "Normal - saiu há 3 sorteios";
        QTest::newRow("number, gap 9") << 9 << false << "Normal - saiu há 9 sorteios";
        QTest::newRow("number, gap 10") << 10 << false << "Frio - não sai há muito";
        QTest::newRow("number, gap 15") << 15 << false << "Muito frio - não sai há 15 sorteios";
        QTest::newRow("star, gap 1") << 1 << true << "Quente - saiu nos últimos 2 sorteios";
        QTest::newRow("star, gap 2") << 2 << true << "Normal - saiu há 2 sorteios";
        QTest::newRow("star, gap 6") << 6 << true << "Frio - não sai há muito";
        QTest::newRow("star, gap 9") << 9 << true << "Muito frio - não sai há 9 sorteios";
    }

    // The pool passed along supplies the average, which is why a gap of 9 is normal for a number
    // and very cold for a star.
    void markTexts()
    {
        QFETCH(int, gap);
        QFETCH(bool, star);
        QFETCH(QString, text);
        QCOMPARE(ExplanationSheet::markText(gap, star ? BallPool::stars(12) : BallPool::numbers()), text);
    }

    // The key is explained once, whatever the number of balls opened; a failure says so, never made-up figures.
    void eachKeyIsExplainedOnce()
    {
        Page page;
        int explained = 0;
        page.backend.on("POST", "/public/draws/ai/explain", [&explained](const FakeBackend::Request&) {
            ++explained;
            return FakeBackend::json(200, R"({"engine_id":"nn1","numbers":[
                {"number":1,"confidence":0.7,"gap":3,"reasons":["Saiu 3 vezes nos últimos 20 sorteios"]},
                {"number":12,"confidence":0.42,"frequency":180,"gap":12}],"stars":[{"number":3,"confidence":0.55,"gap":0}]})");
        });
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_COMPARE(page.cards(), 1);
        auto* display = page.screen->findChild<XAINumberDisplay*>();
        QTRY_COMPARE(display->state(), XAINumberDisplay::State::Loaded);
        for (int value : {1, 12, 3}) {
            display->_showExplanation(value, value == 3);
            QPointer<DialogFrame> sheet = DialogFrame::current(page.screen.get());
            QVERIFY(qobject_cast<ExplanationSheet*>(sheet.data()));
            QVERIFY(sheet->findChild<QWidget*>(QStringLiteral("sheetContent")));
            if (value == 1) {
                QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("confidenceText"))->text(),
                         QStringLiteral("Preferência do motor: 70%"));
            }
            sheet->reject();
            QTRY_VERIFY(!sheet);
        }
        QCOMPARE(explained, 1);
        QCOMPARE(page.requestsTo("/public/draws/ai/explain").size(), 1);
        QCOMPARE(
            bodyOf(page.requestsTo("/public/draws/ai/explain").first())[QStringLiteral("numbers")].toArray().size(), 5);
    }

    // Uses the default route, which answers 503. The sheet must open and say that nothing is
    // available, without a confidence badge or a frequency, and its retry button must be able to
    // recover.
    void unavailableExplanationSaysSo()
    {
        Page page;
        page.open();
        page.click(QStringLiteral("genSimpleButton"));
        QTRY_COMPARE(page.cards(), 1);
        auto* display = page.screen->findChild<XAINumberDisplay*>();
        QTRY_COMPARE(display->state(), XAINumberDisplay::State::Failed);
        display->_showExplanation(12, false);
        QPointer<DialogFrame> sheet = DialogFrame::current(page.screen.get());
        QVERIFY(sheet);
        QVERIFY(sheet->findChild<QWidget*>(QStringLiteral("sheetUnavailable")));
        QVERIFY(!sheet->findChild<QWidget*>(QStringLiteral("confidenceBadge")));
        QVERIFY(!sheet->findChild<QWidget*>(QStringLiteral("sheetFrequency")));
        // Asking again is the user's call, and it reaches the service.
        page.backend.on("POST", "/public/draws/ai/explain",
                        FakeBackend::json(200, R"({"numbers":[{"number":12,"confidence":0.6,"gap":4}],"stars":[]})"));
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("sheetRetry")), Qt::LeftButton);
        QTRY_COMPARE(display->state(), XAINumberDisplay::State::Loaded);
        // The same sheet is still open and fills itself with the new data; the user need not close
        // and reopen it.
        QTRY_VERIFY(sheet->findChild<QWidget*>(QStringLiteral("confidenceBadge")));
        // One request from showing the card and one from the button: the failure was not retried
        // on its own.
        QCOMPARE(page.requestsTo("/public/draws/ai/explain").size(), 2);
        sheet->reject();
        QTRY_VERIFY(!sheet);
    }
};

// Provides the QApplication and runs the slots above. The moc file follows because the test class
// is declared in this source file and not in a header.
QTEST_MAIN(TestGenerateScreen)
#include "tst_generate_screen.moc"
