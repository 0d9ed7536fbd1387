// The related-play dialog: its window entries, the window rule, New, Edit,
// Delete and Move on its deep copies, what OK and Cancel hand back, and the
// creation table of new related items against a default-parameter file.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/config_manager.h"
#include "core/default_parameter_settings.h"
#include "core/internal_inifile.h"
#include "core/misc_settings.h"
#include "editors/dialogs/new_related_plays.h"
#include "editors/dialogs/related_play_edit_form.h"
#include "editors/support/editors_fixture.h"
#include "platform/translator.h"
#include "workspace/new_items/new_play_items.h"

namespace editorstest {
namespace {

using editors::TRelatedPlayEditForm;
using model::TPlayItem;
using model::TPlayItemType;

// Tests the related-play dialog and the table that creates its new items. The dialog tests pass
// plays_ and a window index through Run(), which queues an action for the open form; the form
// edits deep copies, and just its OK writes the list and index back. Index 0 means no window, and
// a list cannot exist without one. The creation tests need no dialog: they call Make() with a
// context built on the default-parameter store and compare the items with stored values, fallbacks
// or the play list's own creation table.
class RelatedPlayTest : public EditorsFixture {
protected:
    void SetUp() override
    {
        EditorsFixture::SetUp();
        // New and Edit open the dialog registered for the item's kind, so both kinds used in these
        // tests get the test dialog.
        RegisterTestKind(TPlayItemType::Weather);
        RegisterTestKind(TPlayItemType::Clock);
        for (const char *caption : {"One", "Two", "Three"}) {
            plays_.push_back(std::make_unique<TPlayItem>());
            plays_.back()->SetPlayItemType(model::PlayItemTypeCode(TPlayItemType::Clock));
            plays_.back()->SetCaption(caption);
            plays_.back()->SetFileName(QStringLiteral("%1.clock").arg(caption));
        }
        // Only Two has a period, which makes it possible to follow that item through editing and
        // moving.
        plays_[1]->AddPeriod(std::make_unique<model::TPlayPeriodItem>());
    }

    // The index and plays_ are both input and output: the dialog starts from them, and after OK
    // they hold its result. The return value tells whether OK was pressed.
    bool Run(int &index, std::function<void(TRelatedPlayEditForm *)> action)
    {
        WhenShown<TRelatedPlayEditForm>(action);
        return editors::ExecuteRelatedPlayEditForm(nullptr, ProgramWindow(0), index, plays_);
    }

    // Puts each row into one string, caption|type|file, so that a whole list can be compared at
    // once.
    static QStringList Rows(TRelatedPlayEditForm *form)
    {
        auto *list = Child<QTableWidget>(form, "lsv1");
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->item(row, 0)->text() + '|' + list->item(row, 1)->text() + '|' + list->item(row, 2)->text();
        return rows;
    }

    static void Select(TRelatedPlayEditForm *form, int row) { Child<QTableWidget>(form, "lsv1")->selectRow(row); }

    static int Selected(TRelatedPlayEditForm *form)
    {
        const auto items = Child<QTableWidget>(form, "lsv1")->selectedItems();
        // The cells of a selected row share its number, so the first will do; -1 means that
        // nothing is selected.
        return items.isEmpty() ? -1 : items.first()->row();
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (const auto &play : plays_)
            captions << play->Caption();
        return captions;
    }

