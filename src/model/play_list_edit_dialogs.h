// The two shared dialogs that the play list opens for its selected items:
// the display schedule ("Set Display Schedule...") and the related plays
// ("Related Play..."). They belong to the content item editors, which
// register them at start-up; the model itself has no windows. Calling one
// before it is registered raises EEditorMissing.
//
// Both edit lists of copies that the caller owns. On OK the dialog replaces
// the list's entries by its own new ones (the caller then owns those) and
// returns true; on Cancel the list stays as it was and the result is false.
// Interface thread only.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace model {

class TPlayItem;
class TPlayPeriodItem;
class TWindowItem;

using TPlayPeriodCopies = std::vector<std::unique_ptr<TPlayPeriodItem>>;
using TPlayItemCopies = std::vector<std::unique_ptr<TPlayItem>>;

class TPlayListEditDialogs {
public:
    // With an empty list the dialog starts with one new empty period.
    using PlayScheduleDialog = std::function<bool(QObject *owner, TPlayPeriodCopies &periods)>;
    // windowIndex: the related-play window, in and out.
    using RelatedPlayDialog =
        std::function<bool(QObject *owner, TWindowItem *window, int &windowIndex, TPlayItemCopies &plays)>;

    static void SetPlayScheduleEditForm(PlayScheduleDialog dialog);
    static void SetRelatedPlayEditForm(RelatedPlayDialog dialog);

    static bool ExecutePlayScheduleEditForm(QObject *owner, TPlayPeriodCopies &periods);
    static bool ExecuteRelatedPlayEditForm(QObject *owner, TWindowItem *window, int &windowIndex,
                                           TPlayItemCopies &plays);
};

}  // namespace model
