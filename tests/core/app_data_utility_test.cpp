/*
 * Checks that a scope object creates the data folder and sets the global pointer for its lifetime,
 * and that construction fails with an exception when the folder can't be made. Both tests change
 * the same folder below the test home, so each begins by removing it.
 */
#include "core/app_data_utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/test_folders.h"

namespace core {
namespace {

TEST(AppDataUtility, CreatesTheDataFolderUnderTheGenericDataLocation)
{
    QDir(testsupport::TestHome() + "/.local/share/Quorvantis").removeRecursively();
    ASSERT_EQ(AppDataUtility, nullptr);
    {
        TAppDataUtilityScope scope;
        ASSERT_NE(AppDataUtility, nullptr);
        EXPECT_EQ(AppDataUtility->AppDataPath(), testsupport::TestHome() + "/.local/share/Quorvantis/DORUNEDITOR/");
        EXPECT_TRUE(QFileInfo(AppDataUtility->AppDataPath()).isDir());
    }
    EXPECT_EQ(AppDataUtility, nullptr);
}

TEST(AppDataUtility, RaisesWhenTheFolderCannotBeCreated)
{
    const QString parent = testsupport::TestHome() + "/.local/share/Quorvantis";
    QDir(parent).removeRecursively();
    QDir().mkpath(testsupport::TestHome() + "/.local/share");
    // A plain file with the name of the parent folder makes creating anything below it fail,
    // whatever the user's rights.
    QFile blocker(parent);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        TAppDataUtility utility;
        FAIL() << "no exception";
    } catch (const AppDataUtilityException &e) {
        EXPECT_STREQ(e.what(), "Error when create app data path.");
    }
    // Left in place, the file would block later tests that need this folder.
    QFile::remove(parent);
}

}  // namespace
}  // namespace core
