// Lines of a subtitle text file (kind 20): head; the text member as for text
// files; font; outline; one movement line by MoveDirection; "displaylinenumber"
// (EntrySpeed); play time; background, two colours; orientation; antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TSubtitleTextFileWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("subtitletextfile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;
};

}  // namespace publish
