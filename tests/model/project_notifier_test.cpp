/*
 * Checks that the notifier turns the slots of a followed project tree into one Qt signal, with a
 * change event that names the kind, the source and the indices. The fixture builds the tree,
 * follows three of its items and writes each event as a short text; most checks are table cases
 * that apply one change and compare the texts. The remaining tests cover which slots are left free
 * for the tree view, the order between tree and views, repeated following, arguments passed on
 * unchanged and exceptions thrown by a view.
 */
#include "model/project_notifier.h"

#include "model/file_db.h"
#include "model/spot_item.h"
#include "tree_builder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace model;
using Events = std::vector<std::string>;

// A followed project of one schedule, one program, one window with one play
// item; every Changed is noted as "<kind> <source>[ index[ newIndex]]".
class ProjectNotifierTest : public ::testing::Test {
public:
    // The tree is built first and the signal connected last, so nothing that happens during the
    // set-up lands in events.
    ProjectNotifierTest()
    {
        script = content->AddNewScript();
        program = script->AddNewProgram("P");
        window = program->AddNewWindow({0, 0, 100, 100}, TWindowItem::kAllKinds);
        play = window->AddNewPlay();
        names = {{root, "region"}, {content, "content"}, {script, "script"},
                 {program, "program"}, {window, "window"}, {play, "play"}};
        // Script, window and play item are not followed by name. The notifier reaches the script
        // through the content, and the window with its play item through the program.
        notifier.Follow(*root);
        notifier.Follow(*content);
        notifier.Follow(*program);
        QObject::connect(&notifier, &TProjectNotifier::Changed, &view, [this](const TChangeEvent &change) {
            events.push_back(Describe(change));
        });
    }

    std::string Name(TItem *item) const
    {
        // Items created during a test are not in the map, so they all read as "new".
        auto found = names.find(item);
        return found == names.end() ? "new" : found->second;
    }

    std::string Describe(const TChangeEvent &change) const
    {
        // The texts are picked by the numeric value of the kind, so their order has to match that
        // of the enumeration.
        static const char *const kinds[] = {"Changed",    "ChildAdded",  "ChildDeleted", "ChildMoved",
                                            "SpotAdded",  "SpotChanged", "SpotDeleted"};
        std::string text = std::string(kinds[int(change.Kind)]) + " " + Name(change.Source);
        // A negative index means that the event carries none and is left out of the text: a moved
        // child reads "ChildMoved content 1 0", an added spot just "SpotAdded window".
        if (change.Index >= 0)
            text += " " + std::to_string(change.Index);
        if (change.NewIndex >= 0)
            text += " " + std::to_string(change.NewIndex);
        return text;
    }

    // The initialisers below depend on each other and run in the order of declaration, so the
    // project has to come first. Destruction runs the other way: the view goes before the project
    // and takes its connections along, so tearing down the tree cannot call into it.
    TFileDB project;
    TProjectNotifier &notifier = project.Notifier();
    TRegionItem *root = project.Root();
    TContentItem *content = root->Content();
    TScriptItem *script = nullptr;
    TProgramItem *program = nullptr;
    TWindowItem *window = nullptr;
    TPlayItem *play = nullptr;
    std::map<TItem *, std::string> names;
    QObject view;
    Events events;
};

// One table row: a name that becomes part of the test name, the change to apply to the fixture and
// the complete list of events expected from it.
struct ChangeCase {
    const char *name;
    std::function<void(ProjectNotifierTest &)> change;
    Events expected;
};

class NotifierCases : public ProjectNotifierTest, public ::testing::WithParamInterface<ChangeCase> {};

// The whole list is compared, so a doubled or an extra event fails the case just as a missing one
// does.
TEST_P(NotifierCases, EmitsEachEventOfTheFollowedItemsOnce)
{
    GetParam().change(*this);
    EXPECT_EQ(events, GetParam().expected);
}

std::unique_ptr<TSpotItem> NewSpot()
{
    // The type is set while no window owns the spot yet, so the case that uses it sees no
    // SpotChanged from the preparation.
    auto spot = std::make_unique<TSpotItem>();
    spot->SetSpotItemType(3);
    return spot;
}

