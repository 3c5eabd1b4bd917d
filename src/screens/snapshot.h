#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Renders screens offscreen into PNG files, for looking at what users see:
// every entry at 1280×800 and 480×800, in Portuguese and English.
namespace Snapshot {

struct Entry {
    QString name;
    // Builds the screen; the window it returns is shown, left to load for
    // `settleMs`, grabbed and deleted.
    std::function<QWidget*()> create;
    int settleMs = 1200;
    // Runs once the screen is shown (e.g. to open a drawer or a dialog).
    std::function<void(QWidget*)> prepare;
};

int run(const QString& folder, const QList<Entry>& entries);

} // namespace Snapshot
