#include "views/bankb.h"

#include "grid/kbgrid.h"
#include "model/slots.h"
#include "views/kbts.h"

namespace velmora {

BanKB::BanKB(QWidget *parent) : KbView(4815, 5160, 1215, 3435, parent) {}

// A key that names no class (a class deleted while shown) shows an empty grid and an empty panel.
void BanKB::ReWrite()
{
    const int ban = FindBan(keyName());
    grid()->setTea(-1);
    grid()->setBan(ban);
    grid()->ReWrite();
    if (ban < 0) {
        panel()->forget();
        return;
    }
    // The panel shows the class just looked up, in the slot it showed last.
    panel()->setBan(ban);
    panel()->ReWrite();
}

} // namespace velmora
