#pragma once

namespace velmora {

class KbMain;

// Gives the main window the openers of the dialogs that its tree's pop-up menu shows.
void InstallTreeDialogs(KbMain &main);

} // namespace velmora
