/*
 * Computes the corners of a star and joins them into a closed path.
 */
#include "controls/star_clipper.h"

#include <cmath>
#include <numbers>

StarClipper::StarClipper(int points, double innerRatio)
    : _points(points)
    , _innerRatio(innerRatio)
{
}

QPolygonF StarClipper::vertices(const QSizeF& box) const
{
    const double outer = box.width() / 2.0;
    const double inner = outer * _innerRatio;
    const QPointF centre(box.width() / 2.0, box.height() / 2.0);
    QPolygonF polygon;
    polygon.reserve(2 * _points);
    for (int i = 0; i < 2 * _points; ++i) {
        // In a 20 × 20 box with the default shape the radii are 10 and 5.5: vertex 0 lies at (10,
        // 0), vertex 5 at (10, 15.5).
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = i * std::numbers::pi / _points - std::numbers::pi / 2.0;
        polygon.append(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return polygon;
}

QPainterPath StarClipper::getClip(const QSizeF& box) const
{
    const QPolygonF polygon = vertices(box);
    QPainterPath path;
    // With zero points there is no first vertex to start from, so the path stays empty.
    if (polygon.isEmpty()) {
        return path;
    }
    path.moveTo(polygon.first());
    for (qsizetype i = 1; i < polygon.size(); ++i) {
        path.lineTo(polygon.at(i));
    }
    path.closeSubpath();
    return path;
}
