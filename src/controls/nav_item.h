#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// One menu entry of the sidebar or the drawer: icon and label. The selected
// entry is highlighted; the sidebar's style also reacts to the pointer.
class NavItem final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Style { Sidebar, Drawer };

    NavItem(QString id, QString icon, QString label, Style style, QWidget* parent = nullptr);

    const QString& id() const { return _pageId; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animateTo(qreal selected, qreal hovered);

    QString _pageId;
    QString _icon;
    Style _style;
    bool _selected = false;
    bool _hovered = false;
    qreal _selectedLevel = 0; // 0..1, animated
    qreal _hoverLevel = 0;
    QVariantAnimation _animation;
};
