#include "controls/sidebar.h"

#include "controls/accessibility.h"
#include "controls/brand.h"
#include "i18n/translations.h"
#include "models/m1lhao_rules.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QFrame* separatorLine()
{
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("menuSeparator"));
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("QFrame#menuSeparator { background: %1; margin: 6px 14px; }").arg(Theme::css(Colour::kDivider)));
    return line;
}

// The sidebar's selection: the indigo-to-violet gradient with a soft violet glow.
class SelectionHighlight final : public QWidget {
public:
    explicit SelectionHighlight(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("menuSelection"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The highlight is given an entry's own geometry, so the same shapeIn() makes it match the
        // shape of that entry.
        const QRectF box = NavItem::shapeIn(rect());
        // Three nested layers, the widest first: a translucent colour adds up where they overlap,
        // so the glow fades outwards. It sits 2 px low: for i = 3 the box grows by 3 px at each
        // side, 1 px at the top and 5 px at the bottom.
        for (int i = 3; i >= 1; --i) {
            QPainterPath glow;
            glow.addRoundedRect(box.adjusted(-i, -i + 2, i, i + 2), NavItem::kRadius + i, NavItem::kRadius + i);
            painter.fillPath(glow, Theme::colour(Colour::kGlow));
        }
        QLinearGradient gradient(box.topLeft(), box.topRight());
        gradient.setColorAt(0, Theme::colour(Colour::kGradientStart));
        gradient.setColorAt(1, Theme::colour(Colour::kGradientEnd));
        QPainterPath shape;
        shape.addRoundedRect(box, NavItem::kRadius, NavItem::kRadius);
        painter.fillPath(shape, gradient);
    }
};

} // namespace

Sidebar::Sidebar(NavItem::Style style, QString selected, QList<NavEntry> menu, Select onSelect, QWidget* parent)
    : QFrame(parent)
    , _style(style)
    , _selected(std::move(selected))
    , _menu(std::move(menu))
    , _onSelect(std::move(onSelect))
{
    const bool sidebar = style == NavItem::Style::Sidebar;
    setObjectName(sidebar ? QStringLiteral("sidebar") : QStringLiteral("drawer"));
    setFixedWidth(sidebar ? kWidth : kDrawerWidth);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sidebar { background: %1; border-right: 1px solid %2; } #drawer { background: %3; }")
                      .arg(Theme::css(Colour::kChrome), Theme::css(Colour::kHairline), Theme::css(Colour::kDrawer)));
    _build();
}

bool Sidebar::showsMillionaireItem(const std::optional<QString>& country, bool detectionFinished,
                                   const QString& language)
{
    if (detectionFinished && country) {
        return M1lhaoRules::hasGame(country);
    }
    return language != u"de" && language != u"it";
}

