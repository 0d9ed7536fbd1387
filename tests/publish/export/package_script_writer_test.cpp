/*
 * Exports a region tree to one XML script per region, copies the media into the same temporary
 * folder under digest names, and checks the outcome. The fixture builds a writer around a
 * temporary folder, a file list, an exclusion list and a parameter, and the tests then change the
 * project or the exclusion list before calling WriteRegionScripts. Results are read from the files
 * on disk, the records in the file list, and the messages and percentages gathered by the
 * callbacks. The clock is fixed, so whole scripts can be compared byte for byte. Other tests pin
 * what stops an export: bad or repeated region codes, play items without a writer, a bad window
 * index and a missing file.
 */
#include "publish/export/package_script_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/md5_digest.h"
#include "core/temporary_file_list.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/model_errors.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_export_errors.h"
#include "publish/support/package_test_project.h"
#include "publish/writers/standard_play_item_writers.h"
#include "support/test_folders.h"

using namespace packagetest;
using publish::TFileInfoList;
using publish::TPackageScriptWriter;

namespace {

// 2026-12-21 10:30:05
constexpr double kCreated = 46377 + (10 * 3600 + 30 * 60 + 5) / 86400.0;

// Gives the hex MD5 that a copied media file should bear as its base name. The bytes pass through
// a QString first, so the helper suits only contents that are valid UTF-8, like the short texts
// used here.
QString Digest(const QByteArray &bytes)
{
    return core::MD5DigestToHex(core::MD5OfString(QString::fromUtf8(bytes)));
}

// The objects the writer is built from are declared before it, so they are destroyed after it.
class PackageScriptWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work_.isValid());
        media_ = work_.path() + "/media";
        ASSERT_TRUE(QDir().mkdir(media_));
        // The list must exist before the writer, because the next statement dereferences the
        // pointer.
        temporaryFiles_ = std::make_unique<core::TTemporaryFileList>(work_.path() + "/temp");
        writer_ = std::make_unique<TPackageScriptWriter>(*temporaryFiles_, files_, excluded_, parameter_,
                                                          TestWriters());
        // With the system clock the CREATEDATE line would differ from run to run and the byte
        // comparisons could not hold.
        writer_->Now = [] { return kCreated; };
        writer_->OnMessage = [this](const QString &text) { messages_ << text; };
        writer_->OnProgress = [this](int percent) { progress_ << percent; };
    }

    // The folder and the name are joined without a slash, so Folder() has to end in one. A region
    // with an empty code gives "script_.xml".
    QString Script(const QString &code) const { return temporaryFiles_->Folder() + "script_" + code + ".xml"; }

    QTemporaryDir work_;
    QString media_;
    // The exclusion test appends to this list after SetUp has built the writer, so it passes only
    // if the writer sees later changes to the list.
    QStringList excluded_;
    publish::TPackageExportParameter parameter_;
    TFileInfoList files_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;
    std::unique_ptr<TPackageScriptWriter> writer_;
    model::TFileDB project_;
    QStringList messages_;
    QList<int> progress_;
};

// The title holds an ampersand and angle brackets so that escaping is part of the comparison with
// the stored scripts. The file list must name the scripts in the order R, RS1.
TEST_F(PackageScriptWriterTest, WritesEveryElementOfTheScriptByteForByte)
{
    FillProject(*project_.Root(), media_);
    writer_->WriteRegionScripts("Show & <Tell>", *project_.Root());

    const QString fixtures = testsupport::FixturesDir() + "/publish/";
    EXPECT_EQ(ReadFile(Script("R")), ReadFile(fixtures + "script_R.xml"));
    EXPECT_EQ(ReadFile(Script("RS1")), ReadFile(fixtures + "script_RS1.xml"));
    EXPECT_EQ(files_.ScriptFiles(), QStringList({Script("R"), Script("RS1")}));
}

// Expected names come from the contents alone: equal bytes give an equal name, and only the
// extension is kept from the source. The exact lists also pin the order of copying and rule out a
// second copy message for the same file.
TEST_F(PackageScriptWriterTest, CopiesEachMediaFileOnceUnderItsDigest)
{
    FillProject(*project_.Root(), media_);
    writer_->WriteRegionScripts("Show", *project_.Root());

    const QString folder = temporaryFiles_->Folder();
    const QString clip = folder + Digest("video bytes") + ".mp4";
    const QString back = folder + Digest("picture bytes") + ".png";
    const QString touch = folder + Digest("flash bytes") + ".swf";
    QStringList media;
    files_.GetMediaFiles(media);
    EXPECT_EQ(media, QStringList({clip, back, touch}));
    EXPECT_EQ(ReadFile(clip), "video bytes");
    EXPECT_EQ(ReadFile(touch), "flash bytes");
    EXPECT_EQ(messages_, QStringList({"Copying file \"" + media_ + "/clip.mp4\"...",
                                      "Copying file \"" + media_ + "/back.png\"...",
                                      "Copying file \"" + media_ + "/touch.swf\"..."}));
}

