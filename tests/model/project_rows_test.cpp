/*
 * Checks how a region tree is written to the eleven tables of a project database and read back
 * from them. The fixture creates the file from a column list, opens one table object per entry,
 * passes the raw pointers to the tree's save or load call, and closes the tables so that the next
 * step starts from the file. Tests then compare whole trees, read single columns back, or edit
 * rows by hand. CreateFile has to run before the tables are opened, and the table pointers are
 * good only between Open and CloseAll.
 */
#include "model/region_item.h"

#include "event_log.h"
#include "model/model_errors.h"
#include "storage/database.h"
#include "storage/field_def_record.h"
#include "storage/keel_table.h"
#include "support/test_folders.h"
#include "tree_builder.h"

#include <QDir>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace model;
using namespace storage;
using modeltest::EventLog;
using modeltest::Events;

// Holds only a name and a type. The field size is not kept here, because CreateFile derives it
// from the type.
struct Column {
    const char *name;
    TFieldType type;
};

// Shared by the period, playperiod and spotperiod tables, so a column added here appears in all
// three. It must stay above kTables, whose initializer copies it: objects at namespace scope in
// one source file are initialized in the order of their definitions.
const std::vector<Column> kPeriodColumns = {
    {"datetype", ftInteger},  {"startdate", ftDateTime},      {"stopdate", ftDateTime},
    {"datefiltertype", ftInteger}, {"datefilterweek", ftString}, {"datefiltermonth", ftString},
    {"timetype", ftInteger},  {"starttime", ftDateTime},      {"stoptime", ftDateTime}};

// Shared by play and relatedplayplay. The related table therefore also has playperiodcount and
// relatedplayplaycount, although its rows are expected to hold 0 in both.
const std::vector<Column> kPlayColumns = {
    {"playitemtype", ftInteger}, {"caption", ftString}, {"filename", ftString}, {"internaltext", ftMemo},
    {"entryeffect", ftInteger}, {"entryspeed", ftInteger}, {"aspectratio", ftInteger}, {"orientation", ftInteger},
    {"align", ftInteger}, {"fontname", ftString}, {"fontsize", ftInteger}, {"fontbold", ftBoolean},
    {"fontitalic", ftBoolean}, {"fontcolor", ftInteger}, {"showoutline", ftBoolean}, {"outlinecolor", ftInteger},
    {"movedirection", ftInteger}, {"movespeed", ftInteger}, {"staytime", ftInteger}, {"playtimetype", ftInteger},
    {"repeattimes", ftInteger}, {"playtime", ftInteger}, {"backgroundmode", ftInteger},
    {"backgroundcolor1", ftInteger}, {"backgroundcolor2", ftInteger}, {"backgroundcolor3", ftInteger},
    {"backgroundimage", ftString}, {"playperiodcount", ftInteger}, {"relatedplaywindowindex", ftInteger},
    {"relatedplayplaycount", ftInteger}, {"relatedtouchscreentype", ftString},
    {"relatedtouchscreenfilename", ftString}, {"relatedtouchscreenstaytime", ftInteger}};

// The eleven project tables in creation order, as the project file defines them.
const std::vector<std::pair<const char *, std::vector<Column>>> kTables = {
    {"region",
     {{"regionname", ftString}, {"regioncode", ftString}, {"useparentscreensettings", ftBoolean},
      {"screenwidth", ftInteger}, {"screenheight", ftInteger}, {"screenorientation", ftInteger},
      {"textantialiasing", ftBoolean}, {"childcount", ftInteger}}},
    {"content", {{"caption", ftString}, {"scriptcount", ftInteger}}},
    {"script", {{"priority", ftInteger}, {"filtertext", ftString}, {"periodcount", ftInteger},
                {"programcount", ftInteger}}},
    {"period", kPeriodColumns},
    {"program", {{"caption", ftString}, {"playtimetype", ftInteger}, {"repeattimes", ftInteger},
                 {"playtime", ftInteger}, {"windowcount", ftInteger}, {"mainwindowindex", ftInteger}}},
    {"window", {{"fullscreen", ftBoolean}, {"left", ftInteger}, {"top", ftInteger}, {"right", ftInteger},
                {"bottom", ftInteger}, {"flag", ftInteger}, {"transparent", ftBoolean}, {"filtertype", ftInteger},
                {"playcount", ftInteger}, {"spotcount", ftInteger}}},
    {"play", kPlayColumns},
    {"playperiod", kPeriodColumns},
    {"relatedplayplay", kPlayColumns},
    {"spot", {{"spotitemtype", ftInteger}, {"caption", ftString}, {"filename", ftString}, {"entryeffect", ftInteger},
              {"entryspeed", ftInteger}, {"staytime", ftInteger}, {"repeattimes", ftInteger},
              {"aspectratio", ftInteger}, {"spotperiodcount", ftInteger}}},
    {"spotperiod", kPeriodColumns},
};

