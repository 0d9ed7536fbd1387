#include "core/compress_utility.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/test_folders.h"

#include "support/test_files.h"

using core::TCompressError;
using core::TCompressUtility;

namespace {

using testsupport::WriteFile;

// Returns the message of the TCompressError that Compress throws, or a null string when it returns
// normally, so an unexpected success shows up as a failed text comparison. Exceptions of other
// types pass through to the test.
QString CompressError(const QString &list, const QString &zip, const QString &password)
{
    try {
        TCompressUtility::Compress(list, zip, password);
    } catch (const TCompressError &e) {
        return e.Message();
    }
    return QString();
}

// Returns the exit code of 7za, or -1 when it does not start, runs longer than 60 seconds or
// crashes. The output is filled only once the process has finished.
int Run7za(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start("7za", arguments);
    // Closing standard input makes a question from 7za, such as one for a password, read end of
    // file instead of waiting for the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class CompressUtilityTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + "/";
    }
    // The list file naming the given files, one absolute path a line.
    QString MakeList(const QStringList &files)
    {
        // The blank in the name checks that the list file's path reaches the archiver as one
        // argument. With no files the list still holds a single line break.
        const QString list = root_ + "list file.txt";
        WriteFile(list, (files.join("\n") + "\n").toUtf8());
        return list;
    }

    QTemporaryDir dir_;
    QString root_;
};

}  // namespace

TEST_F(CompressUtilityTest, MakesZipCryptoArchiveThatOpensWithThePassword)
{
    // Blanks, both kinds of quotes and a dollar sign would be altered by a shell or by careless
    // quoting. Unpacking with the same password proves that it arrived unchanged.
    const QString password = "pa ss\"wo'rd $HOME";
    const QStringList names{"plain.txt", "with blank.txt", "it's \"quoted\".bin"};
    QStringList files;
    for (const QString &name : names) {
        files << root_ + name;
        WriteFile(files.back(), ("content of " + name).toUtf8());
    }
    // Neither "new folder" nor "deeper" exists yet, so Compress has to create both levels.
    const QString zip = root_ + "new folder/deeper/package one.zip";
    TCompressUtility::Compress(MakeList(files), zip, password);
    ASSERT_TRUE(QFile::exists(zip));

    QByteArray listing;
    ASSERT_EQ(Run7za({"l", "-slt", "-p" + password, zip}, &listing), 0);
    EXPECT_TRUE(listing.contains("Method = ZipCrypto")) << listing.toStdString();

    const QString out = root_ + "out";
    ASSERT_EQ(Run7za({"x", "-p" + password, "-o" + out, zip}), 0);
    for (const QString &name : names) {
        QFile file(out + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), ("content of " + name).toUtf8());
    }
    // The wrong password unpacks to a folder of its own, so the exit code cannot come from files
    // that the first run left in "out".
    EXPECT_NE(Run7za({"x", "-pwrong", "-o" + root_ + "wrong", zip}), 0);
}

TEST_F(CompressUtilityTest, ReplacesAnExistingArchive)
{
    WriteFile(root_ + "a.txt", "a");
    const QString zip = root_ + "p.zip";
    // These bytes are no archive that 7za could add to, so the test passes only if the old file is
    // replaced.
    WriteFile(zip, "not a zip at all");
    TCompressUtility::Compress(MakeList({root_ + "a.txt"}), zip, "pw");
    QByteArray listing;
    ASSERT_EQ(Run7za({"l", "-slt", "-ppw", zip}, &listing), 0);
    EXPECT_TRUE(listing.contains("Path = a.txt"));
}

// Archivers that end in every way the exit code can; a fake 7za on the PATH
// stands in for the real one.
class CompressUtilityExitTest : public CompressUtilityTest,
                                public testing::WithParamInterface<std::pair<const char *, const char *>> {
protected:
    // The base SetUp has to run first because it sets root_. The script's folder goes in front of
    // the old PATH so that the script is found before an installed 7za.
    void SetUp() override
    {
        CompressUtilityTest::SetUp();
        ASSERT_FALSE(QFile::exists(testsupport::ProgramDir() + "/7za"));
        const QString fake = root_ + "bin/7za";
        QDir().mkpath(root_ + "bin");
        WriteFile(fake, QByteArray("#!/bin/sh\n") + GetParam().first + "\n");
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", (root_ + "bin:").toUtf8() + oldPath_);
    }
    void TearDown() override { qputenv("PATH", oldPath_); }

    QByteArray oldPath_;
};

TEST_P(CompressUtilityExitTest, ReportsTheArchiversFailure)
{
    const QString zip = root_ + "p.zip";
    // The archive's path is known only at run time, so the table writes {zip} for it. Messages
    // without that mark stay as they are.
    EXPECT_EQ(CompressError(MakeList({}), zip, "pw"), QString(GetParam().second).replace("{zip}", zip));
}

