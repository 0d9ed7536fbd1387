// Blocking TCP client over POSIX sockets for the players' protocol: connect
// with a time-out, write whole buffers, and read exactly a
// number of bytes, failing when no byte arrives within the read time-out.
// Failures raise ETcpError with a message naming the peer. One connection at a
// time; not thread-safe. Writing to a peer that went away never raises SIGPIPE.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/exception.h"

namespace platform {

class ETcpError : public Exception {
public:
    using Exception::Exception;
};

class TTcpClient {
public:
    TTcpClient(quint16 port, int readTimeoutMs);
    ~TTcpClient();
    TTcpClient(const TTcpClient &) = delete;
    TTcpClient &operator=(const TTcpClient &) = delete;

    void SetHost(const QString &host) { host_ = host; }
    const QString &Host() const { return host_; }
    void SetPort(quint16 port) { port_ = port; }
    quint16 Port() const { return port_; }
    int ReadTimeout() const { return readTimeoutMs_; }
    void SetReadTimeout(int milliseconds);

    // Resolves the host (address or name) and connects, closing a live
    // connection first.
    void Connect(int connectTimeoutMs = 10000);
    void Disconnect();
    bool Connected() const { return socket_ >= 0; }

    void Write(const QByteArray &bytes);
    void Write(const char *data, qint64 size);
    // Exactly `size` bytes; a silence longer than the read time-out or a
    // closed connection raises.
    QByteArray ReadExact(qint64 size);
    void ReadExact(char *data, qint64 size);

private:
    [[noreturn]] void Fail(const QString &what) const;

    QString host_;
    quint16 port_;
    int readTimeoutMs_;
    int socket_ = -1;
};

}  // namespace platform