// GoogleTest builds a new fixture object for each test, so each one starts with no table open.
class ProjectRows : public ::testing::Test {
protected:
    // Creates the project file; `omitted` names "table.column" pairs left out,
    // as files of older versions lack them.
    void CreateFile(const std::set<std::string> &omitted = {})
    {
        TKeelDatabase database;
        database.SetDatabaseName(file);
        ASSERT_TRUE(database.CreateDatabase(file, true, 0, "ZLIB", false, "Gost", "", false));
        for (const auto &[table, columns] : kTables) {
            std::vector<TFieldDefRecord> fields;
            for (const Column &column : columns) {
                // The key joins both names, so "play.filename" drops that column from play but
                // leaves spot and relatedplayplay with theirs.
                if (omitted.count(std::string(table) + "." + column.name))
                    continue;
                // Only string fields take a size, here 255. Integers, dates, booleans and memos
                // pass 0.
                fields.push_back(FillFieldDefRecord(column.name, column.type, column.type == ftString ? 255 : 0, 0));
            }
            // ASSERT_TRUE leaves the enclosing function with a plain return, which is why
            // CreateFile has to return void.
            ASSERT_TRUE(database.CreateTable(table, fields));
        }
    }

    // Opens all tables and returns plain pointers to them. The fixture keeps ownership, so the
    // result must not be used after CloseAll or another call of Open.
    TProjectTables Open()
    {
        for (std::size_t i = 0; i < kTables.size(); ++i) {
            // The assignment destroys a table object still held in this slot, so pointers from an
            // earlier Open end here.
            open_[i] = std::make_unique<TKeelTable>();
            open_[i]->SetDatabaseName(file);
            open_[i]->SetTableName(kTables[i].first);
            open_[i]->Open();
        }
        // The pointers are matched to the members by position alone. Slot i holds the table of
        // kTables[i], for example 6 for play and 8 for relatedplayplay, so reordering kTables
        // means reordering this list and the members of TProjectTables too.
        return TProjectTables{open_[0].get(), open_[1].get(), open_[2].get(), open_[3].get(),
                              open_[4].get(), open_[5].get(), open_[6].get(), open_[7].get(),
                              open_[8].get(), open_[9].get(), open_[10].get()};
    }

    // Destroys the table objects. A second call does nothing, since resetting an empty pointer has
    // no effect.
    void CloseAll()
    {
        for (auto &table : open_)
            table.reset();
    }

    // If writing throws, CloseAll is skipped and the tables stay held until the test calls it or
    // the fixture is destroyed.
    void Save(const TRegionItem &root)
    {
        const TProjectTables tables = Open();
        root.SaveToDataSet(tables);
        CloseAll();
    }

    // As in Save, an exception from the tree passes through before CloseAll, so a test that
    // expects one closes the tables itself.
    void Load(TRegionItem &root)
    {
        const TProjectTables tables = Open();
        root.LoadFromDataSet(tables);
        CloseAll();
    }

    // Finds an open table by its name in kTables. Call it only after Open, because it dereferences
    // the slot. A name that is not in the list throws instead of returning a wrong table.
    TKeelTable &Table(const char *name)
    {
        for (std::size_t i = 0; i < kTables.size(); ++i) {
            // The names are char pointers, so one side is made a std::string to compare the text
            // and not the addresses.
            if (std::string(kTables[i].first) == name)
                return *open_[i];
        }
        throw std::logic_error(name);
    }

