// The "Pares", "Temp." and "Análise N." tabs of the statistics page.

#include "controls/bar_chart.h"
#include "controls/card.h"
#include "controls/flow_layout.h"
#include "controls/mini_ball.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "screens/analysis_widgets.h"
#include "screens/stats_screen.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// A count of 12 becomes "12x".
QString times(int count)
{
    return QString::number(count) + QLatin1Char('x');
}

// The outer margins are zero because the tab sits inside a scroll column; only the gaps between
// sections are set here. The layout belongs to the tab, and the caller just fills it.
QVBoxLayout* tabColumn(QWidget* tab, const QString& objectName)
{
    tab->setObjectName(objectName);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    return column;
}

// Chips in a grid of `columns`, each taking an equal share of the width.
QWidget* chipGrid(const QList<QWidget*>& chips, int columns, const QString& objectName)
{
    auto* holder = new QWidget;
    holder->setObjectName(objectName);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Space::kS);
    for (int i = 0; i < chips.size(); ++i) {
        // Fills row by row: with three columns, chip 7 goes to row 7 / 3 = 2 and column 7 % 3 = 1.
        // The column count must not be zero.
        grid->addWidget(chips.at(i), i / columns, i % columns);
    }
    // Also covers columns that got no chip. A single chip in a grid of three therefore keeps to a
    // third of the width and does not spread over the row.
    for (int c = 0; c < columns; ++c) {
        grid->setColumnStretch(c, 1);
    }
    return holder;
}

// Puts the given parts side by side, followed by how often they came up. The stretches at both
// ends keep the group centred however wide the grid makes the chip.
Card* chip(const QList<QWidget*>& parts, int count)
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("statsChip"));
    card->setRadius(Radius::kChip);
    card->setPadding(Space::kS, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kXS);
    row->addStretch(1);
    for (QWidget* part : parts) {
        row->addWidget(part, 0, Qt::AlignVCenter);
    }
    row->addSpacing(Space::kXS);
    row->addWidget(text(times(count), Font::kLabel, Colour::kText), 0, Qt::AlignVCenter);
    row->addStretch(1);
    card->body()->addLayout(row);
    return card;
}

QLabel* joiner(const QString& symbol)
{
    QLabel* label = text(symbol, Font::kLabel, Colour::kTextSecondary);
    // A joiner must stay on one line, or a tight chip could squeeze it.
    label->setWordWrap(false);
    return label;
}

// Gives 0 for a position the group does not have, so a group that arrives with one member still
// makes a chip, with 0 as its second ball. The index must not be negative.
int member(const DrawStatistics::Group& group, int index)
{
    return index < group.members.size() ? group.members.at(index) : 0;
}

} // namespace

// ---- "Pares" ----

QWidget* StatsScreen::_buildPairsTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, QStringLiteral("statsPairsTab"));
    column->addWidget(_buildPairsExplanation());
    column->addWidget(_buildSectionTitle(QStringLiteral("🔗"), translated("stats_consecutive_pairs")));
    // Uses the default limit of 10 from the declaration; the common pairs below ask for 15.
    column->addWidget(_buildPairsList(_statistics->consecutivePairs));
    column->addWidget(_buildSectionTitle(QStringLiteral("🤝"), translated("stats_common_pairs")));
    column->addWidget(_buildPairsList(_statistics->commonPairs, 15));
    column->addWidget(_buildSectionTitle(QStringLiteral("🔢"), translated("stats_triplets")));
    column->addWidget(_buildTripletsList());
    column->addWidget(_buildSectionTitle(QStringLiteral("⭐"), translated("stats_star_pairs")));
    column->addWidget(_buildStarPairsList());
    return tab;
}

