// The "Freq." tab of the statistics page: rankings, stars, the frequency
// chart and table, stars per star range and each number over time.

#include "controls/appearance_strips.h"
#include "controls/bar_chart.h"
#include "controls/card.h"
#include "controls/flow_layout.h"
#include "controls/mini_ball.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/star_era.h"
#include "screens/analysis_widgets.h"
#include "screens/stats_screen.h"
#include "services/draw_history_service.h"
#include "theme/labels.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// Joins the count and a plain "x" with no space, so 7 becomes "7x". The ball captions, the table
// cells and their accessible names all go through it, which keeps the counts written alike.
QString times(int count)
{
    return QString::number(count) + QLatin1Char('x');
}

// The holder is returned without a parent, so the caller has to put it into a layout, which then
// takes it over. An empty list still gives a valid but empty widget; both callers deal with that
// case before they get here.
QWidget* flowOf(const QList<QWidget*>& items, int spacing = Space::kS)
{
    auto* holder = new QWidget;
    auto* flow = new FlowLayout(holder, spacing);
    for (QWidget* item : items) {
        flow->addWidget(item);
    }
    return holder;
}

// Takes the bars by value and moves them on, so the temporary lists the callers pass in aren't
// copied here. Only the name of the counted value varies: the second caption is always the
// expected one, so the bars are expected to carry that figure too. The title isn't drawn by this
// helper; it only becomes the accessible name.
BarChart* chart(QList<ChartBar> bars, const QString& valueName, const QString& objectName, const QString& title)
{
    auto* barChart = new BarChart;
    barChart->setObjectName(objectName);
    barChart->setCaptions(valueName, AppTexts::get("statistics_chart_expected"));
    barChart->setBars(std::move(bars));
    barChart->setAccessibleName(title);
    return barChart;
}

} // namespace

// Builds the tab from top to bottom; the order of the addWidget calls is the order on screen. The
// builders read _statistics without checking it, so an answer must be in place before this runs.
// Each builder returns a widget even when it has nothing to show, which is why the results can be
// added without a test.
QWidget* StatsScreen::_buildFrequenciesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("statsFrequenciesTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addWidget(_buildFrequencyExplanation());
    column->addWidget(_buildSectionTitle(QStringLiteral("🔥"), translated("stats_most_drawn")));
    // mid(0, 10) caps the row at ten balls and simply gives the whole list when it is shorter. The
    // colour passed here also decides the object name of the row.
    column->addWidget(_buildNumbersRow(_statistics->numbers.mostDrawn.mid(0, 10), Colour::kHot));
    column->addWidget(_buildSectionTitle(QStringLiteral("❄️"), translated("stats_least_drawn")));
    column->addWidget(_buildNumbersRow(_statistics->numbers.leastDrawn.mid(0, 10), Colour::kCold));
    column->addWidget(_buildSectionTitle(QStringLiteral("⭐"), translated("stats_stars")));
    column->addWidget(_buildStarsRow());
    // Added without a heading here because the section brings its own and hides itself when there
    // are no eras. A heading added at this place would stay behind alone.
    column->addWidget(_buildStarErasSection());
    column->addWidget(_buildSectionTitle(QStringLiteral("📊"), AppTexts::get("statistics_number_chart")));
    column->addWidget(_buildNumberChart());
    column->addWidget(_buildSectionTitle(QStringLiteral("📋"), translated("stats_frequency_table")));
    column->addWidget(_buildFrequencyTable());
    column->addWidget(_buildTimelineSection());
    return tab;
}