INSTANTIATE_TEST_SUITE_P(
    ProjectNotifier, NotifierCases,
    ::testing::Values(
        ChangeCase{"region", [](auto &t) { t.root->SetRegionName("All"); }, {"Changed region"}},
        ChangeCase{"script", [](auto &t) { t.script->SetPriority(1); }, {"Changed script"}},
        ChangeCase{"program", [](auto &t) { t.program->SetCaption("Q"); }, {"Changed program"}},
        ChangeCase{"window", [](auto &t) { t.window->SetRect({0, 0, 50, 50}); }, {"Changed window"}},
        ChangeCase{"play", [](auto &t) { t.play->SetCaption("p"); }, {"Changed play"}},
        ChangeCase{"equal value", [](auto &t) { t.window->SetRect({0, 0, 100, 100}); }, {}},
        ChangeCase{"modified only", [](auto &t) { t.window->SetFlag(1); }, {}},
        ChangeCase{"schedules",
                   [](auto &t) {
                       // The fixture's schedule has index 0, so the new one gets 1, moves to 0 and
                       // is deleted from there. The fixture's own schedule survives; the window
                       // and play item cases follow the same path.
                       t.content->AddNewScript();
                       t.content->MoveScript(1, 0);
                       t.content->DeleteScript(0);
                   },
                   {"ChildAdded content 1", "ChildMoved content 1 0", "ChildDeleted content 0"}},
        ChangeCase{"windows",
                   [](auto &t) {
                       t.program->AddNewWindow({0, 0, 10, 10}, TWindowItem::kAllKinds);
                       t.program->MoveWindow(1, 0);
                       t.program->DeleteWindow(0);
                   },
                   {"ChildAdded program 1", "ChildMoved program 1 0", "ChildDeleted program 0"}},
        ChangeCase{"play items",
                   [](auto &t) {
                       t.window->AddNewPlay();
                       t.window->MovePlay(1, 0);
                       t.window->DeletePlay(0);
                   },
                   {"ChildAdded window 1", "ChildMoved window 1 0", "ChildDeleted window 0"}},
        ChangeCase{"spots",
                   [](auto &t) {
                       // Of the three spot events only the change and the deletion carry an index,
                       // here 0 for the single spot.
                       TSpotItem *spot = t.window->AddSpot(NewSpot());
                       spot->SetCaption("s");
                       t.window->DeleteSpot(0);
                   },
                   {"SpotAdded window", "SpotChanged window 0", "SpotDeleted window 0"}},
        ChangeCase{"children added later are followed",
                   [](auto &t) {
                       // No further Follow is called here: the change made right after each
                       // addition is reported because the notifier follows new children by itself.
                       t.content->AddNewScript()->SetPriority(1);
                       t.program->AddNewWindow({0, 0, 10, 10}, TWindowItem::kAllKinds)->SetTransparent(true);
                       t.window->AddNewPlay()->SetCaption("q");
                   },
                   {"ChildAdded content 1", "Changed new", "ChildAdded program 1", "Changed new",
                    "ChildAdded window 1", "Changed new"}},
        ChangeCase{"a play item read into the window: announced, then its reading",
                   [](auto &t) {
                       TWindowItem source(nullptr);
                       source.AddNewPlay()->SetCaption("read");
                       QDomDocument doc;
                       // The new play item may be given the address of the freed one, and the map
                       // would then call it "play" instead of "new".
                       t.names.erase(t.play);  // freed by the reading
                       // The play item that was there before goes without a ChildDeleted event;
                       // the list begins with the new one at index 0, and the window's own change
                       // closes the reading.
                       t.window->LoadFromXml(modeltest::ParseRoot(doc, modeltest::XmlOf(source, "windows")));
                   },
                   {"ChildAdded window 0", "Changed new", "Changed window"}},
        ChangeCase{"a child region and its programs are the tree's to announce",
                   [](auto &t) {
                       // Neither the child region nor the new program has been followed, so their
                       // creation and their later changes give no event.
                       modeltest::AddChildRegion(t.root, "child", "01")->SetRegionName("c");
                       t.script->AddNewProgram("R")->SetCaption("S");
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) {
        std::string name;
        // Google Test accepts only letters, digits and underscores here, so "equal value" becomes
        // "equal_value"; two names must not become the same text. The cast is needed because
        // isalnum is undefined for negative char values.
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(ProjectNotifierTest, LeavesTheTreesSlotsAndTheModifiedChainAlone)
{
    // These slots belong to the tree view. The notifier has to use the others, or one of the two
    // would displace the handler of the other.
    EXPECT_FALSE(root->OnChange.Assigned());
    EXPECT_FALSE(root->OnChildAdded.Assigned());
    EXPECT_FALSE(content->OnChange.Assigned());
    EXPECT_FALSE(content->OnScriptAdded.Assigned());
    EXPECT_FALSE(script->OnChange.Assigned());
    EXPECT_FALSE(script->OnProgramAdded.Assigned());
    EXPECT_FALSE(program->OnChange.Assigned());
    EXPECT_FALSE(program->OnWindowAdded.Assigned());
    EXPECT_FALSE(window->OnChange.Assigned());
    EXPECT_FALSE(window->OnChange3.Assigned());
    EXPECT_FALSE(window->OnPlayAdded.Assigned());
    EXPECT_FALSE(play->OnChange.Assigned());
    int modified = 0;
    // Following must not cut the chain that carries a change from the play item up to the project,
    // nor run it twice.
    project.OnModified.Assign([&](TFileDB *) { ++modified; });
    play->SetCaption("p");
    EXPECT_EQ(modified, 1);
}

TEST_F(ProjectNotifierTest, ANewWindowReachesTheViewsBeforeTheTreeAndAChangeAfterIt)
{
    program->OnWindowAdded.Assign([this](TItem *, TItem *, int) { events.push_back("tree"); });
    window->OnChange.Assign([this](TItem *, TItem *) { events.push_back("tree"); });
    program->AddNewWindow({0, 0, 10, 10}, TWindowItem::kAllKinds);
    window->SetTransparent(true);
    // The notifier comes first for the new window and last for the change. Both halves matter: the
    // first "tree" belongs to the addition, the second to the change of the fixture's first
    // window.
    EXPECT_EQ(events, (Events{"ChildAdded program 1", "tree", "tree", "Changed window"}));
}

TEST_F(ProjectNotifierTest, FollowingAgainKeepsOneEventPerChangeForEveryView)
{
    // The window is already followed through its program, and the program itself since the set-up.
    // Following again must not connect a second time, or each view would get the change twice.
    notifier.Follow(*window);
    notifier.Follow(*program);
    int second = 0;
    QObject other;
    QObject::connect(&notifier, &TProjectNotifier::Changed, &other, [&](const TChangeEvent &) { ++second; });
    window->SetTransparent(true);
    EXPECT_EQ(events, Events{"Changed window"});
    EXPECT_EQ(second, 1);
}

TEST_F(ProjectNotifierTest, HandFiredEventsKeepTheirArguments)
{
    TWindowItem stranger(nullptr);
    std::vector<TChangeEvent> seen;
    QObject::connect(&notifier, &TProjectNotifier::Changed, &view,
                     [&](const TChangeEvent &change) { seen.push_back(change); });
    // The slot is fired by hand with an index that no play item has. The event passes sender, item
    // and index on as given, while the source is the followed window and not the first argument.
    window->OnPlayAdded2(&stranger, &stranger, 7);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Source, window);
    EXPECT_EQ(seen[0].Sender, &stranger);
    EXPECT_EQ(seen[0].Item, &stranger);
    EXPECT_EQ(seen[0].Index, 7);
}

TEST_F(ProjectNotifierTest, AViewsExceptionPassesToTheCodeThatChangedTheModel)
{
    // The view is called directly inside the setter, so what it throws travels back through the
    // signal and the slot to the caller of SetTransparent; the notifier must not swallow it.
    QObject::connect(&notifier, &TProjectNotifier::Changed, &view,
                     [](const TChangeEvent &) { throw std::runtime_error("refused"); });
    EXPECT_THROW(window->SetTransparent(true), std::runtime_error);
}

}  // namespace
