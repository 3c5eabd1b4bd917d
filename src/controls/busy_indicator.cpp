/*
 * Paints a ring with an arc that a timer moves on by one of twelve positions per tick. The show
 * and hide events start and stop the timer, so a hidden indicator causes no repaints.
 */
#include "controls/busy_indicator.h"

#include "theme/tokens.h"

#include <QPainter>

BusyIndicator::BusyIndicator(int size, QWidget* parent)
    : QWidget(parent)
    , _size(size)
{
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    _timer.setInterval(80);
    connect(&_timer, &QTimer::timeout, this, [this] {
        _step = (_step + 1) % 12;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = std::max(2.0, _size / 10.0);
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(Theme::colour(Colour::kDivider), pen));
    painter.drawEllipse(box);
    painter.setPen(QPen(Theme::colour(Colour::kPrimary), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise, so the minus sign turns the arc
    // clockwise. Each step is 30 degrees, and twelve steps of 80 ms make one turn in about a
    // second.
    painter.drawArc(box, -_step * 30 * 16, 100 * 16);
}

void BusyIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _timer.start();
}

void BusyIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _timer.stop();
}
