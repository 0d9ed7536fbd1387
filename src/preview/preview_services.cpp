/*
 * Pairs the address of the shared standard player table with the standard play context.
 */
#include "preview/preview_services.h"

#include "preview/player/play_form_table.h"
#include "preview/standard_play_forms.h"

namespace preview {

TPreviewServices TPreviewServices::Standard() { return {&StandardPlayForms(), TPlayContext::Standard()}; }

}  // namespace preview
