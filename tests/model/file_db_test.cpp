// The project database file: its tables and settings, the round trip of a
// tree with every kind of item, the row order, older formats, and the
// whole-file save that never leaves a half-written project.
#include "model/file_db.h"

#include "model/file_db_errors.h"
#include "storage/database.h"
#include "storage/field_def_record.h"
#include "storage/keel_table.h"
#include "storage/keel_table_io.h"

#include "support/test_folders.h"
#include "tree_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::XmlOf;

// The project file is checked from two sides: TFileDB saves and loads item trees, while the
// storage classes open the same file to look at its tables, columns, rows and tag. FillProject
// supplies a tree with many kinds of item, and Rows, ReadBytes or a second TFileDB read the result
// back. WriteOlderFile and AppendRow work the other way and build a file without TFileDB for it to
// judge or load. Where whole files are compared with each other or with a fixture,
// WithoutRandomFiller first blanks the bytes that differ from save to save. This function converts
// a Qt file name to the UTF-8 string that the storage classes take.
std::string Engine(const QString &name) { return name.toStdString(); }

QByteArray ReadBytes(const QString &name)
{
    QFile file(name);
    // An EXPECT is used because ASSERT cannot return from a function with a result. A file that
    // fails to open is reported and then read as an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Reads every row of one table as "column=value" texts of the given columns.
std::vector<std::string> Rows(const QString &fileName, const char *table, std::vector<const char *> columns)
{
    storage::TKeelTable t;
    t.SetDatabaseName(Engine(fileName));
    t.SetTableName(table);
    t.Open();
    std::vector<std::string> rows;
    for (t.First(); !t.Eof(); t.Next()) {
        std::string row;
        // Only the values go into the text, joined by a space once it has content: "All" and 2
        // give "All 2", while an empty first value and 2 give just "2".
        for (const char *column : columns)
            row += (row.empty() ? "" : " ") + t.FieldByName(column).AsString();
        // A row is added even when no columns were asked for, so the size of the result is still
        // the number of rows.
        rows.push_back(row);
    }
    return rows;
}

// Related plays keep no periods or related plays of their own in the file.
void StripRelatedChildren(TScriptItem &script)
{
    // To be applied to the source tree before it is saved. Otherwise the source would still hold
    // items that the file drops, and comparing it with the loaded tree would fail.
    for (int p = 0; p < script.GetProgramCount(); ++p) {
        TProgramItem *program = script.GetProgram(p);
        for (int w = 0; w < program->GetWindowCount(); ++w) {
            TWindowItem *window = program->GetWindow(w);
            for (int i = 0; i < window->GetPlayCount(); ++i) {
                TPlayItem *play = window->GetPlay(i);
                for (int r = 0; r < play->GetRelatedPlayCount(); ++r) {
                    // Only what hangs below a related play is freed; the related play itself
                    // stays, and so do the periods of the play that owns it.
                    play->GetRelatedPlay(r)->FreePeriods();
                    play->GetRelatedPlay(r)->FreeRelatedPlays();
                }
            }
        }
    }
}

// Gives each test a temporary folder of its own, which QTemporaryDir removes together with the
// fixture, so file names need to be unique only within one test.
class FileDBTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to an invalid path.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    // Root "All" with a child region "North" (own screen, code N) holding a
    // grandchild, a second child "South", and schedules with every kind of
    // item in the root's content.
    void FillProject(TFileDB &db)
    {
        TRegionItem *root = db.Root();
        root->SetRegionName("All");
        root->SetRegionCode("R");
        root->SetUseParentScreenSettings(false);
        root->SetScreenProperty({1920, 1080, 1, false});
        // The caption ends in the euro sign, three bytes in UTF-8 (e2 82 ac) and absent from
        // Latin-1, so a wrong conversion on the way to the file or back would change it.
        root->Content()->SetCaption(QString::fromUtf8("Inhalt \xe2\x82\xac"));
        TScriptItem *script = root->Content()->AddNewScript();
        modeltest::FillScript(script);
        StripRelatedChildren(*script);
        script->GetProgram(0)->GetWindow(0)->GetPlay(0)->SetRelatedPlayWindowIndex(1);
        root->Content()->AddNewScript()->SetPriority(1);

        TRegionItem *north = modeltest::AddChildRegion(root, "North", "N");
        // Each of the four values differs from the root's, so a region that came back with another
        // region's screen settings would fail the comparison.
        north->SetScreenProperty({800, 600, 2, true});
        north->SetUseParentScreenSettings(false);
        modeltest::AddChildRegion(north, "Harbour", "H")->Content()->SetCaption("Harbour content");
        modeltest::AddChildRegion(root, "South", "S");
    }

    QTemporaryDir dir_;
};

