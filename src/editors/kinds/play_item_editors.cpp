/*
 * Connects the model to the dialogs by handing it callbacks and form types, so that control later
 * runs from the model into the editors. The schedule and related-play dialogs go to the play
 * list's hooks, and each item kind is paired with the form that edits it.
 */
#include "editors/kinds/play_item_editors.h"

#include "editors/kinds/clock_play_edit_form.h"
#include "editors/kinds/database_play_edit_form.h"
#include "editors/kinds/media/media_file_play_editors.h"
#include "editors/kinds/multi_line_text_file_play_edit_form.h"
#include "editors/kinds/noise_play_edit_form.h"
#include "editors/kinds/pixel_text_play_edit_form.h"
#include "editors/dialogs/play_item_edit_opener.h"
#include "editors/dialogs/play_schedule_edit_form.h"
#include "editors/dialogs/related_play_edit_form.h"
#include "editors/kinds/rss_text_play_edit_form.h"
#include "editors/kinds/sensor_play_edit_form.h"
#include "editors/kinds/text_play_edit_form.h"
#include "editors/kinds/timer_play_edit_form.h"
#include "editors/kinds/weather_play_edit_form.h"
#include "model/play_list_edit_dialogs.h"

namespace editors {

void RegisterPlayItemEditors()
{
    // The lambda turns the model's plain QObject owner into a widget parent for the dialog; the
    // related-play function below is passed as it is.
    model::TPlayListEditDialogs::SetPlayScheduleEditForm([](QObject *owner, model::TPlayPeriodCopies &periods) {
        return ExecutePlayScheduleEditForm(DialogParent(owner), periods);
    });
    model::TPlayListEditDialogs::SetRelatedPlayEditForm(&ExecuteRelatedPlayEditForm);
    RegisterMediaFilePlayEditors();
    // The kind must agree with the one the form passes to TCustomPlayItemEditForm, as
    // MultiLineTextFile does here. A new kind needs its own line, or one in
    // RegisterMediaFilePlayEditors.
    RegisterPlayItemEditForm<TMultiLineTextFilePlayEditForm>(model::TPlayItemType::MultiLineTextFile);
    RegisterPlayItemEditForm<TRSSTextPlayEditForm>(model::TPlayItemType::RSSText);
    RegisterPlayItemEditForm<TDatabasePlayEditForm>(model::TPlayItemType::Database);
    RegisterPlayItemEditForm<TClockPlayEditForm>(model::TPlayItemType::Clock);
    RegisterPlayItemEditForm<TTimerPlayEditForm>(model::TPlayItemType::Timer);
    RegisterPlayItemEditForm<TWeatherPlayEditForm>(model::TPlayItemType::Weather);
    RegisterPlayItemEditForm<TSensorPlayEditForm>(model::TPlayItemType::Sensor);
    RegisterPlayItemEditForm<TNoisePlayEditForm>(model::TPlayItemType::Noise);
    RegisterPlayItemEditForm<TTextPlayEditForm>(model::TPlayItemType::Text);
    RegisterPlayItemEditForm<TPixelTextPlayEditForm>(model::TPlayItemType::PixelText);
}

}  // namespace editors
