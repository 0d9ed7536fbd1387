// How the related-play dialog makes a new related item of each kind it
// offers: the kind's fields read from the default-parameter store (section:
// the kind code) with their built-in values, in one table by kind. Weather
// and sensor items get the display texts of the play list's creators, with
// the placeholders the players expand. Also the text of each kind in the
// dialog's "Play Item Type" column.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/play_item_type.h"
#include "workspace/new_items/new_play_items.h"

namespace platform {
class TTranslator;
}

namespace editors {

// The kinds of the "New" menu, in its order, with the entries' texts.
struct TRelatedPlayKind {
    model::TPlayItemType Kind;
    const char *Name;
    const char *Entry;
};
extern const std::array<TRelatedPlayKind, 18> kRelatedPlayKinds;

// Built once, then only read.
const workspace::TNewPlayItems &NewRelatedPlays();

// The "Play Item Type" text of the code (translation key, English text);
// empty for a kind the dialog does not offer.
QString GetPlayItemTypeText(std::uint8_t code, const platform::TTranslator &translator);

}  // namespace editors
