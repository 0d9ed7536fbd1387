// The shared lines of the slide kinds (rich text 16, pixel text 17, Word 18,
// Excel 19, all "slideimagefile"): the item rendered into a PNG picture as
// wide as the window it is written against and listed under the digest of
// the PNG bytes (<md5>.png, once per package); then "backgroundcolor", the
// kind's own extra line, "movedirection" and one line "staytime",
// "movespeed". A kind that gives its picture by address writes that address
// as "filename" and renders nothing. The exclusion list does not apply.
#pragma once

#include <QImage>

#include "publish/script_text.h"
#include "publish/writers/play_item_writer.h"

namespace publish {

class TSlideWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("slideimagefile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;

protected:
    // Renders the slide at Width pixels into Picture; false when the item
    // names its picture by address instead.
    virtual bool Render(TPlayItemAttributes &Attributes, int Width, QImage &Picture) const = 0;
    // The line after "backgroundcolor"; none by default.
    virtual TAttributes ExtraLine(const TPlayItemAttributes &Attributes) const;

private:
    static QString SaveSlide(TPlayItemAttributes &Attributes, const QImage &Picture);
};

}  // namespace publish
