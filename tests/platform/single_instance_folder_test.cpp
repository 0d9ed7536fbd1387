/*
 * Builds real folders, links and files under a temporary root and asks which folder the
 * single-instance layer would use for a given user. The runtime folder is tried first, then a
 * folder named after the user id inside the shared temporary folder, and an empty string means
 * that neither will do. Each case picks a state for both candidates and the expected choice. A
 * last test covers the checks on single entries, by owner, type and link.
 */
#include "platform/single_instance_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class TRuntime { Unset, Relative, Private, OpenToOthers, Link };
enum class TOwn { Absent, Private, OpenToOthers, Link };
// None stands for an empty result: the caller gets no folder at all.
enum class TChosen { Runtime, Own, None };

struct FolderCase {
    const char *name;
    TRuntime runtime;
    TOwn own;
    // Checked for another user than the one who made the folders.
    bool otherUser;
    TChosen chosen;
};

void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.name; }

// Uses lstat, so a link reports itself and not its target. A missing entry gives 0, which matches
// no file type.
mode_t Mode(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

void MakeFolder(const QString &path, mode_t mode)
{
    ASSERT_TRUE(QDir().mkpath(path));
    // The mode is set in a separate step because the umask would take bits away from a mode given
    // at creation, such as the write bits of 0777.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

class SingleInstanceFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(SingleInstanceFolderTest, OnlyAFolderOfTheUserClosedToOthersIsUsed)
{
    const FolderCase &c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The folders belong to the user running the test. Asking on behalf of a different id makes
    // them look foreign without needing root to change their owner.
    const uid_t uid = c.otherUser ? ::getuid() + 1000 : ::getuid();
    const QString elsewhere = root.path() + "/elsewhere";
    MakeFolder(elsewhere, 0700);

    QString runtime;
    switch (c.runtime) {
    case TRuntime::Unset:
        break;
    case TRuntime::Relative:
        runtime = "run";
        break;
    case TRuntime::Private:
        runtime = root.path() + "/run";
        MakeFolder(runtime, 0700);
        break;
    case TRuntime::OpenToOthers:
        runtime = root.path() + "/run";
        // Nobody else can write with 0755, but being readable by others is already enough to rule
        // the folder out.
        MakeFolder(runtime, 0755);
        break;
    case TRuntime::Link:
        runtime = root.path() + "/run";
        // The target is a private folder of the same user, so the link itself is the one reason
        // left to refuse it.
        ASSERT_TRUE(QFile::link(elsewhere, runtime));
        break;
    }

    const QString temporary = root.path() + "/tmp";
    // World-writable with the sticky bit, as a system's shared temporary folder is.
    MakeFolder(temporary, 01777);
    // The name carries the id asked about, not the one of the user running the test; with
    // otherUser set the two differ.
    const QString own = temporary + "/dorun-" + QString::number(uid);
    switch (c.own) {
    case TOwn::Absent:
        break;
    case TOwn::Private:
        MakeFolder(own, 0700);
        break;
    case TOwn::OpenToOthers:
        MakeFolder(own, 0777);
        break;
    case TOwn::Link:
        ASSERT_TRUE(QFile::link(elsewhere, own));
        break;
    }

    const QString chosen = platform::SingleInstanceFolder(runtime, temporary, uid);
    switch (c.chosen) {
    case TChosen::Runtime:
        EXPECT_EQ(chosen, runtime);
        break;
    case TChosen::Own:
        EXPECT_EQ(chosen, own);
        // The type is compared along with the bits. When the folder was absent before the call,
        // this also proves that the call made it, with exactly 0700.
        EXPECT_EQ(Mode(own), mode_t(S_IFDIR | 0700));
        break;
    case TChosen::None:
        EXPECT_EQ(chosen, QString());
        break;
    }
    // A squatted name is left as it was found.
    if (c.own == TOwn::OpenToOthers) {
        // The mask drops the file type and keeps the permission bits, so a repaired or tightened
        // folder would show up here.
        EXPECT_EQ(Mode(own) & 07777, mode_t(0777));
    }
    if (c.own == TOwn::Link) {
        EXPECT_TRUE(S_ISLNK(Mode(own)));
    }
}

// With another user and no own folder the result is still None: a folder made during the call
// would belong to the user running the test, not to the id asked about.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleInstanceFolderTest,
    testing::Values(
        FolderCase{"private runtime folder", TRuntime::Private, TOwn::Absent, false, TChosen::Runtime},
        FolderCase{"no runtime folder", TRuntime::Unset, TOwn::Absent, false, TChosen::Own},
        FolderCase{"relative runtime folder", TRuntime::Relative, TOwn::Absent, false, TChosen::Own},
        FolderCase{"runtime folder open to others", TRuntime::OpenToOthers, TOwn::Absent, false, TChosen::Own},
        FolderCase{"runtime folder by a link", TRuntime::Link, TOwn::Absent, false, TChosen::Own},
        FolderCase{"own folder of an earlier start", TRuntime::Unset, TOwn::Private, false, TChosen::Own},
        FolderCase{"own name open to others", TRuntime::Unset, TOwn::OpenToOthers, false, TChosen::None},
        FolderCase{"own name a link", TRuntime::OpenToOthers, TOwn::Link, false, TChosen::None},
        FolderCase{"runtime folder of another user", TRuntime::Private, TOwn::Absent, true, TChosen::None},
        FolderCase{"own name made by another user", TRuntime::Unset, TOwn::Private, true, TChosen::None}));

TEST(SingleInstanceEntryTest, OwnEntryIsTheUsersOwnOfThatTypeAndNoLink)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.path() + "/a.lock";
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    ASSERT_TRUE(QFile::link(file, root.path() + "/link.lock"));

    EXPECT_TRUE(platform::IsOwnEntry(file, S_IFREG, ::getuid()));
    EXPECT_FALSE(platform::IsOwnEntry(file, S_IFREG, ::getuid() + 1000));
    EXPECT_FALSE(platform::IsOwnEntry(file, S_IFSOCK, ::getuid()));
    // The target passes the same check above, so the refusal comes from the link.
    EXPECT_FALSE(platform::IsOwnEntry(root.path() + "/link.lock", S_IFREG, ::getuid()));
    // A link still counts as an existing entry, which lets a caller tell a name taken by something
    // else from a free one.
    EXPECT_TRUE(platform::EntryExists(root.path() + "/link.lock"));
    EXPECT_FALSE(platform::IsOwnEntry(root.path() + "/none.lock", S_IFREG, ::getuid()));
    EXPECT_FALSE(platform::EntryExists(root.path() + "/none.lock"));
}

}  // namespace
