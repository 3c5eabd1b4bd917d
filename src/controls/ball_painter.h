#pragma once

#include <QList>
#include <QRect>

class QPainter;

// Small numbered balls and stars painted straight onto a list item: a list
// of many keys paints these instead of holding one widget per ball. Gold
// circles for numbers, pink five-pointed stars for stars, labels with two digits.
namespace BallPainter {

inline constexpr int kSpacing = 5;

void ball(QPainter& painter, const QRectF& box, int value);
void star(QPainter& painter, const QRectF& box, int value);

// The key's numbers then its stars (a wider gap between the two), from the
// left in lines no wider than `width`, each item `side` square.
QList<QRect> layout(int numbers, int stars, int side, int width);
// The height `layout` takes.
int height(int numbers, int stars, int side, int width);
// Paints the key from the top left of `area`; returns the height used.
int key(QPainter& painter, const QRect& area, const QList<int>& numbers, const QList<int>& stars, int side);

} // namespace BallPainter
