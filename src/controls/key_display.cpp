#include "controls/key_display.h"

#include "controls/accessibility.h"
#include "controls/star_clipper.h"
#include "theme/tokens.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kPlusFontSize = 20;
constexpr int kPlusPadding = 4;
constexpr int kShadowOffset = 3;
constexpr int kEmptyBorder = 2;

const QString& placeholderLabel()
{
    static const QString text = QStringLiteral("--");
    return text;
}

QColor withOpacity(QRgb rgb, double opacity)
{
    QColor colour = QColor::fromRgba(rgb);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

// Sized in pixels, like the balls and stars, so a label keeps fitting its shape whatever the
// screen's DPI.
QFont pixelFont(int pixelSize, QFont::Weight weight)
{
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QLinearGradient verticalGradient(int height, QRgb top, QRgb middle, QRgb bottom)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0.0, QColor::fromRgba(top));
    gradient.setColorAt(0.5, QColor::fromRgba(middle));
    gradient.setColorAt(1.0, QColor::fromRgba(bottom));
    return gradient;
}

// The widget takes ownership of its effect and can have only one. The shadow reaches beyond the
// widget's own rectangle, which is why KeyDisplay keeps kShadowMarginX and kShadowMarginY free
// around the items.
void addDropShadow(QWidget* widget, QRgb colour, int blur)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(withOpacity(colour, 0.4));
    shadow->setOffset(0, kShadowOffset);
    shadow->setBlurRadius(blur);
    widget->setGraphicsEffect(shadow);
}

// A gold ball, or its outlined placeholder.
class BallItem final : public QWidget {
public:
    BallItem(std::optional<int> value, int diameter, QWidget* parent)
        : QWidget(parent)
        , _value(value)
        , _fontSize(KeyDisplay::labelFontSize(diameter))
    {
        setObjectName(QStringLiteral("keyBall"));
        setAccessibleName(_label());
        setFixedSize(diameter, diameter);
        if (_value) {
            addDropShadow(this, Colour::kBall, KeyDisplay::ballShadowBlur(diameter));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        if (_value) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(verticalGradient(height(), Colour::kBallTop, Colour::kBall, Colour::kBallBottom));
            painter.drawEllipse(box);
            painter.setPen(Theme::colour(Colour::kBallText));
        } else {
            // Half of the 2-pixel pen falls on each side of the path, so moving it in by 1 keeps
            // the ring inside the widget.
            const qreal inset = kEmptyBorder / 2.0;
            painter.setPen(QPen(withOpacity(Colour::kBall, 0.3), kEmptyBorder));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
            painter.setPen(withOpacity(Colour::kBall, 0.4));
        }
        painter.setFont(pixelFont(_fontSize, QFont::Black));
        painter.drawText(box, Qt::AlignCenter, _label());
    }

private:
    QString _label() const { return _value ? KeyDisplay::twoDigitLabel(*_value) : placeholderLabel(); }

    std::optional<int> _value;
    int _fontSize;
};

// A pink star in the StarClipper outline, or its placeholder: a 2-pixel border
// along the inside of the outline.
class StarItem final : public QWidget {
public:
    StarItem(std::optional<int> value, int side, QWidget* parent)
        : QWidget(parent)
        , _value(value)
        , _fontSize(KeyDisplay::starLabelFontSize(side))
    {
        setObjectName(QStringLiteral("keyStar"));
        setAccessibleName(_value ? KeyDisplay::twoDigitLabel(*_value) : placeholderLabel());
        setFixedSize(side, side);
        if (_value) {
            addDropShadow(this, Colour::kStar, KeyDisplay::starShadowBlur(side));
            auto* label = new QLabel(KeyDisplay::twoDigitLabel(*_value), this);
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(rect());
            label->setStyleSheet(Theme::textCss({_fontSize, QFont::Black}, Colour::kTextOnStar));
            auto* textShadow = new QGraphicsDropShadowEffect(label);
            textShadow->setColor(Theme::colour(Colour::kTextShadow));
            textShadow->setOffset(0, 1);
            textShadow->setBlurRadius(4);
            label->setGraphicsEffect(textShadow);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath star = StarClipper().getClip(size());
        if (_value) {
            painter.fillPath(star,
                             verticalGradient(height(), Colour::kStarTop, Colour::kStarMiddle, Colour::kStarBottom));
            return;
        }
        // The pen is twice the border width and centred on the outline. Clipping to the star cuts
        // off the outer half, so of 4 pixels the inner 2 remain. The clip is lifted before the
        // dashes are drawn.
        painter.setClipPath(star);
        painter.strokePath(
            star, QPen(withOpacity(Colour::kStar, 0.3), 2 * kEmptyBorder, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setClipping(false);
        painter.setPen(withOpacity(Colour::kStar, 0.4));
        painter.setFont(pixelFont(_fontSize, QFont::Black));
        painter.drawText(rect(), Qt::AlignCenter, placeholderLabel());
    }

private:
    std::optional<int> _value;
    int _fontSize;
};

// Its fixed size comes from the font metrics with 4 pixels of padding at each side, so measuring
// and painting must use the same _font().
class PlusItem final : public QWidget {
public:
    explicit PlusItem(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("keyPlus"));
        const QFontMetrics metrics(_font());
        setFixedSize(metrics.horizontalAdvance(QLatin1Char('+')) + 2 * kPlusPadding, metrics.height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Theme::colour(Colour::kTextSecondary));
        painter.setFont(_font());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("+"));
    }

private:
    static QFont _font() { return pixelFont(kPlusFontSize, QFont::Bold); }
};

} // namespace

