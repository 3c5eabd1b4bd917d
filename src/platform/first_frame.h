#pragma once

#include <functional>

class QWidget;

// Calls `then` once, as soon as `widget` has been painted for the first time
// and the frame holding it has gone to the window system. Whatever runs before
// (fonts, styles, other start-up steps) is therefore counted in. `then` is not
// called if the widget goes away first.
void afterFirstFrame(QWidget* widget, std::function<void()> then);
