#pragma once

namespace velmora {

class KbMain;

// The start of the program: sets the title and the default school name, finds the timetable file
// used last (the recent-file list, or else the older "userset.dat") and hands over to StartSystem.
void Main(KbMain &main);

// Builds the built-in sample system, fills the default limit tables when they are empty, shows the
// main window and then reopens the remembered file or runs the New command.
void StartSystem(KbMain &main);

} // namespace velmora
