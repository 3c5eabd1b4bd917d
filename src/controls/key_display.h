#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

// One EuroMillions key drawn as a centred, wrapping row: gold numbered balls, a
// "+" and pink numbered stars. Without numbers or without stars it shows the
// placeholder row instead: five empty balls, "+", two empty stars.
//
// The row keeps kShadowMarginX free left and right and kShadowMarginY above and
// below so the drop shadows are not cut. Each ball and star is a child named "keyBall" / "keyStar" whose
// accessible name is its label ("07", or "--" for a placeholder); assistive technology
// reads the whole key as one phrase instead of one ball at a time.
class KeyDisplay final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kItemSpacing = 6;
    static constexpr int kLineSpacing = 8;
    static constexpr int kShadowMarginX = 4;
    static constexpr int kShadowMarginY = 10;

    explicit KeyDisplay(QWidget* parent = nullptr);
    KeyDisplay(std::optional<QList<int>> numbers, std::optional<QList<int>> stars, bool compact = false,
               QWidget* parent = nullptr);

    void setKey(std::optional<QList<int>> numbers, std::optional<QList<int>> stars);

    const std::optional<QList<int>>& numbers() const { return _numbers; }
    const std::optional<QList<int>>& stars() const { return _stars; }
    bool isCompact() const { return _compact; }
    // True while numbers or stars are absent.
    bool isEmpty() const { return !_numbers || !_stars; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Sizing and label rules, in logical pixels.
    static int ballDiameter(int numberCount, bool compact);
    static int starSide(int starCount, bool compact);
    static int labelFontSize(int side);
    static int starLabelFontSize(int side) { return labelFontSize(side) - 2; }
    static int ballShadowBlur(int diameter);
    static int starShadowBlur(int side);
    static QString twoDigitLabel(int value);

    // Places items of the given sizes in lines no wider than `width`, each line
    // centred, items centred vertically in their line. The first line starts at y 0.
    // The items from `keepTogetherFrom` on (the "+" and the stars) move to a new
    // line together rather than leave one of them behind.
    static QList<QRect> flow(const QList<QSize>& sizes, int width, int spacing = kItemSpacing,
                             int lineSpacing = kLineSpacing, qsizetype keepTogetherFrom = -1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
    void resizeEvent(QResizeEvent* event) override;

private:
    void _rebuild();
    void _placeItems();
    QList<QSize> _itemSizes() const;
    qsizetype _plusIndex() const;

    std::optional<QList<int>> _numbers;
    std::optional<QList<int>> _stars;
    bool _compact = false;
    QList<QWidget*> _items;
};
