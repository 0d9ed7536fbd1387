// TFileDescriptor: an open system file descriptor that is closed on every
// way out of the scope that owns it; a negative value owns nothing.
#pragma once

#include <unistd.h>

namespace platform {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace platform
