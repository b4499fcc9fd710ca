/*
 * Builds the grid and the slot-detail panel in the splitter and stacks them at a fixed pane width.
 * It then wires them together: a cell click shows that class and slot in the panel, moves pass on
 * as KBmove, and the grid gets its context menu and its title pop-up. The panel's own links get
 * pop-ups too.
 */
#include "views/kbview.h"

#include "grid/kbgrid.h"
#include "grid/resizer.h"
#include "views/kbgridmenu.h"
#include "views/kbts.h"
#include "views/showkb.h"

namespace velmora {

namespace {

constexpr int kPaneWidth = 4215;

} // namespace

KbView::KbView(int width, int height, int gridHeight, int panelHeight, QWidget *parent)
    : TimetableView(width, height, parent)
{
    grid_ = new KBGrid(splitter());
    grid_->setObjectName(QStringLiteral("KBGrid1"));
    panel_ = new KBTS(splitter());
    panel_->setObjectName(QStringLiteral("KBTS1"));
    stackPanes(grid_, panel_, kPaneWidth, gridHeight, panelHeight);

    connect(grid_, &KBGrid::KBClick, this, [this](int ban, int njs, bool, int) { showInPanel(ban, njs); });
    connect(grid_, &KBGrid::KBmove, this, &TimetableView::KBmove);

    gridMenu_ = AttachGridMenu(*grid_);
    // The pop-up timetables: a new one from the grid's title, those of the panel's links.
    connect(grid_, &KBGrid::titleClicked, this, [this](int tea, int ban) { ShowKB::Open(grid_, tea, ban); });
    AttachPanelPopUps(*panel_);
}

void KbView::renameClass(const QString &oldFullName, const QString &newFullName)
{
    TimetableView::renameClass(oldFullName, newFullName);
    // The grid's DragBan is renamed as well, so a lesson pressed before the rename keeps its
    // class.
    grid_->state().DragBan.rename(oldFullName, newFullName);
}

} // namespace velmora
