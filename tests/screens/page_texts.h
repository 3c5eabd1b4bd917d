#pragma once

// What a window shows in words, and which of its texts are not shown whole: the checks
// shared by the walks over every page in each language.

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace PageTexts {

// The texts of one language in both catalogues, read from their sources.
QSet<QString> catalogueTexts(const QString& language);
// The texts that only the other languages' catalogues hold.
QSet<QString> foreignTexts(const QString& language);
// Labels, buttons, tabs and field hints that `window` shows, as plain text.
QStringList shownTexts(const QWidget* window);
// Every text of `window` that is not shown whole (shortened with "…", wider than its control,
// pushed out of sight sideways), with where it is.
QStringList cutTexts(const QWidget* window, const QSet<QString>& catalogue);

} // namespace PageTexts