KeyDisplay::KeyDisplay(QWidget* parent)
    : KeyDisplay(std::nullopt, std::nullopt, false, parent)
{
}

KeyDisplay::KeyDisplay(std::optional<QList<int>> numbers, std::optional<QList<int>> stars, bool compact,
                       QWidget* parent)
    : QWidget(parent)
    , _numbers(std::move(numbers))
    , _stars(std::move(stars))
    , _compact(compact)
{
    Accessibility::install();
    setObjectName(QStringLiteral("keyDisplay"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    _rebuild();
}

void KeyDisplay::setKey(std::optional<QList<int>> numbers, std::optional<QList<int>> stars)
{
    _numbers = std::move(numbers);
    _stars = std::move(stars);
    _rebuild();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    Accessibility::send(renamed);
}

// Steps down as the count grows: 5 numbers give 52, 7 give 46, 8 give 40 and 10 give 36. The
// compact sizes stop shrinking at 24, from 8 numbers on.
int KeyDisplay::ballDiameter(int numberCount, bool compact)
{
    if (numberCount <= 5) {
        return compact ? 32 : 52;
    }
    if (numberCount <= 7) {
        return compact ? 28 : 46;
    }
    if (numberCount <= 9) {
        return compact ? 24 : 40;
    }
    return compact ? 24 : 36;
}

int KeyDisplay::starSide(int starCount, bool compact)
{
    if (starCount <= 2) {
        return compact ? 34 : 56;
    }
    if (starCount <= 4) {
        return compact ? 30 : 48;
    }
    if (starCount <= 6) {
        return compact ? 26 : 42;
    }
    return compact ? 26 : 38;
}

// The thresholds are lower bounds, so a side between two steps gets the smaller font: 36 falls
// below 40 and gets 14, the same as 32.
int KeyDisplay::labelFontSize(int side)
{
    if (side >= 52) {
        return 20;
    }
    if (side >= 46) {
        return 18;
    }
    if (side >= 40) {
        return 16;
    }
    if (side >= 32) {
        return 14;
    }
    if (side >= 28) {
        return 12;
    }
    return 10;
}

int KeyDisplay::ballShadowBlur(int diameter)
{
    return diameter > 40 ? 10 : 6;
}

int KeyDisplay::starShadowBlur(int side)
{
    return side > 42 ? 10 : 6;
}

QString KeyDisplay::twoDigitLabel(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Breaks the items into lines greedily, then centres each line in the width and each item in its
// line's height. The result has one rectangle per item, in the same order. With spacing 6 and
// width 400, five 52-pixel balls take 284, and a tail of a 20-pixel plus and two 56-pixel stars
// takes 144; 284 + 6 + 144 = 434 is too wide, so the whole tail moves down. Without that rule the
// second star would stand alone on the next line.
QList<QRect> KeyDisplay::flow(const QList<QSize>& sizes, int width, int spacing, int lineSpacing,
                              qsizetype keepTogetherFrom)
{
    QList<QRect> rects(sizes.size());
    int tailWidth = 0;
    if (keepTogetherFrom >= 0) {
        for (qsizetype i = keepTogetherFrom; i < sizes.size(); ++i) {
            tailWidth += sizes.at(i).width() + (i > keepTogetherFrom ? spacing : 0);
        }
    }
    int y = 0;
    qsizetype start = 0;
    while (start < sizes.size()) {
        // A line takes its first item without checking the width, so the loop moves forward even
        // when the width is zero, negative or smaller than an item.
        int lineWidth = sizes.at(start).width();
        int lineHeight = sizes.at(start).height();
        qsizetype end = start + 1;
        while (end < sizes.size() && lineWidth + spacing + sizes.at(end).width() <= width) {
            // The tail starts a line of its own unless all of it fits on this one.
            if (end == keepTogetherFrom && lineWidth + spacing + tailWidth > width) {
                break;
            }
            lineWidth += spacing + sizes.at(end).width();
            lineHeight = std::max(lineHeight, sizes.at(end).height());
            ++end;
        }
        // An item wider than the line would give a negative start; it is placed at 0 and sticks
        // out to the right.
        int x = std::max(0, (width - lineWidth) / 2);
        for (qsizetype i = start; i < end; ++i) {
            const QSize size = sizes.at(i);
            rects[i] = QRect(QPoint(x, y + (lineHeight - size.height()) / 2), size);
            x += size.width() + spacing;
        }
        y += lineHeight + lineSpacing;
        start = end;
    }
    return rects;
}

// Must match the order in which _rebuild adds the items, because flow keeps everything from this
// index on together.
qsizetype KeyDisplay::_plusIndex() const
{
    return isEmpty() ? 5 : _numbers->size();
}

QList<QSize> KeyDisplay::_itemSizes() const
{
    QList<QSize> sizes;
    sizes.reserve(_items.size());
    for (const QWidget* item : _items) {
        sizes.append(item->size());
    }
    return sizes;
}

// Asks for everything on one line; a narrower width is handled by heightForWidth.
QSize KeyDisplay::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QWidget* item : _items) {
        width += item->width();
        height = std::max(height, item->height());
    }
    width += kItemSpacing * static_cast<int>(std::max<qsizetype>(0, _items.size() - 1));
    return {width + 2 * kShadowMarginX, height + 2 * kShadowMarginY};
}

QSize KeyDisplay::minimumSizeHint() const
{
    // The height comes from heightForWidth once the width is known.
    int widest = 0;
    int tallest = 0;
    for (const QWidget* item : _items) {
        widest = std::max(widest, item->width());
        tallest = std::max(tallest, item->height());
    }
    return {widest + 2 * kShadowMarginX, tallest + 2 * kShadowMarginY};
}

int KeyDisplay::heightForWidth(int width) const
{
    int bottom = 0;
    for (const QRect& rect : flow(_itemSizes(), width - 2 * kShadowMarginX, kItemSpacing, kLineSpacing, _plusIndex())) {
        bottom = std::max(bottom, rect.bottom() + 1);
    }
    return bottom + 2 * kShadowMarginY;
}

void KeyDisplay::paintEvent(QPaintEvent*)
{
    // The key takes the focus after it is made (it is no Tab stop): show where the focus is.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Radius::kControl, Radius::kControl);
    }
}

void KeyDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _placeItems();
}

// The old items are deleted and the list cleared before new ones are made, as the list holds plain
// pointers. The branch for a real key dereferences both _numbers and _stars, so it needs isEmpty()
// to be true when either is absent.
void KeyDisplay::_rebuild()
{
    qDeleteAll(_items);
    _items.clear();
    const int numberCount = _numbers ? static_cast<int>(_numbers->size()) : 5;
    const int starCount = _stars ? static_cast<int>(_stars->size()) : 2;
    const int diameter = ballDiameter(numberCount, _compact);
    const int side = starSide(starCount, _compact);
    if (isEmpty()) {
        for (int i = 0; i < 5; ++i) {
            _items.append(new BallItem(std::nullopt, diameter, this));
        }
        _items.append(new PlusItem(this));
        for (int i = 0; i < 2; ++i) {
            _items.append(new StarItem(std::nullopt, side, this));
        }
    } else {
        for (int number : *_numbers) {
            _items.append(new BallItem(number, diameter, this));
        }
        _items.append(new PlusItem(this));
        for (int star : *_stars) {
            _items.append(new StarItem(star, side, this));
        }
    }
    // Children added to a parent that is already visible stay hidden until they are shown.
    for (QWidget* item : _items) {
        item->show();
    }
    // Placing at once is needed because a rebuild that leaves the widget's size unchanged brings
    // no resizeEvent. updateGeometry then tells the parent layout that the size hints may have
    // changed.
    _placeItems();
    updateGeometry();
}

void KeyDisplay::_placeItems()
{
    const QList<QRect> rects =
        flow(_itemSizes(), width() - 2 * kShadowMarginX, kItemSpacing, kLineSpacing, _plusIndex());
    int bottom = 0;
    for (const QRect& rect : rects) {
        bottom = std::max(bottom, rect.bottom() + 1);
    }
    // Centres the block in spare height. With height 100 and bottom 56 it starts at 22, unless the
    // top margin is larger, which then wins and keeps space for the shadow.
    const int top = std::max(kShadowMarginY, (height() - bottom) / 2);
    for (qsizetype i = 0; i < _items.size(); ++i) {
        _items.at(i)->move(rects.at(i).topLeft() + QPoint(kShadowMarginX, top));
    }
}
