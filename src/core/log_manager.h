// The log: appends text lines to a monthly file in the data folder's "logs/",
// named "yyyymm_<program file name>.log" (202612_doruneditor.log). Each line
// is the local date and time "yyyymmdd hh:mm:ss", ":", a TAB and the message,
// ended by CR LF; a message with line breaks is written unchanged. A line that
// cannot be written is lost without a report. WriteLog is safe from any
// thread; no file stays open between calls.
//
// The first manager the loader creates; lives in the global LogManager.
// Needs AppDataUtility when it loads.
#pragma once

#include <QDateTime>
#include <QString>

#include <mutex>

#include "core/custom_manager.h"
#include "platform/exception.h"

namespace core {

// "Error when create log path."
class LogManagerException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TLogManager : public TCustomManager {
public:
    TLogManager();

    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    void WriteLog(const QString &text);

    // The log folder, with a trailing "/"; empty before Load.
    QString LogPath() const;

    // The file a line written at `when` goes to, and the line itself (with its
    // CR LF).
    QString LogFileName(const QDateTime &when) const;
    static QByteArray FormatLine(const QDateTime &when, const QString &text);

private:
    mutable std::mutex mutex_;
    QString logPath_;
};

extern TLogManager *LogManager;

}  // namespace core
