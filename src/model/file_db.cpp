#include "model/file_db.h"

#include "model/data_set_columns.h"
#include "model/file_db_errors.h"
#include "model/file_db_schema.h"
#include "model/file_db_text_check.h"
#include "model/project_tables.h"
#include "model/temporary_sibling.h"
#include "platform/file_descriptor.h"
#include "storage/algo/memory_stream.h"
#include "storage/algo/stream_errors.h"
#include "storage/database.h"
#include "storage/field_def_record.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_db_file_stream.h"
#include "storage/keel_table.h"
#include "storage/memory_database_names.h"
#include "storage/optim_blob_stream.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace model {

const QString TFileDB::CurrentVersion = QStringLiteral("170909");
const QString TFileDB::OldestSupportedVersion = QStringLiteral("160711");

namespace {

std::string EngineName(const QString &fileName) { return fileName.toStdString(); }

// A project table component that keeps the rows posted to it in memory
// until WriteKept writes them into its table, in the order they came. So a
// save can write every table's rows in one run, table after table: the
// layout compaction makes, without compacting.
class TKeepingTable : public storage::TKeelTable {
public:
    // Posts the kept rows as they were posted, then forgets them.
    void WriteKept()
    {
        keeping_ = false;
        for (const TRow &row : rows_) {
            Append();
            activeBuffer_->Data = row.Data;
            for (std::size_t b = 0; b < row.Blobs.size(); ++b) {
                storage::TOptimBlobStream &holder = *activeBuffer_->Blobs[b];
                holder.ClearValue();
                holder.Write(row.Blobs[b].data(), static_cast<std::int64_t>(row.Blobs[b].size()));
            }
            Post();
        }
        rows_.clear();
        keeping_ = true;
    }

protected:
    void InternalPost() override
    {
        if (!keeping_) {
            storage::TKeelTable::InternalPost();
            return;
        }
        // The buffer holds the row as the post would store it: the values
        // set and the new record's defaults for the others.
        TRow &row = rows_.emplace_back();
        row.Data = activeBuffer_->Data;
        for (const auto &holder : activeBuffer_->Blobs)
            row.Blobs.emplace_back(reinterpret_cast<const char *>(holder->Memory()),
                                   static_cast<std::size_t>(holder->GetSize()));
    }

private:
    struct TRow {
        std::vector<std::uint8_t> Data;
        std::vector<std::string> Blobs;
    };
    std::vector<TRow> rows_;
    bool keeping_ = true;
};

// The eleven table components of one file, open for as long as this lives.
template <class TTable>
class TOpenTables {
public:
    // `relatedPlayName` is the name the related-play table is opened by.
    TOpenTables(const QString &fileName, const char *relatedPlayName)
    {
        const std::vector<TFileDBTable> &schema = FileDBTables();
        for (std::size_t i = 0; i < tables_.size(); ++i) {
            tables_[i] = std::make_unique<TTable>();
            tables_[i]->SetDatabaseName(EngineName(fileName));
            tables_[i]->SetTableName(schema[i].Name == std::string("relatedplayplay") ? relatedPlayName
                                                                                      : schema[i].Name);
            tables_[i]->Open();
        }
    }

    ~TOpenTables()
    {
        for (auto it = tables_.rbegin(); it != tables_.rend(); ++it)
            it->reset();
    }

    // Every table read to its end, else the damaged-file error naming it.
    void RequireAllRead() const
    {
        const std::vector<TFileDBTable> &schema = FileDBTables();
        for (std::size_t i = 0; i < tables_.size(); ++i)
            RequireNoRowLeft(*tables_[i], schema[i].Name);
    }

    // The file the tables share (opened, so connected).
    storage::TKeelDBFileIO &FileIO() const { return *tables_[0]->Database()->FileIO(); }

    void EmptyAll()
    {
        for (auto &table : tables_)
            table->EmptyTable();
    }

