// TKeelDatabase: one database file of the engine. It connects and
// disconnects the file (a TKeelDBFileIO while connected), guards access with
// the password, keeps the table definitions and one TKeelTableIO per table,
// the data sets attached to it, and a flush timer; it offers the schema,
// comment, extra-data and compaction operations.
//
// Use by table components (TKDBDataSet): open through the session,
//   TKeelDatabase *db = Sessions().GetSession(sessionName)->OpenDatabase(databaseName, true, this);
//   db->RegisterClient(this); db->CheckCanAccess();
// then find the table object with FindTableIO; on close,
//   db->UnregisterClient(this); db->Session()->CloseDatabase(db);
// A database created that way is temporary and is freed when its last data
// set closes, unless KeepConnection is set.
//
// Names, file name, medium, exclusive flag and session change only while
// unconnected. Operations other than CreateDatabase connect first and run the
// access check, which may ask for the password (database_login.h). Failures
// are EDatabaseError with the engine's messages; SetComments, GetComments and
// SetExtData answer false instead when the file access fails. A database
// belongs to the thread that created it.
#pragma once

#include "storage/algo/progress_event.h"
#include "storage/database_flush_timer.h"
#include "storage/field_def_record.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_db_file_io_owner.h"
#include "storage/keel_index_def.h"
#include "storage/keel_table_def.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace storage {

class TKeelComponentOwner;
class TKeelDatabaseClient;
class TKeelSession;
class TKeelTableIO;

class TKeelDatabase final : public TKeelDBFileIOOwner {
public:
    using TNotifyEvent = std::function<void(TKeelDatabase &sender)>;

    // Joins the owner's list when given, and the default session.
    explicit TKeelDatabase(TKeelComponentOwner *owner = nullptr);
    ~TKeelDatabase();
    TKeelDatabase(const TKeelDatabase &) = delete;
    TKeelDatabase &operator=(const TKeelDatabase &) = delete;

    // --- connection
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }
    bool Connected() const { return FileIO_ != nullptr; }
    void SetConnected(bool connected);
    void SetPassword(const std::string &password);
    // Runs when a data set opens and before the schema operations.
    virtual void CheckCanAccess();

    // --- properties
    const std::string &FileName() const { return FileName_; }
    void SetFileName(const std::string &fileName);
    const std::string &DatabaseName() const { return DatabaseName_; }
    void SetDatabaseName(const std::string &databaseName);
    TKeelDBMediumType MediumType() const { return MediumType_; }
    void SetMediumType(TKeelDBMediumType mediumType);
    bool Exclusive() const { return Exclusive_; }
    void SetExclusive(bool exclusive);
    bool KeepConnection() const { return KeepConnection_; }
    void SetKeepConnection(bool keepConnection);
    const std::string &SessionName() const { return SessionName_; }
    void SetSessionName(const std::string &sessionName);
    bool AutoFlush() const { return AutoFlush_; }
    void SetAutoFlush(bool autoFlush);
    int AutoFlushInterval() const { return AutoFlushInterval_; }
    void SetAutoFlushInterval(int interval);
    TKeelFlushTimer &FlushTimer() { return *FlushTimer_; }

    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    TOnProgressEvent OnCompressProgress, OnUncompressProgress, OnEncryptProgress, OnDecryptProgress,
        OnOperationProgress;

    // --- schema, comments, extra data, compaction
    [[nodiscard]]
    bool CreateDatabase(const std::string &fileName, bool compressBlob, std::uint8_t compressLevel,
                        const std::string &compressAlgoName, bool encrypt, const std::string &encryptAlgoName,
                        const std::string &password, bool crc32);
    [[nodiscard]] bool CreateTable(const std::string &tableName, const std::vector<TFieldDefRecord> &fields);
    [[nodiscard]]
    bool CreateIndex(const std::string &tableName, const std::string &indexName,
                     const std::vector<std::string> &fieldNames, TKDIndexOptions options);
    [[nodiscard]] bool SetComments(const std::string &text);
    [[nodiscard]] bool GetComments(std::string &text);
    [[nodiscard]] bool SetExtData(const void *buffer, std::int32_t size);
    bool Compact();
    // Table names in directory order; empty while unconnected.
    void GetTableNames(std::vector<std::string> &list);
    void FlushDatabase();

    // --- for table components and the file and table layers
    virtual void RegisterClient(TKeelDatabaseClient *dataSet);
    virtual void UnregisterClient(TKeelDatabaseClient *dataSet);
    virtual TKeelDatabaseClient *GetDataSet(int index) const { return Clients_.at(static_cast<std::size_t>(index)); }
    virtual int GetDataSetCount() const { return static_cast<int>(Clients_.size()); }
    // The table object of that name (without regard to case), or null.
    TKeelTableIO *FindTableIO(const std::string &tableName) const;
    const TKeelTableDefs &TableDefs() const { return TableDefs_; }
    // The file layer while connected, else null.
    TKeelDBFileIO *FileIO() const { return FileIO_.get(); }
    // Settings of the open file; "Cannot perform this operation on a closed
    // database" while unconnected.
    bool IsCompressed() const;
    bool IsEncrypted() const;
    bool IsCRCVerify() const;
    const std::string &Password() const { return Password_; }
    bool AccessGranted() const { return AccessGranted_; }

    TKeelSession *Session() const { return Session_; }
    TKeelComponentOwner *Owner() const { return Owner_; }
    bool Temporary() const { return Temporary_; }
    int RefCount() const { return RefCount_; }

    // TKeelDBFileIOOwner
    std::int32_t GetLockRetryCount() const override;
    std::int32_t GetLockWaitTime() const override;
    void DoOperationProgress(std::int32_t percent) override;
    void DoCompressProgress(std::int32_t percent) override;
    void DoUncompressProgress(std::int32_t percent) override;
    void DoEncryptProgress(std::int32_t percent) override;
    void DoDecryptProgress(std::int32_t percent) override;

protected:
    virtual void DoConnect();
    virtual void DoDisconnect();

private:
    friend class TKeelSession;

    void CheckInactive() const;
    void EnsureAccess();
    void JoinSession(TKeelSession *session);
    void LoadTables();
    void FlushTimerTick();

    TKeelComponentOwner *Owner_;
    TKeelSession *Session_ = nullptr;
    std::string FileName_;
    std::string DatabaseName_;
    std::string SessionName_;
    TKeelDBMediumType MediumType_ = mtDisk;
    bool Exclusive_ = false;
    bool KeepConnection_ = true;
    bool AutoFlush_ = false;
    int AutoFlushInterval_ = 60000;
    bool Temporary_ = false;
    bool Destroying_ = false;
    bool Disconnecting_ = false;
    int RefCount_ = 0;
    bool AccessGranted_ = false;
    std::string Password_;
    bool HasPassword_ = false;
    std::unique_ptr<TKeelDBFileIO> FileIO_;
    std::vector<TKeelDatabaseClient *> Clients_;
    TKeelTableDefs TableDefs_;
    std::vector<std::unique_ptr<TKeelTableIO>> TableIOs_;
    std::unique_ptr<TKeelFlushTimer> FlushTimer_;
};

}  // namespace storage