TEST_F(PackageScriptWriterTest, ExcludedFileIsNamedButNeitherCopiedNorListed)
{
    FillProject(*project_.Root(), media_);
    // The whole path is put in upper case to show that exclusion ignores case, in the folders as
    // well as in the file name.
    excluded_ << (media_ + "/clip.mp4").toUpper();
    writer_->WriteRegionScripts("Show", *project_.Root());

    const QString clip = temporaryFiles_->Folder() + Digest("video bytes") + ".mp4";
    QStringList media;
    files_.GetMediaFiles(media);
    EXPECT_FALSE(media.contains(clip));
    EXPECT_FALSE(QFileInfo::exists(clip));
    // The script still refers to the excluded file by its digest name, so the source must be
    // readable even though no copy is made.
    EXPECT_TRUE(ReadFile(Script("R")).contains("filename=\"" + QFileInfo(clip).fileName().toUtf8() + "\""));
}

// A region without schedules still gets a script file, made of the XML declaration, two comments
// and an empty scripts element, with CR LF line ends.
TEST_F(PackageScriptWriterTest, RegionWithoutSchedulesHoldsOnlyTheFrame)
{
    project_.Root()->SetRegionCode("A");
    writer_->WriteRegionScripts("Show", *project_.Root());

    EXPECT_EQ(ReadFile(Script("A")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + TPackageScriptWriter::HeaderComment.toUtf8() +
                  "\r\n<!-- CREATEDATE: 2026/12/21 10:30:05 -->\r\n<scripts>\r\n</scripts>\r\n");
    // With no schedules there is nothing to divide by, and the progress callback is not called at
    // all, not even with 100.
    EXPECT_TRUE(progress_.isEmpty());
}

TEST_F(PackageScriptWriterTest, ReportsProgressPerSchedule)
{
    model::TContentItem &content = *project_.Root()->Content();
    for (int i = 0; i < 3; ++i)
        content.AddNewScript();
    writer_->WriteRegionScripts("Show", *project_.Root());
    // Percentages are cut, not rounded: 1 of 3 gives 33, 2 of 3 gives 66 and 3 of 3 gives 100. The
    // schedules count here although they hold no programs.
    EXPECT_EQ(progress_, QList<int>({33, 66, 100}));
}

// The same schedule is exported twice through one writer, first with one program and then with
// two, neither of which has a window.
TEST_F(PackageScriptWriterTest, ScheduleWithOneEmptyProgramIsLeftOutAndWithTwoIsWritten)
{
    model::TScriptItem *script = project_.Root()->Content()->AddNewScript();
    script->AddNewProgram("One");
    writer_->WriteRegionScripts("Show", *project_.Root());
    // The space after "<script" matters: without it the search would also match the enclosing
    // "<scripts>" element, which is written in both runs.
    EXPECT_FALSE(ReadFile(Script("")).contains("<script "));

    script->AddNewProgram("Two");
    writer_->WriteRegionScripts("Show", *project_.Root());
    EXPECT_EQ(ReadFile(Script("")).count("      <program\r\n"), 2);
}

// Of the characters below U+0020 used here only the tab survives, while U+007F is kept. The filter
// text "lobby", U+0007, tab, "A", U+001B, "[2J" becomes "lobby", tab, "A[2J": just the control
// character goes, not the text after it.
TEST_F(PackageScriptWriterTest, ControlCharactersOtherThanTabLineFeedAndReturnAreLeftOut)
{
    model::TScriptItem *script = project_.Root()->Content()->AddNewScript();
    script->SetPriority(1);
    script->SetFilterText(QString::fromUtf8("lobby\x07\tA\x1B[2J"));
    // Two programs are needed, since a schedule with a single empty one would be left out and
    // nothing could be compared.
    script->AddNewProgram("One");
    script->AddNewProgram("Two");
    writer_->WriteRegionScripts(QString::fromUtf8("Show\x01 & <x>\x1F\x7F"), *project_.Root());

    // Both programs give these same bytes, because their names are not written and neither has a
    // window, which shows as a main window index of -1.
    const QByteArray program = "      <program\r\n"
                               "        playtimetype=\"repeattimes\" repeattimes=\"1\"\r\n"
                               "        mainwindowindex=\"-1\"\r\n"
                               "        >\r\n"
                               "      </program>\r\n";
    EXPECT_EQ(ReadFile(Script("")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + TPackageScriptWriter::HeaderComment.toUtf8()
                  + "\r\n<!-- CREATEDATE: 2026/12/21 10:30:05 -->\r\n<scripts>\r\n"
                    "  <script caption=\"Show &amp; &lt;x&gt;\x7F\" priority=\"1\" filtertext=\"lobby\tA[2J\" "
                    "screenwidth=\"0\" screenheight=\"0\">\r\n"
                    "    <schedule>\r\n    </schedule>\r\n    <content>\r\n"
                  + program + program + "    </content>\r\n  </script>\r\n</scripts>\r\n");
}

// One faulty region tree: the root's code, the code of its second child, and the exact error text.
// The name becomes the suffix of the test.
struct BadCodeCase {
    const char *name;
    const char *rootCode;
    const char *childCode;
    const char *message;
};

class RegionCodeTest : public PackageScriptWriterTest, public ::testing::WithParamInterface<BadCodeCase> {};

// Codes must be checked for the whole tree before output starts. Otherwise a fault in the last
// child would leave the scripts of earlier regions in the folder and in the file list.
TEST_P(RegionCodeTest, FailsBeforeAnyScriptIsWritten)
{
    project_.Root()->SetRegionName("Main");
    project_.Root()->SetRegionCode(GetParam().rootCode);
    // This child has the usable code "x", so its full code is "Rx" when the root is "R". A second
    // child with "x" then collides with it.
    AddChildRegion(*project_.Root(), "Side", "x");
    AddChildRegion(*project_.Root(), "Other", GetParam().childCode);
    try {
        writer_->WriteRegionScripts("Show", *project_.Root());
        FAIL() << "no error";
    } catch (const publish::ERegionCodeError &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().message));
    }
    EXPECT_TRUE(QDir(temporaryFiles_->Folder()).isEmpty());
    EXPECT_TRUE(files_.ScriptFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RegionCodeTest,
    ::testing::Values(
        BadCodeCase{"Slash", "R", "a/b", "The code of region \"Other\" can not be used in a file name."},
        BadCodeCase{"Backslash", "R", "a\\b", "The code of region \"Other\" can not be used in a file name."},
        BadCodeCase{"DotDot", "R", "..", "The code of region \"Other\" can not be used in a file name."},
        BadCodeCase{"Tab", "R\t", "y", "The code of region \"Main\" can not be used in a file name."},
        BadCodeCase{"LineBreak", "R", "y\n", "The code of region \"Other\" can not be used in a file name."},
        BadCodeCase{"SameFullCode", "R", "x", "Two regions have the same code \"Rx\"."}),
    [](const auto &info) { return std::string(info.param.name); });

// Full codes are the codes joined from the root down, so A, B, C and A, BC both end as "ABC".
// Comparing only siblings would miss this clash, and both regions would want the same script file.
TEST_F(PackageScriptWriterTest, SameFullCodeFromDifferentLevelsFails)
{
    project_.Root()->SetRegionCode("A");
    model::TRegionItem *child = AddChildRegion(*project_.Root(), "B", "B");
    AddChildRegion(*child, "C", "C");
    AddChildRegion(*project_.Root(), "BC", "BC");
    EXPECT_THROW(writer_->WriteRegionScripts("Show", *project_.Root()), publish::ERegionCodeError);
}

TEST_F(PackageScriptWriterTest, PlayItemOfAKindWithoutWriterStopsTheExport)
{
    // The fixture's writer has a filled table, so a second writer with an empty table is built on
    // the same folder and lists.
    publish::TPlayItemWriterTable none;
    TPackageScriptWriter writer(*temporaryFiles_, files_, excluded_, parameter_, none);
    model::TProgramItem *program = project_.Root()->Content()->AddNewScript()->AddNewProgram("P");
    AddPlay(*AddWindow(*program, 0, 0, 10, 10, false, false), "Clip", "http://127.0.0.1/a");
    try {
        writer.WriteRegionScripts("Show", *project_.Root());
        FAIL() << "no error";
    } catch (const publish::EUnknownPlayItem &e) {
        EXPECT_EQ(e.Message(), "Unknown play item.");
    }
}

TEST_F(PackageScriptWriterTest, StandardTableHasNoWriterForCodesThatNameNoKind)
{
    for (const int code : {0, 2, 9, 255})
        EXPECT_THROW(publish::StandardPlayItemWriters().Find(code), publish::EUnknownPlayItem) << code;
}

// Window indexes count from 1 here: index 2 is looked up at position 1, but the program has one
// window, at position 0. The error text therefore shows 1, not the 2 that was set.
TEST_F(PackageScriptWriterTest, RelatedPlayIndexNamingNoWindowStopsTheExport)
{
    model::TProgramItem *program = project_.Root()->Content()->AddNewScript()->AddNewProgram("P");
    model::TPlayItem *play = AddPlay(*AddWindow(*program, 0, 0, 10, 10, false, false), "Clip", "http://127.0.0.1/a");
    auto related = std::make_unique<model::TPlayItem>();
    related->SetPlayItemType(kTestKind);
    // The play item takes ownership of the related item, so the local pointer is empty after this
    // call.
    play->AddRelatedPlay(std::move(related));
    play->SetRelatedPlayWindowIndex(2);
    try {
        writer_->WriteRegionScripts("Show", *project_.Root());
        FAIL() << "no error";
    } catch (const model::EListError &e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
}

// Only the failure is pinned, not its type or text.
TEST_F(PackageScriptWriterTest, MissingMediaFileStopsTheExport)
{
    model::TProgramItem *program = project_.Root()->Content()->AddNewScript()->AddNewProgram("P");
    AddPlay(*AddWindow(*program, 0, 0, 10, 10, false, false), "Clip", media_ + "/missing.mp4");
    EXPECT_ANY_THROW(writer_->WriteRegionScripts("Show", *project_.Root()));
}

}  // namespace
