/*
 * Opens a TCP connection by trying the host's resolved addresses in turn, then sends and receives
 * over it in loops that go on until the whole buffer is done. socket_ is the only connection
 * state: it is -1 while disconnected, Connect sets it once a socket is fully set up, and
 * Disconnect resets it. Reads and writes need an earlier Connect. Errors leave through Fail, which
 * throws, so whatever must be released has to be released before it is called.
 */
#include "platform/tcp_client.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Waits for the socket to become ready for `events`; false on time-out.
bool WaitFor(int socket, short events, int timeoutMs)
{
    // A signal only restarts the wait. A poll error other than EINTR also gives false, like a
    // time-out.
    pollfd fd{socket, events, 0};
    for (;;) {
        const int ready = ::poll(&fd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

void ApplyTimeouts(int socket, int timeoutMs)
{
    // The kernel wants seconds and microseconds apart: 1500 ms becomes 1 s and 500000 us. A value
    // of 0 means no time-out at all.
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

}  // namespace

void TTcpClient::SetReadTimeout(int milliseconds)
{
    readTimeoutMs_ = milliseconds;
    // A live connection takes the new value at once; otherwise Connect applies the stored one.
    if (socket_ >= 0)
        ApplyTimeouts(socket_, milliseconds);
}

TTcpClient::TTcpClient(quint16 port, int readTimeoutMs) : port_(port), readTimeoutMs_(readTimeoutMs) {}

TTcpClient::~TTcpClient() { Disconnect(); }

void TTcpClient::Fail(const QString &what) const
{
    throw ETcpError(QStringLiteral("%1 (%2:%3).").arg(what, host_).arg(port_));
}

void TTcpClient::Connect(int connectTimeoutMs)
{
    // This also leaves socket_ at -1, which the test after the loop relies on to tell that no
    // address worked.
    Disconnect();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray host = host_.toUtf8();
    const QByteArray service = QByteArray::number(port_);
    if (const int rc = ::getaddrinfo(host.constData(), service.constData(), &hints, &found); rc != 0)
        Fail(QStringLiteral("Could not resolve host: %1").arg(QString::fromLocal8Bit(gai_strerror(rc))));
    int lastError = ECONNREFUSED;
    for (addrinfo *entry = found; entry; entry = entry->ai_next) {
        // Non-blocking during the connect only, so that WaitFor and not the kernel sets how long
        // it may take.
        const int s = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, entry->ai_protocol);
        if (s < 0) {
            lastError = errno;
            continue;
        }
        int rc = ::connect(s, entry->ai_addr, entry->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            // A time-out ends the whole attempt, while a refused address moves on to the next one.
            if (!WaitFor(s, POLLOUT, connectTimeoutMs)) {
                ::close(s);
                ::freeaddrinfo(found);
                Fail(QStringLiteral("Connect timed out"));
            }
            // Writable only means that the connect has finished; SO_ERROR tells how. The result
            // goes into errno so that the code below handles late and immediate failures alike.
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length);
            rc = error == 0 ? 0 : -1;
            errno = error;
        }
        if (rc == 0) {
            const int one = 1;
            ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            // Connected sockets block, with the read time-out as the kernel's
            // receive and send time-outs: one system call a read.
            ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) & ~O_NONBLOCK);
            ApplyTimeouts(s, readTimeoutMs_);
            socket_ = s;
            break;
        }
        // Saved before close, which may change errno.
        lastError = errno;
        ::close(s);
    }
    ::freeaddrinfo(found);
    if (socket_ < 0)
        Fail(QStringLiteral("Could not connect: %1").arg(ErrnoText(lastError)));
}

void TTcpClient::Disconnect()
{
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

void TTcpClient::Write(const QByteArray &bytes) { Write(bytes.constData(), bytes.size()); }

void TTcpClient::Write(const char *data, qint64 size)
{
    if (socket_ < 0)
        Fail(QStringLiteral("Not connected"));
    while (size > 0) {
        // send may take only part of the data, so the loop moves on by what was sent.
        const ssize_t sent = ::send(socket_, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            // A time-out throws but keeps the connection open; other errors close it first.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                Fail(QStringLiteral("Write timed out"));
            const int error = errno;
            Disconnect();
            Fail(QStringLiteral("Connection lost: %1").arg(ErrnoText(error)));
        }
        data += sent;
        size -= sent;
    }
}

QByteArray TTcpClient::ReadExact(qint64 size)
{
    // Left unfilled because the call below either writes all the bytes or throws.
    QByteArray bytes(size, Qt::Uninitialized);
    ReadExact(bytes.data(), size);
    return bytes;
}

void TTcpClient::ReadExact(char *data, qint64 size)
{
    if (socket_ < 0)
        Fail(QStringLiteral("Not connected"));
    while (size > 0) {
        // The time-out applies to each recv, so a long read goes on as long as bytes keep coming.
        const ssize_t got = ::recv(socket_, data, static_cast<size_t>(size), 0);
        if (got > 0) {
            data += got;
            size -= got;
            continue;
        }
        // With size above 0, a result of 0 can only mean that the peer has closed its side.
        if (got == 0) {
            Disconnect();
            Fail(QStringLiteral("Connection closed by the peer"));
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            Fail(QStringLiteral("Read timed out"));
        const int error = errno;
        Disconnect();
        Fail(QStringLiteral("Connection lost: %1").arg(ErrnoText(error)));
    }
}

}  // namespace platform
