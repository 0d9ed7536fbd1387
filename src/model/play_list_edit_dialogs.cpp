/*
 * Keeps the two registered dialogs in one function-local static and hands each call on to them. A
 * call fetches its slot through RequireDialog and returns the dialog's own result.
 */
#include "model/play_list_edit_dialogs.h"

#include "model/registered_dialog.h"

namespace model {

namespace {

struct Dialogs {
    TPlayListEditDialogs::PlayScheduleDialog schedule;
    TPlayListEditDialogs::RelatedPlayDialog related;
};

// Built on the first call, so registering works even from another file's static initialiser; a
// later registration replaces the earlier one.
Dialogs &Registered()
{
    static Dialogs dialogs;
    return dialogs;
}

}  // namespace

void TPlayListEditDialogs::SetPlayScheduleEditForm(PlayScheduleDialog dialog)
{
    Registered().schedule = std::move(dialog);
}

void TPlayListEditDialogs::SetRelatedPlayEditForm(RelatedPlayDialog dialog)
{
    Registered().related = std::move(dialog);
}

bool TPlayListEditDialogs::ExecutePlayScheduleEditForm(QObject *owner, TPlayPeriodCopies &periods)
{
    return RequireDialog(Registered().schedule, "display schedule")(owner, periods);
}

bool TPlayListEditDialogs::ExecuteRelatedPlayEditForm(QObject *owner, TWindowItem *window, int &windowIndex,
                                                      TPlayItemCopies &plays)
{
    return RequireDialog(Registered().related, "related play")(owner, window, windowIndex, plays);
}

}  // namespace model
