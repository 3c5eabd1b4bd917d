#pragma once

#include <QString>

namespace server {

// The service's folders and files are its own: folders 0700, files 0600.
namespace PrivateFiles {

// Creates the folder, and any missing parent, with mode 0700. An existing
// folder is left as it is; when others may enter it, one warning line says so.
bool makeFolder(const QString& path, QString* error);
// Creates the file empty with mode 0600 when missing; an existing file of
// this user that others may read or write is made 0600.
bool makeFile(const QString& path, QString* error);
// As makeFile for an existing file; nothing when the file does not exist.
bool restrictIfPresent(const QString& path, QString* error);

} // namespace PrivateFiles

} // namespace server
