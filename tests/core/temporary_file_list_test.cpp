/*
 * Checks the list that hands out names in a temporary folder, copies sources there and deletes the
 * handed-out files when it is destroyed. Names are built from a file's MD5 digest and extension,
 * so equal content leads to an equal name. Digests can be prepared in bulk beforehand, and they go
 * through the global digest cache when FileMD5Manager is set. Tests about deletion put the list in
 * an inner block and look at the folder after that block ends.
 */
#include "core/temporary_file_list.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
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

// The marker text keeps a missing file apart from an empty one.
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
        // Ends with a slash, so the tests append names directly.
        root_ = dir_.path() + "/";
        // The MD5 digest of "abc" is well known and appears literally in the names expected below.
        // The mixed-case extension shows whether its spelling is kept.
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
        // The parent folder does not exist either, and the constructor creates one level only, so
        // it raises.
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
    // Same content, same digest, and with no dot in the name nothing is appended.
    EXPECT_EQ(list.GetDigestFileName(root_ + "noext"), root_ + "t/900150983cd24fb0d6963f7d28e17f72");
    QByteArray bytes("message digest");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // The digest expected below is that of the whole text, so the position left here must not
    // matter.
    stream.seek(4);
    EXPECT_EQ(list.GetStreamDigestFileName(stream), root_ + "t/f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(list.GetFileName("package.xml"), root_ + "t/package.xml");
}

TEST_F(TemporaryFileListTest, MissingSourceOrAFolderIsAFileThatDoesNotExist)
{
    TTemporaryFileList list(root_ + "t");
    // The second path is the list's own folder. It exists, but a folder has no digest and is
    // reported like a missing file.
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
    // Declared outside the block because it names the file that must outlive the list.
    const QString kept = root_ + "t/kept.zip";
    {
        TTemporaryFileList list(root_ + "t");
        const QString first = list.GetDigestFileName(root_ + "movie.Mp4");
        // Asking again for the same content returns the same name, which the list must then delete
        // once without stumbling over the second request.
        EXPECT_EQ(list.GetDigestFileName(root_ + "movie.Mp4"), first);
        list.CopyFileOnce(root_ + "movie.Mp4", first);
        WriteFile(list.GetFileName("script.db"), "db");
        // Differs from the previous name in case alone. Both are separate files here, so a list
        // that ignored case would leave one of them behind.
        WriteFile(list.GetFileName("SCRIPT.db"), "other");
        // Written without asking the list for the name, so the list does not know the file and has
        // to leave it alone.
        WriteFile(kept, "package");
        // The name is handed out but no file is made, so the deletion must cope with a missing
        // one.
        list.GetFileName("never written.txt");
        EXPECT_TRUE(QFile::exists(first));
    }
    EXPECT_EQ(QDir(root_ + "t").entryList(QDir::Files), QStringList{"kept.zip"});
}

TEST_F(TemporaryFileListTest, CopiesEachSourceOnlyOnce)
{
    TTemporaryFileList list(root_ + "t");
    list.CopyFileOnce(root_ + "movie.Mp4", root_ + "t/one");
    // The source is remembered, not the target, so this call does nothing even though the target
    // is new. Callers therefore have to keep using the first copy.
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
        // Equal inode numbers mean two names for one file. Source and copy share a temporary
        // folder and thus a file system, which a hard link requires.
        EXPECT_EQ(source.st_ino, target.st_ino);
    }
    EXPECT_TRUE(QDir(root_ + "t").entryList(QDir::Files).isEmpty());
    // Deleting the copy removes one name of the file, and the content stays reachable through the
    // source.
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
    // The name in the folder and "other" now share one file. Writing into the target would change
    // "other" too, so the target has to be unlinked first.
    ASSERT_EQ(::link(QFile::encodeName(root_ + "other").constData(), QFile::encodeName(root_ + "t/shared").constData()), 0);
    // A fresh source is needed, because movie.Mp4 has been copied once by this list and would be
    // skipped.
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
        // The message must go on after the prefix with some reason for the failure.
        EXPECT_GT(e.Message().size(), QString("Error when copy file \"" + source + "\": ").size());
    }
}

