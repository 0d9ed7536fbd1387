// The slide of a rich text (kind 16): the item's RTF text (InternalText), wrapped
// at the window's width on BackgroundColor1, with the item's outline.
#pragma once

#include "publish/writers/slide_writer.h"

namespace publish {

class TRichTextSlideWriter : public TSlideWriter {
protected:
    bool Render(TPlayItemAttributes &Attributes, int Width, QImage &Picture) const override;
};

}  // namespace publish
