#include "controls/p_value_chart.h"

#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "theme/tokens.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRowHeight = 28;
constexpr int kAxisHeight = 20;
constexpr int kCurrentHeight = 20;
constexpr double kFloor = -4; // log10 of the smallest p-value on the scale

// A figure in its shortest form (0.01, 1.2e-05) with the language's decimal separator.
QString localised(QString text)
{
    return text.replace(u'.', LocalFormat::locale(AppTranslations::currentLanguage()).decimalPoint());
}

QString pText(double value)
{
    return value >= 0.001 ? LocalFormat::decimal(value, 3) : localised(QString::number(value, 'e', 1));
}

} // namespace

PValueChart::PValueChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pValueChart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The words are stored before textAlternative() runs, since describe() puts them in each line. The
// old index may not exist in the new rows, so it goes back to -1. The height in sizeHint() follows
// the row count, hence updateGeometry().
void PValueChart::setRows(QList<PValueRow> rows, const QString& above, const QString& below)
{
    _rows = std::move(rows);
    _above = above;
    _below = below;
    _current = -1;
    setAccessibleDescription(textAlternative());
    updateGeometry();
    update();
}

// The four decades from 0.0001 to 1 share the width equally: 0.01 has log10 -2, so (-2 + 4) / 4
// gives 0.5. Zero or less has no usable logarithm and takes the floor, which gives 0.
double PValueChart::position(double pValue)
{
    const double log = pValue > 0 ? std::log10(pValue) : kFloor;
    return std::clamp((log - kFloor) / -kFloor, 0.0, 1.0);
}

QString PValueChart::describe(int row) const
{
    if (row < 0 || row >= _rows.size()) {
        return {};
    }
    const PValueRow& r = _rows.at(row);
    return r.label + QStringLiteral(" — p = ") + pText(r.pValue) + QStringLiteral(" · α = ") +
           localised(QString::number(r.alpha)) + QStringLiteral(" · ") + (r.isBelowAlpha() ? _below : _above);
}

QString PValueChart::textAlternative() const
{
    QStringList lines;
    for (int i = 0; i < _rows.size(); ++i) {
        lines.append(describe(i));
    }
    return lines.join(QLatin1Char('\n'));
}

void PValueChart::setCurrent(int row)
{
    // -1 means no row and is allowed; an index past the end lands on the last row, so 9 with three
    // rows becomes 2.
    row = _rows.isEmpty() ? -1 : std::clamp(row, -1, static_cast<int>(_rows.size()) - 1);
    if (row != _current) {
        _current = row;
        update();
    }
}

QSize PValueChart::sizeHint() const
{
    return {420, kAxisHeight + static_cast<int>(_rows.size()) * kRowHeight + kAxisHeight + kCurrentHeight};
}

QSize PValueChart::minimumSizeHint() const
{
    return {240, sizeHint().height()};
}

QRectF PValueChart::_scale() const
{
    // Labels take two fifths of the width, up to 170 pixels: at 420 wide that is 168, so the bars
    // start at 176 and have 236 pixels, ending 8 short of the right edge.
    const int labelWidth = std::min(170, width() * 2 / 5);
    return QRectF(labelWidth + 8, kAxisHeight, std::max(20, width() - labelWidth - 16),
                  static_cast<double>(_rows.size()) * kRowHeight);
}

void PValueChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF scale = _scale();
    const QFont small = Theme::font(Font::kLabel);
    const QFontMetrics metrics(small);
    painter.setFont(small);
    const auto xOf = [&](double p) {
        return scale.left() + position(p) * scale.width();
    };

    for (const double tick : {0.0001, 0.001, 0.01, 0.1, 1.0}) {
        painter.setPen(QPen(Theme::colour(Colour::kChartGrid), 1));
        painter.drawLine(QPointF(xOf(tick), scale.top()), QPointF(xOf(tick), scale.bottom()));
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.drawText(QRectF(xOf(tick) - 30, scale.bottom() + 2, 60, kAxisHeight), Qt::AlignHCenter | Qt::AlignTop,
                         localised(QString::number(tick)));
    }
    for (int i = 0; i < _rows.size(); ++i) {
        const PValueRow& row = _rows.at(i);
        const double top = scale.top() + i * kRowHeight;
        painter.setPen(Theme::colour(i == _current ? Colour::kTextStrong : Colour::kTextSoft));
        painter.drawText(QRectF(0, top, scale.left() - 8, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(row.label, Qt::ElideRight, static_cast<int>(scale.left() - 8)));
        const QRgb colour = row.isBelowAlpha() ? Colour::kWarning : Colour::kSuccess;
        const QRectF bar(scale.left(), top + 8, std::max(2.0, xOf(row.pValue) - scale.left()), kRowHeight - 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::colour(i == _current ? Colour::kChartHighlight : colour));
        painter.drawRoundedRect(bar, 3, 3);
        // The significance level of this row.
        painter.setPen(QPen(Theme::colour(Colour::kChartExpected), 2));
        painter.drawLine(QPointF(xOf(row.alpha), top + 3), QPointF(xOf(row.alpha), top + kRowHeight - 3));
    }
    if (!_rows.isEmpty()) {
        painter.setPen(Theme::colour(Colour::kChartExpected));
        const double alphaX = xOf(_rows.constFirst().alpha);
        painter.drawText(QRectF(alphaX - 40, 0, 80, kAxisHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("α = ") + localised(QString::number(_rows.constFirst().alpha)));
    }
    painter.setPen(Theme::colour(Colour::kTextSoft));
    painter.setFont(Theme::font(Font::kCaption));
    painter.drawText(QRectF(8, scale.bottom() + kAxisHeight, width() - 16, kCurrentHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(describe(_current), Qt::ElideRight, width() - 16));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::kSmall, Radius::kSmall);
    }
}

void PValueChart::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF scale = _scale();
    const double y = event->position().y() - scale.top();
    // Tested before the division because the cast truncates towards zero: a y of -5 over 28 would
    // otherwise count as row 0.
    if (y < 0 || y >= scale.height()) {
        QToolTip::hideText();
        return;
    }
    setCurrent(static_cast<int>(y / kRowHeight));
    QToolTip::showText(event->globalPosition().toPoint(), describe(_current), this);
}

void PValueChart::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up) {
        // From -1 both keys land on row 0. With no rows, setCurrent() turns either result into -1.
        setCurrent(std::max(0, _current - 1));
    } else if (event->key() == Qt::Key_Down) {
        setCurrent(std::min(static_cast<int>(_rows.size()) - 1, _current + 1));
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PValueChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (_current < 0) {
        setCurrent(0);
    }
    // Needed even when the row stays the same, because the focus ring is painted only while the
    // chart has focus.
    update();
}

void PValueChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
