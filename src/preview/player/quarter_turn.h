// The quarter turn of the players on turned screens, a parallelogram copy
// whose destination corners for the picture's top-left, top-right and
// bottom-left are, with hw = width div 2 and hh = height div 2:
//   orientation 1 (anticlockwise): (0, 2 hw), (0, 2 hw - width), (height, 2 hw);
//   orientation 2 (clockwise):     (2 hh, 0), (2 hh, width), (2 hh - height, 0).
// Source pixel (x, y) thus lands on (y, 2 hw - 1 - x), or on (2 hh - 1 - y,
// x); for odd sizes what falls outside is cut and the row or column left over
// stays black. The turned picture is height x width. Pictures in
// QImage::Format_RGB32 keep their format; any other becomes Format_RGB888.
// Orientation 0 gives a copy.
#pragma once

#include <QImage>

#include <cstdint>

namespace preview {

QImage TurnQuarter(const QImage &Upright, std::uint8_t Orientation);
// The same into Turned, whose buffer is reused when it has the size and
// format already (the players turn a frame every tick).
void TurnQuarter(const QImage &Upright, std::uint8_t Orientation, QImage &Turned);

}  // namespace preview
