// One play item of every kind in one window, written into a script and
// compared line for line with the golden script; then exported as a whole
// package through the standard writers.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "publish/support/element_test_project.h"
#include "model/play_item.h"
#include "model/region_item.h"
#include "core/config_manager.h"
#include "publish/export/package_export_controller.h"
#include "support/test_folders.h"

using namespace elementtest;

namespace {

// RTF gives font sizes in half-points, so fs24 is 12 points. The colour table starts with an empty
// entry, which makes cf1 the yellow one. The ampersand is plain text in RTF.
const char kRtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}{\\colortbl ;\\red255\\green255\\blue0;}"
                    "\\f0\\fs24\\cf1 Rich & text}";
const char kPixelText[] = "<block fontname=\"Arial\" fontsize=\"12\" fontcolor=\"255\" text=\"Pixel\"/>";

// The tests call FillEveryKind first and then let the writer or the exporter run over the project.
// MaskedScript depends on the media list that the writer fills, so it works only after the scripts
// have been written.
class EveryKindTest : public ElementTest {
protected:
    void FillEveryKind();
    // The script with the slides' digest names replaced by @SLIDE1@, @SLIDE2@
    // (their rendering depends on the fonts installed).
    QByteArray MaskedScript(const QString &fileName) const;
};

void EveryKindTest::FillEveryKind()
{
    // The contents need not be valid media, but they matter byte for byte: members are named by
    // the digest of their content, so changing one string here changes names in the golden script.
    // Each file has different content and so a name of its own.
    WriteFile(Media("clip.mp4"), "video bytes");
    WriteFile(Media("intro.swf"), "flash bytes");
    WriteFile(Media("photo.jpg"), "picture bytes");
    WriteFile(Media("anim.gif"), "gif bytes");
    WriteFile(Media("news.txt"), "News of the day");
    WriteFile(Media("lines.txt"), "Line one\r\nLine two");
    WriteFile(Media("page.html"), "<html></html>");
    WriteFile(Media("style.css"), "body {}");
    WriteFile(Media("dial.png"), "dial bytes");

    // The items are written in the order they are added, so moving a block or inserting one shifts
    // the lines of the golden script.
    model::TPlayItem &video = AddItem(1, "Video");
    video.SetFileName(Media("clip.mp4"));
    video.SetAspectRatio(1);
    video.SetEntrySpeed(1);
    video.SetOrientation(3);

    model::TPlayItem &stream = AddItem(3, "Stream");
    // The ampersand in the address has to be escaped in an XML attribute. The web page and the
    // feed below carry one as well.
    stream.SetFileName("rtsp://127.0.0.1/live?a=1&b=2");
    stream.SetStayTime(30);

    model::TPlayItem &signal = AddItem(4, "Signal");
    signal.SetMoveSpeed(7);
    signal.SetStayTime(15);

    model::TPlayItem &flash = AddItem(5, "Flash");
    flash.SetFileName(Media("intro.swf"));
    // Play time type 1 is paired with a play time here, while the GIF below pairs type 0 with a
    // repeat count, so the script covers both values of the type.
    flash.SetPlayTimeType(1);
    flash.SetPlayTime(45);

    model::TPlayItem &web = AddItem(8, "Web");
    web.SetFileName("http://127.0.0.1/page?x=1&y=2");
    web.SetStayTime(60);

    model::TPlayItem &picture = AddItem(10, "Picture");
    picture.SetFileName(Media("photo.jpg"));
    picture.SetEntryEffect(21);
    picture.SetEntrySpeed(3);
    picture.SetAspectRatio(2);
    picture.SetStayTime(8);

    model::TPlayItem &gif = AddItem(11, "Gif");
    gif.SetFileName(Media("anim.gif"));
    gif.SetPlayTimeType(0);
    gif.SetRepeatTimes(3);

    model::TPlayItem &text = AddItem(15, "Text");
    text.SetFileName(Media("news.txt"));
    text.SetFontName("Liberation Sans");
    text.SetFontSize(16);
    text.SetFontColor(65535);
    text.SetShowOutline(true);
    text.SetOutlineColor(255);
    text.SetMoveDirection(1);
    text.SetMoveSpeed(4);
    text.SetStayTime(5);
    text.SetAlign(1);
    text.SetBackgroundColor1(8421504);

    model::TPlayItem &rich = AddItem(16, "Rich");
    // The rich text and the pixel text have no file name. Their content travels in the internal
    // text.
    rich.SetInternalText(kRtf);
    rich.SetBackgroundColor1(0);
    rich.SetMoveDirection(3);
    rich.SetStayTime(6);
    rich.SetMoveSpeed(2);

    model::TPlayItem &pixel = AddItem(17, "Pixel");
    pixel.SetInternalText(kPixelText);
    pixel.SetBackgroundColor1(0x00FF00);
    pixel.SetMoveDirection(4);
    pixel.SetStayTime(7);
    pixel.SetMoveSpeed(1);

    model::TPlayItem &word = AddItem(18, "Word");
    // The Word and Excel items point to addresses, not to local files, so they add nothing to the
    // media list counted below.
    word.SetFileName("http://127.0.0.1/letter.doc");
    word.SetBackgroundColor1(16777215);

    model::TPlayItem &excel = AddItem(19, "Excel");
    excel.SetFileName("http://127.0.0.1/sheet.xls");
    excel.SetRepeatTimes(1);
    excel.SetMoveDirection(2);

    model::TPlayItem &subtitle = AddItem(20, "Subtitle");
    subtitle.SetAspectRatio(1);
    // No file is set, so the text comes from the item itself, and its angle brackets must be
    // escaped if they reach the script. The subtitle still accounts for one media member.
    subtitle.SetInternalText("Stored <subtitle>");
    subtitle.SetFontName("Liberation Serif");
    subtitle.SetFontSize(12);
    subtitle.SetFontColor(16777215);
    subtitle.SetMoveDirection(3);
    subtitle.SetStayTime(4);
    subtitle.SetMoveSpeed(2);
    subtitle.SetEntrySpeed(2);
    subtitle.SetPlayTimeType(1);
    subtitle.SetPlayTime(20);
    subtitle.SetBackgroundColor1(255);
    subtitle.SetBackgroundColor2(65280);

    model::TPlayItem &multi = AddItem(21, "Multi");
    multi.SetFileName(Media("lines.txt"));
    // The two regions are 160 by 20 and lie diagonally, the second starting where the first one
    // ends in both directions. Distinct left and top values make swapped coordinates visible.
    multi.SetInternalText("[Region]\r\nCount = 2\r\n[Region0]\r\nLeft = 0\r\nTop = 0\r\nWidth = 160\r\nHeight = 20\r\n"
                          "[Region1]\r\nLeft = 160\r\nTop = 20\r\nWidth = 160\r\nHeight = 20\r\n");
    multi.SetFontName("Liberation Sans");
    multi.SetFontSize(10);
    multi.SetMoveSpeed(3);
    multi.SetBackgroundMode(1);
    // This is the same file as the picture item's. Equal bytes give an equal digest, so it shares
    // that member and the media count does not grow.
    multi.SetBackgroundImage(Media("photo.jpg"));

    model::TPlayItem &rss = AddItem(22, "Rss");
    rss.SetFileName("http://127.0.0.1/feed?a=1&b=2");
    rss.SetFontName("Liberation Sans");
    rss.SetFontSize(14);
    rss.SetMoveDirection(3);
    rss.SetStayTime(9);
    rss.SetMoveSpeed(5);
    rss.SetBackgroundMode(2);

    model::TPlayItem &database = AddItem(23, "Database");
    database.SetFileName("http://127.0.0.1/db");
    // The query mixes a less-than sign with single quotes to exercise escaping. The second field
    // leaves out its width and so needs the default.
    database.SetInternalText("[General]\r\nQuery = select * from t where a<'1'\r\nRefreshType = 1\r\n"
                             "[Caption]\r\nShow = 1\r\nFontColor = #00FF00\r\n[FieldItem]\r\nCount = 2\r\n"
                             "[FieldItem_0]\r\nFieldName = name\r\nCaption = Name\r\nWidth = 60%\r\n"
                             "[FieldItem_1]\r\nFieldName = price\r\nCaption = Price\r\n");

    model::TPlayItem &clock = AddItem(25, "Clock");
    clock.SetMoveSpeed(1);
    clock.SetStayTime(10);
    // The dial is a PNG with fixed bytes. MaskedScript has to tell it apart from the rendered
    // slides, which are PNG files too.
    clock.SetInternalText("[ANALOG]\r\nShowSecondNeedle = 1\r\nText1Text = Lobby\r\nText2FontSize = 9\r\n"
                          "BackgroundMode = 1\r\nBackgroundImage = " + Media("dial.png") + "\r\n");

    model::TPlayItem &timer = AddItem(26, "Timer");
    // The fraction .75 is 18:00, so this day number stands for 2026-12-21 18:00:00.
    timer.SetFileName("46377.75");
    timer.SetInternalText("%d days %h:%m:%s");
    timer.SetStayTime(12);
    timer.SetFontName("Liberation Mono");
    timer.SetFontSize(20);
    timer.SetFontBold(true);
    timer.SetFontColor(65280);

    model::TPlayItem &weather = AddItem(27, "Weather");
    weather.SetFileName("http://127.0.0.1/weather");
    weather.SetInternalText("[Weather]\r\nCity = <Town>\r\nRegion = North\r\nShowImage = 0\r\n"
                            "Content = %city% %temperature:celsius%\r\n");
    weather.SetStayTime(11);
    weather.SetFontName("Liberation Sans");
    weather.SetFontSize(18);
    weather.SetFontColor(16777215);
    weather.SetBackgroundColor1(128);

    model::TPlayItem &sensor = AddItem(30, "Sensor");
    sensor.SetInternalText("T<%temperature%");
    sensor.SetFontName("Liberation Sans");
    sensor.SetFontSize(16);
    sensor.SetShowOutline(true);
    sensor.SetOutlineColor(16711680);
    sensor.SetStayTime(13);
    // A negative speed shows how a value below zero is written, since the other speeds in this
    // window are zero or more.
    sensor.SetEntrySpeed(-2);

    // The internal text is left unset, so this element shows what is written for an item without
    // any.
    model::TPlayItem &noise = AddItem(31, "Noise");
    noise.SetFontName("Liberation Sans");
    noise.SetFontSize(16);
    noise.SetStayTime(14);

    model::TPlayItem &program = AddItem(50, "Program");
    // The name contains a blank and double quotes, and the arguments below contain single quotes,
    // so both kinds of quote have to survive in an attribute.
    program.SetFileName("/opt/player/show \"now\"");
    program.SetInternalText("--full --title='x'");
    program.SetStayTime(16);

    model::TPlayItem &pis = AddItem(60, "Pis");
    pis.SetFileName("2");
    pis.SetInternalText("line=5");
}

