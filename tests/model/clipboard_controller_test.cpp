// Copy and paste of items through the offscreen platform's clipboard.
#include "model/clipboard_controller.h"

#include "model/clipboard_errors.h"
#include "model/model_errors.h"
#include "model/region_item.h"

#include "event_log.h"
#include "tree_builder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::XmlOf;

// Each test starts from an emptied application clipboard and exercises the static functions of
// TClipboardController. The usual path builds a small item tree, copies part of it, pastes it into
// another parent and compares source and result through XmlOf or SameAs. The bad-paste tests skip
// the copy: PutData places hand-written bytes under a chosen format, so the paste meets input that
// no copy made. GetClipboardKind shows in between which kind of item the clipboard offers.
class ClipboardControllerTest : public testing::Test {
protected:
    // The clipboard belongs to the application object and outlives a fixture, so without this a
    // test would see what the one before it copied.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    static void PutData(const QString &format, const QByteArray &data)
    {
        TClipboardController::WriteToClipboard(format, data);
    }

    // Built anew for each test, so its content starts without schedules; the count of 0 after a
    // bad paste depends on that.
    TRegionItem region_{nullptr};
};

// Spelling out the whole text also fixes the defaults of a new program: one repeat, play time
// 1800, no windows and main window index -1.
TEST_F(ClipboardControllerTest, CopiedProgramIsOneUtf8DocumentUnderTheProgramFormat)
{
    TScriptItem script(nullptr);
    TProgramItem *program = script.AddNewProgram(QString::fromUtf8("Caf\xc3\xa9"));
    TClipboardController::CopyProgram(*program);

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // Equality with a one-element list also rules out a second format, such as plain text, beside
    // the program.
    EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("application/DORUNEDITOR-programitem")});
    EXPECT_EQ(mime->data(TClipboardController::ProgramFormat).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<object><program><caption>Caf\xc3\xa9</caption><playtimetype>0</playtimetype>"
                         "<repeattimes>1</repeattimes><playtime>1800</playtime><windows/>"
                         "<mainwindowindex>-1</mainwindowindex></program></object>"));
}

TEST_F(ClipboardControllerTest, TwoSchedulesPasteAfterTheExistingOnesInCopiedOrder)
{
    TContentItem *source = region_.Content();
    TScriptItem *first = source->AddNewScript();
    modeltest::FillScript(first);
    TScriptItem *second = source->AddNewScript();
    second->SetPriority(5);
    TClipboardController::CopyScripts({first, second});
    EXPECT_EQ(TClipboardController::GetClipboardKind(), TClipboardKind::Script);

    TRegionItem target(nullptr);
    target.Content()->AddNewScript();
    // Hooked only after the target has its first schedule, so the log holds nothing but the events
    // of the paste.
    modeltest::EventLog log;
    log.Hook(target.Content()->OnScriptAdded, "added");
    log.Hook(target.OnModified, "modified");
    TClipboardController::PasteScripts(*target.Content());

    ASSERT_EQ(target.Content()->GetScriptCount(), 3);
    EXPECT_EQ(XmlOf(*target.Content()->GetScript(1), "script"), XmlOf(*first, "script"));
    EXPECT_EQ(XmlOf(*target.Content()->GetScript(2), "script"), XmlOf(*second, "script"));
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.front(), "added(1)");
    // Only the presence of the entry is checked, not its position or how often it occurs. EventLog
    // writes int arguments in brackets, so the bare name means the event passed none.
    EXPECT_NE(std::find(log.entries.begin(), log.entries.end(), "modified"), log.entries.end());
}

TEST_F(ClipboardControllerTest, CopyReplacesTextOnTheClipboard)
{
    QGuiApplication::clipboard()->setText("plain");
    EXPECT_EQ(TClipboardController::GetClipboardKind(), TClipboardKind::Text);
    TWindowItem window(nullptr);
    TClipboardController::CopyWindow(window);
    EXPECT_EQ(TClipboardController::GetClipboardKind(), TClipboardKind::Window);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
}

TEST_F(ClipboardControllerTest, KindIsNoneOnAnEmptyClipboard)
{
    EXPECT_EQ(TClipboardController::GetClipboardKind(), TClipboardKind::None);
}

// The filter type is not carried over: the source window is made with 5 and the pasted one has
// kAllKinds.
TEST_F(ClipboardControllerTest, PastedWindowKeepsRectangleAndListsButLetsEveryKindThrough)
{
    TScriptItem script(nullptr);
    TProgramItem *source = script.AddNewProgram("source");
    TWindowItem *window = source->AddNewWindow({10, 20, 300, 200}, 5);
    window->SetFlag(1);
    window->SetTransparent(true);
    window->InsertPlay(modeltest::MakeRichPlay(16), -1);
    auto spot = std::make_unique<TSpotItem>();
    spot->SetSpotItemType(3);
    spot->SetCaption("spot");
    window->AddSpot(std::move(spot));
    TClipboardController::CopyWindows({window});

    TProgramItem *target = script.AddNewProgram("target");
    TClipboardController::PasteWindows(*target);
    ASSERT_EQ(target->GetWindowCount(), 1);
    const TWindowItem *pasted = target->GetWindow(0);
    // The outer parentheses keep the commas of the braced list from splitting it into several
    // macro arguments.
    EXPECT_EQ(pasted->Rect(), (TWindowRect{10, 20, 300, 200}));
    EXPECT_EQ(pasted->Flag(), 1);
    EXPECT_TRUE(pasted->Transparent());
    EXPECT_EQ(pasted->FilterType(), TWindowItem::kAllKinds);
    ASSERT_EQ(pasted->GetPlayCount(), 1);
    EXPECT_TRUE(pasted->GetPlay(0)->SameAs(*window->GetPlay(0)));
    ASSERT_EQ(pasted->GetSpotCount(), 1);
    EXPECT_EQ(pasted->GetSpot(0)->Caption(), "spot");
}

