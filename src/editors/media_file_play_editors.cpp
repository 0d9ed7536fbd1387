/*
 * Ties media and document item kinds to the dialog classes that edit them, in one function that
 * holds nothing but registrations.
 */
#include "editors/media_file_play_editors.h"

#include "editors/external_program_play_edit_form.h"
#include "editors/flash_file_play_edit_form.h"
#include "editors/image_file_play_edit_form.h"
#include "editors/ms_excel_file_play_edit_form.h"
#include "editors/ms_word_file_play_edit_form.h"
#include "editors/pis_play_edit_form.h"
#include "editors/play_item_edit_opener.h"
#include "editors/subtitle_text_file_play_edit_form.h"
#include "editors/text_file_play_edit_form.h"
#include "editors/video_file_play_edit_form.h"
#include "editors/video_signal_play_edit_form.h"
#include "editors/video_stream_play_edit_form.h"
#include "editors/web_play_edit_form.h"

namespace editors {

// Each line pairs a form class with the kind code it edits. The template takes the class as a
// type, so its full definition must be included above. A new kind needs both the include and a
// line here. Kinds whose dialogs are not listed, such as Sensor or Weather, get nothing from this
// call.
void RegisterMediaFilePlayEditors()
{
    using K = model::TPlayItemType;
    RegisterPlayItemEditForm<TVideoFilePlayEditForm>(K::VideoFile);
    RegisterPlayItemEditForm<TVideoStreamPlayEditForm>(K::VideoStream);
    RegisterPlayItemEditForm<TVideoSignalPlayEditForm>(K::VideoSignal);
    RegisterPlayItemEditForm<TFlashFilePlayEditForm>(K::FlashFile);
    RegisterPlayItemEditForm<TWebPlayEditForm>(K::Web);
    RegisterPlayItemEditForm<TImageFilePlayEditForm>(K::ImageFile);
    // GIF images have a form class of their own, separate from that of other image files.
    RegisterPlayItemEditForm<TGifImageFilePlayEditForm>(K::GifImageFile);
    RegisterPlayItemEditForm<TTextFilePlayEditForm>(K::TextFile);
    RegisterPlayItemEditForm<TMSWordFilePlayEditForm>(K::MSWordFile);
    RegisterPlayItemEditForm<TMSExcelFilePlayEditForm>(K::MSExcelFile);
    RegisterPlayItemEditForm<TSubtitleTextFilePlayEditForm>(K::SubtitleTextFile);
    RegisterPlayItemEditForm<TExternalProgramPlayEditForm>(K::ExternalProgram);
    RegisterPlayItemEditForm<TPisPlayEditForm>(K::Pis);
}

}  // namespace editors
