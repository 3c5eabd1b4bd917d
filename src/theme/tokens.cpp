#include "theme/tokens.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

qreal& systemPoints()
{
    static qreal points = Theme::kReferencePoints;
    return points;
}

} // namespace

void Theme::setSystemPointSize(qreal points)
{
    if (points > 0) {
        systemPoints() = points;
    }
}

qreal Theme::systemPointSize()
{
    return systemPoints();
}

qreal Theme::points(int designPixels)
{
    // 96 logical pixels to the inch, 72 points: a pixel is 0.75 points at the reference font.
    const qreal scaled = designPixels * 0.75 * systemPoints() / kReferencePoints;
    return std::max(kMinimumPoints, std::round(scaled * 4) / 4);
}

namespace {
bool lightTheme = false;
} // namespace

bool Theme::isLight()
{
    return lightTheme;
}

void Theme::setLight(bool light)
{
    lightTheme = light;
}

QColor Theme::colour(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

QString Theme::css(QRgb rgba)
{
    return QColor::fromRgba(rgba).name(qAlpha(rgba) == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QString Theme::css(const TextStyle& style)
{
    return QStringLiteral("font-size: %1pt; font-weight: %2;")
        .arg(points(style.pixelSize))
        .arg(static_cast<int>(style.weight));
}

QString Theme::textCss(const TextStyle& style, QRgb colour)
{
    return QStringLiteral("color: %1; %2 background: transparent;").arg(css(colour), css(style));
}

QFont Theme::font(const TextStyle& style)
{
    QFont font(AppTheme::fontFamily());
    font.setPointSizeF(points(style.pixelSize));
    font.setWeight(style.weight);
    return font;
}

QFont Theme::shapeFont(int pixelSize, QFont::Weight weight)
{
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void Theme::setText(QLabel* label, const TextStyle& style, QRgb colour)
{
    // Replaces the label's whole style sheet, so earlier rules set on it are lost.
    label->setStyleSheet(textCss(style, colour));
}

void Theme::setKind(QWidget* widget, const char* kind)
{
    widget->setProperty("kind", QString::fromLatin1(kind));
    // Selectors such as [kind="accent"] are evaluated at polishing, so a changed property shows
    // only after this pair of calls.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QRgb Theme::over(QRgb top, QRgb base)
{
    const double alpha = qAlpha(top) / 255.0;
    const auto mix = [alpha](int a, int b) {
        // Adding 0.5 makes the cast round: 200 at alpha 51 over 100 gives 40 + 80 = 120. The
        // result is opaque, whatever the base's alpha.
        return static_cast<int>(a * alpha + b * (1.0 - alpha) + 0.5);
    };
    return qRgb(mix(qRed(top), qRed(base)), mix(qGreen(top), qGreen(base)), mix(qBlue(top), qBlue(base)));
}
