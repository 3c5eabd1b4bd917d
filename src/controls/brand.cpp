/*
 * Draws the brand in two parts: a function that returns the logo as a rounded pixmap, and a widget
 * that paints the two-word name. The widget measures its words with the same two font helpers in
 * sizeHint() and paintEvent(), so the reserved room and the drawn text agree.
 */
#include "controls/brand.h"

#include "theme/tokens.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kGap = 6;
} // namespace

QPixmap Brand::logo(int size)
{
    // Twice as many pixels as the logical size, so the logo stays sharp on high-density screens:
    // size 40 gives an 80 by 80 pixmap with a corner radius of 16 pixels.
    const qreal ratio = 2.0;
    QPixmap source(QStringLiteral(":/assets/images/logo.png"));
    QPixmap rounded(QSize(size, size) * ratio);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, size * ratio, size * ratio), size * ratio * 0.2, size * ratio * 0.2);
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(0, 0, static_cast<int>(size * ratio), static_cast<int>(size * ratio)), source);
    painter.end();
    // Set only after painting, because a painter on a pixmap with a ratio of 2 would work in
    // logical units and double the coordinates used above.
    rounded.setDevicePixelRatio(ratio);
    return rounded;
}

BrandTitle::BrandTitle(int nameSize, int proSize, QWidget* parent)
    : QWidget(parent)
    , _nameSize(nameSize)
    , _proSize(proSize)
{
    setObjectName(QStringLiteral("brandTitle"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont BrandTitle::nameFont() const
{
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(_nameSize);
    font.setWeight(QFont::ExtraBold);
    return font;
}

QFont BrandTitle::proFont() const
{
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(_proSize);
    font.setWeight(QFont::Bold);
    return font;
}

QSize BrandTitle::sizeHint() const
{
    const QFontMetrics name(nameFont());
    const QFontMetrics pro(proFont());
    // The words and the gap must match those in paintEvent(), as the fixed size policy makes this
    // hint the widget's actual size in a layout.
    const int width =
        name.horizontalAdvance(QStringLiteral("Quintara")) + kGap + pro.horizontalAdvance(QStringLiteral("Pro")) + 2;
    return {width, std::max(name.height(), pro.height())};
}

void BrandTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetrics name(nameFont());
    const QFontMetrics pro(proFont());
    // Centres the larger word's ascent and descent in the height: with height 30, ascent 20 and
    // descent 6 the baseline is 22, which leaves 2 pixels above and below. Both words stand on it.
    const int baseline = (height() + name.ascent() - name.descent()) / 2;

    painter.setFont(nameFont());
    painter.setPen(Theme::colour(Colour::kTextStrong));
    painter.drawText(0, baseline, QStringLiteral("Quintara"));

    const int x = name.horizontalAdvance(QStringLiteral("Quintara")) + kGap;
    const int width = pro.horizontalAdvance(QStringLiteral("Pro"));
    QLinearGradient gradient(x, 0, x + width, 0);
    gradient.setColorAt(0, Theme::colour(Colour::kSecondary));
    gradient.setColorAt(1, Theme::colour(Colour::kPink));
    QPainterPath text;
    // Turned into a path so that the gradient, which spans exactly this word's width, fills the
    // letters.
    text.addText(x, baseline, proFont(), QStringLiteral("Pro"));
    painter.fillPath(text, gradient);
}
