/*
 * Runs blocking socket I/O for the test peers. The constructor binds, listens and then starts the
 * thread; that thread accepts a connection, passes it to the handler and closes it before
 * accepting the next. A handler that blocks therefore delays both later clients and the
 * destructor, which joins the thread.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testpeers {

bool PeerConnection::ReadExact(void *data, size_t size)
{
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        // A stream may deliver fewer bytes than asked for, so the loop goes on with the remainder;
        // 0 means the other side closed, a negative value an error.
        const ssize_t got = ::recv(socket_, bytes, size, 0);
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool PeerConnection::ReadSome(std::string &into)
{
    char buffer[65536];
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    into.append(buffer, static_cast<size_t>(got));
    return true;
}

bool PeerConnection::ReadHttpHead(std::string &data, size_t &headEnd)
{
    // The search comes first, so data that already holds a head needs no read. Bytes received
    // after the head stay in the string.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!ReadSome(data))
            return false;
    return true;
}

bool PeerConnection::DropIncoming(int milliseconds)
{
    pollfd fd{socket_, POLLIN, 0};
    // Silence for the whole wait counts as still open.
    if (::poll(&fd, 1, milliseconds) <= 0)
        return true;
    char buffer[65536];
    return ::recv(socket_, buffer, sizeof buffer, 0) > 0;
}

std::string HttpRequestTarget(const std::string &requestLine)
{
    const size_t space1 = requestLine.find(' ');
    // For "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so four characters from index 4 are
    // taken.
    const size_t space2 = requestLine.find(' ', space1 + 1);
    return requestLine.substr(space1 + 1, space2 - space1 - 1);
}

std::string HttpReplyHead(int status, const std::string &contentType, size_t contentLength)
{
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(contentLength) + "\r\nConnection: close\r\n\r\n";
}

bool PeerConnection::Write(const void *data, size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process.
        const ssize_t sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The port stays 0, so the kernel picks a free one, which getsockname reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
        throw std::runtime_error("test peer: cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, as the thread reads the listener set up above.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    // The descriptor is closed after the join, while nothing polls it any more.
    thread_.join();
    ::close(listener_);
}

void LoopbackServer::Serve()
{
    while (!stopping_) {
        pollfd fd{listener_, POLLIN, 0};
        // The timeout lets the loop look at stopping_ again at least every 100 ms while idle.
        if (::poll(&fd, 1, 100) <= 0)
            continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        const int one = 1;
        ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        PeerConnection peer(connection);
        handler_(peer);
        ::close(connection);
    }
}

}  // namespace testpeers
