/*
 * Stores a selection with its ends in document order, whichever way round the caller passes them.
 */
#include "render/pixel_text_draw_parameter.h"

namespace render {

void TPixelTextDrawParameter::SetSelection(const TPixelTextPosition &a, const TPixelTextPosition &b)
{
    // Positive when a comes first.
    const int order = a.Compare(b);
    if (order == 0) {
        SelectionStart.Clear();
        SelectionEnd.Clear();
    } else if (order > 0) {
        SelectionStart.Assign(a);
        SelectionEnd.Assign(b);
    } else {
        SelectionStart.Assign(b);
        SelectionEnd.Assign(a);
    }
}

}  // namespace render
