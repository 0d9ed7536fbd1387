/*
 * Connects one database file to its session, its password check, its table objects and the data
 * sets attached to it. A non-null FileIO_ is what connected means; DoConnect sets it and fills
 * TableDefs_ and TableIOs_ through LoadTables, and DoDisconnect undoes this in reverse, data sets
 * first. Schema, comment, extra-data and compaction calls pass through EnsureAccess, which
 * connects on demand and then settles access. Operations that change the set of tables, indexes or
 * the file itself afterwards bring the table objects, and where needed the data sets, up to date.
 */
#include "storage/database.h"

#include "storage/algo/database_error.h"
#include "storage/database_client.h"
#include "storage/database_login.h"
#include "storage/keel_db_compactor.h"
#include "storage/keel_field_types.h"
#include "storage/keel_table_io.h"
#include "storage/session.h"
#include "storage/session_list.h"
#include "storage/session_owner.h"

#include <algorithm>

namespace storage {

TKeelDatabase::TKeelDatabase(TKeelComponentOwner *owner) : Owner_(owner)
{
    if (Owner_)
        Owner_->DatabaseComponents.push_back(this);
    JoinSession(Sessions().GetDefaultSession());
    FlushTimer_ = CreateFlushTimer([this] { FlushTimerTick(); });
}

// Close runs first so that data sets and handlers still see a whole object. The table objects were
// built on *FileIO_, so they go before it. The session and the owner hold plain pointers to this
// database and must drop them last.
TKeelDatabase::~TKeelDatabase()
{
    Destroying_ = true;
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; the file is closed below in any case.
    }
    TableIOs_.clear();
    FileIO_.reset();
    if (Session_)
        Session_->RemoveDatabase(this);
    if (Owner_)
        TKeelComponentOwner::Remove(Owner_->DatabaseComponents, this);
}

// Leaves the old session before entering the new one, so a database is listed by one session at a
// time. A null session leaves it in none.
void TKeelDatabase::JoinSession(TKeelSession *session)
{
    if (Session_ == session)
        return;
    if (Session_)
        Session_->RemoveDatabase(this);
    Session_ = session;
    if (Session_)
        Session_->AddDatabase(this);
}

void TKeelDatabase::CheckInactive() const
{
    if (Connected())
        throw EDatabaseError("Cannot perform this operation on an open database");
}

// Asking for the state already held does nothing, so the events mark real changes. An exception
// from the Before handler or from the work itself skips the After handler.
void TKeelDatabase::SetConnected(bool connected)
{
    if (connected == Connected())
        return;
    if (connected) {
        if (BeforeConnect)
            BeforeConnect(*this);
        DoConnect();
        if (AfterConnect)
            AfterConnect(*this);
    } else {
        if (BeforeDisconnect)
            BeforeDisconnect(*this);
        DoDisconnect();
        if (AfterDisconnect)
            AfterDisconnect(*this);
    }
}

void TKeelDatabase::DoConnect()
{
    // Only a temporary database may connect without a name; for others the name also serves as the
    // path when FileName_ is empty.
    if (DatabaseName_.empty() && !Temporary_)
        throw EDatabaseError("Database name missing");
    // The session name is resolved here, not in SetSessionName, so a changed name takes effect at
    // the next connect.
    TKeelSession *session = Sessions().GetSession(SessionName_);
    JoinSession(session);
    session->SetActive(true);
    // A failed open frees the file layer again as it unwinds.
    auto fileIO = std::make_unique<TKeelDBFileIO>(this);
    fileIO->OpenDatabaseFile(FileName_.empty() ? DatabaseName_ : FileName_, MediumType_, Exclusive_);
    FileIO_ = std::move(fileIO);
    // A wrong or absent password does not fail the connect. An unencrypted file without a password
    // is granted at once; an encrypted one stays ungranted until CheckCanAccess or SetPassword
    // succeeds.
    AccessGranted_ = HasPassword_ ? FileIO_->CheckPassword(Password_) : !FileIO_->Encrypted();
    try {
        LoadTables();
    } catch (...) {
        // FileIO_ is already set, so without this cleanup Connected() would answer true for a
        // database whose tables never loaded.
        TableIOs_.clear();
        TableDefs_.Clear();
        FileIO_.reset();
        AccessGranted_ = false;
        throw;
    }
}