TEST_F(FileDBTest, NewFileHasTheCurrentTagAndElevenEmptyTables)
{
    const QString name = Path("new.dsc");
    TFileDB::CreateEmptyFile(name);
    EXPECT_TRUE(TFileDB::IsSupportedVersion(name));
    EXPECT_TRUE(TFileDB::IsCurrentVersion(name));

    storage::TKeelDatabase database;
    database.SetDatabaseName(Engine(name));
    std::string comment;
    // The format tag is kept in the comment of the database, which is read here before the
    // database is opened.
    ASSERT_TRUE(database.GetComments(comment));
    // This is the current tag. Of the older ones used in the tests below, 160711 can still be read
    // and 160710 cannot.
    EXPECT_EQ(comment, "170909");
    database.Open();
    EXPECT_TRUE(database.IsCompressed());
    EXPECT_FALSE(database.IsEncrypted());
    EXPECT_FALSE(database.IsCRCVerify());
    std::vector<std::string> names;
    database.GetTableNames(names);
    // Vectors compare element by element, so the order in which the tables are listed is fixed
    // here as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"region", "content", "script", "period", "program", "window", "play",
                                               "playperiod", "relatedplayplay", "spot", "spotperiod"}));
    for (const std::string &table : names)
        EXPECT_TRUE(Rows(name, table.c_str(), {}).empty()) << table;
}

// The columns as the engine reads them back: name:type code[:size], and the
// length of the fixed part of a record.
struct SchemaCase {
    const char *table;
    const char *columns;
    std::int32_t fixedPart;
};

// Shared by the three period tables. Set against the column types in WriteOlderFile, code 1 is a
// string with its size, 3 an integer, 5 a boolean and 11 a date and time.
const char *const kPeriodColumns =
    "datetype:3 startdate:11 stopdate:11 datefiltertype:3 datefilterweek:1:255 datefiltermonth:1:255 "
    "timetype:3 starttime:11 stoptime:11";
// Plays and related plays have the same columns, so a related play's row also has the columns that
// count periods and related plays, although the file keeps none below it.
const char *const kPlayColumns =
    "playitemtype:3 caption:1:255 filename:1:255 internaltext:16 entryeffect:3 entryspeed:3 aspectratio:3 "
    "orientation:3 align:3 fontname:1:255 fontsize:3 fontbold:5 fontitalic:5 fontcolor:3 showoutline:5 "
    "outlinecolor:3 movedirection:3 movespeed:3 staytime:3 playtimetype:3 repeattimes:3 playtime:3 "
    "backgroundmode:3 backgroundcolor1:3 backgroundcolor2:3 backgroundcolor3:3 backgroundimage:1:255 "
    "playperiodcount:3 relatedplaywindowindex:3 relatedplayplaycount:3 relatedtouchscreentype:1:255 "
    "relatedtouchscreenfilename:1:255 relatedtouchscreenstaytime:3";

// The fixed parts add up from the columns: 256 bytes for a string of size 255, 4 for an integer, 2
// for a boolean, 8 for a date and time. For "region" that is 2 * 256 + 4 * 4 + 2 * 2 = 532, for a
// period table 2 * 256 + 3 * 4 + 4 * 8 = 556. In "play", 6 strings, 23 integers and 3 booleans
// make 1634, and the remaining 20 belong to "internaltext". A new or retyped column must change
// both the list and the sum.
const SchemaCase kSchema[] = {
    {"region",
     "regionname:1:255 regioncode:1:255 useparentscreensettings:5 screenwidth:3 screenheight:3 "
     "screenorientation:3 textantialiasing:5 childcount:3",
     532},
    {"content", "caption:1:255 scriptcount:3", 260},
    {"script", "priority:3 filtertext:1:255 periodcount:3 programcount:3", 268},
    {"period", kPeriodColumns, 556},
    {"program", "caption:1:255 playtimetype:3 repeattimes:3 playtime:3 windowcount:3 mainwindowindex:3", 276},
    {"window",
     "fullscreen:5 left:3 top:3 right:3 bottom:3 flag:3 transparent:5 filtertype:3 playcount:3 spotcount:3", 36},
    {"play", kPlayColumns, 1654},
    {"playperiod", kPeriodColumns, 556},
    {"relatedplayplay", kPlayColumns, 1654},
    {"spot",
     "spotitemtype:3 caption:1:255 filename:1:255 entryeffect:3 entryspeed:3 staytime:3 repeattimes:3 "
     "aspectratio:3 spotperiodcount:3",
     540},
    {"spotperiod", kPeriodColumns, 556},
};

