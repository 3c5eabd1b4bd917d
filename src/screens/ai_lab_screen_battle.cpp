// The "Ranking" and "Batalha" tabs of the AI Lab.

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/flow_layout.h"
#include "controls/line_chart.h"
#include "controls/mini_ball.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "screens/ai_lab_screen.h"
#include "screens/analysis_widgets.h"
#include "services/api_service.h"
#include "theme/icons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace AnalysisWidgets;

namespace {

// Turns a hit rate into the colour that _buildRankingCard gives the percentage. The thresholds
// belong to EngineView::hitRateTier; here a tier is mapped to a colour and the rate itself is not
// compared with anything.
QRgb tierColour(double hitRate)
{
    switch (EngineView::hitRateTier(hitRate)) {
    case EngineView::HitRateTier::High:
        return Colour::kHitGreen;
    case EngineView::HitRateTier::Middle:
        return Colour::kViolet;
    // Low leaves the switch for the return below it, which also serves any value outside the three
    // named tiers, so the function returns a colour on every path.
    case EngineView::HitRateTier::Low:
        break;
    }
    return Colour::kWarning;
}

// Reformats an ISO date for display, so "2024-03-05" becomes "05/03/2024". Text that does not
// parse as an ISO date comes back unchanged, because date() would turn an invalid QDate into an
// empty string.
QString shownDate(const QString& isoDate)
{
    const QDate value = QDate::fromString(isoDate, Qt::ISODate);
    return value.isValid() ? date(value) : isoDate;
}

} // namespace

// ---- "Ranking" ----

QWidget* AILabScreen::_buildRankingTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("aiLabRankingTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addWidget(text(AppTexts::get("ailab_ranking_title"), Font::kSubtitle, Colour::kTextStrong));
    const QList<EngineData> ranked = EngineView::ranked(_engines);
    // The basis of the ranking as the backtest states it: how many predictions, over which dates.
    for (const EngineData& engine : ranked) {
        if (engine.hasRealData && engine.backtest.from && engine.backtest.to && engine.chanceHitRate) {
            column->addWidget(
                text(AppTexts::get("ailab_ranking_basis", {{"count", EngineView::formatNumber(engine.totalPredictions)},
                                                           {"from", date(*engine.backtest.from)},
                                                           {"to", date(*engine.backtest.to)},
                                                           {"chance", EngineView::percent(*engine.chanceHitRate)}}),
                     Font::kBodySmall, Colour::kTextSecondary, QStringLiteral("aiLabRankingBasis")));
            break;
        }
    }
    if (!ranked.isEmpty()) {
        column->addWidget(text(EngineView::hitRateMeaning(ranked), Font::kBodySmall, Colour::kTextSecondary,
                               QStringLiteral("aiLabRankingMeaning")));
    }
    for (int i = 0; i < ranked.size(); ++i) {
        column->addWidget(_buildRankingCard(ranked.at(i), i + 1));
    }
    column->addWidget(_buildRollingChart());
    return tab;
}