void TKeelDatabase::DoDisconnect()
{
    if (!FileIO_)
        return;
    // The data sets close first, while the tables they use still exist.
    Disconnecting_ = true;
    try {
        // Works from the back because Disconnect may unregister the client. With clients A and B,
        // B is told first; if it removed itself, A is now last and nothing is popped, otherwise B
        // is popped here, so the loop ends either way. The pointer is only compared after the
        // call, not dereferenced.
        while (!Clients_.empty()) {
            TKeelDatabaseClient *client = Clients_.back();
            client->Disconnect();
            if (!Clients_.empty() && Clients_.back() == client)
                Clients_.pop_back();
        }
    } catch (...) {
        // A data set that fails to close stops the disconnect: the file, the tables and the
        // remaining clients stay as they are, and the caller gets the exception.
        Disconnecting_ = false;
        throw;
    }
    Disconnecting_ = false;
    RefCount_ = 0;
    AccessGranted_ = false;
    // The password is forgotten with the connection, so a later connect to an encrypted file needs
    // it given again.
    Password_.clear();
    HasPassword_ = false;
    TableIOs_.clear();
    TableDefs_.Clear();
    FileIO_->CloseDatabaseFile();
    FileIO_.reset();
}

// Rebuilds both lists in directory order, so TableNumber equals the position in TableIOs_. If A
// and B were loaded and the file now lists A, B and C, the objects of A and B move over at their
// old addresses and C gets a new one.
void TKeelDatabase::LoadTables()
{
    // Table objects of tables that still exist are kept: open table
    // components use them.
    const std::vector<std::string> names = FileIO_->GetTableNames();
    TableDefs_.Clear();
    std::vector<std::unique_ptr<TKeelTableIO>> tables;
    for (std::size_t i = 0; i < names.size(); ++i) {
        TKeelTableDef &def = TableDefs_.Add(names[i]);
        def.TableNumber = static_cast<std::int32_t>(i);
        // Slots whose object was already moved out are null, hence the test before the name is
        // read.
        auto existing = std::find_if(TableIOs_.begin(), TableIOs_.end(), [&](const auto &table) {
            return table && SameName(table->TableName(), names[i]);
        });
        if (existing != TableIOs_.end())
            tables.push_back(std::move(*existing));
        else
            tables.push_back(std::make_unique<TKeelTableIO>(*FileIO_, names[i]));
    }
    // Objects still left in the old list belong to names the file no longer has, and are destroyed
    // here.
    TableIOs_ = std::move(tables);
}

// Before connecting, the password is only stored for DoConnect to check. While connected it is
// checked at once, and a wrong one withdraws access already granted.
void TKeelDatabase::SetPassword(const std::string &password)
{
    Password_ = password;
    HasPassword_ = true;
    if (FileIO_)
        AccessGranted_ = FileIO_->CheckPassword(password);
}

// Access once granted is not checked again. A stored password is tried without asking, and the
// login prompt is used only when none was set. Cancelling the prompt raises EAbort instead of a
// database error.
void TKeelDatabase::CheckCanAccess()
{
    if (AccessGranted_)
        return;
    if (HasPassword_) {
        AccessGranted_ = FileIO_ && FileIO_->CheckPassword(Password_);
        if (!AccessGranted_)
            throw EDatabaseError("Access denied");
        return;
    }
    const TKeelLoginPrompt prompt = DatabaseLoginPrompt();
    if (!prompt)
        throw EDatabaseError("Access denied");
    std::string entered;
    if (!prompt(FileName_.empty() ? DatabaseName_ : FileName_, entered))
        throw EAbort();
    AccessGranted_ = FileIO_ && FileIO_->CheckPassword(entered);
    if (!AccessGranted_)
        throw EDatabaseError("Access denied");
    // Kept only after it passed, so a mistyped password is not stored and the next call prompts
    // again.
    Password_ = entered;
    HasPassword_ = true;
}