    model::TPlayItemCopies plays_;
};

TEST_F(RelatedPlayTest, WindowEntriesNameEachWindowOfTheProgram)
{
    int index = 2;
    Run(index, [](TRelatedPlayEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Related Play...");
        auto *windows = Child<QComboBox>(form, "cbo1");
        QStringList entries;
        for (int i = 0; i < windows->count(); ++i)
            entries << windows->itemText(i);
        // The empty first entry stands for no window, so entry n is the program's n-th window. The
        // numbers are left, top, width and height: B starts at 640, where A ends.
        EXPECT_EQ(entries, (QStringList{"", "Window A (0,0,640,480)", "Window B (640,0,384,200)",
                                        "Window C (640,200,384,568)"}));
        EXPECT_EQ(windows->currentIndex(), 2);
        EXPECT_EQ(Rows(form), (QStringList{"One|Clock|One.clock", "Two|Clock|Two.clock", "Three|Clock|Three.clock"}));
        Grab(form, "related_play_dialog");
        form->CancelButton()->click();
    });
}

TEST_F(RelatedPlayTest, ChoosingNoWindowRemovesEveryItem)
{
    int index = 2;
    EXPECT_TRUE(Run(index, [](TRelatedPlayEditForm *form) {
        auto *windows = Child<QComboBox>(form, "cbo1");
        windows->setCurrentIndex(0);
        // The list is emptied in answer to the user's choice, which activated() stands for;
        // setCurrentIndex() does not emit it.
        windows->activated(0);
        EXPECT_TRUE(Rows(form).isEmpty());
        EXPECT_FALSE(Child<QPushButton>(form, "btn1")->isEnabled());
        EXPECT_FALSE(Child<QTableWidget>(form, "lsv1")->isEnabled());
        form->OkButton()->click();
    }));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(plays_.empty());
}

TEST_F(RelatedPlayTest, ItemsWithoutARelatedWindowOpenAsAnEmptyList)
{
    // Three items with index 0 contradict the rule that items need a window. The dialog drops them
    // when it opens, and OK hands back the empty list.
    int index = 0;
    EXPECT_TRUE(Run(index, [](TRelatedPlayEditForm *form) {
        EXPECT_TRUE(Rows(form).isEmpty());
        EXPECT_FALSE(Child<QPushButton>(form, "btn2")->isEnabled());
        form->OkButton()->click();
    }));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(plays_.empty());
}

TEST_F(RelatedPlayTest, AnIndexNamingNoWindowIsKeptNotStoredAsMinusOne)
{
    // The program has three windows, so 9 matches no entry and the box shows none. That differs
    // from entry 0: the items stay, and OK must return the old 9 and not the box's -1.
    int index = 9;
    EXPECT_TRUE(Run(index, [](TRelatedPlayEditForm *form) {
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentIndex(), -1);
        EXPECT_TRUE(Child<QTableWidget>(form, "lsv1")->isEnabled());
        EXPECT_EQ(Rows(form).size(), 3);
        form->OkButton()->click();
    }));
    EXPECT_EQ(index, 9);
    EXPECT_EQ(Captions(), (QStringList{"One", "Two", "Three"}));
}

TEST_F(RelatedPlayTest, NewEditDeleteAndMoveActOnTheCopiesUntilOk)
{
    // Compared later as an address and not followed, because OK may already have destroyed the
    // object.
    const TPlayItem *first = plays_[0].get();
    int index = 1;
    const bool confirmed = Run(index, [this](TRelatedPlayEditForm *form) {
        // New: the kind's defaults, then its dialog over the related window.
        WhenShown<TTestPlayEditForm>([this](TTestPlayEditForm *dialog) {
            // The default caption of a new weather item is in place before the dialog opens.
            EXPECT_EQ(Child<QLineEdit>(dialog, "edt1")->text(), "Weather");
            EXPECT_EQ(dialog->WindowItem(), ProgramWindow(0));
            dialog->FileNameField()->SetFileName("dynamic://weather.xml");
            // Set after the file name, whose change would otherwise replace the caption with
            // weather.
            Child<QLineEdit>(dialog, "edt1")->setText("Forecast");
            dialog->OkButton()->click();
        });
        form->KindMenu()->findChild<QAction *>("NewWeatherPlay")->trigger();
        // A refused new item is not added.
        WhenShown<TTestPlayEditForm>([](TTestPlayEditForm *dialog) { dialog->CancelButton()->click(); });
        form->KindMenu()->findChild<QAction *>("NewClockPlay")->trigger();
        // Three originals plus Forecast; the cancelled clock has left no row behind.
        EXPECT_EQ(Rows(form).size(), 4);
        EXPECT_EQ(Rows(form)[3], "Forecast|Weather|dynamic://weather.xml");

        // Edit refreshes the row; the copy keeps its own periods.
        Select(form, 1);
        WhenShown<TTestPlayEditForm>([](TTestPlayEditForm *dialog) {
            // Shows that the dialog received the copy of Two with its period, not an empty item.
            EXPECT_EQ(dialog->Periods().size(), 1u);
            dialog->FileNameField()->SetFileName("local://two.xml");
            dialog->OkButton()->click();
        });
        Child<QPushButton>(form, "btn2")->click();
        // The new caption, two, was derived from the file name and shows in the row without
        // reopening the list.
        EXPECT_EQ(Rows(form)[1], "two|Clock|local://two.xml");

        // Move Up on the first and Move Down on the last do nothing.
        Select(form, 0);
        Child<QPushButton>(form, "btn4")->click();
        EXPECT_EQ(Selected(form), 0);
        // One and two change places, and the selection moves with One to row 1, so repeated clicks
        // keep moving the same item.
        Child<QPushButton>(form, "btn5")->click();
        EXPECT_EQ(Selected(form), 1);
        Select(form, 3);
        Child<QPushButton>(form, "btn5")->click();
        EXPECT_EQ(Selected(form), 3);
        // Forecast moves above Three. The order is now two, One, Forecast, Three.
        Child<QPushButton>(form, "btn4")->click();
        EXPECT_EQ(Selected(form), 2);

        // Row 3 is Three after the moves, so this is the item that Delete removes.
        Select(form, 3);
        Child<QPushButton>(form, "btn3")->click();
        EXPECT_EQ(Rows(form), (QStringList{"two|Clock|local://two.xml", "One|Clock|One.clock",
                                           "Forecast|Weather|dynamic://weather.xml"}));
        // No activated() here: OK reads the entry that is current at that moment.
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(3);
        form->OkButton()->click();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Captions(), (QStringList{"two", "One", "Forecast"}));
    // One is at position 1 now, but as the dialog's copy and not as the object that was passed in.
    EXPECT_NE(plays_[1].get(), first);
    // The period of Two has survived the edit, the move and the handing back.
    EXPECT_EQ(plays_[0]->GetPeriodCount(), 1);
    EXPECT_EQ(plays_[2]->PlayItemType(), model::PlayItemTypeCode(TPlayItemType::Weather));
}

TEST_F(RelatedPlayTest, CancelLeavesTheCallersListAfterAnyChange)
{
    const TPlayItem *first = plays_[0].get();
    int index = 1;
    const bool confirmed = Run(index, [](TRelatedPlayEditForm *form) {
        WhenShown<TTestPlayEditForm>([](TTestPlayEditForm *dialog) {
            dialog->FileNameField()->SetFileName("dynamic://a.xml");
            dialog->OkButton()->click();
        });
        // Calls the method directly instead of going through the menu. It runs the item's dialog,
        // so the action above has to be queued first.
        form->NewPlay(TPlayItemType::Weather);
        Select(form, 0);
        form->DeleteSelectedPlay();
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(2);
        form->CancelButton()->click();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Captions(), (QStringList{"One", "Two", "Three"}));
    // Equal captions could also come from a rebuilt list; the same address shows that the caller's
    // objects were not replaced.
    EXPECT_EQ(plays_[0].get(), first);
}

// A new related item of each kind, its fields from a default-parameter file.
struct CreationCase {
    TPlayItemType kind;
    const char *key;
    int stored;
    // The getter to read, given apart from the key because the two names often differ: Mute is
    // kept in EntrySpeed, for example.
    int (*field)(const TPlayItem &);
    // The value expected while the store has no such key.
    int fallback;
};

// These wrappers give the getters one plain signature, which the table's function pointer needs.
int AspectRatio(const TPlayItem &i) { return i.AspectRatio(); }
int EntrySpeed(const TPlayItem &i) { return i.EntrySpeed(); }
int EntryEffect(const TPlayItem &i) { return i.EntryEffect(); }
int Orientation(const TPlayItem &i) { return i.Orientation(); }
int MoveSpeed(const TPlayItem &i) { return i.MoveSpeed(); }
int StayTime(const TPlayItem &i) { return i.StayTime(); }
int PlayTime(const TPlayItem &i) { return i.PlayTime(); }
int RepeatTimes(const TPlayItem &i) { return i.RepeatTimes(); }
int MoveDirection(const TPlayItem &i) { return i.MoveDirection(); }
int Align(const TPlayItem &i) { return i.Align(); }
int FontSize(const TPlayItem &i) { return i.FontSize(); }
int FontColor(const TPlayItem &i) { return i.FontColor(); }
int Background1(const TPlayItem &i) { return i.BackgroundColor1(); }
int Background2(const TPlayItem &i) { return i.BackgroundColor2(); }

// Kinds reuse the item's general fields: VideoSource goes to Orientation, Channel and Style to
// MoveSpeed, ScaleType to RepeatTimes. In each row the stored value differs from the fallback, or
// the row would prove nothing. A stored 0, as for AspectRatio, checks that zero is not mistaken
// for a missing key.
const CreationCase kCreation[] = {
    {TPlayItemType::VideoFile, "AspectRatio", 0, AspectRatio, 1},
    {TPlayItemType::VideoFile, "Mute", 1, EntrySpeed, 0},
    {TPlayItemType::VideoFile, "Orientation", 3, Orientation, 1},
    {TPlayItemType::VideoStream, "StayTime", 60, StayTime, 600},
    {TPlayItemType::VideoSignal, "VideoSource", 2, Orientation, 0},
    {TPlayItemType::VideoSignal, "Channel", 9, MoveSpeed, 1},
    {TPlayItemType::FlashFile, "PlayTime", 30, PlayTime, 10},
    {TPlayItemType::FlashFile, "RepeatTimes", 4, RepeatTimes, 1},
    {TPlayItemType::Web, "StayTime", 90, StayTime, 600},
    {TPlayItemType::ImageFile, "EntryEffect", 5, EntryEffect, 1},
    {TPlayItemType::ImageFile, "EntrySpeed", 70, EntrySpeed, 50},
    {TPlayItemType::GifImageFile, "AspectRatio", 0, AspectRatio, 1},
    {TPlayItemType::TextFile, "Align", 2, Align, 1},
    {TPlayItemType::TextFile, "BackgroundColor", 255, Background1, 0},
    {TPlayItemType::Text, "MoveDirection", 1, MoveDirection, 3},
    {TPlayItemType::Text, "StayTime", 8, StayTime, 5},
    {TPlayItemType::MSWordFile, "BackgroundColor", 0, Background1, 12632256},
    {TPlayItemType::MSExcelFile, "ScaleType", 1, RepeatTimes, 0},
    {TPlayItemType::MSExcelFile, "MoveSpeed", 20, MoveSpeed, 50},
    {TPlayItemType::SubtitleTextFile, "BackgroundColor1", 1, Background1, 8935451},
    {TPlayItemType::SubtitleTextFile, "BackgroundColor2", 2, Background2, 5648140},
    {TPlayItemType::RSSText, "MoveDirection", 4, MoveDirection, 1},
    {TPlayItemType::RSSText, "FontSize", 40, FontSize, 28},
    {TPlayItemType::Clock, "Style", 0, MoveSpeed, 1},
    {TPlayItemType::Timer, "FontSize", 18, FontSize, 12},
    {TPlayItemType::Weather, "FontColor", 65280, FontColor, 16777215},
    {TPlayItemType::Sensor, "StayTime", 15, StayTime, 10},
};

TEST_F(RelatedPlayTest, NewRelatedItemsReadTheDefaultParameterFile)
{
    core::TConfigManager &config = *core::ConfigManager;
    const platform::TTranslator translator("TRelatedPlayEditForm");
    // One context serves both passes. It is built before the values are stored, so the second pass
    // also shows that Make() reads the store at the time of the call.
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator,
                                             config.MiscSettings().WeatherServer, false, 45658};
    // Has to run before anything is written, because it expects the fallbacks.
    for (const CreationCase &c : kCreation) {
        const auto item = editors::NewRelatedPlays().Make(c.kind, QString(), context);
        // Stops at a kind without an entry, since the next line follows the pointer.
        ASSERT_TRUE(item) << c.key;
        EXPECT_EQ(c.field(*item), c.fallback) << int(c.kind) << " " << c.key;
    }
    // Writes all rows before the first is read again, so an entry that reads another row's key can
    // show up. The section is the kind's type code.
    for (const CreationCase &c : kCreation)
        config.DefaultParameterSettings().WriteInteger(model::PlayItemTypeCode(c.kind), c.key, c.stored);
    for (const CreationCase &c : kCreation) {
        const auto item = editors::NewRelatedPlays().Make(c.kind, QString(), context);
        EXPECT_EQ(c.field(*item), c.stored) << int(c.kind) << " " << c.key;
        EXPECT_EQ(item->PlayItemType(), model::PlayItemTypeCode(c.kind));
    }
    // Every kind of the menu has an entry.
    for (const editors::TRelatedPlayKind &kind : editors::kRelatedPlayKinds)
        EXPECT_TRUE(editors::NewRelatedPlays().Find(model::PlayItemTypeCode(kind.Kind))) << kind.Name;
}

// The key lines of a settings text, in order.
QStringList KeyLines(const QString &text)
{
    QStringList keys;
    // The text uses CRLF line ends. Lines without an equals sign, such as section headings, are
    // skipped, so a key that occurs in two sections appears twice.
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        if (line.contains(QLatin1Char('=')))
            keys << line.left(line.indexOf(QLatin1Char('='))).trimmed();
    return keys;
}

TEST_F(RelatedPlayTest, RelatedDatabaseAndClockTextsAreThePlayListsWithoutLineBackgroundsAndOutline)
{
    core::TConfigManager &config = *core::ConfigManager;
    const platform::TTranslator translator("TRelatedPlayEditForm");
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator, "http://127.0.0.1:1",
                                             false, 45658};
    struct Case {
        TPlayItemType kind;
        QStringList leftOut;
    };
    // The keys that the play list's text has and the related item's text lacks, for each of the
    // two kinds.
    for (const Case &c : {Case{TPlayItemType::Database, {"OddLineBackground", "EvenLineBackground"}},
                          Case{TPlayItemType::Clock, {"ShowOutline", "OutlineColor"}}}) {
        const QString related = editors::NewRelatedPlays().Make(c.kind, QString(), context)->InternalText();
        const QString list = workspace::TNewPlayItems::Standard().Make(c.kind, QString(), context)->InternalText();
        QStringList expected = KeyLines(list);
        // Guards the comparison: two empty texts would otherwise count as equal.
        ASSERT_GT(expected.size(), 20) << int(c.kind);
        // Each removal must find its key exactly once. A result of 0 would mean that the play list
        // no longer writes the key and this table is out of date.
        for (const QString &key : c.leftOut)
            EXPECT_EQ(expected.removeAll(key), 1) << key.toStdString();
        // Compares the names and their order, not the values.
        EXPECT_EQ(KeyLines(related), expected) << int(c.kind);
    }
}

TEST_F(RelatedPlayTest, NewRelatedItemsOfTheTextKindsGetTheirTexts)
{
    core::TConfigManager &config = *core::ConfigManager;
    // The numbers are type codes used as section names: 27 is read by the weather item, 23 by the
    // database item and 25 by the clock.
    config.DefaultParameterSettings().WriteString(27, "City", "Lisbon");
    config.DefaultParameterSettings().WriteInteger(23, "RefreshDelay", 9);
    config.DefaultParameterSettings().WriteString(25, "TextFontName", "Tahoma");
    const platform::TTranslator translator("TRelatedPlayEditForm");
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator, "http://127.0.0.1:1",
                                             false, 45658};
    // Makes a fresh item on each call, so no check depends on an earlier one.
    const auto make = [&](TPlayItemType kind) { return editors::NewRelatedPlays().Make(kind, QString(), context); };

