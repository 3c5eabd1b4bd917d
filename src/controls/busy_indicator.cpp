#include "controls/busy_indicator.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int kStepDegrees = 360 / BusyIndicator::kSteps;
constexpr int kArcDegrees = 270;

void drawArc(QPainter& painter, int step, int size, QRgb colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(colour), std::max(2.0, size / 8.0), Qt::SolidLine, Qt::RoundCap));
    const qreal inset = std::max(2.0, size / 8.0);
    const QRectF box(inset, inset, size - 2 * inset, size - 2 * inset);
    painter.drawArc(box, -step * kStepDegrees * 16, kArcDegrees * 16);
}

} // namespace

BusyIndicator::BusyIndicator(int size, QRgb colour, QWidget* parent)
    : QWidget(parent)
    , _colour(colour)
{
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(size, size);
    _timer = new QTimer(this);
    _timer->setInterval(kStepMs);
    connect(_timer, &QTimer::timeout, this, [this] {
        ++_step;
        update();
    });
}

QPixmap BusyIndicator::frame(int step, int size, QRgb colour, qreal pixelRatio)
{
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawArc(painter, step, size, colour);
    return pixmap;
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawArc(painter, _step, width(), _colour);
}

void BusyIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _timer->start();
}

void BusyIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _timer->stop();
}
