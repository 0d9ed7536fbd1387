// Lines of an external program (kind 50): head; "filename" (FileName, the
// program) and "parameter" (InternalText); "staytime".
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TExternalProgramWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("externalprogram"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
