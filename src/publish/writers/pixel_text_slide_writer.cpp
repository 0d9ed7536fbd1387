/*
 * Draws a pixel text into the slide's picture, handing its markup over as UTF-8 with the wrapping
 * width; Render has no case that returns false.
 */
#include "publish/writers/pixel_text_slide_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "render/image_utility.h"

namespace publish {

bool TPixelTextSlideWriter::Render(TPlayItemAttributes &a, int Width, QImage &Picture) const
{
    render::TImageUtility::PixelTextToBitmap(a.Item.InternalText().toUtf8(), Width, false, a.Item.BackgroundColor1(),
                                             Picture);
    return true;
}

}  // namespace publish