TEST_F(FileDBTest, TablesColumnsTypesAndFixedPartsAreThoseOfTheFormat)
{
    const QString name = Path("schema.dsc");
    TFileDB::CreateEmptyFile(name);
    storage::TKeelDatabase database;
    database.SetDatabaseName(Engine(name));
    database.Open();
    for (const SchemaCase &c : kSchema) {
        storage::TKeelTableIO *table = database.FindTableIO(c.table);
        ASSERT_NE(table, nullptr) << c.table;
        table->Open();
        std::string columns;
        // Starts true and can only fall: one column with a DataProcessMode other than 0 is enough
        // to fail the whole table.
        bool followsFileSettings = true;
        const storage::TKeelFieldDefs &defs = table->FieldDefs();
        for (std::int32_t i = 0; i < defs.Count(); ++i) {
            columns += (columns.empty() ? "" : " ") + defs[i].Name + ":" + std::to_string(defs[i].FieldType);
            if (defs[i].FieldType == storage::ftString)
                columns += ":" + std::to_string(defs[i].DataSize);
            followsFileSettings = followsFileSettings && defs[i].DataProcessMode == 0;
        }
        EXPECT_EQ(columns, c.columns) << c.table;
        EXPECT_TRUE(followsFileSettings) << c.table;
        EXPECT_EQ(table->RecordSize(), c.fixedPart) << c.table;
        table->Close();
    }
}

TEST_F(FileDBTest, AProjectWithEveryKindOfItemRoundTrips)
{
    const QString name = Path("project.dsc");
    TFileDB saved;
    FillProject(saved);
    saved.ReplaceFile(name);

    TFileDB loaded;
    int modified = 0;
    // Assigned before the load, so an event fired while the items are being read would be counted.
    // Loading must not mark the project as changed.
    loaded.OnModified.Assign([&modified](TFileDB *) { ++modified; });
    loaded.LoadFromFile(name);
    EXPECT_EQ(modified, 0);

    const TRegionItem *a = saved.Root();
    const TRegionItem *b = loaded.Root();
    // A std::function is needed because a lambda cannot call itself by name. A failed ASSERT
    // inside it ends only the current call, so the siblings of a region that differs are still
    // compared.
    std::function<void(const TRegionItem *, const TRegionItem *)> compare = [&](const TRegionItem *x,
                                                                               const TRegionItem *y) {
        EXPECT_EQ(y->RegionName(), x->RegionName());
        EXPECT_EQ(y->RegionCode(), x->RegionCode());
        EXPECT_EQ(y->UseParentScreenSettings(), x->UseParentScreenSettings());
        EXPECT_EQ(y->ScreenWidth(), x->ScreenWidth());
        EXPECT_EQ(y->ScreenHeight(), x->ScreenHeight());
        EXPECT_EQ(y->ScreenOrientation(), x->ScreenOrientation());
        EXPECT_EQ(y->TextAntialiasing(), x->TextAntialiasing());
        EXPECT_EQ(y->Content()->Caption(), x->Content()->Caption());
        // The counts must be equal before the loop, since it takes its limit from the saved tree
        // and uses the same index on the loaded one.
        ASSERT_EQ(y->Content()->GetScriptCount(), x->Content()->GetScriptCount());
        for (int i = 0; i < x->Content()->GetScriptCount(); ++i)
            EXPECT_EQ(XmlOf(*y->Content()->GetScript(i), "script"), XmlOf(*x->Content()->GetScript(i), "script"));
        ASSERT_EQ(y->GetChildCount(), x->GetChildCount());
        for (int i = 0; i < x->GetChildCount(); ++i) {
            // The names could match while a child still pointed to the wrong owner, so the link
            // upwards is checked by itself.
            EXPECT_EQ(y->GetChild(i)->Parent(), y);
            compare(x->GetChild(i), y->GetChild(i));
        }
    };
    compare(a, b);

    // The comparison above would also pass if both trees lacked a value, so some values are now
    // checked against literals.
    const TProgramItem *program = b->Content()->GetScript(0)->GetProgram(0);
    EXPECT_EQ(program->MainWindowIndex(), 1);
    EXPECT_EQ(program->GetWindow(1)->FilterType(), 5);
    const TPlayItem *play = program->GetWindow(0)->GetPlay(0);
    EXPECT_TRUE(play->SameAs(*a->Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(0)));
    EXPECT_EQ(play->RelatedPlayWindowIndex(), 1);
    EXPECT_EQ(play->RelatedTouchScreenType(), "web");
    EXPECT_EQ(play->RelatedTouchScreenFileName(), "http://127.0.0.1/");
    EXPECT_EQ(play->RelatedTouchScreenStayTime(), 30);
    // The caption mixes a three-byte character with signs that XML has to escape; the database
    // column must return them exactly as they were set.
    EXPECT_EQ(play->Caption(), QString::fromUtf8("Caption \xe4\xb8\xad & <b>"));

    // A change after the load climbs to the project.
    loaded.Root()->GetChild(0)->GetChild(0)->SetRegionName("Quay");
    EXPECT_EQ(modified, 1);
}

