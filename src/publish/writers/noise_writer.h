// Lines of a noise reading (kind 31): head; font without bold; "staytime";
// antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TNoiseWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("noise"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
