#pragma once

// Fills the empty lessons of one class automatically, keeping the lessons it already has.

namespace velmora {

// Places the class's fixed presets (without locking them), fills its empty slot groups in six
// passes, repairs what is left by chain swaps and orders each day's lessons. Always returns 0.
int QorvinBan(int ban);

} // namespace velmora
