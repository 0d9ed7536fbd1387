/*
 * Runs LibreOffice once, without a window, to convert one file, and returns the path of the
 * result. Convert finds the program, writes a throwaway profile, starts the process in a session
 * of its own and waits up to the time limit. Start failure, timeout, crash and a non-zero exit
 * code each raise EOfficeProcessError. A run that ends normally without the expected file returns
 * an empty string, which callers must check.
 */
#include "render/office_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <unistd.h>

#include "render/office_errors.h"

namespace render {

namespace {

// Settings of the run's own profile: no macro runs, whatever the document holds.
const char kProfileSettings[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"MacroSecurityLevel\" oor:op=\"fuse\"><value>3</value></prop></item>\n"
    "</oor:items>\n";

void WriteProfile(const QString &profileFolder)
{
    const QString userFolder = profileFolder + "/user";
    QFile settings(userFolder + "/registrymodifications.xcu");
    // The tests run in order: the folder must exist before the file can be opened. The size less 1
    // leaves out the string's terminating zero byte.
    if (!QDir().mkpath(userFolder) || !settings.open(QIODevice::WriteOnly)
        || settings.write(kProfileSettings) != qint64(sizeof(kProfileSettings) - 1)) {
        throw EOfficeProcessError(QString("Could not prepare the LibreOffice profile folder \"%1\".")
                                      .arg(profileFolder));
    }
}

QString Output(QProcess &process)
{
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

}  // namespace

QString TOfficeProcess::FindProgram()
{
    const QString program = QStandardPaths::findExecutable("soffice");
    if (program.isEmpty()) {
        throw EOfficeNotInstalled(
            "LibreOffice (soffice) was not found. Install the Debian packages "
            "libreoffice-writer-nogui and libreoffice-calc-nogui.");
    }
    return program;
}

QString TOfficeProcess::Convert(const QString &source, const QString &filter, const QString &extension,
                                const QString &outputFolder, int timeLimitMs)
{
    // Looked up first, so a missing installation is reported before a profile folder is made.
    const QString program = FindProgram();
    // An absolute path never starts with "-", so it cannot pass for an option.
    const QFileInfo sourceInfo(source);
    const QString sourcePath = sourceInfo.absoluteFilePath();

    // A separate profile keeps the run apart from a LibreOffice the user has open, which would
    // otherwise hold the profile lock. The folder is removed on leaving the method, so it must
    // outlive the process.
    QTemporaryDir profile(QDir::tempPath() + "/dorun-office-XXXXXX");
    if (!profile.isValid())
        throw EOfficeProcessError("Could not create a LibreOffice profile folder.");
    WriteProfile(profile.path());

    // UserInstallation expects a file URL, hence the encoding. The arguments go to the program as
    // a list without a shell, so spaces in paths need no quoting.
    const QStringList arguments = {
        "-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
        "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
        "--convert-to", filter, "--outdir", QFileInfo(outputFolder).absoluteFilePath(), sourcePath,
    };

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Joins error output to normal output, so the failure message below can carry both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With no input to read, the program cannot sit waiting on the caller's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    // The launcher starts the office program as its own child: a process group
    // of its own lets a run past the time limit be ended as a whole.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start();
    if (!process.waitForStarted()) {
        throw EOfficeProcessError(
            QString("LibreOffice could not be started: %1").arg(process.errorString()));
    }
    // Read while the process runs, since QProcess reports 0 once it has ended. After setsid the
    // child's process id is also its group id, and the negative number passed to kill addresses
    // that whole group.
    const qint64 group = process.processId();
    if (!process.waitForFinished(timeLimitMs)) {
        ::kill(-pid_t(group), SIGKILL);
        // Gives QProcess up to five seconds to collect the killed child before the object is
        // destroyed.
        process.waitForFinished(5000);
        throw EOfficeProcessError(QString("LibreOffice did not finish converting \"%1\" within %2 seconds.")
                                      .arg(sourcePath)
                                      .arg(timeLimitMs / 1000));
    }
    const QString output = Output(process);
    // Tested before the exit code, which has no meaning after a crash.
    if (process.exitStatus() != QProcess::NormalExit) {
        throw EOfficeProcessError(QString("LibreOffice crashed while converting \"%1\".").arg(sourcePath));
    }
    if (process.exitCode() != 0) {
        throw EOfficeProcessError(QString("LibreOffice failed to convert \"%1\" (exit code %2): %3")
                                      .arg(sourcePath)
                                      .arg(process.exitCode())
                                      .arg(output));
    }
    // LibreOffice names the result after the source with only the last suffix exchanged:
    // "report.v2.doc" converted to "pdf" becomes "report.v2.pdf". The extension must therefore
    // match what the filter produces.
    const QString written =
        QDir(outputFolder).absoluteFilePath(sourceInfo.completeBaseName() + "." + extension);
    // An exit code of 0 does not prove that a file was written, so its existence decides.
    return QFileInfo::exists(written) ? written : QString();
}

}  // namespace render
