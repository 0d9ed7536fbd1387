/*
 * Keeps converted copies of office documents on disk and an index of them in memory. ConvertDoc
 * and ConvertXls look in the index first and convert only on a miss, then record the result. Load
 * fills the index from the database, and the destructor writes it back if it has changed. The
 * index and the modified flag are shared state guarded by mutex_, which is not held while a
 * document is converted.
 */
#include "render/file_convert_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

#include "core/app_data_utility.h"
#include "core/file_md5_manager.h"
#include "core/log_manager.h"
#include "render/cache_database.h"
#include "render/office_conversion.h"
#include "render/office_errors.h"

namespace render {

TFileConvertManager *FileConvertManager = nullptr;

namespace {

// SaveToFile compares this with the UTF-8 byte count, not the number of characters: a path of 200
// Cyrillic letters takes 400 bytes and is not saved.
constexpr int kPathSize = 255;
constexpr int kFormatSize = 100;

const QString kRtfFormat = QStringLiteral("RTF");
const QString kBmpFormat = QStringLiteral("BMP");

// Built on the first call and shared afterwards. A change to the columns needs a new FormatTag as
// well, since Prepare keeps any file whose tag matches.
const TCacheDatabase &Database()
{
    static const TCacheDatabase database(
        "convertcache",
        {storage::FillFieldDefRecord("filename", TCacheDatabase::ftString, kPathSize, 0),
         storage::FillFieldDefRecord("fileage", TCacheDatabase::ftInteger, 0, 0),
         storage::FillFieldDefRecord("convertedfilename", TCacheDatabase::ftString, kPathSize, 0),
         storage::FillFieldDefRecord("convertedfileformat", TCacheDatabase::ftString, kFormatSize, 0)},
        TFileConvertManager::FormatTag);
    return database;
}

}  // namespace

TFileConvertManager::TFileConvertManager() : TCustomManager(QStringLiteral("TFileConvertManager")) {}

TFileConvertManager::~TFileConvertManager()
{
    // An unchanged index leaves the database file untouched.
    if (!modified_)
        return;
    // An exception leaving a destructor would end the program, so a failed save is only logged,
    // and only while a log manager exists.
    try {
        SaveToFile(DatabaseFileName());
        // Comes after the save, which empties and refills the table; a save that throws skips it.
        CompactFile(DatabaseFileName());
    } catch (const std::exception &e) {
        if (core::LogManager)
            core::LogManager->WriteLog(
                QStringLiteral("Error when save convert cache file: %1").arg(QString::fromUtf8(e.what())));
    }
}

QString TFileConvertManager::GetVersion() const
{
    return QStringLiteral("0.01");
}

QString TFileConvertManager::GetDescription() const
{
    return QStringLiteral("Cache path: ") + CachePath();
}

QString TFileConvertManager::CachePath()
{
    return core::AppDataUtility->AppDataPath() + QStringLiteral("convertcache_editor/");
}

QString TFileConvertManager::DatabaseFileName()
{
    return CachePath() + QStringLiteral("convertcache.db");
}

void TFileConvertManager::Load()
{
    ReportProgress(Translator().Lookup(QStringLiteral("LoadingConvertCache"),
                                       QStringLiteral("Loading convert cache file...")));
    // The folder has to exist before Prepare can create a database in it. mkpath also succeeds
    // when the folder is already there.
    if (!QDir().mkpath(CachePath()))
        throw EFileConvertError("Error when create convert cache path.");
    const QString databaseFile = DatabaseFileName();
    if (!Database().Prepare(databaseFile))
        throw EFileConvertError(QStringLiteral("Error when create file %1.").arg(databaseFile));
    LoadFromFile(databaseFile);
}

// Gives no value for a missing path or a folder, which FindItem treats as a miss.
std::optional<std::int32_t> TFileConvertManager::FileAge(const QString &fileName)
{
    // The same stamp as the digest cache keeps.
    const QFileInfo info(fileName);
    if (!info.isFile())
        return std::nullopt;
    return core::TFileMD5Manager::FileAge(info);
}

// The format comes first and holds no colon, so the first colon always ends it, even in
// "RTF:C:/a.doc". One source can have an entry for each format.
QString TFileConvertManager::Key(const QString &fileName, const QString &format)
{
    return format + QLatin1Char(':') + fileName;
}

QString TFileConvertManager::NewFileName()
{
    // A new identifier of 32 hex digits on each call, so a repeated conversion writes to a new
    // file. The caller adds the extension.
    return CachePath() + QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

bool TFileConvertManager::Modified() const
{
    std::lock_guard lock(mutex_);
    return modified_;
}

std::optional<TFileConvertManager::TFileItem> TFileConvertManager::FindItem(const QString &fileName,
                                                                           const QString &format) const
{
    // Held until the return, because found points into items_. The caller gets a copy and needs no
    // lock to use it.
    std::lock_guard lock(mutex_);
    const auto found = items_.constFind(Key(fileName, format));
    if (found == items_.constEnd())
        return std::nullopt;
    const std::optional<std::int32_t> age = FileAge(fileName);
    // Any difference is a miss, so putting back an older copy of the source also leads to a new
    // conversion. The outdated entry stays until StoreItem overwrites it.
    if (!age || *age != found->FileAge)
        return std::nullopt;
    return *found;
}

void TFileConvertManager::StoreItem(const QString &fileName, const QString &convertedFileName,
                                    const QString &format)
{
    // The disk is asked before the lock is taken, so other threads do not wait for it.
    const std::optional<std::int32_t> age = FileAge(fileName);
    std::lock_guard lock(mutex_);
    TFileItem &item = items_[Key(fileName, format)];
    // Replaces an earlier entry of the same source and format. If the source has vanished in the
    // meantime, -1 is stored as its age.
    item = TFileItem{fileName, age.value_or(-1), convertedFileName, format};
    modified_ = true;
}

void TFileConvertManager::DropItem(const QString &fileName, const QString &format)
{
    std::lock_guard lock(mutex_);
    // Removing an entry that is not there changes nothing and so causes no save.
    if (items_.remove(Key(fileName, format)) > 0)
        modified_ = true;
}

// Takes one of three paths: a current entry with its file is read back, an entry whose file is
// gone is dropped and converted again, and a source without a current entry is converted.
void TFileConvertManager::ConvertDoc(const QString &fileName, QByteArray &rtfText)
{
    if (const auto item = FindItem(fileName, kRtfFormat)) {
        if (QFileInfo::exists(item->ConvertedFileName)) {
            ReadFileToString(item->ConvertedFileName, rtfText);
            return;
        }
        // Dropped before converting, so the dead entry is gone even if the steps below throw.
        DropItem(fileName, kRtfFormat);
    }
    if (!QFileInfo::exists(fileName))
        throw EFileConvertError("Doc file does not exist.");
    const QString converted = NewFileName() + QStringLiteral(".rtf");
    ConvertDocToRtf(fileName, converted, rtfText);
    // Reached only when the conversion has returned; if it throws, no entry is left pointing to a
    // missing or partial file.
    StoreItem(fileName, converted, kRtfFormat);
}

// Follows the same path as ConvertDoc, with a picture as the result.
void TFileConvertManager::ConvertXls(const QString &fileName, QImage &bitmap)
{
    if (const auto item = FindItem(fileName, kBmpFormat)) {
        if (QFileInfo::exists(item->ConvertedFileName)) {
            QImageReader reader(item->ConvertedFileName, "BMP");
            // Read into a local first, so bitmap keeps its content when reading fails. A converted
            // file that exists but cannot be read raises an error and is not converted again.
            QImage picture = reader.read();
            if (picture.isNull())
                throw EOfficeFileError(QString("Cannot read file \"%1\". %2")
                                           .arg(item->ConvertedFileName, reader.errorString()));
            bitmap = std::move(picture);
            return;
        }
        DropItem(fileName, kBmpFormat);
    }
    if (!QFileInfo::exists(fileName))
        throw EFileConvertError("Xls file does not exist.");
    const QString converted = NewFileName() + QStringLiteral(".bmp");
    ConvertXlsToBitmap(fileName, converted, bitmap);
    StoreItem(fileName, converted, kBmpFormat);
}

bool TFileConvertManager::IsCurrentVersion(const QString &databaseFile)
{
    return TCacheDatabase::IsCurrentVersion(databaseFile, FormatTag);
}

void TFileConvertManager::CreateFile(const QString &databaseFile)
{
    if (!Database().Create(databaseFile))
        throw EFileConvertError(QStringLiteral("Error when create file %1.").arg(databaseFile));
}

void TFileConvertManager::LoadFromFile(const QString &databaseFile)
{
    storage::TKeelTable table;
    Database().OpenTable(table, databaseFile);
    // Rows are gathered here without the lock, and a storage error while reading leaves items_ as
    // it was.
    QHash<QString, TFileItem> items;
    for (table.First(); !table.Eof(); table.Next()) {
        TFileItem item;
        item.FileName = QString::fromUtf8(table.FieldByName("filename").AsString());
        item.FileAge = table.FieldByName("fileage").AsInteger();
        item.ConvertedFileName = QString::fromUtf8(table.FieldByName("convertedfilename").AsString());
        item.ConvertedFileFormat = QString::fromUtf8(table.FieldByName("convertedfileformat").AsString());
        items.insert(Key(item.FileName, item.ConvertedFileFormat), item);
    }
    table.Close();
    std::lock_guard lock(mutex_);
    // Loaded entries replace those with the same key; other entries already in memory stay.
    items_.insert(items);
    modified_ = false;
}

void TFileConvertManager::SaveToFile(const QString &databaseFile)
{
    storage::TKeelTable table;
    Database().OpenTable(table, databaseFile);
    // The table is rewritten in full from memory, which is how dropped entries disappear from the
    // file.
    table.EmptyTable();
    std::lock_guard lock(mutex_);
    for (const TFileItem &item : std::as_const(items_)) {
        // A path longer than the field could not find its entry again after a
        // reload; such entries live for this run only.
        const std::string fileName = TCacheDatabase::Utf8(item.FileName);
        const std::string convertedFileName = TCacheDatabase::Utf8(item.ConvertedFileName);
        if (fileName.size() > std::size_t(kPathSize) || convertedFileName.size() > std::size_t(kPathSize))
            continue;
        table.Append();
        table.FieldByName("filename").SetAsString(fileName);
        table.FieldByName("fileage").SetAsInteger(item.FileAge);
        table.FieldByName("convertedfilename").SetAsString(convertedFileName);
        table.FieldByName("convertedfileformat").SetAsString(TCacheDatabase::Utf8(item.ConvertedFileFormat));
        table.Post();
    }
    table.Close();
    // Cleared only after the table is closed, so a storage error on the way leaves the index
    // marked as modified.
    modified_ = false;
}

void TFileConvertManager::CompactFile(const QString &databaseFile)
{
    TCacheDatabase::Compact(databaseFile);
}

}  // namespace render