// In pre-order a region is followed by its whole subtree before its next sibling, so order and
// counts are enough to rebuild the tree. "All 2, North 1, Harbour 0, South 0" reads as All with
// North and South, and Harbour under North.
TEST_F(FileDBTest, RowsFollowTheTreeInPreOrderWithTheirChildCounts)
{
    const QString name = Path("order.dsc");
    TFileDB db;
    FillProject(db);
    // Child 1 is South, the last region in pre-order, so its window, plays and periods end up as
    // the last rows of their tables. That is why the checks below look at the end of each result.
    TWindowItem *window = db.Root()->GetChild(1)->Content()->AddNewScript()->AddNewProgram("P")->AddNewWindow(
        {0, 0, 10, 10}, TWindowItem::kAllKinds);
    for (const char *caption : {"first", "second"}) {
        TPlayItem *play = window->AddNewPlay();
        play->SetCaption(caption);
        auto period = std::make_unique<TPlayPeriodItem>();
        // The week filter serves only as a label here: each period carries its play's caption,
        // which shows whether the period rows follow the order of the plays.
        period->SetDateFilterWeek(caption);
        play->AddPeriod(std::move(period));
    }
    window->AddSpot(std::make_unique<TSpotItem>());
    // SaveToFile writes into an existing file, so one with empty tables is made first.
    TFileDB::CreateEmptyFile(name);
    db.SaveToFile(name);

    EXPECT_EQ(Rows(name, "region", {"regionname", "childcount"}),
              (std::vector<std::string>{"All 2", "North 1", "Harbour 0", "South 0"}));
    // Only the root and Harbour were given a caption of their own, so North and South show
    // "Content". South counts 1 for the schedule added above.
    EXPECT_EQ(Rows(name, "content", {"caption", "scriptcount"}),
              (std::vector<std::string>{"Inhalt \xe2\x82\xac 2", "Content 0", "Harbour content 0", "Content 1"}));
    EXPECT_EQ(Rows(name, "window", {"playcount", "spotcount"}).back(), "2 1");
    const std::vector<std::string> plays = Rows(name, "play", {"caption", "playperiodcount"});
    // Stepping back two places from the end is undefined on a shorter vector, so the test has to
    // stop here in that case.
    ASSERT_GE(plays.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(plays.end() - 2, plays.end()),
              (std::vector<std::string>{"first 1", "second 1"}));
    const std::vector<std::string> periods = Rows(name, "playperiod", {"datefilterweek"});
    EXPECT_EQ(std::vector<std::string>(periods.end() - 2, periods.end()),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Rows(name, "spot", {"caption"}).size(), 2u);

    // A second save empties the tables first and writes the same rows.
    db.SaveToFile(name);
    EXPECT_EQ(Rows(name, "play", {"caption", "playperiodcount"}), plays);
    // Rows added to those of the first save would make eight regions instead of four.
    EXPECT_EQ(Rows(name, "region", {"regionname"}).size(), 4u);
}

TEST_F(FileDBTest, AMissingFileRaisesAfterTheTreeIsCleared)
{
    TFileDB db;
    // Filled first with two child regions and two schedules, because the zero counts at the end
    // would prove nothing on a new project.
    FillProject(db);
    const QString name = Path("missing.dsc");
    try {
        db.LoadFromFile(name);
        FAIL() << "no exception";
    } catch (const EFileDBNotFound &e) {
        EXPECT_EQ(e.Message(), "File \"" + name + "\" does not exist.");
    }
    // The root and its content can still be used after the failed load, but what they held is
    // gone: the caller gets an empty project, not the previous one.
    EXPECT_EQ(db.Root()->GetChildCount(), 0);
    EXPECT_EQ(db.Root()->Content()->GetScriptCount(), 0);
}

