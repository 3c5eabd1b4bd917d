#pragma once

#include <QString>

class QLabel;
class QListView;
class QWidget;

// Pieces of the pages that list cards: the list itself and the message shown in its place.
namespace ListPages {

// A borderless list of painted cards, scrolled by pixel, with nothing to select.
QListView* cardList(const QString& objectName);

// A large icon above a centred text (left empty in `text`), for an empty list or a failure.
QWidget* message(const QString& objectName, const QString& icon, QLabel*& text);

} // namespace ListPages
