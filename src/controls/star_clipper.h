#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>

// The outline of a pointed star inside a box, used as a clip shape for the
// pink stars of a key.
//
// For a box of width w and height h the outline has 2 × points vertices; vertex
// i lies at angle i·π/points − π/2 (vertex 0 on top, clockwise on screen) at a
// radius of w/2 for even i and ratio·w/2 for odd i, around the box centre. Both
// radii follow the width only, so a box that is not square keeps its outer
// points on a circle of radius w/2.
class StarClipper {
public:
    static constexpr int kPoints = 5;
    static constexpr double kInnerRatio = 0.55;

    explicit StarClipper(int points = kPoints, double innerRatio = kInnerRatio);

    int points() const { return _points; }
    double innerRatio() const { return _innerRatio; }

    QPolygonF vertices(const QSizeF& box) const;
    // The closed outline through the vertices.
    QPainterPath getClip(const QSizeF& box) const;

private:
    int _points;
    double _innerRatio;
};