// A project file as the version of 160711 wrote it: no "filtertext" in
// "script", and a play table with only the kind and the caption.
void WriteOlderFile(const QString &name, const std::string &tag)
{
    using storage::FillFieldDefRecord;
    using storage::ftBoolean;
    using storage::ftDateTime;
    using storage::ftInteger;
    using storage::ftString;
    storage::TKeelDatabase database;
    // A failed ASSERT returns from this helper only. The calling test goes on with the incomplete
    // file, so the first failure reported is the one to look at.
    ASSERT_TRUE(database.CreateDatabase(Engine(name), true, 0, "ZLIB", false, "Gost", "", false));
    database.SetDatabaseName(Engine(name));
    // One list for all three period tables. The size argument matters for strings; the types of
    // fixed length pass 0.
    const std::vector<storage::TFieldDefRecord> period = {
        FillFieldDefRecord("datetype", ftInteger, 0, 0),         FillFieldDefRecord("startdate", ftDateTime, 0, 0),
        FillFieldDefRecord("stopdate", ftDateTime, 0, 0),        FillFieldDefRecord("datefiltertype", ftInteger, 0, 0),
        FillFieldDefRecord("datefilterweek", ftString, 255, 0),  FillFieldDefRecord("datefiltermonth", ftString, 255, 0),
        FillFieldDefRecord("timetype", ftInteger, 0, 0),         FillFieldDefRecord("starttime", ftDateTime, 0, 0),
        FillFieldDefRecord("stoptime", ftDateTime, 0, 0)};
    const std::vector<storage::TFieldDefRecord> play = {FillFieldDefRecord("playitemtype", ftInteger, 0, 0),
                                                        FillFieldDefRecord("caption", ftString, 255, 0)};
    ASSERT_TRUE(database.CreateTable("region", {FillFieldDefRecord("regionname", ftString, 255, 0),
                                                FillFieldDefRecord("regioncode", ftString, 255, 0),
                                                FillFieldDefRecord("useparentscreensettings", ftBoolean, 0, 0),
                                                FillFieldDefRecord("screenwidth", ftInteger, 0, 0),
                                                FillFieldDefRecord("screenheight", ftInteger, 0, 0),
                                                FillFieldDefRecord("screenorientation", ftInteger, 0, 0),
                                                FillFieldDefRecord("textantialiasing", ftBoolean, 0, 0),
                                                FillFieldDefRecord("childcount", ftInteger, 0, 0)}));
    ASSERT_TRUE(database.CreateTable("content", {FillFieldDefRecord("caption", ftString, 255, 0),
                                                 FillFieldDefRecord("scriptcount", ftInteger, 0, 0)}));
    ASSERT_TRUE(database.CreateTable("script", {FillFieldDefRecord("priority", ftInteger, 0, 0),
                                                FillFieldDefRecord("periodcount", ftInteger, 0, 0),
                                                FillFieldDefRecord("programcount", ftInteger, 0, 0)}));
    ASSERT_TRUE(database.CreateTable("period", period));
    ASSERT_TRUE(database.CreateTable("program", {FillFieldDefRecord("caption", ftString, 255, 0),
                                                 FillFieldDefRecord("playtimetype", ftInteger, 0, 0),
                                                 FillFieldDefRecord("repeattimes", ftInteger, 0, 0),
                                                 FillFieldDefRecord("playtime", ftInteger, 0, 0),
                                                 FillFieldDefRecord("windowcount", ftInteger, 0, 0),
                                                 FillFieldDefRecord("mainwindowindex", ftInteger, 0, 0)}));
    std::vector<storage::TFieldDefRecord> window;
    for (const char *column : {"left", "top", "right", "bottom", "flag", "filtertype", "playcount", "spotcount"})
        window.push_back(FillFieldDefRecord(column, ftInteger, 0, 0));
    // The booleans come last here, while the current format puts "fullscreen" first and
    // "transparent" after "flag". The file therefore also differs in column order, not just in
    // missing columns.
    window.push_back(FillFieldDefRecord("fullscreen", ftBoolean, 0, 0));
    window.push_back(FillFieldDefRecord("transparent", ftBoolean, 0, 0));
    ASSERT_TRUE(database.CreateTable("window", window));
    ASSERT_TRUE(database.CreateTable("play", play));
    ASSERT_TRUE(database.CreateTable("playperiod", period));
    ASSERT_TRUE(database.CreateTable("relatedplayplay", play));
    ASSERT_TRUE(database.CreateTable("spot", {FillFieldDefRecord("spotitemtype", ftInteger, 0, 0),
                                              FillFieldDefRecord("caption", ftString, 255, 0),
                                              FillFieldDefRecord("filename", ftString, 255, 0),
                                              FillFieldDefRecord("entryeffect", ftInteger, 0, 0),
                                              FillFieldDefRecord("entryspeed", ftInteger, 0, 0),
                                              FillFieldDefRecord("staytime", ftInteger, 0, 0),
                                              FillFieldDefRecord("repeattimes", ftInteger, 0, 0),
                                              FillFieldDefRecord("aspectratio", ftInteger, 0, 0),
                                              FillFieldDefRecord("spotperiodcount", ftInteger, 0, 0)}));
    ASSERT_TRUE(database.CreateTable("spotperiod", period));
    // With an empty tag no comment is set at all, which gives the file without a tag that one of
    // the tests needs.
    if (!tag.empty()) {
        ASSERT_TRUE(database.SetComments(tag));
    }
}