QWidget* AILabScreen::_buildRankingCard(const EngineData& engine, int position)
{
    auto* card = new Card(position == 1 ? Card::Look::Tinted : Card::Look::Plain);
    if (position == 1) {
        card->setTint(Colour::kGold);
    }
    card->setObjectName(QStringLiteral("rankingCard"));
    card->setPadding(Space::kM, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    QLabel* marker = text(EngineView::rankingMarker(position), position <= 3 ? Font::kHeadline : Font::kBodyStrong,
                          Colour::kTextSoft, QStringLiteral("rankingMarker"));
    marker->setWordWrap(false);
    marker->setMinimumWidth(28);
    row->addWidget(marker);
    QLabel* icon = text(engine.icon, Font::kHeadline, Colour::kText);
    // Emoji differ in width: a fixed column keeps the names aligned.
    icon->setFixedWidth(30);
    icon->setAlignment(Qt::AlignCenter);
    icon->setWordWrap(false);
    row->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(text(QLatin1Char('"') + EngineView::engineName(engine.id, engine.name) + QLatin1Char('"'),
                          Font::kBodyStrong, Colour::kTextStrong));
    names->addWidget(text(engine.type, Font::kCaption, Colour::kTextSecondary));
    row->addLayout(names, 1);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(0);
    QLabel* rate = text(EngineView::percent(engine.hitRate), Font::kSubtitle, tierColour(engine.hitRate),
                        QStringLiteral("rankingHitRate"));
    rate->setAlignment(Qt::AlignRight);
    rate->setWordWrap(false);
    figures->addWidget(rate);
    const bool rising = engine.trend >= 0;
    auto* trend = new QHBoxLayout;
    trend->setSpacing(Space::kXXS);
    trend->addStretch(1);
    trend->addWidget(Icons::label(rising ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward"),
                                  rising ? Colour::kSuccess : Colour::kDanger, 14));
    QLabel* trendValue = text(EngineView::percent(std::abs(engine.trend)), Font::kLabel,
                              rising ? Colour::kSuccess : Colour::kErrorText, QStringLiteral("rankingTrend"));
    trendValue->setWordWrap(false);
    trend->addWidget(trendValue);
    figures->addLayout(trend);
    row->addLayout(figures);
    card->body()->addLayout(row);
    // The medal is for the eye; the position is said as a number.
    card->setAccessibleName(QLatin1Char('#') + QString::number(position) + QLatin1Char(' ') +
                            EngineView::engineName(engine.id, engine.name) + QLatin1Char(' ') +
                            EngineView::percent(engine.hitRate));
    return card;
}

// Draws the engines' block lines on one chart. Without points it returns an empty, unnamed widget
// instead of null, so _buildRankingTab can add the result to its column without a check.
QWidget* AILabScreen::_buildRollingChart()
{
    const LineChartData lines = EngineView::blockLines(_engines);
    if (lines.points.isEmpty()) {
        return new QWidget;
    }
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("aiLabRollingCard"));
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(text(AppTexts::get("ailab_rolling_title"), Font::kSubtitle, Colour::kTextStrong));
    card->body()->addWidget(text(AppTexts::get("ailab_rolling_note"), Font::kCaption, Colour::kTextSecondary));
    // Maps engine ids to the same display names that the ranking cards show. If two engines shared
    // an id, the later one's name would replace the earlier one's.
    QHash<QString, QString> names;
    for (const EngineData& engine : _engines) {
        names.insert(engine.id, EngineView::engineName(engine.id, engine.name));
    }
    auto* chart = new LineChart;
    chart->setObjectName(QStringLiteral("aiLabRollingChart"));
    chart->setAccessibleName(AppTexts::get("ailab_rolling_title"));
    chart->setData(lines, names, AppTexts::get("ailab_chance"));
    card->body()->addWidget(chart);
    return card;
}

// ---- "Batalha" ----

QWidget* AILabScreen::_buildBatalhaTab()
{
    // Builds the fixed header and an area below it whose content _refreshBattle replaces. Keeping
    // the header outside _battleArea means it survives every refresh.
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("aiLabBattleTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addWidget(_buildBattleHeader());
    // _battleArea and _battleColumn are QPointers, so they become null by themselves when the tab
    // that owns the widgets is deleted.
    _battleArea = new QWidget;
    _battleColumn = new QVBoxLayout(_battleArea);
    _battleColumn->setContentsMargins(0, 0, 0, 0);
    _battleColumn->setSpacing(Space::kM);
    column->addWidget(_battleArea);
    // Must come after _battleColumn is set, since _refreshBattle returns without doing anything
    // while that pointer is null.
    _refreshBattle();
    return tab;
}

QWidget* AILabScreen::_buildBattleHeader()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("aiLabBattleHeader"));
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    QLabel* swords = text(QStringLiteral("⚔️"), Font::kTitleLarge, Colour::kText);
    swords->setWordWrap(false);
    row->addWidget(swords, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXXS);
    lines->addWidget(text(AppTexts::get("ailab_battle_title"), Font::kSubtitle, Colour::kTextStrong));
    const QString subtitle = _engines.isEmpty() ? AppTexts::get("ailab_battle_subtitle_plain")
                                                : EngineView::engineCountText(_engines, "ailab_battle_subtitle",
                                                                              "ailab_battle_subtitle_baseline");
    lines->addWidget(text(subtitle, Font::kBodySmall, Colour::kTextSoft, QStringLiteral("aiLabBattleSubtitle")));
    row->addLayout(lines, 1);
    card->body()->addLayout(row);
    return card;
}

