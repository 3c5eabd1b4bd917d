#include "controls/nav_item.h"

#include "controls/accessibility.h"
#include "i18n/app_texts.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kAnimationMs = 200;
constexpr int kPadding = 14;
constexpr int kIconSize = 20;
} // namespace

NavItem::NavItem(QString id, QString icon, QString label, Style style, QWidget* parent)
    : QAbstractButton(parent)
    , _pageId(std::move(id))
    , _icon(std::move(icon))
    , _style(style)
{
    setObjectName(QStringLiteral("navItem_") + _pageId);
    setText(label);
    Accessibility::setToolTip(this, label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(heightForWidth(200));
    _hover.setDuration(kAnimationMs);
    connect(&_hover, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _hoverLevel = value.toReal();
        update();
    });
}

QSize NavItem::sizeHint() const
{
    return {200, height()};
}

void NavItem::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // The height follows the width the menu gives.
    const int wanted = heightForWidth(width());
    if (wanted != height()) {
        setFixedHeight(wanted);
    }
}

QFont NavItem::_labelFont() const
{
    QFont label = Theme::font(Font::kMenu);
    if (_selected) {
        label.setWeight(QFont::DemiBold);
    }
    return label;
}

QRect NavItem::_labelRect(const QRect& area) const
{
    const QRectF box = shapeIn(area);
    const int left = static_cast<int>(box.left()) + kPadding + kIconSize + 12;
    return {left, area.top(), static_cast<int>(box.right()) - left - kPadding, area.height()};
}

int NavItem::heightForWidth(int width) const
{
    // A label too long for one line takes two (a large system font, a long translation).
    const int single = _style == Style::Sidebar ? 44 : 48;
    const QFontMetrics metrics(_labelFont());
    const QRect room = _labelRect(QRect(0, 0, width, single));
    const int needed = metrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, text()).height();
    return std::max(single, needed + 2 * kPadding - 4);
}

void NavItem::setSelected(bool selected)
{
    if (_selected != selected) {
        _selected = selected;
        // Said after the name, in the user's language.
        setAccessibleDescription(selected ? AppTexts::get("a11y_current_page") : QString());
        setFixedHeight(heightForWidth(width() > 0 ? width() : 200));
        update();
    }
}

void NavItem::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    _hover.stop();
    // Starts from the level reached so far, so a pointer that returns halfway through a fade
    // causes no jump.
    _hover.setStartValue(_hoverLevel);
    _hover.setEndValue(1.0);
    _hover.start();
}

void NavItem::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    _hover.stop();
    _hover.setStartValue(_hoverLevel);
    _hover.setEndValue(0.0);
    _hover.start();
}

void NavItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = shapeIn(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);

    if (_style == Style::Drawer && _selected) {
        painter.fillPath(shape, Theme::colour(Colour::kSelectionTint));
    } else if (!_selected && _hoverLevel > 0) {
        QColor hover = Theme::colour(Colour::kHover);
        hover.setAlphaF(hover.alphaF() * static_cast<float>(_hoverLevel));
        painter.fillPath(shape, hover);
    }
    if (hasFocus()) {
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.drawPath(shape);
    }

    // The sidebar's selected item lies on the sidebar's gradient (white ink in both themes).
    const QColor ink =
        Theme::colour(_selected ? (_style == Style::Sidebar ? Colour::kTextOnPrimary : Colour::kTextStrong)
                      : _style == Style::Sidebar ? Colour::kTextSoft
                                                 : Colour::kText);
    const QRect iconRect(static_cast<int>(box.left()) + kPadding, (height() - kIconSize) / 2, kIconSize, kIconSize);
    painter.setFont(Icons::font(kIconSize));
    painter.setPen(ink);
    painter.drawText(iconRect, Qt::AlignCenter, Icons::glyph(_icon));

    painter.setFont(_labelFont());
    const QRect labelRect = _labelRect(rect());
    painter.drawText(labelRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());
}
