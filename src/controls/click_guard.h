#pragma once

class QAbstractButton;

namespace ClickGuard {

// A double click on `button` counts as one click: the second press of the pair
// is dropped. For buttons that start work, where a fast answer would otherwise
// let the second click start it again.
void singleClicks(QAbstractButton* button);

} // namespace ClickGuard