// One row in `table`, set by `fill`.
template <class Fill>
void AppendRow(const QString &name, const char *table, Fill fill)
{
    storage::TKeelTable t;
    t.SetDatabaseName(Engine(name));
    t.SetTableName(table);
    t.Open();
    // The fill function runs between Append and Post, so it only sets fields of the new row;
    // columns it leaves out stay as Append made them.
    t.Append();
    fill(t);
    t.Post();
}

// Nothing but order and counts ties rows to their parents, so the counts must match the rows
// added: one schedule, one program, one window and one play. A count without its row, or a row
// that is not counted, would make this a different test.
TEST_F(FileDBTest, AFileOfTheOldestReadableFormatOpensWithDefaultsForTheMissingColumns)
{
    const QString name = Path("old.dsc");
    WriteOlderFile(name, "160711");
    AppendRow(name, "region", [](storage::TKeelTable &t) {
        t.FieldByName("regionname").SetAsString("Old");
        t.FieldByName("childcount").SetAsInteger(0);
    });
    AppendRow(name, "content", [](storage::TKeelTable &t) {
        t.FieldByName("caption").SetAsString("Old content");
        t.FieldByName("scriptcount").SetAsInteger(1);
    });
    // The count of periods is left unset and "period" stays empty, so the load has to take an
    // unset count as zero. The same goes for the spots of the window below.
    AppendRow(name, "script", [](storage::TKeelTable &t) {
        t.FieldByName("priority").SetAsInteger(4);
        t.FieldByName("programcount").SetAsInteger(1);
    });
    AppendRow(name, "program", [](storage::TKeelTable &t) {
        t.FieldByName("caption").SetAsString("Old program");
        t.FieldByName("windowcount").SetAsInteger(1);
        t.FieldByName("mainwindowindex").SetAsInteger(-1);
    });
    AppendRow(name, "window", [](storage::TKeelTable &t) {
        t.FieldByName("right").SetAsInteger(100);
        t.FieldByName("playcount").SetAsInteger(1);
    });
    AppendRow(name, "play", [](storage::TKeelTable &t) {
        t.FieldByName("playitemtype").SetAsInteger(16);
        t.FieldByName("caption").SetAsString("Old text");
    });

    EXPECT_TRUE(TFileDB::IsSupportedVersion(name));
    // The two version checks part ways on this tag: the file may be opened, yet it is not in the
    // format that a save writes.
    EXPECT_FALSE(TFileDB::IsCurrentVersion(name));
    TFileDB db;
    db.LoadFromFile(name);
    EXPECT_EQ(db.Root()->RegionName(), "Old");
    const TScriptItem *script = db.Root()->Content()->GetScript(0);
    EXPECT_EQ(script->Priority(), 4);
    EXPECT_TRUE(script->FilterText().isEmpty());
    const TPlayItem *play = script->GetProgram(0)->GetWindow(0)->GetPlay(0);
    EXPECT_EQ(play->PlayItemType(), 16);
    EXPECT_EQ(play->Caption(), "Old text");
    // This table has no "filename" and no "playperiodcount", so a missing text column must read as
    // an empty text and a missing count as no periods.
    EXPECT_TRUE(play->FileName().isEmpty());
    EXPECT_EQ(play->GetPeriodCount(), 0);
}

// 160710 lies just below the oldest readable tag, 160711, so it tests the limit itself. 010101
// lies far below it, and the empty string stands for a file whose comment was not set.
TEST_F(FileDBTest, OlderTagsAndFilesWithoutATagAreNotReadable)
{
    for (const std::string tag : {"160710", "", "010101"}) {
        // The tag is part of the name, so each round creates a new file in the shared folder.
        const QString name = Path(QString::fromStdString("tag" + tag + ".dsc"));
        WriteOlderFile(name, tag);
        EXPECT_FALSE(TFileDB::IsSupportedVersion(name)) << tag;
        EXPECT_FALSE(TFileDB::IsCurrentVersion(name)) << tag;
    }
}

