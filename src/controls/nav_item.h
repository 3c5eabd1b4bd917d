#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// One menu entry of the sidebar or the drawer: icon and label. In the drawer
// the selected entry tints its own background; in the sidebar the sidebar
// draws the selection under the entries (so that it can move between them)
// and the entry only turns its text white. Both react to the pointer. A label
// too long for one line wraps to two.
class NavItem final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Style { Sidebar, Drawer };

    // `icon` is an Icons name.
    NavItem(QString id, QString icon, QString label, Style style, QWidget* parent = nullptr);

    static constexpr int kRadius = 12;
    // The entry's shape inside its rectangle.
    static QRectF shapeIn(const QRect& rect) { return QRectF(rect).adjusted(4, 2, -4, -2); }

    const QString& id() const { return _pageId; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    // Where the label is painted, and in which font.
    QRect labelRect() const { return _labelRect(rect()); }
    QFont labelFont() const { return _labelFont(); }

    QSize sizeHint() const override;
    // One line of label, or two when it does not fit in `width`.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont _labelFont() const;
    QRect _labelRect(const QRect& area) const;

    QString _pageId;
    QString _icon;
    Style _style;
    bool _selected = false;
    qreal _hoverLevel = 0; // 0..1, animated
    QVariantAnimation _hover;
};
