#pragma once

class QApplication;

// Return and Enter press the focused button, menu entry, switch or chip, as Space
// does. Dialogs keep their own rule (the focused button, else the default one).
namespace ReturnKey {

// Installs the rule for the whole application (once; later calls do nothing).
void install(QApplication& app);

} // namespace ReturnKey
