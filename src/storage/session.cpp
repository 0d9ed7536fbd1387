/*
 * Opens, shares and releases databases by name. OpenDatabase activates the session, looks the name
 * up in Databases_ or builds a temporary database, and counts the use; CloseDatabase takes the use
 * back and frees or disconnects the database when none is left. Databases_ only points at its
 * members, while Temporaries_ owns those that sessions created. The list's session lock is
 * recursive because these methods call one another while holding it.
 */
#include "storage/session.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/database_client.h"
#include "storage/keel_field_types.h"
#include "storage/session_list.h"
#include "storage/session_owner.h"

#include <algorithm>

namespace storage {

TKeelSession::TKeelSession(TKeelComponentOwner *owner, const std::string &componentName)
    : Owner_(owner), Name_(componentName), List_(&Sessions())
{
    // The check runs before the session is registered anywhere, so a refusal leaves the owner and
    // the session list unchanged.
    if (Owner_) {
        for (TKeelSession *other : Owner_->SessionComponents)
            if (other->AutoSessionName_)
                throw EDatabaseError("Cannot add a session to the form or data-module while session '" +
                                     other->SessionName_ + "' has AutoSessionName enabled");
        Owner_->SessionComponents.push_back(this);
    }
    List_->Add(this);
}

// Takes the list as a parameter because the list's constructor calls this while the static object
// in Sessions() may still be under construction; calling Sessions() here would enter that
// initialization again.
TKeelSession::TKeelSession(TKeelComponentOwner *owner, const std::string &sessionName, TKeelSessionList *list)
    : Owner_(owner), SessionName_(sessionName), List_(list)
{
    List_->Add(this);
}

TKeelSession::~TKeelSession()
{
    try {
        SetActive(false);
    } catch (...) {
        // Disconnecting failed; the databases are detached below all the same.
    }
    Temporaries_.clear();
    // The list still returns the default session while that session is being destroyed. It can't
    // inherit its own databases, so they are left with no session.
    TKeelSession *fallback = List_->GetDefaultSession();
    if (fallback == this)
        fallback = nullptr;
    // Databases of a removed session lose their session name and go to the
    // default session.
    const std::vector<TKeelDatabase *> remaining = Databases_;
    for (TKeelDatabase *database : remaining) {
        try {
            database->Close();
        } catch (...) {
        }
        database->SessionName_.clear();
        database->Session_ = nullptr;
        if (fallback) {
            database->Session_ = fallback;
            fallback->AddDatabase(database);
        }
    }
    Databases_.clear();
    ReleaseAutoNumber();
    List_->Remove(this);
    if (Owner_)
        TKeelComponentOwner::Remove(Owner_->SessionComponents, this);
}

void TKeelSession::SetActive(bool active)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    if (active == Active_)
        return;
    if (active) {
        // The handler runs while the session is still inactive and before the name is checked, so
        // it can still supply a missing name through SetSessionName.
        if (OnStartup)
            OnStartup(*this);
        if (SessionName_.empty())
            throw EDatabaseError("Session name missing");
        Active_ = true;
        // Starting a session starts the default one too; the recursion ends there, because the
        // default session skips this step.
        if (TKeelSession *defaultSession = List_->GetDefaultSession(); defaultSession && defaultSession != this)
            defaultSession->SetActive(true);
        return;
    }
    // Temporary databases are freed, the others disconnected, last first.
    for (std::size_t i = Databases_.size(); i-- > 0;) {
        // Freeing or closing one database may remove several entries, so the index is checked
        // against the current size again.
        if (i >= Databases_.size())
            continue;
        TKeelDatabase *database = Databases_[i];
        if (database->Temporary_)
            FreeTemporary(database);
        else
            database->Close();
    }
    // Reached only when every step above succeeded; an exception from a Close leaves the session
    // active.
    Active_ = false;
}

void TKeelSession::SetSessionName(const std::string &name)
{
    if (AutoSessionName_)
        throw EDatabaseError("Cannot modify SessionName while AutoSessionName is enabled");
    if (Active_)
        throw EDatabaseError("Cannot perform this operation on an active session");
    TKeelSession *other = List_->FindSession(name);
    // FindSession answers an empty name with the default session, so clearing a name must not
    // count as a duplicate. A session may also be given the name it already has.
    if (!name.empty() && other && other != this)
        throw EDatabaseError("Duplicate session name '" + name + "'");
    SessionName_ = name;
}

void TKeelSession::SetAutoSessionName(bool autoSessionName)
{
    if (autoSessionName == AutoSessionName_)
        return;
    if (Active_)
        throw EDatabaseError("Cannot perform this operation on an active session");
    if (autoSessionName) {
        // The owner's list includes this session, so a size above 1 means there is another.
        if (Owner_ && Owner_->SessionComponents.size() > 1)
            throw EDatabaseError(
                "Cannot enable AutoSessionName property with more than one session on a form or data-module");
        std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
        // The number must be taken first, since MakeAutoSessionName builds the name from it.
        AutoNumber_ = List_->TakeAutoNumber();
        AutoSessionName_ = true;
        MakeAutoSessionName();
    } else {
        // Only the number is given back; the generated name stays in SessionName_.
        ReleaseAutoNumber();
        AutoSessionName_ = false;
    }
}