QWidget* StatsScreen::_buildPairsExplanation()
{
    return explanationCard(translated("stats_pairs_explanation"),
                           {{QStringLiteral("🔗"), translated("stats_consecutive_pairs_desc")},
                            {QStringLiteral("🤝"), translated("stats_common_pairs_desc")},
                            {QStringLiteral("🔢"), translated("stats_triplets_desc")},
                            {QStringLiteral("⭐"), translated("stats_star_pairs_desc")}},
                           QStringLiteral("statsPairsExplanation"));
}

// Serves both the consecutive and the common pairs. The entries are taken in the order they
// arrive, so the limit keeps the first ones and the caller's list decides which those are.
QWidget* StatsScreen::_buildPairsList(const QList<DrawStatistics::Group>& pairs, int limit)
{
    QList<QWidget*> chips;
    // mid stops at the end of the list, so 4 pairs with a limit of 10 give 4 chips.
    for (const auto& pair : pairs.mid(0, limit)) {
        // No ring and no caption here. The last argument is the caption's colour, which is not
        // used while the caption is empty.
        chips.append(chip({_buildMiniNumber(member(pair, 0), std::nullopt, {}, 0), joiner(QStringLiteral("🔗")),
                           _buildMiniNumber(member(pair, 1), std::nullopt, {}, 0)},
                          pair.count));
    }
    // An empty list gets the "none" line, as an empty grid would leave the section title standing
    // over nothing.
    return chips.isEmpty() ? _emptyCategory() : chipGrid(chips, 3, QStringLiteral("statsPairs"));
}

QWidget* StatsScreen::_buildTripletsList()
{
    QList<QWidget*> chips;
    // At most ten triplets are shown, again in the order they arrive.
    for (const auto& triplet : _statistics->consecutiveTriplets.mid(0, 10)) {
        QList<QWidget*> balls;
        // Goes through the members as they are, so the chip has as many balls as the group has
        // members. The pair chips read two fixed positions instead.
        for (const int number : triplet.members) {
            balls.append(_buildMiniNumber(number, std::nullopt, {}, 0));
        }
        chips.append(chip(balls, triplet.count));
    }
    // Two columns, where pairs get three, because these chips hold more balls.
    return chips.isEmpty() ? _emptyCategory() : chipGrid(chips, 2, QStringLiteral("statsTriplets"));
}

QWidget* StatsScreen::_buildStarPairsList()
{
    QList<QWidget*> chips;
    // Up to twelve pairs, which fill four rows of three.
    for (const auto& pair : _statistics->starPairs.mid(0, 12)) {
        chips.append(chip({_buildMiniStar(member(pair, 0), std::nullopt, {}, 0), joiner(QStringLiteral("+")),
                           _buildMiniStar(member(pair, 1), std::nullopt, {}, 0)},
                          pair.count));
    }
    return chips.isEmpty() ? _emptyCategory() : chipGrid(chips, 3, QStringLiteral("statsStarPairs"));
}

// ---- "Temp." ----

QWidget* StatsScreen::_buildGapsTab()
{
    const StatsView::TemperatureGroups numbers =
        StatsView::byTemperature(_statistics->numbers.frequencies, BallPool::numbers());
    const StatsView::TemperatureGroups stars = StatsView::byTemperature(_statistics->stars.frequencies, _starPool());

    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, QStringLiteral("statsGapsTab"));
    column->addWidget(_buildTemperatureExplanation());
    column->addWidget(_buildSectionTitle(QStringLiteral("🔥"), AppTexts::get("statistics_hot_numbers")));
    column->addWidget(_buildTemperatureGrid(numbers.hot, false, Colour::kHot));
    column->addWidget(_buildSectionTitle(QStringLiteral("⭐"), translated("stats_hot_stars")));
    column->addWidget(_buildTemperatureGrid(stars.hot, true, Colour::kHot));
    column->addWidget(_buildSectionTitle(QString(), AppTexts::get("statistics_normal_numbers")));
    column->addWidget(_buildTemperatureGrid(numbers.normal, false, Colour::kNormalMark));
    column->addWidget(_buildSectionTitle(QString(), AppTexts::get("statistics_normal_stars")));
    column->addWidget(_buildTemperatureGrid(stars.normal, true, Colour::kNormalMark));
    column->addWidget(_buildSectionTitle(QStringLiteral("❄️"), AppTexts::get("statistics_cold_numbers")));
    column->addWidget(numbers.cold.isEmpty() ? _emptyCategory() : _buildOverdueList(numbers.cold, false, 10));
    column->addWidget(_buildSectionTitle(QStringLiteral("⭐"), translated("stats_cold_stars")));
    column->addWidget(stars.cold.isEmpty() ? _emptyCategory() : _buildOverdueList(stars.cold, true, 5));
    return tab;
}