    // Reads one column from the first row to the last, so the result also shows the row order and
    // the row count. It opens and closes the tables itself and would drop any that a test still
    // had open. An empty table gives an empty vector.
    std::vector<std::int32_t> IntegerColumn(const char *table, const char *column)
    {
        Open();
        std::vector<std::int32_t> values;
        TKeelTable &t = Table(table);
        for (t.First(); !t.Eof(); t.Next())
            values.push_back(t.FieldByName(column).AsInteger());
        // The local reference dies here with its table, so all reading must be done before this
        // call.
        CloseAll();
        return values;
    }

    std::string file = (testsupport::TestHome() + "/project.dsc").toStdString();
    // The size must equal the number of kTables entries, since Open uses the index of that list
    // for this array too.
    std::array<std::unique_ptr<TKeelTable>, 11> open_;
};

// Everything of a tree that its files keep: region values, and the XML form
// of each schedule together with what the XML leaves out.
QString Describe(const TRegionItem &region)
{
    // The first arg call fills %1 and %2 together and each later call fills the lowest marker
    // left, so the calls must keep the order of the format string.
    QString text = QStringLiteral("region %1|%2|%3|%4x%5|%6|%7|content %8\n")
                       .arg(region.RegionName(), region.RegionCode())
                       .arg(region.UseParentScreenSettings())
                       .arg(region.ScreenWidth())
                       .arg(region.ScreenHeight())
                       .arg(region.ScreenOrientation())
                       .arg(region.TextAntialiasing())
                       .arg(region.Content()->Caption());
    for (int s = 0; s < region.Content()->GetScriptCount(); ++s) {
        const TScriptItem *script = region.Content()->GetScript(s);
        text += modeltest::XmlOf(*script, "script") + "\n";
        for (int p = 0; p < script->GetProgramCount(); ++p) {
            for (int w = 0; w < script->GetProgram(p)->GetWindowCount(); ++w) {
                const TWindowItem *window = script->GetProgram(p)->GetWindow(w);
                text += QStringLiteral("filtertype %1\n").arg(window->FilterType());
                for (int i = 0; i < window->GetPlayCount(); ++i)
                    text += QStringLiteral("relatedwindow %1\n").arg(window->GetPlay(i)->RelatedPlayWindowIndex());
            }
        }
    }
    // Children follow their parent's own text, which makes the order of regions part of the
    // comparison.
    for (int c = 0; c < region.GetChildCount(); ++c)
        text += Describe(*region.GetChild(c));
    return text;
}

// Gives the four regions different shapes: the root has a filled schedule, "Hall" only a caption,
// "Door" an empty schedule and "Yard" nothing. In pre-order the schedule counts are 1, 0, 1, 0, so
// rows given to the wrong region show up.
void BuildTree(TRegionItem &root)
{
    root.SetRegionName("Screen");
    root.SetUseParentScreenSettings(false);
    TRegionScreenProperty prop;
    prop.ScreenWidth = 1920;
    prop.ScreenHeight = 1080;
    prop.ScreenOrientation = 1;
    root.SetScreenProperty(prop);
    modeltest::FillScript(root.Content()->AddNewScript());
    TRegionItem *first = modeltest::AddChildRegion(&root, QString::fromUtf8("Hall \xe4\xb8\x9c"), "01");
    first->Content()->SetCaption("Hall content");
    modeltest::AddChildRegion(first, "Door", "A")->Content()->AddNewScript();
    modeltest::AddChildRegion(&root, "Yard", "02");
}

TEST_F(ProjectRows, TreeReadsBackAsItWasWrittenAndLoadingFiresNothing)
{
    CreateFile();
    TRegionItem root(nullptr);
    BuildTree(root);
    // Related plays keep no periods and related plays of their own in the file.
    TPlayItem *related = root.Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(0)->GetRelatedPlay(0);
    // MakeRichPlay gives the related play one period and one nested play. Left in place, they
    // would be in the source tree but not in the loaded one, and the two descriptions would
    // differ.
    related->ClearPeriods();
    related->ClearRelatedPlays();
    Save(root);

    // The target starts with a name and a child of its own. Both must be gone after loading, or
    // its description would not match.
    TRegionItem back(nullptr);
    back.SetRegionName("old");
    modeltest::AddChildRegion(&back, "stale", "");
    // Hooked after the target is filled, so the log holds only what loading fires.
    EventLog log;
    log.Hook(back.OnModified, "OnModified");
    log.Hook(back.OnChildAdded, "OnChildAdded");
    log.Hook(back.OnChange, "OnChange");
    Load(back);
    EXPECT_EQ(log.entries, Events{});
    EXPECT_EQ(Describe(back).toStdString(), Describe(root).toStdString());

    // What was read is hooked: a change deep down climbs to the root.
    back.Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(0)->GetPeriod(0)->SetDateType(0);
    // The period was read with date type 1, so setting 0 is a real change. OnChange stays silent
    // at the root because only the modified event climbs.
    EXPECT_EQ(log.entries, Events{"OnModified"});
}

