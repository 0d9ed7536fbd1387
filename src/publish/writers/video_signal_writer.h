// Lines of a video signal (kind 4): head; the video source by Orientation (0
// "tuner", followed by a line with the channel from MoveSpeed; 1 "composite";
// 2 "s-video"); "staytime".
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TVideoSignalWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("videosignal"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
