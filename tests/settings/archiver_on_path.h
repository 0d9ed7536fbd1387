// A stand-in archiver for the tests of package member lists.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "support/test_files.h"

namespace settingstest {

// Puts an archiver first on the PATH that appends every member list it is
// given to a capture file (each list followed by a line "--") and then runs
// the real one; or, with realArchiver empty, no archiver at all.
class ArchiverOnPath {
public:
    ArchiverOnPath(const QString &folder, const QString &realArchiver) : oldPath_(qgetenv("PATH"))
    {
        capture_ = folder + "/lists.txt";
        if (!realArchiver.isEmpty()) {
            const QString script = folder + "/7za";
            testsupport::WriteFile(script, ("#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in @*) /bin/cat \"${a#@}\" >> '" + capture_
                               + "'; echo -- >> '" + capture_ + "';; esac; done\nexec '" + realArchiver
                               + "' \"$@\"\n")
                                  .toUtf8());
            QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", folder.toUtf8());
    }
    ~ArchiverOnPath() { qputenv("PATH", oldPath_); }

    // Every list captured so far, as the bytes the archiver read.
    QByteArray Raw() const { return testsupport::ReadFile(capture_); }

private:
    QByteArray oldPath_;
    QString capture_;
};

}  // namespace settingstest
