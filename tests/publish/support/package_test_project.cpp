/*
 * Builds a region tree with known content, together with the writer table that can write its play
 * items. The Add helpers hang one new node under the parent they are given and return it for
 * further settings. FillProject works from the top down: media files, root region, schedule,
 * programs, windows, play items and at last the child region. The play items and their related
 * plays carry kTestKind, the one kind TestWriters has a writer for, so a project with another kind
 * needs a further entry there.
 */
#include "publish/support/package_test_project.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

#include "model/content_item.h"
#include "model/item_edit_dialogs.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/writers/play_item_attributes.h"

namespace packagetest {

using namespace model;

void TTestPlayWriter::WriteAttributes(publish::TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    a.Line(a.File());
    a.Line(a.Aspect());
    a.Line(a.PlayTime());
    // Font and outline are joined into one list first, so that they come out on the same line of
    // the script.
    publish::TAttributes font = a.Font();
    for (const publish::TAttribute &attribute : a.Outline())
        font.push_back(attribute);
    a.Line(font);
    a.Line(a.BackgroundTwoColours());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

const publish::TPlayItemWriterTable &TestWriters()
{
    // Filled by a lambda so that the table can be const; it is built at the first call and shared
    // by later ones.
    static const publish::TPlayItemWriterTable table = [] {
        publish::TPlayItemWriterTable writers;
        writers.Add(model::TPlayItemType(kTestKind), std::make_unique<TTestPlayWriter>());
        return writers;
    }();
    return table;
}



TRegionItem *AddChildRegion(TRegionItem &parent, const QString &name, const QString &code)
{
    TItemEditDialogs::SetRegionEditForm([](QObject *, TRegionItem *) { return true; });
    TRegionItem *child = parent.AddChildWithDialog(nullptr, name, code);
    TItemEditDialogs::SetRegionEditForm(nullptr);
    return child;
}

TWindowItem *AddWindow(TProgramItem &program, int left, int top, int right, int bottom, bool fullScreen,
                       bool transparent)
{
    TWindowItem *window = program.AddNewWindow(TWindowRect{left, top, right, bottom}, TWindowItem::kAllKinds);
    // The full-screen flag is loaded from a small XML node made here, a "window" element with one
    // "fullscreen" child.
    QDomDocument doc;
    QDomElement node = doc.createElement("window");
    QDomElement flag = doc.createElement("fullscreen");
    flag.appendChild(doc.createTextNode(fullScreen ? "true" : "false"));
    node.appendChild(flag);
    window->LoadFromXml(node);
    // Set after the load, so that the load cannot change it.
    window->SetTransparent(transparent);
    return window;
}

TPlayItem *AddPlay(TWindowItem &window, const QString &caption, const QString &fileName)
{
    TPlayItem *play = window.AddNewPlay();
    play->SetPlayItemType(kTestKind);
    play->SetCaption(caption);
    play->SetFileName(fileName);
    return play;
}

namespace {

// A template, so it fills any period class that has these setters. The dates, the week and month
// filters and the times are set whatever the three type codes say, so differences between periods
// in the script come from the codes alone.
template <class Period>
void SetDates(Period &period, std::uint8_t dateType, std::uint8_t filterType, std::uint8_t timeType)
{
    period.SetDateType(dateType);
    period.SetStartDate(46000);  // 2025-12-09
    period.SetStopDate(46031);   // 2026-01-09
    period.SetDateFilterType(filterType);
    period.SetDateFilterWeek("1,3,5");
    period.SetDateFilterMonth("1,15,31");
    period.SetTimeType(timeType);
    period.SetStartTime(0.375);  // 09:00:00
    period.SetStopTime(0.75);    // 18:00:00
}

}  // namespace

void FillProject(TRegionItem &root, const QString &mediaFolder)
{
    const QString clip = mediaFolder + "/clip.mp4";
    const QString back = mediaFolder + "/back.png";
    const QString touch = mediaFolder + "/touch.swf";
    // The three contents differ, so the copies can be told apart by their bytes.
    WriteFile(clip, "video bytes");
    WriteFile(back, "picture bytes");
    WriteFile(touch, "flash bytes");

    root.SetRegionName("Main");
    root.SetRegionCode("R");
    root.SetScreenProperty(TRegionScreenProperty{1920, 1080, 1, false});

    TScriptItem *script = root.Content()->AddNewScript();
    script->SetPriority(2);
    // The apostrophe and angle brackets test the escaping of text in the script, as do the "&" and
    // quotes in captions and addresses below.
    script->SetFilterText("it's <lobby>");
    SetDates(*script->AddNewPeriod(), 1, 1, 1);
    SetDates(*script->AddNewPeriod(), 0, 2, 0);
    SetDates(*script->AddNewPeriod(), 1, 5, 1);

    TProgramItem *program = script->AddNewProgram("First");
    program->SetPlayTimeType(1);
    program->SetPlayTime(600);
    TWindowItem *full = AddWindow(*program, 0, 0, 1920, 1080, true, false);
    TWindowItem *side = AddWindow(*program, 1600, 0, 1920, 540, false, true);
    program->SetMainWindowIndex(0);

    TPlayItem *first = AddPlay(*full, "A&B <x>", clip);
    first->SetAspectRatio(1);
    first->SetPlayTimeType(0);
    first->SetRepeatTimes(2);
    first->SetFontName("Liberation Sans");
    first->SetFontSize(24);
    first->SetFontColor(255);
    first->SetShowOutline(true);
    first->SetOutlineColor(65280);
    first->SetBackgroundMode(1);
    first->SetBackgroundImage(back);
    // The period is filled before it is moved into the item, because the pointer is null
    // afterwards.
    auto period = std::make_unique<TPlayPeriodItem>();
    SetDates(*period, 1, 0, 0);
    first->AddPeriod(std::move(period));
    first->SetRelatedPlayWindowIndex(2);
    for (const char *caption : {"Side one", "Side \"two\""}) {
        auto related = std::make_unique<TPlayItem>();
        related->SetPlayItemType(kTestKind);
        related->SetCaption(caption);
        // A web address, so no file for it is made in mediaFolder.
        related->SetFileName("http://127.0.0.1/side.mp4");
        related->SetAspectRatio(0);
        related->SetPlayTimeType(1);
        related->SetPlayTime(30);
        // Three different colour bytes, so a changed byte order shows; 16777215 below is 0xFFFFFF
        // and would not reveal it.
        related->SetBackgroundColor1(0x123456);
        related->SetBackgroundColor2(16777215);
        first->AddRelatedPlay(std::move(related));
    }
    first->SetRelatedTouchScreenType("flash");
    first->SetRelatedTouchScreenFileName(touch);
    first->SetRelatedTouchScreenStayTime(20);

    // With this item, aspect ratios and play time types 0, 1 and 2 have each been used: the first
    // item has 1 and 0, its related plays 0 and 1, this one 2 and 2.
    TPlayItem *second = AddPlay(*full, "Stream", "http://127.0.0.1/live");
    second->SetAspectRatio(2);
    second->SetPlayTimeType(2);
    second->SetBackgroundMode(2);
    second->SetRelatedTouchScreenType("web");
    second->SetRelatedTouchScreenFileName("http://127.0.0.1/touch?a=1&b=2");
    second->SetRelatedTouchScreenStayTime(5);

    // The same clip again: it is copied and listed once.
    AddPlay(*side, "Again", clip);

    TProgramItem *empty = script->AddNewProgram("Empty");
    empty->SetPlayTimeType(0);
    empty->SetRepeatTimes(3);
    // An index without a window behind it, since this program has none. The child program below
    // does the same with index 2 and a single window.
    empty->SetMainWindowIndex(3);

    // A schedule whose only program has no windows is left out.
    root.Content()->AddNewScript()->AddNewProgram("Nothing");

    TRegionItem *child = AddChildRegion(root, "Side", "S1");
    child->SetScreenProperty(TRegionScreenProperty{640, 480, 0, true});
    TScriptItem *childScript = child->Content()->AddNewScript();
    TProgramItem *childProgram = childScript->AddNewProgram("Child");
    AddWindow(*childProgram, 0, 0, 640, 480, false, false);
    childProgram->SetMainWindowIndex(2);
}

}  // namespace packagetest
