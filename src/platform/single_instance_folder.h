// Where a user's single-instance lock and socket live, and the checks that
// keep another local user from planting either. A name in a folder that
// others can write is predictable: whoever makes the lock first would make
// every start end at once, and whoever makes the socket would receive the
// command lines. So the files live only in a folder that the user owns and
// nobody else can enter:
//  - the runtime folder ($XDG_RUNTIME_DIR) when it is absolute and is, itself
//    and not by a symbolic link, a folder of the user with mode 0700;
//  - else "dorun-<uid>" in the temporary folder, made with mode 0700 when
//    missing and then checked the same way;
//  - else none: someone else made that name, it is a link, or its mode lets
//    others in. The caller then runs without a single instance.
// Every check looks at the entry itself (lstat), never through a link.
#pragma once

#include <QString>
#include <sys/types.h>

namespace platform {

// The folder for uid's lock and socket, or empty (see above).
QString SingleInstanceFolder(const QString &runtimeFolder, const QString &temporaryFolder, uid_t uid);
// The same for this process: $XDG_RUNTIME_DIR, the temporary folder, getuid().
QString SingleInstanceFolder();

// True when path is a folder owned by uid with mode 0700.
bool IsPrivateFolder(const QString &path, uid_t uid);
// True when something, a link included, is at path.
bool EntryExists(const QString &path);
// True when path is an entry of the file type (S_IFREG, S_IFSOCK) owned by uid.
bool IsOwnEntry(const QString &path, mode_t type, uid_t uid);

}  // namespace platform