// The rows come in the order root, first, grandchild, second. This gives the child counts 2, 1, 0,
// 0 and, with two schedules under first, the script counts 0, 2, 0, 0.
TEST_F(ProjectRows, RegionAndContentRowsFollowTheTreeInPreOrder)
{
    CreateFile();
    TRegionItem root(nullptr);
    TRegionItem *first = modeltest::AddChildRegion(&root, "first", "");
    modeltest::AddChildRegion(first, "grandchild", "");
    modeltest::AddChildRegion(&root, "second", "");
    first->Content()->AddNewScript();
    first->Content()->AddNewScript();
    Save(root);
    EXPECT_EQ(IntegerColumn("region", "childcount"), (std::vector<std::int32_t>{2, 1, 0, 0}));
    EXPECT_EQ(IntegerColumn("content", "scriptcount"), (std::vector<std::int32_t>{0, 2, 0, 0}));
}

TEST_F(ProjectRows, WindowRowsCountTheirPlayItemsAndSpots)
{
    CreateFile();
    TRegionItem root(nullptr);
    TWindowItem *window =
        root.Content()->AddNewScript()->AddNewProgram("p")->AddNewWindow({0, 0, 8, 8}, TWindowItem::kAllKinds);
    // The time types 0 and 1 tell the two periods apart, so the playperiod rows also prove that
    // they follow the order of their play items.
    for (int i = 0; i < 2; ++i)
        window->AddNewPlay()->AddPeriod(std::make_unique<TPlayPeriodItem>())->SetTimeType(static_cast<std::uint8_t>(i));
    window->AddSpot(std::make_unique<TSpotItem>());
    Save(root);
    EXPECT_EQ(IntegerColumn("window", "playcount"), std::vector<std::int32_t>{2});
    EXPECT_EQ(IntegerColumn("window", "spotcount"), std::vector<std::int32_t>{1});
    EXPECT_EQ(IntegerColumn("playperiod", "timetype"), (std::vector<std::int32_t>{0, 1}));
    // The spot was added without periods, so its row must exist and carry a count of 0.
    EXPECT_EQ(IntegerColumn("spot", "spotperiodcount"), std::vector<std::int32_t>{0});
}

TEST_F(ProjectRows, RelatedPlaysAreStoredOneLevelDeep)
{
    CreateFile();
    TRegionItem root(nullptr);
    TWindowItem *window =
        root.Content()->AddNewScript()->AddNewProgram("p")->AddNewWindow({0, 0, 8, 8}, TWindowItem::kAllKinds);
    window->InsertPlay(modeltest::MakeRichPlay(1), -1);
    Save(root);
    // The single value proves two things: the related play's period is not counted, and the nested
    // play below it has no row of its own.
    EXPECT_EQ(IntegerColumn("relatedplayplay", "playperiodcount"), std::vector<std::int32_t>{0});
    EXPECT_EQ(IntegerColumn("relatedplayplay", "relatedplayplaycount"), std::vector<std::int32_t>{0});

    TRegionItem back(nullptr);
    Load(back);
    const TPlayItem *play = back.Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(0);
    // An ASSERT, because the lines below take item 0 and must not run when there is none.
    ASSERT_EQ(play->GetRelatedPlayCount(), 1);
    EXPECT_EQ(play->GetRelatedPlay(0)->Caption(), "related");
    EXPECT_EQ(play->GetRelatedPlay(0)->GetPeriodCount(), 0);
    EXPECT_EQ(play->GetRelatedPlay(0)->GetRelatedPlayCount(), 0);
    EXPECT_EQ(play->RelatedPlayWindowIndex(), 2);
    EXPECT_EQ(play->InternalText(), "[Clock]\r\nStyle = 2\r\n");
    EXPECT_EQ(play->Caption(), QString::fromUtf8("Caption \xe4\xb8\xad & <b>"));
}

