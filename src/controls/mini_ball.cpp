#include "controls/mini_ball.h"

#include "controls/accessibility.h"
#include "theme/tokens.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kRing = 2;
constexpr int kCaptionGap = 3;

} // namespace

MiniBall::MiniBall(int value, Kind kind, int diameter, QWidget* parent)
    : QWidget(parent)
    , _value(value)
    , _kind(kind)
    , _diameter(diameter)
{
    setObjectName(kind == Kind::Star ? QStringLiteral("miniStar") : QStringLiteral("miniBall"));
    setAccessibleName(Accessibility::ballName(value, kind == Kind::Star));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString MiniBall::label(int value, Kind kind)
{
    return kind == Kind::Star ? QString::number(value) : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void MiniBall::setRing(std::optional<QColor> ring)
{
    _ring = ring;
    // No new layout is needed: sizeHint reserves the ring's margin whether or not a ring is set.
    update();
}

void MiniBall::setTwoDigits(bool twoDigits)
{
    _twoDigits = twoDigits;
    update();
}

QString MiniBall::text() const
{
    return label(_value, _twoDigits ? Kind::Number : _kind);
}

void MiniBall::setCaption(const QString& text, QRgb colour)
{
    _caption = text;
    _captionColour = colour;
    setAccessibleName(Accessibility::ballName(_value, _kind == Kind::Star) + QLatin1Char(' ') +
                      QString(text).replace(QLatin1Char('\n'), u' '));
    updateGeometry();
    update();
}

QSize MiniBall::sizeHint() const
{
    const int side = _diameter + 2 * kRing;
    if (_caption.isEmpty()) {
        return {side, side};
    }
    const QFontMetrics metrics(Theme::font(Font::kLabel));
    int width = side;
    const QStringList lines = _caption.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line) + 2);
    }
    // With diameter 24 the ball's area is 24 + 2 * 2 = 28 high; two caption lines of 15 add 3 +
    // 30, giving 61.
    return {width, side + kCaptionGap + static_cast<int>(lines.size()) * metrics.height()};
}

void MiniBall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = _diameter + 2 * kRing;
    const QRectF ball((width() - side) / 2.0 + kRing, kRing, _diameter, _diameter);

    QLinearGradient fill(ball.topLeft(), ball.bottomRight());
    QRgb text = Colour::kBallText;
    switch (_kind) {
    case Kind::Number:
        fill.setColorAt(0, Theme::colour(Colour::kBallTop));
        fill.setColorAt(1, Theme::colour(Colour::kBallDeep));
        break;
    case Kind::Star:
        fill.setColorAt(0, Theme::colour(Colour::kStarBallTop));
        fill.setColorAt(1, Theme::colour(Colour::kStarBallBottom));
        text = Colour::kTextOnStar;
        break;
    case Kind::Hit:
        fill.setColorAt(0, Theme::colour(Colour::kSuccessFill));
        fill.setColorAt(1, Theme::colour(Colour::kHitGreenDeep));
        text = Colour::kTextOnStar;
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(ball);
    const std::optional<QColor> ring = _kind == Kind::Hit ? std::optional(Theme::colour(Colour::kTextStrong)) : _ring;
    if (ring) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(*ring, kRing));
        painter.drawEllipse(ball.adjusted(-kRing / 2.0, -kRing / 2.0, kRing / 2.0, kRing / 2.0));
    }
    QFont font = Theme::font({std::max(9, _diameter * 2 / 5), QFont::ExtraBold});
    painter.setFont(font);
    painter.setPen(Theme::colour(text));
    painter.drawText(ball, Qt::AlignCenter, MiniBall::text());

    if (!_caption.isEmpty()) {
        painter.setFont(Theme::font(Font::kLabel));
        painter.setPen(Theme::colour(_captionColour));
        const QRectF captionArea(0, side + kCaptionGap, width(), height() - side - kCaptionGap);
        painter.drawText(captionArea, Qt::AlignHCenter | Qt::AlignTop, _caption);
    }
}