TEST_F(ClipboardControllerTest, PastedProgramTakesTheCopiedCaption)
{
    TScriptItem script(nullptr);
    TProgramItem *program = script.AddNewProgram("Morning");
    program->SetPlayTime(60);
    TClipboardController::CopyProgram(*program);
    TClipboardController::PastePrograms(script);
    ASSERT_EQ(script.GetProgramCount(), 2);
    EXPECT_EQ(script.GetProgram(1)->Caption(), "Morning");
    EXPECT_EQ(XmlOf(*script.GetProgram(1), "program"), XmlOf(*program, "program"));
}

TEST_F(ClipboardControllerTest, PastedPlaysKeepPeriodsAndRelatedPlaysButNotTheRelatedWindow)
{
    TWindowItem source(nullptr);
    TPlayItem *first = source.InsertPlay(modeltest::MakeRichPlay(1), -1);
    TPlayItem *second = source.InsertPlay(modeltest::MakeRichPlay(17), -1);
    TClipboardController::CopyPlays({first, second});

    TWindowItem target(nullptr);
    TClipboardController::PastePlays(target);
    ASSERT_EQ(target.GetPlayCount(), 2);
    EXPECT_TRUE(target.GetPlay(0)->SameAs(*first));
    EXPECT_TRUE(target.GetPlay(1)->SameAs(*second));
    // The related play has a related play of its own, so the copy must reach two levels down.
    EXPECT_EQ(target.GetPlay(0)->GetRelatedPlay(0)->GetRelatedPlayCount(), 1);
    EXPECT_EQ(target.GetPlay(0)->RelatedPlayWindowIndex(), 0);
}

// The name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
struct BadPasteCase {
    const char *name;
    const char *format;  // null: nothing on the clipboard
    const char *data;
    const char *message;  // null: the XML parser's error
};

class ClipboardBadPasteTest : public ClipboardControllerTest,
                              public testing::WithParamInterface<BadPasteCase> {};

// The message decides which error is right: a text demands EClipboardError with exactly that text,
// null demands EClipboardXmlError, whose text is not compared.
TEST_P(ClipboardBadPasteTest, RaisesAndAddsNothing)
{
    const BadPasteCase &c = GetParam();
    if (c.format)
        PutData(QString::fromLatin1(c.format), c.data);
    TContentItem *content = region_.Content();
    try {
        TClipboardController::PasteScripts(*content);
        // FAIL returns from the test body, so the count at the end is reached only after a caught
        // exception.
        FAIL() << "no exception";
    } catch (const EClipboardError &e) {
        // Stops a case that expected the parser's error, and keeps the null message out of the
        // string comparison.
        ASSERT_NE(c.message, nullptr) << e.what();
        EXPECT_STREQ(e.what(), c.message);
    } catch (const EClipboardXmlError &e) {
        EXPECT_EQ(c.message, nullptr) << e.what();
    }
    EXPECT_EQ(content->GetScriptCount(), 0);
}

// OtherKind holds well-formed XML under the program format and must give the same message as an
// empty clipboard, so PasteScripts has to look for its own format alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardBadPasteTest,
    testing::Values(
        BadPasteCase{"Empty", nullptr, "", "Error when load stream from clipboard."},
        BadPasteCase{"OtherKind", "application/DORUNEDITOR-programitem", "<object/>",
                     "Error when load stream from clipboard."},
        BadPasteCase{"RootNotObject", "application/DORUNEDITOR-scriptitem", "<items><script/></items>",
                     "Clipboard format not correct."},
        BadPasteCase{"MalformedXml", "application/DORUNEDITOR-scriptitem", "<object><script></object>", nullptr}),
    [](const testing::TestParamInfo<BadPasteCase> &info) { return std::string(info.param.name); });

// A paste is not all or nothing. Program "one" is complete; "two" is already in the script with
// its caption when "abc" fails to convert to a play time; "three" is not reached, which leaves a
// count of 2.
TEST_F(ClipboardControllerTest, FailingItemEndsThePasteAndStaysAsFarAsItWasRead)
{
    PutData(TClipboardController::ProgramFormat,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><object>"
            "<program><caption>one</caption></program>"
            "<program><caption>two</caption><playtime>abc</playtime></program>"
            "<program><caption>three</caption></program></object>");
    TScriptItem script(nullptr);
    EXPECT_THROW(TClipboardController::PastePrograms(script), EConvertError);
    ASSERT_EQ(script.GetProgramCount(), 2);
    EXPECT_EQ(script.GetProgram(0)->Caption(), "one");
    EXPECT_EQ(script.GetProgram(1)->Caption(), "two");
}

}  // namespace
