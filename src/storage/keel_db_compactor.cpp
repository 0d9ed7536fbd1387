/*
 * Compacts a database by rebuilding it: a temporary file in the same folder receives the tables,
 * indexes and records and is then renamed over the original. CompactDatabaseFile drives the steps
 * and calls CreateTables before CopyRecords, because the records need their tables to exist. A
 * standard exception up to and including the rename removes the temporary file and gives false;
 * after the rename the source is reopened to use the new file.
 */
#include "storage/keel_db_compactor.h"

#include "storage/algo/algo_modules.h"
#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/field.h"
#include "storage/keel_db_file_stream.h"
#include "storage/keel_field_types.h"
#include "storage/keel_table.h"
#include "storage/keel_table_io.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

// Restores the database's KeepConnection whatever happens.
class TKeepConnection {
public:
    // The old value is saved before the body overwrites it, so a setting that was already true
    // stays true afterwards.
    explicit TKeepConnection(TKeelDatabase &database) : database_(database), saved_(database.KeepConnection())
    {
        database_.SetKeepConnection(true);
    }
    ~TKeepConnection() { database_.SetKeepConnection(saved_); }

private:
    TKeelDatabase &database_;
    bool saved_;
};

// A unique "KDB" file in Folder, created empty and marked in use (a shared
// flock) while this lives, so that the clean-up of a later save leaves it
// alone; the leftover of a process that died carries no lock.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::filesystem::path &folder)
    {
        name_ = (folder / "KDBXXXXXX").string();
        // mkstemp replaces the six X characters in place, so name_ then holds the real file name.
        // The descriptor stays open because the lock lives with it.
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0)
            throw EDatabaseError("Cannot create a temporary file in '" + folder.string() + "'");
        ::flock(fd_, LOCK_SH);
    }
    // Closing the descriptor ends the lock. The file is not deleted here; CompactDatabaseFile
    // renames or removes it.
    ~TTemporaryFile() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;
    const std::string &Name() const { return name_; }

private:
    std::string name_;
    int fd_ = -1;
};

// True only for a primary index over exactly one ftAutoInc field, which CreateTables passes over.
// A primary index over an ftAutoInc field and a second field gives false and is created like the
// others.
bool IsPrimaryAutoIncIndex(const TKeelIndexDef &index, const TKeelFieldDefs &fields)
{
    return (index.Options & tiPrimary) && index.FieldIdxes.size() == 1 &&
           fields.Items(index.FieldIdxes[0]).FieldType == ftAutoInc;
}

void CreateTables(TKeelDatabase &source, TKeelDatabase &target)
{
    std::vector<std::string> names;
    source.GetTableNames(names);
    for (const std::string &name : names) {
        TKeelTableIO *table = source.FindTableIO(name);
        if (!table)
            throw EDatabaseError("Table '" + name + "' not found");
        // The table is open only while its definitions are read; both the normal path and the
        // catch block close it.
        table->Open();
        try {
            const TKeelFieldDefs &fields = table->FieldDefs();
            std::vector<TFieldDefRecord> records;
            for (std::int32_t f = 0; f < fields.Count(); ++f) {
                const TKeelFieldDef &def = fields.Items(f);
                records.push_back(FillFieldDefRecord(def.Name, def.FieldType, def.DataSize, def.DataProcessMode));
            }
            if (!target.CreateTable(name, records))
                throw EDatabaseError("Fail to create table '" + name + "'");
            const TKeelIndexDefs &indexes = table->IndexDefs();
            for (std::int32_t k = 0; k < indexes.Count(); ++k) {
                const TKeelIndexDef &index = indexes.Items(k);
                if (IsPrimaryAutoIncIndex(index, fields))
                    continue;
                std::vector<std::string> keyNames;
                // The source index refers to fields by position while CreateIndex takes names, so
                // each position is translated.
                for (std::int32_t field : index.FieldIdxes)
                    keyNames.push_back(fields.Items(field).Name);
                if (!target.CreateIndex(name, index.Name, keyNames, index.Options))
                    throw EDatabaseError("Fail to create index");
            }
        } catch (...) {
            table->Close();
            throw;
        }
        table->Close();
    }
}