TEST_F(ProjectRows, OlderFilesWithoutSomeColumnsLoadWithDefaults)
{
    CreateFile({"script.filtertext", "play.filename", "play.fontsize", "play.playperiodcount",
                "play.relatedplayplaycount", "play.relatedtouchscreentype"});
    {
        // The rows are made by hand, one per table down to play. Each count set to 1 tells the
        // loader to take one row from the table of that item kind.
        Open();
        Table("region").Append();
        Table("region").FieldByName("childcount").SetAsInteger(0);
        Table("region").Post();
        Table("content").Append();
        Table("content").FieldByName("scriptcount").SetAsInteger(1);
        Table("content").Post();
        Table("script").Append();
        Table("script").FieldByName("priority").SetAsInteger(4);
        Table("script").FieldByName("programcount").SetAsInteger(1);
        Table("script").Post();
        Table("program").Append();
        Table("program").FieldByName("windowcount").SetAsInteger(1);
        Table("program").FieldByName("mainwindowindex").SetAsInteger(-1);
        Table("program").Post();
        Table("window").Append();
        Table("window").FieldByName("playcount").SetAsInteger(1);
        Table("window").Post();
        Table("play").Append();
        Table("play").FieldByName("playitemtype").SetAsInteger(10);
        Table("play").FieldByName("caption").SetAsString("old picture");
        Table("play").FieldByName("staytime").SetAsInteger(7);
        Table("play").Post();
        CloseAll();
    }
    TRegionItem root(nullptr);
    Load(root);
    const TScriptItem *script = root.Content()->GetScript(0);
    EXPECT_EQ(script->Priority(), 4);
    EXPECT_TRUE(script->FilterText().isEmpty());
    const TPlayItem *play = script->GetProgram(0)->GetWindow(0)->GetPlay(0);
    EXPECT_EQ(play->PlayItemType(), 10);
    EXPECT_EQ(play->Caption(), "old picture");
    EXPECT_EQ(play->StayTime(), 7);
    // For the columns left out of the file, text reads as empty, a number as 0, and a count as no
    // child items.
    EXPECT_TRUE(play->FileName().isEmpty());
    EXPECT_EQ(play->FontSize(), 0);
    EXPECT_EQ(play->GetPeriodCount(), 0);
}

TEST_F(ProjectRows, CountBeyondTheRowsOfAChildTableIsADamagedFile)
{
    CreateFile();
    TRegionItem root(nullptr);
    TWindowItem *window =
        root.Content()->AddNewScript()->AddNewProgram("p")->AddNewWindow({0, 0, 8, 8}, TWindowItem::kAllKinds);
    window->AddNewPlay();
    Save(root);
    {
        Open();
        TKeelTable &windows = Table("window");
        // The saved tree has one window, so the first row is the one whose count is changed.
        windows.First();
        windows.Edit();
        // The play table holds a single row against this count, so loading has to stop with an
        // error and not go on past the end.
        windows.FieldByName("playcount").SetAsInteger(1000000);
        windows.Post();
        CloseAll();
    }
    TRegionItem back(nullptr);
    try {
        Load(back);
        // Reached only if loading returns normally, which must fail the test.
        FAIL() << "no error";
    } catch (const EDataError &e) {
        EXPECT_STREQ(e.what(), "The project file is damaged: table \"play\" has fewer rows than its items need.");
    }
    // Load threw before its own CloseAll, so the tables are still open here.
    CloseAll();
}

TEST_F(ProjectRows, MissingRequiredColumnRaisesTheDataSetError)
{
    CreateFile({"window.flag"});
    TRegionItem root(nullptr);
    // A window is needed because the missing column is touched only when a window row is written.
    root.Content()->AddNewScript()->AddNewProgram("p")->AddNewWindow({0, 0, 8, 8}, TWindowItem::kAllKinds);
    // Opened separately from the write, so the expected exception can come only from
    // SaveToDataSet.
    const TProjectTables tables = Open();
    EXPECT_THROW(root.SaveToDataSet(tables), std::runtime_error);
    CloseAll();
}

}  // namespace
