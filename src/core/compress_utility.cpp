#include "core/compress_utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

#include "platform/program_folder.h"

namespace core {

namespace {

// The archiver's exit codes that have a message of their own (255 is how 7za
// reports a stopped run); 0 is success and every other code fails with its
// number.
QString ExitCodeMessage(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Compress Error: One or more files were locked by some other application.");
    case 2:
        return QStringLiteral("Compress Error: Fatal error.");
    case 7:
        return QStringLiteral("Compress Error: Command line error.");
    case 8:
        return QStringLiteral("Compress Error: Not enough memory for operation.");
    case 9:
    case 255:
        return QStringLiteral("Compress Error: User stopped the process.");
    default:
        return QStringLiteral("Compress Error: The archiver ended with exit code %1.").arg(code);
    }
}

}  // namespace

QByteArray TCompressUtility::ListFileText(const QStringList &Paths)
{
    auto trimmed = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    QByteArray text;
    for (const QString &path : Paths) {
        if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))
            || (!path.isEmpty() && (trimmed(path.front()) || trimmed(path.back()))))
            throw TCompressError(QStringLiteral("The file \"%1\" cannot be packed: its name holds a line break or "
                                                "begins or ends with a blank. Rename the file and choose it again.")
                                     .arg(path));
        text += path.toUtf8() + "\r\n";
    }
    return text;
}

QString TCompressUtility::ArchiverPath()
{
    const QString beside = platform::ProgramDir() + QStringLiteral("7za");
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("7za"));
}

void TCompressUtility::Compress(const QString &ListFile, const QString &ZipFile, const QString &Password)
{
    // Absolute paths never start with "-", so the archiver cannot take a
    // name for a switch.
    const QString zip = QFileInfo(ZipFile).absoluteFilePath();
    const QString list = QFileInfo(ListFile).absoluteFilePath();

    if (QFileInfo::exists(zip) && !QFile::remove(zip))
        throw TCompressError(QStringLiteral("Error when delete file %1.").arg(ZipFile));
    const QString folder = QFileInfo(zip).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        throw TCompressError(QStringLiteral("Error when create directory %1.").arg(folder));

    const QString archiver = ArchiverPath();
    if (archiver.isEmpty())
        throw TCompressError(QStringLiteral("Can not open 7za process."));

    // -spd: a listed name is that one file; with wildcard matching on, a file
    // named "ctl*.rcfg" would pack every file of its folder the pattern fits.
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-y"), QStringLiteral("-spd")};
    if (!Password.isEmpty())
        arguments << QStringLiteral("-p") + Password << QStringLiteral("-mem=ZipCrypto");
    arguments << zip << QStringLiteral("@") + list;

    QProcess process;
    process.setProgram(archiver);
    process.setArguments(arguments);
    process.setWorkingDirectory(platform::ProgramDir());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] {
        // Idle priority: packing must not slow down the interface.
        [[maybe_unused]] const int ignored = ::nice(19);
    });
    process.start();
    if (!process.waitForStarted(-1))
        throw TCompressError(QStringLiteral("Can not open 7za process."));
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        process.waitForFinished(100);
    }

    if (process.exitStatus() == QProcess::CrashExit)
        throw TCompressError(QStringLiteral("Compress Error: The archiver ended abnormally."));
    if (process.exitCode() != 0)
        throw TCompressError(ExitCodeMessage(process.exitCode()));
    if (!QFileInfo::exists(zip))
        throw TCompressError(QStringLiteral("Compress Error: The archive %1 was not created.").arg(ZipFile));
}

}  // namespace core
