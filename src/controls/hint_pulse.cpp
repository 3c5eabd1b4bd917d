#include "controls/hint_pulse.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <numbers>

HintPulse::HintPulse(QWidget* target)
    : QGraphicsEffect(target)
    , _target(target)
{
    _timer.setInterval(kFrameMs);
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &HintPulse::frame);
    target->setGraphicsEffect(this);
    target->installEventFilter(this);
    _clock.start();
    followRunning();
}

double HintPulse::opacityAt(qint64 ms)
{
    const qint64 period = 2LL * kHalfPeriodMs;
    const qint64 into = ((ms % period) + period) % period;
    // Eased in and out like a sine: 0 at the low end, 1 at the high end.
    const double t = static_cast<double>(into <= kHalfPeriodMs ? into : period - into) / kHalfPeriodMs;
    const double eased = (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
    return kLow + (kHigh - kLow) * eased;
}

void HintPulse::showPhase(qint64 ms)
{
    // Steps the eye cannot tell apart are not drawn.
    const double next = opacityAt(ms);
    if (std::abs(next - _opacity) < 0.002) {
        return;
    }
    _opacity = next;
    update();
}

void HintPulse::frame()
{
    showPhase(_clock.elapsed());
}

void HintPulse::followRunning()
{
    watchWindow();
    const bool onScreen = _target->isVisible() && !(_window && _window->isMinimized());
    if (onScreen && !_timer.isActive()) {
        _timer.start();
    } else if (!onScreen && _timer.isActive()) {
        _timer.stop();
    }
}

void HintPulse::watchWindow()
{
    QWidget* window = _target->window();
    if (window == _window || window == _target) {
        return;
    }
    if (_window) {
        _window->removeEventFilter(this);
    }
    _window = window;
    _window->installEventFilter(this);
}

bool HintPulse::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::ParentChange:
        followRunning();
        break;
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutRequest:
    case QEvent::ScreenChangeInternal:
        if (watched == _target) {
            _picture = QPixmap();
        }
        break;
    default:
        break;
    }
    return QGraphicsEffect::eventFilter(watched, event);
}

void HintPulse::draw(QPainter* painter)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    if (_picture.isNull() || !qFuzzyCompare(_pictureRatio, ratio)) {
        _picture = sourcePixmap(Qt::LogicalCoordinates, &_offset, QGraphicsEffect::NoPad);
        _pictureRatio = ratio;
        ++_pictures;
    }
    painter->save();
    painter->setOpacity(painter->opacity() * _opacity);
    painter->drawPixmap(_offset, _picture);
    painter->restore();
}
