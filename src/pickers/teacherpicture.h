#pragma once

#include <QPixmap>

namespace velmora {

// The picture of a teacher by the sex code: 0 not set (grey), 1 男 (blue), 2 女 (red); size × size
// pixels.
QPixmap TeacherPicture(int sex, int size = 40);

} // namespace velmora
