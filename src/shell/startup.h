#pragma once

namespace velmora {

class KbMain;

// Builds the built-in sample system, fills the default limit tables when they are empty and shows
// the main window.
void StartSystem(KbMain &main);

} // namespace velmora
