#pragma once

// Puts a class subject into an empty slot group of its class, moving other lessons of the class
// out of the way when it does not fit there directly.

namespace velmora {

// s: the week-0 slot of a slot group whose W cells are all empty. Returns 0 when the subject was
// placed, 1 otherwise; a failed search leaves the lessons where it found them.
int FillKeBySwap(int ban, int s, int km);

// The two halves of FillKeBySwap's search for a subject that does not fit slot group s directly.
// SwapSearchInVain: true when searching could only take back every move it made, whatever the
// moves; FillKeBySwap then does not search. SearchBySwaps: the search itself, which moves the
// class's lessons through s and the slot groups they leave until the subject fits one of those.
bool SwapSearchInVain(int ban, int s, int km);
int SearchBySwaps(int ban, int s, int km);

} // namespace velmora