// The flag selects the half of the test that runs: false expects the text to survive a save and a
// load, true expects EFileDBTextTooLong and an untouched file.
struct LongTextCase {
    const char *name;
    QString text;
    bool refused;
};

class FileDBLongTextTest : public FileDBTest, public testing::WithParamInterface<LongTextCase> {};

TEST_P(FileDBLongTextTest, ATextLongerThanItsColumnIsRefusedNamingTheItemAndTheColumn)
{
    const QString name = Path("long.dsc");
    TFileDB db;
    FillProject(db);
    db.ReplaceFile(name);
    // Taken before the long text is set. A refused save must leave exactly these bytes, whichever
    // of the two save functions was called.
    const QByteArray before = ReadBytes(name);

    TPlayItem *play = db.Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->AddNewPlay();
    play->SetCaption("Intro");
    play->SetFileName(GetParam().text);
    if (!GetParam().refused) {
        db.ReplaceFile(name);
        TFileDB loaded;
        loaded.LoadFromFile(name);
        // The new play has index 2, behind the two that FillScript put into this window.
        EXPECT_EQ(loaded.Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(2)->FileName(),
                  GetParam().text);
        return;
    }
    try {
        db.ReplaceFile(name);
        FAIL() << "no exception";
    } catch (const EFileDBTextTooLong &e) {
        // Schedules and windows are numbered from 1 in the message, so script 0 appears as
        // "schedule 1", while the region, the program and the play are given by their names. Both
        // refused texts are 256 bytes long, so one message fits both cases.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The text of \"filename\" of region \"All\" / schedule 1 / program \"Morning\" / "
                                 "window 1 / play item \"Intro\" is 256 bytes long; a project file keeps at most 255."));
    }
    // The random filler is deliberately left in the comparison: a newly written file would show up
    // by its filler even if its content were the same.
    EXPECT_EQ(ReadBytes(name), before);
    // SaveToFile works on the project file itself, so the length has to be checked before the
    // tables are emptied; a refusal halfway through would have cost the old rows.
    EXPECT_THROW(db.SaveToFile(name), EFileDBTextTooLong);
    EXPECT_EQ(ReadBytes(name), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"long.dsc"});
}

// The limit counts UTF-8 bytes, not characters. U+00E9 takes two bytes, so 128 of them make 256
// and are refused, although 128 characters are far below 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDBLongTextTest,
    testing::Values(LongTextCase{"FitsAt255Bytes", QString(255, QLatin1Char('a')), false},
                    LongTextCase{"RefusedAt256Bytes", QString(256, QLatin1Char('a')), true},
                    LongTextCase{"MultiByteCharactersCountAsBytes", QString(128, QChar(0x00E9)), true}),
    [](const testing::TestParamInfo<LongTextCase> &info) { return std::string(info.param.name); });

