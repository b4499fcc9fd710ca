#pragma once

#include <QList>

// Swaps of two slots that first move the lessons of other classes out of the teachers' way.

namespace velmora {

struct SwapChainRow {
    qint16 ban = 0;
    qint16 njs = 0;
    qint16 visits = 0; // how often a chain swap was entered with this cell
};

// The visit table of the chain swap in progress.
const QList<SwapChainRow> &SwapChain();
// Every caller of a top-level chain swap starts the table afresh with the two cells of the swap.
void ResetSwapChain(int ban, int njsA, int njsB);

// Swaps slots njsA and njsB of class ban, moving blocking lessons of other classes within their
// own class first (recursively, at most 8 visits per cell). AllZou: every week of the two slots,
// else the given week. 0 swapped, 1 not or not completely; what was moved stays moved.
int ChainSwapKb(int ban, int njsA, int njsB, bool AllZou);

} // namespace velmora
