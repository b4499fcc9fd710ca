#include "views/teakb.h"

#include "grid/kbgrid.h"
#include "model/slots.h"
#include "views/kbts.h"

namespace velmora {

TeaKB::TeaKB(QWidget *parent) : KbView(6900, 7275, 975, 2955, parent) {}

// For the same teacher the panel shows the slot last clicked as it is now; another teacher's
// timetable starts with an empty panel. A key that names no teacher shows an empty grid: with no
// teacher and no class the grid has nothing to read.
void TeaKB::ReWrite()
{
    const int tea = FindTea(keyName());
    grid()->setTea(tea);
    grid()->setBan(-1);
    grid()->ReWrite();
    if (showsAnotherKey())
        panel()->forget();
    else
        panel()->ReWrite();
}

} // namespace velmora
