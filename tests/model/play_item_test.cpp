/*
 * Exercises one play item as the owner of its periods and nested related plays, from the events
 * its setters fire to what Assign, SameAs and the XML form carry over, and how Edit and IsFinished
 * decide. Slots are hooked to a log that stores their names in firing order, so a test compares
 * whole sequences and clears the log between steps. Rich items built by the tree helper feed the
 * copy and XML tests. The dialog openers used by Edit sit in a table shared by the tests, so a
 * test that registers some has to take them out again.
 */
#include "model/play_item.h"

#include "event_log.h"
#include "model/model_errors.h"
#include "model/play_edit_openers.h"
#include "model/window_item.h"
#include "support/test_folders.h"
#include "tree_builder.h"

#include <QDomDocument>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::EventLog;
using modeltest::Events;

class PlayItemEvents : public ::testing::Test {
protected:
    // Hooks all three slots before the test body runs, so an entry that is missing is as telling
    // as one that is there.
    void SetUp() override
    {
        log.Hook(play.OnChange, "OnChange");
        log.Hook(play.OnChange2, "OnChange2");
        log.Hook(play.OnModified, "OnModified");
    }
    TPlayItem play;
    EventLog log;
};

TEST_F(PlayItemEvents, SetterComparesWithItsOwnFieldOnly)
{
    // The stay time gets the same 30 first. A play time setter that compared with the wrong field
    // would find 30 equal to 30 and stay silent; the three events show that it looks at its own
    // value.
    play.SetStayTime(30);
    log.Clear();
    play.SetPlayTime(30);
    EXPECT_EQ(play.PlayTime(), 30);
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnModified"}));
    log.Clear();
    // The stored value is already 30, so setting it again must not count as a change.
    play.SetPlayTime(30);
    play.SetCaption("");
    EXPECT_EQ(log.entries, Events{});
}

TEST_F(PlayItemEvents, FontStyleFiresModifiedOnlyAndTouchScreenNothing)
{
    play.SetFontBold(true);
    play.SetFontItalic(true);
    // One OnModified for each style call. OnChange and OnChange2 are hooked as well, so their
    // absence is part of the check.
    EXPECT_EQ(log.entries, (Events{"OnModified", "OnModified"}));
    log.Clear();
    play.SetRelatedTouchScreenType("web");
    play.SetRelatedTouchScreenFileName("http://127.0.0.1/");
    play.SetRelatedTouchScreenStayTime(30);
    EXPECT_EQ(play.RelatedTouchScreenType(), "web");
    EXPECT_EQ(log.entries, Events{});
}

TEST_F(PlayItemEvents, PeriodsAreHookedForChangeAndModified)
{
    // The item takes ownership through the unique_ptr and returns a plain pointer for further
    // edits. That pointer is of use only until ClearPeriods below.
    TPlayPeriodItem *period = play.AddPeriod(std::make_unique<TPlayPeriodItem>());
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnModified"}));
    log.Clear();
    // The period has no slot hooked by the test; its change arrives because adding it tied it to
    // the owner's three slots.
    period->SetTimeType(1);
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnModified"}));
    log.Clear();
    play.ClearPeriods();
    play.AddRelatedPlay(std::make_unique<TPlayItem>());
    play.ClearRelatedPlays();
    // The log is not cleared between the three calls above, so these five entries are their joined
    // sequence.
    EXPECT_EQ(log.entries, (Events{"OnModified", "OnChange", "OnChange2", "OnModified", "OnModified"}));
    EXPECT_EQ(play.GetPeriodCount(), 0);
}

TEST(PlayItem, AssignCopiesDeeplyExceptTheRelatedWindowAndFiresNothing)
{
    std::unique_ptr<TPlayItem> source = modeltest::MakeRichPlay(1);
    TPlayItem copy;
    // The target starts with a period of its own, so Assign has to replace a filled list and must
    // do that silently too.
    copy.AddPeriod(std::make_unique<TPlayPeriodItem>());
    EventLog log;
    log.Hook(copy.OnChange, "OnChange");
    log.Hook(copy.OnModified, "OnModified");
    copy.Assign(*source);
    EXPECT_EQ(log.entries, Events{});
    EXPECT_TRUE(copy.SameAs(*source));
    // The related window index stays at the target's 0 instead of following the source. The touch
    // screen link is copied, but SameAs ignores it, so the equality above would not notice its
    // loss and it is checked by itself.
    EXPECT_EQ(copy.RelatedPlayWindowIndex(), 0);
    EXPECT_EQ(copy.RelatedTouchScreenFileName(), "http://127.0.0.1/");
    ASSERT_EQ(copy.GetRelatedPlayCount(), 1);
    EXPECT_EQ(copy.GetRelatedPlay(0)->GetRelatedPlayCount(), 1);
    // Different addresses show that the periods were cloned and are not shared with the source.
    EXPECT_NE(copy.GetPeriod(0), source->GetPeriod(0));

    // The copied periods belong to the copy: their changes reach its slots.
    copy.GetPeriod(0)->SetDateType(0);
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnModified"}));
    EXPECT_FALSE(copy.SameAs(*source));
}

