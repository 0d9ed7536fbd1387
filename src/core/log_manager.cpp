/*
 * Appends time-stamped lines to a file whose name is worked out afresh for every write, so a new
 * month starts a new file without any rollover step. Load finds or creates the folder and then
 * publishes it in logPath_; until that happens the empty path makes WriteLog drop its text. One
 * mutex guards logPath_ and also keeps lines from different threads apart.
 */
#include "core/log_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/app_data_utility.h"
#include "core/date_time_text.h"

namespace core {

TLogManager *LogManager = nullptr;

TLogManager::TLogManager() : TCustomManager("TLogManager") {}

void TLogManager::Load()
{
    ReportProgress("Loading log system...");
    const QString path = AppDataUtility->AppDataPath() + "logs/";
    // mkdir creates a single level, so the data folder itself must already exist.
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
        throw LogManagerException("Error when create log path.");
    std::lock_guard lock(mutex_);
    logPath_ = path;
}

QString TLogManager::GetVersion() const { return QStringLiteral("0.01"); }

QString TLogManager::GetDescription() const { return "Log path: " + LogPath(); }

QString TLogManager::LogPath() const
{
    std::lock_guard lock(mutex_);
    return logPath_;
}

namespace {

// Takes the folder as a parameter because WriteLog calls this with mutex_ held; calling LogPath
// there would lock the non-recursive mutex twice.
QString FileNameIn(const QString &logPath, const QDateTime &when)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return logPath + FormatDateTime("yyyymm", when) + '_' + program + ".log";
}

}  // namespace

QString TLogManager::LogFileName(const QDateTime &when) const { return FileNameIn(LogPath(), when); }

QByteArray TLogManager::FormatLine(const QDateTime &when, const QString &text)
{
    return (FormatDateTime("yyyymmdd hh:nn:ss", when) + ":\t" + text + "\r\n").toUtf8();
}

void TLogManager::WriteLog(const QString &text)
{
    std::lock_guard lock(mutex_);
    if (logPath_.isEmpty())
        return;
    // One reading of the clock serves both name and stamp, so a line at the turn of a month lands
    // in the file its stamp belongs to.
    const QDateTime now = QDateTime::currentDateTime();
    QFile file(FileNameIn(logPath_, now));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(FormatLine(now, text));
}

}  // namespace core