QWidget* StatsScreen::_buildTemperatureExplanation()
{
    // The texts state the bands of the rule itself, so the words and the marks cannot disagree.
    const auto numbers = BallTemperatureRule::bands(BallPool::numbers());
    // Kept in a variable because the stars' line further down also states the pool's size.
    const BallPool starPool = _starPool();
    const auto stars = BallTemperatureRule::bands(starPool);
    auto* card = new Card(Card::Look::Tinted);
    card->setObjectName(QStringLiteral("statsTemperatureExplanation"));
    card->setTint(Colour::kPrimary);
    card->setPadding(Space::kL, Space::kM);
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(text(translated("stats_temp_title"), Font::kBodyStrong, Colour::kTextStrong));
    // Adds one line with a coloured dot to the card, so the lines appear in the order of the calls
    // below. The colours of the hot and cold dots match the rings used in the sections.
    const auto dotted = [card](QRgb colour, const QString& value, const QString& objectName) {
        auto* row = new QHBoxLayout;
        row->setSpacing(Space::kS);
        row->addWidget(Icons::label(QStringLiteral("circle"), colour, 12), 0, Qt::AlignTop);
        row->addWidget(text(value, Font::kBodySmall, Colour::kTextSoft, objectName), 1);
        card->body()->addLayout(row);
    };
    // A gap can be 0, so a largest hot gap of 4 covers five values, 0 to 4. The text gets both
    // figures: 5 as the draws and 4 as the maximum.
    dotted(Colour::kHot,
           AppTexts::get("statistics_hot_desc", {{"draws", QString::number(numbers.hotMaxGap + 1)},
                                                 {"max", QString::number(numbers.hotMaxGap)}}),
           QStringLiteral("statsHotDesc"));
    // The normal band is what lies between the other two. With a largest hot gap of 4 and a
    // smallest cold gap of 12 it reads 5 to 11, so no gap is left out or named twice.
    dotted(Colour::kTextStrong,
           AppTexts::get("statistics_normal_desc", {{"min", QString::number(numbers.hotMaxGap + 1)},
                                                    {"max", QString::number(numbers.coldMinGap - 1)}}),
           QStringLiteral("statsNormalDesc"));
    // The cold band has only a lower end.
    dotted(Colour::kCold, AppTexts::get("statistics_cold_desc", {{"min", QString::number(numbers.coldMinGap)}}),
           QStringLiteral("statsColdDesc"));
    // The stars have limits of their own, and this line gives them with the number of stars they
    // were worked out for.
    card->body()->addWidget(text(AppTexts::get("statistics_star_marks", {{"stars", QString::number(starPool.size)},
                                                                         {"hot", QString::number(stars.hotMaxGap)},
                                                                         {"cold", QString::number(stars.coldMinGap)}}),
                                 Font::kCaption, Colour::kTextSecondary, QStringLiteral("statsStarMarks")));
    card->body()->addWidget(text(AppTexts::get("statistics_marks_past_only"), Font::kCaption, Colour::kTextSecondary));
    return card;
}

