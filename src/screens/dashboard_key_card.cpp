#include "screens/dashboard_key_card.h"

#include "theme/tokens.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Premultiplied pixels blurred by three box passes each way, which together
// approach a Gaussian of the given sigma; outside the image counts as clear.
void gaussianBlur(QImage& image, double sigma)
{
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0 || sigma <= 0) {
        return;
    }
    std::vector<QRgb> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Rows are copied one by one into a packed array, so the passes need not know the image's
        // row stride. The image must have 32 bits per pixel.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], image.constScanLine(y),
                    static_cast<std::size_t>(w) * sizeof(QRgb));
    }
    // Three odd box widths are chosen so that their combined spread comes close to sigma. For
    // sigma 12 the ideal width is the root of 577, about 24.02; 24 is even, so `lower` becomes 23.
    // The count is -144 / -96 = 1.5, rounded to 2: two boxes of 23 and one of 25, with radii 11,
    // 11 and 12. A very small sigma gives width 1 and radius 0, which leaves the pixels as they
    // are.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    lower -= lower % 2 == 0 ? 1 : 0;
    const int lowerCount = static_cast<int>(
        std::lround((12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0)));

    std::vector<QRgb> line;
    const auto pass = [&](int radius, bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        const auto at = [&](int lineIndex, int i) -> QRgb& {
            const int x = horizontal ? i : lineIndex;
            const int y = horizontal ? lineIndex : i;
            return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        };
        const int window = 2 * radius + 1;
        line.resize(static_cast<std::size_t>(length));
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i) {
                // Results are written back into `pixels`, so the line is copied first; otherwise
                // the window would read values that are already blurred.
                line[static_cast<std::size_t>(i)] = at(l, i);
            }
            std::array<int, 4> sum{};
            const auto add = [&](int i, int sign) {
                if (i < 0 || i >= length) {
                    return;
                }
                const QRgb p = line[static_cast<std::size_t>(i)];
                sum[0] += sign * qAlpha(p);
                sum[1] += sign * qRed(p);
                sum[2] += sign * qGreen(p);
                sum[3] += sign * qBlue(p);
            };
            for (int i = -radius; i <= radius; ++i) {
                add(i, 1);
            }
            // The sum slides along: after each pixel the one leaving on the left is taken off and
            // the one entering on the right is added, so the cost doesn't grow with the radius.
            // The divisor stays the full window even at the ends, which fades them. Dividing all
            // channels alike, rounding down, keeps each colour no larger than its alpha, as
            // premultiplied pixels require.
            for (int i = 0; i < length; ++i) {
                at(l, i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int box = 0; box < 3; ++box) {
        const int radius = ((box < lowerCount ? lower : lower + 2) - 1) / 2;
        pass(radius, true);
        pass(radius, false);
    }
    for (int y = 0; y < h; ++y) {
        std::memcpy(image.scanLine(y), &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)],
                    static_cast<std::size_t>(w) * sizeof(QRgb));
    }
}

// Two glowing gold arcs along the left and right edges of a card of the given
// size, bulging towards the edge; the glow is strongest at the card's edge.
class SideArcsPainter {
public:
    static void paint(QPainter& painter, const QSizeF& size, qreal pixelRatio)
    {
        _drawSideArc(painter, size, pixelRatio, true);
        _drawSideArc(painter, size, pixelRatio, false);
    }

private:
    static constexpr qreal kInset = 24;
    static constexpr qreal kEndInset = 16;
    static constexpr qreal kBulge = 6;
    static constexpr qreal kGlowWidth = 20;
    static constexpr qreal kGlowSigma = 12;
    static constexpr qreal kLineWidth = 3;

    static void _drawSideArc(QPainter& painter, const QSizeF& size, qreal pixelRatio, bool left)
    {
        const qreal w = size.width();
        const qreal h = size.height();
        painter.save();
        painter.setClipRect(QRectF(0, 0, w, h));

        const qreal x0 = left ? kInset : w - kInset;
        QPainterPath arc;
        arc.moveTo(x0, kEndInset);
        arc.quadTo(left ? -kBulge : w + kBulge, h / 2, x0, h - kEndInset);

        // The glow is drawn into a strip around the arc, blurred, then laid on the card.
        const qreal reach = 3 * kGlowSigma;
        const qreal stripWidth = kInset + kGlowWidth / 2 + 2 * reach;
        const QRectF strip(left ? -reach : w - kInset - kGlowWidth / 2 - reach, -reach, stripWidth, h + 2 * reach);
        QImage glow((strip.size() * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        glow.fill(Qt::transparent);
        {
            QPainter glowPainter(&glow);
            glowPainter.setRenderHint(QPainter::Antialiasing);
            glowPainter.scale(pixelRatio, pixelRatio);
            glowPainter.translate(-strip.topLeft());
            QLinearGradient across(left ? w : 0, h / 2, left ? 0 : w, h / 2);
            QColor gold = Theme::colour(Colour::kGold);
            gold.setAlpha(0);
            across.setColorAt(0.0, gold);
            gold.setAlphaF(0.2F);
            across.setColorAt(0.5, gold);
            gold.setAlphaF(0.4F);
            across.setColorAt(1.0, gold);
            glowPainter.strokePath(arc, QPen(QBrush(across), kGlowWidth));
        }
        gaussianBlur(glow, kGlowSigma * pixelRatio);
        painter.drawImage(strip, glow);

        const QRgb kClearGold = Colour::kBall & 0x00FFFFFF;
        const std::array<QRgb, 7> kLineColours{kClearGold,    Colour::kBallDeep, Colour::kBall, Colour::kBallGlowBright,
                                               Colour::kBall, Colour::kBallDeep, kClearGold};
        QLinearGradient down(0, 0, 0, h);
        for (std::size_t i = 0; i < kLineColours.size(); ++i) {
            down.setColorAt(static_cast<qreal>(i) / 6.0, QColor::fromRgba(kLineColours[i]));
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(arc, QPen(QBrush(down), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        painter.restore();
    }
};

} // namespace

DashboardKeyCard::DashboardKeyCard(QWidget* parent)
    : Card(Look::Glass, parent)
{
    setObjectName(QStringLiteral("mainKeyCard"));
    setRadius(kRadius);
}

void DashboardKeyCard::setSideArcs(bool shown)
{
    _sideArcs = shown;
    const int inset = shown ? kInsetWide : kInsetNarrow;
    setPadding(inset, kInsetVertical);
    update();
}

void DashboardKeyCard::paintEvent(QPaintEvent* event)
{
    Card::paintEvent(event);
    if (!_sideArcs) {
        return;
    }
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // An empty layer has size 0 by 0, so the first paint of a sized card builds it; a resize or a
    // move to a screen with another ratio usually changes the product and rebuilds it.
    if (_arcsLayer.size() != size() * ratio) {
        _arcsLayer = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        _arcsLayer.setDevicePixelRatio(ratio);
        _arcsLayer.fill(Qt::transparent);
        QPainter arcs(&_arcsLayer);
        SideArcsPainter::paint(arcs, size(), ratio);
        // The card's rounded corners bound what it holds, the arcs' glow included.
        QImage mask(_arcsLayer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(ratio);
        mask.fill(Qt::transparent);
        {
            QPainter shape(&mask);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.setPen(Qt::NoPen);
            shape.setBrush(Qt::white);
            shape.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
        }
        // DestinationIn keeps the arcs only where the mask is opaque and scales them by its alpha
        // on the smoothed corner edges.
        arcs.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        arcs.drawImage(QPointF(0, 0), mask);
    }
    painter.drawImage(QPointF(0, 0), _arcsLayer);
}