// Rebuilds the battle area from the page state: the draw selector first, then one of busy, empty
// or result. Code that changes _battleDraws, _battleDrawsLoading, _battleRunning or _battleResult
// calls this afterwards to make the change visible.
void AILabScreen::_refreshBattle()
{
    // A load or a battle can finish when the tab does not exist. The state is then kept in the
    // members, and _buildBatalhaTab shows it the next time it runs.
    if (!_battleColumn) {
        return;
    }
    // takeAt hands over the layout item but does not delete the widget it holds, so both are
    // deleted here. The widgets go at once and not through deleteLater because the rebuilt ones
    // reuse their object names, and a findChild by name could otherwise still return an old one.
    while (QLayoutItem* item = _battleColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _battleColumn->addWidget(_buildDrawSelector());
    // Running is tested before the result because _runBattle leaves the previous result in place
    // while it waits. In the other order the old result would stay on screen during a new battle.
    if (_battleRunning) {
        _battleColumn->addWidget(busyState(QStringLiteral("aiLabBattleRunning")));
    } else if (!_battleResult) {
        _battleColumn->addWidget(_buildBattleEmptyState());
    } else {
        _battleColumn->addWidget(_buildBattleResults());
    }
}

// Shows a load button while there are no draws, otherwise a box of draws with the button that
// starts the battle. It is rebuilt on each refresh, so selection and enabled states are read from
// the members, not from the old widgets.
QWidget* AILabScreen::_buildDrawSelector()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("aiLabDrawSelector"));
    card->body()->setSpacing(Space::kS);
    QLabel* label = text(AppTexts::get("ailab_select_draw"), Font::kBodyStrong, Colour::kText);
    card->body()->addWidget(label);
    if (_battleDraws.isEmpty()) {
        auto* load = new QPushButton(Icons::icon(QStringLiteral("refresh"), Theme::colour(Colour::kTextOnPrimary), 18),
                                     AppTexts::get("ailab_load_draws"));
        load->setObjectName(QStringLiteral("aiLabLoadDraws"));
        load->setCursor(Qt::PointingHandCursor);
        // Disabled while a request is under way; _refreshBattle rebuilds the button once
        // _loadBattleDraws has cleared the flag.
        load->setEnabled(!_battleDrawsLoading);
        connect(load, &QPushButton::clicked, this, [this] { _loadBattleDraws(); });
        card->body()->addWidget(load, 0, Qt::AlignLeft);
        return card;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    auto* draws = new QComboBox;
    draws->setObjectName(QStringLiteral("aiLabDrawBox"));
    draws->setAccessibleName(AppTexts::get("ailab_select_draw"));
    label->setBuddy(draws);
    // The visible text is the date plus the draw number in brackets when there is one. The date is
    // also stored as item data, and this is what findData and selectBattleDraw work with.
    for (const BattleDraw& draw : _battleDraws) {
        const QString number = draw.drawNumber.value_or(QString());
        draws->addItem(draw.date + QLatin1Char(' ') +
                           (number.isEmpty() ? QString() : QLatin1Char('(') + number + QLatin1Char(')')),
                       draw.date);
    }
    // A combo box selects its first item by itself when it is filled. Setting -1 undoes that when
    // no draw has been chosen, so the box does not suggest a choice that _selectedBattleDraw
    // lacks. A chosen date is found again through the item data.
    draws->setCurrentIndex(_selectedBattleDraw ? draws->findData(*_selectedBattleDraw) : -1);
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so restoring
    // the selection does not call selectBattleDraw.
    connect(draws, &QComboBox::activated, this,
            [this, draws](int index) { selectBattleDraw(draws->itemData(index).toString()); });
    row->addWidget(draws, 1);
    auto* fight = new QPushButton(AppTexts::get("ailab_battle_run"));
    fight->setObjectName(QStringLiteral("aiLabRunBattle"));
    fight->setCursor(Qt::PointingHandCursor);
    Theme::setKind(fight, "gradient");
    fight->setEnabled(_selectedBattleDraw.has_value() && !_battleRunning);
    connect(fight, &QPushButton::clicked, this, [this] { _runBattle(); });
    row->addWidget(fight);
    card->body()->addLayout(row);
    return card;
}

