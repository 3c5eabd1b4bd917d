#include "box_store/box_store.h"
#include "controls/dialog_frame.h"
#include "controls/key_check_panel.h"
#include "controls/personal_key_card.h"
#include "controls/personal_key_dialogs.h"
#include "i18n/translations.h"
#include "screens/my_keys_screen.h"
#include "services/app_services.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>

using TestEnvironment::local;

Q_DECLARE_METATYPE(DateTime)

namespace {

constexpr const char* kLatestDraw =
    R"([{"draw_date":"2025-03-07","draw_number":"019/2025","n1":3,"n2":8,"n3":22,"n4":31,"n5":50,"s1":9,"s2":11,)"
    R"("prizes":{"tiers":[{"tier":10,"winners":5000,"prize_eur":11.3},{"tier":12,"winners":90000,"prize_eur":6.2}],)"
    R"("jackpot_outcome":"rolled_over"}}])";

FavoriteKey favourite(const QString& id, QList<int> numbers, QList<int> stars, std::optional<QString> name,
                      const DateTime& created)
{
    return FavoriteKey(id, std::move(numbers), std::move(stars), std::move(name), created, false);
}

// The text and the date come from the same ISO string, so they cannot disagree. Every draw gets
// the number "1", which leaves the date to tell draws apart.
DrawRecord draw(const char* date, QList<int> numbers, QList<int> stars)
{
    DrawRecord record;
    record.dateText = QString::fromLatin1(date);
    record.date = QDate::fromString(record.dateText, Qt::ISODate);
    record.drawNumber = QStringLiteral("1");
    record.numbers = std::move(numbers);
    record.stars = std::move(stars);
    return record;
}

// The personal keys page against a scripted service in a fresh profile.
struct Page {
    // Only the service and the profile are set up here. The screen stays null until open(), which
    // gives the test time to save keys first; the helpers that look into the screen must not be
    // called before that.
    explicit Page(QByteArray latest = kLatestDraw)
    {
        backend.on("GET", "/public/draws/resultados", FakeBackend::json(200, latest));
        backend.on("POST", "/api/keys/favorites/sync", FakeBackend::json(200, R"({"success":true,"synced":1})"));
        profile = std::make_unique<IsolatedProfile>(backend.url());
    }

    void open(QSize size = {1000, 900})
    {
        screen = std::make_unique<MyKeysScreen>();
        screen->resize(size);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get())) {
            qFatal("personal keys page not exposed");
        }
        QTRY_VERIFY(!screen->isLoading());
    }

    ~Page()
    {
        if (!TestEnvironment::waitForServicesAtRest()) {
            qWarning("personal keys page: the services' work did not end");
        }
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Looked up on each call, since the page may replace its cards after a change. Tests should
    // call this again instead of keeping a card across an edit.
    QList<PersonalKeyCard*> cards() const { return screen->findChildren<PersonalKeyCard*>(); }
    QStringList cardIds() const
    {
        QStringList ids;
        for (const PersonalKeyCard* card : cards()) {
            ids << card->key().id();
        }
        return ids;
    }
    // Gives one inner list for each sync request, so the outer size counts requests. An empty
    // outer list means that nothing was sent; a request without hashes would show up as an empty
    // inner list.
    QList<QStringList> syncedHashes() const
    {
        QList<QStringList> sent;
        for (const auto& request : backend.requests()) {
            if (request.path() == "/api/keys/favorites/sync") {
                QStringList hashes;
                for (const QJsonValue& v :
                     QJsonDocument::fromJson(request.body).object()[QStringLiteral("hashes")].toArray()) {
                    hashes << v.toString();
                }
                sent << hashes;
            }
        }
        return sent;
    }
    // The cast gives null if the open dialog is of another type, so a QVERIFY on the result also
    // checks which dialog was opened.
    template <typename T> T* dialog() const { return qobject_cast<T*>(DialogFrame::current(screen.get())); }
    bool saying(const QString& text) const
    {
        // Only a visible label with exactly this text counts; a hidden label or a longer sentence
        // that contains the text does not.
        const auto labels = screen->window()->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const QLabel* label) { return label->isVisible() && label->text() == text; });
    }

    // Members are destroyed in reverse order, so the log outlives the rest, and the backend
    // outlives the profile that points to it.
    LogCapture log;
    FakeBackend backend;
    std::unique_ptr<IsolatedProfile> profile;
    std::unique_ptr<MyKeysScreen> screen;
};

