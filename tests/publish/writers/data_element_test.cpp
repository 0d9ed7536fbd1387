// The kinds whose content the player fetches or computes: the database
// view's server and fields, the clock's styles and backgrounds, the timer's
// destination.
#include "core/digest_error.h"
#include "publish/support/element_test_project.h"

using namespace elementtest;

namespace {

// The tests below build items of kind 23 (database view), 25 (clock) and 26 (timer), then compare
// the lines written for them.
class DataElementTest : public ElementTest {
protected:
    // The database view's first line for a base address and the two optional
    // files (nullptr: no file).
    QString DatabaseServerLine(const QString &base, const char *urlFile, const char *queryFile)
    {
        // A null pointer leaves the file absent, while an empty string creates an empty file. The
        // cases below depend on that difference.
        if (urlFile)
            WriteFile(programFolder_ + "/database_url", urlFile);
        if (queryFile)
            WriteFile(programFolder_ + "/database_query", queryFile);
        model::TPlayItem &item = AddItem(23, "D");
        item.SetFileName(base);
        item.SetInternalText("[General]\r\nQuery = a=1&b=2\r\n");
        return ItemLines().value(1);
    }
};

struct TServerCase {
    const char *Name;
    const char *Base;
    const char *UrlFile;
    const char *QueryFile;
    const char *Line;
};

// DataElementTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class DatabaseServerTest : public DataElementTest, public testing::WithParamInterface<TServerCase> {};

TEST_P(DatabaseServerTest, ServerAndQueryFollowTheBaseAddressAndTheOptionalFiles)
{
    const TServerCase &c = GetParam();
    EXPECT_EQ(DatabaseServerLine(c.Base, c.UrlFile, c.QueryFile), c.Line);
}

// Without a base address the server is the bare request.php, and a slash is inserted only where
// the base lacks one. Files whose first line is empty count as absent. With both files filled, the
// first line of database_url replaces the whole address and the query loses its query= prefix,
// while the word any appears nowhere in the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseServerTest,
    testing::Values(
        TServerCase{"NoBaseAddress", "", nullptr, nullptr,
                    "server=\"request.php\" query=\"query=a=1&amp;b=2\" dataexpiration=\"5\""},
        TServerCase{"BaseEndingInSlash", "http://127.0.0.1/db/", nullptr, nullptr,
                    "server=\"http://127.0.0.1/db/request.php\" query=\"query=a=1&amp;b=2\" dataexpiration=\"5\""},
        TServerCase{"EmptyFirstLines", "http://127.0.0.1/db", "", "\r\nx",
                    "server=\"http://127.0.0.1/db/request.php\" query=\"query=a=1&amp;b=2\" dataexpiration=\"5\""},
        TServerCase{"FilesBesideTheProgram", "http://127.0.0.1/db", "http://127.0.0.1/other.php?k=1\r\nsecond line",
                    "any", "server=\"http://127.0.0.1/other.php?k=1\" query=\"a=1&amp;b=2\" dataexpiration=\"5\""}),
    [](const testing::TestParamInfo<TServerCase> &info) { return info.param.Name; });

TEST_F(DataElementTest, DatabaseCountsHiddenFieldsButNumbersOnlyTheShownOnes)
{
    // The field count stays 3, although FieldItem_1 is hidden. Numbers are given only to shown
    // fields, so FieldItem_2 becomes field2. A field without a Visible entry is shown, and one
    // without a width gets 30%.
    model::TPlayItem &item = AddItem(23, "D");
    item.SetInternalText("[FieldItem]\r\nCount = 3\r\n[FieldItem_0]\r\nFieldName = a\r\nCaption = A\r\n"
                         "[FieldItem_1]\r\nVisible = 0\r\nFieldName = b\r\n"
                         "[FieldItem_2]\r\nVisible = 1\r\nFieldName = c\r\nCaption = <C>\r\nWidth = 10%\r\n");
    const QStringList lines = ItemLines();
    const qsizetype count = lines.indexOf("fieldcount=\"3\"");
    // indexOf gives -1 when the line is absent, and the slice below would then start at the
    // beginning of the list.
    ASSERT_GE(count, 0);
    EXPECT_EQ(lines.mid(count + 1),
              QStringList({"field1name=\"a\" field1caption=\"A\" field1width=\"30%\"",
                           "field2name=\"c\" field2caption=\"&lt;C&gt;\" field2width=\"10%\"", "orientation=\"0\"",
                           "antialiasing=\"true\""}));
}

TEST_F(DataElementTest, ClockWithEmptySettingsIsATextClockWithTheDefaults)
{
    // The move speed doubles as the clock's style: 0 gives the text style here, while the analog
    // clock further down sets 1. Apart from the caption and the stay time, every expected value is
    // a default.
    model::TPlayItem &clock = AddItem(25, "C");
    clock.SetMoveSpeed(0);
    clock.SetStayTime(3);
    EXPECT_EQ(ItemLines(),
              QStringList({"playinfotype=\"clock\" caption=\"C\"", "staytime=\"3\"", "style=\"text\"",
                           "formattext=\"%day%/%month%/%year% %week% %hour%:%minute% %ap%\"",
                           "fontname=\"Arial\" fontsize=\"28\" textcolor=\"#FFFFFF\"",
                           "showoutline=\"true\" outlinecolor=\"#00FF00\"",
                           "backgroundmode=\"color\" backgroundcolor=\"#000000\"", "antialiasing=\"true\""}));
}

