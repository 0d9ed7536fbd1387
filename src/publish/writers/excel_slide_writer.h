// The slide of an Excel workbook (kind 19): the used cells of its first sheet
// (FileName), also kept as <md5 of the path>.bmp in the temporary folder; the
// extra line is "scaletype" ("fit_width" when RepeatTimes is 1, else
// "no_scale"). A workbook given by address is written as it stands.
#pragma once

#include "publish/writers/slide_writer.h"

namespace publish {

class TExcelSlideWriter : public TSlideWriter {
public:
    QStringList SourceFiles(const model::TPlayItem &Item) const override;

protected:
    bool Render(TPlayItemAttributes &Attributes, int Width, QImage &Picture) const override;
    TAttributes ExtraLine(const TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
