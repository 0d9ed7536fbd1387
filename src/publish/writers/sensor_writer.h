// Lines of a sensor reading (kind 30): head; "text" (InternalText); font
// without bold; outline; "staytime"; "temperaturecalibrate" (EntrySpeed);
// antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TSensorWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("sensor"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