TEST_F(TemporaryFileListTest, DigestNamesComeFromTheDigestCacheWhenItRuns)
{
    core::TAppDataUtilityScope data;
    core::TFileMD5Manager manager;
    manager.Load();
    // The list finds the cache through this global pointer. It is set after loading and cleared
    // before the manager is destroyed, so no later test meets a dangling pointer.
    core::FileMD5Manager = &manager;
    TTemporaryFileList list(root_ + "t");
    const QString name = list.GetDigestFileName(root_ + "movie.Mp4");
    core::FileMD5Manager = nullptr;
    EXPECT_EQ(name, root_ + "t/900150983cd24fb0d6963f7d28e17f72.Mp4");
    // One entry shows that the digest went through the cache.
    EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(TemporaryFileListTest, PreparedDigestsServeWhileTheFilesKeepTheirSizeAndTime)
{
    // Enough files for several threads; one missing, one a folder.
    QStringList sources;
    for (int i = 0; i < 200; ++i) {
        sources << root_ + QString("media %1.jpg").arg(i);
        // File i holds its number written i + 1 times, so the contents differ and a digest
        // assigned to the wrong file would be noticed. File 9, for example, holds ten nines.
        WriteFile(sources.last(), QByteArray::number(i).repeated(i + 1));
    }
    sources << root_ + "gone.jpg" << root_;
    TTemporaryFileList list(root_ + "t");
    // The missing file and the folder at the end of the list do not raise here; their error comes
    // when a name is asked for.
    list.PrepareDigests(sources);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(list.GetDigestFileName(sources[i]),
                  root_ + "t/" + core::MD5DigestToHex(core::MD5OfString(QByteArray::number(i).repeated(i + 1))) + ".jpg");
    }
    for (const QString &missing : {sources[200], sources[201]}) {
        try {
            list.GetDigestFileName(missing);
            FAIL() << "no exception for " << missing.toStdString();
        } catch (const core::TDigestError &e) {
            EXPECT_EQ(e.Message(), "File does not exist.");
        }
    }

    // New bytes of the same size under the old time still name the prepared
    // digest; a new time names the new bytes.
    const QString file = sources[9];
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    // Ten bytes, exactly like the ten nines before, so the size cannot give the change away.
    WriteFile(file, QByteArray("x").repeated(10));
    // utimensat takes the access time first and the modification time second. Writing has moved
    // the latter, so it is put back down to the nanosecond.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    const QString old = root_ + "t/" + core::MD5DigestToHex(core::MD5OfString("9999999999")) + ".jpg";
    // Still the digest of the old bytes, which proves that the file was not read again.
    EXPECT_EQ(list.GetDigestFileName(file), old);
    // The size stays at ten, so a modification time five seconds later must be enough to drop the
    // prepared digest.
    const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0), 0);
    EXPECT_EQ(list.GetDigestFileName(file), root_ + "t/" + core::MD5DigestToHex(core::MD5OfString("xxxxxxxxxx")) + ".jpg");
}

TEST_F(TemporaryFileListTest, PreparedDigestsGoIntoTheDigestCacheWhenItRuns)
{
    core::TAppDataUtilityScope data;
    core::TFileMD5Manager manager;
    manager.Load();
    core::FileMD5Manager = &manager;
    QStringList sources;
    for (int i = 0; i < 100; ++i) {
        sources << root_ + QString("clip %1.mp4").arg(i);
        WriteFile(sources.last(), QByteArray::number(i));
    }
    TTemporaryFileList list(root_ + "t");
    // Counting from here leaves out whatever the cache held before the preparation.
    const std::size_t earlier = manager.Count();
    list.PrepareDigests(sources + QStringList{root_ + "gone.mp4"});
    const std::size_t cached = manager.Count() - earlier;
    const QString name = list.GetDigestFileName(sources[42]);
    // Cleared before the checks, while the manager still exists; the name and the count are
    // already in local variables.
    core::FileMD5Manager = nullptr;
    // The missing file adds no entry, so 101 requested names give 100.
    EXPECT_EQ(cached, 100u);
    EXPECT_EQ(name, root_ + "t/" + core::MD5DigestToHex(core::MD5OfString("42")) + ".mp4");
}
