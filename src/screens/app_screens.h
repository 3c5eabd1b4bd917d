#pragma once

#include "screens/app_window.h"
#include "screens/snapshot.h"

#include <QList>

class AppNavigator;

// Where the screens of the program are registered: the splash, the sign-in
// page, every page of the shell (by page identifier) and what snapshot mode renders.
namespace AppScreens {

AppWindow::Screens application();

// Every screen, page and dialog as `quintara --snapshot` renders them. Each page
// of the shell is rendered as "shell_<id>" without being listed here; entries
// here add the states and dialogs worth looking at. `nowhere` stands in for
// the application window.
QList<Snapshot::Entry> snapshots(AppNavigator& nowhere);

} // namespace AppScreens
