#pragma once

#include <QRect>

class QPainter;

// The settings and account pages' background: a diagonal dark gradient from
// the top left to the bottom right, under a centred column of panels.
namespace PageBackground {

// The widest the column of panels grows.
inline constexpr int kColumnWidth = 760;

void paint(QPainter& painter, const QRect& area);

} // namespace PageBackground
