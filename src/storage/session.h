// TKeelSession: a named group of databases. It finds databases by name and
// creates temporary ones for table components that only name a database
// (OpenDatabase), freeing them again when their last data set closes
// (CloseDatabase). The process-wide TKeelSessionList holds every session,
// with the default session "Default" (session_list.h).
//
// Sessions are used from the thread that created them; OpenDatabase and the
// numbering of automatic session names run under the list's session lock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace storage {

class TKeelComponentOwner;
class TKeelDatabase;
class TKeelDatabaseClient;
class TKeelSessionList;

class TKeelSession {
public:
    // Refuses an owner that already has a session with AutoSessionName, then
    // joins the session list.
    explicit TKeelSession(TKeelComponentOwner *owner = nullptr, const std::string &componentName = {});
    ~TKeelSession();
    TKeelSession(const TKeelSession &) = delete;
    TKeelSession &operator=(const TKeelSession &) = delete;

    bool Active() const { return Active_; }
    void SetActive(bool active);
    const std::string &SessionName() const { return SessionName_; }
    void SetSessionName(const std::string &name);
    bool AutoSessionName() const { return AutoSessionName_; }
    void SetAutoSessionName(bool autoSessionName);
    // The component name that automatic session names are made from.
    const std::string &Name() const { return Name_; }
    void SetName(const std::string &name);
    bool KeepConnections() const { return KeepConnections_; }
    void SetKeepConnections(bool keep) { KeepConnections_ = keep; }
    bool SQLHourGlass() const { return SQLHourGlass_; }
    void SetSQLHourGlass(bool hourGlass) { SQLHourGlass_ = hourGlass; }
    // 0 retries without limit; negative values are taken as 0.
    int LockRetryCount() const { return LockRetryCount_; }
    void SetLockRetryCount(int count) { LockRetryCount_ = count < 0 ? 0 : count; }
    // Milliseconds; negative values are taken as 0.
    int LockWaitTime() const { return LockWaitTime_; }
    void SetLockWaitTime(int time) { LockWaitTime_ = time < 0 ? 0 : time; }
    std::function<void(TKeelSession &sender)> OnStartup;

    // Finds the database by name or creates a temporary one (with the data
    // set's medium type), connects it and, with incRef, counts the use.
    TKeelDatabase *OpenDatabase(const std::string &name, bool incRef, TKeelDatabaseClient *dataSet);
    // Ends one use; an unused database without KeepConnection is freed when
    // temporary and disconnected otherwise.
    void CloseDatabase(TKeelDatabase *database);
    TKeelDatabase *FindDatabase(const std::string &name) const;
    // Moves a database of that name from the default session here unless
    // this session holds one already; a connected database cannot move
    // ("Cannot perform this operation on an open database").
    void TakeOverDefaultDatabase(const std::string &name);
    int DatabaseCount() const { return static_cast<int>(Databases_.size()); }
    TKeelDatabase *Databases(int index) const { return Databases_.at(static_cast<std::size_t>(index)); }

    TKeelComponentOwner *Owner() const { return Owner_; }

private:
    friend class TKeelDatabase;
    friend class TKeelSessionList;

    // The default session, made by the list itself.
    TKeelSession(TKeelComponentOwner *owner, const std::string &sessionName, TKeelSessionList *list);

    void AddDatabase(TKeelDatabase *database);
    void RemoveDatabase(TKeelDatabase *database);
    void FreeTemporary(TKeelDatabase *database);
    void MakeAutoSessionName();
    void ReleaseAutoNumber();

    TKeelComponentOwner *Owner_;
    std::string Name_;
    std::string SessionName_;
    bool Active_ = false;
    bool AutoSessionName_ = false;
    int AutoNumber_ = -1;
    bool KeepConnections_ = false;
    bool SQLHourGlass_ = true;
    int LockRetryCount_ = 20;
    int LockWaitTime_ = 100;
    std::vector<TKeelDatabase *> Databases_;
    std::vector<std::unique_ptr<TKeelDatabase>> Temporaries_;
    TKeelSessionList *List_;
};

}  // namespace storage
