// Lines of a clock (kind 25). MoveSpeed is the style (1 analogue, else text);
// the settings text holds section ANALOG or TEXT. Head; "staytime"; the
// style's lines and background (colour, or a picture given its media copy);
// antialiasing (a clock has no orientation).
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TClockWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("clock"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;
};

}  // namespace publish
