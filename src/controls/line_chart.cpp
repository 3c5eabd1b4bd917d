#include "controls/line_chart.h"

#include "controls/chart_keys.h"
#include "models/engine_view.h"
#include "theme/tokens.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kAxisWidth = 44;
constexpr int kLegendRow = 18;
constexpr int kLabelsHeight = 18;
constexpr int kCurrentHeight = 20;
constexpr std::array<Token, 5> kSeries{Colour::kSeries1, Colour::kSeries2, Colour::kSeries3, Colour::kSeries4,
                                       Colour::kSeries5};

// Colours repeat after the fifth line: index 5 gives 5 % 5 = 0, the first colour again. Legend and
// plot pass the same index, so their colours match.
QRgb seriesColour(qsizetype index)
{
    return kSeries.at(static_cast<std::size_t>(index) % kSeries.size());
}

} // namespace

LineChart::LineChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lineChart"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and the point would not
    // follow a hovering pointer.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineChart::setData(LineChartData data, QHash<QString, QString> names, const QString& referenceName)
{
    _data = std::move(data);
    _names = std::move(names);
    _referenceName = referenceName;
    // An index into the former points may lie past the end of the new ones.
    _current = -1;
    // Must come after the fields are set, because the text is built from them.
    setAccessibleDescription(textAlternative());
    updateGeometry();
    update();
}

void LineChart::setPlotHeight(int height)
{
    _plotHeight = height;
    updateGeometry();
}

QString LineChart::describe(int point) const
{
    if (point < 0 || point >= _data.points.size()) {
        return {};
    }
    QStringList parts;
    for (const ChartLine& line : _data.lines) {
        // A line may hold fewer values than there are points, and a value may be absent; such a
        // line is left out of the text.
        if (point < line.values.size() && line.values.at(point)) {
            parts.append(_nameOf(line.name) + QStringLiteral(": ") + EngineView::percent(*line.values.at(point)));
        }
    }
    if (_data.reference && point < _data.reference->values.size() && _data.reference->values.at(point)) {
        parts.append(_referenceName + QStringLiteral(": ") + EngineView::percent(*_data.reference->values.at(point)));
    }
    return _data.points.at(point) + QStringLiteral(" — ") + parts.join(QStringLiteral(" · "));
}

QString LineChart::textAlternative() const
{
    QStringList lines;
    for (int i = 0; i < _data.points.size(); ++i) {
        lines.append(describe(i));
    }
    return lines.join(QLatin1Char('\n'));
}

void LineChart::setCurrent(int point)
{
    // -1 means no current point. With 10 points, 12 becomes 9 and -3 becomes -1, so callers may
    // pass an index past either end.
    point = _data.points.isEmpty() ? -1 : std::clamp(point, -1, static_cast<int>(_data.points.size()) - 1);
    if (point != _current) {
        _current = point;
        update();
    }
}

int LineChart::_legendHeight(int width) const
{
    const QFontMetrics metrics(Theme::font(Font::kLabel));
    int rows = 1;
    int x = kAxisWidth;
    QStringList entries;
    for (const ChartLine& line : _data.lines) {
        entries.append(_nameOf(line.name));
    }
    entries.append(_referenceName);
    for (const QString& entry : entries) {
        const int w = 18 + metrics.horizontalAdvance(entry) + 14;
        // The first entry of a row stays there even when it is too wide, so no empty row is
        // counted. Keep the widths and this test equal to those in paintEvent, or the plot would
        // no longer start just below the legend.
        if (x > kAxisWidth && x + w > width) {
            ++rows;
            x = kAxisWidth;
        }
        x += w;
    }
    return rows * kLegendRow;
}

int LineChart::heightForWidth(int width) const
{
    return _legendHeight(width) + 6 + _plotHeight + kLabelsHeight + kCurrentHeight;
}

QSize LineChart::sizeHint() const
{
    return {480, heightForWidth(480)};
}

QRectF LineChart::_plot() const
{
    const int top = _legendHeight(width()) + 6;
    // At least 10 wide, so that mouseMoveEvent can divide by the width even in a very narrow
    // widget.
    return QRectF(kAxisWidth, top, std::max(10, width() - kAxisWidth - 8), _plotHeight);
}

void LineChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont small = Theme::font(Font::kLabel);
    const QFontMetrics metrics(small);
    painter.setFont(small);

    // Legend, wrapping like _legendHeight.
    int x = kAxisWidth;
    int y = 0;
    const auto legend = [&](const QString& text, QRgb colour, bool dashed) {
        const int w = 18 + metrics.horizontalAdvance(text) + 14;
        if (x > kAxisWidth && x + w > width()) {
            x = kAxisWidth;
            y += kLegendRow;
        }
        painter.setPen(QPen(Theme::colour(colour), 2, dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(x, y + 9), QPointF(x + 14, y + 9));
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.drawText(QPointF(x + 18, y + 13), text);
        x += w;
    };
    for (qsizetype i = 0; i < _data.lines.size(); ++i) {
        legend(_nameOf(_data.lines.at(i).name), seriesColour(i), false);
    }
    legend(_referenceName, Colour::kChartExpected, true);

    const QRectF plot = _plot();
    // The range starts inverted: if no line holds a value, high stays below low and painting ends
    // after the legend.
    double low = 1;
    double high = 0;
    const auto widen = [&](const ChartLine& line) {
        for (const auto& value : line.values) {
            if (value) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
    };
    for (const ChartLine& line : _data.lines) {
        widen(line);
    }
    if (_data.reference) {
        widen(*_data.reference);
    }
    if (high < low) {
        return;
    }
    // The padding is at least 0.005, so equal values still give a range and yOf does not divide by
    // zero. Values from 0.12 to 0.13 get max(0.005, 0.001) and span 0.115 to 0.135.
    const double margin = std::max(0.005, (high - low) * 0.1);
    low = std::max(0.0, low - margin);
    high += margin;
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };
    const int points = static_cast<int>(_data.points.size());
    const auto xOf = [&](int i) {
        return points > 1 ? plot.left() + plot.width() * i / (points - 1) : plot.center().x();
    };

    for (int i = 0; i <= 4; ++i) {
        const double value = low + (high - low) * i / 4;
        painter.setPen(QPen(Theme::colour(Colour::kChartGrid), 1));
        painter.drawLine(QPointF(plot.left(), yOf(value)), QPointF(plot.right(), yOf(value)));
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.drawText(QRectF(0, yOf(value) - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         EngineView::percent(value));
    }
    // Aims at 40 pixels per label. A 428 pixel plot with 50 points has 8.56 per point; 40 / 8.56
    // rounds up to 5, so every fifth point is a candidate for a label.
    const int labelStep =
        std::max(1, static_cast<int>(std::ceil(40.0 / std::max(1.0, plot.width() / std::max(1, points)))));
    QString lastLabel;
    for (int i = 0; i < points; i += labelStep) {
        if (_data.points.at(i) == lastLabel) {
            continue;
        }
        lastLabel = _data.points.at(i);
        painter.drawText(QRectF(xOf(i) - 30, plot.bottom() + 2, 60, kLabelsHeight), Qt::AlignHCenter | Qt::AlignTop,
                         lastLabel);
    }

    const auto drawLine = [&](const ChartLine& line, const QPen& pen) {
        QPainterPath path;
        bool open = false;
        for (int i = 0; i < line.values.size() && i < points; ++i) {
            // A missing value breaks the line: the next present one starts a new subpath instead
            // of being joined across the gap.
            if (!line.values.at(i)) {
                open = false;
                continue;
            }
            const QPointF point(xOf(i), yOf(*line.values.at(i)));
            if (open) {
                path.lineTo(point);
            } else {
                path.moveTo(point);
                open = true;
            }
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawPath(path);
    };
    if (_data.reference) {
        drawLine(*_data.reference, QPen(Theme::colour(Colour::kChartExpected), 2, Qt::DashLine));
    }
    for (qsizetype i = 0; i < _data.lines.size(); ++i) {
        drawLine(_data.lines.at(i), QPen(Theme::colour(seriesColour(i)), 1.6));
    }
    if (_current >= 0) {
        painter.setPen(QPen(Theme::colour(Colour::kChartHighlight), 1, Qt::DotLine));
        painter.drawLine(QPointF(xOf(_current), plot.top()), QPointF(xOf(_current), plot.bottom()));
    }
    painter.setPen(Theme::colour(Colour::kTextSoft));
    painter.setFont(Theme::font(Font::kCaption));
    painter.drawText(
        QRectF(kAxisWidth, plot.bottom() + kLabelsHeight, plot.width(), kCurrentHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(painter.font()).elidedText(describe(_current), Qt::ElideRight, static_cast<int>(plot.width())));
    if (hasFocus()) {
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::kSmall, Radius::kSmall);
    }
}

void LineChart::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF plot = _plot();
    const int points = static_cast<int>(_data.points.size());
    // The first and last points lie on the plot's edges, so six pixels beyond each side still
    // count as theirs.
    if (points == 0 || !plot.adjusted(-6, 0, 6, kLabelsHeight).contains(event->position())) {
        QToolTip::hideText();
        return;
    }
    // Rounds to the nearest point: 100 pixels into a 428 pixel plot with 11 points gives 2.34, so
    // index 2. With dense points the side allowance can round past an end; setCurrent clamps that,
    // so the tooltip reads _current, not index.
    const int index =
        points > 1 ? static_cast<int>(std::lround((event->position().x() - plot.left()) / plot.width() * (points - 1)))
                   : 0;
    setCurrent(index);
    QToolTip::showText(event->globalPosition().toPoint(), describe(_current), this);
}

void LineChart::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> target = chartKeyTarget(*event, _current, static_cast<int>(_data.points.size()));
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrent(*target);
    event->accept();
}

void LineChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus starts at the last point unless one is already current. With no points this passes -1
    // and nothing changes.
    if (_current < 0) {
        setCurrent(static_cast<int>(_data.points.size()) - 1);
    }
    // setCurrent repaints only on a change, but the focus ring has to appear whenever focus
    // arrives.
    update();
}

void LineChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
