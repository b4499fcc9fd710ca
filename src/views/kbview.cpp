#include "views/kbview.h"

#include "grid/kbgrid.h"
#include "grid/kbgridmenu.h"
#include "grid/resizer.h"
#include "grid/twips.h"
#include "views/kbts.h"
#include "views/showkb.h"

namespace velmora {

namespace {

constexpr int kPaneWidth = 4215;

} // namespace

KbView::KbView(int width, int height, int gridHeight, int panelHeight, QWidget *parent) : QWidget(parent)
{
    resize(TwipsToPx(width), TwipsToPx(height));
    splitter_ = new Resizer(this);
    splitter_->setObjectName(QStringLiteral("Resizer1"));
    splitter_->readProperties({{QStringLiteral("Orientation"), Resizer::kStacked}, {QStringLiteral("BorderStyle"), 0}});
    grid_ = new KBGrid(splitter_);
    grid_->setObjectName(QStringLiteral("KBGrid1"));
    grid_->setGeometry(0, 0, TwipsToPx(kPaneWidth), TwipsToPx(gridHeight));
    panel_ = new KBTS(splitter_);
    panel_->setObjectName(QStringLiteral("KBTS1"));
    panel_->setGeometry(0, TwipsToPx(gridHeight + Resizer::kDefaultSeparator), TwipsToPx(kPaneWidth),
                        TwipsToPx(panelHeight));
    splitter_->setGeometry(rect());

    connect(grid_, &KBGrid::KBClick, this, [this](int ban, int njs, bool, int) {
        panel_->setBan(ban);
        panel_->setNjs(njs);
        panel_->ReWrite();
    });
    connect(grid_, &KBGrid::KBmove, this, &KbView::KBmove);

    gridMenu_ = AttachGridMenu(*grid_);
    // The pop-up timetables: a new one from the grid's title and the panel's teacher links, the
    // shared one from the panel's class link.
    connect(grid_, &KBGrid::titleClicked, this, [this](int tea, int ban) { ShowKB::Open(grid_, tea, ban); });
    connect(panel_, &KBTS::popUpTeacher, this, [this](int tea) { ShowKB::Open(panel_, tea, 0); });
    connect(panel_, &KBTS::popUpClass, this, [this](int ban) {
        ShowKB *shared = ShowKB::Shared(window());
        shared->ban = ban;
        shared->tea = -1;
        shared->show();
        shared->ReWrite();
        shared->raise();
    });
}

void KbView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    splitter_->setGeometry(rect());
}

} // namespace velmora
