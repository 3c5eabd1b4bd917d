#include "controls/hint_pulse.h"

#include <QChildEvent>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <numbers>

#ifndef QUINTARA_HINT_X11
std::unique_ptr<HintScreen> HintScreen::forPlatform()
{
    return nullptr;
}
#endif

HintPulse::HintPulse(QWidget* target, std::unique_ptr<HintScreen> screen)
    : QObject(target)
    , _target(target)
    , _screen(std::move(screen))
{
    _timer.setInterval(kFrameMs);
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &HintPulse::frame);
    _target->installEventFilter(this);
    watchDescendants(_target);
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
    // The painter blends in steps of 1/256: a frame that stays within one
    // step would put the same pixels on screen, and is not drawn.
    const double next = opacityAt(ms);
    if (std::lround(next * 256) == std::lround(_opacity * 256)) {
        return;
    }
    _opacity = next;
    if (!showKeptFrame()) {
        _target->update();
    }
}

void HintPulse::frame()
{
    // On the frame grid, so that a cycle has the same few frames each time round.
    const qint64 step = (_clock.elapsed() + kFrameMs / 2) / kFrameMs;
    showPhase(step * kFrameMs);
}

bool HintPulse::showKeptFrame()
{
    // Both pictures are made by paints: until then the hint is painted.
    if (!_screen || _background.isNull() || _picture.isNull() || _capture != Capture::None) {
        return false;
    }
    QWidget* window = _target->window();
    const qreal ratio = _target->devicePixelRatioF();
    if (window == _target || !qFuzzyCompare(_picture.devicePixelRatio(), ratio) ||
        !qFuzzyCompare(_background.devicePixelRatio(), ratio) || !_screen->accepts(window)) {
        return false;
    }
    const QRect visible = plainView();
    if (visible.isEmpty()) {
        return false;
    }
    const std::pair made{_picture.cacheKey(), _background.cacheKey()};
    if (made != _framesOf) {
        _screen->drop();
        _framesOf = made;
    }
    // Opacities of the frame grid come back every cycle, exactly.
    const int key = static_cast<int>(std::lround(_opacity * 1e6));
    if (!_screen->keeps(key)) {
        _screen->keep(key, composeFrame());
    }
    const auto native = [ratio](QPoint p) {
        return (QPointF(p) * ratio).toPoint();
    };
    const QPoint origin = native(_target->mapTo(window, QPoint()));
    _screen->show(key, window, origin,
                  QRectF(QPointF(visible.topLeft()) * ratio, QSizeF(visible.size()) * ratio).toRect());
    return true;
}

QRect HintPulse::plainView() const
{
    QRect shown = _target->rect();
    for (const QWidget* w = _target; !w->isWindow(); w = w->parentWidget()) {
        // A widget of its own on screen, or an effect over it, would be drawn over.
        if (w->graphicsEffect() || w->internalWinId()) {
            return {};
        }
        const QWidget* parent = w->parentWidget();
        shown.translate(w->pos());
        // Widgets after it among its siblings lie over it.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(shown)) {
                return {};
            }
        }
        shown &= parent->rect();
        if (shown.isEmpty()) {
            return {};
        }
    }
    if (_target->window()->graphicsEffect()) {
        return {};
    }
    return shown;
}

QImage HintPulse::composeFrame() const
{
    // What a paint of the hint lays on the window, as one opaque picture.
    QImage frame(_background.size(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(_background.devicePixelRatio());
    QPainter painter(&frame);
    painter.drawPixmap(0, 0, _background);
    painter.setOpacity(_opacity);
    painter.drawPixmap(0, 0, _picture);
    return frame;
}

void HintPulse::followRunning()
{
    watchAncestors();
    const bool onScreen = _target->isVisible() && !(_window && _window->isMinimized());
    if (onScreen && !_timer.isActive()) {
        _timer.start();
    } else if (!onScreen && _timer.isActive()) {
        _timer.stop();
    }
}

void HintPulse::watchAncestors()
{
    QList<QPointer<QWidget>> chain;
    for (QWidget* w = _target->parentWidget(); w; w = w->parentWidget()) {
        chain.append(w);
        if (w->isWindow()) {
            break;
        }
    }
    if (chain == _ancestors) {
        return;
    }
    for (const QPointer<QWidget>& w : std::as_const(_ancestors)) {
        if (w) {
            w->removeEventFilter(this);
        }
    }
    _ancestors = chain;
    for (const QPointer<QWidget>& w : std::as_const(_ancestors)) {
        w->installEventFilter(this);
    }
    _window = _target->window() == _target ? nullptr : _target->window();
    dropBackground();
}

void HintPulse::watchDescendants(QObject* object)
{
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) {
            child->installEventFilter(this);
            watchDescendants(child);
        }
    }
}

