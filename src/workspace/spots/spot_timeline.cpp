/*
 * Works out one cycle of a window's spots and writes it into the play list. Build decides which
 * spot comes next, gets a new play item for that occurrence from MakePlayItem and lets Place
 * choose its position; Apply then moves the items into the window if SameAsPlayList finds a
 * difference. The entries own their play items but only point at the spots, so the spots must
 * outlive them. Apply empties the entries in either case, so a caller must read what it needs from
 * them first.
 */
#include "workspace/spots/spot_timeline.h"

#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/spot_item.h"
#include "model/window_item.h"
#include "workspace/play_list/play_list_errors.h"

#include <cmath>

namespace workspace {

namespace {

using model::TPlayItem;
using model::TPlayItemType;
using model::TSpotItem;

// Keeps repetitions of one spot apart where it can. With A, C, B in place, another B fits between
// A and C and gives A, B, C, B; with only A, B there is no such gap and the result is A, B, B.
void Place(TSpotTimelineEntries &timeline, TTemporaryPlayItem entry)
{
    const int count = int(timeline.size());
    if (count >= 2 && timeline.back().Spot == entry.Spot) {
        for (int i = count - 1; i >= 1; --i)
            if (timeline[i - 1].Spot != entry.Spot && timeline[i].Spot != entry.Spot) {
                timeline.insert(timeline.begin() + i, std::move(entry));
                return;
            }
    }
    timeline.push_back(std::move(entry));
}

QString LastTwo(qint64 value) { return (QStringLiteral("00") + QString::number(value)).right(2); }

}  // namespace

// Widened before multiplying: 3,600,000 ms played 1,000 times is 3.6 billion, more than a 32-bit
// int holds.
qint64 TSpotPlayInfo::TotalLength() const { return qint64(Spot->StayTime()) * Spot->RepeatTimes(); }

std::unique_ptr<TPlayItem> TSpotTimeline::MakePlayItem(const TSpotItem &spot, const TMakeTextItem &makeTextItem)
{
    std::unique_ptr<TPlayItem> play;
    switch (spot.SpotItemType()) {
    case 1:
        play = std::make_unique<TPlayItem>();
        play->SetPlayItemType(std::uint8_t(TPlayItemType::VideoFile));
        break;
    case 2:
        play = std::make_unique<TPlayItem>();
        play->SetPlayItemType(std::uint8_t(TPlayItemType::FlashFile));
        // The spot's time is in milliseconds and the play item gets a thousandth of it; Build
        // still times the cycle by the spot's own value.
        play->SetStayTime(spot.StayTime() / 1000);
        break;
    case 3:
        play = std::make_unique<TPlayItem>();
        play->SetPlayItemType(std::uint8_t(TPlayItemType::ImageFile));
        play->SetEntryEffect(std::uint8_t(spot.EntryEffect()));
        play->SetEntrySpeed(spot.EntrySpeed());
        play->SetStayTime(spot.StayTime() / 1000);
        break;
    case 4:
        play = makeTextItem(spot);
        break;
    default:
        throw EUnknownSpotType();
    }
    // A text item goes back just as the callback made it, so caption, file name and periods are
    // not filled in here.
    if (spot.SpotItemType() == 4)
        return play;
    play->SetCaption(spot.Caption());
    play->SetFileName(spot.FileName());
    play->SetAspectRatio(spot.AspectRatio());
    if (spot.SpotItemType() != 3)
        play->SetRepeatTimes(1);
    for (int i = 0; i < spot.GetPeriodCount(); ++i) {
        const model::TSpotPeriodItem &from = *spot.GetPeriod(i);
        auto period = std::make_unique<model::TPlayPeriodItem>();
        period->SetDateType(from.DateType());
        period->SetStartDate(from.StartDate());
        period->SetStopDate(from.StopDate());
        period->SetDateFilterType(from.DateFilterType());
        period->SetDateFilterWeek(from.DateFilterWeek());
        period->SetDateFilterMonth(from.DateFilterMonth());
        period->SetTimeType(from.TimeType());
        period->SetStartTime(from.StartTime());
        period->SetStopTime(from.StopTime());
        play->AddPeriod(std::move(period));
    }
    return play;
}

// Example: A of 10 s twice and B of 5 s four times make a cycle of 40 s with intervals of 20 s and
// 10 s. A is taken at 0 s, B at 10 s and 15 s, A at 20 s, B at 30 s and 35 s: A, B, B, A, B, B.
TSpotTimelineEntries TSpotTimeline::Build(const model::TWindowItem &window, const TMakeTextItem &makeTextItem)
{
    std::vector<TSpotPlayInfo> infos;
    qint64 cycle = 0;
    for (int i = 0; i < window.GetSpotCount(); ++i) {
        TSpotItem *spot = window.GetSpot(i);
        // A spot without repetitions has no interval; it takes no part.
        if (spot->RepeatTimes() <= 0)
            continue;
        infos.push_back({spot, 0});
        cycle += infos.back().TotalLength();
    }

    TSpotTimelineEntries timeline;
    qint64 elapsed = 0;
    const auto take = [&](TSpotPlayInfo &info) {
        Place(timeline, {info.Spot, MakePlayItem(*info.Spot, makeTextItem)});
        ++info.Taken;
        elapsed += info.Spot->StayTime();
    };
    for (;;) {
        bool placed = false;
        for (TSpotPlayInfo &info : infos) {
            if (info.Taken >= info.Spot->RepeatTimes())
                continue;
            const double interval = double(cycle) / info.Spot->RepeatTimes();
            if (interval == 0 || info.Taken <= std::trunc(double(elapsed) / interval)) {
                take(info);
                placed = true;
            }
        }
        if (placed)
            continue;
        // Taken without the due test, so every round of the outer loop either raises some Taken
        // towards its limit or ends the loop.
        for (TSpotPlayInfo &info : infos)
            if (info.Taken < info.Spot->RepeatTimes()) {
                take(info);
                placed = true;
            }
        if (!placed)
            break;
    }
    return timeline;
}

bool TSpotTimeline::SameAsPlayList(const model::TWindowItem &window, const TSpotTimelineEntries &entries)
{
    if (window.GetPlayCount() != int(entries.size()))
        return false;
    for (int i = 0; i < window.GetPlayCount(); ++i)
        if (!window.GetPlay(i)->SameAs(*entries[i].Play))
            return false;
    return true;
}

bool TSpotTimeline::Apply(model::TWindowItem &window, TSpotTimelineEntries &entries)
{
    if (SameAsPlayList(window, entries)) {
        entries.clear();
        return false;
    }
    window.DeleteAllPlays();
    for (TTemporaryPlayItem &entry : entries)
        window.InsertPlay(std::move(entry.Play), -1);
    entries.clear();
    return true;
}

// Each channel stays within 130 to 249, and the colours repeat every 24 indexes. Index 0 gives
// (240, 205, 160); the remainder can be negative for a negative index and is shifted back into
// range.
QColor TSpotTimeline::SpotColor(int a)
{
    const auto channel = [a](int factor, int offset) {
        const int value = (a * factor + offset) % 120;
        return (value < 0 ? value + 120 : value) + 130;
    };
    return QColor(channel(130, 230), channel(165, 315), channel(220, 270));
}

// Fractions of a second are dropped: 3,661,900 ms gives "01:01:01". From 100 hours on the leading
// digits are lost, so 100 hours shows as "00:00:00".
QString TSpotTimeline::FormatDuration(qint64 ms)
{
    return LastTwo(ms / 3600000) + QLatin1Char(':') + LastTwo(ms / 60000 % 60) + QLatin1Char(':') +
           LastTwo(ms / 1000 % 60);
}

}  // namespace workspace
