/*
 * Keeps a table from source files to the pictures made from them, with the age each source had
 * when its picture was stored. Load prepares the folder and database and reads the entries into
 * items_; lookups and StoreItem then work in memory only, apart from the picture files. The
 * destructor writes the entries back if modified_ is set. Nothing here locks items_, so lookups
 * and stores must stay on one thread.
 */
#include "render/thumbnail_cache_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <exception>

#include "core/app_data_utility.h"
#include "core/file_md5_manager.h"
#include "core/log_manager.h"
#include "render/cache_database.h"
#include "render/thumbnail_cache_errors.h"

namespace render {

// The loader uses this pointer without a null check, so it must point to a manager for as long as
// loaders work.
TThumbnailCacheManager *ThumbnailCacheManager = nullptr;

namespace {

constexpr int kNameSize = 255;
constexpr int kBuckets = 503;

// The one description of the table, built on first use and shared by preparing, creating, loading
// and saving. The field names must match those that LoadFromFile and SaveToFile ask for.
const TCacheDatabase &Database()
{
    static const TCacheDatabase database(
        "image",
        {storage::FillFieldDefRecord("filename", TCacheDatabase::ftString, kNameSize, 0),
         storage::FillFieldDefRecord("fileage", TCacheDatabase::ftInteger, 0, 0),
         storage::FillFieldDefRecord("imagename", TCacheDatabase::ftString, kNameSize, 0)},
        TThumbnailCacheManager::FormatTag);
    return database;
}

void WriteLog(const QString &text)
{
    if (core::LogManager)
        core::LogManager->WriteLog(text);
}

}  // namespace

TThumbnailCacheManager::TThumbnailCacheManager() : TCustomManager(QStringLiteral("TThumbnailCacheManager"))
{
    items_.reserve(kBuckets);
}

TThumbnailCacheManager::~TThumbnailCacheManager()
{
    if (modified_) {
        // An exception leaving a destructor would end the program, so a failed save is only logged
        // and the entries added since the last load are lost.
        try {
            SaveToFile(DatabaseFileName());
            CompactFile(DatabaseFileName());
        } catch (const std::exception &e) {
            WriteLog(QStringLiteral("TThumbnailCacheManager: ") + QString::fromUtf8(e.what()));
        }
    }
    Clear();
}

QString TThumbnailCacheManager::GetVersion() const { return QStringLiteral("0.07"); }

QString TThumbnailCacheManager::GetDescription() const { return QString(); }

// Ends with a slash, so a file name can be appended directly. Static, because the worker thread
// also calls it to choose where a picture goes.
QString TThumbnailCacheManager::CachePath()
{
    return core::AppDataUtility->AppDataPath() + QStringLiteral("thumbnailcache/");
}

QString TThumbnailCacheManager::DatabaseFileName() { return CachePath() + QStringLiteral("thumbnailcache.db"); }

void TThumbnailCacheManager::Load()
{
    ReportProgress(Translator().Lookup(QStringLiteral("LoadingImageCache"), QStringLiteral("Loading image cache...")));
    // The folder has to exist before the database file can be prepared in it.
    if (!QDir().mkpath(CachePath()))
        throw EThumbnailCacheError("Error when create thumbnail cache path.");
    const QString database = DatabaseFileName();
    if (!Database().Prepare(database))
        throw EThumbnailCacheError(QStringLiteral("Error when create file %1.").arg(database));
    LoadFromFile(database);
}

// Returns false and leaves age as it was when the file does not exist.
bool TThumbnailCacheManager::FileAge(const QString &fileName, std::int32_t &age)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return false;
    age = core::TFileMD5Manager::FileAge(info);
    return true;
}

bool TThumbnailCacheManager::GetThumbnail(const QString &fileName, QImage &bitmap)
{
    const auto found = items_.find(fileName);
    if (found == items_.end())
        return false;
    std::int32_t age = 0;
    // A changed source is a miss: stored with age 100 and now at 120, it is converted again, and
    // StoreItem replaces the entry. If the source no longer exists its age cannot be compared, and
    // the cached picture is still used.
    if (FileAge(fileName, age) && age != found->FileAge)
        return false;
    try {
        LoadPicture(found->ImageName, bitmap);
        return true;
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TThumbnailCacheManager: ") + QString::fromUtf8(e.what()));
        // An unreadable picture is deleted together with its entry, so the next request is a plain
        // miss and leads to a new conversion. The path is built before the erase, which
        // invalidates found.
        const QString picture = CachePath() + found->ImageName;
        if (QFileInfo::exists(picture))
            QFile::remove(picture);
        items_.erase(found);
        return false;
    }
}

