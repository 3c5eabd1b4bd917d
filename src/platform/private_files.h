#pragma once

#include <QFileDevice>
#include <QString>

// The program's folders and files are for its user alone: on POSIX folders it
// creates are 0700 and files 0600 (less where the user's umask asks for less).
// Elsewhere the platform's defaults for the user's own folders apply.
namespace PrivateFiles {

// Creates `path` and every missing folder above it, each for the user alone.
// Folders that exist are left as they are. False when it could not be made.
bool makeFolder(const QString& path);

// 0600 without the bits the process's umask takes away.
QFileDevice::Permissions filePermissions();

// Gives a file just opened for writing (a QSaveFile's temporary file too) the
// permissions above. False when the file system refused.
bool restrict(QFileDevice& file);

} // namespace PrivateFiles
