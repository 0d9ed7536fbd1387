// The monitor's pictures, drawn at start: the image list of device kinds
// (indexes of device_picture_table.h; 0 and 1 stay empty), the program's
// icon and the close symbol of the enlarged snapshot.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace monitor {

// Twelve 16 x 16 pictures; an index outside the list has no picture.
const QList<QPixmap> &DevicePictures();
QPixmap DevicePicture(int imageIndex);
QIcon ApplicationIcon();
// 25 x 25, transparent around the cross.
QPixmap ClosePicture();

}  // namespace monitor
