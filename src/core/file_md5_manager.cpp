/*
 * Caches file digests in a hash guarded by mutex_ and keeps them between runs in a one-table
 * database. Load makes sure a database with the current tag exists, then fills the hash from its
 * rows. GetFileMD5 looks up name, size and age, and on a miss digests the file and stores the
 * result, which sets modified_. The destructor rewrites and compacts the database only when that
 * flag is set.
 */
#include "core/file_md5_manager.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "core/app_data_utility.h"
#include "core/digest_error.h"
#include "core/file_md5.h"
#include "core/log_manager.h"
#include "storage/database.h"
#include "storage/field_def_record.h"
#include "storage/keel_table.h"

namespace core {

TFileMD5Manager *FileMD5Manager = nullptr;

namespace {

const std::string tableName = "filemd5";
constexpr std::int32_t ftString = 1;
constexpr std::int32_t ftInteger = 3;
constexpr int fileNameSize = 255;
constexpr int digestSize = 300;

// Gate for both ways into the cache: StoreDigest drops a text that fails it, and LoadFromFile
// skips the row.
bool IsDigestText(const QString &text)
{
    if (text.size() != 32)
        return false;
    for (QChar c : text) {
        if (!(c.isDigit() || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::string Utf8(const QString &text) { return text.toUtf8().toStdString(); }

}  // namespace

TFileMD5Manager::TFileMD5Manager() : TCustomManager(QStringLiteral("TFileMD5Manager")) {}

// Errors from saving are caught because an exception leaving a destructor would end the program.
// LogManager is tested since it may be null by now. If SaveToFile throws, CompactFile is not run.
TFileMD5Manager::~TFileMD5Manager()
{
    if (!modified_)
        return;
    try {
        SaveToFile();
        CompactFile();
    } catch (const std::exception &e) {
        if (LogManager)
            LogManager->WriteLog(QStringLiteral("Error when save file digests: %1").arg(QString::fromUtf8(e.what())));
    }
}

QString TFileMD5Manager::GetVersion() const { return QStringLiteral("0.10"); }

QString TFileMD5Manager::GetDescription() const { return QString(); }

QString TFileMD5Manager::CacheFileName() { return AppDataUtility->AppDataPath() + QStringLiteral("filemd5.db"); }

// Packs the date into the high 16 bits and the time into the low 16. 2024-03-15 10:30:45 gives
// date 44<<9 | 3<<5 | 15 = 0x586F and time 10<<11 | 30<<5 | 22 = 0x53D6, together 0x586F53D6.
// Years from 2044 set the top bit and come out negative, but no real date gives -1, as that would
// need month 15.
std::int32_t TFileMD5Manager::FileAge(const QFileInfo &info)
{
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return -1;
    const QDate date = modified.date();
    const QTime time = modified.time();
    // The year has seven bits, so 1980 + 127 = 2107 is the last one that fits.
    if (date.year() < 1980 || date.year() > 2107)
        return -1;
    const std::uint32_t dosDate = std::uint32_t((date.year() - 1980) << 9 | date.month() << 5 | date.day());
    const std::uint32_t dosTime = std::uint32_t(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
    return std::int32_t(dosDate << 16 | dosTime);
}

// The numbers come last, so a colon inside the name cannot make two different entries share a key.
// Name "a.png", size 1024 and age -1 give "a.png:1024:-1".
QString TFileMD5Manager::Key(const QString &fileName, qint64 fileSize, std::int32_t fileAge)
{
    return fileName + ':' + QString::number(fileSize) + ':' + QString::number(fileAge);
}

bool TFileMD5Manager::Modified() const
{
    std::lock_guard lock(mutex_);
    return modified_;
}

std::size_t TFileMD5Manager::Count() const
{
    std::lock_guard lock(mutex_);
    return std::size_t(entries_.size());
}

QString TFileMD5Manager::GetFileMD5(const QString &FileName)
{
    const QFileInfo info(FileName);
    if (!info.isFile())
        throw TDigestError(QStringLiteral("File does not exist."));
    // Size and age are taken before the content is read. If the file changes meanwhile, the digest
    // stays under the earlier values, and a later call that sees another size or age computes
    // afresh.
    const qint64 size = info.size();
    const std::int32_t age = FileAge(info);
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.constFind(Key(FileName, size, age));
        if (found != entries_.constEnd())
            return found->digest;
    }
    // Runs without the lock, so a long read does not hold up other threads. Two threads may miss
    // on the same file and both digest it; the second store then overwrites the first under the
    // same key.
    const QString digest = ComputeFileMD5(FileName);
    StoreDigest(FileName, size, age, digest);
    return digest;
}

void TFileMD5Manager::StoreDigest(const QString &fileName, qint64 fileSize, std::int32_t fileAge, const QString &digest)
{
    if (!IsDigestText(digest))
        return;
    std::lock_guard lock(mutex_);
    TEntry &entry = entries_[Key(fileName, fileSize, fileAge)];
    entry = TEntry{fileName, fileSize, fileAge, digest};
    modified_ = true;
}

void TFileMD5Manager::Load()
{
    const QString fileName = CacheFileName();
    if (!QFileInfo::exists(fileName)) {
        CreateFile();
    } else if (!IsCurrentVersion()) {
        // The database was closed again by IsCurrentVersion, so the file can be replaced here.
        QFile::remove(fileName);
        CreateFile();
    }
    try {
        LoadFromFile();
    } catch (const std::exception &) {
        // Entries read before the failure stay.
        QFile::remove(fileName);
        CreateFile();
    }
    std::lock_guard lock(mutex_);
    // Loading is not a change to save. Entries kept from a load that failed halfway therefore
    // reach the new file only if a later digest sets the flag again.
    modified_ = false;
}

void TFileMD5Manager::CreateFile()
{
    const std::string fileName = Utf8(CacheFileName());
    storage::TKeelDatabase database;
    if (!database.CreateDatabase(fileName, true, 0, "ZLIB", false, "Gost", "", false))
        throw TDigestError(QStringLiteral("Error when create file %1.").arg(CacheFileName()));
    database.SetDatabaseName(fileName);
    database.Open();
    // The tag is written last, and only once the table exists. A file left without it fails
    // IsCurrentVersion at the next load and is replaced.
    const bool created =
        database.CreateTable(tableName, {storage::FillFieldDefRecord("filename", ftString, fileNameSize, 0),
                                         storage::FillFieldDefRecord("filesize", ftInteger, 0, 0),
                                         storage::FillFieldDefRecord("fileage", ftInteger, 0, 0),
                                         storage::FillFieldDefRecord("md5", ftString, digestSize, 0)}) &&
        database.SetComments(Utf8(FormatTag));
    if (!created)
        throw TDigestError(QStringLiteral("Error when create file %1.").arg(CacheFileName()));
    database.Close();
}

bool TFileMD5Manager::IsCurrentVersion()
{
    const std::string fileName = Utf8(CacheFileName());
    storage::TKeelDatabase database;
    database.SetDatabaseName(fileName);
    database.Open();
    std::string comment;
    const bool read = database.GetComments(comment);
    database.Close();
    // A comment that cannot be read counts as another version.
    return read && QString::fromUtf8(comment).compare(FormatTag, Qt::CaseInsensitive) == 0;
}

void TFileMD5Manager::LoadFromFile()
{
    storage::TKeelTable table;
    table.SetDatabaseName(Utf8(CacheFileName()));
    table.SetTableName(tableName);
    table.Open();
    table.First();
    while (!table.Eof()) {
        TEntry entry;
        entry.fileName = QString::fromUtf8(table.FieldByName("filename").AsString());
        entry.fileSize = table.FieldByName("filesize").AsInteger();
        entry.fileAge = table.FieldByName("fileage").AsInteger();
        entry.digest = QString::fromUtf8(table.FieldByName("md5").AsString());
        if (IsDigestText(entry.digest)) {
            std::lock_guard lock(mutex_);
            // The key is rebuilt from the row's fields, so it must be formed just as GetFileMD5
            // forms it. If two rows give the same key, the later one wins.
            entries_.insert(Key(entry.fileName, entry.fileSize, entry.fileAge), entry);
        }
        table.Next();
    }
    table.Close();
}

// Rewrites the whole table from the hash instead of updating single rows, so the table must be
// emptied first or the old rows would be doubled.
void TFileMD5Manager::SaveToFile()
{
    storage::TKeelTable table;
    table.SetDatabaseName(Utf8(CacheFileName()));
    table.SetTableName(tableName);
    table.Open();
    table.EmptyTable();
    std::lock_guard lock(mutex_);
    for (const TEntry &entry : std::as_const(entries_)) {
        // Rows that could not give their key back after a reload are left out:
        // names longer than the field and sizes beyond its 32 bits.
        const std::string name = Utf8(entry.fileName);
        // The name's length counts UTF-8 bytes, not characters: 100 characters of three bytes each
        // make 300 and the entry is left out.
        if (name.size() > std::size_t(fileNameSize) || entry.fileSize > INT32_MAX)
            continue;
        table.Append();
        table.FieldByName("filename").SetAsString(name);
        table.FieldByName("filesize").SetAsInteger(std::int32_t(entry.fileSize));
        table.FieldByName("fileage").SetAsInteger(entry.fileAge);
        table.FieldByName("md5").SetAsString(Utf8(entry.digest));
        table.Post();
    }
    table.Close();
}

void TFileMD5Manager::CompactFile()
{
    storage::TKeelDatabase database;
    database.SetDatabaseName(Utf8(CacheFileName()));
    database.Open();
    database.Compact();
    database.Close();
}

}  // namespace core
