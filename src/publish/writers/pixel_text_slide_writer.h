// The slide of a pixel text (kind 17): the item's pixel-text XML (InternalText),
// wrapped at the window's width on BackgroundColor1.
#pragma once

#include "publish/writers/slide_writer.h"

namespace publish {

class TPixelTextSlideWriter : public TSlideWriter {
protected:
    bool Render(TPlayItemAttributes &Attributes, int Width, QImage &Picture) const override;
};

}  // namespace publish
