/*
 * Paints a rounded panel whose pen and brush depend on its look, behind a column layout that holds
 * the content. The setters for tint, border and radius store a value and ask for a repaint, while
 * padding goes straight to the layout's margins. paintEvent() then combines the look, the optional
 * border and the focus state.
 */
#include "controls/card.h"

#include "theme/tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Replaces whatever alpha the colour had, so a tint always shows at the strength chosen here.
QColor withAlpha(QRgb colour, int alpha)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlpha(alpha);
    return c;
}

} // namespace

Card::Card(Look look, QWidget* parent)
    : QFrame(parent)
    , _look(look)
    , _tint(Colour::kPrimary)
    , _radius(look == Look::Tinted ? Radius::kControl : Radius::kCard)
{
    setObjectName(QStringLiteral("card"));
    // Must exist before setPadding() below, which writes to its margins.
    _body = new QVBoxLayout(this);
    _body->setSpacing(Space::kM);
    setPadding(look == Look::Tinted ? Space::kM : Space::kL);
}

// Uses the same alpha as the fill in paintEvent(), for callers that need the resulting colour as a
// single value.
QRgb Card::tintedFill(QRgb colour, QRgb background)
{
    return Theme::over(withAlpha(colour, kTintAlpha).rgba(), background);
}

void Card::setTint(QRgb colour)
{
    _tint = colour;
    update();
}

void Card::setBorder(QRgb colour)
{
    _border = colour;
    update();
}

void Card::setRadius(int radius)
{
    _radius = radius;
    update();
}

void Card::setPadding(int padding)
{
    setPadding(padding, padding);
}

void Card::setPadding(int horizontal, int vertical)
{
    _body->setContentsMargins(horizontal, vertical, horizontal, vertical);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide is centred on its path, so the half-pixel inset puts the line on whole
    // pixels: on a card 100 wide the left line covers 0 to 1 and the right one 99 to 100.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (_look) {
    case Look::Plain:
        painter.setPen(QPen(Theme::colour(Colour::kCardBorder), 1));
        painter.setBrush(Theme::colour(Colour::kCardFill));
        break;
    case Look::Glass: {
        QLinearGradient glass(0, 0, 0, height());
        glass.setColorAt(0, Theme::colour(Colour::kGlassTop));
        glass.setColorAt(1, Theme::colour(Colour::kGlassBottom));
        painter.setPen(QPen(Theme::colour(Colour::kGlassBorder), 1));
        painter.setBrush(glass);
        break;
    }
    case Look::Tinted:
        painter.setPen(QPen(withAlpha(_tint, kTintBorderAlpha), 1));
        painter.setBrush(withAlpha(_tint, kTintAlpha));
        break;
    case Look::Solid:
        painter.setPen(QPen(Theme::colour(Colour::kCardBorder), 1));
        painter.setBrush(Theme::colour(Colour::kSurface));
        break;
    case Look::Panel:
        painter.setPen(QPen(Theme::colour(Colour::kPanelBorder), 1));
        painter.setBrush(Theme::colour(Colour::kPanelFill));
        break;
    }
    // Replaces only the pen, after the look has chosen its own. A tinted card ignores it, as its
    // border follows the tint.
    if (_border && _look != Look::Tinted) {
        painter.setPen(QPen(Theme::colour(*_border), 1));
    }
    painter.drawRoundedRect(box, _radius, _radius);
    // Drawn last, over the normal border. The ring is 2 pixels wide, so an inset of 1 keeps it
    // inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), _radius, _radius);
    }
}
