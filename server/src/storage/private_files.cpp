/*
 * Creates the service's folders and files so that other users are kept out, and takes group and
 * other rights from files that already exist. makeFile() and restrictIfPresent() share open(),
 * differing by O_CREAT alone, and open() passes the descriptor to restrict(). Failures return
 * false with *error set, so error must point to a string.
 */
#include "storage/private_files.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server::PrivateFiles {

namespace {

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Works on the open descriptor, so the file checked is the file changed. Mode 0640 & 0077 leaves
// 0040 and becomes 0600; another user's file is left alone and still returns true.
bool restrict(int fd, const QString& path, QString* error)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        *error = QStringLiteral("cannot inspect %1: %2").arg(path, errnoText());
        return false;
    }
    if ((info.st_mode & kOthers) != 0 && info.st_uid == ::geteuid() && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        *error = QStringLiteral("cannot make %1 private: %2").arg(path, errnoText());
        return false;
    }
    return true;
}

bool open(const QString& path, int flags, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    // No O_TRUNC, so existing content stays; O_NOFOLLOW makes a symbolic link as the last part
    // fail.
    const int fd = ::open(name.constData(), flags | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // A missing file is fine for restrictIfPresent(), the caller without O_CREAT.
        if (errno == ENOENT && (flags & O_CREAT) == 0)
            return true;
        *error = QStringLiteral("cannot open %1: %2").arg(path, errnoText());
        return false;
    }
    const bool ok = restrict(fd, path, error);
    ::close(fd);
    return ok;
}

} // namespace

bool makeFolder(const QString& path, QString* error)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    struct stat info {};
    if (::stat(QFile::encodeName(absolute).constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            *error = QStringLiteral("%1 is not a folder").arg(absolute);
            return false;
        }
        if ((info.st_mode & kOthers) != 0)
            std::fprintf(stderr,
                         "[server] the folder %s is open to other users (mode %03o); chmod 700 keeps it "
                         "private\n",
                         QFile::encodeName(absolute).constData(), static_cast<unsigned>(info.st_mode & 0777));
        return true;
    }
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString prefix;
    for (const QString& part : parts) {
        prefix += u'/' + part;
        const QByteArray name = QFile::encodeName(prefix);
        // For /a/b/c this tries /a, /a/b and /a/b/c; EEXIST passes over the parents already there.
        if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            *error = QStringLiteral("cannot create the folder %1: %2").arg(prefix, errnoText());
            return false;
        }
    }
    return true;
}

bool makeFile(const QString& path, QString* error)
{
    return open(path, O_WRONLY | O_CREAT, error);
}

bool restrictIfPresent(const QString& path, QString* error)
{
    return open(path, O_WRONLY, error);
}

} // namespace server::PrivateFiles
