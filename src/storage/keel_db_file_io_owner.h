// TKeelDBFileIOOwner: what the file layer asks of the database that owns it:
// the lock retry settings of its session and the progress handlers. The
// database component implements it; the defaults are those of a file layer
// that only creates a file (20 retries, 100 ms, nobody listening).
#pragma once

#include <cstdint>

namespace storage {

class TKeelDBFileIOOwner {
public:
    // 0 retries without limit.
    virtual std::int32_t GetLockRetryCount() const { return 20; }
    // Milliseconds between two attempts.
    virtual std::int32_t GetLockWaitTime() const { return 100; }
    virtual void DoOperationProgress(std::int32_t /*percent*/) {}
    virtual void DoCompressProgress(std::int32_t /*percent*/) {}
    virtual void DoUncompressProgress(std::int32_t /*percent*/) {}
    virtual void DoEncryptProgress(std::int32_t /*percent*/) {}
    virtual void DoDecryptProgress(std::int32_t /*percent*/) {}

protected:
    ~TKeelDBFileIOOwner() = default;
};

}  // namespace storage