TEST_F(DataElementTest, ClockBackgroundModeIsReadFromItsLowByte)
{
    WriteFile(Media("dial.png"), "dial");
    model::TPlayItem &image = AddItem(25, "C");
    // 257 is 0x101, so its low byte is 1, the image mode. The second clock uses mode 2, which
    // writes no background line at all.
    image.SetInternalText("[TEXT]\r\nShowOutline = 0\r\nBackgroundMode = 257\r\nBackgroundImage = " +
                          Media("dial.png") + "\r\n");
    AddItem(25, "C").SetInternalText("[TEXT]\r\nBackgroundMode = 2\r\n");
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].mid(5), QStringList({"showoutline=\"false\"",
                                           "backgroundmode=\"image\" backgroundimage=\"" + DigestOf("dial") +
                                               ".png\" origbackgroundimage=\"dial.png\"",
                                           "antialiasing=\"true\""}));
    // Five lines precede the outline line, so index 6 is where a background line would stand.
    // Finding antialiasing there proves that it was left out.
    EXPECT_EQ(items[1].mid(6), QStringList({"antialiasing=\"true\""}));
    EXPECT_EQ(MediaNames(), QStringList({DigestOf("dial") + ".png"}));
}

TEST_F(DataElementTest, ExcludedClockPictureIsNamedButNotCopied)
{
    WriteFile(Media("dial.png"), "dial");
    // The digest name still has to be worked out from the file, so the picture must exist even
    // though it is kept out of the media list.
    excluded_ << Media("dial.png");
    AddItem(25, "C").SetInternalText("[ANALOG]\r\nBackgroundMode = 1\r\nBackgroundImage = " + Media("dial.png") +
                                     "\r\n");
    model::TPlayItem &clock = *window_->GetPlay(0);
    clock.SetMoveSpeed(1);
    const QStringList lines = ItemLines();
    // The background line is the last but one, just before antialiasing.
    EXPECT_EQ(lines[lines.size() - 2], "backgroundmode=\"image\" backgroundimage=\"" + DigestOf("dial") +
                                           ".png\" origbackgroundimage=\"dial.png\"");
    EXPECT_TRUE(files_.MediaFiles().empty());
}

TEST_F(DataElementTest, MissingClockPictureStopsTheExport)
{
    model::TPlayItem &clock = AddItem(25, "C");
    // Nothing creates gone.png, so its digest cannot be taken and the error passes out of
    // WriteItems.
    clock.SetInternalText("[TEXT]\r\nBackgroundMode = 1\r\nBackgroundImage = " + Media("gone.png") + "\r\n");
    EXPECT_THROW(WriteItems(), core::TDigestError);
}

TEST_F(DataElementTest, TimerDestinationThatIsNoDateTimeNumberIsDayZero)
{
    // The number counts days from 1899-12-30, with the fraction as the time of day: 2.25 is two
    // days and six hours later, 1900-01-01 06:00. Surrounding blanks are ignored. Text that is no
    // number, a value far outside the calendar such as 1e300, and nan all fall back to day zero.
    const std::pair<const char *, const char *> cases[] = {{"46377.5", "2026-12-21 12:00:00"},
                                                           {" 2.25 ", "1900-01-01 06:00:00"},
                                                           {"tomorrow", "1899-12-30 00:00:00"},
                                                           {"", "1899-12-30 00:00:00"},
                                                           {"1e300", "1899-12-30 00:00:00"},
                                                           {"nan", "1899-12-30 00:00:00"}};
    // Items are added in the order of the cases, and the loop below relies on that when it pairs
    // them by index.
    for (const auto &[text, destination] : cases)
        AddItem(26, "T").SetFileName(text);
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i][1], QString("destination=\"") + cases[i].second + "\" content=\"\" staytime=\"0\"")
            << cases[i].first;
    }
}

}  // namespace

namespace {

TEST_F(DataElementTest, DamagedFieldCountIsWrittenButVisitsNoMoreEntriesThanTheTextHasLines)
{
    // The damaged count is echoed as read, but the number of entries visited is capped by the
    // number of lines in the text. Sections that do not exist still count as shown fields, so
    // without the cap this would write two billion lines.
    AddItem(23, "D").SetInternalText("[FieldItem]\r\nCount = 2000000000\r\n[FieldItem_0]\r\nFieldName = a\r\n");
    const QStringList lines = ItemLines();
    const qsizetype count = lines.indexOf("fieldcount=\"2000000000\"");
    ASSERT_GE(count, 0);
    // Five lines (the last one empty): at most five field lines, then
    // orientation and antialiasing.
    EXPECT_EQ(lines.size() - count - 1, 5 + 2);
    EXPECT_EQ(lines[count + 1], "field1name=\"a\" field1caption=\"\" field1width=\"30%\"");
}

}  // namespace
