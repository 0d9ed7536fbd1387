// The suite's 32-bit colour value: red in the lowest byte, then green, then
// blue (16777215 is white). Helpers to turn it into a QColor and back.
#pragma once

#include <QColor>

namespace render {

inline QColor ColorFromValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline qint32 ColorToValue(const QColor &color)
{
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

}  // namespace render