// The one colour is used for both the ring and the caption, so each section is marked by the
// colour its caller passes.
QWidget* StatsScreen::_buildTemperatureGrid(const QList<DrawStatistics::BallFrequency>& entries, bool stars,
                                            QRgb colour)
{
    if (entries.isEmpty()) {
        return _emptyCategory();
    }
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("statsTemperatureGrid"));
    auto* flow = new FlowLayout(holder, Space::kM);
    // Shows at most 12 stars or 20 numbers, the first in the list's order. Entries beyond that are
    // left out without a note.
    for (const auto& entry : entries.mid(0, stars ? 12 : 20)) {
        // The gap is printed as it stands, so a ball with a gap of 7 reads "gap:7".
        const QString caption = QStringLiteral("gap:") + QString::number(entry.gap);
        flow->addWidget(stars ? _buildMiniStar(entry.number, colour, caption, colour)
                              : _buildMiniNumber(entry.number, colour, caption, colour));
    }
    return holder;
}

QWidget* StatsScreen::_buildOverdueList(const QList<DrawStatistics::BallFrequency>& entries, bool stars, int limit)
{
    // Needed for the "very cold" test on each row, which depends on the pool and must use the same
    // one that sorted the entries into the cold group.
    const BallPool pool = stars ? _starPool() : BallPool::numbers();
    auto* list = new QWidget;
    list->setObjectName(stars ? QStringLiteral("statsOverdueStars") : QStringLiteral("statsOverdueNumbers"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    // Ten rows is the ceiling whatever the caller asks: a limit of 5 gives up to 5 rows, and a
    // limit of 15 would still give 10.
    for (const auto& entry : entries.mid(0, std::min(limit, 10))) {
        auto* row = new Card(Card::Look::Plain);
        row->setObjectName(QStringLiteral("statsOverdueRow"));
        row->setRadius(Radius::kControl);
        row->setPadding(Space::kM, Space::kS);
        auto* line = new QHBoxLayout;
        line->setSpacing(Space::kM);
        // The ring is always the plain cold colour, also on a very cold row; only the badge tells
        // the two apart. The gap is spelled out beside the ball, so it needs no caption.
        line->addWidget(stars ? _buildMiniStar(entry.number, Colour::kCold, {}, 0)
                              : _buildMiniNumber(entry.number, Colour::kCold, {}, 0));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(Space::kXXS);
        texts->addWidget(text(translated("stats_not_drawn_for") + QLatin1Char(' ') + QString::number(entry.gap) +
                                  QLatin1Char(' ') + translated("stats_draws"),
                              Font::kBodyStrong, Colour::kText));
        // A ball may have no last date in the answer, and then the row says "N/A" while still
        // giving its gap.
        texts->addWidget(text(translated("stats_last_seen") + QStringLiteral(": ") +
                                  (entry.lastSeen ? date(*entry.lastSeen) : QStringLiteral("N/A")),
                              Font::kCaption, Colour::kTextSecondary));
        line->addLayout(texts, 1);
        // Each row here is already cold, so this only picks between the two grades. It sets the
        // badge's word and its colour together, the very cold ones taking the stronger cold
        // colour.
        const bool veryCold = BallTemperatureRule::isVeryCold(entry.gap, pool);
        QLabel* badge = text(translated(veryCold ? "stats_very_cold" : "stats_cold"), Font::kLabel,
                             veryCold ? Colour::kCold : Colour::kColdLight, QStringLiteral("statsColdBadge"));
        badge->setWordWrap(false);
        line->addWidget(badge, 0, Qt::AlignVCenter);
        row->body()->addLayout(line);
        column->addWidget(row);
    }
    return list;
}

// Ring and caption are separate options: the pair chips use neither, the overdue list only the
// ring, and the temperature grid both.
QWidget* StatsScreen::_buildMiniNumber(int number, std::optional<QRgb> ring, const QString& caption, QRgb captionColour)
{
    auto* ball = new MiniBall(number, MiniBall::Kind::Number, 30);
    if (ring) {
        ball->setRing(Theme::colour(*ring));
    }
    if (!caption.isEmpty()) {
        ball->setCaption(caption, captionColour);
    }
    return ball;
}

// The star form of _buildMiniNumber. The two must keep the same size and the same rules for ring
// and caption, because callers switch between them by a flag.
QWidget* StatsScreen::_buildMiniStar(int star, std::optional<QRgb> ring, const QString& caption, QRgb captionColour)
{
    auto* ball = new MiniBall(star, MiniBall::Kind::Star, 30);
    if (ring) {
        ball->setRing(Theme::colour(*ring));
    }
    if (!caption.isEmpty()) {
        ball->setCaption(caption, captionColour);
    }
    return ball;
}

// ---- "Análise N." ----

QWidget* StatsScreen::_buildAnalysisTab()
{
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, QStringLiteral("statsAnalysisTab"));
    column->addWidget(_buildAnalysisExplanation());
    column->addWidget(_buildSumCard());
    column->addWidget(_buildOddEvenCard());
    column->addWidget(_buildBellCurve());
    column->addWidget(_buildRangeChart());
    return tab;
}

QWidget* StatsScreen::_buildAnalysisExplanation()
{
    // The text quotes the same three sums as the card below and formats them with the same
    // function, so both show identical figures.
    const DrawStatistics::Sums& sums = _statistics->sums;
    return explanationCard(
        translated("stats_analysis_explanation"),
        {{QStringLiteral("➕"), AppTexts::get("statistics_sum_desc", {{"min", StatsView::figure(sums.min)},
                                                                      {"max", StatsView::figure(sums.max)},
                                                                      {"avg", StatsView::figure(sums.avg)}})},
         {QStringLiteral("☯️"), translated("stats_odd_even_desc")},
         {QStringLiteral("📈"), translated("stats_bell_curve_desc")}},
        QStringLiteral("statsAnalysisExplanation"));
}

QWidget* StatsScreen::_buildSumCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("statsSumCard"));
    card->body()->setSpacing(Space::kM);
    card->body()->addWidget(_buildSectionTitle(QStringLiteral("➕"), AppTexts::get("statistics_sum_of_five")));
    auto* row = new QHBoxLayout;
    row->addWidget(_buildSumStat(StatsView::figure(_statistics->sums.min), AppTexts::get("statistics_minimum"),
                                 QStringLiteral("statsSumMin")));
    row->addWidget(_buildSumStat(StatsView::figure(_statistics->sums.avg), AppTexts::get("statistics_avg_sum"),
                                 QStringLiteral("statsSumAvg")));
    row->addWidget(_buildSumStat(StatsView::figure(_statistics->sums.max), AppTexts::get("statistics_maximum"),
                                 QStringLiteral("statsSumMax")));
    card->body()->addLayout(row);
    QLabel* tip = text(AppTexts::get("statistics_sum_tip"), Font::kCaption, Colour::kTextSecondary,
                       QStringLiteral("statsSumTip"));
    tip->setStyleSheet(tip->styleSheet() + QStringLiteral(" font-style: italic;"));
    card->body()->addWidget(tip);
    return card;
}