    // The rows the tables kept, table after table in table order.
    void WriteKept()
    {
        for (auto &table : tables_)
            table->WriteKept();
    }

    TProjectTables Tables() const
    {
        TProjectTables t;
        t.Region = tables_[0].get();
        t.Content = tables_[1].get();
        t.Script = tables_[2].get();
        t.Period = tables_[3].get();
        t.Program = tables_[4].get();
        t.Window = tables_[5].get();
        t.Play = tables_[6].get();
        t.PlayPeriod = tables_[7].get();
        t.RelatedPlayPlay = tables_[8].get();
        t.Spot = tables_[9].get();
        t.SpotPeriod = tables_[10].get();
        return t;
    }

private:
    std::array<std::unique_ptr<TTable>, 11> tables_;
};

bool VersionAtLeast(const QString &fileName, const QString &version)
{
    storage::TKeelDatabase database;
    database.SetDatabaseName(EngineName(fileName));
    std::string comment;
    if (!database.GetComments(comment))
        return false;
    return QString::fromStdString(comment).compare(version, Qt::CaseInsensitive) >= 0;
}

[[noreturn]] void WriteFailed(const QString &fileName, int error)
{
    throw EFileDBWriteError(QStringLiteral("Can not write file \"%1\": %2.")
                                .arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
}

// A database held in a memory stream under its memory database name, for
// as long as this lives.
class TMemoryDatabase {
public:
    TMemoryDatabase() : name_(storage::MemoryDatabaseName(&stream_)) {}
    ~TMemoryDatabase() { storage::ReleaseMemoryDatabaseName(&stream_); }
    TMemoryDatabase(const TMemoryDatabase &) = delete;
    TMemoryDatabase &operator=(const TMemoryDatabase &) = delete;

    const std::string &Name() const { return name_; }
    storage::TMemoryStream &Stream() { return stream_; }

private:
    storage::TMemoryStream stream_;
    std::string name_;
};

// A database file is written out a page at a time, as the system keeps it.
constexpr std::int64_t kWriteOutSize = 4096;

// Makes Path a file of exactly the bytes of Image and pushes them to the disk.
void WriteOut(const QString &path, storage::TMemoryStream &image)
{
    try {
        storage::TKeelDBFileStream file(EngineName(path), storage::TKeelDBFileStream::TOpenMode::omCreate, false);
        const std::uint8_t *bytes = image.Memory();
        const std::int64_t size = image.GetSize();
        for (std::int64_t done = 0; done < size; done += kWriteOutSize)
            if (!file.WriteAt(done, bytes + done, std::min(kWriteOutSize, size - done)))
                WriteFailed(path, file.LastError());
        try {
            file.Flush();
        } catch (const storage::EWriteError &) {
            WriteFailed(path, file.LastError());
        }
    } catch (const storage::EFCreateError &e) {
        throw EFileDBWriteError(QString::fromStdString(e.what()));
    }
}

// After a rename: asks the folder to keep its new entry. The file is already
// in place, so a folder that cannot be synced is no failure of the save.
void SyncFolder(const QString &path)
{
    const platform::TFileDescriptor folder(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// The permissions a file created now gets: read and write for all, less
// the process's file-creation mask.
mode_t NewFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666 & ~static_cast<mode_t>(mask);
            }
        }
    }
    return 0644;
}

// The new file keeps the permissions of the one it replaces, or gets those
// of a newly created file (the temporary file is made private).
void SetPermissions(const QString &temporary, const QString &fileName)
{
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(fileName).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                      : NewFileMode();
    ::chmod(QFile::encodeName(temporary).constData(), mode);
}

}  // namespace

TFileDB::TFileDB()
    : root_(std::make_unique<TRegionItem>(nullptr))
{
    root_->OnModified.Bind(this, &TFileDB::HandleRootModified);
}

TFileDB::~TFileDB() = default;

bool TFileDB::IsSupportedVersion(const QString &fileName) { return VersionAtLeast(fileName, OldestSupportedVersion); }

