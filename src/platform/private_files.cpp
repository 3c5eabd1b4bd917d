#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The umask, read without changing it where the system tells it (Linux);
// elsewhere set and put back at once.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) {
                    return static_cast<mode_t>(mask);
                }
            }
        }
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}
#endif

} // namespace

bool PrivateFiles::makeFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(absolute).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent != absolute && !makeFolder(parent)) {
        return false;
    }
    if (QDir().mkdir(absolute, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return true;
    }
    // Made meanwhile by someone else: fine as it is.
    return QFileInfo(absolute).isDir();
#else
    return QDir().mkpath(path);
#endif
}

QFileDevice::Permissions PrivateFiles::filePermissions()
{
    QFileDevice::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
#ifdef Q_OS_UNIX
    const mode_t mask = currentUmask();
    if ((mask & S_IRUSR) != 0) {
        permissions &= ~QFileDevice::Permissions(QFile::ReadOwner);
    }
    if ((mask & S_IWUSR) != 0) {
        permissions &= ~QFileDevice::Permissions(QFile::WriteOwner);
    }
#endif
    return permissions;
}

bool PrivateFiles::restrict(QFileDevice& file)
{
#ifdef Q_OS_UNIX
    return file.setPermissions(filePermissions());
#else
    Q_UNUSED(file);
    return true;
#endif
}
