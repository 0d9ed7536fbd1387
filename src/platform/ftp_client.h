// Blocking FTP client over libcurl that stores files on a server. Put opens
// its own connection, logs in with the user name and password (handed to
// curl apart from the address), stores the bytes as a new
// file in the server's current folder in binary mode, and closes the
// connection again. Passive mode asks for EPSV, then PASV; active mode sends
// PORT with the address of the control connection.
//
// The remote name is percent-encoded into the address, so "#", "%" and blanks
// arrive unchanged. Failure messages name the host and port only, never the
// account. The transfer events fire on the calling thread; between them the
// client processes pending Qt events at most every 50 ms, so the interface
// stays responsive without slowing the transfer. Abort, called from such an
// event, stops the running Put, which then raises "The upload was stopped.".
// Timeout bounds the whole Put (logging in, the bytes, the server's last
// answer) on the system's clock; one that takes longer fails, its message
// ending "Read timed out.".
#pragma once

#include <QString>
#include <functional>

#include "platform/exception.h"

class QIODevice;

namespace platform {

class EFtpError : public Exception {
public:
    using Exception::Exception;
};

class TFtpClient {
public:
    QString Host;
    quint16 Port = 21;
    bool Passive = false;
    QString UserName;
    QString Password;

    std::function<void(qint64 total)> OnWorkBegin;
    std::function<void(qint64 done)> OnWork;
    std::function<void()> OnWorkEnd;
    // Milliseconds the whole Put may take; 0 for no such bound (only the
    // two-minute stall rule applies).
    qint64 Timeout = 0;

    // Sends exactly `size` bytes read from `source` as `remoteName` (a name
    // without folder). A source that ends before `size` bytes fails the
    // transfer instead of leaving a short file reported as complete.
    void Put(QIODevice &source, qint64 size, const QString &remoteName);
    void Abort() { aborted_ = true; }

    // "host:port" as messages show it (an IPv6 address in brackets).
    QString DisplayAddress() const;

private:
    bool aborted_ = false;
};

}  // namespace platform
