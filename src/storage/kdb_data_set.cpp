/*
 * Ties a data set's open state to a database found by session and database name. OpenCursor
 * obtains the database, registers as its client and then opens the base cursor; CloseCursor undoes
 * this in reverse order. The setters refuse an actual change while the data set is active, since
 * the names decide which database is in use.
 */
#include "storage/kdb_data_set.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/session.h"
#include "storage/session_list.h"

namespace storage {

TKDBDataSet::~TKDBDataSet() = default;

void TKDBDataSet::CheckInactive() const
{
    if (Active())
        throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TKDBDataSet::SetDatabaseName(const std::string &name)
{
    if (name == databaseName_)
        return;
    CheckInactive();
    if (database_)
        throw EDatabaseError("Cannot perform this operation on an open database");
    databaseName_ = name;
}

void TKDBDataSet::SetSessionName(const std::string &name)
{
    if (name == sessionName_)
        return;
    CheckInactive();
    sessionName_ = name;
}

void TKDBDataSet::SetMediumType(TKeelDBMediumType mediumType)
{
    if (mediumType == mediumType_)
        return;
    CheckInactive();
    mediumType_ = mediumType;
    // A database that is already connected keeps its medium; only one that exists and is not
    // connected takes the new value.
    if (TKeelDatabase *database = Sessions().GetSession(sessionName_)->FindDatabase(databaseName_))
        if (!database->Connected())
            database->SetMediumType(mediumType);
}

void TKDBDataSet::RefreshAfterCompact()
{
    if (Active())
        Refresh();
}

void TKDBDataSet::OpenCursor()
{
    TKeelSession *session = Sessions().GetSession(sessionName_);
    if (!sessionName_.empty() && !databaseName_.empty())
        session->TakeOverDefaultDatabase(databaseName_);
    TKeelDatabase *database = session->OpenDatabase(databaseName_, true, this);
    try {
        database->RegisterClient(this);
        database_ = database;
        database->CheckCanAccess();
        TDataSet::OpenCursor();
    } catch (...) {
        // A failed access check or base open must leave no registration behind, and CloseDatabase
        // balances the OpenDatabase above.
        database_ = nullptr;
        database->UnregisterClient(this);
        session->CloseDatabase(database);
        throw;
    }
}

void TKDBDataSet::CloseCursor()
{
    TDataSet::CloseCursor();
    // The member is cleared first, so Database() already returns null during the two calls below,
    // and a repeated close skips them.
    TKeelDatabase *database = database_;
    database_ = nullptr;
    if (database) {
        database->UnregisterClient(this);
        database->Session()->CloseDatabase(database);
    }
}

}  // namespace storage
