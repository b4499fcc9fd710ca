#pragma once

namespace velmora {

class KbMain;
class KbView;
enum class ViewSlot;

// Gives the main window the openers of the dialogs that its tree's pop-up menu shows.
void InstallTreeDialogs(KbMain &main);

// Gives the timetable grid of a view of the main window the property dialog that its 设置 button
// and a right-click on its course list open, modal.
void InstallGridDialogs(ViewSlot slot, KbView &view);

} // namespace velmora
