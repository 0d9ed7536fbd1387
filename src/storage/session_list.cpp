/*
 * Keeps the process's sessions and hands out the numbers for automatic names. Sessions enter and
 * leave through Add and Remove, called from their own constructors and destructor; the list holds
 * plain pointers and owns only Default_. Methods lock for themselves, and the recursive mutex lets
 * a session call them while it already holds the lock.
 */
#include "storage/session_list.h"

#include "storage/algo/database_error.h"
#include "storage/keel_field_types.h"
#include "storage/session.h"

#include <algorithm>

namespace storage {

TKeelSessionList &Sessions()
{
    static TKeelSessionList list;
    return list;
}

TKeelSessionList::TKeelSessionList()
{
    // The default session joins the list (Add) while it is built.
    Default_ = new TKeelSession(nullptr, "Default", this);
}

TKeelSessionList::~TKeelSessionList()
{
    // Sessions made by the application are theirs to free; the default
    // session is the list's.
    delete Default_;
    Default_ = nullptr;
}

TKeelSession *TKeelSessionList::FindSession(const std::string &name)
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    if (name.empty())
        return Default_;
    for (TKeelSession *session : List_)
        if (SameName(session->SessionName(), name))
            return session;
    return nullptr;
}

TKeelSession *TKeelSessionList::GetSession(const std::string &name)
{
    TKeelSession *session = FindSession(name);
    if (!session)
        throw EDatabaseError("Invalid session name " + name);
    return session;
}

int TKeelSessionList::Count()
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    return static_cast<int>(List_.size());
}

void TKeelSessionList::Add(TKeelSession *session)
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    List_.push_back(session);
}

void TKeelSessionList::Remove(TKeelSession *session)
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    List_.erase(std::remove(List_.begin(), List_.end(), session), List_.end());
}

int TKeelSessionList::TakeAutoNumber()
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    // The index is the number and true means taken: true, false, true yields 1, while three taken
    // entries grow the vector and yield 3. Released entries stay as false for reuse.
    auto free = std::find(AutoNumbers_.begin(), AutoNumbers_.end(), false);
    if (free == AutoNumbers_.end()) {
        AutoNumbers_.push_back(true);
        return static_cast<int>(AutoNumbers_.size()) - 1;
    }
    *free = true;
    return static_cast<int>(free - AutoNumbers_.begin());
}

void TKeelSessionList::ReleaseAutoNumber(int number)
{
    std::lock_guard<std::recursive_mutex> guard(SessionLock_);
    if (number >= 0 && number < static_cast<int>(AutoNumbers_.size()))
        AutoNumbers_[static_cast<std::size_t>(number)] = false;
}

}  // namespace storage
