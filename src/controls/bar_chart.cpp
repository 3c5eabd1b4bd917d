/*
 * Paints bars on a scale rounded to even steps, with optional expected values as ticks or as a
 * curve. _step picks the distance between grid lines, _top rounds the largest value up to a whole
 * number of steps, and paintEvent turns values into heights with both. _plot is shared by painting
 * and _barAt, so the pointer finds the bar drawn under it. The pointer and the keyboard move one
 * current index, which selects the highlighted bar and the line of text below the chart. Changes
 * to bars or captions also rebuild the accessible description.
 */
#include "controls/bar_chart.h"

#include "controls/chart_keys.h"
#include "models/statistics_view.h"
#include "theme/tokens.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLegendHeight = 20;
constexpr int kLabelsHeight = 18;
constexpr int kCurrentHeight = 20;
constexpr int kAxisWidth = 34;

} // namespace

BarChart::BarChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("barChart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The old index may not fit the new bars, so it is cleared. The height does not depend on the
// number of bars, so the layout is not told.
void BarChart::setBars(QList<ChartBar> bars)
{
    _bars = std::move(bars);
    _current = -1;
    _refreshDescription();
    update();
}

void BarChart::setCaptions(const QString& valueName, const QString& expectedName)
{
    _valueName = valueName;
    _expectedName = expectedName;
    // Both names appear in the bars' text, so the description is rebuilt here as well. This lets
    // setCaptions and setBars be called in either order.
    _refreshDescription();
    update();
}

void BarChart::setExpectedStyle(ExpectedStyle style)
{
    _style = style;
    update();
}

void BarChart::setPlotHeight(int height)
{
    _plotHeight = height;
    updateGeometry();
}

QString BarChart::describe(int index) const
{
    // Returns an empty text for -1, so paintEvent can ask for the current bar without checking
    // that there is one.
    if (index < 0 || index >= _bars.size()) {
        return {};
    }
    const ChartBar& bar = _bars.at(index);
    QString line = bar.label + QStringLiteral(" — ") + _valueName + QStringLiteral(": ") + StatsView::figure(bar.value);
    if (bar.expected) {
        line += QStringLiteral(" · ") + _expectedName + QStringLiteral(": ") + StatsView::figure(*bar.expected);
    }
    return line;
}

QString BarChart::textAlternative() const
{
    QStringList lines;
    for (int i = 0; i < _bars.size(); ++i) {
        lines.append(describe(i));
    }
    return lines.join(QLatin1Char('\n'));
}

void BarChart::setCurrent(int index)
{
    // -1 clears the current bar; any other index outside the list moves to the nearest end.
    index = _bars.isEmpty() ? -1 : std::clamp(index, -1, static_cast<int>(_bars.size()) - 1);
    if (index != _current) {
        _current = index;
        update();
    }
}

void BarChart::_refreshDescription()
{
    setAccessibleDescription(textAlternative());
}

QSize BarChart::sizeHint() const
{
    return {400, kLegendHeight + _plotHeight + kLabelsHeight + kCurrentHeight};
}

QSize BarChart::minimumSizeHint() const
{
    return {200, sizeHint().height()};
}

QRectF BarChart::_plot() const
{
    // The 6 pixels below the legend come out of the plot's own height, so the total in sizeHint
    // still holds. The minimum width of 10 keeps later divisions by the width valid in a very
    // narrow widget.
    return QRectF(kAxisWidth, kLegendHeight + 6, std::max(10, width() - kAxisWidth - 4), _plotHeight - 6);
}

// Expected values count towards the maximum too, so a tick or curve point above its bar still
// fits. For a maximum of 37, raw is 9.25 and power is 1; 1, 2, 2.5 and 5 are too small, so the
// step is 10. For 180, raw is 45 and the step is 50.
double BarChart::_step() const
{
    double top = 0;
    for (const ChartBar& bar : _bars) {
        top = std::max({top, bar.value, bar.expected.value_or(0)});
    }
    // The logarithm below needs a number above zero, so a chart that is empty or all zero gets a
    // step of 1.
    if (top <= 0) {
        return 1;
    }
    // A round step (1, 2, 2.5 or 5 times a power of ten) giving at most four lines above 0.
    const double raw = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    // A fallback for rounding in the logarithm; otherwise the factor 10 already reaches raw.
    return 10 * power;
}

double BarChart::_top() const
{
    double top = 0;
    for (const ChartBar& bar : _bars) {
        top = std::max({top, bar.value, bar.expected.value_or(0)});
    }
    const double step = _step();
    // Never below one step, because paintEvent divides by the result. A maximum of 37 with step 10
    // gives 40.
    return std::max(step, std::ceil(top / step) * step);
}

int BarChart::_barAt(const QPointF& point) const
{
    const QRectF plot = _plot();
    // The label row under the plot counts as part of the bar above it. The empty check also
    // protects the clamp below, whose upper bound would be -1, under its lower bound of 0.
    if (_bars.isEmpty() || point.x() < plot.left() || point.x() >= plot.right() || point.y() < plot.top() ||
        point.y() > plot.bottom() + kLabelsHeight) {
        return -1;
    }
    // Each bar owns an equal slot, including the space beside it. With 10 bars across 400 pixels,
    // a point 130 pixels in gives 3.25, so index 3.
    return std::clamp(static_cast<int>((point.x() - plot.left()) / plot.width() * _bars.size()), 0,
                      static_cast<int>(_bars.size()) - 1);
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = _plot();
    const double top = _top();
    // Screen y grows downwards, so zero lies on the plot's bottom edge and the scale's top value
    // on its top edge.
    const auto yOf = [&](double value) {
        return plot.bottom() - value / top * plot.height();
    };
    const QFont small = Theme::font(Font::kLabel);
    const QFontMetrics metrics(small);
    painter.setFont(small);

    // Legend.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colour(Colour::kChartBar));
    painter.drawRoundedRect(QRectF(kAxisWidth, 5, 10, 10), 2, 2);
    painter.setPen(Theme::colour(Colour::kTextSecondary));
    painter.drawText(QPointF(kAxisWidth + 14, 14), _valueName);
    // The second legend entry appears as soon as one bar has an expected value; its place depends
    // on the width of the first name.
    const bool anyExpected = std::any_of(_bars.begin(), _bars.end(), [](const ChartBar& b) { return b.expected; });
    if (anyExpected) {
        const double x = kAxisWidth + 14 + metrics.horizontalAdvance(_valueName) + 16;
        painter.setPen(QPen(Theme::colour(Colour::kChartExpected), 2));
        painter.drawLine(QPointF(x, 10), QPointF(x + 14, 10));
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.drawText(QPointF(x + 18, 14), _expectedName);
    }

    // Grid and scale: a line at each round step.
    const double step = _step();
    // The extra half step keeps the top line when repeated addition drifts slightly above it. With
    // step 10 and top 40 the limit is 45, so the last line is at 40.
    for (double value = 0; value <= top + step / 2; value += step) {
        const double y = yOf(value);
        painter.setPen(QPen(Theme::colour(Colour::kChartGrid), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.drawText(QRectF(0, y - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         StatsView::figure(value));
    }
    // An empty chart keeps its grid and scale, but the code below divides by the number of bars
    // and reads the first label.
    if (_bars.isEmpty()) {
        return;
    }

    const double slot = plot.width() / _bars.size();
    const double barWidth = std::max(1.0, slot * 0.7);
    // Labels are thinned out so they don't run into each other, judging by the first label's width
    // plus 8. If it is 30 wide and a slot is 12, 38 / 12 rounds up to 4, so every fourth bar is
    // labelled.
    const int labelStep = std::max(
        1,
        static_cast<int>(std::ceil((metrics.horizontalAdvance(_bars.constFirst().label) + 8) / std::max(slot, 1.0))));
    QPainterPath curve;
    QList<QPointF> curvePoints;
    for (int i = 0; i < _bars.size(); ++i) {
        const ChartBar& bar = _bars.at(i);
        const double centre = plot.left() + slot * (i + 0.5);
        const QRectF rect(centre - barWidth / 2, yOf(bar.value), barWidth, plot.bottom() - yOf(bar.value));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::colour(i == _current ? Colour::kChartHighlight : Colour::kChartBar));
        painter.drawRect(rect);
        if (bar.expected) {
            if (_style == ExpectedStyle::Ticks) {
                painter.setPen(QPen(Theme::colour(Colour::kChartExpected), 2));
                const double y = yOf(*bar.expected);
                // One pixel is left free at each end, so ticks of neighbouring bars stay apart.
                painter.drawLine(QPointF(centre - slot / 2 + 1, y), QPointF(centre + slot / 2 - 1, y));
            } else {
                // Collected now and drawn after the loop, so the curve lies over all the bars.
                // Bars without an expected value add no point, and the curve passes straight on to
                // the next one.
                curvePoints.append({centre, yOf(*bar.expected)});
            }
        }
        if (i % labelStep == 0) {
            painter.setPen(Theme::colour(Colour::kTextSecondary));
            // The label may spread over the slots of the bars left unlabelled. Just the part
            // before the first hyphen is shown, so 10-19 reads 10; the full label is in the bar's
            // description.
            painter.drawText(QRectF(centre - slot * labelStep / 2, plot.bottom() + 2, slot * labelStep, kLabelsHeight),
                             Qt::AlignHCenter | Qt::AlignTop, bar.label.section(QLatin1Char('-'), 0, 0));
        }
    }
    if (curvePoints.size() > 1) {
        // Catmull-Rom through the expected values, as cubic segments.
        curve.moveTo(curvePoints.first());
        // At both ends the missing neighbour is replaced by the end point itself. For heights 10,
        // 20 and 40, the first segment has control heights 10 + 10 / 6 = 11.67 and 20 - 30 / 6 =
        // 15, and it still ends exactly on 20.
        for (qsizetype i = 0; i + 1 < curvePoints.size(); ++i) {
            const QPointF p0 = curvePoints.at(std::max<qsizetype>(0, i - 1));
            const QPointF p1 = curvePoints.at(i);
            const QPointF p2 = curvePoints.at(i + 1);
            const QPointF p3 = curvePoints.at(std::min(curvePoints.size() - 1, i + 2));
            curve.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::colour(Colour::kChartExpected), 2));
        painter.drawPath(curve);
    }

    painter.setPen(Theme::colour(Colour::kTextSoft));
    painter.setFont(Theme::font(Font::kCaption));
    painter.drawText(QRectF(kAxisWidth, plot.bottom() + kLabelsHeight, plot.width(), kCurrentHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(describe(_current), Qt::ElideRight, static_cast<int>(plot.width())));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::kSmall, Radius::kSmall);
    }
}

void BarChart::mouseMoveEvent(QMouseEvent* event)
{
    const int index = _barAt(event->position());
    // Moving off the bars passes -1, which also clears a bar chosen with the keyboard.
    setCurrent(index);
    if (index >= 0) {
        QToolTip::showText(event->globalPosition().toPoint(), describe(index), this);
    } else {
        QToolTip::hideText();
    }
}

void BarChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // With focus the current bar stays, so a keyboard user does not lose their place when the
    // pointer leaves.
    if (!hasFocus()) {
        setCurrent(-1);
    }
}

void BarChart::keyPressEvent(QKeyEvent* event)
{
    // Works out the new index from the key, the current bar and the count. No result means the key
    // is not for the chart, and the base class gets it so that it can reach the parent.
    const std::optional<int> target = chartKeyTarget(*event, _current, static_cast<int>(_bars.size()));
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrent(*target);
    event->accept();
}

void BarChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Gives the keyboard a starting bar. The index is set directly because the update below
    // repaints in either case, for the focus ring.
    if (_current < 0 && !_bars.isEmpty()) {
        _current = 0;
    }
    update();
}

void BarChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
