// What a database asks of the data sets attached to it (the table
// components). A data set registers with the database it opened and
// unregisters when it closes; the database calls back when it disconnects
// (the data set must close), when its medium type changes, and after a
// compaction (the data set re-reads its records).
#pragma once

#include "storage/keel_db_file_io.h"

#include <string>

namespace storage {

class TKeelDatabaseClient {
public:
    // Closes the data set; the database calls it when it disconnects.
    virtual void Disconnect() = 0;
    // The medium type of the database the data set names.
    virtual void SetMediumType(TKeelDBMediumType mediumType) = 0;
    virtual TKeelDBMediumType GetMediumType() const = 0;
    // Re-reads the records of an open data set after the file was rebuilt.
    virtual void RefreshAfterCompact() = 0;
    // A session with AutoSessionName names the data sets of its owner.
    virtual void SetSessionName(const std::string &sessionName) = 0;

protected:
    ~TKeelDatabaseClient() = default;
};

}  // namespace storage
