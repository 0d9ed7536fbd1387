/*
 * Draws a rich text into the slide's picture, handing the RTF over as UTF-8 with width, background
 * and outline; Render has no case that returns false.
 */
#include "publish/writers/rich_text_slide_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "render/image_utility.h"

namespace publish {

bool TRichTextSlideWriter::Render(TPlayItemAttributes &a, int Width, QImage &Picture) const
{
    const model::TPlayItem &item = a.Item;
    render::TImageUtility::RtfToBitmap(item.InternalText().toUtf8(), Width, 0, item.BackgroundColor1(),
                                       item.ShowOutline(), item.OutlineColor(), Picture);
    return true;
}

}  // namespace publish
