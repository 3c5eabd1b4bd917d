/*
 * Draws a rotating arc, driven by a timer that runs only between the show and hide events, so a
 * hidden spinner costs no repaints.
 */
#include "controls/spinner.h"

#include "theme/tokens.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kFrameMs = 16;
constexpr int kStepDegrees = 6;
} // namespace

Spinner::Spinner(QRgb colour, int size, QWidget* parent)
    : QWidget(parent)
    , _colour(colour)
{
    setObjectName(QStringLiteral("spinner"));
    setFixedSize(size, size);
    _timer = new QTimer(this);
    _timer->setInterval(kFrameMs);
    connect(_timer, &QTimer::timeout, this, [this] {
        // 6 degrees each 16 ms make a full turn in 60 steps, about a second.
        _angle = (_angle + kStepDegrees) % 360;
        update();
    });
}

void Spinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _timer->start();
}

void Spinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _timer->stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = std::max(2.0, width() / 12.0);
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(Theme::colour(_colour), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise, so the negated angle turns
    // clockwise; the span of 270 leaves a quarter open.
    painter.drawArc(box, -_angle * 16, 270 * 16);
}
