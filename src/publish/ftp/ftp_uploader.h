// Sends package files to an FTP server, one file a call, over the platform's
// FTP client, reporting status lines and progress.
//
// Upload reports "Uploading file to FTP <host>...", stores the file under its
// name without folder in the server's current folder (a new file), and
// reports "Finished." and progress 0; a failure is reported with Succeeded
// false and raised again. The file's size is taken once when it is opened
// and is the base of the progress: (sent div 1024) * 100 div (size div 1024),
// 0 while the file is below 1 KiB. Progress is reported only when the
// percentage changes. A file that shrinks while it is sent fails the upload.
//
// Stop, called from a progress handler, ends the running upload with
// "The upload was stopped.". An upload that takes longer than TimeLimit
// allows for the file's size fails with "Read timed out.". Interface thread
// only.
#pragma once

#include <QString>
#include <functional>

#include "platform/ftp_client.h"
#include "platform/transfer_time_limit.h"

namespace publish {

class TFtpUploader {
public:
    TFtpUploader();
    TFtpUploader(const TFtpUploader &) = delete;
    TFtpUploader &operator=(const TFtpUploader &) = delete;

    std::function<void(TFtpUploader *Sender, const QString &Text, bool Succeeded)> OnMessage;
    std::function<void(TFtpUploader *Sender, int Percent)> OnProgress;

    void Upload(const QString &Host, quint16 Port, const QString &FileName, const QString &Password,
                const QString &UserName, bool Passive);
    void Stop() { client_.Abort(); }

    platform::TTransferTimeLimit TimeLimit;

    // The percentage reported for `sent` bytes of a file of `size` bytes.
    static int Percent(qint64 sent, qint64 size);

private:
    void Message(const QString &text, bool succeeded);
    void Progress(int percent);

    platform::TFtpClient client_;
    qint64 fileSize_ = 0;
    int lastPercent_ = -1;
};

}  // namespace publish