// Stores the choice and enables the run button in place. A full refresh would delete the combo box
// while its activated signal is still being delivered. A result already on screen stays until the
// next battle.
void AILabScreen::selectBattleDraw(const QString& date)
{
    _selectedBattleDraw = date;
    if (auto* fight = findChild<QPushButton*>(QStringLiteral("aiLabRunBattle"))) {
        fight->setEnabled(!_battleRunning);
    }
}

// Fetches the draws for the selector. A second call during a load returns at once, so there is one
// request at a time.
QCoro::Task<> AILabScreen::_loadBattleDraws()
{
    if (_battleDrawsLoading) {
        co_return;
    }
    _battleDrawsLoading = true;
    // The flag is set before this refresh so that the load button is rebuilt in its disabled
    // state.
    _refreshBattle();
    // The page can be destroyed while the coroutine is suspended. self lives in the coroutine
    // frame and becomes null in that case, so it is checked before any member is touched after
    // co_await.
    QPointer self(this);
    std::optional<QList<BattleDraw>> draws = co_await ApiService::instance().getBattleDraws();
    if (!self) {
        co_return;
    }
    _battleDrawsLoading = false;
    // A failed request yields no value and leaves _battleDraws as it was; if the list was empty,
    // the load button comes back for another attempt.
    if (draws) {
        _battleDraws = std::move(*draws);
    }
    _refreshBattle();
    // The refresh has deleted the button that was clicked, and the keyboard focus with it, so the
    // focus moves to the new box. When no draws arrived there is no box and the lookup gives null.
    if (auto* box = findChild<QComboBox*>(QStringLiteral("aiLabDrawBox"))) {
        box->setFocus();
    }
}

// Runs one battle for the selected draw. It returns at once without a selection, which is
// dereferenced below, or while another battle is running.
QCoro::Task<> AILabScreen::_runBattle()
{
    if (!_selectedBattleDraw || _battleRunning) {
        co_return;
    }
    _battleRunning = true;
    _refreshBattle();
    // As in _loadBattleDraws, this tells after the wait whether the page still exists.
    QPointer self(this);
    std::optional<BattleResult> result = co_await ApiService::instance().getBattleResults(*_selectedBattleDraw);
    if (!self) {
        co_return;
    }
    // Assigned even when the request gave no value: the earlier result is then dropped and
    // _refreshBattle shows the empty state.
    _battleResult = std::move(result);
    _battleRunning = false;
    _refreshBattle();
}

// Passes no detail, no button text and a null button pointer, so messageState builds the icon and
// the message alone.
QWidget* AILabScreen::_buildBattleEmptyState()
{
    return messageState(QStringLiteral("sports_martial_arts"), Colour::kTextSecondary,
                        AppTexts::get("ailab_battle_empty"), {}, {}, nullptr, QStringLiteral("aiLabBattleEmpty"));
}

