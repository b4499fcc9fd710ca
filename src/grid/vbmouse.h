#pragma once

#include <Qt>

namespace velmora {

// The shift mask that the drawn controls pass with their mouse events: 1 Shift, 2 Ctrl, 4 Alt.
// Qt's button values already are the window system's (1 left, 2 right, 4 middle).
inline int VbShiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace velmora
