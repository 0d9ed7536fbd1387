/*
 * Makes new play items from a table that holds a list of steps for a kind. BuildStandard fills the
 * table on the first call of Standard. Make looks up a kind, creates an item, sets its type code
 * and runs the steps on it in order, handing each the caller's argument and the context from
 * MakeNewItemContext. The type code has to be set before the steps run, because stored defaults
 * are read under the item's kind code. KindOfFile and FileCaption work without the table: they
 * turn a file name into the kind to ask Make for and into a caption.
 */
#include "workspace/new_items/new_play_items.h"

#include "core/clock.h"
#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/misc_settings.h"
#include "core/default_parameter_settings.h"
#include "core/internal_inifile.h"
#include "model/multi_line_text_settings.h"
#include "model/play_item.h"
#include "platform/translator.h"
#include "workspace/new_items/new_play_item_steps.h"
#include "workspace/new_items/play_edit_services.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace workspace {

namespace {

using model::TPlayItem;
using model::TPlayItemType;
using namespace newitem;

// For the file kinds the argument of Make is the file name. The caption is cut from it, while the
// item keeps the name as it was passed.
Step FileIdentity()
{
    return [](TPlayItem &item, const QString &fileName, const TNewItemContext &) {
        item.SetCaption(TNewPlayItems::FileCaption(fileName));
        item.SetFileName(fileName);
    };
}

// A new item starts with two regions, one above the other; a missing count
// or rectangle value reads 0.
std::vector<TSettingRow> MultiLineRows()
{
    namespace ms = model::multilinesettings;
    // The count has to agree with the number of rectangles written below.
    std::vector<TSettingRow> rows = {Fixed(ms::kRegionCount, 2)};
    const int rectangles[2][4] = {{0, 0, 100, 50}, {0, 50, 100, 50}};
    // Both regions use the same four keys, so the section keeps them apart. Region 1 gets 0, 50,
    // 100, 50 under RegionSection(1), which starts it at 50, where region 0 ends.
    for (int region = 0; region < 2; ++region)
        for (int i = 0; i < 4; ++i)
            rows.push_back(Fixed(*ms::kRegionRectangle[i], ms::RegionSection(region), rectangles[region][i]));
    return rows;
}

// Readable names for the bare bool that Kind takes first.
constexpr bool kFile = true;
constexpr bool kNoFile = false;

// The fields of the subtitle and multi-line kinds, the line count aside.
std::vector<Step> TextBlockFields(bool withLineNumber)
{
    std::vector<Step> steps = {
        Text("FontName", "Arial", &TPlayItem::SetFontName),
        Int("FontSize", 28, &TPlayItem::SetFontSize),
        Int("FontColor", 16777215, &TPlayItem::SetFontColor),
        Bool("ShowOutline", true, &TPlayItem::SetShowOutline),
        Int("OutlineColor", 65280, &TPlayItem::SetOutlineColor),
        Byte("MoveDirection", 1, &TPlayItem::SetMoveDirection),
        Int("StayTime", 10, &TPlayItem::SetStayTime),
    };
    // The line count is kept in the item's EntrySpeed field, which other kinds use for other
    // values, so its meaning depends on the kind.
    if (withLineNumber)
        steps.push_back(Int("DisplayLineNumber", 1, &TPlayItem::SetEntrySpeed));
    // Elements of an initializer list are const and cannot be moved out. Each is therefore copied
    // into the loop variable, and that copy is moved into the vector.
    for (Step step : {Int("MoveSpeed", 50, &TPlayItem::SetMoveSpeed), Byte("PlayTimeType", 0, &TPlayItem::SetPlayTimeType),
                      Int("RepeatTimes", 1, &TPlayItem::SetRepeatTimes), Int("PlayTime", 10, &TPlayItem::SetPlayTime),
                      Byte("BackgroundMode", 0, &TPlayItem::SetBackgroundMode),
                      Int("BackgroundColor1", 8935451, &TPlayItem::SetBackgroundColor1),
                      Int("BackgroundColor2", 5648140, &TPlayItem::SetBackgroundColor2)})
        steps.push_back(std::move(step));
    return steps;
}

// Puts the steps of rest after those of first. The second list is copied, not consumed, so one
// shared list can serve several kinds.
std::vector<Step> Join(std::vector<Step> first, const std::vector<Step> &rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// In each entry the key names the stored setting and the setter names the field that holds it. The
// two often differ, because kinds reuse fields of TPlayItem for values of their own; whoever reads
// such a field must know the kind.
TNewPlayItems BuildStandard()
{
    using K = TPlayItemType;
    using I = TPlayItem;
    TNewPlayItems t;
    // Mute goes into EntrySpeed here, a field that the image kind uses for the speed of its entry
    // effect.
    t.Add(K::VideoFile, Kind(kFile, {FileIdentity(), Byte("AspectRatio", 1, &I::SetAspectRatio),
                                     Int("Mute", 0, &I::SetEntrySpeed), Int("Orientation", 1, &I::SetOrientation)}));
    t.Add(K::VideoStream,
          Kind(kNoFile, {Text("url", "mms://127.0.0.1:8080", &I::SetFileName), Byte("AspectRatio", 1, &I::SetAspectRatio),
                         Int("StayTime", 600, &I::SetStayTime)}));
    // The source is kept in Orientation and the channel in MoveSpeed.
    t.Add(K::VideoSignal, Kind(kNoFile, {Int("VideoSource", 0, &I::SetOrientation), Int("Channel", 1, &I::SetMoveSpeed),
                                         Int("StayTime", 600, &I::SetStayTime)}));
    // Shared by the Flash and GIF kinds, so a change to a default here reaches both.
    const std::vector<Step> timed = {Byte("AspectRatio", 1, &I::SetAspectRatio),
                                     Byte("PlayTimeType", 0, &I::SetPlayTimeType),
                                     Int("RepeatTimes", 1, &I::SetRepeatTimes), Int("PlayTime", 10, &I::SetPlayTime)};
    t.Add(K::FlashFile, Kind(kFile, Join({FileIdentity()}, timed)));
    t.Add(K::Web, Kind(kNoFile, {Int("StayTime", 600, &I::SetStayTime)}));
    t.Add(K::ImageFile, Kind(kFile, {FileIdentity(), Byte("EntryEffect", 1, &I::SetEntryEffect),
                                     Int("EntrySpeed", 50, &I::SetEntrySpeed), Byte("AspectRatio", 1, &I::SetAspectRatio),
                                     Int("StayTime", 10, &I::SetStayTime)}));
    t.Add(K::GifImageFile, Kind(kFile, Join({FileIdentity()}, timed)));
    t.Add(K::TextFile,
          Kind(kFile, {FileIdentity(), Byte("Align", 1, &I::SetAlign), Text("FontName", "Arial", &I::SetFontName),
                       Int("FontSize", 28, &I::SetFontSize), Int("FontColor", 16777215, &I::SetFontColor),
                       Bool("ShowOutline", true, &I::SetShowOutline), Int("OutlineColor", 65280, &I::SetOutlineColor),
                       Byte("MoveDirection", 0, &I::SetMoveDirection), Int("MoveSpeed", 50, &I::SetMoveSpeed),
                       Int("StayTime", 10, &I::SetStayTime), Byte("BackgroundMode", 0, &I::SetBackgroundMode),
                       Int("BackgroundColor", 0, &I::SetBackgroundColor1),
                       Text("BackgroundImage", "", &I::SetBackgroundImage)}));
    // The argument is the text itself and becomes InternalText. No step sets a caption or a font,
    // so those fields keep what a fresh TPlayItem holds.
    t.Add(K::Text,
          Kind(kNoFile, {[](I &item, const QString &text, const TNewItemContext &) { item.SetInternalText(text); },
                         Bool("ShowOutline", true, &I::SetShowOutline), Int("OutlineColor", 65280, &I::SetOutlineColor),
                         Int("BackgroundColor", 0, &I::SetBackgroundColor1),
                         Byte("MoveDirection", 3, &I::SetMoveDirection), Int("StayTime", 5, &I::SetStayTime),
                         Int("MoveSpeed", 50, &I::SetMoveSpeed)}));
    t.Add(K::PixelText, Kind(kNoFile, {Int("BackgroundColor", 0, &I::SetBackgroundColor1),
                                       Byte("MoveDirection", 0, &I::SetMoveDirection),
                                       Int("StayTime", 5, &I::SetStayTime), Int("MoveSpeed", 50, &I::SetMoveSpeed)}));
    // Shared by the Word and Excel kinds.
    const std::vector<Step> slide = {Int("BackgroundColor", 12632256, &I::SetBackgroundColor1),
                                     Byte("MoveDirection", 3, &I::SetMoveDirection),
                                     Int("StayTime", 5, &I::SetStayTime), Int("MoveSpeed", 50, &I::SetMoveSpeed)};
    t.Add(K::MSWordFile, Kind(kFile, Join({FileIdentity()}, slide)));
    // ScaleType is kept in RepeatTimes, which this kind does not otherwise set.
    t.Add(K::MSExcelFile, Kind(kFile, Join({FileIdentity(), Int("ScaleType", 0, &I::SetRepeatTimes)}, slide)));
    t.Add(K::SubtitleTextFile, Kind(kFile, Join({FileIdentity()}, TextBlockFields(true))));
    // The two starting regions are fixed rows, so they do not depend on the store.
    // DisplayLineNumber is left out, and EntrySpeed stays as the fresh item has it.
    t.Add(K::MultiLineTextFile,
          Kind(kFile, Join({FileIdentity(), SettingsText(MultiLineRows())}, TextBlockFields(false))));
    // The fields and defaults of TextBlockFields, less the outline and the line count.
    t.Add(K::RSSText,
          Kind(kFile, {FileIdentity(), Text("FontName", "Arial", &I::SetFontName), Int("FontSize", 28, &I::SetFontSize),
                       Int("FontColor", 16777215, &I::SetFontColor), Byte("MoveDirection", 1, &I::SetMoveDirection),
                       Int("StayTime", 10, &I::SetStayTime), Int("MoveSpeed", 50, &I::SetMoveSpeed),
                       Byte("PlayTimeType", 0, &I::SetPlayTimeType), Int("RepeatTimes", 1, &I::SetRepeatTimes),
                       Int("PlayTime", 10, &I::SetPlayTime), Byte("BackgroundMode", 0, &I::SetBackgroundMode),
                       Int("BackgroundColor1", 8935451, &I::SetBackgroundColor1),
                       Int("BackgroundColor2", 5648140, &I::SetBackgroundColor2)}));
    // The full set of rows; a related item's database view goes without the line backgrounds.
    t.Add(K::Database, Kind(kNoFile, {Caption("Database"), SettingsText(DatabaseRows(true))}));
    // Style is kept in MoveSpeed.
    t.Add(K::Clock, Kind(kNoFile, {Caption("Clock"), Int("Style", 1, &I::SetMoveSpeed),
                                   Int("StayTime", 10, &I::SetStayTime), SettingsText(ClockRows(true))}));
    t.Add(K::Timer,
          Kind(kNoFile, {Caption("Timer"),
                         [](I &item, const QString &, const TNewItemContext &c) {
                             // The timer keeps its date in the file name, as the text of a day
                             // count. A new timer starts from today at midnight.
                             item.SetFileName(core::FloatToStr(c.Today));
                             // The wording is looked up once, when the item is made, and stored
                             // with its placeholders unexpanded.
                             item.SetInternalText(c.Translator.Lookup(
                                 QStringLiteral("TimerContent"),
                                 QStringLiteral("%d days, %h hours, %m minutes, %s seconds")));
                         },
                         Int("StayTime", 10, &I::SetStayTime), Text("FontName", "Arial", &I::SetFontName),
                         Int("FontSize", 12, &I::SetFontSize), Bool("FontBold", false, &I::SetFontBold),
                         Bool("FontItalic", false, &I::SetFontItalic), Int("FontColor", 16777215, &I::SetFontColor)}));
    // The server address is written into the item's file name when the item is made, and the
    // settings text comes from WeatherText.
    t.Add(K::Weather,
          Kind(kNoFile, {Caption("Weather"),
                         [](I &item, const QString &, const TNewItemContext &c) { item.SetFileName(c.WeatherServer); },
                         Int("StayTime", 10, &I::SetStayTime), WeatherText(), Text("FontName", "Arial", &I::SetFontName),
                         Int("FontSize", 28, &I::SetFontSize), Int("FontColor", 16777215, &I::SetFontColor),
                         Bool("ShowOutline", true, &I::SetShowOutline),
                         Int("OutlineColor", 65280, &I::SetOutlineColor)}));
    t.Add(K::Sensor, Kind(kNoFile, {Caption("Sensor"), SensorText(), Text("FontName", "Arial", &I::SetFontName),
                                    Int("FontSize", 28, &I::SetFontSize), Int("FontColor", 16777215, &I::SetFontColor),
                                    Bool("ShowOutline", true, &I::SetShowOutline),
                                    Int("OutlineColor", 65280, &I::SetOutlineColor),
                                    Int("StayTime", 10, &I::SetStayTime)}));
    t.Add(K::Noise, Kind(kNoFile, {Caption("Noise"), Text("FontName", "Arial", &I::SetFontName),
                                   Int("FontSize", 28, &I::SetFontSize), Int("FontColor", 16777215, &I::SetFontColor),
                                   Int("StayTime", 10, &I::SetStayTime)}));
    t.Add(K::ExternalProgram, Kind(kNoFile, {Int("StayTime", 10, &I::SetStayTime)}));
    // The source serves as both caption and file name. Unlike a file caption it is not shortened.
    t.Add(K::Pis, Kind(kNoFile, {[](I &item, const QString &source, const TNewItemContext &) {
                          item.SetCaption(source);
                          item.SetFileName(source);
                      }}));
    return t;
}

// An initializer_list refers to its elements without owning them. The lists live as long as the
// table because it is initialised in place; a row assigned a braced list later would refer to an
// array that is already gone.
struct TExtensionKind {
    std::initializer_list<const char *> extensions;
    TPlayItemType kind;
};

// Extensions are written with their dot, the form KindOfFile compares. The subtitle, multi-line
// and RSS kinds take files too but have no row, so a .txt file gives a plain text item and those
// kinds must be asked for by name.
const TExtensionKind kExtensionKinds[] = {
    {{".mpg", ".mpeg", ".avi", ".wmv", ".rmvb", ".vob", ".mkv", ".mp4", ".m4v", ".mov"}, TPlayItemType::VideoFile},
    {{".swf"}, TPlayItemType::FlashFile},
    {{".bmp", ".jpg", ".jpeg", ".png"}, TPlayItemType::ImageFile},
    {{".gif"}, TPlayItemType::GifImageFile},
    {{".txt"}, TPlayItemType::TextFile},
    {{".doc", ".docx", ".rtf"}, TPlayItemType::MSWordFile},
    {{".xls", ".xlsx"}, TPlayItemType::MSExcelFile},
};

}  // namespace

// The context holds references to the default-parameter store and the translator, so it must not
// outlive either.
TNewItemContext MakeNewItemContext(const TPlayEditServices &services, const platform::TTranslator &translator)
{
    // A default-constructed QLocale is the application's default locale. The floor drops the time
    // of day: 45000.75 becomes 45000.
    return TNewItemContext{services.Config.DefaultParameterSettings(), translator,
                           services.Config.MiscSettings().WeatherServer, HasCallingCode1(QLocale()),
                           std::floor(core::Clock().Now())};
}

// Decides by territory alone, whatever the language: Spanish in the United States counts, English
// in the United Kingdom does not.
bool HasCallingCode1(const QLocale &locale)
{
    using L = QLocale;
    // Built on the first call and shared by later ones.
    static const QSet<L::Territory> territories = {
        L::UnitedStates,     L::Canada,        L::PuertoRico,        L::UnitedStatesVirginIslands,
        L::Guam,             L::NorthernMarianaIslands, L::AmericanSamoa, L::Bahamas,
        L::Barbados,         L::Anguilla,      L::AntiguaAndBarbuda, L::BritishVirginIslands,
        L::CaymanIslands,    L::Bermuda,       L::Grenada,           L::TurksAndCaicosIslands,
        L::Montserrat,       L::SintMaarten,   L::SaintLucia,        L::Dominica,
        L::SaintVincentAndGrenadines, L::DominicanRepublic, L::TrinidadAndTobago, L::SaintKittsAndNevis,
        L::Jamaica,
    };
    return territories.contains(locale.territory());
}

// The table takes ownership of the entry. A pointer got earlier from Find for the same kind must
// not be used after this call.
void TNewPlayItems::Add(model::TPlayItemType kind, std::unique_ptr<TNewPlayItemKind> entry)
{
    entries_.Add(kind, std::move(entry));
}

// The table keeps ownership of the entry it returns.
const TNewPlayItemKind *TNewPlayItems::Find(std::uint8_t code) const
{
    // Lookup gives the address of the slot, or null when the code has none, so the slot is tested
    // before the pointer in it is read.
    const std::unique_ptr<TNewPlayItemKind> *entry = entries_.Lookup(code);
    return entry ? entry->get() : nullptr;
}

// What the argument means depends on the kind: a file name, a text or a PIS source. It reaches the
// steps unchanged, and the caller owns the result.
std::unique_ptr<TPlayItem> TNewPlayItems::Make(model::TPlayItemType kind, const QString &argument,
                                               const TNewItemContext &context) const
{
    const TNewPlayItemKind *entry = Find(model::PlayItemTypeCode(kind));
    if (!entry)
        return nullptr;
    auto item = std::make_unique<TPlayItem>();
    item->SetPlayItemType(model::PlayItemTypeCode(kind));
    // Order counts: when two steps set the same field, the later one wins. Fields without a step
    // keep the values of a fresh TPlayItem.
    for (const Step &step : entry->Steps)
        step(*item, argument, context);
    return item;
}

// The local static is built once even when threads make the first call together, and it is const
// from then on.
const TNewPlayItems &TNewPlayItems::Standard()
{
    static const TNewPlayItems items = BuildStandard();
    return items;
}

// Judges by the name alone and does not open the file.
std::optional<TPlayItemType> TNewPlayItems::KindOfFile(const QString &fileName)
{
    // The suffix is what follows the last dot: "clip.final.MP4" gives "MP4", which becomes ".MP4"
    // and matches ".mp4".
    const QString suffix = QFileInfo(fileName).suffix();
    // A name such as "README", or one that ends in a dot, has no suffix and so no kind.
    if (suffix.isEmpty())
        return std::nullopt;
    const QString extension = QLatin1Char('.') + suffix;
    for (const TExtensionKind &row : kExtensionKinds)
        for (const char *candidate : row.extensions)
            if (extension.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
                return row.kind;
    return std::nullopt;
}

// Only the last extension is dropped: "/media/news.2.mp4" gives "news.2". A name of up to 50
// characters stays whole.
QString TNewPlayItems::FileCaption(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName().left(50);
}

}  // namespace workspace
