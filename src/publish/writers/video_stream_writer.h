// Lines of a video stream (kind 3): head; "url" (FileName); aspect; "staytime".
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TVideoStreamWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("videostream"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
