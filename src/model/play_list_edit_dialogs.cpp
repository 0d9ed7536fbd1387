#include "model/play_list_edit_dialogs.h"

#include "model/model_errors.h"

namespace model {

namespace {

struct Dialogs {
    TPlayListEditDialogs::PlayScheduleDialog schedule;
    TPlayListEditDialogs::RelatedPlayDialog related;
};

Dialogs &Registered()
{
    static Dialogs dialogs;
    return dialogs;
}

template <class Dialog>
const Dialog &Require(const Dialog &dialog, const char *name)
{
    if (!dialog)
        throw EEditorMissing(QStringLiteral("The %1 dialog is not available.").arg(QLatin1String(name)));
    return dialog;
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
    return Require(Registered().schedule, "display schedule")(owner, periods);
}

bool TPlayListEditDialogs::ExecuteRelatedPlayEditForm(QObject *owner, TWindowItem *window, int &windowIndex,
                                                      TPlayItemCopies &plays)
{
    return Require(Registered().related, "related play")(owner, window, windowIndex, plays);
}

}  // namespace model
