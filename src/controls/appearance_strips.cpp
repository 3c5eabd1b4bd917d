#include "controls/appearance_strips.h"

#include "i18n/local_format.h"
#include "theme/tokens.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kRow = 10;
constexpr int kLabelWidth = 26;
constexpr int kAxisHeight = 18;
constexpr int kCurrentHeight = 20;

} // namespace

AppearanceStrips::AppearanceStrips(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appearanceStrips"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The row index belongs to the old list, so it goes back to -1, meaning no current row. The
// accessible text is built after the list and the function are stored, as it reads both. The
// height hint depends on the row count, hence updateGeometry.
void AppearanceStrips::setTimelines(QList<StatsView::NumberTimeline> timelines, QDate from, QDate to,
                                    std::function<QString(const StatsView::NumberTimeline&)> describe)
{
    _timelines = std::move(timelines);
    _from = from;
    _to = to;
    _describeLine = std::move(describe);
    _current = -1;
    setAccessibleDescription(textAlternative());
    updateGeometry();
    update();
}

QString AppearanceStrips::_describe(int row) const
{
    // An index outside the list or an unset function gives an empty text, so callers may pass -1
    // when no row is current.
    return row >= 0 && row < _timelines.size() && _describeLine ? _describeLine(_timelines.at(row)) : QString();
}

QString AppearanceStrips::textAlternative() const
{
    QStringList lines;
    for (int i = 0; i < _timelines.size(); ++i) {
        lines.append(_describe(i));
    }
    return lines.join(QLatin1Char('\n'));
}

void AppearanceStrips::setCurrent(int row)
{
    // -1 is a valid request that clears the current row; larger indexes stop at the last one. With
    // 50 rows, 80 becomes 49.
    row = _timelines.isEmpty() ? -1 : std::clamp(row, -1, static_cast<int>(_timelines.size()) - 1);
    if (row != _current) {
        _current = row;
        update();
    }
}

QSize AppearanceStrips::sizeHint() const
{
    // The last 4 pixels are the 2 above the strips and the 2 between them and the dates. Ten rows
    // need 100 + 18 + 20 + 4 = 142.
    return {480, static_cast<int>(_timelines.size()) * kRow + kAxisHeight + kCurrentHeight + 4};
}

QRectF AppearanceStrips::_area() const
{
    return QRectF(kLabelWidth, 2, std::max(10, width() - kLabelWidth - 6),
                  static_cast<double>(_timelines.size()) * kRow);
}

int AppearanceStrips::_rowAt(const QPointF& point) const
{
    const QRectF area = _area();
    // Only the height counts, so the label column belongs to its row too. The bottom edge is
    // excluded, which keeps the result below the row count: y = 25 gives (25 - 2) / 10, row 2.
    if (point.y() < area.top() || point.y() >= area.bottom()) {
        return -1;
    }
    return static_cast<int>((point.y() - area.top()) / kRow);
}

void AppearanceStrips::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = _area();
    const QFont small = Theme::font({9, QFont::DemiBold});
    painter.setFont(small);
    for (int row = 0; row < _timelines.size(); ++row) {
        const StatsView::NumberTimeline& line = _timelines.at(row);
        const double top = area.top() + row * kRow;
        const bool current = row == _current;
        painter.fillRect(QRectF(area.left(), top + 1, area.width(), kRow - 2),
                         Theme::colour(current ? Colour::kHover : Colour::kChip));
        if (line.number % 5 == 0 || line.number == 1 || current) {
            painter.setPen(Theme::colour(current ? Colour::kTextStrong : Colour::kTextSecondary));
            painter.drawText(QRectF(0, top - 1, kLabelWidth - 4, kRow + 2), Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("%1").arg(line.number, 2, 10, QLatin1Char('0')));
        }
        if (line.draws <= 0) {
            continue;
        }
        const double step = area.width() / line.draws;
        const double markWidth = std::clamp(step, 1.0, 3.0);
        const QColor mark = Theme::colour(current ? Colour::kChartHighlight : Colour::kBall);
        for (const int index : line.appearances) {
            painter.fillRect(QRectF(area.left() + index * step, top + 1, markWidth, kRow - 2), mark);
        }
    }
    painter.setPen(Theme::colour(Colour::kTextSecondary));
    painter.setFont(Theme::font(Font::kLabel));
    const QRectF axis(area.left(), area.bottom() + 2, area.width(), kAxisHeight);
    painter.drawText(axis, Qt::AlignLeft | Qt::AlignTop, LocalFormat::date(_from));
    painter.drawText(axis, Qt::AlignRight | Qt::AlignTop, LocalFormat::date(_to));
    painter.setPen(Theme::colour(Colour::kTextSoft));
    painter.setFont(Theme::font(Font::kCaption));
    painter.drawText(QRectF(6, axis.bottom(), width() - 12, kCurrentHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(_describe(_current), Qt::ElideRight, width() - 12));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::kSmall, Radius::kSmall);
    }
}

void AppearanceStrips::mouseMoveEvent(QMouseEvent* event)
{
    const int row = _rowAt(event->position());
    // Off the strips the tooltip goes, but the current row and its line under the chart stay.
    if (row < 0) {
        QToolTip::hideText();
        return;
    }
    setCurrent(row);
    QToolTip::showText(event->globalPosition().toPoint(), _describe(row), this);
}

void AppearanceStrips::mousePressEvent(QMouseEvent* event)
{
    const int row = _rowAt(event->position());
    if (row >= 0) {
        setCurrent(row);
        emit numberChosen(_timelines.at(row).number);
    }
}

void AppearanceStrips::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrent(std::max(0, _current - 1));
        break;
    case Qt::Key_Down:
        // From -1, Down goes to row 0. In an empty list the minimum is -1, so nothing becomes
        // current.
        setCurrent(std::min(static_cast<int>(_timelines.size()) - 1, _current + 1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (_current >= 0) {
            emit numberChosen(_timelines.at(_current).number);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void AppearanceStrips::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (_current < 0) {
        setCurrent(0);
    }
    // Needed even when the row did not change, since the focus ring has to appear.
    update();
}

void AppearanceStrips::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
