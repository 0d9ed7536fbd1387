// Lines of an RSS text (kind 22): head; "url" (FileName); font; one movement
// line by MoveDirection; play time; background, two colours; orientation;
// antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TRssTextWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("rsstext"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
