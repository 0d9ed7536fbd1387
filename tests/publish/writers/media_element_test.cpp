// The media and document kinds: media copies, text members, local web
// archives and the lines that depend on the item's fields.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "core/config_manager.h"
#include "core/digest_error.h"
#include "model/region_item.h"
#include "publish/media/media_convert_errors.h"
#include "publish/package/local_web_archive.h"
#include "publish/support/element_test_project.h"
#include "publish/writers/text_media_converter.h"

using namespace elementtest;

namespace {

using MediaElementTest = ElementTest;

// ItemLines() is compared whole, so an attribute without a text shows up as a missing line. Effect
// 24 writes none, while speed, stay time and orientation still follow.
TEST_F(MediaElementTest, PictureWithUnknownEntryEffectWritesEveryOtherLine)
{
    WriteFile(Media("photo.jpg"), "picture");
    model::TPlayItem &picture = AddItem(10, "P");
    picture.SetFileName(Media("photo.jpg"));
    picture.SetEntryEffect(24);
    picture.SetAspectRatio(3);
    picture.SetStayTime(5);
    const QString copy = DigestOf("picture") + ".jpg";
    EXPECT_EQ(ItemLines(), QStringList({"playinfotype=\"imagefile\" caption=\"P\"",
                                        "filename=\"" + copy + "\" origfilename=\"photo.jpg\"", "entryspeed=\"0\"",
                                        "staytime=\"5\"", "orientation=\"0\""}));
}

// Value 0 takes the screen's 90 degrees. Values 1 and 3 give 0 and 270 in spite of the screen, and
// 7 gives 0 rather than the screen's angle.
TEST_F(MediaElementTest, VideoOrientationComesFromTheItemOrTheScreen)
{
    // Item orientation -> line, on a screen turned +90 degrees.
    const std::pair<int, QString> cases[] = {{0, "90"}, {1, "0"}, {2, "90"}, {3, "270"}, {7, "0"}};
    project_.Root()->SetScreenProperty(model::TRegionScreenProperty{320, 64, 1, true});
    for (const auto &[orientation, expected] : cases) {
        model::TPlayItem &video = AddItem(1, "V");
        video.SetFileName("http://127.0.0.1/clip.mp4");
        video.SetOrientation(orientation);
    }
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].last(), "orientation=\"" + cases[i].second + "\"") << cases[i].first;
}

// Exclusion does not keep a video out: it is still copied and listed, with device type 1. Both
// items share one copy, so there is one entry and one message.
TEST_F(MediaElementTest, VideoSourceIsCopiedOnceForThePlayersWhateverTheExclusionList)
{
    WriteFile(Media("clip.mp4"), "video");
    excluded_ << Media("clip.mp4");
    for (int i = 0; i < 2; ++i)
        AddItem(1, "V").SetFileName(Media("clip.mp4"));
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], items[1]);
    ASSERT_EQ(files_.MediaFiles().size(), 1u);
    EXPECT_EQ(files_.MediaFiles()[0].DeviceTypes, 1);
    EXPECT_EQ(ReadFile(files_.MediaFiles()[0].FileName), "video");
    EXPECT_EQ(messages_.count("Copying file \"" + Media("clip.mp4") + "\"..."), 1);
}

// The orientation picks the source and the move speed holds the channel. Speed 12 is set on all
// four items but is written for source 0 alone; source 3 gets no source line.
TEST_F(MediaElementTest, VideoSignalWritesTheChannelOnlyForTheTuner)
{
    for (int source : {0, 1, 2, 3}) {
        model::TPlayItem &signal = AddItem(4, "S");
        signal.SetOrientation(source);
        signal.SetMoveSpeed(12);
    }
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].mid(1), QStringList({"videosource=\"tuner\"", "channel=\"12\"", "staytime=\"0\""}));
    EXPECT_EQ(items[1].mid(1), QStringList({"videosource=\"composite\"", "staytime=\"0\""}));
    EXPECT_EQ(items[2].mid(1), QStringList({"videosource=\"s-video\"", "staytime=\"0\""}));
    EXPECT_EQ(items[3].mid(1), QStringList({"staytime=\"0\""}));
}

// Content is what the file holds on disk, Member the exact bytes expected in the export; the
// digest of Member is also its name.
struct TTextCase {
    const char *Name;
    QByteArray Content;
    QByteArray Member;
};

