// The slide of a Word document (kind 18): the document (FileName) converted to RTF
// (<md5 of the path>.rtf in the temporary folder) and drawn wrapped at the
// window's width on BackgroundColor1. A document given by address is
// written as it stands.
#pragma once

#include "publish/writers/slide_writer.h"

namespace publish {

class TWordSlideWriter : public TSlideWriter {
public:
    QStringList SourceFiles(const model::TPlayItem &Item) const override;

protected:
    bool Render(TPlayItemAttributes &Attributes, int Width, QImage &Picture) const override;
};

}  // namespace publish