// Appends record by record through two table components, so only what the source cursor visits
// reaches the new file. Both find their database by session and name, so the target must be known
// in its session under its own name, here the temporary path.
void CopyRecords(TKeelDatabase &source, TKeelDatabase &target)
{
    std::vector<std::string> names;
    source.GetTableNames(names);
    for (const std::string &name : names) {
        TKeelTable from;
        from.SetSessionName(source.SessionName());
        from.SetDatabaseName(source.DatabaseName());
        from.SetTableName(name);
        from.Open();
        TKeelTable to;
        to.SetSessionName(target.SessionName());
        to.SetDatabaseName(target.DatabaseName());
        to.SetTableName(name);
        to.Open();
        const std::int32_t count = from.RecordCount();
        std::int32_t done = 0;
        std::vector<std::uint8_t> value;
        for (from.First(); !from.Eof(); from.Next()) {
            // Reports the records finished before this one: for three records 0, 1 and 2 of 3.
            source.FileIO()->ReportOperationProgress(done++, count);
            to.Append();
            for (std::int32_t f = 0; f < from.FieldCount(); ++f) {
                TField &field = from.Fields(f);
                TField &copy = to.FieldByName(field.FieldName());
                // Blobs have no bytes in the record block and GetFieldData refuses to copy them,
                // so they travel as strings.
                if (field.IsBlob()) {
                    copy.SetAsString(field.AsString());
                } else {
                    // Other values cross as raw bytes without conversion, which relies on the
                    // target field having been created with the same type and size.
                    value.assign(static_cast<std::size_t>(field.DataSize()), 0);
                    from.GetFieldData(field, value.data());
                    to.SetFieldData(copy, value.data());
                }
            }
            to.Post();
        }
    }
}

}  // namespace

bool CompactDatabaseFile(TKeelDatabase &database)
{
    TKeelDBFileIO *fileIO = database.FileIO();
    if (!fileIO || fileIO->MediumType() != mtDisk)
        return false;
    TKeepConnection keep(database);
    // Copies, since both are still needed after the file has been closed below.
    const std::string fileName = fileIO->FileName();
    const std::string password = database.Password();
    // Declared outside the try block so that the in-use mark lasts beyond the rename.
    std::unique_ptr<TTemporaryFile> marked;
    std::string temporary;
    try {
        // The same folder keeps both names on one file system, which a rename needs.
        marked = std::make_unique<TTemporaryFile>(std::filesystem::absolute(fileName).parent_path());
        temporary = marked->Name();
        std::string cipher = fileIO->EncryptModuleName();
        if (fileIO->Encrypted() && EncryptModules().IndexOf(cipher) < 0)
            cipher = "Blowfish";
        {
            TKeelDatabase rebuilt;
            rebuilt.SetSessionName(database.SessionName());
            rebuilt.SetDatabaseName(temporary);
            if (!rebuilt.CreateDatabase(temporary, fileIO->Compressed(), fileIO->CompressLevel(),
                                        fileIO->CompressModuleName(), fileIO->Encrypted(), cipher, password,
                                        fileIO->CRCVerify()))
                throw EDatabaseError("General error");
            rebuilt.SetPassword(password);
            rebuilt.Open();
            std::string comments;
            std::vector<std::uint8_t> extData(keelformat::kExtDataSize);
            if (!fileIO->GetComments(comments, password) || !fileIO->GetExtData(extData.data()) ||
                !rebuilt.SetComments(comments) || !rebuilt.SetExtData(extData.data(), keelformat::kExtDataSize))
                throw EDatabaseError("General error");
            CreateTables(database, rebuilt);
            {
                // The rebuilt file is this compaction's alone until it is
                // renamed: one hold of its lock serves every record.
                const TKeelDBFileLock hold(*rebuilt.FileIO());
                CopyRecords(database, rebuilt);
            }
            rebuilt.FlushDatabase();
            rebuilt.Close();
        }
        // Held to the end of the try block: it covers the rename and is released before the file
        // is closed and reopened.
        TKeelDBFileLock lock(*fileIO);
        {
            TKeelDBFileStream check(temporary, TKeelDBFileStream::TOpenMode::omReadWrite, false);
            // Comes before the rename, because afterwards the rebuilt file takes the original's
            // place.
            check.Flush();
        }
        std::filesystem::rename(temporary, fileName);
        // An empty name tells the handler below that there is nothing left to delete.
        temporary.clear();
    } catch (const std::exception &) {
        if (!temporary.empty()) {
            // With an error code, a failed removal does not throw out of the handler.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
        return false;
    }
    const TKeelDBMediumType medium = fileIO->MediumType();
    const bool exclusive = fileIO->Exclusive();
    // The open handle still refers to the replaced file, so the database must be reopened by name,
    // with the medium and exclusive mode read beforehand.
    fileIO->CloseDatabaseFile();
    fileIO->OpenDatabaseFile(fileName, medium, exclusive);
    fileIO->CheckPassword(password);
    return true;
}

}  // namespace storage
