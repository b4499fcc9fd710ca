#pragma once

// Exchanging the lessons of two cells of one class, and the manual swap behind a drag in the grids.

namespace velmora {

// Swaps the lessons of cells njsA and njsB of class ban (one week) through the cell writes, njsA
// first; both cells end unlocked. A cell filled by a merged lesson is never moved or emptied: the
// swap is then refused. 0 swapped, 1 refused (nothing changed).
int SwapKb(int ban, int njsA, int njsB);
// SwapKb for every week of two slots (week-0 cells); refused as a whole when any week holds a merged
// lesson in either cell.
int SwapKbAllZou(int ban, int njsA, int njsB);
// The manual swap of a dragged lesson: njsB is the source cell, njsA the target. DispZou 0 means the
// grid shows all weeks merged (week-0 cells are passed), anything else one week.
void MoveKbByUser(int DispZou, int ban, int njsA, int njsB);

} // namespace velmora
