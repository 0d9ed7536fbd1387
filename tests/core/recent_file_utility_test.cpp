// The recent-file list and its five keys in the settings file.
#include "core/recent_file_utility.h"

#include "platform/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using core::TRecentFileUtility;

// Gives each test its own temporary folder, so the settings file does not exist until a test saves
// to it.
class RecentFileUtilityTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString IniName() const { return dir_.filePath("doruneditor.exe.ini"); }

    QTemporaryDir dir_;
};

TEST_F(RecentFileUtilityTest, ASixthFileDropsTheOldestAndAListedFileMovesToTheFront)
{
    TRecentFileUtility recent(IniName());
    int changes = 0;
    recent.OnChange = [&changes](TRecentFileUtility *) { ++changes; };
    for (const char *name : {"1", "2", "3", "4", "5", "6"})
        recent.AddFile(name);
    // The newest name stands first and the list holds five, so the sixth name pushes out "1".
    EXPECT_EQ(recent.Files(), (QStringList{"6", "5", "4", "3", "2"}));
    recent.AddFile("3");
    EXPECT_EQ(recent.Files(), (QStringList{"3", "6", "5", "4", "2"}));
    // Six additions and one move to the front report one change each.
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(recent.GetFile(0), "3");
    // With five entries the last valid index is 4.
    EXPECT_THROW(recent.GetFile(5), std::out_of_range);
}

TEST_F(RecentFileUtilityTest, AddingAnEntryOfTheListItselfMovesItToTheFront)
{
    TRecentFileUtility recent(IniName());
    for (const char *name : {"/p/a.dsc", "/p/b.dsc", "/p/c.dsc"})
        recent.AddFile(name);
    // The list now reads c, b, a, so index 2 is a. The argument may refer to an element of the
    // very list being rearranged, and the name has to survive its removal from the old place.
    recent.AddFile(recent.Files().at(2));
    EXPECT_EQ(recent.Files(), (QStringList{"/p/a.dsc", "/p/c.dsc", "/p/b.dsc"}));
    // Adding the entry that is already in front leaves the order as it was.
    recent.AddFile(recent.Files().at(0));
    EXPECT_EQ(recent.Files(), (QStringList{"/p/a.dsc", "/p/c.dsc", "/p/b.dsc"}));
}

TEST_F(RecentFileUtilityTest, SaveWritesFiveKeysAndLoadAppendsTheNonEmptyOnes)
{
    TRecentFileUtility recent(IniName());
    recent.AddFile("/p/b.dsc");
    recent.AddFile("/p/a.dsc");
    recent.Save("default");

    const platform::TIniFile ini(IniName());
    // Unused slots are written as empty values, so names from an earlier, longer list do not
    // linger in the section.
    EXPECT_EQ(ini.ReadSectionValues("RecentFile_default"),
              (QStringList{"File0=/p/a.dsc", "File1=/p/b.dsc", "File2=", "File3=", "File4="}));

    TRecentFileUtility loaded(IniName());
    loaded.AddFile("/p/c.dsc");
    loaded.Load("default");
    // Loading appends behind c and keeps the saved order. Passing the names through AddFile in
    // file order would have put b in front of a, and both before c.
    EXPECT_EQ(loaded.Files(), (QStringList{"/p/c.dsc", "/p/a.dsc", "/p/b.dsc"}));

    TRecentFileUtility other(IniName());
    // A section that does not exist adds nothing and raises nothing.
    other.Load("elsewhere");
    EXPECT_EQ(other.GetCount(), 0);
}

}  // namespace
