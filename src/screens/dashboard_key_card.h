#pragma once

#include "controls/card.h"
#include "theme/tokens.h"

#include <QImage>

// The dashboard's frosted key card. With side arcs (the wide layout) it paints
// two glowing gold arcs along its left and right edges behind its content and
// insets the content by kInsetWide so the arcs stay clear of the balls;
// without them the inset is kInsetNarrow. Content goes in body().
class DashboardKeyCard final : public Card {
    Q_OBJECT

public:
    static constexpr int kInsetWide = 60;
    static constexpr int kInsetNarrow = 20;
    static constexpr int kInsetVertical = 24;
    static constexpr int kRadius = Radius::kHero;

    explicit DashboardKeyCard(QWidget* parent = nullptr);

    void setSideArcs(bool shown);
    bool hasSideArcs() const { return _sideArcs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _sideArcs = false;
    QImage _arcsLayer; // painted once per size
};