bool HintPulse::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _target) {
        switch (type) {
        case QEvent::Paint:
            // While a picture is made the hint itself adds nothing to it.
            if (_capture == Capture::None) {
                paintHint();
            }
            return true;
        case QEvent::Show:
            dropBackground();
            followRunning();
            break;
        case QEvent::Hide:
        case QEvent::ParentChange:
            followRunning();
            break;
        case QEvent::Move:
            dropBackground();
            break;
        case QEvent::Resize:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutRequest:
        case QEvent::ScreenChangeInternal:
            _picture = QPixmap();
            dropBackground();
            break;
        case QEvent::ChildAdded:
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                child->installEventFilter(this);
                watchDescendants(child);
            }
            break;
        default:
            break;
        }
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && _target->isAncestorOf(widget)) {
        switch (type) {
        case QEvent::Paint:
            // The hint's parts only paint into its picture.
            return _capture != Capture::Hint;
        case QEvent::ChildAdded:
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                child->installEventFilter(this);
                watchDescendants(child);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
            // A part of the hint changed: its picture is made again.
            _picture = QPixmap();
            _target->update();
            break;
        default:
            break;
        }
        return false;
    }
    // An ancestor.
    switch (type) {
    case QEvent::Paint:
        // While the hint is opaque its own rectangle is never part of what an
        // ancestor repaints: a repaint that reaches its edge may have changed
        // what lies behind it too.
        if (_capture == Capture::None && widget) {
            const QRect edge = QRect(_target->mapTo(widget, QPoint()), _target->size()).adjusted(-1, -1, 1, 1);
            if (static_cast<QPaintEvent*>(event)->region().intersects(edge)) {
                renewBackground();
            }
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        dropBackground();
        break;
    case QEvent::Show:
        dropBackground();
        followRunning();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::ParentChange:
        followRunning();
        break;
    default:
        break;
    }
    return false;
}

void HintPulse::makePicture(qreal ratio)
{
    _picture = QPixmap((QSizeF(_target->size()) * ratio).toSize());
    _picture.setDevicePixelRatio(ratio);
    _picture.fill(Qt::transparent);
    // The parts one by one: the hint is being painted, so it cannot be rendered as a whole.
    _capture = Capture::Hint;
    for (QObject* child : _target->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (part && part->isVisible()) {
            part->render(&_picture, part->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    _capture = Capture::None;
    ++_pictures;
}

void HintPulse::dropBackground()
{
    _background = QPixmap();
    _target->setAttribute(Qt::WA_OpaquePaintEvent, false);
    renewBackground();
}

void HintPulse::renewBackground()
{
    if (_backgroundDue) {
        return;
    }
    _backgroundDue = true;
    QMetaObject::invokeMethod(this, &HintPulse::makeBackground, Qt::QueuedConnection);
}

void HintPulse::makeBackground()
{
    _backgroundDue = false;
    QWidget* window = _target->window();
    if (window == _target || !_target->isVisible()) {
        // Hidden: the next showing starts see-through and asks again.
        _background = QPixmap();
        _target->setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    const qreal ratio = _target->devicePixelRatioF();
    QPixmap background((QSizeF(_target->size()) * ratio).toSize());
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::transparent);
    // See-through while it is rendered, so that what lies under it is drawn (and the hint itself is not).
    _target->setAttribute(Qt::WA_OpaquePaintEvent, false);
    _capture = Capture::Background;
    const QRect area(_target->mapTo(window, QPoint()), _target->size());
    window->render(&background, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    _capture = Capture::None;
    _background = background;
    ++_backgrounds;
    // From now on every pixel of the hint comes from its two pictures.
    _target->setAttribute(Qt::WA_OpaquePaintEvent);
    _target->update();
}

void HintPulse::paintHint()
{
    const qreal ratio = _target->devicePixelRatioF();
    if (_picture.isNull() || !qFuzzyCompare(_picture.devicePixelRatio(), ratio)) {
        makePicture(ratio);
    }
    QPainter painter(_target);
    if (!_background.isNull()) {
        painter.drawPixmap(0, 0, _background);
    }
    painter.setOpacity(_opacity);
    painter.drawPixmap(0, 0, _picture);
}
