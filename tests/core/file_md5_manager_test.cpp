/*
 * Checks a cache of MD5 digests that is keyed by file name, size and age and kept in a database
 * file between runs. A lookup with a matching entry returns the stored digest without opening the
 * file, so the tests swap a file's content while holding size and time fixed to tell a cache hit
 * from a fresh read. Load has to come before the lookups, and a manager going out of scope leaves
 * its entries on disk for the next one. The later tests damage the database directly and check
 * what Load accepts, replaces or refuses.
 */
#include "core/file_md5_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/digest_error.h"
#include "core/file_md5.h"
#include "storage/database.h"
#include "storage/keel_table.h"
#include "support/test_folders.h"

using namespace core;

namespace {

// The flush must come before setFileTime: data still buffered at that point would be written on
// close and give the file a new modification time.
void WriteFile(const QString &name, const QByteArray &content, const QDateTime &modified)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.flush();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

std::string CacheFile() { return TFileMD5Manager::CacheFileName().toStdString(); }

class FileMD5ManagerTest : public testing::Test {
protected:
    // Both the cache database and the media folder outlive a test on disk, so they are cleared
    // here; a leftover entry would change the counts and hide a read.
    void SetUp() override
    {
        QFile::remove(TFileMD5Manager::CacheFileName());
        folder_ = testsupport::TestHome() + "/media/";
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
        file_ = folder_ + "clip one.mp4";
        WriteFile(file_, "abc", when_);
    }

    TAppDataUtilityScope data_;
    QString folder_, file_;
    const QDateTime when_ = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10));
};

}  // namespace

TEST_F(FileMD5ManagerTest, FileAgeIsTheDosDateAndTime)
{
    // The DOS form packs the date into the high 16 bits and the time into the low 16. Years count
    // from 1980, so 2024 gives 44, and seconds are stored halved, so 10 gives 5.
    EXPECT_EQ(TFileMD5Manager::FileAge(QFileInfo(file_)), std::int32_t((44 << 25 | 5 << 21 | 6 << 16) | (7 << 11 | 8 << 5 | 5)));
}

