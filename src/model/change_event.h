// One change of the project as the views learn of it from TProjectNotifier:
// which item's event fired (Source), what kind of change it was, and the
// event's own arguments as the item passed them.
#pragma once

namespace model {

class TItem;
class TSpotItem;

struct TChangeEvent {
    enum class TKind {
        // Something the views show of Source changed.
        Changed,
        // A child of Source was added at Index, is being deleted from Index
        // (it still exists during the call), or moved from Index to NewIndex.
        ChildAdded,
        ChildDeleted,
        ChildMoved,
        // A spot of the window Source: added (Spot), changed or deleted at Index.
        SpotAdded,
        SpotChanged,
        SpotDeleted,
    };

    TKind Kind = TKind::Changed;
    // The item whose event fired; a view keeps to the sources it shows.
    TItem *Source = nullptr;
    // The event's Sender and Item: the firing item, or for child and spot
    // events the parent (the views' handlers check them as given).
    TItem *Sender = nullptr;
    TItem *Item = nullptr;
    int Index = -1;
    int NewIndex = -1;
    TSpotItem *Spot = nullptr;
};

}  // namespace model
