// Lines of a PIS item (kind 60): head; "style" (FileName) and "parameter"
// (InternalText).
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TPisWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("pis"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
