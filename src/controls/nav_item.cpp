#include "controls/nav_item.h"

#include "theme/tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kAnimationMs = 200;
constexpr int kRadius = 12;
} // namespace

NavItem::NavItem(QString id, QString icon, QString label, Style style, QWidget* parent)
    : QAbstractButton(parent)
    , _pageId(std::move(id))
    , _icon(std::move(icon))
    , _style(style)
{
    setObjectName(QStringLiteral("navItem_") + _pageId);
    setText(label);
    setToolTip(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    _animation.setDuration(kAnimationMs);
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QSize NavItem::sizeHint() const
{
    return {200, _style == Style::Sidebar ? 44 : 48};
}

void NavItem::setSelected(bool selected)
{
    if (_selected == selected) {
        return;
    }
    _selected = selected;
    animateTo(selected ? 1 : 0, _hoverLevel);
}

void NavItem::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    _hovered = true;
    animateTo(_selectedLevel, 1);
}

void NavItem::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    _hovered = false;
    animateTo(_selectedLevel, 0);
}

void NavItem::animateTo(qreal selected, qreal hovered)
{
    const qreal fromSelected = _selectedLevel;
    const qreal fromHover = _hoverLevel;
    _animation.stop();
    disconnect(&_animation, &QVariantAnimation::valueChanged, this, nullptr);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& value) {
        const qreal t = value.toReal();
        _selectedLevel = fromSelected + (selected - fromSelected) * t;
        _hoverLevel = fromHover + (hovered - fromHover) * t;
        update();
    });
    if (!isVisible()) {
        _selectedLevel = selected;
        _hoverLevel = hovered;
        update();
        return;
    }
    _animation.start();
}

void NavItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(4, 2, -4, -2);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);

    if (_style == Style::Sidebar) {
        if (_hoverLevel > 0 && _selectedLevel < 1) {
            painter.fillPath(shape, QColor(255, 255, 255, static_cast<int>(14 * _hoverLevel * (1 - _selectedLevel))));
        }
        if (_selectedLevel > 0) {
            // Soft violet glow under the gradient.
            for (int i = 3; i >= 1; --i) {
                QPainterPath glow;
                glow.addRoundedRect(box.adjusted(-i, -i + 2, i, i + 2), kRadius + i, kRadius + i);
                painter.fillPath(glow, QColor(139, 92, 246, static_cast<int>(22 * _selectedLevel)));
            }
            QLinearGradient gradient(box.topLeft(), box.topRight());
            QColor indigo = QColor::fromRgba(AppTheme::kPrimary);
            QColor violet = QColor::fromRgba(AppTheme::kSecondary);
            indigo.setAlphaF(static_cast<float>(_selectedLevel));
            violet.setAlphaF(static_cast<float>(_selectedLevel));
            gradient.setColorAt(0, indigo);
            gradient.setColorAt(1, violet);
            painter.fillPath(shape, gradient);
        }
    } else if (_selected) {
        QColor indigo = QColor::fromRgba(AppTheme::kPrimary);
        indigo.setAlpha(70);
        painter.fillPath(shape, indigo);
    }
    if (hasFocus()) {
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.drawPath(shape);
    }

    const int padding = 14;
    QFont iconFont = font();
    iconFont.setPixelSize(17);
    painter.setFont(iconFont);
    painter.setPen(Qt::white);
    const QRect iconRect(static_cast<int>(box.left()) + padding, 0, 24, height());
    painter.drawText(iconRect, Qt::AlignVCenter | Qt::AlignLeft, _icon);

    QFont labelFont = font();
    labelFont.setPixelSize(14);
    labelFont.setWeight(_selected ? QFont::DemiBold : QFont::Medium);
    painter.setFont(labelFont);
    const QColor labelColor =
        _selected ? QColor(Qt::white) : QColor::fromRgba(_style == Style::Sidebar ? 0xFFC9D1E8 : AppTheme::kOnSurface);
    painter.setPen(labelColor);
    const QRect labelRect =
        QRect(iconRect.right() + 10, 0, static_cast<int>(box.right()) - iconRect.right() - 10 - padding, height());
    painter.drawText(labelRect, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, labelRect.width()));
}