// UTF-16 is recognised by its FF FE mark and re-encoded; the other contents keep their bytes and
// get the EF BB BF mark in front unless it is already there. An empty file thus becomes a member
// of three bytes.
TEST_F(MediaElementTest, TextFilesBecomeUtf8MembersWithByteOrderMarkAndNoExtension)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // In utf16.txt the zero unit ends the text, so the B after it is lost; in odd.txt the last
    // byte is half a unit and is dropped. The lengths 12 and 5 are passed because QByteArray would
    // otherwise stop at the first zero byte, and the literals are split so that \xFE does not take
    // the A as a further hex digit.
    const TTextCase cases[] = {
        {"utf16.txt", QByteArray("\xFF\xFE" "A\0\xE9\0" "\xAC\x20" "\0\0" "B\0", 12), bom + "A\xC3\xA9\xE2\x82\xAC"},
        {"odd.txt", QByteArray("\xFF\xFE" "A\0B", 5), bom + "A"},
        {"utf8.txt", bom + "caf\xC3\xA9", bom + "caf\xC3\xA9"},
        {"ansi.txt", "plain \xC3\xA9", bom + "plain \xC3\xA9"},
        {"empty.txt", "", bom},
    };
    for (const TTextCase &c : cases) {
        WriteFile(Media(c.Name), c.Content);
        AddItem(15, c.Name).SetFileName(Media(c.Name));
    }
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString member = DigestOf(cases[i].Member);
        EXPECT_TRUE(items[i][1].startsWith("filename=\"" + member + "\" origfilename=\"" + cases[i].Name + "\""))
            << cases[i].Name;
        EXPECT_EQ(ReadFile(Folder() + member), cases[i].Member) << cases[i].Name;
    }
    EXPECT_EQ(MediaNames().size(), qsizetype(std::size(cases)));
}

// Exclusion affects the list of media files, not the conversion: the line still names the member
// by its digest and the message is still sent.
TEST_F(MediaElementTest, ExcludedTextFileIsConvertedButNotListed)
{
    WriteFile(Media("news.txt"), "news");
    // The upper-case path still has to match, so the comparison ignores case.
    excluded_ << Media("news.txt").toUpper();
    AddItem(15, "T").SetFileName(Media("news.txt"));
    const QStringList lines = ItemLines();
    const QByteArray member = "\xEF\xBB\xBF" "news";
    EXPECT_TRUE(lines[1].startsWith("filename=\"" + DigestOf(member) + "\""));
    EXPECT_TRUE(files_.MediaFiles().empty());
    EXPECT_EQ(messages_, QStringList({"Copying file \"" + Media("news.txt") + "\"..."}));
}

// The text comes from the item itself: ignored.txt is never created and merely supplies
// origfilename. Unlike a converted text file, the member gets the .txt extension.
TEST_F(MediaElementTest, TextKeptInTheProjectIsReportedWholeAndSavedAsTxt)
{
    const QString text = "First line\r\nSecond \"line\"";
    model::TPlayItem &item = AddItem(20, "S");
    item.SetAspectRatio(1);
    item.SetInternalText(text);
    item.SetFileName(Media("ignored.txt"));
    const QStringList lines = ItemLines();
    const QByteArray bytes = "\xEF\xBB\xBF" + text.toUtf8();
    EXPECT_EQ(lines[1], "filename=\"" + DigestOf(bytes) + ".txt\" origfilename=\"ignored.txt\"");
    EXPECT_EQ(ReadFile(Folder() + DigestOf(bytes) + ".txt"), bytes);
    EXPECT_EQ(messages_, QStringList({"Copying text \"" + text + "\"..."}));
    EXPECT_EQ(MediaNames(), QStringList({DigestOf(bytes) + ".txt"}));
}

TEST_F(MediaElementTest, MultiLineTextKeptInTheProjectIsTheGeneralText)
{
    model::TPlayItem &item = AddItem(21, "M");
    item.SetAspectRatio(1);
    // The stored text is in INI form, and a slash followed by n stands for a line break: one/ntwo
    // becomes one, CR LF, two. The digest is taken after this change and includes the byte order
    // mark.
    item.SetInternalText("[General]\r\nText = one/ntwo\r\n");
    const QStringList lines = ItemLines();
    const QByteArray bytes = "\xEF\xBB\xBF" "one\r\ntwo";
    EXPECT_EQ(lines[1], "filename=\"" + DigestOf(bytes) + ".txt\" origfilename=\"\"");
    EXPECT_EQ(lines[lines.size() - 3], "regioncount=\"0\"");
}

