/*
 * Uploads one file through its own FTP client and turns the client's work callbacks into
 * percentages. Upload opens the file, resets the progress state, fills in the client's settings
 * and calls Put, while the handlers set in the constructor report through Progress. A failure is
 * passed to Message and then thrown on to the caller.
 */
#include "publish/ftp/ftp_uploader.h"

#include <QFile>
#include <QFileInfo>

namespace publish {

TFtpUploader::TFtpUploader()
{
    client_.OnWorkBegin = [this](qint64) { Progress(0); };
    client_.OnWork = [this](qint64 done) { Progress(Percent(done, fileSize_)); };
    client_.OnWorkEnd = [this] { Progress(0); };
}

int TFtpUploader::Percent(qint64 sent, qint64 size)
{
    // Both sides are cut to whole KiB: 5000 of 10240 bytes gives 4 * 100 / 10 = 40. The check
    // below keeps the divisor from being 0.
    const qint64 kilobytes = size / 1024;
    if (kilobytes == 0)
        return 0;
    return static_cast<int>((sent / 1024) * 100 / kilobytes);
}

void TFtpUploader::Upload(const QString &Host, quint16 Port, const QString &FileName, const QString &Password,
                          const QString &UserName, bool Passive)
{
    Message(QStringLiteral("Uploading file to FTP %1...").arg(Host), true);
    try {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw platform::EFtpError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
        fileSize_ = file.size();
        // No percentage equals -1, so the first 0 is reported even when the previous upload also
        // ended on 0.
        lastPercent_ = -1;
        client_.Host = Host;
        client_.Port = Port;
        client_.Passive = Passive;
        client_.UserName = UserName;
        client_.Password = Password;
        client_.Timeout = TimeLimit.Milliseconds(fileSize_);
        client_.Put(file, fileSize_, QFileInfo(FileName).fileName());
        client_.Password.clear();
    } catch (const std::exception &e) {
        client_.Password.clear();
        Message(QString::fromUtf8(e.what()), false);
        throw;
    }
    Message(QStringLiteral("Finished."), true);
    Progress(0);
}

void TFtpUploader::Message(const QString &text, bool succeeded)
{
    if (OnMessage)
        OnMessage(this, text, succeeded);
}

void TFtpUploader::Progress(int percent)
{
    if (percent == lastPercent_)
        return;
    lastPercent_ = percent;
    if (OnProgress)
        OnProgress(this, percent);
}

}  // namespace publish