TEST(PlayItem, SameAsIgnoresRelatedWindowAndTouchScreenLink)
{
    std::unique_ptr<TPlayItem> a = modeltest::MakeRichPlay(10);
    TPlayItem b;
    b.Assign(*a);
    b.SetRelatedPlayWindowIndex(5);
    b.SetRelatedTouchScreenType("flash");
    b.SetRelatedTouchScreenStayTime(99);
    EXPECT_TRUE(b.SameAs(*a));
    // One compared field has to break the equality, or the check above would also pass with a
    // SameAs that always returns true.
    b.SetFontItalic(true);
    EXPECT_FALSE(b.SameAs(*a));
}

TEST(PlayItem, SameAsComparesTheNumberOfRelatedPlaysBothWays)
{
    TPlayItem two;
    TPlayItem three;
    for (int i = 0; i < 2; ++i) {
        two.AddRelatedPlay(std::make_unique<TPlayItem>());
        three.AddRelatedPlay(std::make_unique<TPlayItem>());
    }
    // The first two related plays are alike on both sides, so only the surplus third can tell the
    // items apart. A loop bounded by the count of one side alone would miss it in one direction,
    // hence both calls below.
    three.AddRelatedPlay(std::make_unique<TPlayItem>());
    EXPECT_FALSE(two.SameAs(three));
    EXPECT_FALSE(three.SameAs(two));
}

TEST(PlayItem, XmlFormMatchesTheClipboardDocument)
{
    std::unique_ptr<TPlayItem> play = modeltest::MakeRichPlay(1);
    QFile golden(testsupport::FixturesDir() + "/model/play.xml");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The whole text is compared, so element order and white space count. The file is opened
    // without the text flag, which leaves its line ends untranslated.
    EXPECT_EQ(modeltest::XmlOf(*play, "play"), QString::fromUtf8(golden.readAll()));
}

TEST(PlayItem, XmlRoundTripKeepsPeriodsAndRelatedPlaysButNotTheRelatedWindow)
{
    std::unique_ptr<TPlayItem> play = modeltest::MakeRichPlay(27);
    QDomDocument doc;
    TPlayItem back;
    back.LoadFromXml(modeltest::ParseRoot(doc, modeltest::XmlOf(*play, "play")));
    EXPECT_EQ(modeltest::XmlOf(back, "play"), modeltest::XmlOf(*play, "play"));
    EXPECT_TRUE(back.SameAs(*play));
    // The related window index is back at 0 after reading. SameAs does not look at it or at the
    // touch screen link, so these values need checks of their own.
    EXPECT_EQ(back.RelatedPlayWindowIndex(), 0);
    EXPECT_EQ(back.RelatedTouchScreenType(), "web");
    EXPECT_EQ(back.RelatedTouchScreenStayTime(), 30);
    ASSERT_EQ(back.GetRelatedPlayCount(), 1);
    EXPECT_EQ(back.GetRelatedPlay(0)->GetPeriodCount(), 1);
    EXPECT_EQ(back.GetRelatedPlay(0)->GetRelatedPlay(0)->Caption(), "nested");
    EXPECT_EQ(modeltest::XmlOf(back, "play"), modeltest::XmlOf(*play, "play"));
}

TEST(PlayItem, XmlReadingAnnouncesEachPeriodThenFinishes)
{
    TPlayItem play;
    EventLog log;
    log.Hook(play.OnChange, "OnChange");
    log.Hook(play.OnModified, "OnModified");
    QDomDocument doc;
    // The flag is in lower case and reads as false, and the unknown speed word reads as 0 without
    // an error, unlike a bad number. The children of playperiod are named a and b, yet each
    // becomes a period: the tag name does not matter there.
    play.LoadFromXml(modeltest::ParseRoot(
        doc, "<play><caption>x</caption><fontbold>true</fontbold><entryspeed>fast</entryspeed>"
             "<playperiod><a/><b/></playperiod></play>"));
    EXPECT_EQ(play.Caption(), "x");
    EXPECT_FALSE(play.FontBold()) << "only \"TRUE\" is true";
    EXPECT_EQ(play.EntrySpeed(), 0);
    EXPECT_EQ(play.GetPeriodCount(), 2);
    // Two periods give one OnChange each as they are added, then the end of the reading gives a
    // last OnChange and the single OnModified.
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange", "OnChange", "OnModified"}));
}