void Sidebar::_build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Space::kS, Space::kL + 2, Space::kS, Space::kM);
    column->setSpacing(Space::kXS);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(Space::kM - 2, 0, 0, 0);
    header->setSpacing(Space::kM - 2);
    auto* logo = new QLabel;
    logo->setPixmap(Brand::logo(48));
    Accessibility::setDecorative(logo);
    logo->setFixedSize(48, 48);
    header->addWidget(logo);
    header->addWidget(new BrandTitle(20, 14));
    header->addStretch(1);
    column->addLayout(header);
    if (_style == NavItem::Style::Drawer) {
        column->addWidget(separatorLine());
    } else {
        column->addSpacing(Space::kL + 2);
    }

    _list = new QWidget;
    _list->setObjectName(QStringLiteral("menuList"));
    _list->installEventFilter(this);
    _items = new QVBoxLayout(_list);
    _items->setContentsMargins(0, 0, 0, 0);
    _items->setSpacing(Space::kXXS);
    if (_style == NavItem::Style::Sidebar) {
        _selection = new SelectionHighlight(_list);
        _selection->hide();
        _slide = new QPropertyAnimation(_selection, "geometry", this);
        _slide->setDuration(kSlideMs);
        _slide->setEasingCurve(QEasingCurve::OutCubic);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(_list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    column->addWidget(scroll, 1);
    _rebuildItems();
}

void Sidebar::_rebuildItems()
{
    // A layout item does not own its widget, so both are deleted. The closing stretch has no
    // widget, and deleting null does nothing.
    while (QLayoutItem* item = _items->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _entries.clear();
    const bool drawer = _style == NavItem::Style::Drawer;
    bool pendingSeparator = false;
    for (const NavEntry& entry : _menu) {
        if (entry.isSeparator()) {
            // A separator is only noted here and drawn before the next listed entry. So none
            // stands first or last, and two around an unlisted entry become one: A, line,
            // unlisted, line, B gives A, line, B.
            pendingSeparator = !_entries.isEmpty();
            continue;
        }
        if (entry.id == u"m1lhao" && !drawer &&
            !showsMillionaireItem(_country, _detectionFinished, AppTranslations::currentLanguage())) {
            continue;
        }
        if (pendingSeparator) {
            _items->addWidget(separatorLine());
            pendingSeparator = false;
        }
        auto* item = new NavItem(entry.id, entry.icon, AppTranslations::get(entry.labelKey), _style);
        item->setSelected(entry.id == _selected);
        // The id is copied into the handler, since `entry` is only a reference for the length of
        // the loop.
        connect(item, &NavItem::clicked, this, [this, id = entry.id] {
            if (_onSelect) {
                _onSelect(id);
            }
        });
        _items->addWidget(item);
        _entries.append(item);
    }
    _items->addStretch(1);
    _placeSelection(false);
}

NavItem* Sidebar::item(const QString& id) const
{
    for (const auto& entry : _entries) {
        if (entry && entry->id() == id) {
            return entry;
        }
    }
    return nullptr;
}

bool Sidebar::isListed(const QString& id) const
{
    return item(id) != nullptr;
}

void Sidebar::setSelected(const QString& id)
{
    if (id == _selected) {
        return;
    }
    // Kept even when no such entry is listed: all marks are then cleared, and a later rebuild
    // marks the entry if it appears.
    _selected = id;
    for (const auto& entry : _entries) {
        if (entry) {
            entry->setSelected(entry->id() == id);
        }
    }
    _placeSelection(isVisible());
}

// During a slide this is the place reached so far, not the target. In the drawer it is empty, as
// there is no highlight.
QRect Sidebar::selectionGeometry() const
{
    return _selection && _selection->isVisible() ? _selection->geometry() : QRect();
}

void Sidebar::_placeSelection(bool animated)
{
    if (!_selection) {
        return;
    }
    // Entries just made have no place until the layout has run, so a pending layout is done now,
    // before geometry() is read below.
    _list->layout()->activate();
    const NavItem* selected = item(_selected);
    if (!selected) {
        _slide->stop();
        _selection->hide();
        return;
    }
    const QRect target = selected->geometry();
    _selection->lower();
    // A new selection slides from where the highlight is drawn now, even in the middle of an
    // earlier slide. Otherwise it jumps to the target, unless a slide is running: then only the
    // end moves, so that a change of layout does not cut the slide short.
    if (animated && _selection->isVisible() && _selection->geometry() != target) {
        _slide->stop();
        _slide->setStartValue(_selection->geometry());
        _slide->setEndValue(target);
        _slide->start();
    } else if (_slide->state() != QAbstractAnimation::Running) {
        _selection->setGeometry(target);
    } else {
        _slide->setEndValue(target);
    }
    _selection->show();
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _list && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        _placeSelection(false);
    }
    // The event is passed on, so the list still handles its own resize and layout.
    return QFrame::eventFilter(watched, event);
}

bool Sidebar::focusNextPrevChild(bool next)
{
    if (_style == NavItem::Style::Sidebar) {
        return QFrame::focusNextPrevChild(next);
    }
    // The drawer lies over the page: Tab goes round its own entries.
    QList<NavItem*> items;
    for (const auto& entry : _entries) {
        if (entry && entry->isVisible()) {
            items.append(entry);
        }
    }
    // True without moving the focus: with nothing to go to, Tab must still not reach the page
    // behind.
    if (items.isEmpty()) {
        return true;
    }
    const qsizetype at = items.indexOf(qobject_cast<NavItem*>(QApplication::focusWidget()));
    const qsizetype count = items.size();
    // Adding count - 1 steps back without going negative. With 5 entries, back from 0 gives (0 +
    // 4) % 5 = 4 and forward from 4 gives 0. If the focus is on none of them, the first is taken
    // in both directions.
    const qsizetype target = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    items.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Sidebar::setDetectedCountry(std::optional<QString> country)
{
    _country = std::move(country);
    _detectionFinished = true;
    _rebuildItems();
}
