#include "theme/labels.h"

#include "i18n/translations.h"

#include <QLabel>

namespace Theme {

QString translated(const char* key)
{
    return AppTranslations::get(QLatin1String(key));
}

QLabel* textLabel(const QString& text, const TextStyle& style, QRgb colour, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    setText(label, style, colour);
    return label;
}

} // namespace Theme
