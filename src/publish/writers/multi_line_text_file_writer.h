// Lines of a multi-line text file (kind 21). Its settings text holds the text
// kept in the project (General/Text) and the text regions (Region/Count and
// sections Region0, Region1 ... with Left, Top, Width, Height): head; the text
// member; font; outline; "movespeed"; play time; background, two colours;
// "regioncount" and one line per region; orientation; antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TMultiLineTextFileWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("multilinetextfile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