TEST_F(FileDBTest, AFailedReplaceLeavesWhatWasThereAndNoTemporaryFile)
{
    // A folder where the file should go: the new file cannot take its place.
    const QString name = Path("taken.dsc");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.dsc"));
    TFileDB db;
    FillProject(db);
    EXPECT_THROW(db.ReplaceFile(name), EFileDBWriteError);
    EXPECT_TRUE(QFileInfo(name).isDir());
    // QDir::Files leaves folders out, so the folder in the way is not listed and an empty list
    // means that no temporary file remained.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(FileDBTest, ReplacingAnOlderFormatFileWritesTheCurrentFormat)
{
    const QString name = Path("upgrade.dsc");
    // The older file is written with empty tables, so the two child regions found at the end can
    // only come from the save.
    WriteOlderFile(name, "160711");
    TFileDB db;
    FillProject(db);
    db.ReplaceFile(name);
    EXPECT_TRUE(TFileDB::IsCurrentVersion(name));
    TFileDB loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(loaded.Root()->GetChildCount(), 2);
}

// The security area's filler of a database file is random; the rest of an
// engine file is determined by its content.
QByteArray WithoutRandomFiller(QByteArray bytes)
{
    constexpr int kFillerPos = 2317 + 71;
    constexpr int kFillerSize = 256;
    // Zeroes bytes 2388 to 2643 and keeps the length, so offsets reported later are those of the
    // real file. A file too short to hold the filler is returned unchanged.
    if (bytes.size() >= kFillerPos + kFillerSize)
        bytes.replace(kFillerPos, kFillerSize, QByteArray(kFillerSize, '\0'));
    return bytes;
}

TEST_F(FileDBTest, ASmallProjectFileHasTheBytesOfItsFormat)
{
    TFileDB db;
    db.Root()->SetRegionName("All");
    TWindowItem *window =
        db.Root()->Content()->AddNewScript()->AddNewProgram("P")->AddNewWindow({0, 0, 64, 32}, TWindowItem::kAllKinds);
    TPlayItem *play = window->AddNewPlay();
    play->SetPlayItemType(16);
    play->SetCaption(QString::fromUtf8("T\xc3\xabxt"));
    play->SetInternalText("hello hello hello");
    const QString name = Path("small.dsc");
    db.ReplaceFile(name);

    const QByteArray actual = WithoutRandomFiller(ReadBytes(name));
    // The fixture is compared as it is stored, without the helper, so its own filler bytes must
    // already be zero. A deliberate change of the format needs a new fixture prepared in the same
    // way.
    const QByteArray expected = ReadBytes(testsupport::FixturesDir() + "/model/small_project.dsc");
    ASSERT_EQ(actual.size(), expected.size());
    qsizetype first = 0;
    // The sizes are known to be equal here, so one bound protects both arrays. Finding the first
    // difference gives an offset to look at instead of two dumps.
    while (first < actual.size() && actual[first] == expected[first])
        ++first;
    EXPECT_EQ(first, actual.size()) << "first differing byte at offset " << first;
}

// A save writes what saving in place and compacting writes, but for the
// random filler: every table's rows in one run, in table order. Rows that a
// save reaches in table order already lie so in a file saved in place, and
// compaction changes none of its bytes; rows it reaches otherwise are moved.
TEST_F(FileDBTest, AReplacedFileHasTheBytesOfAFileSavedInPlaceAndCompacted)
{
    // The flag tells whether the file saved in place is expected to equal its compacted copy
    // already.
    struct TCase {
        const char *Name;
        bool InTableOrder;
    };
    // With one window, the save goes through the tables once and writes the three plays one after
    // another. With every kind of item it comes back to a table after writing to others, so that
    // table's rows lie in several runs until compaction joins them.
    for (const TCase &c : {TCase{"one window", true}, TCase{"every kind of item", false}}) {
        TFileDB db;
        if (c.InTableOrder) {
            TWindowItem *window = db.Root()->Content()->AddNewScript()->AddNewProgram("P")->AddNewWindow(
                {0, 0, 64, 32}, TWindowItem::kAllKinds);
            for (int i = 0; i < 3; ++i)
                window->AddNewPlay()->SetInternalText(QStringLiteral("text %1").arg(i));
        } else {
            FillProject(db);
        }
        const QString replaced = Path(QStringLiteral("replaced %1.dsc").arg(c.Name));
        const QString inPlace = Path(QStringLiteral("in place %1.dsc").arg(c.Name));
        const QString compacted = Path(QStringLiteral("compacted %1.dsc").arg(c.Name));
        db.ReplaceFile(replaced);
        TFileDB::CreateEmptyFile(inPlace);
        db.SaveToFile(inPlace);
        // CompactFile changes the file it is given, so it works on a copy; the file saved in place
        // is still needed for the last comparison.
        ASSERT_TRUE(QFile::copy(inPlace, compacted));
        TFileDB::CompactFile(compacted);
        EXPECT_EQ(WithoutRandomFiller(ReadBytes(replaced)), WithoutRandomFiller(ReadBytes(compacted))) << c.Name;
        // Compares the outcome with the flag, so the second case fails if the files are equal.
        // Otherwise it would no longer show that compaction moves rows.
        EXPECT_EQ(WithoutRandomFiller(ReadBytes(inPlace)) == WithoutRandomFiller(ReadBytes(compacted)), c.InTableOrder)
            << c.Name;
    }
}

TEST_F(FileDBTest, AReplacedFileKeepsItsPermissions)
{
    const QString name = Path("shared.dsc");
    TFileDB db;
    db.ReplaceFile(name);
    // The first save created the file; only now does it get permissions of its own, which the
    // second save has to carry over to the file that takes its place.
    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    db.ReplaceFile(name);
    // The mask keeps the bits for owner (0x7000), group (0x0070) and others (0x0007). It drops
    // 0x0700, the bits for the current user, which Qt also reports and which depend on who runs
    // the test.
    EXPECT_EQ(QFile::permissions(name) & QFileDevice::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

}  // namespace
