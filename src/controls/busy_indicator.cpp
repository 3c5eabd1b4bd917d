#include "controls/busy_indicator.h"

#include "theme/tokens.h"

#include <QPainter>

BusyIndicator::BusyIndicator(int side, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    _timer.setInterval(kStepMs);
    connect(&_timer, &QTimer::timeout, this, [this] {
        _step = (_step + 1) % kSteps;
        update();
    });
}

namespace {

void paintArc(QPainter& painter, const QRectF& area, int step, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = std::max(2.0, area.width() / 10.0);
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(area.adjusted(pen, pen, -pen, -pen), -step * (360 / BusyIndicator::kSteps) * 16, 270 * 16);
}

} // namespace

QPixmap BusyIndicator::frame(int step, int side, const QColor& colour, qreal pixelRatio)
{
    QPixmap pixmap(QSize(side, side) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintArc(painter, QRectF(0, 0, side, side), step, colour);
    return pixmap;
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintArc(painter, rect(), _step, Theme::colour(Colour::kPrimary));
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
