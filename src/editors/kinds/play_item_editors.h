// Hands the play-item edit dialogs to the model, which opens them without
// knowing widgets: each kind's dialog into model::TPlayEditOpeners (so
// TPlayItem::Edit opens it from the play list and the related-play dialog),
// and the display-schedule and related-play dialogs into
// model::TPlayListEditDialogs for the play list's commands. The editor calls
// it once at start, before any item is edited; calling it again changes
// nothing.
#pragma once

namespace editors {

void RegisterPlayItemEditors();

}  // namespace editors