QString labelText(const QWidget* parent, const QString& name)
{
    const auto* label = parent->findChild<QLabel*>(name);
    // The marker makes a failed comparison tell a missing label from one that is empty.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

} // namespace

class TestMyKeysScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        // A fixed zone keeps the dates made with local() and shown on the cards independent of the
        // machine's own zone.
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    void init() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void cleanup() { DialogFrame::setAnswerForTests({}); }

    void noKeysShowsTheEmptyStateAndReportsNothing()
    {
        Page page;
        page.open();
        QVERIFY(page.screen->findChild<QWidget*>(QStringLiteral("myKeysEmpty")));
        QCOMPARE(labelText(page.screen.get(), QStringLiteral("myKeysEmptyTitle")),
                 QStringLiteral("Sem chaves favoritas"));
        QVERIFY(page.cards().isEmpty());
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // a report sent would have been answered
        QVERIFY(page.syncedHashes().isEmpty());
    }

    void cardsNewestFirstWithTheLatestDrawComparison_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("hits");
        QTest::newRow("2 numbers and 1 star") << QList<int>{3, 17, 22, 40, 45} << QList<int>{2, 9} << "🎉"
                                              << "2 Números + 1 Estrela · 12.º prémio · 6,20\u00a0€";
        QTest::newRow("1 number, no star") << QList<int>{3, 17, 23, 40, 45} << QList<int>{2, 4} << "🔵"
                                           << "1 Número + 0 Estrelas";
        QTest::newRow("nothing") << QList<int>{1, 2, 4, 5, 6} << QList<int>{1, 2} << "⚪"
                                 << "0 Números + 0 Estrelas";
        QTest::newRow("both stars only") << QList<int>{1, 2, 4, 5, 6} << QList<int>{9, 11} << "🔵"
                                         << "0 Números + 2 Estrelas";
        QTest::newRow("3 numbers, no star") << QList<int>{3, 8, 22, 5, 6} << QList<int>{1, 2} << "⭐"
                                            << "3 Números + 0 Estrelas · 10.º prémio · 11,30\u00a0€";
    }

    void cardsNewestFirstWithTheLatestDrawComparison()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QFETCH(QString, mark);
        QFETCH(QString, hits);
        Page page;
        LocalDatabase& db = LocalDatabase::instance();
        // The older key is saved first, so the expected order 2, 1 cannot come from simply keeping
        // the order of saving.
        db.saveFavoriteKey(
            favourite(QStringLiteral("1"), {10, 20, 30, 40, 50}, {1, 12}, std::nullopt, local(2025, 1, 1)));
        db.saveFavoriteKey(favourite(QStringLiteral("2"), numbers, stars, QStringLiteral("Maria"), local(2025, 3, 1)));
        page.open();
        QCOMPARE(page.cardIds(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        PersonalKeyCard* card = page.cards().first();
        QCOMPARE(labelText(card, QStringLiteral("lastDrawMark")), mark);
        QCOMPARE(labelText(card, QStringLiteral("lastDrawHits")), hits);
        // Taken from the service's reply: 2025-03-07 is turned into day/month/year and the draw
        // number gets a "#".
        QCOMPARE(labelText(card, QStringLiteral("lastDrawLine")), QStringLiteral("Sorteio #019/2025 • 07/03/2025"));
        QCOMPARE(labelText(card, QStringLiteral("keyName")), QStringLiteral("Maria"));
        QCOMPARE(labelText(card, QStringLiteral("keyDate")), QStringLiteral("01/03/2025"));
        // A key without a name has no name label at all, rather than an empty one.
        QVERIFY(!page.cards().last()->findChild<QLabel*>(QStringLiteral("keyName")));
        // One request carries both keys. A hash joins the numbers with dashes, then an underscore,
        // then the stars: 10 to 50 with stars 1 and 12 give "10-20-30-40-50_1-12". The older key
        // comes last, as on the page.
        QTRY_COMPARE(page.syncedHashes().size(), 1);
        QCOMPARE(page.syncedHashes().first().size(), 2);
        QCOMPARE(page.syncedHashes().first().last(), QStringLiteral("10-20-30-40-50_1-12"));
    }

    // The keys are compared with the newest draw held; when the calendar has drawn since, the page says so.
    void comparisonSaysWhenResultsAreBehind_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("notice");
        QTest::newRow("current") << local(2025, 3, 9, 12) << QString();
        QTest::newRow("one draw behind") << local(2025, 3, 12, 9, 15)
                                         << "Resultados não atualizados desde 07/03/2025: falta 1 sorteio.";
    }
    void comparisonSaysWhenResultsAreBehind()
    {
        QFETCH(DateTime, now);
        QFETCH(QString, notice);
        TestEnvironment::pinClock(now);
        Page page;
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {1, 2, 3, 4, 5}, {1, 2}, std::nullopt, local(2025, 1, 1)));
        page.open();
        const auto* line = page.screen->findChild<QLabel*>(QStringLiteral("resultsStaleNotice"));
        QCOMPARE(line ? line->text() : QString(), notice);
        TestEnvironment::releaseClock();
    }

    void withoutTheLatestDrawCardsHaveNoComparison()
    {
        // The service answers with an empty list of draws. The card must still appear, just
        // without the comparison block.
        Page page("[]");
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {1, 2, 3, 4, 5}, {1, 2}, std::nullopt, local(2025, 1, 1)));
        page.open();
        QCOMPARE(page.cards().size(), 1);
        QVERIFY(!page.cards().first()->findChild<QWidget*>(QStringLiteral("lastDrawResult")));
    }

    void addDialogTakesFiveNumbersAndTwoStars()
    {
        Page page;
        page.open();
        QTest::mouseClick(page.screen->findChild<QPushButton*>(QStringLiteral("addKeyButton")), Qt::LeftButton);
        AddKeyDialog* dialog = page.dialog<AddKeyDialog>();
        QVERIFY(dialog);
        auto* add = dialog->findChild<QPushButton*>(QStringLiteral("addKeyConfirm"));
        // Clicked out of order on purpose: picked() keeps the order of the clicks, while the
        // stored key must come out sorted.
        for (int n : {40, 7, 33, 1, 12}) {
            QTest::mouseClick(dialog->numbers()->cell(n), Qt::LeftButton);
        }
        QCOMPARE(labelText(dialog, QStringLiteral("numbersHeading")), QStringLiteral("Números (5/5)"));
        // A sixth number is refused; freeing one makes room.
        QTest::mouseClick(dialog->numbers()->cell(9), Qt::LeftButton);
        QCOMPARE(dialog->numbers()->picked(), (QList<int>{40, 7, 33, 1, 12}));
        // A click on a picked cell frees it. Without 33 the list is 40, 7, 1, 12, and 9 then joins
        // at the end.
        QTest::mouseClick(dialog->numbers()->cell(33), Qt::LeftButton);
        QTest::mouseClick(dialog->numbers()->cell(9), Qt::LeftButton);
        QCOMPARE(dialog->numbers()->picked(), (QList<int>{40, 7, 1, 12, 9}));
        QTest::mouseClick(dialog->stars()->cell(11), Qt::LeftButton);
        // Five numbers and one star are not enough; the button needs both groups full.
        QVERIFY(!add->isEnabled());
        QCOMPARE(labelText(dialog, QStringLiteral("starsHeading")), QStringLiteral("Estrelas (1/2)"));
        QTest::mouseClick(dialog->stars()->cell(2), Qt::LeftButton);
        // A third star is refused just like a sixth number, so 5 does not replace 11 or 2.
        QTest::mouseClick(dialog->stars()->cell(5), Qt::LeftButton);
        QCOMPARE(dialog->stars()->picked(), (QList<int>{11, 2}));
        QVERIFY(add->isEnabled());
        // A name made only of blanks must be stored as no name, which the nullopt check below
        // confirms.
        dialog->findChild<QLineEdit*>(QStringLiteral("addKeyName"))->setText(QStringLiteral("   "));
        QTest::mouseClick(add, Qt::LeftButton);

        QTRY_COMPARE(page.cards().size(), 1);
        const FavoriteKey stored = LocalDatabase::instance().getFavoriteKeys().first();
        QCOMPARE(stored.numbers(), (QList<int>{1, 7, 9, 12, 40}));
        QCOMPARE(stored.stars(), (QList<int>{2, 11}));
        QCOMPARE(stored.name(), std::nullopt);
        QCOMPARE(stored.id().size(), 13);
        QVERIFY(page.saying(QStringLiteral("Chave adicionada!")));
        // Opening a page without keys sends no sync (see
        // noKeysShowsTheEmptyStateAndReportsNothing()), so this one request comes from adding the
        // key.
        QTRY_COMPARE(page.syncedHashes().size(), 1);
        QCOMPARE(page.syncedHashes().first(), QStringList{QStringLiteral("1-7-9-12-40_2-11")});
    }

    // A click on the card itself opens nothing: only its edit button names the key.
    // The floating add button lies over the page: scrolled to the end, it leaves the last
    // card's edit and delete buttons free, however many cards there are and however wide the window.
    void addButtonLeavesTheLastCardsButtonsFree_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QSize>("size");
        for (const int cards : {1, 3, 8}) {
            for (const QSize size : {QSize(480, 800), QSize(1000, 700)}) {
                QTest::addRow("%d cards, %d wide", cards, size.width()) << cards << size;
            }
        }
    }
    void addButtonLeavesTheLastCardsButtonsFree()
    {
        QFETCH(int, cards);
        QFETCH(QSize, size);
        Page page;
        for (int i = 0; i < cards; ++i) {
            LocalDatabase::instance().saveFavoriteKey(favourite(QString::number(i), {3, 8, 22, 31, 50 - i}, {9, 11},
                                                                QStringLiteral("Key %1").arg(i),
                                                                local(2025, 1, 1 + i)));
        }
        page.open(size);
        QTRY_COMPARE(page.cards().size(), cards);
        auto* scroll = page.screen->findChild<QScrollArea*>(QStringLiteral("myKeysScroll"));
        QScrollBar* bar = scroll->verticalScrollBar();
        const auto lastCardsButtons = [&page] {
            PersonalKeyCard* last = page.cards().first();
            for (PersonalKeyCard* card : page.cards()) {
                if (card->mapToGlobal(QPoint(0, 0)).y() > last->mapToGlobal(QPoint(0, 0)).y()) {
                    last = card;
                }
            }
            QList<QRect> rects;
            for (const char* name : {"editKeyButton", "deleteKeyButton"}) {
                const auto* button = last->findChild<QAbstractButton*>(QLatin1String(name));
                if (button && button->isVisible()) {
                    rects << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                }
            }
            return rects;
        };
        // Scrolled to the end of the page once the cards are laid out: both buttons in sight.
        const auto inSight = [&] {
            bar->setValue(bar->maximum());
            const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
            const QList<QRect> rects = lastCardsButtons();
            return rects.size() == 2 &&
                   std::all_of(rects.begin(), rects.end(), [&](const QRect& rect) { return viewport.contains(rect); });
        };
        QTRY_VERIFY(inSight());
        const auto* add = page.screen->findChild<QPushButton*>(QStringLiteral("addKeyButton"));
        const QRect addRect(add->mapToGlobal(QPoint(0, 0)), add->size());
        // Not under the add button.
        for (const QRect& buttonRect : lastCardsButtons()) {
            QVERIFY(!addRect.intersects(buttonRect));
        }
    }

    void onlyTheEditButtonOpensTheNameDialog()
    {
        Page page;
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("Sorte"), local(2025, 1, 1)));
        page.open();
        QWidget* card = page.cards().first();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 8));
        QCoreApplication::sendPostedEvents(); // what the click queued has run
        QVERIFY(!page.dialog<KeyNameDialog>());
        QTest::mouseClick(card->findChild<QAbstractButton*>(QStringLiteral("editKeyButton")), Qt::LeftButton);
        QVERIFY(page.dialog<KeyNameDialog>());
    }

    void renamingToBlanksRemovesTheName()
    {
        Page page;
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("Sorte"), local(2025, 1, 1)));
        page.open();
        QTest::mouseClick(page.cards().first()->findChild<QAbstractButton*>(QStringLiteral("editKeyButton")),
                          Qt::LeftButton);
        KeyNameDialog* dialog = page.dialog<KeyNameDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->field()->text(), QStringLiteral("Sorte"));
        // Blanks around the name are removed and the one inside is kept.
        dialog->field()->setText(QStringLiteral("  Novo nome "));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyNameSave")), Qt::LeftButton);
        QTRY_COMPARE(LocalDatabase::instance().getFavoriteKeys().first().name(),
                     std::optional<QString>(QStringLiteral("Novo nome")));
        // The card may follow the database with a delay, so it gets its own wait. cards() runs
        // again on each try and finds the card even if it was rebuilt.
        QTRY_COMPARE(labelText(page.cards().first(), QStringLiteral("keyName")), QStringLiteral("Novo nome"));

        QTest::mouseClick(page.cards().first()->findChild<QAbstractButton*>(QStringLiteral("editKeyButton")),
                          Qt::LeftButton);
        dialog = page.dialog<KeyNameDialog>();
        QVERIFY(dialog);
        dialog->field()->setText(QStringLiteral("   "));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyNameSave")), Qt::LeftButton);
        QTRY_COMPARE(LocalDatabase::instance().getFavoriteKeys().first().name(), std::nullopt);
        QTRY_VERIFY(!page.cards().first()->findChild<QLabel*>(QStringLiteral("keyName")));
        // Renaming writes over the stored key; a second entry here would mean that it was saved as
        // a new one.
        QCOMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 1);
    }

    void deletingAsksFirst()
    {
        Page page;
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {3, 17, 22, 40, 45}, {2, 9}, QStringLiteral("Maria"), local(2025, 1, 1)));
        page.open();
        const auto deleteButton = [&page] {
            return page.cards().first()->findChild<QAbstractButton*>(QStringLiteral("deleteKeyButton"));
        };
        QTest::mouseClick(deleteButton(), Qt::LeftButton);
        QPointer<DialogFrame> dialog = DialogFrame::current(page.screen.get());
        QVERIFY(dialog);
        QCOMPARE(labelText(dialog, QStringLiteral("deleteKeyText")), QStringLiteral("3, 17, 22, 40, 45 + 2, 9"));
        QCOMPARE(labelText(dialog, QStringLiteral("deleteKeyName")), QStringLiteral("\"Maria\""));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("deleteKeyCancel")), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the answer is dealt with
        QCOMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 1);
        QCOMPARE(page.cards().size(), 1);
        QVERIFY(!page.saying(QStringLiteral("Chave eliminada")));

        QTest::mouseClick(deleteButton(), Qt::LeftButton);
        dialog = DialogFrame::current(page.screen.get());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("deleteKeyConfirm")), Qt::LeftButton);
        QTRY_VERIFY(page.screen->findChild<QWidget*>(QStringLiteral("myKeysEmpty")));
        QVERIFY(LocalDatabase::instance().getFavoriteKeys().isEmpty());
        QVERIFY(page.saying(QStringLiteral("Chave eliminada")));
    }

    void unreadableKeyIsLeftOutAndCounted()
    {
        Page page;
        LocalDatabase::instance().saveFavoriteKey(
            favourite(QStringLiteral("1"), {1, 2, 3, 4, 5}, {1, 2}, std::nullopt, local(2025, 1, 1)));
        AppServices::resetForTests();
        {
            BoxStore store(page.profile->documentsDir().toStdString());
            store.openBox("favorite_keys").put(BoxKey("2"), BoxValue("not a record"));
        }
        page.open();
        QCOMPARE(page.cardIds(), QStringList{QStringLiteral("1")});
        QCOMPARE(
            labelText(page.screen.get(), QStringLiteral("myKeysNoticeText")),
            QStringLiteral("1 chave guardada não pôde ser lida e não é mostrada; continua guardada tal como estava."));
        QTRY_COMPARE(page.syncedHashes().size(), 1);
        QCOMPARE(page.syncedHashes().first(), QStringList{QStringLiteral("1-2-3-4-5_1-2")});
    }

    // Over the kept draw history: every prize-winning draw and the count of draws checked.
    void eachCardSaysWhetherItsKeyEverWon()
    {
        Page page;
        LocalDatabase& db = LocalDatabase::instance();
        // The key saved below matches the first draw in full, shares just 3 and 17 with the
        // second, which still wins a prize, and nothing with the third. That makes 2 wins in 3
        // draws.
        db.saveHistoryDraws({draw("2024-01-02", {3, 17, 22, 40, 45}, {2, 9}),
                             draw("2024-01-05", {3, 17, 1, 2, 4}, {5, 6}),
                             draw("2024-01-09", {10, 11, 12, 13, 14}, {1, 3})});
        db.saveFavoriteKey(
            favourite(QStringLiteral("1"), {3, 17, 22, 40, 45}, {2, 9}, std::nullopt, local(2025, 1, 1)));
        page.open();
        KeyCheckPanel* panel = page.cards().first()->checkPanel();
        QVERIFY(panel);
        // The check may end after the page has loaded, so the test waits until all three draws are
        // counted before it reads the wins.
        QTRY_COMPARE(panel->result().drawsChecked, 3);
        QCOMPARE(panel->result().wins.size(), 2);
        QCOMPARE(labelText(panel, QStringLiteral("keyCheckSummary")),
                 QStringLiteral("Sim: prémio em 2 de 3 sorteios verificados"));
        // The panel is opened before its rows are counted; there must be one for each win and none
        // for the third draw.
        panel->setExpanded(true);
        QCOMPARE(panel->findChildren<QWidget*>(QStringLiteral("keyCheckWin")).size(), 2);
    }
};

QTEST_MAIN(TestMyKeysScreen)
#include "tst_my_keys_screen.moc"
