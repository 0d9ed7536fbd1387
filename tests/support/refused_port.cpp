/*
 * Binds a loopback socket to a port of the kernel's choice, reads the number back and keeps the
 * descriptor open until destruction, which is what keeps the port reserved.
 */
#include "support/refused_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testpeers {

RefusedPort::RefusedPort()
{
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks for a free one; getsockname then fills in the real number.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("cannot reserve a port on 127.0.0.1");
    port_ = ntohs(address.sin_port);
}

RefusedPort::~RefusedPort()
{
    if (socket_ >= 0)
        ::close(socket_);
}

std::string RefusedPort::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace testpeers