TEST_F(MediaElementTest, MissingTextFileStopsTheExport)
{
    AddItem(15, "T").SetFileName(Media("gone.txt"));
    EXPECT_THROW(WriteItems(), publish::ETextFileError);
}

// An address goes into filename unchanged and adds no media file; origfilename is its last path
// part.
TEST_F(MediaElementTest, TextFileGivenByAddressIsWrittenAsItStands)
{
    AddItem(15, "T").SetFileName("http://127.0.0.1/news.txt");
    EXPECT_TRUE(ItemLines()[1].startsWith("filename=\"http://127.0.0.1/news.txt\" origfilename=\"news.txt\""));
    EXPECT_TRUE(files_.MediaFiles().empty());
}

TEST(LocalWebArchiveTest, ReadsTheListAsTheWebDialogWritesIt)
{
    // Semicolons separate entries except inside quotes, where a doubled quote stands for a single
    // one: the second entry loses its outer quotes and the third keeps its semicolon.
    EXPECT_EQ(publish::TLocalWebArchive::ParseFileList("/a/x.html;\"/b c/y \"\"q\"\".css\";\"/d;e.js\""),
              QStringList({"/a/x.html", "/b c/y \"q\".css", "/d;e.js"}));
    // An empty quoted entry keeps its place in the list, while empty input gives no entry at all.
    EXPECT_EQ(publish::TLocalWebArchive::ParseFileList("/a;\"\";/b"), QStringList({"/a", "", "/b"}));
    EXPECT_TRUE(publish::TLocalWebArchive::ParseFileList("").isEmpty());
}

// The archive's name is not derived from the contents here, so the test takes it from the media
// list and then expects the item's line to use the same 32 lower-case characters.
TEST_F(MediaElementTest, LocalWebFilesAreArchivedWithThePasswordAndNameTheirDefaultFile)
{
    WriteFile(Media("index.html"), "<html/>");
    WriteFile(Media("my style.css"), "body{}");
    WriteFile(Media("app.js"), "go()");
    model::TPlayItem &web = AddItem(8, "W");
    web.SetAspectRatio(1);
    web.SetOrientation(5);
    web.SetStayTime(20);
    web.SetInternalText(Media("index.html") + ";\"" + Media("my style.css") + "\";" + Media("app.js"));
    const QStringList lines = ItemLines();
    ASSERT_EQ(files_.MediaFiles().size(), 1u);
    const QString archive = files_.MediaFiles()[0].FileName;
    const QString guid = QFileInfo(archive).completeBaseName();
    EXPECT_EQ(guid.size(), 32);
    EXPECT_EQ(guid, guid.toLower());
    EXPECT_EQ(lines.mid(1), QStringList({"type=\"localfile\" filename=\"" + guid + ".zip\" defaultfile=\"index.html\"",
                                         "staytime=\"20\""}));

    const QString out = work_.path() + "/unpacked";
    QProcess unzip;
    // 7za must be on the path; its -p and -o switches take their value without a space. As x
    // restores stored folders, finding the files directly in out shows they were packed without
    // one.
    unzip.start("7za", {"x", "-p" + QString(core::TConfigManager::DefaultContentPackagePassword), "-o" + out, archive});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), QStringList({"app.js", "index.html", "my style.css"}));
    EXPECT_EQ(ReadFile(out + "/my style.css"), "body{}");
}

// Index -1 falls back to the first file and an empty list gives an empty name. The folder part is
// dropped from the result.
TEST_F(MediaElementTest, WebDefaultFileIsTheIndexedOneWhenItExists)
{
    EXPECT_EQ(publish::TLocalWebArchive::DefaultFileName({"/a/x.html", "/a/y.html"}, 1), "y.html");
    EXPECT_EQ(publish::TLocalWebArchive::DefaultFileName({"/a/x.html", "/a/y.html"}, -1), "x.html");
    EXPECT_EQ(publish::TLocalWebArchive::DefaultFileName({}, 0), "");
}

// The copy's name needs the digest of the file's bytes, so a missing file fails even when it is on
// the exclusion list.
TEST_F(MediaElementTest, MissingMediaFileStopsTheExportAlsoWhenExcluded)
{
    excluded_ << Media("gone.swf");
    AddItem(5, "F").SetFileName(Media("gone.swf"));
    EXPECT_THROW(WriteItems(), core::TDigestError);
}

}  // namespace
