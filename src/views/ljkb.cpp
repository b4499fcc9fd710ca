#include "views/ljkb.h"

#include "grid/resizer.h"
#include "model/slots.h"
#include "views/kbts.h"
#include "views/ljkbgrid.h"

namespace velmora {

namespace {

constexpr int kPaneWidth = 4695, kGridHeight = 1455, kPanelHeight = 3195;

} // namespace

LjKB::LjKB(QWidget *parent) : TimetableView(5115, 5595, parent)
{
    grid_ = new LjKBGrid(splitter());
    grid_->setObjectName(QStringLiteral("LjKBGrid1"));
    panel_ = new KBTS(splitter());
    panel_->setObjectName(QStringLiteral("KBTS1"));
    stackPanes(grid_, panel_, kPaneWidth, kGridHeight, kPanelHeight);
    connect(grid_, &LjKBGrid::KBClick, this, [this](int ban, int njs, bool, int) { showInPanel(ban, njs); });
    connect(grid_, &LjKBGrid::KBmove, this, &TimetableView::KBmove);
    AttachPanelPopUps(*panel_);
}

// The panel follows the clicks in the grid; for the same grade it shows the slot last clicked as
// it is now, another grade or the whole school starts with an empty panel.
void LjKB::ReWrite()
{
    grid_->setLj(czStr.isEmpty() ? -1 : FindLj(keyName()));
    grid_->setStartL(0);
    grid_->ReWrite();
    if (showsAnotherKey())
        panel_->forget();
    else
        panel_->ReWrite();
}

} // namespace velmora
