#pragma once

#include <QString>

#include <optional>

// The installed program's version record. On Windows it is the version resource
// of the running executable (what Explorer and "Apps & features" show); a
// program without one, and every other platform, answers the version it was
// built as.
namespace VersionRecord {

QString installedVersion();

#ifdef Q_OS_WIN
// The product version in the version resource of a program file; none when it has no such resource.
std::optional<QString> ofProgramFile(const QString& path);
#endif

// "2.5.9" from a resource's fixed version words 2.5.9.0: the trailing build
// number is left out when it is zero.
QString fromVersionWords(unsigned major, unsigned minor, unsigned patch, unsigned build);

} // namespace VersionRecord
