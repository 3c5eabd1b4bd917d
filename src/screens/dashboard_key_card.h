#pragma once

#include <QFrame>
#include <QImage>

// The dashboard's frosted key card. With side arcs (the wide layout) it paints
// two glowing gold arcs along its left and right edges behind its content and
// insets the content by kInsetWide so the arcs stay clear of the balls;
// without them the inset is kInsetNarrow. The card's layout is the caller's.
class DashboardKeyCard final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kInsetWide = 60;
    static constexpr int kInsetNarrow = 20;
    static constexpr int kInsetVertical = 24;
    static constexpr int kRadius = 24;

    explicit DashboardKeyCard(QWidget* parent = nullptr);

    // Needs the card's layout to be set.
    void setSideArcs(bool shown);
    bool hasSideArcs() const { return _sideArcs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _sideArcs = false;
    QImage _arcsLayer; // painted once per size
};
