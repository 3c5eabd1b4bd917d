#include "controls/ball_painter.h"

#include "controls/key_display.h"
#include "controls/star_clipper.h"
#include "theme/tokens.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

QLinearGradient downwards(const QRectF& box, QRgb top, QRgb bottom)
{
    // Runs from corner to corner, so the colours change diagonally and not straight down.
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, Theme::colour(top));
    gradient.setColorAt(1, Theme::colour(bottom));
    return gradient;
}

QFont labelFont(qreal side)
{
    // The label scales with the item: a side of 30 gives size 12.
    QFont font = Theme::font({static_cast<int>(side * 0.4), QFont::ExtraBold});
    return font;
}

} // namespace

namespace BallPainter {

void ball(QPainter& painter, const QRectF& box, int value)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(downwards(box, Colour::kBall, Colour::kBallDeep));
    painter.drawEllipse(box);
    painter.setPen(Theme::colour(Colour::kBallText));
    painter.setFont(labelFont(box.height()));
    painter.drawText(box, Qt::AlignCenter, KeyDisplay::twoDigitLabel(value));
    painter.restore();
}

void star(QPainter& painter, const QRectF& box, int value)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline = StarClipper().getClip(box.size());
    outline.translate(box.topLeft());
    painter.fillPath(outline, downwards(box, Colour::kStar, Colour::kStarBottom));
    painter.setPen(Theme::colour(Colour::kTextOnStar));
    QFont font = labelFont(box.height());
    font.setPixelSize(std::max(8, font.pixelSize() - 2));
    painter.setFont(font);
    // The star's body sits a little below its box's centre.
    painter.drawText(box.adjusted(0, box.height() * 0.08, 0, 0), Qt::AlignCenter, KeyDisplay::twoDigitLabel(value));
    painter.restore();
}

QList<QRect> layout(int numbers, int stars, int side, int width)
{
    QList<QRect> boxes;
    const int groupGap = side / 2;
    int x = 0;
    int y = 0;
    const int total = numbers + stars;
    for (int i = 0; i < total; ++i) {
        const int gap = i == 0 ? 0 : (i == numbers ? groupGap : kSpacing);
        // A wrapped item drops its gap. With side 30 and width 100, items start at 0, 35 and 70,
        // and the fourth goes to x 0, y 35. Testing x > 0 keeps an item wider than the line from
        // wrapping forever downwards before it is placed.
        if (x > 0 && x + gap + side > width) {
            x = 0;
            y += side + kSpacing;
        } else {
            x += gap;
        }
        boxes.append(QRect(x, y, side, side));
        x += side;
    }
    return boxes;
}

int height(int numbers, int stars, int side, int width)
{
    const QList<QRect> boxes = layout(numbers, stars, side, width);
    // QRect's bottom is its last inside pixel, hence the 1. An empty key still takes one line.
    return boxes.isEmpty() ? side : boxes.last().bottom() + 1;
}

int key(QPainter& painter, const QRect& area, const QList<int>& numbers, const QList<int>& stars, int side)
{
    const QList<QRect> boxes =
        layout(static_cast<int>(numbers.size()), static_cast<int>(stars.size()), side, area.width());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRect box = boxes[i].translated(area.topLeft());
        if (i < numbers.size()) {
            ball(painter, box, numbers[i]);
        } else {
            // Boxes come in layout's order, numbers first, so stars are indexed from where the
            // numbers end.
            star(painter, box, stars[i - numbers.size()]);
        }
    }
    return boxes.isEmpty() ? side : boxes.last().bottom() + 1;
}

} // namespace BallPainter