void TThumbnailCacheManager::StoreItem(const QString &fileName, const QString &imageName)
{
    std::int32_t age = 0;
    // For a source that has vanished the age stays 0. Inserting under an existing name replaces
    // the old entry.
    FileAge(fileName, age);
    items_.insert(fileName, TImageItem{fileName, age, imageName});
    modified_ = true;
}

// The pointer leads into items_ and holds only until the table next changes; it is null for an
// unknown file.
const TThumbnailCacheManager::TImageItem *TThumbnailCacheManager::FindItem(const QString &fileName) const
{
    const auto found = items_.constFind(fileName);
    return found == items_.constEnd() ? nullptr : &*found;
}

void TThumbnailCacheManager::LoadPicture(const QString &imageName, QImage &bitmap)
{
    const QString fileName = CachePath() + imageName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EThumbnailCacheError(QStringLiteral("Can not load picture \"%1\": %2").arg(fileName, file.errorString()));
    QImageReader reader(&file, "bmp");
    // Picture names carry no suffix, and with detection off the content is read as BMP or not at
    // all.
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EThumbnailCacheError(QStringLiteral("Can not load picture \"%1\": %2").arg(fileName, reader.errorString()));
    // Assigned only after a successful read, so the caller's image is untouched when this throws.
    bitmap = std::move(picture);
}

bool TThumbnailCacheManager::IsCurrentVersion(const QString &databaseFile)
{
    return TCacheDatabase::IsCurrentVersion(databaseFile, FormatTag);
}

void TThumbnailCacheManager::CreateFile(const QString &databaseFile)
{
    if (!Database().Create(databaseFile))
        throw EThumbnailCacheError(QStringLiteral("Error when create file %1.").arg(databaseFile));
}

void TThumbnailCacheManager::LoadFromFile(const QString &databaseFile)
{
    storage::TKeelTable table;
    Database().OpenTable(table, databaseFile);
    for (table.First(); !table.Eof(); table.Next()) {
        TImageItem item;
        item.FileName = QString::fromUtf8(table.FieldByName("filename").AsString());
        item.FileAge = table.FieldByName("fileage").AsInteger();
        item.ImageName = QString::fromUtf8(table.FieldByName("imagename").AsString());
        // Rows are added to what items_ already holds; for a repeated file name the later row
        // wins.
        items_.insert(item.FileName, item);
    }
    table.Close();
    // Entries just read need no saving, so the destructor writes only if StoreItem is called after
    // this.
    modified_ = false;
}

void TThumbnailCacheManager::SaveToFile(const QString &databaseFile) const
{
    storage::TKeelTable table;
    Database().OpenTable(table, databaseFile);
    // The whole table is written anew, so the old rows must go first or they would stay beside the
    // new ones.
    table.EmptyTable();
    for (const TImageItem &item : items_) {
        // A path longer than the field could not find its entry again after
        // a reload; such sources are simply converted again next time.
        const std::string name = TCacheDatabase::Utf8(item.FileName);
        // The limit counts UTF-8 bytes, not characters: a path of 200 Cyrillic letters takes 400
        // bytes and is left out.
        if (name.size() > std::size_t(kNameSize))
            continue;
        table.Append();
        table.FieldByName("filename").SetAsString(name);
        table.FieldByName("fileage").SetAsInteger(item.FileAge);
        table.FieldByName("imagename").SetAsString(TCacheDatabase::Utf8(item.ImageName));
        table.Post();
    }
    table.Close();
}

void TThumbnailCacheManager::CompactFile(const QString &databaseFile)
{
    TCacheDatabase::Compact(databaseFile);
}

// Empties only the table in memory; the picture files, the database and modified_ stay as they
// are.
void TThumbnailCacheManager::Clear() { items_.clear(); }

}  // namespace render
