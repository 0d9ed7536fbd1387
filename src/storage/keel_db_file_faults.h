// TKeelDBFileFaults: the seam under the engine's disk files through which a
// test makes a call that changes a database file fail (a full disk, a device
// error) or ends the process at a chosen call, to prove that every state a
// crash or a failed write can leave behind opens again. Each write, flush and
// change of size of a TKeelDBFileStream asks the installed object first; with
// none installed (every program) the calls run straight through.
#pragma once

#include <cstdint>
#include <string>

namespace storage {

enum class TFileCall { fcWrite, fcFlush, fcSetSize };

// One call as the seam sees it. A write's Position is -1 when it goes to the
// stream's current position; FileSize is the file's length as the stream
// last saw it.
struct TFileCallInfo {
    TFileCall Call;
    const std::string &FileName;
    std::int64_t Position;
    std::int64_t Count;
    std::int64_t FileSize;
};

class TKeelDBFileFaults {
public:
    virtual ~TKeelDBFileFaults() = default;
    // Asked before each call. 0 lets the call run; any other value is the
    // error number the call fails with, once the first Landed bytes of a
    // write (none on entry) have reached the file.
    virtual int Before(const TFileCallInfo &call, std::int64_t &landed) = 0;
};

// The process's fault source, none by default. Tests install one for the
// length of a case and remove it again (nullptr).
void SetKeelDBFileFaults(TKeelDBFileFaults *faults);
TKeelDBFileFaults *KeelDBFileFaults();

}  // namespace storage
