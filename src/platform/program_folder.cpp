/*
 * Finds the program's data folders, preferring those next to the executable.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString ProgramDir()
{
    QString dir = QCoreApplication::applicationDirPath();
    // Qt gives an empty path while no application object exists.
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
    return dir + '/';
}

QString BesideProgram(const QString &name)
{
    const QString own = ProgramDir() + name;
    if (QFileInfo(own).isDir())
        return own + '/';
    const QString installed = QDir::cleanPath(ProgramDir() + "../share/doruneditor/" + name);
    if (QFileInfo(installed).isDir())
        return installed + '/';
    // With neither folder present the caller still gets a path, which may not exist.
    return own + '/';
}

}  // namespace platform
