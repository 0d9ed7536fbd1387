/*
 * Picks the folder for the single-instance files and offers the ownership checks behind that
 * choice. All checks go through Lstat, and the folder choice ends in IsPrivateFolder whichever way
 * it goes.
 */
#include "platform/single_instance_folder.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool Lstat(const QString &path, struct stat &info)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

bool IsPrivateFolder(const QString &path, uid_t uid)
{
    struct stat info {};
    // The mode must match exactly: 0750 fails, and so does 0500.
    return Lstat(path, info) && S_ISDIR(info.st_mode) && info.st_uid == uid && (info.st_mode & 0777) == 0700;
}

bool EntryExists(const QString &path)
{
    struct stat info {};
    return Lstat(path, info);
}

bool IsOwnEntry(const QString &path, mode_t type, uid_t uid)
{
    // S_IFMT cuts the permission bits away, leaving just the file type to compare.
    struct stat info {};
    return Lstat(path, info) && (info.st_mode & S_IFMT) == type && info.st_uid == uid;
}

QString SingleInstanceFolder(const QString &runtimeFolder, const QString &temporaryFolder, uid_t uid)
{
    // An unset variable arrives as an empty string, which is not absolute, so the temporary folder
    // is used.
    if (QDir::isAbsolutePath(runtimeFolder) && IsPrivateFolder(runtimeFolder, uid))
        return runtimeFolder;
    const QString own = temporaryFolder + QStringLiteral("/dorun-") + QString::number(uid);
    const QByteArray name = QFile::encodeName(own);
    // The umask may have left a new folder narrower than 0700; the mode is
    // set through the folder itself, so a link put in its place is not followed.
    if (::mkdir(name.constData(), 0700) == 0) {
        const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0) {
            ::fchmod(folder, 0700);
            ::close(folder);
        }
    }
    // This check decides alone, which is why the results of mkdir, open and fchmod raise no error:
    // a folder left by an earlier run makes mkdir fail and still passes here.
    return IsPrivateFolder(own, uid) ? own : QString();
}

QString SingleInstanceFolder()
{
    return SingleInstanceFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), ::getuid());
}

}  // namespace platform
