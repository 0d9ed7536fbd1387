// A window of a program's screen layout: a rectangle in pixels of the
// region's effective screen, a play list (play items, owned and hooked) and a
// spot list (spots, owned and hooked). Flag 0 plays the play list, 1 the spot
// list. FilterType is a bit set over the play-item kind codes (2147483647
// allows every kind); it is kept in the project file but not in the XML form.
//
// Events: SetRect, SetTransparent, SetFilterType and SetMainWindow fire
// OnChange, OnChange2, OnChange3, then OnModified; SetFlag fires only
// OnModified; a spot's change fires OnSpotChanged with its index, then
// OnModified. The XML form writes Booleans as "true" and "false".
#pragma once

#include "model/child_list.h"
#include "model/item_event.h"
#include "model/notifying_item.h"
#include "model/play_item.h"
#include "model/project_tables.h"
#include "model/region_screen_property.h"
#include "model/spot_item.h"

#include <QDomElement>
#include <memory>

namespace model {

class TProgramItem;
class TRegionItem;

// A window rectangle by its four edges, as the project file stores it.
struct TWindowRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TWindowRect &) const = default;
};

class TWindowItem : public TNotifyingItem<TWindowItem> {
public:
    static constexpr int kAllKinds = 2147483647;

    explicit TWindowItem(TProgramItem *program);
    ~TWindowItem() override;

    TProgramItem *Program() const { return program_; }
    bool FullScreen() const { return fullScreen_; }
    int Left() const { return rect_.Left; }
    int Top() const { return rect_.Top; }
    int Right() const { return rect_.Right; }
    int Bottom() const { return rect_.Bottom; }
    const TWindowRect &Rect() const { return rect_; }
    int Flag() const { return flag_; }
    bool Transparent() const { return transparent_; }
    int FilterType() const { return filterType_; }

    void SetRect(const TWindowRect &rect);
    void SetFlag(int value);
    void SetTransparent(bool value);
    void SetFilterType(int value);

    // True when the window is in its program's list at the program's
    // MainWindowIndex.
    bool IsMainWindow() const;
    // True makes this window the main window; false clears the mark only when
    // this window holds it.
    void SetMainWindow(bool value);

    int GetPlayCount() const { return plays_.Count(); }
    TPlayItem *GetPlay(int index) const { return plays_.Get(index); }
    int IndexOfPlay(const TPlayItem *play) const { return plays_.IndexOf(play); }
    int GetSpotCount() const { return spots_.Count(); }
    TSpotItem *GetSpot(int index) const { return spots_.Get(index); }
    int IndexOfSpot(const TSpotItem *spot) const { return spots_.IndexOf(spot); }

    // A new kind-less play item, appended: OnPlayAdded, OnPlayAdded2, Modified.
    TPlayItem *AddNewPlay();
    // A negative index appends; the added events name the item's index.
    TPlayItem *InsertPlay(std::unique_ptr<TPlayItem> play, int index);
    // OnPlayDeleted, OnPlayDeleted2 (the item still exists), free, Modified.
    bool DeletePlay(int index);
    // Deletes from the front (deleted events with index 0 each), then one Modified.
    bool DeleteAllPlays();
    // OnPlayMoved, Modified.
    void MovePlay(int curIndex, int newIndex);

    // Hooks the spot, appends it: OnSpotAdded, Modified.
    TSpotItem *AddSpot(std::unique_ptr<TSpotItem> spot);
    // OnSpotDeleted (the spot still exists), free, Modified.
    bool DeleteSpot(int index);
    // Moves the spot; fires only Modified (there is no moved event).
    void MoveSpot(int curIndex, int newIndex);

    // Free without events.
    void FreePlays() { plays_.Clear(); }
    void FreeSpots() { spots_.Clear(); }

    // The effective screen of the window's region; returns that region, or
    // null (and default settings) for a window outside a region's tree.
    TRegionItem *GetScreenProperty(TRegionScreenProperty &prop) const;

    // Frees play items and spots, reads the current window row, its play
    // items and spots from their tables, and moves the window table on.
    // Fires nothing.
    void LoadFromDataSet(const TProjectTables &tables);
    // Appends and posts the window row, then the rows of its play items and spots.
    void SaveToDataSet(const TProjectTables &tables) const;

    // Frees the play items, reads the values present, then each "plays" child
    // as a new play item (appended and announced before it is read, hooked
    // after) and each "spots" child as a new spot (read, hooked, appended,
    // announced); fires Changed and Modified at the end. A play item or spot
    // that fails to read is dropped (a dropped play item is announced by the
    // deleted events) and the error passes on.
    void LoadFromXml(const QDomElement &node);
    void SaveToXml(QDomElement &node) const;

    // OnChange, OnChange2, then OnChange3.
    void Changed();

    TItemIndexEvent OnPlayAdded;
    TItemIndexEvent OnPlayAdded2;
    TItemIndexEvent OnPlayDeleted;
    TItemIndexEvent OnPlayDeleted2;
    TItemMoveEvent OnPlayMoved;
    TSpotAddedEvent OnSpotAdded;
    TItemIndexEvent OnSpotChanged;
    TItemIndexEvent OnSpotDeleted;
    TItemNotifyEvent OnChange3;

private:
    void HandleSpotChange(TItem *sender, TItem *spot);

    TProgramItem *program_;
    bool fullScreen_ = false;
    TWindowRect rect_;
    int flag_ = 0;
    bool transparent_ = false;
    int filterType_ = kAllKinds;
    TChildList<TPlayItem> plays_;
    TChildList<TSpotItem> spots_;
};

}  // namespace model
