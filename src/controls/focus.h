#pragma once

class QWidget;

// Where the keyboard starts on a page or in a dialog.
namespace Focus {

// The first text field, menu or spin box inside `container` in Tab order, else
// its first control that takes Tab; none when nothing inside takes focus.
QWidget* firstField(const QWidget* container);
// Puts the focus there; false when there is nowhere to put it.
bool moveToFirstField(const QWidget* container);

} // namespace Focus
