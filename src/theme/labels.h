#pragma once

#include "theme/tokens.h"

#include <QString>

class QLabel;

namespace Theme {

// A text of the main catalogue in the current language.
QString translated(const char* key);

// A word-wrapped label in a text style and colour, with an object name when one is given.
QLabel* textLabel(const QString& text, const TextStyle& style, QRgb colour, const QString& name = {});

} // namespace Theme