    const auto weather = make(TPlayItemType::Weather);
    EXPECT_EQ(weather->Caption(), "Weather");
    // A new weather item takes the context's weather server as its file name.
    EXPECT_EQ(weather->FileName(), "http://127.0.0.1:1");
    const auto listWeather = workspace::TNewPlayItems::Standard().Make(TPlayItemType::Weather, QString(), context);
    // Both creation tables have to give the same text for this kind, without the left-out keys of
    // the clock and database kinds.
    EXPECT_EQ(weather->InternalText(), listWeather->InternalText());
    core::TInternalInifile ini;
    ini.SetText(weather->InternalText());
    EXPECT_EQ(ini.ReadString("Weather", "City", ""), "Lisbon");
    // The placeholder has to stay in the text unreplaced when the item is created.
    EXPECT_TRUE(ini.ReadString("Weather", "Content", "").contains("%temperature%"));

    const auto sensor = make(TPlayItemType::Sensor);
    EXPECT_EQ(sensor->InternalText(),
              workspace::TNewPlayItems::Standard().Make(TPlayItemType::Sensor, QString(), context)->InternalText());
    EXPECT_TRUE(sensor->InternalText().contains("%humidity%"));
    // Unlike weather and timer items, a new sensor item starts without a caption.
    EXPECT_EQ(sensor->Caption(), "");

