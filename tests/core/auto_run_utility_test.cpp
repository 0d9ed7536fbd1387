/*
 * Exercises the autostart entry through real files in the test home: writing it, comparing it with
 * a value, deleting it and failing to create it. RunData turns a program path into the quoted
 * value that the write and compare calls take. The folder is shared by the tests, so the fixture
 * removes it before each one.
 */
#include "core/auto_run_utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/test_folders.h"

namespace core {
namespace {

class AutoRunTest : public testing::Test {
protected:
    void SetUp() override { QDir(testsupport::TestHome() + "/.config/autostart").removeRecursively(); }

    QByteArray Entry() const
    {
        QFile file(testsupport::TestHome() + "/.config/autostart/doruneditor.desktop");
        // A missing or unreadable entry gives an empty array, so a comparison with the expected
        // text fails instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(AutoRunTest, WritesTheAutostartEntryWithTheQuotedProgramPath)
{
    const QString data = TAutoRunUtility::RunData("/opt/dorun/bin/doruneditor");
    EXPECT_EQ(data, "\"/opt/dorun/bin/doruneditor\"");
    TAutoRunUtility::WriteRunValue("DORUNEDITOR", data);
    // The value goes behind Exec= with its quotes, so a path with blanks stays one argument.
    EXPECT_EQ(Entry(), QByteArray("[Desktop Entry]\nType=Application\nName=DORUNEDITOR\n"
                                  "Exec=\"/opt/dorun/bin/doruneditor\"\nX-GNOME-Autostart-enabled=true\n"));
    EXPECT_TRUE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", data));
}

TEST_F(AutoRunTest, ComparesWithoutRegardToCase)
{
    TAutoRunUtility::WriteRunValue("DORUNEDITOR", "\"/Opt/Dorun/DorunEditor\"");
    // Differs from the written value in case alone and must match; the next value differs in a
    // folder name and must not.
    EXPECT_TRUE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", "\"/opt/dorun/doruneditor\""));
    EXPECT_FALSE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", "\"/opt/other/doruneditor\""));
}

TEST_F(AutoRunTest, MissingEntryComparesFalseWithoutRaising)
{
    EXPECT_FALSE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", "\"/opt/dorun/doruneditor\""));
}

TEST_F(AutoRunTest, DeletesTheEntryAndToleratesAMissingOne)
{
    TAutoRunUtility::WriteRunValue("DORUNEDITOR", "\"/x\"");
    TAutoRunUtility::DeleteRunValue("DORUNEDITOR");
    EXPECT_FALSE(QFileInfo::exists(TAutoRunUtility::EntryFileName("DORUNEDITOR")));
    // Deleting twice must be harmless, so callers needn't ask first whether the entry exists.
    EXPECT_NO_THROW(TAutoRunUtility::DeleteRunValue("DORUNEDITOR"));
}

TEST_F(AutoRunTest, EscapesCharactersSpecialInsideQuotes)
{
    EXPECT_EQ(TAutoRunUtility::RunData("/a b/$x\"`\\"), "\"/a b/\\$x\\\"\\`\\\\\"");
}

TEST_F(AutoRunTest, RaisesWhenTheAutostartFolderCannotBeMade)
{
    QDir().mkpath(testsupport::TestHome() + "/.config");
    // The fixture has just removed the folder, so a plain file can take its name and keep it from
    // being created.
    QFile blocker(testsupport::TestHome() + "/.config/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        TAutoRunUtility::WriteRunValue("DORUNEDITOR", "\"/x\"");
        FAIL() << "no exception";
    } catch (const AutoRunUtilityException &e) {
        EXPECT_STREQ(e.what(), "Error when open run key.");
    }
    // The file must go again, or the folder couldn't be made in a later test.
    blocker.remove();
}

}  // namespace
}  // namespace core
