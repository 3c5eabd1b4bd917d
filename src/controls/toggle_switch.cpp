/*
 * Paints an on/off switch by hand on top of a checkable QAbstractButton, which supplies the
 * toggling by mouse and keyboard. The fixed size keeps layouts from stretching the track.
 */
#include "controls/toggle_switch.h"

#include "theme/tokens.h"

#include <QPainter>

namespace {
constexpr int kWidth = 50;
constexpr int kHeight = 28;
constexpr int kKnobInset = 4;
} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QAbstractButton(parent)
    , _accent(Colour::kSecondary)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ToggleSwitch::setAccent(QRgb colour)
{
    _accent = colour;
    update();
}

QSize ToggleSwitch::sizeHint() const
{
    return {kWidth, kHeight};
}

bool ToggleSwitch::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.5);
    }
    // The one-pixel inset leaves room for the focus ring: 50 by 28 becomes a track of 48 by 26
    // with radius 13.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(hasFocus() ? QPen(Theme::colour(Colour::kFocusRing), 2) : Qt::NoPen);
    painter.setBrush(Theme::colour(isChecked() ? _accent : Colour::kSwitchTrack));
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 2 * kKnobInset;
    // The knob is 26 - 8 = 18 wide, so x is 49 - 4 - 18 = 27 when on and 1 + 4 = 5 when off.
    const qreal x = isChecked() ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colour(Colour::kSwitchKnob));
    painter.drawEllipse(QRectF(x, track.top() + kKnobInset, knob, knob));
}
