// Lines of a web page (kind 8). AspectRatio is the web type: 0 an address
// ("type" "url" with "url" = FileName), 1 local files (InternalText lists
// them; Orientation is the index of the file opened first), archived into one
// media member ("type" "localfile", "filename", "defaultfile"). Then
// "staytime".
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TWebPageWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("web"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