// The object name goes to the figure and not to the surrounding widget, so looking it up gives the
// label that holds the value.
QWidget* StatsScreen::_buildSumStat(const QString& value, const QString& label, const QString& objectName)
{
    auto* stat = new QWidget;
    auto* column = new QVBoxLayout(stat);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kXXS);
    QLabel* figure = text(value, Font::kFigure, Colour::kTextViolet, objectName);
    figure->setAlignment(Qt::AlignHCenter);
    column->addWidget(figure);
    QLabel* caption = text(label, Font::kCaption, Colour::kTextSecondary);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
    return stat;
}

QWidget* StatsScreen::_buildOddEvenCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("statsOddEvenCard"));
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(_buildSectionTitle(QStringLiteral("☯️"), translated("stats_odd_even")));
    // Every split the service counted (six for five numbers), so that the shares add up.
    for (const auto& split : std::as_const(_statistics->oddEvenNumbers)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(Space::kM);
        // The Portuguese words replace "odd" and "even" as written; other languages get their own words.
        const auto counts = StatsView::oddEvenCounts(split.combo);
        const QString shown =
            counts ? AppTexts::get("statistics_odd_even_split",
                                   {{"odd", QString::number(counts->first)}, {"even", QString::number(counts->second)}})
                   : StatsView::oddEvenLabel(split.combo);
        QLabel* label = text(shown, Font::kBodySmall, Colour::kText, QStringLiteral("statsOddEvenLabel"));
        label->setMinimumWidth(130);
        label->setWordWrap(false);
        row->addWidget(label);
        auto* bar = new QProgressBar;
        bar->setRange(0, 1000);
        bar->setValue(static_cast<int>(std::lround(std::clamp(split.percentage, 0.0, 100.0) * 10)));
        bar->setTextVisible(false);
        bar->setFixedHeight(8);
        bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                          "QProgressBar::chunk { background: %2; border-radius: 4px; }")
                               .arg(Theme::css(Colour::kChip), Theme::css(Colour::kChartBar)));
        bar->setAccessibleName(shown);
        row->addWidget(bar, 1);
        QLabel* share = text(QString::number(split.percentage, 'f', 1) + QLatin1Char('%'), Font::kBodyStrong,
                             Colour::kText, QStringLiteral("statsOddEvenShare"));
        share->setWordWrap(false);
        if (split.count) {
            share->setToolTip(AppTexts::get("statistics_draws_count", {{"count", QString::number(*split.count)}}));
        }
        row->addWidget(share);
        card->body()->addLayout(row);
    }
    return card;
}