QWidget* StatsScreen::_buildFrequencyExplanation()
{
    // The worked example is a real entry of this answer: a number out of the latest draw, when there is one.
    const auto byNumber = StatsView::byNumber(_statistics->numbers.frequencies);
    // The search stops at the first entry with a gap above 0: gaps of 0, 0 and 4 pick the third
    // entry. The iterator points into byNumber, so that list has to stay a named local until the
    // example text has been built.
    const auto example = std::find_if(byNumber.begin(), byNumber.end(), [](const auto& e) { return e.gap > 0; });
    QList<QPair<QString, QString>> items{{QStringLiteral("📊"), translated("stats_count_explanation")},
                                         {QStringLiteral("⏳"), translated("stats_gap_explanation")}};
    // Without a match, for instance with no frequencies at all, the card shows four explanations
    // instead of five.
    if (example != byNumber.end()) {
        items.append(
            {QStringLiteral("🔢"), AppTexts::get("statistics_format_example",
                                                 {{"number", MiniBall::label(example->number, MiniBall::Kind::Number)},
                                                  {"count", QString::number(example->count)},
                                                  {"gap", QString::number(example->gap)}})});
    }
    items.append({QStringLiteral("🔥"), translated("stats_most_drawn_desc")});
    items.append({QStringLiteral("❄️"), translated("stats_least_drawn_desc")});
    return explanationCard(AppTexts::get("statistics_how_to_read"), items, QStringLiteral("statsFrequencyExplanation"));
}

// The colour has three uses: the ring, the caption and the choice of object name. Anything other
// than kHot is named as the least drawn row, so a third kind of row would need its own name.
QWidget* StatsScreen::_buildNumbersRow(const QList<DrawStatistics::BallCount>& entries, QRgb colour)
{
    QList<QWidget*> balls;
    for (const auto& entry : entries) {
        auto* ball = new MiniBall(entry.number, MiniBall::Kind::Number, 36);
        ball->setRing(Theme::colour(colour));
        ball->setCaption(times(entry.count), colour);
        // The expected count is optional; without it the ball keeps its caption and gets no
        // tooltip.
        if (entry.expectedCount) {
            ball->setToolTip(
                AppTexts::get("statistics_ball_tooltip", {{"count", QString::number(entry.count)},
                                                          {"expected", StatsView::figure(*entry.expectedCount)}}));
        }
        balls.append(ball);
    }
    // The placeholder is returned before the object name is set, so neither row name exists when
    // its ranking is empty.
    if (balls.isEmpty()) {
        return _emptyCategory();
    }
    QWidget* row = flowOf(balls, Space::kM);
    row->setObjectName(colour == Colour::kHot ? QStringLiteral("statsMostDrawn") : QStringLiteral("statsLeastDrawn"));
    return row;
}

