#pragma once

#include "controls/nav_entry.h"
#include "controls/nav_item.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStringList>

#include <functional>
#include <optional>

class QVBoxLayout;

// The menu of the shell: a fixed sidebar on wide windows, or the list inside
// the drawer on narrow ones. Lists the pages that exist, in menu order.
//
// In the sidebar the selection is one gradient under the entries that slides
// to the newly selected entry. In the drawer Tab stays among its entries.
class Sidebar final : public QFrame {
    Q_OBJECT

public:
    using Select = std::function<void(const QString& id)>;

    // `menu` lists the entries in menu order, separators included. The sidebar's
    // page hands it the detected country (setDetectedCountry); the drawer shows
    // the M1lhão entry always.
    Sidebar(NavItem::Style style, QString selected, QList<NavEntry> menu, Select onSelect, QWidget* parent = nullptr);

    static constexpr int kWidth = 220;
    static constexpr int kDrawerWidth = 260;
    static constexpr int kSlideMs = 200;

    // Whether the sidebar lists the M1lhão page: by the detected country once
    // detection has finished with one, otherwise unless the language is German or Italian.
    static bool showsMillionaireItem(const std::optional<QString>& country, bool detectionFinished,
                                     const QString& language);

    void setDetectedCountry(std::optional<QString> country);
    bool isListed(const QString& id) const;
    NavItem* item(const QString& id) const;

    // Marks another entry as selected; the sidebar's selection slides there.
    void setSelected(const QString& id);
    // Where the sidebar's selection is drawn (empty when no listed entry is selected).
    QRect selectionGeometry() const;
    // The selection's slide from one entry to another (tests move it by hand).
    QAbstractAnimation* selectionSlide() const { return _slide; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _build();
    void _rebuildItems();
    void _placeSelection(bool animated);

    NavItem::Style _style;
    QString _selected;
    QList<NavEntry> _menu;
    Select _onSelect;
    std::optional<QString> _country;
    bool _detectionFinished = false;
    QWidget* _list = nullptr;
    QVBoxLayout* _items = nullptr;
    QList<QPointer<NavItem>> _entries;
    QWidget* _selection = nullptr;
    QPropertyAnimation* _slide = nullptr;
};
