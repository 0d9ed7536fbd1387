// Lines of a picture (kind 10): head; file; "entryeffect" (EntryEffect 0 to
// 23); "entryspeed"; "scaletype" (AspectRatio 0 to 2); "staytime"; orientation.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TPictureWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("imagefile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;
};

}  // namespace publish
