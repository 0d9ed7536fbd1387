// Lines of a timer (kind 26): head; "destination" (FileName read as a
// date-time day count, 0 when it is none, as yyyy-mm-dd hh:mm:ss), "content"
// (InternalText) and "staytime"; the font with bold and italic; orientation;
// antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TTimerWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("timer"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
