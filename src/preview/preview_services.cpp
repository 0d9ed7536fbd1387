#include "preview/preview_services.h"

#include "preview/play_form_table.h"

namespace preview {

TPreviewServices TPreviewServices::Standard() { return {&TPlayFormTable::Standard(), TPlayContext::Standard()}; }

}  // namespace preview