// Codes 9 and 255 share one message, while 3 and 254 have no text of their own and are reported by
// number. The kill line makes the script end itself by a signal, which is a crash and not an exit
// code. With "exit 0" nothing is written, so success without an archive must also be an error.
INSTANTIATE_TEST_SUITE_P(
    ExitCodes, CompressUtilityExitTest,
    testing::Values(
        std::pair{"exit 1", "Compress Error: One or more files were locked by some other application."},
        std::pair{"exit 2", "Compress Error: Fatal error."},
        std::pair{"exit 7", "Compress Error: Command line error."},
        std::pair{"exit 8", "Compress Error: Not enough memory for operation."},
        std::pair{"exit 9", "Compress Error: User stopped the process."},
        std::pair{"exit 3", "Compress Error: The archiver ended with exit code 3."},
        std::pair{"exit 255", "Compress Error: User stopped the process."},
        std::pair{"exit 254", "Compress Error: The archiver ended with exit code 254."},
        std::pair{"kill -SEGV $$", "Compress Error: The archiver ended abnormally."},
        std::pair{"exit 0", "Compress Error: The archive {zip} was not created."}));

TEST_F(CompressUtilityTest, EmptyPasswordMakesAnArchiveWithoutEncryption)
{
    WriteFile(root_ + "a.txt", "a");
    const QString zip = root_ + "open.zip";
    TCompressUtility::Compress(MakeList({root_ + "a.txt"}), zip, "");
    QByteArray listing;
    ASSERT_EQ(Run7za({"l", "-slt", zip}, &listing), 0);
    EXPECT_TRUE(listing.contains("Encrypted = -")) << listing.toStdString();
}

TEST_F(CompressUtilityTest, MissingArchiverCannotBeOpened)
{
    ASSERT_FALSE(QFile::exists(testsupport::ProgramDir() + "/7za"));
    const QByteArray oldPath = qgetenv("PATH");
    // The search path is now just the temporary folder, which holds no 7za. CompressError catches
    // the failure, so the old value is restored before anything is checked.
    qputenv("PATH", root_.toUtf8());
    const QString message = CompressError(MakeList({}), root_ + "p.zip", "pw");
    qputenv("PATH", oldPath);
    EXPECT_EQ(message, "Can not open 7za process.");
}

TEST_F(CompressUtilityTest, ArchiveThatCannotBeDeletedIsReported)
{
    const QString zip = root_ + "busy.zip";
    // A folder with something in it cannot be removed as a file, whatever rights the test runs
    // with.
    ASSERT_TRUE(QDir().mkpath(zip + "/inside"));
    EXPECT_EQ(CompressError(MakeList({}), zip, "pw"), "Error when delete file " + zip + ".");
}

TEST_F(CompressUtilityTest, FolderThatCannotBeCreatedIsReported)
{
    // A plain file stands where a parent folder is needed, so creating "sub" below it has to fail.
    WriteFile(root_ + "plain file", "x");
    const QString folder = root_ + "plain file/sub";
    EXPECT_EQ(CompressError(MakeList({}), folder + "/p.zip", "pw"), "Error when create directory " + folder + ".");
}

TEST_F(CompressUtilityTest, AListedNameIsThatOneFileNeverAPattern)
{
    const QStringList chosen{"ctl*.rcfg", "br[ab].rcfg", "q?.rcfg"};
    QStringList files;
    // The extra files are what the chosen names would match as patterns: "ctl*.rcfg" fits
    // ctl-private.rcfg and ctlB.rcfg, "br[ab].rcfg" fits bra.rcfg and "q?.rcfg" fits qx.rcfg. Any
    // expansion would add members to the archive.
    for (const QString &name : chosen + QStringList{"ctl-private.rcfg", "ctlB.rcfg", "bra.rcfg", "qx.rcfg"})
        WriteFile(root_ + name, name.toUtf8());
    for (const QString &name : chosen)
        files << root_ + name;
    const QString zip = root_ + "p.zip";
    TCompressUtility::Compress(MakeList(files), zip, "pw");
    QByteArray listing;
    ASSERT_EQ(Run7za({"l", "-slt", "-ppw", zip}, &listing), 0);
    // The members follow the archive's own entry, after the dashes.
    QStringList members;
    const QByteArray entries = listing.mid(listing.indexOf("\n----------"));
    for (const QByteArray &line : entries.split('\n'))
        if (line.startsWith("Path = "))
            members << QString::fromUtf8(line.mid(7));
    members.sort();
    EXPECT_EQ(members, (QStringList{"br[ab].rcfg", "ctl*.rcfg", "q?.rcfg"}));
}

TEST(CompressListFileTest, NamesEachPathOnALineOfItsOwnOrRefusesOneNoLineCanCarry)
{
    EXPECT_EQ(TCompressUtility::ListFileText({"/a/b c.txt", QString::fromUtf8("/t/\xC3\xBC *.x"), "rel\"q"}),
              QByteArray("/a/b c.txt\r\n/t/\xC3\xBC *.x\r\nrel\"q\r\n"));
    EXPECT_EQ(TCompressUtility::ListFileText({}), QByteArray());
    // Each path holds a line break or begins or ends with a blank or tab. The good path before it
    // shows that one bad name refuses the whole list.
    for (const char *path : {"/a/ctl\r\nB.rcfg", "/a/line\nbreak", "/a/cr\rx", "/a/trail ", "/a/tab\t", " lead"}) {
        try {
            TCompressUtility::ListFileText({"/fine", path});
            ADD_FAILURE() << path;
        } catch (const TCompressError &e) {
            EXPECT_EQ(e.Message(), QString("The file \"%1\" cannot be packed: its name holds a line break or begins or "
                                           "ends with a blank. Rename the file and choose it again.")
                                       .arg(path));
        }
    }
}
