// New play items: every kind made from an empty default store, the store's
// values taking over, the settings texts, the Fahrenheit texts of the
// calling code 1, the settings texts' fields, and AddFile by extension.
#include "workspace/new_items/new_play_items.h"

#include "core/default_parameter_settings.h"
#include "core/internal_inifile.h"
#include "model/model_errors.h"
#include "model/settings_schema.h"
#include "support/test_files.h"
#include "workspace/play_list/play_item_edit_panel.h"
#include "workspace/play_list/play_list_errors.h"
#include "workspace/support/play_list_fixture.h"

#include <QFile>
#include <QLocale>

namespace workspace {
namespace {

using model::TPlayItemType;


// Tests how play items are made and how they get into a window's play list. Make goes straight to
// TNewPlayItems, so a test can read starting values without the panel. The insertion tests go
// through panel_, where an existing file is inserted at once, a missing file opens the dialog
// registered for its kind, and a kind with no dialog throws. The default store and the default
// QLocale are reached globally, so a test changes them before it makes an item. Two case tables
// drive the parameterized tests: one of starting values, one of file extensions.
class NewItemsTest : public workspacetest::PlayListFixture {
protected:
    void SetUp() override
    {
        // The fixture is set up first, because the panel is built from the Window() and Services()
        // it provides.
        PlayListFixture::SetUp();
        panel_ = std::make_unique<TPlayItemEditPanel>(Window(), Services());
        panel_->Rebuild();
    }
    void TearDown() override
    {
        // The panel goes before the fixture's own TearDown, so it never outlives the window and
        // services it was built on.
        panel_.reset();
        // The default locale belongs to the whole process. Left on English/Canada by the calling
        // code test, it would turn the Celsius texts expected by other tests into Fahrenheit ones.
        QLocale::setDefault(QLocale::c());
        PlayListFixture::TearDown();
    }

    // Makes an item without inserting it: neither panel_ nor the play list takes part. The
    // argument is a path for the file kinds, but other kinds use it differently or ignore it, as
    // the table of defaults shows.
    std::unique_ptr<model::TPlayItem> Make(TPlayItemType kind, const QString &argument = QString())
    {
        const platform::TTranslator tr("TPlayItemEditPanel");
        return TNewPlayItems::Standard().Make(kind, argument, MakeNewItemContext(Services(), tr));
    }

    // Returns a reference into the global configuration, so a write here is seen by the next Make,
    // which reads the store through the context built for that call.
    core::TDefaultParameterSettings &Store() { return core::ConfigManager->DefaultParameterSettings(); }