bool TFileDB::IsCurrentVersion(const QString &fileName) { return VersionAtLeast(fileName, CurrentVersion); }

void TFileDB::CreateEmptyFile(const QString &fileName) { MakeEmptyFile(EngineName(fileName), storage::mtDisk, false); }

void TFileDB::MakeEmptyFile(const std::string &name, storage::TKeelDBMediumType medium, bool raise)
{
    std::string failure;
    if (!storage::TKeelDBFileIO::CreateDatabaseFile(name, medium, true, 0, "ZLIB", false, "Gost", "", false,
                                                    &failure) &&
        raise)
        throw EFileDBWriteError(QString::fromStdString(failure));
    storage::TKeelDatabase database;
    database.SetMediumType(medium);
    database.SetDatabaseName(name);
    for (const TFileDBTable &table : FileDBTables()) {
        std::vector<storage::TFieldDefRecord> fields;
        for (const TFileDBColumn &column : table.Columns) {
            const std::int32_t size = column.Type == storage::ftString ? kFileDBStringSize : 0;
            fields.push_back(storage::FillFieldDefRecord(column.Name, column.Type, size, 0));
        }
        static_cast<void>(database.CreateTable(table.Name, fields));
    }
    static_cast<void>(database.SetComments(CurrentVersion.toStdString()));
}

void TFileDB::LoadFromFile(const QString &fileName)
{
    Clear();
    if (!QFileInfo::exists(fileName))
        throw EFileDBNotFound(QStringLiteral("File \"%1\" does not exist.").arg(fileName));
    const TOpenTables<storage::TKeelTable> tables(fileName, "RelatedPlayPlay");
    // One hold of the file's lock for the whole load and save, instead of
    // one for every record.
    const storage::TKeelDBFileLock hold(tables.FileIO());
    root_->LoadFromDataSet(tables.Tables());
    tables.RequireAllRead();
}

void TFileDB::SaveToFile(const QString &fileName)
{
    TFileDBTextCheck::CheckTree(*root_);
    TOpenTables<storage::TKeelTable> tables(fileName, "relatedplayplay");
    const storage::TKeelDBFileLock hold(tables.FileIO());
    tables.EmptyAll();
    root_->SaveToDataSet(tables.Tables());
}

void TFileDB::ReplaceFile(const QString &fileName)
{
    TFileDBTextCheck::CheckTree(*root_);
    TTemporarySibling sibling(fileName);
    const QString &temporary = sibling.FileName();
    try {
        // The new file is made in memory and written out whole: the disk
        // sees only its final bytes.
        TMemoryDatabase made;
        MakeEmptyFile(made.Name(), storage::mtMemory, true);
        {
            storage::TKeelDatabase database;
            database.SetMediumType(storage::mtMemory);
            database.SetDatabaseName(made.Name());
            // Its name is known to this save alone, so no other handle
            // writes to it: the posts need not re-read the table headers.
            database.SetExclusive(true);
            database.Open();
            // The tables are new: nothing to empty. Their rows come table
            // after table, so the file is as compaction would leave it.
            TOpenTables<TKeepingTable> tables(QString::fromStdString(made.Name()), "relatedplayplay");
            root_->SaveToDataSet(tables.Tables());
            tables.WriteKept();
        }
        WriteOut(temporary, made.Stream());
        SetPermissions(temporary, fileName);
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fileName).constData()) != 0)
            WriteFailed(fileName, errno);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    SyncFolder(QFileInfo(fileName).absolutePath());
}

void TFileDB::CompactFile(const QString &fileName)
{
    storage::TKeelDatabase database;
    database.SetDatabaseName(EngineName(fileName));
    database.Compact();
}

void TFileDB::Clear() { root_->Clear(); }

void TFileDB::HandleRootModified(TItem *) { Modified(); }

void TFileDB::Modified() { OnModified(this); }

}  // namespace model
