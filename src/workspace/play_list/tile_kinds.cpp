/*
 * Decides, for a play item's kind, which picture name, thumbnail rule and detail lines its tile
 * gets. Small line builders format one translated label with one value of the item, and the
 * per-kind detail functions combine them into lists. BuildStandard ties pictures, rules and detail
 * functions to the kinds. A caller finds an entry by the kind's code, asks it whether the item
 * wants or refuses a thumbnail, and calls its Details with the item and a translator. The table is
 * filled on the first call of Standard and is const from then on.
 */
#include "workspace/play_list/tile_kinds.h"

#include "core/time_utility.h"
#include "model/play_item.h"
#include "platform/format_args.h"
#include "platform/translator.h"

namespace workspace {

namespace {

using model::TPlayItem;
using model::TPlayItemType;
using platform::TTranslator;

QString FileNameLine(const TPlayItem &item, const TTranslator &tr)
{
    return platform::FormatArgs(tr.Lookup(QStringLiteral("FileName"), QStringLiteral("File Name: %s")),
                                {item.FileName()});
}

// Knows two ratios, 0 for "Stretch" and 1 for "Extend". With another value ratio stays empty, so
// the line keeps its label but names no ratio.
QString AspectRatioLine(const TPlayItem &item, const TTranslator &tr)
{
    QString ratio;
    if (item.AspectRatio() == 0)
        ratio = tr.Lookup(QStringLiteral("Stretch"), QStringLiteral("Stretch"));
    else if (item.AspectRatio() == 1)
        ratio = tr.Lookup(QStringLiteral("Extend"), QStringLiteral("Extend"));
    return platform::FormatArgs(tr.Lookup(QStringLiteral("AspectRatio"), QStringLiteral("Aspect Ratio: %s")),
                                {ratio});
}

// These items keep their address in FileName, so this line differs from FileNameLine in its label
// only.
QString UrlLine(const TPlayItem &item, const TTranslator &tr)
{
    return platform::FormatArgs(tr.Lookup(QStringLiteral("URL"), QStringLiteral("URL: %s")), {item.FileName()});
}

QString OwnTextLine(const TPlayItem &item, const TTranslator &tr)
{
    return platform::FormatArgs(tr.Lookup(QStringLiteral("Text"), QStringLiteral("Text: %s")),
                                {item.InternalText()});
}

// Text-file and subtitle items: their own text, or the file it comes from.
QString TextSourceLine(const TPlayItem &item, const TTranslator &tr)
{
    // AspectRatio serves text items as a source switch, not as a picture ratio: 0 means the text
    // comes from the file, another value means the item's own text. WantsThumbnail and
    // RefusesThumbnail test it the same way, so a change of its meaning must be made in all three
    // places.
    return item.AspectRatio() != 0 ? OwnTextLine(item, tr) : FileNameLine(item, tr);
}

QStringList VideoFileDetails(const TPlayItem &item, const TTranslator &tr)
{
    return {FileNameLine(item, tr), AspectRatioLine(item, tr)};
}

QStringList VideoStreamDetails(const TPlayItem &item, const TTranslator &tr)
{
    return {UrlLine(item, tr), AspectRatioLine(item, tr)};
}

QStringList FileDetails(const TPlayItem &item, const TTranslator &tr) { return {FileNameLine(item, tr)}; }

// AspectRatio is the source switch here too: 0 shows the address from FileName, 1 the local file
// held in InternalText. With another value the item gets no detail line.
QStringList WebDetails(const TPlayItem &item, const TTranslator &tr)
{
    if (item.AspectRatio() == 0)
        return {UrlLine(item, tr)};
    if (item.AspectRatio() == 1)
        return {platform::FormatArgs(tr.Lookup(QStringLiteral("LocalFile"), QStringLiteral("Local File: %s")),
                                     {item.InternalText()})};
    return {};
}

QStringList ImageFileDetails(const TPlayItem &item, const TTranslator &tr)
{
    return {FileNameLine(item, tr),
            platform::FormatArgs(tr.Lookup(QStringLiteral("StayTime"), QStringLiteral("StayTime: %s")),
                                 {core::TTimeUtility::SecondsToStr(item.StayTime())})};
}

QStringList TextFileDetails(const TPlayItem &item, const TTranslator &tr) { return {TextSourceLine(item, tr)}; }

// The second line is a play time when PlayTimeType is not 0, otherwise a repeat count. The count's
// pattern holds %d instead of %s, so the number goes in by a plain replace; a translation that
// lacks %d would show no number.
QStringList SubtitleDetails(const TPlayItem &item, const TTranslator &tr)
{
    QString timing;
    if (item.PlayTimeType() != 0)
        timing = platform::FormatArgs(tr.Lookup(QStringLiteral("PlayTime"), QStringLiteral("Play Time: %s")),
                                      {core::TTimeUtility::SecondsToStr(item.PlayTime())});
    else
        timing = tr.Lookup(QStringLiteral("RepeatTimes"), QStringLiteral("Repeat Times: %d"))
                     .replace(QLatin1String("%d"), QString::number(item.RepeatTimes()));
    return {TextSourceLine(item, tr), timing};
}

QStringList WeatherDetails(const TPlayItem &item, const TTranslator &tr)
{
    return {platform::FormatArgs(tr.Lookup(QStringLiteral("Server"), QStringLiteral("Server: %s")), {item.FileName()})};
}

QStringList SensorDetails(const TPlayItem &item, const TTranslator &tr) { return {OwnTextLine(item, tr)}; }

QStringList ProgramDetails(const TPlayItem &item, const TTranslator &tr)
{
    return {
        platform::FormatArgs(tr.Lookup(QStringLiteral("Program"), QStringLiteral("Program: %s")), {item.FileName()})};
}

// Without the third argument Details is an empty std::function. Calling that throws
// std::bad_function_call, so code that uses an entry has to test Details first.
std::unique_ptr<TTileKind> Kind(const char *icon, TTileThumbnail thumbnail, TTileKind::DetailLines details = {})
{
    auto entry = std::make_unique<TTileKind>();
    entry->Icon = QString::fromLatin1(icon);
    entry->Thumbnail = thumbnail;
    entry->Details = std::move(details);
    return entry;
}

TTileKinds BuildStandard()
{
    using T = TTileThumbnail;
    // Kinds may share a picture name while differing in rule and details: an image file lists its
    // name and stay time, a GIF file only its name, and both show "image".
    TTileKinds kinds;
    kinds.Add(TPlayItemType::VideoFile, Kind("video", T::FromFile, VideoFileDetails));
    kinds.Add(TPlayItemType::VideoStream, Kind("video", T::None, VideoStreamDetails));
    kinds.Add(TPlayItemType::VideoSignal, Kind("videosignal", T::None));
    kinds.Add(TPlayItemType::FlashFile, Kind("flash", T::Unchanged, FileDetails));
    kinds.Add(TPlayItemType::Web, Kind("web", T::Unchanged, WebDetails));
    kinds.Add(TPlayItemType::ImageFile, Kind("image", T::FromFile, ImageFileDetails));
    kinds.Add(TPlayItemType::GifImageFile, Kind("image", T::FromFile, FileDetails));
    // Text files and subtitles are the two kinds whose thumbnail depends on the item and not on
    // the kind alone.
    kinds.Add(TPlayItemType::TextFile, Kind("text", T::FromFileWhenFileText, TextFileDetails));
    kinds.Add(TPlayItemType::Text, Kind("text", T::Unchanged));
    kinds.Add(TPlayItemType::PixelText, Kind("text", T::Unchanged));
    kinds.Add(TPlayItemType::MSWordFile, Kind("word", T::FromFile, FileDetails));
    kinds.Add(TPlayItemType::MSExcelFile, Kind("excel", T::FromFile, FileDetails));
    kinds.Add(TPlayItemType::SubtitleTextFile, Kind("text", T::FromFileWhenFileText, SubtitleDetails));
    kinds.Add(TPlayItemType::MultiLineTextFile, Kind("text", T::Unchanged));
    kinds.Add(TPlayItemType::RSSText, Kind("rss", T::Unchanged));
    kinds.Add(TPlayItemType::Database, Kind("database", T::Unchanged));
    kinds.Add(TPlayItemType::Clock, Kind("clock", T::None));
    kinds.Add(TPlayItemType::Timer, Kind("clock", T::None));
    kinds.Add(TPlayItemType::Weather, Kind("weather", T::None, WeatherDetails));
    kinds.Add(TPlayItemType::Sensor, Kind("sensor", T::Unchanged, SensorDetails));
    kinds.Add(TPlayItemType::Noise, Kind("sensor", T::Unchanged));
    kinds.Add(TPlayItemType::ExternalProgram, Kind("externalprogram", T::Unchanged, ProgramDetails));
    kinds.Add(TPlayItemType::Pis, Kind("", T::Unchanged));
    return kinds;
}

}  // namespace

// A text-file item with AspectRatio 0 wants its file's thumbnail; the same item with AspectRatio 1
// does not, as it then shows its own text.
bool TTileKind::WantsThumbnail(const TPlayItem &item) const
{
    return Thumbnail == TTileThumbnail::FromFile ||
           (Thumbnail == TTileThumbnail::FromFileWhenFileText && item.AspectRatio() == 0);
}

// This is not the opposite of WantsThumbnail. For Unchanged both answer false, which tells the
// caller to leave the item's thumbnail state alone, so one answer must not be derived from the
// other.
bool TTileKind::RefusesThumbnail(const TPlayItem &item) const
{
    return Thumbnail == TTileThumbnail::None ||
           (Thumbnail == TTileThumbnail::FromFileWhenFileText && item.AspectRatio() != 0);
}

// The table takes ownership of the entry.
void TTileKinds::Add(model::TPlayItemType kind, std::unique_ptr<TTileKind> entry)
{
    entries_.Add(kind, std::move(entry));
}

const TTileKind *TTileKinds::Find(std::uint8_t code) const
{
    // Lookup gives the address of the stored unique_ptr, or null for a code without an entry. The
    // result points into the table, which keeps owning it, so the caller must not delete it.
    const std::unique_ptr<TTileKind> *entry = entries_.Lookup(code);
    return entry ? entry->get() : nullptr;
}

const TTileKinds &TTileKinds::Standard()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // pointers Find returns from this table may be kept.
    static const TTileKinds kinds = BuildStandard();
    return kinds;
}

}  // namespace workspace
