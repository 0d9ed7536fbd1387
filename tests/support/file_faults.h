// Fault injection under the storage engine, in the manner of the crash tests
// of SQLite and LevelDB: a plan installed in the engine's file seam counts
// every write, flush and change of size of a database file, and either ends
// the process dead before call K (run in a child process, so that the file is
// then reopened with fresh process state) or makes call K and every later one
// fail as a full disk does until the space frees up again. A stop takes
// whole calls; a full disk lands part of the first write that needs room.
#pragma once

#include "storage/keel_db_file_faults.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class TFilePlan : public storage::TKeelDBFileFaults {
public:
    enum class TMode { Count, Kill, Fail };

    // Counts calls only.
    TFilePlan() = default;
    TFilePlan(TMode mode, int at, int error = ENOSPC) : mode_(mode), at_(at), error_(error) {}

    int Before(const storage::TFileCallInfo &call, std::int64_t &landed) override
    {
        ++calls_;
        if (mode_ == TMode::Kill && calls_ == at_) {
            if (report_ >= 0)
                WriteCount(calls_ - 1);
            ::_exit(kKilled);
        }
        if (mode_ != TMode::Fail || calls_ < at_)
            return 0;
        // A full disk refuses only new room: the first refused write that
        // grows the file still lands what fits, here half of its bytes;
        // writes within the file fail whole.
        const std::int64_t end = call.Position < 0 ? call.FileSize : call.Position;
        if (calls_ == at_ && call.Call == storage::TFileCall::fcWrite && end + call.Count > call.FileSize)
            landed = std::max<std::int64_t>(call.FileSize - end, 0) + (end + call.Count - std::max(end, call.FileSize)) / 2;
        return error_;
    }

    // The space is there again: later calls run.
    void Free() { mode_ = TMode::Count; }
    int Calls() const { return calls_; }

    // The outcome of a child run: its exit and the calls it made.
    struct TChildRun {
        bool Killed = false;
        bool Completed = false;
        int Calls = 0;
    };

    // Runs Action in a child process under a plan of Mode at call At, the
    // plan installed for the child alone. Action answers whether the
    // operation succeeded.
    static TChildRun RunInChild(TMode mode, int at, const std::function<bool()> &action)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            TFilePlan plan(mode, at);
            plan.report_ = pipeEnds[1];
            storage::SetKeelDBFileFaults(&plan);
            bool done = false;
            try {
                done = action();
            } catch (...) {
                done = false;
            }
            storage::SetKeelDBFileFaults(nullptr);
            plan.WriteCount(plan.calls_);
            ::_exit(done ? kCompleted : kFailed);
        }
        ::close(pipeEnds[1]);
        TChildRun run;
        int calls = 0;
        if (::read(pipeEnds[0], &calls, sizeof calls) == static_cast<ssize_t>(sizeof calls))
            run.Calls = calls;
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        run.Killed = WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
        run.Completed = WIFEXITED(status) && WEXITSTATUS(status) == kCompleted;
        return run;
    }

private:
    static constexpr int kKilled = 3;
    static constexpr int kCompleted = 0;
    static constexpr int kFailed = 4;

    void WriteCount(int calls) const
    {
        [[maybe_unused]] const ssize_t written = ::write(report_, &calls, sizeof calls);
    }

    TMode mode_ = TMode::Count;
    int at_ = 0;
    int error_ = ENOSPC;
    int calls_ = 0;
    int report_ = -1;
};

// Installs a plan in the engine's seam for the life of the scope.
class TFilePlanScope {
public:
    explicit TFilePlanScope(TFilePlan &plan) { storage::SetKeelDBFileFaults(&plan); }
    ~TFilePlanScope() { storage::SetKeelDBFileFaults(nullptr); }
    TFilePlanScope(const TFilePlanScope &) = delete;
    TFilePlanScope &operator=(const TFilePlanScope &) = delete;
};

}  // namespace testsupport