// Open does nothing when already connected and throws when connecting fails, so the callers go on
// to use FileIO_ without a null test.
void TKeelDatabase::EnsureAccess()
{
    Open();
    CheckCanAccess();
}

void TKeelDatabase::SetFileName(const std::string &fileName)
{
    CheckInactive();
    FileName_ = fileName;
}

void TKeelDatabase::SetDatabaseName(const std::string &databaseName)
{
    // Tested before CheckInactive, so assigning the current name is allowed even while connected.
    if (databaseName == DatabaseName_)
        return;
    CheckInactive();
    if (Session_) {
        TKeelDatabase *other = Session_->FindDatabase(databaseName);
        if (other && other != this) {
            // An unused temporary database gives up its name and is freed. One that is not
            // temporary, is still counted or has data sets attached keeps it, and the rename
            // fails.
            if (!other->Temporary_ || other->RefCount_ != 0 || !other->Clients_.empty())
                throw EDatabaseError("Duplicate database name '" + databaseName + "'");
            Session_->FreeTemporary(other);
        }
    }
    DatabaseName_ = databaseName;
}

void TKeelDatabase::SetMediumType(TKeelDBMediumType mediumType)
{
    CheckInactive();
    MediumType_ = mediumType;
    for (TKeelDatabaseClient *client : Clients_)
        client->SetMediumType(mediumType);
}

void TKeelDatabase::SetExclusive(bool exclusive)
{
    CheckInactive();
    Exclusive_ = exclusive;
}

void TKeelDatabase::SetKeepConnection(bool keepConnection)
{
    KeepConnection_ = keepConnection;
    // Turning the setting off closes an idle connection at once; one still in use stays open.
    if (!keepConnection && Connected() && RefCount_ == 0 && Clients_.empty())
        Close();
}

void TKeelDatabase::SetSessionName(const std::string &sessionName)
{
    CheckInactive();
    SessionName_ = sessionName;
}

void TKeelDatabase::SetAutoFlush(bool autoFlush)
{
    AutoFlush_ = autoFlush;
    if (autoFlush) {
        FlushTimer_->SetInterval(AutoFlushInterval_);
        FlushTimer_->SetEnabled(true);
    } else {
        FlushTimer_->SetEnabled(false);
    }
}

// While the timer is off the interval is only stored, and SetAutoFlush hands it over when it
// switches the timer on.
void TKeelDatabase::SetAutoFlushInterval(int interval)
{
    AutoFlushInterval_ = interval;
    if (FlushTimer_->Enabled())
        FlushTimer_->SetInterval(interval);
}

// Skips the write when nothing is pending, whereas FlushDatabase flushes without asking.
void TKeelDatabase::FlushTimerTick()
{
    if (FileIO_ && !FileIO_->IsFlushed())
        FileIO_->FlushDatabaseFile();
}

void TKeelDatabase::FlushDatabase()
{
    if (FileIO_)
        FileIO_->FlushDatabaseFile();
}

bool TKeelDatabase::CreateDatabase(const std::string &fileName, bool compressBlob, std::uint8_t compressLevel,
                                   const std::string &compressAlgoName, bool encrypt,
                                   const std::string &encryptAlgoName, const std::string &password, bool crc32)
{
    return TKeelDBFileIO::CreateDatabaseFile(fileName, MediumType_, compressBlob, compressLevel, compressAlgoName,
                                             encrypt, encryptAlgoName, password, crc32);
}

bool TKeelDatabase::CreateTable(const std::string &tableName, const std::vector<TFieldDefRecord> &fields)
{
    EnsureAccess();
    const bool created = FileIO_->CreateTable(tableName, fields);
    // Reloading makes the new table visible to FindTableIO; existing table objects survive it.
    if (created)
        LoadTables();
    return created;
}

