// TKeelSessionList: the process-wide list of sessions, created on first use
// with the default session "Default", and the session lock (one recursive
// mutex for the process) that guards session activation, database lookup
// and creation in OpenDatabase and the numbering of automatic session names.
// The list is thread-safe.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace storage {

class TKeelSession;

class TKeelSessionList {
public:
    TKeelSessionList();
    ~TKeelSessionList();

    // The default session for an empty name; "Invalid session name %s" when unknown.
    TKeelSession *GetSession(const std::string &name);
    TKeelSession *FindSession(const std::string &name);
    TKeelSession *GetDefaultSession() const { return Default_; }
    int Count();

    std::recursive_mutex &SessionLock() { return SessionLock_; }

private:
    friend class TKeelSession;

    void Add(TKeelSession *session);
    void Remove(TKeelSession *session);
    // The lowest free number of an automatic session name, taken.
    int TakeAutoNumber();
    void ReleaseAutoNumber(int number);

    std::recursive_mutex SessionLock_;
    std::vector<TKeelSession *> List_;
    std::vector<bool> AutoNumbers_;
    TKeelSession *Default_ = nullptr;
};

// The process's session list.
TKeelSessionList &Sessions();

}  // namespace storage
