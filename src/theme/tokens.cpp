#include "theme/tokens.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>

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
    return QStringLiteral("font-size: %1px; font-weight: %2;").arg(style.pixelSize).arg(static_cast<int>(style.weight));
}

QString Theme::textCss(const TextStyle& style, QRgb colour)
{
    return QStringLiteral("color: %1; %2 background: transparent;").arg(css(colour), css(style));
}

QFont Theme::font(const TextStyle& style)
{
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(style.pixelSize);
    font.setWeight(style.weight);
    return font;
}

void Theme::setText(QLabel* label, const TextStyle& style, QRgb colour)
{
    label->setStyleSheet(textCss(style, colour));
}

void Theme::setKind(QWidget* widget, const char* kind)
{
    widget->setProperty("kind", QString::fromLatin1(kind));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QRgb Theme::over(QRgb top, QRgb base)
{
    const double alpha = qAlpha(top) / 255.0;
    const auto mix = [alpha](int a, int b) {
        return static_cast<int>(a * alpha + b * (1.0 - alpha) + 0.5);
    };
    return qRgb(mix(qRed(top), qRed(base)), mix(qGreen(top), qGreen(base)), mix(qBlue(top), qBlue(base)));
}