bool TKeelDatabase::CreateIndex(const std::string &tableName, const std::string &indexName,
                                const std::vector<std::string> &fieldNames, TKDIndexOptions options)
{
    EnsureAccess();
    const bool created = FileIO_->CreateIndex(tableName, indexName, fieldNames, options);
    // An open table object learns of its new index at once.
    if (TKeelTableIO *table = FindTableIO(tableName); created && table && table->OpenCount() > 0)
        table->Refresh();
    return created;
}

bool TKeelDatabase::SetComments(const std::string &text)
{
    // Stands outside the try block, so a failed connect or denied access still throws; only
    // failures of the file call itself become false. GetComments and SetExtData do the same.
    EnsureAccess();
    try {
        return FileIO_->SetComments(text, Password_);
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDatabase::GetComments(std::string &text)
{
    EnsureAccess();
    try {
        return FileIO_->GetComments(text, Password_);
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDatabase::SetExtData(const void *buffer, std::int32_t size)
{
    EnsureAccess();
    try {
        return FileIO_->SetExtData(buffer, size);
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDatabase::Compact()
{
    EnsureAccess();
    if (!CompactDatabaseFile(*this))
        return false;
    // Table objects refresh before the data sets that read through them.
    for (const auto &table : TableIOs_)
        if (table->OpenCount() > 0)
            table->Refresh();
    // Iterates over a copy, because a client may register or unregister during its callback and so
    // change Clients_.
    const std::vector<TKeelDatabaseClient *> clients = Clients_;
    for (TKeelDatabaseClient *client : clients)
        client->RefreshAfterCompact();
    return true;
}

void TKeelDatabase::GetTableNames(std::vector<std::string> &list)
{
    list.clear();
    if (FileIO_)
        list = FileIO_->GetTableNames();
}

// A repeated registration is ignored, so each data set is called back once.
void TKeelDatabase::RegisterClient(TKeelDatabaseClient *dataSet)
{
    if (std::find(Clients_.begin(), Clients_.end(), dataSet) == Clients_.end())
        Clients_.push_back(dataSet);
}

void TKeelDatabase::UnregisterClient(TKeelDatabaseClient *dataSet)
{
    Clients_.erase(std::remove(Clients_.begin(), Clients_.end(), dataSet), Clients_.end());
}

TKeelTableIO *TKeelDatabase::FindTableIO(const std::string &tableName) const
{
    for (const auto &table : TableIOs_)
        if (SameName(table->TableName(), tableName))
            return table.get();
    return nullptr;
}

bool TKeelDatabase::IsCompressed() const
{
    if (!FileIO_)
        throw EDatabaseError("Cannot perform this operation on a closed database");
    return FileIO_->Compressed();
}

bool TKeelDatabase::IsEncrypted() const
{
    if (!FileIO_)
        throw EDatabaseError("Cannot perform this operation on a closed database");
    return FileIO_->Encrypted();
}

bool TKeelDatabase::IsCRCVerify() const
{
    if (!FileIO_)
        throw EDatabaseError("Cannot perform this operation on a closed database");
    return FileIO_->CRCVerify();
}

// Without a session the defaults are 20 retries here and a wait time of 100 in GetLockWaitTime.
std::int32_t TKeelDatabase::GetLockRetryCount() const
{
    return Session_ ? Session_->LockRetryCount() : 20;
}

std::int32_t TKeelDatabase::GetLockWaitTime() const
{
    return Session_ ? Session_->LockWaitTime() : 100;
}

void TKeelDatabase::DoOperationProgress(std::int32_t percent)
{
    if (OnOperationProgress)
        OnOperationProgress(this, percent);
}

void TKeelDatabase::DoCompressProgress(std::int32_t percent)
{
    if (OnCompressProgress)
        OnCompressProgress(this, percent);
}

void TKeelDatabase::DoUncompressProgress(std::int32_t percent)
{
    if (OnUncompressProgress)
        OnUncompressProgress(this, percent);
}

void TKeelDatabase::DoEncryptProgress(std::int32_t percent)
{
    if (OnEncryptProgress)
        OnEncryptProgress(this, percent);
}

void TKeelDatabase::DoDecryptProgress(std::int32_t percent)
{
    if (OnDecryptProgress)
        OnDecryptProgress(this, percent);
}

}  // namespace storage
