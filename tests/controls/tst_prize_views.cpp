#include "controls/archive_draw_list.h"
#include "controls/history_card_delegate.h"
#include "controls/prize_table_dialog.h"
#include "i18n/translations.h"
#include "models/key_history.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

namespace {

QString textOf(const QWidget* root, const QString& name)
{
    const auto* label = root->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

// A 13-tier breakdown: nobody matched 5+2, tier 2 paid €90,934.60.
PrizeBreakdown breakdown(PrizeBreakdown::Outcome outcome, bool winnersKnown = true)
{
    PrizeBreakdown prizes;
    prizes.outcome = outcome;
    for (int tier = 1; tier <= 13; ++tier) {
        const std::optional<std::int64_t> winners =
            winnersKnown ? std::optional<std::int64_t>(tier == 1 ? 0 : tier * 7) : std::nullopt;
        prizes.tiers.append(
            {tier, winners, tier == 1 ? std::nullopt : std::optional<std::int64_t>(tier == 2 ? 9093460 : 1000)});
    }
    return prizes;
}

} // namespace

// What the archive cards and the prize table say about a draw's prizes.
class TestPrizeViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        AppTranslations::setLanguage(QStringLiteral("en"));
    }

    // A history card's prize badge: on the result row while it fits; a multiple bet's
    // long list at 480 wide goes on lines of its own under it, broken between tiers,
    // the count and the amount whole, nothing cut.
    void historyCardWrapsALongPrizeList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::addColumn<int>("width"); // of the card
        QTest::addColumn<int>("lines"); // 0: on the result row; -1: more than one
        const QList<int> betNumbers{3, 9, 1, 2, 5, 6, 7};
        const QList<int> betStars{4, 11, 1, 2, 3, 5, 6, 7, 8};
        for (const QString& language : {QStringLiteral("pt"), QStringLiteral("en")}) {
            QTest::addRow("%s 7+9 bet at 480", qPrintable(language)) << language << betNumbers << betStars << 448 << -1;
            QTest::addRow("%s 7+9 bet at 1280", qPrintable(language))
                << language << betNumbers << betStars << 1000 << 0;
            QTest::addRow("%s simple key at 1280", qPrintable(language))
                << language << QList<int>{3, 9, 1, 2, 5} << QList<int>{4, 11} << 1000 << 0;
        }
        // Beside the longer Portuguese caption a single prize goes under the balls, whole, on one line.
        QTest::newRow("pt simple key at 480")
            << QStringLiteral("pt") << QList<int>{3, 9, 1, 2, 5} << QList<int>{4, 11} << 448 << 1;
        QTest::newRow("en simple key at 480")
            << QStringLiteral("en") << QList<int>{3, 9, 1, 2, 5} << QList<int>{4, 11} << 448 << 0;
    }
    void historyCardWrapsALongPrizeList()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QFETCH(int, width);
        QFETCH(int, lines);
        AppTranslations::setLanguage(language);
        const QDate friday(2026, 3, 6);
        DrawRecord drawn;
        drawn.dateText = friday.toString(Qt::ISODate);
        drawn.date = friday;
        drawn.numbers = {3, 9, 22, 30, 47};
        drawn.stars = {4, 11};
        PrizeBreakdown prizes;
        for (int tier = 1; tier <= 13; ++tier) {
            prizes.tiers.append({tier, 100, 1000 * (14 - tier)}); // tier 13 pays €10.00, tier 8 €60.00
        }
        drawn.prizes = prizes;
        DrawsByDate draws;
        draws.add({drawn});
        GeneratedKey::Fields fields;
        fields.numbers = numbers;
        fields.stars = stars;
        fields.createdAt = *DateTime::fromLocal(2026, 3, 2, 12, 0);
        fields.targetDrawDate = *DateTime::fromLocal(2026, 3, 6, 21, 0);
        const KeyHistoryEntry entry = KeyHistory::entryFor(GeneratedKey(std::move(fields)), std::nullopt, draws,
                                                           *DateTime::fromLocal(2026, 3, 8, 12, 0));
        QVERIFY(entry.own && entry.own->tier && entry.own->prizeCents);
        const QStringList wrapped = HistoryCardDelegate::wrappedPrize(entry, width);
        if (lines >= 0) {
            QCOMPARE(wrapped.size(), lines);
        } else {
            QVERIFY(wrapped.size() > 1);
        }
        if (wrapped.isEmpty()) {
            return;
        }
        const QString prizesWon = KeyHistoryTexts::prizesWon(*entry.own);
        const QString amount = KeyHistoryTexts::amountWon(*entry.own);
        const QFontMetrics metrics(Theme::font(Font::kLabel));
        const int room = width - 2 * HistoryCardDelegate::kPadding - 2 * HistoryCardDelegate::kBadgePadding;
        for (const QString& line : wrapped) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
            // Never inside "10 × tier 8".
            QVERIFY2(!line.endsWith(QStringLiteral("×")) && !line.startsWith(QStringLiteral("×")), qPrintable(line));
        }
        QVERIFY2(wrapped.first().startsWith(prizesWon.section(QLatin1Char(' '), 0, 1)), qPrintable(wrapped.first()));
        QVERIFY2(wrapped.last().endsWith(amount), qPrintable(wrapped.last()));
        const QString all = wrapped.join(QLatin1Char(' '));
        QVERIFY2(all == prizesWon + QStringLiteral(" · ") + amount || all == prizesWon + QLatin1Char(' ') + amount,
                 qPrintable(all));
    }

    void archiveCardSaysWhatBecameOfTheJackpot_data()
    {
        QTest::addColumn<int>("outcome"); // -1: no breakdown
        QTest::addColumn<QString>("text");
        using O = PrizeBreakdown::Outcome;
        QTest::newRow("not published") << -1 << QStringLiteral("Prizes not published yet");
        QTest::newRow("rolled over") << int(O::RolledOver) << QStringLiteral("Jackpot rolled over");
        QTest::newRow("capped") << int(O::Capped) << QStringLiteral("Jackpot at its cap: excess paid to 5+1");
        QTest::newRow("rolled down") << int(O::RolledDown) << QStringLiteral("Jackpot shared out to 5+1");
        QTest::newRow("won") << int(O::Won) << QStringLiteral("Jackpot won: 3 × €61,191,026.00");
    }
    void archiveCardSaysWhatBecameOfTheJackpot()
    {
        QFETCH(int, outcome);
        QFETCH(QString, text);
        DrawRecord draw;
        draw.date = QDate(2006, 2, 3);
        if (outcome >= 0) {
            PrizeBreakdown prizes = breakdown(PrizeBreakdown::Outcome(outcome));
            if (prizes.outcome == PrizeBreakdown::Outcome::Won) {
                prizes.tiers[0] = {1, 3, 6119102600};
            }
            draw.prizes = prizes;
        }
        QCOMPARE(ArchiveDrawModel::outcomeText(draw), text);
    }

    void prizeTableShowsWinnersAmountsAndTheirGaps()
    {
        QWidget window;
        window.resize(800, 700);
        window.show();
        auto* dialog =
            new PrizeTableDialog(&window, QDate(2020, 1, 31), breakdown(PrizeBreakdown::Outcome::Capped, false), true);
        dialog->open();
        dialog->showAnnounced({QDate(2020, 1, 31), 1}); // not a later draw: not shown
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("prizeTableNextJackpot"))->isHidden());
        dialog->showAnnounced({QDate(2020, 2, 4), 40857417});
        // Winner counts never published: "not yet known", never 0.
        QCOMPARE(textOf(dialog, QStringLiteral("prizeWinners2")), QStringLiteral("not yet known"));
        QCOMPARE(textOf(dialog, QStringLiteral("prizeAmount2")), QStringLiteral("€90,934.60"));
        QCOMPARE(textOf(dialog, QStringLiteral("prizeAmount1")), QStringLiteral("—"));
        QVERIFY(textOf(dialog, QStringLiteral("prizeTableOutcome")).contains(QLatin1String("cap")));
        QCOMPARE(textOf(dialog, QStringLiteral("prizeTableKept")),
                 QStringLiteral("Kept on this computer (draw of 31/01/2020)"));
        QCOMPARE(textOf(dialog, QStringLiteral("prizeTableNextJackpot")),
                 QStringLiteral("Jackpot announced for 04/02/2020: €40,857,417.00"));
        QVERIFY(textOf(dialog, QStringLiteral("prizeTableNote")).contains(QLatin1String("before tax")));
        dialog->reject();

        // Nobody won the jackpot: no amount, the pool went elsewhere.
        dialog =
            new PrizeTableDialog(&window, QDate(2026, 8, 21), breakdown(PrizeBreakdown::Outcome::RolledOver), false);
        dialog->open();
        QCOMPARE(textOf(dialog, QStringLiteral("prizeWinners1")), QStringLiteral("0"));
        QCOMPARE(textOf(dialog, QStringLiteral("prizeAmount1")), QStringLiteral("nobody: passed to other tiers"));
        QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("prizeTableKept")));
        dialog->reject();

        // No breakdown yet: says so and shows no amounts.
        dialog = new PrizeTableDialog(&window, QDate(2026, 8, 25), std::nullopt, false);
        dialog->open();
        QCOMPARE(textOf(dialog, QStringLiteral("prizeTableNotPublished")),
                 QStringLiteral("The prizes of this draw have not been published yet."));
        QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("prizeAmount2")));
        dialog->reject();
    }
};

QTEST_MAIN(TestPrizeViews)
#include "tst_prize_views.moc"
