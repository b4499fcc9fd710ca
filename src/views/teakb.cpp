#include "views/teakb.h"

#include "grid/kbgrid.h"
#include "model/slots.h"

namespace velmora {

TeaKB::TeaKB(QWidget *parent) : KbView(6900, 7275, 975, 2955, parent) {}

// The panel keeps the slot last clicked. A key that names no teacher shows an empty grid: with
// no teacher and no class the grid has nothing to read.
void TeaKB::ReWrite()
{
    const int tea = FindTea(keyName());
    grid()->setTea(tea);
    grid()->setBan(-1);
    grid()->ReWrite();
}

} // namespace velmora