    const auto timer = make(TPlayItemType::Timer);
    EXPECT_EQ(timer->Caption(), "Timer");
    EXPECT_EQ(timer->InternalText(), "%d days, %h hours, %m minutes, %s seconds");

    // The reader is used again; SetText() loads the next item's text before its keys are read.
    ini.SetText(make(TPlayItemType::Database)->InternalText());
    EXPECT_EQ(ini.ReadInteger("General", "RefreshDelay", 0), 9);
    EXPECT_EQ(ini.ReadString("Item", "EvenLineColor", ""), "#FFFF00");
    EXPECT_EQ(ini.ReadString("GridLine", "Color", ""), "#800000");
    ini.SetText(make(TPlayItemType::Clock)->InternalText());
    // Stored as TextFontName but written as FontName in the TEXT section: the prefix of the stored
    // key becomes the section.
    EXPECT_EQ(ini.ReadString("TEXT", "FontName", ""), "Tahoma");
    EXPECT_EQ(ini.ReadString("ANALOG", "Text2FontSize", ""), "12");
    EXPECT_EQ(make(TPlayItemType::VideoStream)->FileName(), "mms://127.0.0.1:8080");
}

TEST_F(RelatedPlayTest, ANewRelatedClockReadsTheTextBackgroundTheClockDialogSaves)
{
    core::TConfigManager &config = *core::ConfigManager;
    // The key the clock dialog's "Save as Default Parameter" writes for the text's background colour.
    config.DefaultParameterSettings().WriteInteger(25, "TextBackgroundColor", 255);
    const platform::TTranslator translator("TRelatedPlayEditForm");
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator, "http://127.0.0.1:1",
                                             false, 45658};
    core::TInternalInifile related;
    related.SetText(editors::NewRelatedPlays().Make(TPlayItemType::Clock, QString(), context)->InternalText());
    core::TInternalInifile listed;
    listed.SetText(workspace::TNewPlayItems::Standard().Make(TPlayItemType::Clock, QString(), context)->InternalText());
    EXPECT_EQ(related.ReadString("TEXT", "BackgroundColor", ""), "#FF0000");
    // The play list's clock has to read the same key, or one saved default would colour the two
    // clocks differently.
    EXPECT_EQ(listed.ReadString("TEXT", "BackgroundColor", ""), "#FF0000");
}

TEST_F(RelatedPlayTest, TypeTextsByKind)
{
    const platform::TTranslator translator("TRelatedPlayEditForm");
    EXPECT_EQ(editors::GetPlayItemTypeText(1, translator), "Video File");
    EXPECT_EQ(editors::GetPlayItemTypeText(19, translator), "MS Excel File");
    EXPECT_EQ(editors::GetPlayItemTypeText(30, translator), "Sensor");
    // A code without a type text gives an empty string and no error, whether it lies between known
    // codes, like 17, or beyond them, like 60.
    EXPECT_EQ(editors::GetPlayItemTypeText(17, translator), "");
    EXPECT_EQ(editors::GetPlayItemTypeText(60, translator), "");
}

}  // namespace
}  // namespace editorstest
