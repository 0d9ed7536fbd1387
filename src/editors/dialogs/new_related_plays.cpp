/*
 * Supplies the related-play dialog with three tables tied together by the item kind: the menu
 * entries, the steps that fill a new item, and the type texts for its list. A typical step pairs a
 * parameter key and a built-in value with an item setter; a few are lambdas that take their value
 * from the creation context instead. Build collects the steps into one table, which
 * NewRelatedPlays makes on first use and hands out read-only. A new kind has to be entered in all
 * three tables, because nothing here checks that they agree.
 */
#include "editors/dialogs/new_related_plays.h"

#include "model/play_item.h"
#include "platform/translator.h"
#include "workspace/new_items/new_play_item_steps.h"

namespace editors {

using model::TPlayItemType;

// The dialog walks this array to build its menu, so row order is menu order; Name becomes the
// action's object name, and the ampersand in Entry marks the mnemonic. The size is fixed: with
// fewer than 18 rows the rest would be zero-filled, leaving null texts for the menu to read.
const std::array<TRelatedPlayKind, 18> kRelatedPlayKinds = {{
    {TPlayItemType::VideoFile, "NewVideoFilePlay", "&Video File..."},
    {TPlayItemType::VideoStream, "NewVideoStreamPlay", "Video Str&eam..."},
    {TPlayItemType::VideoSignal, "NewVideoSignalPlay", "Video Sig&nal..."},
    {TPlayItemType::FlashFile, "NewFlashFilePlay", "&Flash File..."},
    {TPlayItemType::Web, "NewWebPlay", "&Web..."},
    {TPlayItemType::ImageFile, "NewImageFilePlay", "&Image File..."},
    {TPlayItemType::GifImageFile, "NewGifImageFilePlay", "&Gif Image File..."},
    {TPlayItemType::TextFile, "NewTextFilePlay", "&Text File..."},
    {TPlayItemType::Text, "NewTextPlay", "T&ext..."},
    {TPlayItemType::MSWordFile, "NewMSWordFilePlay", "&MS Word File..."},
    {TPlayItemType::MSExcelFile, "NewMSExcelFilePlay", "MS &Excel File..."},
    {TPlayItemType::SubtitleTextFile, "NewSubtitleTextFilePlay", "&Subtitle Text File..."},
    {TPlayItemType::RSSText, "NewRSSTextPlay", "&RSS Text..."},
    {TPlayItemType::Database, "NewDatabasePlay", "&Database..."},
    {TPlayItemType::Clock, "NewClockPlay", "&Clock..."},
    {TPlayItemType::Timer, "NewTimerPlay", "Time&r..."},
    {TPlayItemType::Weather, "NewWeatherPlay", "Weat&her..."},
    {TPlayItemType::Sensor, "NewSensorPlay", "Sens&or"},
}};

namespace {

using model::TPlayItem;
using namespace workspace::newitem;
using I = TPlayItem;

// 16777215 is 0xFFFFFF and 12632256 is 0xC0C0C0. Their three colour bytes are equal, so both read
// the same in RGB and BGR order.
constexpr int kWhite = 16777215;
constexpr int kSilver = 12632256;

// Goes with NewPlay, which passes Make an empty name: a new related item starts without a chosen
// file, and the user picks one in the item's own dialog.
constexpr bool kNoFile = false;

// The subtitle and RSS items share their fields.
std::vector<Step> ScrollingTextFields()
{
    // Changing a value here changes the built-in default of both kinds; one that should apply to a
    // single kind needs its own list.
    return {Text("FontName", "Arial", &I::SetFontName),
            Int("FontSize", 28, &I::SetFontSize),
            Int("FontColor", kWhite, &I::SetFontColor),
            Byte("MoveDirection", 1, &I::SetMoveDirection),
            Int("StayTime", 10, &I::SetStayTime),
            Int("MoveSpeed", 50, &I::SetMoveSpeed),
            Byte("PlayTimeType", 0, &I::SetPlayTimeType),
            Int("RepeatTimes", 1, &I::SetRepeatTimes),
            Int("PlayTime", 10, &I::SetPlayTime),
            Byte("BackgroundMode", 0, &I::SetBackgroundMode),
            Int("BackgroundColor1", 8935451, &I::SetBackgroundColor1),
            Int("BackgroundColor2", 5648140, &I::SetBackgroundColor2)};
}

// Shared by the Flash and GIF kinds.
std::vector<Step> TimedFields()
{
    return {Byte("AspectRatio", 1, &I::SetAspectRatio), Byte("PlayTimeType", 0, &I::SetPlayTimeType),
            Int("RepeatTimes", 1, &I::SetRepeatTimes), Int("PlayTime", 10, &I::SetPlayTime)};
}

// Appends the four slide steps to the caller's own: Word passes an empty list and gets four steps,
// Excel passes ScaleType and gets five, with ScaleType first.
std::vector<Step> SlideFields(std::vector<Step> first)
{
    // Elements of a braced list are const, so the loop takes each step by value; that copy can
    // then be moved into the vector.
    for (Step step : {Int("BackgroundColor", kSilver, &I::SetBackgroundColor1),
                      Byte("MoveDirection", 3, &I::SetMoveDirection), Int("StayTime", 5, &I::SetStayTime),
                      Int("MoveSpeed", 50, &I::SetMoveSpeed)})
        first.push_back(std::move(step));
    return first;
}

// The order of the Add calls does not affect the menu. The text in quotes is the key under which a
// default is stored, so renaming one would orphan values users have already saved.
workspace::TNewPlayItems Build()
{
    using K = TPlayItemType;
    workspace::TNewPlayItems t;
    // Key and setter names need not match, because kinds reuse the item's fields: here Mute is
    // kept in the entry-speed field.
    t.Add(K::VideoFile, Kind(kNoFile, {Byte("AspectRatio", 1, &I::SetAspectRatio), Int("Mute", 0, &I::SetEntrySpeed),
                                       Int("Orientation", 1, &I::SetOrientation)}));
    // The stream address is kept as the item's file name, so it also appears in the dialog's "File
    // Name" column.
    t.Add(K::VideoStream,
          Kind(kNoFile, {Text("url", "mms://127.0.0.1:8080", &I::SetFileName), Byte("AspectRatio", 1, &I::SetAspectRatio),
                         Int("StayTime", 600, &I::SetStayTime)}));
    // Two more reused fields: the source number goes into the orientation and the channel into the
    // move speed.
    t.Add(K::VideoSignal, Kind(kNoFile, {Int("VideoSource", 0, &I::SetOrientation), Int("Channel", 1, &I::SetMoveSpeed),
                                         Int("StayTime", 600, &I::SetStayTime)}));
    t.Add(K::FlashFile, Kind(kNoFile, TimedFields()));
    t.Add(K::Web, Kind(kNoFile, {Int("StayTime", 600, &I::SetStayTime)}));
    t.Add(K::ImageFile, Kind(kNoFile, {Byte("EntryEffect", 1, &I::SetEntryEffect), Int("EntrySpeed", 50, &I::SetEntrySpeed),
                                       Byte("AspectRatio", 1, &I::SetAspectRatio), Int("StayTime", 10, &I::SetStayTime)}));
    t.Add(K::GifImageFile, Kind(kNoFile, TimedFields()));
    t.Add(K::TextFile,
          Kind(kNoFile, {Byte("Align", 1, &I::SetAlign), Text("FontName", "Arial", &I::SetFontName),
                         Int("FontSize", 28, &I::SetFontSize), Int("FontColor", kWhite, &I::SetFontColor),
                         Byte("MoveDirection", 0, &I::SetMoveDirection), Int("MoveSpeed", 50, &I::SetMoveSpeed),
                         Int("StayTime", 10, &I::SetStayTime), Byte("BackgroundMode", 0, &I::SetBackgroundMode),
                         Int("BackgroundColor", 0, &I::SetBackgroundColor1),
                         Text("BackgroundImage", "", &I::SetBackgroundImage)}));
    // Same keys as SlideFields, but the background defaults to 0 instead of silver, so the list is
    // written out here.
    t.Add(K::Text, Kind(kNoFile, {Int("BackgroundColor", 0, &I::SetBackgroundColor1),
                                  Byte("MoveDirection", 3, &I::SetMoveDirection), Int("StayTime", 5, &I::SetStayTime),
                                  Int("MoveSpeed", 50, &I::SetMoveSpeed)}));
    t.Add(K::MSWordFile, Kind(kNoFile, SlideFields({})));
    // ScaleType is kept in the repeat-times field, which the other slide steps leave alone.
    t.Add(K::MSExcelFile, Kind(kNoFile, SlideFields({Int("ScaleType", 0, &I::SetRepeatTimes)})));
    t.Add(K::SubtitleTextFile, Kind(kNoFile, ScrollingTextFields()));
    t.Add(K::RSSText, Kind(kNoFile, ScrollingTextFields()));
    t.Add(K::Database, Kind(kNoFile, {SettingsText(DatabaseRows(false))}));
    // The clock's style is kept in the move-speed field.
    t.Add(K::Clock, Kind(kNoFile, {Int("Style", 1, &I::SetMoveSpeed), Int("StayTime", 10, &I::SetStayTime),
                                   SettingsText(ClockRows(false))}));
    t.Add(K::Timer,
          Kind(kNoFile, {Caption("Timer"),
                         [](I &item, const QString &, const workspace::TNewItemContext &c) {
                             // The placeholders are stored unexpanded, so a translation has to
                             // keep %d, %h, %m and %s. The text is looked up once, when the item
                             // is made, and then belongs to the item.
                             item.SetInternalText(
                                 c.Translator.Lookup(QStringLiteral("TimerContent"),
                                                     QStringLiteral("%d days, %h hours, %m minutes, %s seconds")));
                         },
                         Int("StayTime", 10, &I::SetStayTime), Text("FontName", "Arial", &I::SetFontName),
                         Int("FontSize", 12, &I::SetFontSize), Bool("FontBold", false, &I::SetFontBold),
                         Bool("FontItalic", false, &I::SetFontItalic), Int("FontColor", kWhite, &I::SetFontColor)}));
    t.Add(K::Weather,
          Kind(kNoFile, {Caption("Weather"),
                         [](I &item, const QString &, const workspace::TNewItemContext &c) {
                             // The server comes from the context, which NewPlay fills from the
                             // program's settings, not from a default parameter of this kind.
                             item.SetFileName(c.WeatherServer);
                         },
                         Int("StayTime", 10, &I::SetStayTime), WeatherText(), Text("FontName", "Arial", &I::SetFontName),
                         Int("FontSize", 28, &I::SetFontSize), Int("FontColor", kWhite, &I::SetFontColor)}));
    t.Add(K::Sensor, Kind(kNoFile, {SensorText(), Text("FontName", "Arial", &I::SetFontName),
                                    Int("FontSize", 28, &I::SetFontSize), Int("FontColor", kWhite, &I::SetFontColor),
                                    Int("StayTime", 10, &I::SetStayTime)}));
    return t;
}

struct TTypeText {
    TPlayItemType kind;
    const char *key;
    const char *text;
};

// Kept apart from the menu texts, which carry mnemonics and dots that do not belong in a table
// cell: "&Video File..." there is "Video File" here.
const TTypeText kTypeTexts[] = {
    {TPlayItemType::VideoFile, "VideoFile", "Video File"},
    {TPlayItemType::VideoStream, "VideoStream", "Video Stream"},
    {TPlayItemType::VideoSignal, "VideoSignal", "Video Signal"},
    {TPlayItemType::FlashFile, "FlashFile", "Flash File"},
    {TPlayItemType::Web, "Web", "Web"},
    {TPlayItemType::ImageFile, "ImageFile", "Image File"},
    {TPlayItemType::GifImageFile, "GifImageFile", "Gif Image File"},
    {TPlayItemType::TextFile, "TextFile", "Text File"},
    {TPlayItemType::Text, "Text", "Text"},
    {TPlayItemType::MSWordFile, "MSWordFile", "MS Word File"},
    {TPlayItemType::MSExcelFile, "MSExcelFile", "MS Excel File"},
    {TPlayItemType::SubtitleTextFile, "SubtitleTextFile", "Subtitle Text File"},
    {TPlayItemType::RSSText, "RSSText", "RSS Text"},
    {TPlayItemType::Database, "Database", "Database"},
    {TPlayItemType::Clock, "Clock", "Clock"},
    {TPlayItemType::Timer, "Timer", "Timer"},
    {TPlayItemType::Weather, "Weather", "Weather"},
    {TPlayItemType::Sensor, "Sensor", "Sensor"},
};

}  // namespace

// The local static is built on the first call, so it does not depend on the initialization order
// of other globals. The reference stays valid until the program exits.
const workspace::TNewPlayItems &NewRelatedPlays()
{
    static const workspace::TNewPlayItems table = Build();
    return table;
}

QString GetPlayItemTypeText(std::uint8_t code, const platform::TTranslator &translator)
{
    // Compares numeric codes because an item reports its kind as a raw byte, which may match no
    // row.
    for (const TTypeText &row : kTypeTexts)
        if (model::PlayItemTypeCode(row.kind) == code)
            return translator.Lookup(QString::fromLatin1(row.key), QString::fromLatin1(row.text));
    return QString();
}

}  // namespace editors
