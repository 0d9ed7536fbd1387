/*
 * Builds the sample data shared by the model tests. Child regions are added to a tree through its
 * dialog path, a single play item is returned to the caller as its owner, and a schedule already
 * in a tree is filled in place. Tests rely on exact values and positions in this data, so a change
 * here can alter what they expect.
 */
#include "tree_builder.h"

#include "model/item_edit_dialogs.h"

namespace modeltest {

using namespace model;

TRegionItem *AddChildRegion(TRegionItem *parent, const QString &name, const QString &code)
{
    // The child is added only if the form handler returns true, so one that accepts at once stands
    // in for the dialog.
    TItemEditDialogs::SetRegionEditForm([](QObject *, TRegionItem *) { return true; });
    TRegionItem *child = parent->AddChildWithDialog(nullptr, name, code);
    // Leaves no handler behind. One that a test had set before the call is gone as well, and has
    // to be set again if still needed.
    TItemEditDialogs::SetRegionEditForm(nullptr);
    return child;
}

namespace {

std::unique_ptr<TPlayPeriodItem> MakePlayPeriod(double startDate, double startTime)
{
    auto period = std::make_unique<TPlayPeriodItem>();
    period->SetDateType(1);
    period->SetStartDate(startDate);
    // The stop date follows the start, so 45000 gives 45030.
    period->SetStopDate(startDate + 30);
    period->SetDateFilterType(1);
    period->SetDateFilterWeek("1,3,5");
    period->SetTimeType(1);
    period->SetStartTime(startTime);
    period->SetStopTime(0.75);
    return period;
}

}  // namespace

std::unique_ptr<TPlayItem> MakeRichPlay(int kind)
{
    auto play = std::make_unique<TPlayItem>();
    // The kind is stored in one byte, so the argument has to lie between 0 and 255.
    play->SetPlayItemType(static_cast<std::uint8_t>(kind));
    play->SetCaption(QString::fromUtf8("Caption \xe4\xb8\xad & <b>"));
    play->SetFileName("/media/clip.mp4");
    play->SetInternalText("[Clock]\r\nStyle = 2\r\n");
    play->SetEntryEffect(7);
    play->SetEntrySpeed(-3);
    play->SetAspectRatio(1);
    play->SetOrientation(2);
    play->SetFontName("Liberation Sans");
    play->SetFontSize(24);
    play->SetFontBold(true);
    play->SetFontColor(0x0000FF);
    play->SetShowOutline(true);
    play->SetStayTime(15);
    play->SetPlayTime(120);
    play->SetBackgroundColor2(0x123456);
    play->SetBackgroundImage("back.png");
    play->SetRelatedPlayWindowIndex(2);
    play->SetRelatedTouchScreenType("web");
    play->SetRelatedTouchScreenFileName("http://127.0.0.1/");
    play->SetRelatedTouchScreenStayTime(30);
    play->AddPeriod(MakePlayPeriod(45000, 0.375));

    auto related = std::make_unique<TPlayItem>();
    related->SetPlayItemType(10);
    related->SetCaption("related");
    // This period and the nested play below exist so that tests can show the project tables drop
    // both.
    related->AddPeriod(MakePlayPeriod(45100, 0.5));
    auto nested = std::make_unique<TPlayItem>();
    nested->SetPlayItemType(16);
    nested->SetCaption("nested");
    // Each item must be complete before it is moved into its owner, because the local pointer is
    // empty afterwards.
    related->AddRelatedPlay(std::move(nested));
    play->AddRelatedPlay(std::move(related));
    return play;
}

void FillScript(TScriptItem *script)
{
    script->SetPriority(2);
    script->SetFilterText("city=north");
    TPeriodItem *period = script->AddNewPeriod();
    period->SetDateType(1);
    period->SetStartDate(45000);
    period->SetStopDate(45031);
    period->SetTimeType(1);
    period->SetStartTime(0.375);
    period->SetStopTime(0.75);

    TProgramItem *first = script->AddNewProgram("Morning");
    first->SetPlayTimeType(1);
    first->SetPlayTime(600);
    TWindowItem *a = first->AddNewWindow({0, 0, 640, 480}, TWindowItem::kAllKinds);
    // The window is still empty, so this play item ends up at index 0, where the tests look for
    // it.
    a->InsertPlay(MakeRichPlay(1), -1);
    TPlayItem *clock = a->AddNewPlay();
    clock->SetPlayItemType(25);
    clock->SetCaption("Clock");
    auto spot = std::make_unique<TSpotItem>();
    spot->SetSpotItemType(3);
    spot->SetCaption("spot");
    spot->SetFileName("spot.jpg");
    spot->SetStayTime(5000);
    auto spotPeriod = std::make_unique<TSpotPeriodItem>();
    spotPeriod->SetDateType(1);
    spotPeriod->SetStopDate(45010.0);
    spot->AddPeriod(std::move(spotPeriod));
    a->AddSpot(std::move(spot));
    TWindowItem *b = first->AddNewWindow({640, 0, 1024, 768}, 5);
    b->SetTransparent(true);
    b->SetFlag(1);
    b->SetMainWindow(true);
    // A program without windows, so the empty case is covered too.
    script->AddNewProgram("Evening");
}

// The document belongs to the caller, who must keep it for as long as the returned element is
// used.
QDomElement ParseRoot(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

}  // namespace modeltest