QWidget* StatsScreen::_buildBellCurve()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("statsBellCurveCard"));
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(_buildSectionTitle(QStringLiteral("📈"), AppTexts::get("statistics_distribution_curve")));
    if (_statistics->sums.histogram.isEmpty()) {
        card->body()->addWidget(_emptyCategory());
        return card;
    }
    card->body()->addWidget(text(AppTexts::get("statistics_bell_note"), Font::kCaption, Colour::kTextSecondary));
    auto* chart = new BarChart;
    chart->setObjectName(QStringLiteral("statsSumChart"));
    chart->setAccessibleName(AppTexts::get("statistics_distribution_curve"));
    chart->setExpectedStyle(BarChart::ExpectedStyle::Curve);
    chart->setCaptions(AppTexts::get("statistics_chart_draws"), AppTexts::get("statistics_chart_fair_curve"));
    chart->setBars(StatsView::sumBars(_statistics->sums));
    card->body()->addWidget(chart);
    return card;
}

QWidget* StatsScreen::_buildRangeChart()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("statsRangeCard"));
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(_buildSectionTitle(QStringLiteral("🔢"), AppTexts::get("statistics_ranges")));
    // Despite its name, bellCurve feeds this chart of number ranges, while the bell curve card
    // above draws the histogram of the sums. The two can be empty independently, so each card
    // checks its own data.
    if (_statistics->bellCurve.isEmpty()) {
        card->body()->addWidget(_emptyCategory());
        return card;
    }
    auto* chart = new BarChart;
    chart->setObjectName(QStringLiteral("statsRangeChart"));
    chart->setAccessibleName(AppTexts::get("statistics_ranges"));
    // The first caption names the bars and the second the expected values, here average counts per
    // range and not numbers of draws as in the sum chart.
    chart->setCaptions(AppTexts::get("statistics_chart_avg_count"), AppTexts::get("statistics_chart_expected"));
    chart->setBars(StatsView::rangeBars(_statistics->bellCurve));
    // Sets this plot's height explicitly; the sum chart keeps the default.
    chart->setPlotHeight(120);
    card->body()->addWidget(chart);
    return card;
}
