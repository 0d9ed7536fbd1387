// A port on 127.0.0.1 that refuses every connection for as long as this
// object lives: it is bound but never listens, so no other test running in
// parallel can take it over (as it could a port freed by a closed peer).
#pragma once

#include <cstdint>
#include <string>

namespace testpeers {

class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace testpeers
