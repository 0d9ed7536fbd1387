// Lines of a weather item (kind 27): head; "server" (FileName), "city" and
// "region" (settings section Weather); "staytime"; "showweatherimage";
// "weathercontent"; font without bold; outline; background, one colour;
// orientation; antialiasing.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TWeatherWriter : public TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("weather"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
};

}  // namespace publish
