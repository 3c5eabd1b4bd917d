#pragma once

#include <QFrame>

#include <optional>

class QVBoxLayout;

// The one card of the interface: a rounded panel that holds a column of
// content. Every card, info box and dialog panel is a Card.
//   Plain  — a faint white tint with a hairline border (cards on a page)
//   Glass  — a frosted vertical gradient (the key card)
//   Tinted — a tint of one colour with a border of it (notices, errors)
//   Solid  — the opaque surface colour (dialog panels)
//   Panel  — a translucent dark blue with a faint border (settings and account pages)
// A card that takes the keyboard focus draws the focus ring on its border.
class Card : public QFrame {
    Q_OBJECT

public:
    enum class Look { Plain, Glass, Tinted, Solid, Panel };

    explicit Card(Look look = Look::Plain, QWidget* parent = nullptr);

    // How strongly a tinted card shows its colour: fill and border alpha. The
    // fill stays light enough for secondary text on it to keep 4.5:1 in a dialog.
    static constexpr int kTintAlpha = 20;
    static constexpr int kTintBorderAlpha = 90;
    // A tinted card's fill over an opaque background.
    static QRgb tintedFill(QRgb colour, QRgb background);

    // The column that holds the content, inset by the padding.
    QVBoxLayout* body() const { return _body; }

    Look look() const { return _look; }
    // Tinted cards: the colour of the tint and border (alpha is chosen here).
    void setTint(QRgb colour);
    // Plain, Glass and Solid cards: a border of this colour instead of the look's own.
    void setBorder(QRgb colour);
    void setRadius(int radius);
    int radius() const { return _radius; }
    void setPadding(int padding);
    void setPadding(int horizontal, int vertical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look _look;
    QRgb _tint;
    std::optional<QRgb> _border;
    int _radius;
    QVBoxLayout* _body = nullptr;
};
