// The thumbnail cache with a stand-in converter (a shell script that logs
// every start and, by the source's name, writes a picture, crashes, fails or
// hangs), and the cache database as the storage engine keeps it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "core/app_data_utility.h"
#include "core/log_manager.h"
#include "render/thumbnail_cache_errors.h"
#include "render/thumbnail_cache_loader.h"
#include "render/thumbnail_cache_manager.h"
#include "storage/database.h"
#include "storage/keel_table.h"
#include "support/test_files.h"

namespace render {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Waits, serving the interface thread's events, until the condition holds.
bool WaitFor(const std::function<bool()> &condition)
{
    // A condition that does not come true ends the wait with false after a minute, so the callers
    // assert the result.
    const QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // What is posted to this thread is delivered only while its events are processed. The call
        // returns at once when nothing is waiting, so the loop polls the condition.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}


// A file that does not exist yet reads as no lines, which lets tests poll for files the converter
// script has still to write.
QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Signal 0 only asks whether the process exists. Zero and negative numbers would address process
// groups, and text that is no number converts to 0, so both count as not alive. A process that
// ended but was not yet waited for still counts as alive.
bool ProcessAlive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

// The pointers only tell requests apart. They point to no object and must not be dereferenced.
model::TPlayItem *ItemTag(int number) { return reinterpret_cast<model::TPlayItem *>(quintptr(0x1000 + number)); }

class ThumbnailCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        scope_ = std::make_unique<core::TAppDataUtilityScope>();
        // Clears the cache before the manager loads, so no test sees entries of an earlier one.
        QDir(TThumbnailCacheManager::CachePath()).removeRecursively();
        log_ = std::make_unique<core::TLogManager>();
        log_->Load();
        // Set before the manager starts, because the cache reports its troubles through this log.
        core::LogManager = log_.get();
        StartManager();

        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(Path("picture.bmp"), "BMP"));
        // The script gets the source as its first argument and the target as its second. It logs
        // the start before anything can fail, so failed conversions are counted too. In the
        // hanging case exec keeps the shell's process number for sleep, so the number in hang.pid
        // is that of the process that has to be ended.
        WriteFile(Path("converter"),
                  "#!/bin/sh\n"
                  "echo \"$1\" >> '" + Path("starts.log").toUtf8() + "'\n"
                  "case \"$1\" in\n"
                  "  *crash*) kill -SEGV $$ ;;\n"
                  "  *fail*) exit 1 ;;\n"
                  "  *hang*) echo $$ > '" + Path("hang.pid").toUtf8() + "'; exec sleep 600 ;;\n"
                  "esac\n"
                  "cp '" + Path("picture.bmp").toUtf8() + "' \"$2\"\n");
        QFile::setPermissions(Path("converter"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The tests of a missing source rely on missing.mp4 not being in this list.
        for (const char *name : {"movie.mp4", "other.mp4", "crash.mp4", "fail.mp4", "hang.mp4"})
            WriteFile(Path(name), "video");
    }

    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp: the loader, whose callback writes into
        // this fixture, goes before the manager, and the manager before the log.
        loader_.reset();
        StopManager();
        core::LogManager = nullptr;
        log_.reset();
        scope_.reset();
    }

    void StartManager()
    {
        manager_ = std::make_unique<TThumbnailCacheManager>();
        manager_->Load();
        // Published only after Load has succeeded; StopManager withdraws the pointer before it
        // destroys the object, so the global does not point to a dead manager.
        ThumbnailCacheManager = manager_.get();
    }

    void StopManager()
    {
        ThumbnailCacheManager = nullptr;
        manager_.reset();
    }

    TThumbnailCacheLoader &Loader(int timeLimitMs = TThumbnailCacheLoadThread::DefaultConverterTimeLimitMs)
    {
        loader_ = std::make_unique<TThumbnailCacheLoader>();
        loader_->SetConverter(Path("converter"), timeLimitMs);
        // Records deliveries in the order they arrive. The callback holds a pointer to the
        // fixture, so the loader must be gone before the fixture is.
        loader_->OnLoaded = [this](TThumbnailCacheLoader *sender, model::TPlayItem *item, const QString &fileName) {
            EXPECT_EQ(sender, loader_.get());
            loaded_.push_back({item, fileName});
        };
        return *loader_;
    }

