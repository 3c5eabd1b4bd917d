#include "controls/sidebar.h"

#include "controls/brand.h"
#include "i18n/translations.h"
#include "services/country_detection_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

QFrame* separatorLine()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.08); margin: 6px 14px;"));
    return line;
}

} // namespace

Sidebar::Sidebar(NavItem::Style style, QString selected, QList<NavEntry> menu, Select onSelect, QWidget* parent)
    : QFrame(parent)
    , _style(style)
    , _selected(std::move(selected))
    , _menu(std::move(menu))
    , _onSelect(std::move(onSelect))
{
    setObjectName(style == NavItem::Style::Sidebar ? QStringLiteral("sidebar") : QStringLiteral("drawer"));
    setFixedWidth(style == NavItem::Style::Sidebar ? kWidth : kDrawerWidth);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sidebar { background: #0F1524; border-right: 1px solid rgba(255,255,255,0.06); }"
                                 "#drawer { background: #111A2C; }"));
    _build();
    if (_style == NavItem::Style::Sidebar) {
        _detectCountry();
    }
}

bool Sidebar::showsMillionaireItem(const std::optional<QString>& country, bool detectionFinished,
                                   const QString& language)
{
    if (detectionFinished && country) {
        return CountryDetectionService::hasMillionaireGame(country);
    }
    return language != u"de" && language != u"it";
}

void Sidebar::_build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 18, 8, 12);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 0, 0, 0);
    header->setSpacing(10);
    auto* logo = new QLabel;
    logo->setPixmap(Brand::logo(48));
    logo->setFixedSize(48, 48);
    header->addWidget(logo);
    header->addWidget(new BrandTitle(20, 14));
    header->addStretch(1);
    column->addLayout(header);
    if (_style == NavItem::Style::Drawer) {
        column->addWidget(separatorLine());
    } else {
        column->addSpacing(18);
    }

    auto* list = new QWidget;
    _items = new QVBoxLayout(list);
    _items->setContentsMargins(0, 0, 0, 0);
    _items->setSpacing(2);
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    column->addWidget(scroll, 1);
    _rebuildItems();
}

void Sidebar::_rebuildItems()
{
    while (QLayoutItem* item = _items->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _entries.clear();
    const bool drawer = _style == NavItem::Style::Drawer;
    bool pendingSeparator = false;
    for (const NavEntry& entry : _menu) {
        if (entry.isSeparator()) {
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
        connect(item, &NavItem::clicked, this, [this, id = entry.id] {
            if (_onSelect) {
                _onSelect(id);
            }
        });
        _items->addWidget(item);
        _entries.append(item);
    }
    _items->addStretch(1);
}

bool Sidebar::isListed(const QString& id) const
{
    for (const auto& entry : _entries) {
        if (entry && entry->id() == id) {
            return true;
        }
    }
    return false;
}

void Sidebar::setDetectedCountry(std::optional<QString> country)
{
    _country = std::move(country);
    _detectionFinished = true;
    _rebuildItems();
}

void Sidebar::_detectCountry()
{
    QCoro::connect(CountryDetectionService::instance().detectCountryIfNeeded(), this,
                   [this](std::optional<QString> country) { setDetectedCountry(std::move(country)); });
}