TEST_F(FileMD5ManagerTest, UnchangedFileIsAnsweredFromTheCacheWithoutReadingIt)
{
    TFileMD5Manager manager;
    manager.Load();
    EXPECT_EQ(manager.GetFileMD5(file_), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(manager.Modified());
    // Same size and age, other content: only a read of the file could tell.
    WriteFile(file_, "xyz", when_);
    EXPECT_EQ(manager.GetFileMD5(file_), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(FileMD5ManagerTest, TouchedFileIsDigestedAgainAndKeepsItsOldEntry)
{
    TFileMD5Manager manager;
    manager.Load();
    manager.GetFileMD5(file_);
    // Two seconds is the smallest step sure to change the age, because seconds are halved: 10 to
    // 12 turns 5 into 6, while 11 would still give 5.
    WriteFile(file_, "xyz", when_.addSecs(2));
    EXPECT_EQ(manager.GetFileMD5(file_), ComputeFileMD5(file_));
    EXPECT_EQ(manager.Count(), 2u);
}

TEST_F(FileMD5ManagerTest, CacheSurvivesARestart)
{
    {
        // No save is called in this block; the entries must be on disk by the time the manager is
        // destroyed.
        TFileMD5Manager manager;
        manager.Load();
        manager.GetFileMD5(file_);
        WriteFile(folder_ + "b.jpg", "message digest", when_);
        manager.GetFileMD5(folder_ + "b.jpg");
    }
    // The content changes but size and time do not, so getting the digest of "abc" below proves
    // that the answer came from the stored cache.
    WriteFile(file_, "xyz", when_);
    TFileMD5Manager manager;
    manager.Load();
    EXPECT_EQ(manager.Count(), 2u);
    // Neither loading rows nor answering from them counts as a change; only a newly computed
    // digest does.
    EXPECT_FALSE(manager.Modified());
    EXPECT_EQ(manager.GetFileMD5(file_), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(manager.GetFileMD5(folder_ + "b.jpg"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_FALSE(manager.Modified());
}

TEST_F(FileMD5ManagerTest, FileNamesDifferingInCaseAreTwoFiles)
{
    // Name case is the only difference between the two keys, since size and time are equal.
    // Folding case would return the digest of "abc" for both.
    WriteFile(folder_ + "CLIP ONE.mp4", "xyz", when_);
    TFileMD5Manager manager;
    manager.Load();
    EXPECT_EQ(manager.GetFileMD5(file_), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(manager.GetFileMD5(folder_ + "CLIP ONE.mp4"), ComputeFileMD5(folder_ + "CLIP ONE.mp4"));
}

TEST_F(FileMD5ManagerTest, MissingFileRaises)
{
    TFileMD5Manager manager;
    manager.Load();
    // The exception is caught by hand because its message has to be compared as well as its type.
    try {
        manager.GetFileMD5(folder_ + "gone.mp4");
        FAIL() << "no exception";
    } catch (const TDigestError &e) {
        EXPECT_EQ(e.Message(), "File does not exist.");
    }
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(FileMD5ManagerTest, CacheWithAnotherFormatTagIsReplacedByAnEmptyOne)
{
    {
        TFileMD5Manager manager;
        manager.Load();
        manager.GetFileMD5(file_);
    }
    {
        // The inner scope destroys this database object before the manager opens the same file.
        storage::TKeelDatabase database;
        database.SetDatabaseName(CacheFile());
        database.Open();
        // The format tag is kept as the database comment. A value one below the expected 131028 is
        // enough to have the whole cache discarded and a new, empty one stamped.
        ASSERT_TRUE(database.SetComments("131027"));
    }
    TFileMD5Manager manager;
    manager.Load();
    EXPECT_EQ(manager.Count(), 0u);
    storage::TKeelDatabase database;
    database.SetDatabaseName(CacheFile());
    database.Open();
    std::string comment;
    ASSERT_TRUE(database.GetComments(comment));
    EXPECT_EQ(comment, "131028");
}

TEST_F(FileMD5ManagerTest, RowsWithoutAValidDigestAreNeverLoaded)
{
    { TFileMD5Manager manager; manager.Load(); }
    {
        // The manager created and destroyed just above leaves behind an empty cache that already
        // has the filemd5 table, so rows can be added by hand.
        storage::TKeelTable table;
        table.SetDatabaseName(CacheFile());
        table.SetTableName("filemd5");
        table.Open();
        for (const char *digest : {"", "not a digest", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f72"}) {
            table.Append();
            table.FieldByName("filename").SetAsString(file_.toStdString());
            table.FieldByName("filesize").SetAsInteger(3);
            // Adding the digest length (0, 12, 31 or 32) gives each row its own age. The rows
            // therefore have different keys, and a count of 1 can only come from the digest check,
            // not from duplicates being merged.
            table.FieldByName("fileage").SetAsInteger(TFileMD5Manager::FileAge(QFileInfo(file_)) + int(std::strlen(digest)));
            table.FieldByName("md5").SetAsString(digest);
            table.Post();
        }
        table.Close();
    }
    TFileMD5Manager manager;
    manager.Load();
    EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(FileMD5ManagerTest, CacheFileThatIsNoDatabaseRaisesAtLoad)
{
    QFile file(TFileMD5Manager::CacheFileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a database file at all, just text");
    file.close();
    TFileMD5Manager manager;
    EXPECT_ANY_THROW(manager.Load());
}

TEST_F(FileMD5ManagerTest, ManagerTexts)
{
    TFileMD5Manager manager;
    EXPECT_EQ(manager.GetVersion(), "0.10");
    EXPECT_EQ(manager.GetDescription(), "");
    EXPECT_EQ(TFileMD5Manager::CacheFileName(), AppDataUtility->AppDataPath() + "filemd5.db");
}