    // Requests the sources' thumbnails and waits until the last one arrived.
    void Convert(const QStringList &names)
    {
        QImage bitmap;
        // Tags follow the position in the list, so the second name arrives with ItemTag(1). Each
        // name must be absent from the cache, since GetThumbnail is expected to return false.
        int number = 0;
        for (const QString &name : names)
            EXPECT_FALSE(loader_->GetThumbnail(ItemTag(number++), Path(name), bitmap)) << name.toStdString();
        loader_->Flush();
        // Comes after the flush and must leave the requests already handed over alone, or the wait
        // below would run out.
        loader_->Clear(false);
        const QString last = Path(names.back());
        // Looks only at the latest delivery. The last name must therefore be one that converts,
        // and a test that converts the same name twice has to empty loaded_ first, or the old
        // entry would end the wait at once. A failed assertion leaves only this helper, not the
        // test.
        ASSERT_TRUE(WaitFor([&] { return !loaded_.empty() && loaded_.back().fileName == last; }));
    }

    QString Path(const QString &name) const { return folder_.path() + "/" + name; }
    QStringList Starts() const { return ReadLines(Path("starts.log")); }
    QStringList CacheFiles() const
    {
        // Hidden files are listed too, so a leftover temporary file cannot go unnoticed.
        return QDir(TThumbnailCacheManager::CachePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    struct TLoaded {
        model::TPlayItem *item;
        QString fileName;
    };

    // Declared first and so destroyed last: the script, the sources and the log of starts outlast
    // the other members.
    QTemporaryDir folder_;
    std::unique_ptr<core::TAppDataUtilityScope> scope_;
    std::unique_ptr<core::TLogManager> log_;
    std::unique_ptr<TThumbnailCacheManager> manager_;
    std::unique_ptr<TThumbnailCacheLoader> loader_;
    std::vector<TLoaded> loaded_;
};

TEST_F(ThumbnailCacheTest, SecondRequestIsAnsweredFromCacheWithoutConverter)
{
    Loader();
    Convert({"movie.mp4"});
    ASSERT_EQ(loaded_.size(), 1u);
    EXPECT_EQ(loaded_[0].item, ItemTag(0));

    QImage bitmap;
    EXPECT_TRUE(loader_->GetThumbnail(ItemTag(0), Path("movie.mp4"), bitmap));
    EXPECT_EQ(bitmap.size(), QSize(40, 30));
    // Nothing pending and a single logged start show that the second request did not reach the
    // converter.
    EXPECT_EQ(loader_->PendingCount(), 0u);
    EXPECT_EQ(Starts(), QStringList{Path("movie.mp4")});

    const TThumbnailCacheManager::TImageItem *item = manager_->FindItem(Path("movie.mp4"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(QFileInfo::exists(TThumbnailCacheManager::CachePath() + item->ImageName));
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(item->ImageName).hasMatch());
}

TEST_F(ThumbnailCacheTest, ChangedSourceIsConvertedAgainUnderNewName)
{
    Loader();
    Convert({"movie.mp4"});
    const QString firstName = manager_->FindItem(Path("movie.mp4"))->ImageName;

    QFile source(Path("movie.mp4"));
    ASSERT_TRUE(source.open(QIODevice::ReadWrite));
    // The time is moved back, not forward: any difference from the stored age must count as a
    // change, not only a newer file.
    ASSERT_TRUE(source.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    source.close();
    QImage bitmap;
    // This request stays pending and Convert repeats it below. Two starts in all, one before the
    // change and one after it, mean that the repeat adds no conversion of its own.
    EXPECT_FALSE(loader_->GetThumbnail(ItemTag(0), Path("movie.mp4"), bitmap));
    loaded_.clear();
    Convert({"movie.mp4"});

    EXPECT_EQ(Starts().size(), 2);
    const QString secondName = manager_->FindItem(Path("movie.mp4"))->ImageName;
    EXPECT_NE(secondName, firstName);
    // The replaced picture stays in the folder.
    EXPECT_TRUE(CacheFiles().contains(firstName));
    EXPECT_TRUE(loader_->LoadFromCache(Path("movie.mp4"), bitmap));
}

TEST_F(ThumbnailCacheTest, DeletedSourceKeepsItsThumbnail)
{
    Loader();
    Convert({"movie.mp4"});
    ASSERT_TRUE(QFile::remove(Path("movie.mp4")));
    QImage bitmap;
    // A source that is gone has no age to compare, and that must not be taken for a change.
    EXPECT_TRUE(loader_->LoadFromCache(Path("movie.mp4"), bitmap));
}

TEST_F(ThumbnailCacheTest, PictureDeletedBehindTheCacheIsLoggedDroppedAndMadeAgain)
{
    Loader();
    Convert({"movie.mp4"});
    const QString picture = TThumbnailCacheManager::CachePath() + manager_->FindItem(Path("movie.mp4"))->ImageName;
    ASSERT_TRUE(QFile::remove(picture));

    const QString logFile = log_->LogFileName(QDateTime::currentDateTime());
    // Counted just before the request, so that exactly one new line can be put down to it.
    const qsizetype linesBefore = ReadLines(logFile).size();
    QImage bitmap;
    EXPECT_FALSE(loader_->GetThumbnail(ItemTag(0), Path("movie.mp4"), bitmap));
    EXPECT_EQ(manager_->FindItem(Path("movie.mp4")), nullptr);
    const QStringList logLines = ReadLines(logFile);
    ASSERT_EQ(logLines.size(), linesBefore + 1);
    EXPECT_TRUE(logLines.back().contains("\tTThumbnailCacheManager: ")) << logLines.back().toStdString();

    loaded_.clear();
    Convert({"movie.mp4"});
    EXPECT_EQ(Starts().size(), 2);
    EXPECT_TRUE(loader_->LoadFromCache(Path("movie.mp4"), bitmap));
}

// The converter's failures lose only their own thumbnail: the next request
// is served, and nothing of the failed one is stored or left in the folder.
class FailingConverterTest : public ThumbnailCacheTest, public testing::WithParamInterface<const char *> {};

TEST_P(FailingConverterTest, StoresNothingAndGoesOn)
{
    // The short limit is for hang.mp4, which ends only when it is stopped; the other sources fail
    // by themselves.
    Loader(500);
    Convert({GetParam(), "movie.mp4"});
    ASSERT_EQ(loaded_.size(), 1u);
    // The single delivery carries the second tag, so the failed source was not reported at all.
    EXPECT_EQ(loaded_[0].item, ItemTag(1));
    EXPECT_EQ(manager_->FindItem(Path(GetParam())), nullptr);
    // Two files is the folder with only movie.mp4 converted; a partial picture of the failed
    // source would be a third.
    EXPECT_EQ(CacheFiles().size(), 2) << CacheFiles().join(' ').toStdString();
    // Only the hanging case writes this file. Its process must be gone by the time the next
    // thumbnail has arrived.
    if (QFile::exists(Path("hang.pid"))) {
        EXPECT_FALSE(ProcessAlive(ReadLines(Path("hang.pid")).value(0).toLongLong()));
    }
}

INSTANTIATE_TEST_SUITE_P(Converters, FailingConverterTest,
                         testing::Values("crash.mp4", "fail.mp4", "hang.mp4", "missing.mp4"));

TEST_F(ThumbnailCacheTest, MissingSourceNeverStartsTheConverter)
{
    Loader();
    Convert({"missing.mp4", "movie.mp4"});
    // The script logs each start first, so a start for the missing file would show here even if it
    // failed.
    EXPECT_EQ(Starts(), QStringList{Path("movie.mp4")});
}

TEST_F(ThumbnailCacheTest, ConverterThatCannotStartLosesOnlyThatThumbnail)
{
    Loader();
    loader_->SetConverter(Path("no-such-converter"), 1000);
    QImage bitmap;
    loader_->GetThumbnail(ItemTag(0), Path("movie.mp4"), bitmap);
    loader_->GetThumbnail(ItemTag(1), Path("other.mp4"), bitmap);
    loader_->Flush();
    // The worker takes the second request once the first one failed.
    ASSERT_TRUE(WaitFor([&] { return loader_->QueuedCount() == 0; }));
    // An empty queue only says that the second request was taken. Destroying the loader ends its
    // work before the results are checked.
    loader_.reset();
    EXPECT_TRUE(loaded_.empty());
    EXPECT_EQ(manager_->Count(), 0);
}

TEST_F(ThumbnailCacheTest, DestroyingLoaderEndsRunningConverter)
{
    Loader();
    QImage bitmap;
    loader_->GetThumbnail(ItemTag(0), Path("hang.mp4"), bitmap);
    loader_->GetThumbnail(ItemTag(1), Path("movie.mp4"), bitmap);
    loader_->Flush();
    // Waits for a line, not for the file: the shell creates the file before it writes the number.
    ASSERT_TRUE(WaitFor([&] { return !ReadLines(Path("hang.pid")).isEmpty(); }));
    const qint64 pid = ReadLines(Path("hang.pid"))[0].toLongLong();
    EXPECT_TRUE(ProcessAlive(pid));
    // One converter runs at a time: the hanging one has left the queue and movie.mp4 waits behind
    // it.
    EXPECT_EQ(loader_->QueuedCount(), 1u);

    loader_->Clear(true);
    EXPECT_EQ(loader_->QueuedCount(), 0u);
    EXPECT_EQ(loader_->PendingCount(), 0u);
    loader_.reset();
    // Checked with no wait in between, so the loader's destruction must return only after the
    // process has ended.
    EXPECT_FALSE(ProcessAlive(pid));
    EXPECT_TRUE(loaded_.empty());
    EXPECT_EQ(manager_->Count(), 0);
}

TEST_F(ThumbnailCacheTest, EntriesSurviveTheManager)
{
    Loader();
    Convert({"movie.mp4", "other.mp4"});
    loader_.reset();
    // A copy, because the pointer from FindItem belongs to the manager that is destroyed next.
    const TThumbnailCacheManager::TImageItem stored = *manager_->FindItem(Path("other.mp4"));
    EXPECT_TRUE(manager_->Modified());
    StopManager();
    StartManager();

    EXPECT_EQ(manager_->Count(), 2);
    // Loading entries must not count as a change to them.
    EXPECT_FALSE(manager_->Modified());
    const TThumbnailCacheManager::TImageItem *loaded = manager_->FindItem(Path("other.mp4"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->FileAge, stored.FileAge);
    EXPECT_EQ(loaded->ImageName, stored.ImageName);
    QImage bitmap;
    EXPECT_TRUE(manager_->GetThumbnail(Path("other.mp4"), bitmap));
}

TEST_F(ThumbnailCacheTest, DatabaseHoldsTagAndImageTable)
{
    // Stores an entry without making a picture; only the database matters here.
    manager_->StoreItem(Path("movie.mp4"), "0123456789ABCDEF0123456789ABCDEF");
    StopManager();

    storage::TKeelDatabase database;
    database.SetDatabaseName(TThumbnailCacheManager::DatabaseFileName().toStdString());
    database.Open();
    std::string comment;
    ASSERT_TRUE(database.GetComments(comment));
    EXPECT_EQ(comment, "080421");
    EXPECT_TRUE(database.IsCompressed());
    EXPECT_FALSE(database.IsEncrypted());
    EXPECT_FALSE(database.IsCRCVerify());
    std::vector<std::string> tables;
    database.GetTableNames(tables);
    EXPECT_EQ(tables, std::vector<std::string>{"image"});
    database.Close();

    storage::TKeelTable table;
    table.SetDatabaseName(TThumbnailCacheManager::DatabaseFileName().toStdString());
    table.SetTableName("image");
    table.Open();
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FieldByName("filename").AsString(), Path("movie.mp4").toStdString());
    EXPECT_EQ(table.FieldByName("imagename").AsString(), "0123456789ABCDEF0123456789ABCDEF");
    // StoreItem was given just the source and the picture's name, so it has to find the age
    // itself.
    EXPECT_NE(table.FieldByName("fileage").AsInteger(), 0);
    table.Close();
}

TEST_F(ThumbnailCacheTest, DatabaseWithOtherTagIsReplacedByEmptyOne)
{
    manager_->StoreItem(Path("movie.mp4"), "0123456789ABCDEF0123456789ABCDEF");
    StopManager();
    {
        // The block closes and destroys this database before the manager opens the same file
        // again.
        storage::TKeelDatabase database;
        database.SetDatabaseName(TThumbnailCacheManager::DatabaseFileName().toStdString());
        database.Open();
        ASSERT_TRUE(database.SetComments("080420"));
        database.Close();
    }
    StartManager();
    EXPECT_EQ(manager_->Count(), 0);
    EXPECT_TRUE(TThumbnailCacheManager::IsCurrentVersion(TThumbnailCacheManager::DatabaseFileName()));
}

TEST_F(ThumbnailCacheTest, FolderThatCannotBeMadeStopsTheLoad)
{
    StopManager();
    QDir(TThumbnailCacheManager::CachePath()).removeRecursively();
    // A plain file with the cache folder's name keeps the folder from being created.
    WriteFile(core::AppDataUtility->AppDataPath() + "thumbnailcache", "in the way");
    TThumbnailCacheManager manager;
    try {
        manager.Load();
        ADD_FAILURE() << "loaded";
    } catch (const EThumbnailCacheError &e) {
        EXPECT_EQ(e.Message(), "Error when create thumbnail cache path.");
    }
    // Removed so that it cannot block the cache folder of a later test.
    QFile::remove(core::AppDataUtility->AppDataPath() + "thumbnailcache");
}

}  // namespace
}  // namespace render