void TKeelSession::SetName(const std::string &name)
{
    Name_ = name;
    if (AutoSessionName_)
        MakeAutoSessionName();
}

void TKeelSession::MakeAutoSessionName()
{
    // Numbers count from 0 and names from 1: Name_ "Main" with number 0 gives "Main_1". The field
    // is set directly because SetSessionName refuses while AutoSessionName_ is on.
    SessionName_ = Name_ + "_" + std::to_string(AutoNumber_ + 1);
    if (!Owner_)
        return;
    for (TKeelDatabase *database : Owner_->DatabaseComponents)
        database->SetSessionName(SessionName_);
    for (TKeelDatabaseClient *dataSet : Owner_->DataSetComponents)
        dataSet->SetSessionName(SessionName_);
}

void TKeelSession::ReleaseAutoNumber()
{
    // -1 means no number is held, so a repeated call, as from the destructor, does nothing.
    if (AutoNumber_ >= 0)
        List_->ReleaseAutoNumber(AutoNumber_);
    AutoNumber_ = -1;
}

TKeelDatabase *TKeelSession::FindDatabase(const std::string &name) const
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    for (TKeelDatabase *database : Databases_)
        if (SameName(database->DatabaseName(), name))
            return database;
    return nullptr;
}

void TKeelSession::TakeOverDefaultDatabase(const std::string &name)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    TKeelSession *defaultSession = List_->GetDefaultSession();
    if (!defaultSession || defaultSession == this || FindDatabase(name))
        return;
    TKeelDatabase *database = defaultSession->FindDatabase(name);
    if (!database)
        return;
    // Comes before the ownership transfer, so an exception here leaves both Temporaries_ lists as
    // they were.
    database->SetSessionName(SessionName_);
    // A temporary database goes with the session that frees it.
    auto owned = std::find_if(defaultSession->Temporaries_.begin(), defaultSession->Temporaries_.end(),
                              [database](const auto &temporary) { return temporary.get() == database; });
    if (owned != defaultSession->Temporaries_.end()) {
        // Only the owning pointer moves; the database keeps its address, and the emptied slot is
        // then erased.
        Temporaries_.push_back(std::move(*owned));
        defaultSession->Temporaries_.erase(owned);
    }
    database->JoinSession(this);
}

TKeelDatabase *TKeelSession::OpenDatabase(const std::string &name, bool incRef, TKeelDatabaseClient *dataSet)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    SetActive(true);
    TKeelDatabase *database = FindDatabase(name);
    bool created = false;
    if (!database) {
        auto temporary = std::make_unique<TKeelDatabase>(nullptr);
        temporary->JoinSession(this);
        temporary->SessionName_ = SessionName_;
        if (dataSet)
            temporary->MediumType_ = dataSet->GetMediumType();
        temporary->DatabaseName_ = name;
        temporary->KeepConnection_ = KeepConnections_;
        temporary->Temporary_ = true;
        database = temporary.get();
        // Ownership is stored before Open, so that FreeTemporary can find the database if
        // connecting fails.
        Temporaries_.push_back(std::move(temporary));
        created = true;
    }
    try {
        database->Open();
    } catch (...) {
        // Only a database made by this call is dropped on failure; one that was found stays. The
        // use is counted after Open, so a failed call leaves no count behind.
        if (created)
            FreeTemporary(database);
        throw;
    }
    if (incRef)
        ++database->RefCount_;
    return database;
}

void TKeelSession::CloseDatabase(TKeelDatabase *database)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    if (!database)
        return;
    // The count stops at 0, so closing a database opened without incRef still reaches the release
    // below. With two counted uses, the first close leaves 1 and returns, the second releases.
    if (database->RefCount_ > 0)
        --database->RefCount_;
    // While the database is disconnecting or being destroyed it finishes on its own.
    if (database->RefCount_ != 0 || database->KeepConnection_ || database->Disconnecting_ ||
        database->Destroying_)
        return;
    if (database->Temporary_)
        FreeTemporary(database);
    else
        database->Close();
}

void TKeelSession::AddDatabase(TKeelDatabase *database)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    Databases_.push_back(database);
}

void TKeelSession::RemoveDatabase(TKeelDatabase *database)
{
    std::lock_guard<std::recursive_mutex> guard(List_->SessionLock());
    Databases_.erase(std::remove(Databases_.begin(), Databases_.end(), database), Databases_.end());
}

void TKeelSession::FreeTemporary(TKeelDatabase *database)
{
    auto owned = std::find_if(Temporaries_.begin(), Temporaries_.end(),
                              [database](const auto &temporary) { return temporary.get() == database; });
    if (owned == Temporaries_.end())
        return;
    // Taken out of Temporaries_ before it is destroyed, so code run by the destructor no longer
    // finds it there.
    std::unique_ptr<TKeelDatabase> doomed = std::move(*owned);
    Temporaries_.erase(owned);
    doomed.reset();
}

}  // namespace storage