// Puts the drawn numbers in a gold card, followed by one card per engine in the order of the
// result. _battleResult must hold a value, which _refreshBattle checks before calling.
QWidget* AILabScreen::_buildBattleResults()
{
    const BattleResult& battle = *_battleResult;
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("aiLabBattleResults"));
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);

    auto* actual = new Card(Card::Look::Tinted);
    actual->setTint(Colour::kGold);
    actual->setObjectName(QStringLiteral("aiLabActualDraw"));
    actual->body()->setSpacing(Space::kS);
    // The date is taken from the result and not from _selectedBattleDraw, which may have changed
    // since the battle was run.
    actual->body()->addWidget(
        text(AppTexts::get("ailab_actual_result") + QStringLiteral(" - ") + shownDate(battle.drawDate),
             Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("aiLabActualTitle")));
    auto* balls = new QWidget;
    auto* flow = new FlowLayout(balls, Space::kS);
    // The drawn balls are passed as unmatched, so the hit look stays reserved for the engines'
    // predictions.
    for (const int number : battle.actualNumbers) {
        flow->addWidget(_buildBattleNumber(number, false, false));
    }
    for (const int star : battle.actualStars) {
        flow->addWidget(_buildBattleNumber(star, true, false));
    }
    actual->body()->addWidget(balls);
    actual->body()->addWidget(text(AppTexts::get("ailab_battle_note", {{"date", shownDate(battle.drawDate)}}),
                                   Font::kCaption, Colour::kTextSoft));
    column->addWidget(actual);
    for (const EngineBattleEntry& entry : battle.results) {
        column->addWidget(_buildEngineResult(entry));
    }
    return results;
}

// Shows one engine's prediction against the draw. It reads the drawn numbers from _battleResult,
// so it has the same precondition as _buildBattleResults.
QWidget* AILabScreen::_buildEngineResult(const EngineBattleEntry& entry)
{
    const BattleResult& battle = *_battleResult;
    auto* card = new Card(entry.isWinner ? Card::Look::Tinted : Card::Look::Plain);
    if (entry.isWinner) {
        card->setTint(Colour::kSuccess);
    }
    card->setObjectName(QStringLiteral("battleEntry_") + entry.engineId);
    card->body()->setSpacing(Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    const QString title = (entry.isWinner ? QStringLiteral("🏆 ") : QString()) +
                          EngineView::battleIcon(entry.engineId) + QStringLiteral(" QV-") + entry.engineId.toUpper();
    row->addWidget(text(title, Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("battleEntryTitle")), 1);
    // One match of either kind is enough for the highlighted badge: "0+1" gets the success fill,
    // "0+0" the neutral chip.
    const bool any = entry.numberMatches > 0 || entry.starMatches > 0;
    // The counts come from the entry, whereas the highlighted balls below are worked out here from
    // the drawn numbers. Three numbers and one star read "3+1".
    QLabel* badge = text(QString::number(entry.numberMatches) + QLatin1Char('+') + QString::number(entry.starMatches),
                         Font::kLabel, any ? Colour::kTextOnPrimary : Colour::kTextSoft, QStringLiteral("battleBadge"));
    badge->setWordWrap(false);
    // Appended to the existing style sheet so that the font and colour rules already on the label
    // are not replaced. arg() applies to the new part alone.
    badge->setStyleSheet(badge->styleSheet() +
                         QStringLiteral(" background: %1; border-radius: 10px; padding: 4px 10px;")
                             .arg(Theme::css(any ? Colour::kSuccessFill : Colour::kChip)));
    row->addWidget(badge);
    card->body()->addLayout(row);
    auto* balls = new QWidget;
    auto* flow = new FlowLayout(balls, Space::kS);
    // Numbers are compared with drawn numbers and stars with drawn stars: a predicted star 7 is
    // not a hit when 7 was drawn only as a number.
    for (const int number : entry.predictedNumbers) {
        flow->addWidget(_buildBattleNumber(number, false, battle.actualNumbers.contains(number)));
    }
    for (const int star : entry.predictedStars) {
        flow->addWidget(_buildBattleNumber(star, true, battle.actualStars.contains(star)));
    }
    card->body()->addWidget(balls);
    return card;
}

QWidget* AILabScreen::_buildBattleNumber(int value, bool star, bool matched)
{
    auto* ball = new MiniBall(value,
                              matched ? MiniBall::Kind::Hit
                              : star  ? MiniBall::Kind::Star
                                      : MiniBall::Kind::Number,
                              32);
    // In a battle the stars stand beside the numbers: two digits for both.
    ball->setTwoDigits(true);
    if (matched) {
        // A matched star keeps its two-digit label as a ball would.
        ball->setAccessibleName(AppTexts::get("a11y_matched", {{"ball", Accessibility::ballName(value, star)}}));
    }
    return ball;
}
