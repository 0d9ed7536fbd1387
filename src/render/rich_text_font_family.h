// The installed font family that stands in for a font name of a document:
// Arial, Times New Roman and Courier New become the metric-compatible
// Liberation Sans, Liberation Serif and Liberation Mono (compared without
// regard to case); every other name is kept as it is.
#pragma once

#include <QString>

namespace render {

QString ResolveFontFamily(const QString &family);

}  // namespace render
