// The table of play-item edit dialogs by kind, through which TPlayItem::Edit
// opens an item's dialog. The model has no windows: the content item editors
// register one opener per kind into Registered() at start-up.
//
// An opener gets the owner widget (may be null), the window whose play list is
// edited and the play item; it shows its dialog modally and, only when it is
// confirmed, writes the values back through the item's setters and returns
// true. Interface thread only.
#pragma once

#include "model/kind_table.h"
#include "model/play_item_type.h"

#include <QObject>
#include <functional>

namespace model {

class TWindowItem;
class TPlayItem;

using TPlayEditOpener = std::function<bool(QObject *owner, TWindowItem *window, TPlayItem *play)>;

class TPlayEditOpeners {
public:
    // Replaces the opener of `kind`; an empty opener removes it.
    void Add(TPlayItemType kind, TPlayEditOpener opener);
    // The opener of `code`; raises EEditorMissing ("The edit dialog of play
    // items of kind N is not available.") when it has none.
    const TPlayEditOpener &Find(std::uint8_t code) const;

    // The table TPlayItem::Edit dispatches through.
    static TPlayEditOpeners &Registered();
    // Add on Registered().
    static void Register(TPlayItemType kind, TPlayEditOpener opener);

private:
    TKindTable<TPlayEditOpener> openers_;
};

}  // namespace model
