// TKDBDataSet: a data set bound to a database by name. Opening asks the named
// session (the default session for an empty name) for the database, which
// it creates as a temporary database when none of that name exists,
// registers with it and runs its access check; closing unregisters and ends
// the session's use of the database. With both names set, a database of
// that name in the default session first moves to the named session when
// that one has none. The database calls Disconnect on every attached data
// set when it disconnects.
#pragma once

#include "storage/data_set.h"
#include "storage/database_client.h"

#include <string>

namespace storage {

class TKeelDatabase;

class TKDBDataSet : public TDataSet, public TKeelDatabaseClient {
public:
    ~TKDBDataSet() override;

    const std::string &DatabaseName() const { return databaseName_; }
    virtual void SetDatabaseName(const std::string &name);
    const std::string &SessionName() const { return sessionName_; }
    void SetSessionName(const std::string &name) override;
    // The database while open, else null.
    TKeelDatabase *Database() const { return database_; }

    // TKeelDatabaseClient
    void Disconnect() override { Close(); }
    void SetMediumType(TKeelDBMediumType mediumType) override;
    TKeelDBMediumType GetMediumType() const override { return mediumType_; }
    void RefreshAfterCompact() override;

protected:
    void OpenCursor() override;
    void CloseCursor() override;
    void CheckInactive() const;

private:
    std::string databaseName_;
    std::string sessionName_;
    TKeelDBMediumType mediumType_ = mtDisk;
    TKeelDatabase *database_ = nullptr;
};

}  // namespace storage