TEST(PlayItem, XmlNonNumberRaisesAndDropsTheFailingPeriod)
{
    TPlayItem play;
    QDomDocument doc;
    EXPECT_THROW(play.LoadFromXml(modeltest::ParseRoot(doc, "<play><fontsize>big</fontsize></play>")),
                 EConvertError);
    // The first period is read and stays. The second is taken out again when its date type fails
    // to convert, before the exception leaves, so the count below is 1 and not 2.
    EXPECT_THROW(play.LoadFromXml(modeltest::ParseRoot(
                     doc, "<play><playperiod><p/><p><datetype>x</datetype></p></playperiod></play>")),
                 EConvertError);
    EXPECT_EQ(play.GetPeriodCount(), 1);
}

TEST(PlayItem, EditShowsNothingForCodesWithoutAKind)
{
    TPlayItem play;
    // Neither the code of a new item nor code 2 names a kind. Edit then returns false instead of
    // raising EEditorMissing, and does so with a null parent and window.
    EXPECT_FALSE(play.Edit(nullptr, nullptr));
    play.SetPlayItemType(2);
    EXPECT_FALSE(play.Edit(nullptr, nullptr));
}

TEST(PlayItem, EditReportsAKindWhoseDialogIsNotRegistered)
{
    TPlayItem play;
    play.SetPlayItemType(static_cast<std::uint8_t>(TPlayItemType::Pis));
    try {
        play.Edit(nullptr, nullptr);
        FAIL() << "no error";
    } catch (const EEditorMissing &e) {
        EXPECT_STREQ(e.what(), "The edit dialog of play items of kind 60 is not available.");
    }
}

TEST(PlayItem, EditDispatchesToTheOpenerOfItsKind)
{
    TWindowItem window(nullptr);
    TPlayItem play;
    play.SetPlayItemType(static_cast<std::uint8_t>(TPlayItemType::Clock));
    TWindowItem *seenWindow = nullptr;
    TPlayItem *seenPlay = nullptr;
    // Register writes to the shared table, and Edit on any item of this kind finds the opener
    // there. The opener receives the window given to Edit and the item itself, so its caption
    // change is made on the real item.
    TPlayEditOpeners::Register(TPlayItemType::Clock, [&](QObject *, TWindowItem *w, TPlayItem *p) {
        seenWindow = w;
        seenPlay = p;
        p->SetCaption("edited");
        return true;
    });
    // A registered opener that returns false stands for a dialog closed without a result; Edit
    // hands that false on and raises nothing.
    TPlayEditOpeners::Register(TPlayItemType::Timer, [](QObject *, TWindowItem *, TPlayItem *) { return false; });
    EXPECT_TRUE(play.Edit(nullptr, &window));
    EXPECT_EQ(seenWindow, &window);
    EXPECT_EQ(seenPlay, &play);
    EXPECT_EQ(play.Caption(), "edited");
    play.SetPlayItemType(static_cast<std::uint8_t>(TPlayItemType::Timer));
    EXPECT_FALSE(play.Edit(nullptr, &window));
    // An empty opener removes the entry. The clock opener holds references to locals of this test,
    // which would dangle after it, and other tests expect these kinds to have no dialog.
    TPlayEditOpeners::Register(TPlayItemType::Clock, nullptr);
    TPlayEditOpeners::Register(TPlayItemType::Timer, nullptr);
}

TEST(PlayItem, IsFinishedOnlyWhenEveryPeriodIsOver)
{
    TPlayItem play;
    // An item without periods is not finished, although "every period is over" would hold
    // trivially for an empty list.
    EXPECT_FALSE(play.IsFinished(45000.5));
    auto over = std::make_unique<TPlayPeriodItem>();
    over->SetDateType(1);
    // The stop date 44999 lies before the tested 45000.5, so this period is over. The default
    // period added later is not, and one such period is enough to keep the item running.
    over->SetStopDate(44999);
    play.AddPeriod(std::move(over));
    EXPECT_TRUE(play.IsFinished(45000.5));
    play.AddPeriod(std::make_unique<TPlayPeriodItem>());
    EXPECT_FALSE(play.IsFinished(45000.5));
}

TEST(PlayItem, AssignToFontTakesNameSizeStyleAndColour)
{
    TPlayItem play;
    play.SetFontName("Liberation Serif");
    play.SetFontSize(18);
    play.SetFontItalic(true);
    // The red part sits in the lowest byte and the blue part in the third: 0x00FF8040 gives red
    // 0x40, green 0x80 and blue 0xFF.
    play.SetFontColor(0x00FF8040);
    QFont font;
    QColor color;
    play.AssignToFont(font, color);
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.pointSize(), 18);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(color, QColor(0x40, 0x80, 0xFF));
}

}  // namespace
