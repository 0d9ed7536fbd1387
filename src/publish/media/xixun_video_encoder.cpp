/*
 * Runs mencoder as a child process to re-encode one video and raises EVideoEncodeError when the
 * run fails. Encode takes its command line from Arguments, blocks until the process ends or
 * TimeLimit passes, then judges the result by exit status first and exit code second. FaultName
 * supplies the message text for a run that a signal ended.
 */
#include "publish/media/xixun_video_encoder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>

#include "platform/program_folder.h"
#include "publish/media/media_convert_errors.h"

namespace publish {

QString TXiXunVideoEncoder::ProgramPath()
{
    const QString beside = platform::ProgramDir() + QStringLiteral("mencoder");
    // Also false for a missing file, so the search moves on to the PATH; findExecutable returns an
    // empty string when nothing is found there, which Encode checks for.
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("mencoder"));
}

QStringList TXiXunVideoEncoder::Arguments(const QString &Source, const QString &Target, int Width, int Height)
{
    // Only the height is raised: 320 x 32 becomes scale=320:48, while the width passes through
    // unchanged.
    const QString scale =
        QStringLiteral("eq2=0.68:1.1:0:1.0:1:1:1:1,scale=%1:%2").arg(Width).arg(std::max(Height, kMinimumHeight));
    // Absolute paths, so that no file name can be taken for an option.
    return {QStringLiteral("-ovc"),     QStringLiteral("lavc"),
            QStringLiteral("-ffourcc"), QStringLiteral("FMP4"),
            QStringLiteral("-lavcopts"), QStringLiteral("vcodec=mpeg4:vbitrate=3000"),
            QStringLiteral("-sws"),     QStringLiteral("9"),
            QStringLiteral("-oac"),     QStringLiteral("mp3lame"),
            QStringLiteral("-vf"),      scale,
            QFileInfo(Source).absoluteFilePath(), QStringLiteral("-o"),
            QFileInfo(Target).absoluteFilePath()};
}

QString TXiXunVideoEncoder::FaultName(int Signal)
{
    // A signal without a case here, such as SIGKILL or SIGABRT, is reported as UNKNOWN_EXCEPTION.
    switch (Signal) {
    case SIGSEGV:
        return QStringLiteral("EXCEPTION_ACCESS_VIOLATION");
    case SIGBUS:
        return QStringLiteral("EXCEPTION_DATATYPE_MISALIGNMENT");
    case SIGILL:
        return QStringLiteral("EXCEPTION_ILLEGAL_INSTRUCTION");
    case SIGFPE:
        return QStringLiteral("EXCEPTION_INT_DIVIDE_BY_ZERO");
    case SIGTRAP:
        return QStringLiteral("EXCEPTION_SINGLE_STEP");
    case SIGINT:
        return QStringLiteral("CONTROL_C_EXIT");
    default:
        return QStringLiteral("UNKNOWN_EXCEPTION");
    }
}

void TXiXunVideoEncoder::Encode(const QString &Source, const QString &Target, int Width, int Height) const
{
    const QString name = QFileInfo(Source).fileName();
    QProcess process;
    process.setProgram(Program);
    process.setArguments(Arguments(Source, Target, Width, Height));
    process.setWorkingDirectory(platform::ProgramDir());
    process.setStandardInputFile(QProcess::nullDevice());
    // Nothing here reads the encoder's output, so it goes to the null device instead of piling up
    // in QProcess's buffers during a long run.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (Program.isEmpty())
        throw EVideoEncodeError(QStringLiteral("Error when run mencoder.exe."));
    process.start();
    if (!process.waitForStarted())
        throw EVideoEncodeError(QStringLiteral("Error when run mencoder.exe."));
    if (!process.waitForFinished(TimeLimit)) {
        process.kill();
        // kill() returns without waiting, so this second wait lets the process end before the
        // QProcess object is destroyed by the throw.
        process.waitForFinished();
        throw EVideoEncodeError(QStringLiteral("Error when compress video \"%1\".").arg(name));
    }
    // This has to come before the exit code test: a SIGSEGV would otherwise count as an ordinary
    // nonzero exit and the message would lose its fault name.
    if (process.exitStatus() == QProcess::CrashExit) {
        // After a crash the exit code is the signal that ended the encoder.
        throw EVideoEncodeError(QStringLiteral("Error when compress video \"%1\", exception \"%2\".")
                                    .arg(name, FaultName(process.exitCode())));
    }
    if (process.exitCode() != 0)
        throw EVideoEncodeError(QStringLiteral("Error when compress video \"%1\".").arg(name));
}

}  // namespace publish
