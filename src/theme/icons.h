#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

// The interface's one icon set: Material Icons, embedded with the program.
// Icons are named as in that set ("home", "casino", "hub", "mail",
// "fingerprint"; the full list is assets/fonts/MaterialIcons-codepoints.txt)
// and drawn in one colour at a size in logical pixels. An unknown name draws
// nothing and is logged once.
namespace Icons {

bool has(const QString& name);
// The icon's character in the icon font; empty for an unknown name.
QString glyph(const QString& name);
// The icon font at a pixel size, for painting glyphs directly.
QFont font(int pixelSize);

QPixmap pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio = 2.0);
QIcon icon(const QString& name, const QColor& colour, int size = 20);
// A button icon that turns `disabled` when its button is disabled.
QIcon icon(const QString& name, const QColor& colour, const QColor& disabled, int size = 20);
// A fixed-size label showing the icon.
QLabel* label(const QString& name, QRgb colour, int size);

} // namespace Icons
