#include "core/temporary_file_list.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app_data_utility.h"
#include "core/digest_error.h"
#include "core/file_md5_manager.h"
#include "core/md5_digest.h"

#include "support/test_files.h"

using core::TTemporaryFileError;
using core::TTemporaryFileList;

namespace {

using testsupport::WriteFile;

QByteArray ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class TemporaryFileListTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + "/";
        WriteFile(root_ + "movie.Mp4", "abc");
    }
    QTemporaryDir dir_;
    QString root_;
};

}  // namespace

TEST_F(TemporaryFileListTest, CreatesTheFolderOneLevelDeep)
{
    TTemporaryFileList list(root_ + "temporary");
    EXPECT_EQ(list.Folder(), root_ + "temporary/");
    EXPECT_TRUE(QFileInfo(root_ + "temporary").isDir());
    try {
        TTemporaryFileList deep(root_ + "missing/temporary");
        FAIL() << "no exception";
    } catch (const TTemporaryFileError &e) {
        EXPECT_EQ(e.Message(), "Error when create temporary path.");
    }
}

TEST_F(TemporaryFileListTest, NamesCopiesByDigestAndExtension)
{
    TTemporaryFileList list(root_ + "t");
    EXPECT_EQ(list.GetDigestFileName(root_ + "movie.Mp4"), root_ + "t/900150983cd24fb0d6963f7d28e17f72.Mp4");
    WriteFile(root_ + "noext", "abc");
    EXPECT_EQ(list.GetDigestFileName(root_ + "noext"), root_ + "t/900150983cd24fb0d6963f7d28e17f72");
    QByteArray bytes("message digest");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    stream.seek(4);
    EXPECT_EQ(list.GetStreamDigestFileName(stream), root_ + "t/f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(list.GetFileName("package.xml"), root_ + "t/package.xml");
}

TEST_F(TemporaryFileListTest, MissingSourceOrAFolderIsAFileThatDoesNotExist)
{
    TTemporaryFileList list(root_ + "t");
    for (const QString &missing : {root_ + "gone.mp4", root_ + "t"}) {
        try {
            list.GetDigestFileName(missing);
            FAIL() << "no exception for " << missing.toStdString();
        } catch (const core::TDigestError &e) {
            EXPECT_EQ(e.Message(), "File does not exist.");
        }
    }
}

TEST_F(TemporaryFileListTest, DeletesEveryHandedOutFileOnceAndKeepsOthersAndTheFolder)
{
    const QString kept = root_ + "t/kept.zip";
    {
        TTemporaryFileList list(root_ + "t");
        const QString first = list.GetDigestFileName(root_ + "movie.Mp4");
        EXPECT_EQ(list.GetDigestFileName(root_ + "movie.Mp4"), first);
        list.CopyFileOnce(root_ + "movie.Mp4", first);
        WriteFile(list.GetFileName("script.db"), "db");
        WriteFile(list.GetFileName("SCRIPT.db"), "other");
        WriteFile(kept, "package");
        list.GetFileName("never written.txt");
        EXPECT_TRUE(QFile::exists(first));
    }
    EXPECT_EQ(QDir(root_ + "t").entryList(QDir::Files), QStringList{"kept.zip"});
}

TEST_F(TemporaryFileListTest, CopiesEachSourceOnlyOnce)
{
    TTemporaryFileList list(root_ + "t");
    list.CopyFileOnce(root_ + "movie.Mp4", root_ + "t/one");
    list.CopyFileOnce(root_ + "movie.Mp4", root_ + "t/two");
    EXPECT_EQ(ReadFile(root_ + "t/one"), "abc");
    EXPECT_FALSE(QFile::exists(root_ + "t/two"));
}

TEST_F(TemporaryFileListTest, CopyOnOneFileSystemIsALinkAndFreeingLeavesTheSource)
{
    {
        TTemporaryFileList list(root_ + "t");
        const QString copy = list.GetDigestFileName(root_ + "movie.Mp4");
        list.CopyFileOnce(root_ + "movie.Mp4", copy);
        struct stat source, target;
        ASSERT_EQ(::stat(QFile::encodeName(root_ + "movie.Mp4").constData(), &source), 0);
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &target), 0);
        EXPECT_EQ(source.st_ino, target.st_ino);
    }
    EXPECT_TRUE(QDir(root_ + "t").entryList(QDir::Files).isEmpty());
    EXPECT_EQ(ReadFile(root_ + "movie.Mp4"), "abc");
}

TEST_F(TemporaryFileListTest, CopyReplacesAnExistingTarget)
{
    TTemporaryFileList list(root_ + "t");
    WriteFile(root_ + "t/target", "old content");
    list.CopyFileOnce(root_ + "movie.Mp4", root_ + "t/target");
    EXPECT_EQ(ReadFile(root_ + "t/target"), "abc");
    // A target that is another name of some file is replaced, not written through.
    WriteFile(root_ + "other", "other content");
    ASSERT_EQ(::link(QFile::encodeName(root_ + "other").constData(), QFile::encodeName(root_ + "t/shared").constData()), 0);
    WriteFile(root_ + "second.mp4", "second");
    list.CopyFileOnce(root_ + "second.mp4", root_ + "t/shared");
    EXPECT_EQ(ReadFile(root_ + "t/shared"), "second");
    EXPECT_EQ(ReadFile(root_ + "other"), "other content");
}

TEST_F(TemporaryFileListTest, FailedCopyNamesTheSource)
{
    TTemporaryFileList list(root_ + "t");
    const QString source = root_ + "no such.jpg";
    try {
        list.CopyFileOnce(source, root_ + "t/x.jpg");
        FAIL() << "no exception";
    } catch (const TTemporaryFileError &e) {
        EXPECT_TRUE(e.Message().startsWith("Error when copy file \"" + source + "\": ")) << e.what();
        EXPECT_GT(e.Message().size(), QString("Error when copy file \"" + source + "\": ").size());
    }
}

TEST_F(TemporaryFileListTest, DigestNamesComeFromTheDigestCacheWhenItRuns)
{
    core::TAppDataUtilityScope data;
    core::TFileMD5Manager manager;
    manager.Load();
    core::FileMD5Manager = &manager;
    TTemporaryFileList list(root_ + "t");
    const QString name = list.GetDigestFileName(root_ + "movie.Mp4");
    core::FileMD5Manager = nullptr;
    EXPECT_EQ(name, root_ + "t/900150983cd24fb0d6963f7d28e17f72.Mp4");
    EXPECT_EQ(manager.Count(), 1u);
}

