/*
 * Hooks the edit forms into the model's dialog and opener registries, so that they can be started
 * through the model's own types.
 */
#include "editors/play_item_editors.h"

#include "editors/pixel_text_play_edit_form.h"
#include "editors/play_item_edit_opener.h"
#include "editors/play_schedule_edit_form.h"
#include "editors/related_play_edit_form.h"
#include "editors/text_play_edit_form.h"
#include "model/play_list_edit_dialogs.h"

namespace editors {

void RegisterPlayItemEditors()
{
    // The lambda turns the hook's QObject owner into the QWidget parent this form needs; the other
    // functions are registered directly.
    model::TPlayListEditDialogs::SetPlayScheduleEditForm([](QObject *owner, model::TPlayPeriodCopies &periods) {
        return ExecutePlayScheduleEditForm(DialogParent(owner), periods);
    });
    model::TPlayListEditDialogs::SetRelatedPlayEditForm(&ExecuteRelatedPlayEditForm);
    model::TPlayEditOpeners::Register(model::TPlayItemType::Text, &ExecuteTextPlayEditForm);
    model::TPlayEditOpeners::Register(model::TPlayItemType::PixelText, &ExecutePixelTextPlayEditForm);
}

}  // namespace editors
