// The simulated cycle of a window in spot mode: the repetitions of all its
// spots spread evenly over one cycle and turned into play items.
//
// Build: C is the sum of the spots' total lengths (StayTime x RepeatTimes,
// milliseconds, 64-bit) and E the time placed so far. A due pass takes, in
// list order, the next occurrence of every spot whose occurrences so far are
// at most trunc(E / I), I = C / RepeatTimes as a real number (every spot is
// due when I is 0), E growing by each occurrence at once; due passes repeat
// while they place anything, then a forced pass takes one occurrence of
// every spot with some left; the cycle ends when that places nothing. An
// occurrence is appended, except that one following an entry of its own spot
// goes before the last entry i (from count - 1 down to 1) whose entry i - 1
// and i both belong to other spots. A spot with RepeatTimes <= 0 takes no
// part.
//
// Apply replaces the window's play list by the entries' play items only when
// they differ (count, or an item not SameAs the one at its place); otherwise
// the entries are freed and the play list is left untouched.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace model {
class TPlayItem;
class TSpotItem;
class TWindowItem;
}  // namespace model

namespace workspace {

struct TSpotPlayInfo {
    model::TSpotItem *Spot = nullptr;
    int Taken = 0;
    qint64 TotalLength() const;
};

struct TTemporaryPlayItem {
    model::TSpotItem *Spot = nullptr;
    std::unique_ptr<model::TPlayItem> Play;
};

using TSpotTimelineEntries = std::vector<TTemporaryPlayItem>;

class TSpotTimeline {
public:
    // The play item of a text-file spot (type 4).
    using TMakeTextItem = std::function<std::unique_ptr<model::TPlayItem>(const model::TSpotItem &spot)>;

    // A spot of a type outside 1 to 4 raises EUnknownSpotType.
    static TSpotTimelineEntries Build(const model::TWindowItem &window, const TMakeTextItem &makeTextItem);
    // The play item of one occurrence of the spot.
    static std::unique_ptr<model::TPlayItem> MakePlayItem(const model::TSpotItem &spot,
                                                          const TMakeTextItem &makeTextItem);
    static bool SameAsPlayList(const model::TWindowItem &window, const TSpotTimelineEntries &entries);
    // True when the play list was replaced. The entries give up their items.
    static bool Apply(model::TWindowItem &window, TSpotTimelineEntries &entries);

    // The tint of the spot at `index` in its window's list (-1: not there).
    static QColor SpotColor(int index);
    // "hh:nn:ss", each part cut to its last two digits.
    static QString FormatDuration(qint64 milliseconds);
};

}  // namespace workspace
