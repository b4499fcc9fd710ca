#pragma once

namespace velmora {

// Window and control placements are given in twips (1/1440 inch); this converts them to the
// logical pixels of the primary screen.
int TwipsToPixels(int twips);

} // namespace velmora