// Shows at most five stars, each with its count and, where known, the expected count on a second
// caption line. Unlike the number rows, the outer box keeps its object name even when only the
// placeholder is inside.
QWidget* StatsScreen::_buildStarsRow()
{
    QList<QWidget*> stars;
    for (const auto& entry : _statistics->stars.mostDrawn.mid(0, 5)) {
        QString caption = times(entry.count);
        if (entry.expectedCount) {
            // Stars 10 to 12 did not always exist: a count only reads right beside what its era makes expected.
            caption += QLatin1Char('\n') + AppTexts::get("statistics_expected_short",
                                                         {{"expected", StatsView::figure(*entry.expectedCount)}});
        }
        auto* star = new MiniBall(entry.number, MiniBall::Kind::Star, 36);
        star->setCaption(caption, Colour::kTextSoft);
        stars.append(star);
    }
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("statsStarsRow"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    if (stars.isEmpty()) {
        column->addWidget(_emptyCategory());
        return box;
    }
    column->addWidget(flowOf(stars, Space::kL));
    // The note reads the start dates of the second and third range, so StarEra::ranges() must hold
    // at least three entries, in that order.
    const auto ranges = StarEra::ranges();
    column->addWidget(text(AppTexts::get("statistics_stars_ranked_note",
                                         {{"date11", date(ranges[1].from)}, {"date12", date(ranges[2].from)}}),
                           Font::kCaption, Colour::kTextSecondary, QStringLiteral("statsStarsNote")));
    return box;
}

// Hands over the whole number statistics, not the ten-entry cuts used for the two rows of balls.
QWidget* StatsScreen::_buildNumberChart()
{
    BarChart* bars = chart(StatsView::ballBars(_statistics->numbers), AppTexts::get("statistics_chart_count"),
                           QStringLiteral("statsNumberChart"), AppTexts::get("statistics_number_chart"));
    bars->setPlotHeight(140);
    return bars;
}

QWidget* StatsScreen::_buildFrequencyTable()
{
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("statsFrequencyTable"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Space::kS);
    grid->setVerticalSpacing(Space::kS);
    constexpr int kColumns = 5;
    const QStringList headers{QStringLiteral("#"), translated("stats_count"), translated("stats_gap")};
    auto* header = text(headers.join(QStringLiteral(" · ")), Font::kCaption, Colour::kTextSecondary);
    // The header takes row 0 across all five columns, so the cells have to start at row 1.
    grid->addWidget(header, 0, 0, 1, kColumns);
    int index = 0;
    for (const auto& entry : StatsView::byNumber(_statistics->numbers.frequencies)) {
        // Fills the grid row by row: index 7 lands in row 1 + 7 / 5 = 2 and column 7 % 5 = 2.
        grid->addWidget(_buildFrequencyCell(entry), 1 + index / kColumns, index % kColumns);
        ++index;
    }
    // Equal stretch shares spare width evenly, so a cell with longer text doesn't draw the extra
    // space to its column.
    for (int c = 0; c < kColumns; ++c) {
        grid->setColumnStretch(c, 1);
    }
    return table;
}

QWidget* StatsScreen::_buildFrequencyCell(const DrawStatistics::BallFrequency& entry)
{
    // The mark depends on the gap and the number pool, not on how often the number was drawn. That
    // is why only the gap label takes the hot or cold colour, while the count stays in the normal
    // text colour.
    const BallTemperature mark = BallTemperatureRule::classify(entry.gap, BallPool::numbers());
    const QRgb gapColour = mark == BallTemperature::Hot    ? Colour::kHot
                           : mark == BallTemperature::Cold ? Colour::kCold
                                                           : Colour::kTextSecondary;
    auto* cell = new Card(Card::Look::Plain);
    cell->setObjectName(QStringLiteral("statsFrequencyCell"));
    cell->setRadius(Radius::kChip);
    cell->setPadding(Space::kXS, Space::kS);
    cell->body()->setSpacing(Space::kXXS);
    cell->body()->addWidget(new MiniBall(entry.number, MiniBall::Kind::Number, 28), 0, Qt::AlignHCenter);
    QLabel* count = text(times(entry.count), Font::kLabel, Colour::kText);
    count->setAlignment(Qt::AlignHCenter);
    cell->body()->addWidget(count);
    QLabel* gap = text(QStringLiteral("gap:") + QString::number(entry.gap), Font::kLabel, gapColour);
    gap->setAlignment(Qt::AlignHCenter);
    cell->body()->addWidget(gap);
    // Puts the whole cell into one spoken text; a count of 7 and a gap of 3 end it with "7x
    // gap:3". The hot or cold mark is shown by colour alone and isn't part of it.
    cell->setAccessibleName(MiniBall::label(entry.number, MiniBall::Kind::Number) + QLatin1Char(' ') +
                            times(entry.count) + QStringLiteral(" gap:") + QString::number(entry.gap));
    return cell;
}

QWidget* StatsScreen::_buildStarErasSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("statsStarEras"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    if (_statistics->starEras.isEmpty()) {
        section->hide();
        return section;
    }
    column->addWidget(_buildSectionTitle(QStringLiteral("⭐"), AppTexts::get("statistics_star_eras")));
    for (const auto& era : _statistics->starEras) {
        const QString title =
            AppTexts::get("statistics_star_era_title", {{"stars", QString::number(era.maxStar)},
                                                        {"draws", LocalFormat::count(era.draws)},
                                                        {"from", era.from ? date(*era.from) : QString()},
                                                        {"to", era.to ? date(*era.to) : QString()}});
        column->addWidget(text(title, Font::kBodySmall, Colour::kTextSoft));
        BarChart* bars = chart(StatsView::starEraBars(era), AppTexts::get("statistics_chart_count"),
                               QStringLiteral("statsStarEraChart%1").arg(era.maxStar), title);
        bars->setPlotHeight(110);
        column->addWidget(bars);
    }
    return section;
}
