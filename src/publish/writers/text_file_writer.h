// Lines of a text file (kind 15): head; the text member (a UTF-8 copy of the
// file, or of InternalText when AspectRatio says the text is kept in the
// project) with "origfilename" and the font form; outline; "movedirection";
// "movespeed"; "pagestaytime"; "align"; background, one colour;
// orientation; antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TTextFileWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("textfile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;
};

}  // namespace publish
