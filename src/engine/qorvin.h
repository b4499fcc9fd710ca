#pragma once

// The whole-school scheduling run ("Qorvin"): clears earlier automatic lessons when the option
// says so, places and locks the fixed presets, places week-alternating remainders, the day
// patterns of parallel classes, fills every class day by day, orders each day's lessons, repairs
// empty slots by swap searches and chain swaps, and reports what is left unplaced.

namespace velmora {

class RunWindow;

// The run itself, reporting to the given window. The move log must be closed by the caller.
// Lets the event loop run through the window after almost every unit of work and returns as soon
// as the window was closed, keeping everything placed so far. Does nothing when a run is already
// in progress.
void doQorvin(RunWindow &win);

// What the "Qorvin" toolbar button starts: closes the move log (emptying the undo history),
// runs doQorvin and opens the log again, also after a stopped run. Returns false, changing
// nothing, when a run is already in progress.
bool RunQorvin(RunWindow &win);

// True from the start of a run until it returns. While it is true no command may change the
// timetable system or start another run.
bool IsQorvinRunning();

// The first slot group whose W cells are all free for scheduling ("自动") and empty; slot group 0
// when there is none.
int FindFreeNjs(int ban);

// Orders each day's lessons of every class by the class's subject order.
void SortAllBanKb();

} // namespace velmora