    // Held by pointer so that SetUp can build it after the fixture and TearDown can destroy it
    // before the fixture.
    std::unique_ptr<TPlayItemEditPanel> panel_;
};

TEST_F(NewItemsTest, EveryKindHasItsDefaults)
{
    for (TPlayItemType kind : model::kPlayItemTypes) {
        const auto item = Make(kind);
        // An ASSERT rather than an EXPECT, since the next line dereferences the item. The streamed
        // number tells which kind of the loop failed.
        ASSERT_NE(item, nullptr) << int(kind);
        EXPECT_EQ(item->PlayItemType(), std::uint8_t(kind));
    }
}

// One row of the defaults table. The check joins its comparisons into a single bool, so a failure
// names the row through its text but not the value that differed.
struct DefaultsCase {
    TPlayItemType kind;
    std::function<bool(const model::TPlayItem &)> check;
    const char *what;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DefaultsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DefaultsCase &c, std::ostream *os) { *os << c.what; }

// WithParamInterface adds only the parameter; the test base class already comes from NewItemsTest,
// so TestWithParam would bring in a second one.
class NewItemDefaults : public NewItemsTest, public testing::WithParamInterface<DefaultsCase> {};

TEST_P(NewItemDefaults, FromAnEmptyStore)
{
    // Each kind gets the same path, which shows what the kind does with it: a video file takes
    // "clip" as its caption, a text item takes the whole path as its text, and a stream ignores it
    // in favour of its own address.
    const auto item = Make(GetParam().kind, QStringLiteral("/media/clip.mp4"));
    EXPECT_TRUE(GetParam().check(*item)) << GetParam().what;
}

using I = model::TPlayItem;
// Values are compared as the item stores them: colours as integers in item properties, but as
// "#RRGGBB" strings inside a settings text. A changed default needs a change in its row here.
INSTANTIATE_TEST_SUITE_P(
    Table, NewItemDefaults,
    testing::Values(
        DefaultsCase{TPlayItemType::VideoFile,
                     [](const I &i) {
                         return i.Caption() == "clip" && i.FileName() == "/media/clip.mp4" && i.AspectRatio() == 1 &&
                                i.EntrySpeed() == 0 && i.Orientation() == 1;
                     },
                     "video file"},
        DefaultsCase{TPlayItemType::VideoStream,
                     [](const I &i) {
                         return i.Caption().isEmpty() && i.FileName() == "mms://127.0.0.1:8080" && i.StayTime() == 600;
                     },
                     "video stream"},
        DefaultsCase{TPlayItemType::VideoSignal,
                     [](const I &i) { return i.Orientation() == 0 && i.MoveSpeed() == 1 && i.StayTime() == 600; },
                     "video signal"},
        DefaultsCase{TPlayItemType::ImageFile,
                     [](const I &i) {
                         return i.EntryEffect() == 1 && i.EntrySpeed() == 50 && i.AspectRatio() == 1 &&
                                i.StayTime() == 10;
                     },
                     "image"},
        DefaultsCase{TPlayItemType::TextFile,
                     [](const I &i) {
                         return i.Align() == 1 && i.FontName() == "Arial" && i.FontSize() == 28 &&
                                i.FontColor() == 16777215 && i.ShowOutline() && i.OutlineColor() == 65280 &&
                                i.MoveSpeed() == 50 && i.BackgroundColor1() == 0;
                     },
                     "text file"},
        DefaultsCase{TPlayItemType::Text,
                     [](const I &i) {
                         return i.InternalText() == "/media/clip.mp4" && i.MoveDirection() == 3 && i.StayTime() == 5;
                     },
                     "text"},
        DefaultsCase{TPlayItemType::MSExcelFile,
                     [](const I &i) { return i.RepeatTimes() == 0 && i.BackgroundColor1() == 12632256; }, "excel"},
        DefaultsCase{TPlayItemType::SubtitleTextFile,
                     [](const I &i) {
                         return i.EntrySpeed() == 1 && i.MoveDirection() == 1 && i.BackgroundColor1() == 8935451 &&
                                i.BackgroundColor2() == 5648140 && i.RepeatTimes() == 1 && i.PlayTime() == 10;
                     },
                     "subtitle"},
        DefaultsCase{TPlayItemType::MultiLineTextFile,
                     [](const I &i) {
                         // The regions have no properties on the item, so the settings text is
                         // parsed back. Reading with a default of 0 makes a missing key fail, as
                         // neither 2 nor 50 can come from the fallback.
                         core::TInternalInifile ini;
                         ini.SetText(i.InternalText());
                         return ini.ReadInteger("Region", "Count", 0) == 2 && ini.ReadInteger("Region1", "Top", 0) == 50 &&
                                i.EntrySpeed() == 0 && i.FontSize() == 28;
                     },
                     "multi-line"},
        DefaultsCase{TPlayItemType::Database,
                     [](const I &i) {
                         core::TInternalInifile ini;
                         ini.SetText(i.InternalText());
                         return i.Caption() == "Database" && ini.ReadInteger("General", "RefreshDelay", 0) == 5 &&
                                ini.ReadString("GridLine", "Color", "") == "#800000" &&
                                ini.ReadString("Item", "EvenLineColor", "") == "#FFFF00";
                     },
                     "database"},
        DefaultsCase{TPlayItemType::Clock,
                     [](const I &i) {
                         core::TInternalInifile ini;
                         ini.SetText(i.InternalText());
                         return i.Caption() == "Clock" && i.MoveSpeed() == 1 &&
                                ini.ReadString("TEXT", "OutlineColor", "") == "#00FF00" &&
                                ini.ReadString("TEXT", "Text", "") ==
                                    "%day%/%month%/%year% %week% %hour%:%minute% %ap%" &&
                                ini.ReadString("ANALOG", "Text2FontName", "") == "Arial" &&
                                ini.ReadString("ANALOG", "HourNeedleColor", "") == "#960000";
                     },
                     "clock"},
        DefaultsCase{TPlayItemType::Timer,
                     [](const I &i) {
                         return i.Caption() == "Timer" && i.FileName() == "45658" && i.FontSize() == 12 &&
                                i.InternalText() == "%d days, %h hours, %m minutes, %s seconds";
                     },
                     "timer"},
        DefaultsCase{TPlayItemType::Weather,
                     [](const I &i) {
                         core::TInternalInifile ini;
                         ini.SetText(i.InternalText());
                         // ShowImage is read with false as the fallback, so a text without the key
                         // fails. The content is compared by its beginning only, which leaves the
                         // lines after the temperature untested here.
                         return i.Caption() == "Weather" && i.FileName() == "http://weather.quorvantis.example" &&
                                ini.ReadBool("Weather", "ShowImage", false) &&
                                ini.ReadString("Weather", "Content", "")
                                    .startsWith(QStringLiteral("City: %city%\r\nCondition: %condition%\r\n"
                                                               "Temperature: %temperature%\u00B0C\r\n"));
                     },
                     "weather"},
        DefaultsCase{TPlayItemType::Sensor,
                     [](const I &i) {
                         // Nothing formats this string, so the doubled sign in "%humidity%%" is
                         // literal: the placeholder %humidity% followed by a percent sign.
                         return i.InternalText() ==
                                QStringLiteral("Temperature: %temperature%\u00B0C, Humidity: %humidity%%, "
                                               "Brightness: %brightness%");
                     },
                     "sensor"},
        DefaultsCase{TPlayItemType::Pis,
                     [](const I &i) { return i.Caption() == "/media/clip.mp4" && i.FileName() == "/media/clip.mp4"; },
                     "pis"}));

TEST_F(NewItemsTest, StoredDefaultsTakeOver)
{
    // The first argument selects a group of defaults: values written under 20 come out in the
    // subtitle, those under 25 in the clock. The writes have to come before Make, because an item
    // takes its values when it is made.
    Store().WriteInteger(20, "FontSize", 40);
    Store().WriteString(20, "FontName", "Verdana");
    Store().WriteBool(20, "ShowOutline", false);
    // The keys the clock dialog's "Save as Default Parameter" writes.
    Store().WriteInteger(25, "TextOutlineColor", 255);
    Store().WriteBool(25, "TextShowOutline", false);
    const auto subtitle = Make(TPlayItemType::SubtitleTextFile);
    EXPECT_EQ(subtitle->FontSize(), 40);
    EXPECT_EQ(subtitle->FontName(), "Verdana");
    EXPECT_FALSE(subtitle->ShowOutline());
    core::TInternalInifile clock;
    clock.SetText(Make(TPlayItemType::Clock)->InternalText());
    // The stored integer has red in its lowest byte: 255 is 0x0000FF and becomes "#FF0000".
    // Reading the number as red-green-blue would give "#0000FF" instead.
    EXPECT_EQ(clock.ReadString("TEXT", "OutlineColor", ""), "#FF0000");
    // The fallback is true, so false can only come from the text itself.
    EXPECT_FALSE(clock.ReadBool("TEXT", "ShowOutline", true));
}

// The section and key of each key line after the first section header.
std::vector<std::pair<QString, QString>> KeyLines(const QString &text)
{
    // For "[Region1]", "Top=50" this gives the pair Region1 and Top. Text with no header, such as
    // a plain path, gives an empty list, because section is never set.
    std::vector<std::pair<QString, QString>> lines;
    QString section;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        // Tested before the '=' branch, so a bracketed line counts as a header even if it contains
        // '='. Dropping two characters from "[Region1]" leaves "Region1".
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (!section.isEmpty() && line.contains(QLatin1Char('=')))
            lines.emplace_back(section, line.left(line.indexOf(QLatin1Char('='))).trimmed());
    }
    return lines;
}

// Tells whether the schema knows this key in this section, ignoring case. A numbered field stands
// for a family of sections, so its section name is a pattern with %1 in place of the number.
bool HoldsField(const model::TSettingsSchema &schema, const QString &section, const QString &key)
{
    for (const model::TSettingField &field : schema.Fields) {
        if (key.compare(QLatin1String(field.Key), Qt::CaseInsensitive) != 0)
            continue;
        const QString pattern = QString::fromLatin1(field.Section);
        if (!field.Numbered && section.compare(pattern, Qt::CaseInsensitive) == 0)
            return true;
        // With a pattern like "Region%1" the prefix is "Region". Section "Region2" leaves "2",
        // which parses, so it matches; "Region" leaves an empty string and "RegionX" leaves "X",
        // and both fail in toUInt.
        const QString prefix = pattern.left(pattern.indexOf(QStringLiteral("%1")));
        bool number = false;
        if (field.Numbered && section.startsWith(prefix, Qt::CaseInsensitive))
            section.mid(prefix.size()).toUInt(&number);
        // A failed match does not end the search, since the same key may occur in several sections
        // of the schema.
        if (number)
            return true;
    }
    return false;
}

TEST_F(NewItemsTest, ANewSettingsTextHoldsOnlyTheFieldsOfItsKindsSchema)
{
    for (TPlayItemType kind : model::kPlayItemTypes) {
        const auto item = Make(kind, QStringLiteral("/media/clip.mp4"));
        const auto lines = KeyLines(item->InternalText());
        const model::TSettingsSchema *schema = model::FindSettingsSchema(model::PlayItemTypeCode(kind));
        // A kind without a schema must not produce key lines at all. Going on to the next kind
        // also keeps the null pointer from being dereferenced below.
        if (!schema) {
            EXPECT_TRUE(lines.empty()) << int(kind);
            continue;
        }
        // Without this, a settings text that came out empty would pass, as the loop below would
        // have nothing to check.
        EXPECT_FALSE(lines.empty()) << int(kind);
        for (const auto &[section, key] : lines)
            EXPECT_TRUE(HoldsField(*schema, section, key))
                << int(kind) << " " << section.toStdString() << " " << key.toStdString();
    }
}

TEST_F(NewItemsTest, CallingCodeOneShowsFahrenheitUntranslated)
{
    // Set before Make, which has no locale argument. QLocale() in the next line picks up this
    // default too, whereas the German locale is passed explicitly and leaves the default alone.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
    EXPECT_TRUE(HasCallingCode1(QLocale()));
    EXPECT_FALSE(HasCallingCode1(QLocale(QLocale::German, QLocale::Germany)));
    // Both parts change together: the placeholder gains ":fahrenheit" and the unit becomes F.
    // Changing the unit alone would label a Celsius reading wrongly.
    EXPECT_EQ(Make(TPlayItemType::Sensor)->InternalText(),
              QStringLiteral("Temperature: %temperature:fahrenheit%\u00B0F, Humidity: %humidity%%, Brightness: "
                             "%brightness%"));
    core::TInternalInifile weather;
    weather.SetText(Make(TPlayItemType::Weather)->InternalText());
    EXPECT_TRUE(weather.ReadString("Weather", "Content", "").contains(QStringLiteral("%temperature:fahrenheit%\u00B0F")));
}

TEST_F(NewItemsTest, ACaptionKeepsFiftyCharacters)
{
    const QString name = QString(60, QLatin1Char('n'));
    // The directory and extension are removed before the limit applies: 60 letters are cut to 50.
    // In the next case only the last extension goes, so "a.b.avi" keeps "a.b".
    EXPECT_EQ(TNewPlayItems::FileCaption("/media/" + name + ".avi"), QString(50, QLatin1Char('n')));
    EXPECT_EQ(TNewPlayItems::FileCaption("/media/a.b.avi"), "a.b");
}

// An empty kind means that the file must be refused.
struct ExtensionCase {
    const char *file;
    std::optional<TPlayItemType> kind;
};

class AddFileByExtension : public NewItemsTest, public testing::WithParamInterface<ExtensionCase> {};

TEST_P(AddFileByExtension, PicksTheKind)
{
    const ExtensionCase &c = GetParam();
    // Asked with the bare name before the file is written, so the kind has to follow from the name
    // and not from the content.
    EXPECT_EQ(TNewPlayItems::KindOfFile(QString::fromLatin1(c.file)), c.kind) << c.file;
    const QString path = TempPath(QString::fromLatin1(c.file));
    testsupport::WriteFile(path, "x");
    if (!c.kind) {
        try {
            panel_->AddFile(path, -1);
            // Reached only if AddFile did not throw. ADD_FAILURE records the failure without
            // leaving the test, so the count below is still checked.
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const EUnsupportedFile &e) {
            // The message carries the full path as passed in, not just the file name.
            EXPECT_EQ(e.Message(), QStringLiteral("Not support this file format: [%1].").arg(path));
        }
        EXPECT_EQ(Window().GetPlayCount(), 0);
        // Leaves here because the checks below dereference c.kind, which is empty for a refused
        // file.
        return;
    }
    panel_->AddFile(path, -1);
    ASSERT_EQ(Window().GetPlayCount(), 1);
    EXPECT_EQ(Window().GetPlay(0)->PlayItemType(), std::uint8_t(*c.kind));
    EXPECT_EQ(Window().GetPlay(0)->FileName(), path);
    QFile::remove(path);
}

// Mixed-case names such as "Clip.MP4" and "a.JPEG" show that case is ignored. A GIF has a kind of
// its own, apart from other images, and a name without an extension is refused like an unsupported
// one.
INSTANTIATE_TEST_SUITE_P(
    Table, AddFileByExtension,
    testing::Values(ExtensionCase{"Clip.MP4", TPlayItemType::VideoFile}, ExtensionCase{"a.mpeg", TPlayItemType::VideoFile},
                    ExtensionCase{"a.M4V", TPlayItemType::VideoFile}, ExtensionCase{"a.mov", TPlayItemType::VideoFile},
                    ExtensionCase{"a.rmvb", TPlayItemType::VideoFile}, ExtensionCase{"a.swf", TPlayItemType::FlashFile},
                    ExtensionCase{"a.JPEG", TPlayItemType::ImageFile}, ExtensionCase{"a.bmp", TPlayItemType::ImageFile},
                    ExtensionCase{"a.gif", TPlayItemType::GifImageFile}, ExtensionCase{"a.txt", TPlayItemType::TextFile},
                    ExtensionCase{"a.docx", TPlayItemType::MSWordFile}, ExtensionCase{"a.rtf", TPlayItemType::MSWordFile},
                    ExtensionCase{"a.xlsx", TPlayItemType::MSExcelFile}, ExtensionCase{"notes.pdf", std::nullopt},
                    ExtensionCase{"a.ppt", std::nullopt}, ExtensionCase{"noextension", std::nullopt}));

TEST_F(NewItemsTest, AnExistingFileGoesInWithoutADialog)
{
    const QString path = TempPath("Clip.MP4");
    testsupport::WriteFile(path, "x");
    // This opener exists to fail the test if it is called: an existing file must be inserted
    // without asking.
    RegisterOpener(TPlayItemType::VideoFile, [](model::TPlayItem *) -> bool {
        ADD_FAILURE() << "dialog opened";
        return false;
    });
    EXPECT_TRUE(panel_->NewItem(TPlayItemType::VideoFile, path, -1));
    ASSERT_EQ(Window().GetPlayCount(), 1);
    EXPECT_EQ(Window().GetPlay(0)->Caption(), "Clip");
    // The panel's tiles follow the play list without a call to Rebuild here.
    EXPECT_EQ(panel_->TileCount(), 1);
    QFile::remove(path);
}

TEST_F(NewItemsTest, AMissingFileOpensTheDialogWithTheDefaultsAndCancelInsertsNothing)
{
    // Starts at a value the default cannot have, so if the dialog is never opened the comparison
    // with 10 fails.
    int stayTime = -1;
    RegisterOpener(TPlayItemType::ImageFile, [&](model::TPlayItem *play) {
        stayTime = play->StayTime();
        return false;
    });
    EXPECT_FALSE(panel_->NewItem(TPlayItemType::ImageFile, TempPath("missing.png"), -1));
    EXPECT_EQ(stayTime, 10);
    EXPECT_EQ(Window().GetPlayCount(), 0);
}

TEST_F(NewItemsTest, AConfirmedDialogInsertsAtTheIndex)
{
    AddPlay(TPlayItemType::Clock, "A");
    AddPlay(TPlayItemType::Clock, "B");
    RegisterOpener(TPlayItemType::Web, [](model::TPlayItem *play) {
        play->SetCaption("W");
        return true;
    });
    // With A and B in place, index 1 puts the new item between them; appending would have left B
    // at 1. The caption set in the dialog arrives with the item, and the stay time of 600 shows
    // that untouched defaults do too.
    EXPECT_TRUE(panel_->NewItem(TPlayItemType::Web, QString(), 1));
    EXPECT_EQ(Window().GetPlay(1)->Caption(), "W");
    EXPECT_EQ(Window().GetPlay(1)->StayTime(), 600);
}

TEST_F(NewItemsTest, WithoutADialogTheKindsMessageRisesAndNothingIsInserted)
{
    // No opener is registered for this kind, so NewItem throws instead of returning false as it
    // does for a cancelled dialog.
    EXPECT_THROW(panel_->NewItem(TPlayItemType::Noise, QString(), -1), model::EEditorMissing);
    EXPECT_EQ(Window().GetPlayCount(), 0);
}

}  // namespace
}  // namespace workspace
