/*
 * Checks that window templates survive the way to an XML file and back, and that bad files are
 * refused with the right error. The tests write small documents into a temporary folder or use
 * stored fixture files, load them into a template and compare its screen values and window list.
 * Saving is checked against exact file text, so a change in attribute order or line ends shows up
 * as well. The last tests need no file and cover orientation texts and list bounds.
 */
#include "workspace/templates/window_template.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/model_errors.h"
#include "support/test_folders.h"
#include "workspace/templates/window_template_errors.h"

#include "support/test_files.h"

using workspace::TWindowTemplate;
using workspace::TWindowTemplateItem;

namespace {

QString Fixture(const QString &name)
{
    return testsupport::FixturesDir() + "/workspace/templates/" + name;
}

using testsupport::ReadFile;

// GetWindow() fills an item passed to it, so the windows are collected in a vector that can be
// compared in one step, order included.
std::vector<TWindowTemplateItem> Windows(const TWindowTemplate &tpl)
{
    std::vector<TWindowTemplateItem> windows;
    for (int i = 0; i < tpl.GetCount(); ++i) {
        TWindowTemplateItem item;
        tpl.GetWindow(i, item);
        windows.push_back(item);
    }
    return windows;
}

// Each test has its own temporary folder, which QTemporaryDir deletes with the fixture.
class WindowTemplateTest : public testing::Test {
protected:
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs without a
    // folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The counter gives each call a new name, so one test can write several templates. The file is
    // closed when the function returns, which puts the content on disk before the caller loads it.
    QString Write(const QByteArray &content)
    {
        const QString path = folder_.filePath(QString("t%1.tpl").arg(++count_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // A root with the given attributes text and children.
    QString WriteRoot(const QByteArray &attributes, const QByteArray &children = QByteArray())
    {
        return Write("<?xml version=\"1.0\"?><windows " + attributes + ">" + children + "</windows>");
    }

    QTemporaryDir folder_;
    int count_ = 0;
};

// The same windows as in two_windows.tpl, used for both loading and saving. The values are left,
// top, right, bottom and filter type; the first window ends at 900, where the second begins.
const std::vector<TWindowTemplateItem> kTwoWindows = {
    {0, 0, 1920, 900, 2147483647},
    {0, 900, 1920, 1080, 4194304},
};

TEST_F(WindowTemplateTest, LoadsScreenAndWindowsInFileOrder)
{
    TWindowTemplate tpl;
    tpl.LoadFromFile(Fixture("two_windows.tpl"));
    EXPECT_EQ(tpl.ScreenWidth, 1920);
    EXPECT_EQ(tpl.ScreenHeight, 1080);
    EXPECT_EQ(tpl.ScreenOrientation, 0);
    EXPECT_EQ(Windows(tpl), kTwoWindows);
}

// The orientation is left unset, so the match also depends on a new template starting with the
// normal one.
TEST_F(WindowTemplateTest, WritesTheGoldenFile)
{
    TWindowTemplate tpl;
    tpl.ScreenWidth = 1920;
    tpl.ScreenHeight = 1080;
    for (const TWindowTemplateItem &item : kTwoWindows)
        tpl.AddWindow(item);
    const QString path = folder_.filePath("out.tpl");
    tpl.SaveToFile(path);
    // Converted to std::string so that a failed comparison prints readable text.
    EXPECT_EQ(ReadFile(path).toStdString(), ReadFile(Fixture("two_windows.tpl")).toStdString());
}

// Negative sizes and positions are kept as they are: neither saving nor loading checks a range.
TEST_F(WindowTemplateTest, SavedTemplateReadsBackTheSame)
{
    TWindowTemplate tpl;
    tpl.ScreenWidth = 64;
    tpl.ScreenHeight = -32;
    tpl.ScreenOrientation = 2;
    tpl.AddWindow({-5, 3, 60, 30, 1024});
    const QString path = folder_.filePath("round.tpl");
    tpl.SaveToFile(path);

    TWindowTemplate read;
    read.LoadFromFile(path);
    EXPECT_EQ(read.ScreenWidth, 64);
    EXPECT_EQ(read.ScreenHeight, -32);
    EXPECT_EQ(read.ScreenOrientation, 2);
    EXPECT_EQ(Windows(read), Windows(tpl));
}

// The file stores degrees, not the code: orientation 1 is written as 90 and read back as 1.
TEST_F(WindowTemplateTest, EmptyWindowListIsARootWithoutChildren)
{
    TWindowTemplate tpl;
    tpl.ScreenWidth = 10;
    tpl.ScreenHeight = 20;
    tpl.ScreenOrientation = 1;
    const QString path = folder_.filePath("empty.tpl");
    tpl.SaveToFile(path);
    EXPECT_EQ(ReadFile(path).toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<windows screenwidth=\"10\" screenheight=\"20\" screenorientation=\"90\"/>\n");
    TWindowTemplate read;
    // The window added here must be gone afterwards: loading replaces the list and does not append
    // to it.
    read.AddWindow({1, 2, 3, 4, 5});
    read.LoadFromFile(path);
    EXPECT_EQ(read.GetCount(), 0);
    EXPECT_EQ(read.ScreenOrientation, 1);
}

// Code 3 has no text, so saving omits the attribute, and a missing orientation is no error when
// loading, unlike a missing width.
TEST_F(WindowTemplateTest, UnknownOrientationCodeIsLeftOutAndReadsAsNormal)
{
    TWindowTemplate tpl;
    tpl.ScreenWidth = 10;
    tpl.ScreenHeight = 20;
    tpl.ScreenOrientation = 3;
    const QString path = folder_.filePath("three.tpl");
    tpl.SaveToFile(path);
    EXPECT_FALSE(ReadFile(path).contains("screenorientation"));
    TWindowTemplate read;
    // Starts from 2 so that the 0 checked below must come from loading and not from the default
    // value.
    read.ScreenOrientation = 2;
    read.LoadFromFile(path);
    EXPECT_EQ(read.ScreenOrientation, 0);
}

// Only 90 and 270 have codes of their own. Other numbers, such as 180 and -90, read as normal.
TEST_F(WindowTemplateTest, OrientationDegreesMapToCodes)
{
    const struct {
        const char *degrees;
        int code;
    } cases[] = {{"0", 0}, {"90", 1}, {"270", 2}, {"180", 0}, {"-90", 0}};
    for (const auto &c : cases) {
        TWindowTemplate tpl;
        tpl.LoadFromFile(WriteRoot(QByteArray("screenwidth=\"1\" screenheight=\"2\" screenorientation=\"") +
                                   c.degrees + "\""));
        EXPECT_EQ(tpl.ScreenOrientation, c.code) << c.degrees;
    }
}

// Element names below the root do not matter, so "pane" counts as a window just like "window",
// while the XML comment is passed over.
TEST_F(WindowTemplateTest, EveryChildElementOfTheRootIsAWindow)
{
    TWindowTemplate tpl;
    tpl.LoadFromFile(WriteRoot("screenwidth=\"8\" screenheight=\"8\" screenorientation=\"0\"",
                               "<!-- note --><window left=\"1\" top=\"2\" right=\"3\" bottom=\"4\" filtertype=\"5\"/>"
                               "<pane left=\"6\" top=\"7\" right=\"8\" bottom=\"9\" filtertype=\"10\"/>"));
    const std::vector<TWindowTemplateItem> expected = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    EXPECT_EQ(Windows(tpl), expected);
}

// The document is well-formed and fails only by its root's name, so it raises the format error and
// not the XML error.
TEST_F(WindowTemplateTest, DocumentWithoutWindowsRootIsRejected)
{
    TWindowTemplate tpl;
    try {
        tpl.LoadFromFile(Write("<?xml version=\"1.0\"?><template screenwidth=\"1\"/>"));
        FAIL() << "no exception";
    } catch (const workspace::ETemplateFormatError &e) {
        EXPECT_EQ(e.Message(), "Xml file format not correct.");
    }
}

// The first file breaks off inside its opening tag and fails in the parser. The second does not
// exist, which is a different error type.
TEST_F(WindowTemplateTest, MalformedXmlRaisesTheParserError)
{
    TWindowTemplate tpl;
    EXPECT_THROW(tpl.LoadFromFile(Write("<windows screenwidth=\"1\"")), workspace::ETemplateXmlError);
    EXPECT_THROW(tpl.LoadFromFile(folder_.filePath("missing.tpl")), workspace::ETemplateFileError);
}

TEST_F(WindowTemplateTest, TemplateNestedFarTooDeepIsRefusedAtOnce)
{
    // 100,000 levels below the root "windows".
    const QByteArray deep = "<?xml version=\"1.0\"?>\n<windows screenwidth=\"1\" screenheight=\"1\">" +
                            QByteArray("<window>").repeated(100000) + QByteArray("</window>").repeated(100000) +
                            "</windows>";
    TWindowTemplate tpl;
    try {
        tpl.LoadFromFile(Write(deep));
        FAIL() << "no exception";
    } catch (const workspace::ETemplateXmlError &e) {
        // The root and 255 windows are taken; the 256th window is one too deep.
        EXPECT_EQ(e.Message(), QString("Elements are nested deeper than 256 levels. (line 2, column %1)")
                                   .arg(QByteArray("<windows screenwidth=\"1\" screenheight=\"1\">").size() + 256 * 8));
    }
}

// A missing attribute and one that is not an integer give different messages. Both name the file
// and the attribute; windows are numbered from 1, and an error in the root names no window.
TEST_F(WindowTemplateTest, MissingOrNonIntegerAttributesRaiseTheConversionError)
{
    const struct {
        QByteArray attributes;
        QByteArray children;
        const char *message;
    } cases[] = {
        {"screenheight=\"2\"", "", ", attribute \"screenwidth\": Could not convert variant of type (Null) into type (Integer)"},
        {"screenwidth=\"wide\" screenheight=\"2\"", "", ", attribute \"screenwidth\": 'wide' is not a valid integer value"},
        {"screenwidth=\"1\" screenheight=\"2\"", "<window left=\"1\" top=\"2\" right=\"3\" bottom=\"4\"/>",
         ", window 1, attribute \"filtertype\": Could not convert variant of type (Null) into type (Integer)"},
        {"screenwidth=\"1\" screenheight=\"2\"",
         "<window left=\"0\" top=\"0\" right=\"1\" bottom=\"1\" filtertype=\"0\"/>"
         "<window left=\"1\" top=\"2\" right=\"3.5\" bottom=\"4\" filtertype=\"0\"/>",
         ", window 2, attribute \"right\": '3.5' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        TWindowTemplate tpl;
        // The path is kept because the expected message contains it.
        const QString fileName = WriteRoot(c.attributes, c.children);
        try {
            tpl.LoadFromFile(fileName);
            // ADD_FAILURE() does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.attributes.toStdString();
        } catch (const model::EConvertError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Window template \"%1\"").arg(fileName) + QLatin1String(c.message));
        }
    }
}

// Saving does not create missing folders; it raises the same file error as loading a missing file.
TEST_F(WindowTemplateTest, SaveIntoAMissingFolderRaises)
{
    TWindowTemplate tpl;
    EXPECT_THROW(tpl.SaveToFile(folder_.filePath("no/such/folder.tpl")), workspace::ETemplateFileError);
}

// An unknown code gives an empty text instead of an exception.
TEST(WindowTemplateOrientationText, NamesTheThreeOrientations)
{
    const struct {
        int code;
        const char *text;
    } cases[] = {{0, "NORMAL"}, {1, "90"}, {2, "270"}, {3, ""}};
    for (const auto &c : cases) {
        TWindowTemplate tpl;
        tpl.ScreenOrientation = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(tpl.GetOrientationText(), c.text) << c.code;
    }
}

// With one window the only valid index is 0, so 1 is the first one outside.
TEST(WindowTemplateList, IndexOutsideTheListRaises)
{
    TWindowTemplate tpl;
    tpl.AddWindow({1, 2, 3, 4, 5});
    TWindowTemplateItem item;
    EXPECT_THROW(tpl.GetWindow(1, item), model::EListError);
    tpl.Clear();
    EXPECT_EQ(tpl.GetCount(), 0);
}

}  // namespace
