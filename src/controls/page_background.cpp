#include "controls/page_background.h"

#include "theme/tokens.h"

#include <QLinearGradient>
#include <QPainter>

// The gradient runs between the corners of the area passed in, so a caller that passes only part
// of a page gets all three colours there.
void PageBackground::paint(QPainter& painter, const QRect& area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, Theme::colour(Colour::kPageGradientStart));
    gradient.setColorAt(0.5, Theme::colour(Colour::kPageGradientMiddle));
    gradient.setColorAt(1, Theme::colour(Colour::kPageGradientEnd));
    painter.fillRect(area, gradient);
}
