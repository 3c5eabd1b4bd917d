#include "theme/icons.h"

#include "controls/accessibility.h"
#include "services/log_line.h"
#include "theme/fonts.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSet>

namespace {

const QHash<QString, char32_t>& codepoints()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> names;
        QFile file(QStringLiteral(":/assets/fonts/MaterialIcons-codepoints.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            logLine(QStringLiteral("[Icons] Cannot read the icon names"));
            // The empty table is kept for the rest of the run, so the file is not tried again and
            // later lookups find nothing.
            return names;
        }
        while (!file.atEnd()) {
            // A usable line is a name, one space and a hexadecimal code: "name e000" gives 0xE000.
            // Other lines leave ok false and are skipped.
            const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
            bool ok = false;
            const uint code = fields.size() == 2 ? fields.at(1).toUInt(&ok, 16) : 0;
            if (ok) {
                names.insert(QString::fromLatin1(fields.at(0)), static_cast<char32_t>(code));
            }
        }
        return names;
    }();
    return table;
}

void reportUnknown(const QString& name)
{
    static QSet<QString> reported;
    if (!reported.contains(name)) {
        reported.insert(name);
        logLine(QStringLiteral("[Icons] Unknown icon: ") + name);
    }
}

} // namespace

bool Icons::has(const QString& name)
{
    return codepoints().contains(name);
}

QString Icons::glyph(const QString& name)
{
    const auto it = codepoints().constFind(name);
    if (it == codepoints().cend()) {
        reportUnknown(name);
        return {};
    }
    const char32_t code = it.value();
    // A code above U+FFFF becomes two QChars, so the result is a string and not a single QChar.
    return QString::fromUcs4(&code, 1);
}

QFont Icons::font(int pixelSize)
{
    Fonts::registerEmbedded();
    QFont font(Fonts::iconFamily());
    font.setPixelSize(pixelSize);
    // Keeps Qt from borrowing a missing character from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QPixmap Icons::pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio)
{
    // Size 20 at ratio 2.0 allocates 40 by 40 pixels, while painting still uses coordinates from 0
    // to 20.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    const QString character = glyph(name);
    if (character.isEmpty()) {
        return pixmap;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font(size));
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, character);
    return pixmap;
}

QIcon Icons::icon(const QString& name, const QColor& colour, int size)
{
    return QIcon(pixmap(name, colour, size));
}

QIcon Icons::icon(const QString& name, const QColor& colour, const QColor& disabled, int size)
{
    QIcon icon(pixmap(name, colour, size));
    icon.addPixmap(pixmap(name, disabled, size), QIcon::Disabled);
    return icon;
}

QLabel* Icons::label(const QString& name, QRgb colour, int size)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("icon_") + name);
    label->setPixmap(pixmap(name, QColor::fromRgba(colour), size));
    label->setFixedSize(size, size);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    // An icon beside a text says nothing of its own to a screen reader.
    Accessibility::setDecorative(label);
    return label;
}