QByteArray EveryKindTest::MaskedScript(const QString &fileName) const
{
    QByteArray script = ReadFile(fileName);
    int slide = 0;
    for (const publish::TMediaFileInfo &media : files_.MediaFiles()) {
        // The dial keeps its real name because its bytes never change. Every other PNG is a
        // rendered slide and gets the next number in the order of the media list, whatever its
        // place in the script. Only the bare file name is replaced, so anything around it is still
        // compared.
        if (media.FileName.endsWith(".png") && !media.FileName.endsWith(DigestOf("dial bytes") + ".png"))
            script.replace(QFileInfo(media.FileName).fileName().toUtf8(),
                           QStringLiteral("@SLIDE%1@").arg(++slide).toUtf8());
    }
    return script;
}

TEST_F(EveryKindTest, EveryKindsElementMatchesTheGoldenScript)
{
    FillEveryKind();
    // Writing comes first because it creates script_E.xml and also fills the media list used for
    // masking.
    writer_->WriteRegionScripts("Show", *project_.Root());
    QByteArray script = MaskedScript(Folder() + "script_E.xml");
    // The media folder differs from run to run.
    script.replace(media_.toUtf8(), "@MEDIA@");
    const QByteArray golden = ReadFile(testsupport::FixturesDir() + "/publish/elements/script_E.xml");
    const QList<QByteArray> expected = golden.split('\n');
    const QList<QByteArray> actual = script.split('\n');
    // The loop ends with the shorter text, so neither list is read past its end. The assertion
    // stops at the first differing line, because one inserted line would make all the following
    // ones differ. The size check afterwards catches a missing or surplus tail.
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

TEST_F(EveryKindTest, EveryMemberIsNamedByTheDigestOfItsBytes)
{
    FillEveryKind();
    writer_->WriteRegionScripts("Show", *project_.Root());
    for (const publish::TMediaFileInfo &media : files_.MediaFiles()) {
        const QFileInfo info(media.FileName);
        if (info.suffix() == "zip")
            continue;
        // The digest is taken from the member as it lies on disk, so a damaged copy fails as well
        // as a wrong name. The name is cut at its first dot to drop the extension.
        EXPECT_EQ(info.fileName().section('.', 0, 0), DigestOf(ReadFile(media.FileName)))
            << info.fileName().toStdString();
    }
    // Video, Flash, picture, GIF, text, two slides, subtitle, multi-line text
    // and its background (the picture again), the clock's dial.
    EXPECT_EQ(files_.MediaFiles().size(), 10u);
    EXPECT_EQ(files_.MediaFiles().front().DeviceTypes, 1);
}

TEST_F(EveryKindTest, ProjectWithEveryKindExportsAsAPackage)
{
    FillEveryKind();
    // The temporary path is set before the controller receives the parameters, and it lies inside
    // the test's own work folder.
    parameter_.TemporaryPath = work_.path() + "/exports";
    publish::TPackageExportController controller(parameter_);
    const QString target = work_.path() + "/show.package";
    controller.ExportPackage("Show", project_, {}, target);
    QProcess list;
    // The listing needs 7za on the search path. The password must follow -p without a blank, and
    // -slt prints one "Path = " line for each entry, which makes the entries countable.
    list.start("7za", {"l", "-slt", "-p" + QString(core::TConfigManager::DefaultContentPackagePassword), target});
    // This is also false when 7za could not be started, so a missing tool fails here and not in
    // the count below.
    ASSERT_TRUE(list.waitForFinished());
    const QString listing = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listing.contains("Path = script_E.xml"));
    // The ten are the media members counted in the previous test. 7za also prints a Path line for
    // the archive itself, so the sum is one more than the number of entries inside. On a mismatch
    // the whole listing is printed.
    EXPECT_EQ(listing.count("Path = "), 1 + 10 + 5) << listing.toStdString();
}

}  // namespace
