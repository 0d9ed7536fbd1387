/*
 * Ties each play item kind of the media group to the dialog class that edits it. All the work is
 * one function with one registration call per kind, and the dialogs themselves live in the headers
 * included here.
 */
#include "editors/kinds/media/media_file_play_editors.h"

#include "editors/kinds/media/external_program_play_edit_form.h"
#include "editors/kinds/media/flash_file_play_edit_form.h"
#include "editors/kinds/media/image_file_play_edit_form.h"
#include "editors/kinds/media/ms_excel_file_play_edit_form.h"
#include "editors/kinds/media/ms_word_file_play_edit_form.h"
#include "editors/kinds/media/pis_play_edit_form.h"
#include "editors/dialogs/play_item_edit_opener.h"
#include "editors/kinds/media/subtitle_text_file_play_edit_form.h"
#include "editors/kinds/media/text_file_play_edit_form.h"
#include "editors/kinds/media/video_file_play_edit_form.h"
#include "editors/kinds/media/video_signal_play_edit_form.h"
#include "editors/kinds/media/video_stream_play_edit_form.h"
#include "editors/kinds/media/web_play_edit_form.h"

namespace editors {

// Must run before a dialog for one of these kinds is asked for. A new kind needs its include above
// and a line here. The kind given in the call should be the one the dialog's constructor passes to
// its base: TImageFilePlayEditForm, for instance, passes ImageFile and is registered for
// ImageFile.
void RegisterMediaFilePlayEditors()
{
    using K = model::TPlayItemType;
    RegisterPlayItemEditForm<TVideoFilePlayEditForm>(K::VideoFile);
    RegisterPlayItemEditForm<TVideoStreamPlayEditForm>(K::VideoStream);
    RegisterPlayItemEditForm<TVideoSignalPlayEditForm>(K::VideoSignal);
    RegisterPlayItemEditForm<TFlashFilePlayEditForm>(K::FlashFile);
    RegisterPlayItemEditForm<TWebPlayEditForm>(K::Web);
    RegisterPlayItemEditForm<TImageFilePlayEditForm>(K::ImageFile);
    // GIF has a class of its own although it shares its implementation with Flash, because the
    // class fixes the kind, title and filter.
    RegisterPlayItemEditForm<TGifImageFilePlayEditForm>(K::GifImageFile);
    RegisterPlayItemEditForm<TTextFilePlayEditForm>(K::TextFile);
    RegisterPlayItemEditForm<TMSWordFilePlayEditForm>(K::MSWordFile);
    RegisterPlayItemEditForm<TMSExcelFilePlayEditForm>(K::MSExcelFile);
    RegisterPlayItemEditForm<TSubtitleTextFilePlayEditForm>(K::SubtitleTextFile);
    RegisterPlayItemEditForm<TExternalProgramPlayEditForm>(K::ExternalProgram);
    RegisterPlayItemEditForm<TPisPlayEditForm>(K::Pis);
}

}  // namespace editors
