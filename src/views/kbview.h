#pragma once

#include "views/timetableview.h"

namespace velmora {

class KBGrid;
class KBGridMenu;

// What the class and teacher views share: the grid above the slot-detail panel in a stacked
// splitter. A click on a cell shows that slot in the panel; a move over a cell is passed on as
// KBmove for the main window's swap hint.
class KbView : public TimetableView {
    Q_OBJECT
public:
    KBGrid *grid() const { return grid_; }
    KBTS *panel() const override { return panel_; }
    KBGridMenu *gridMenu() const { return gridMenu_; }
    // The panel and the class of the lesson pressed last in the grid keep the renamed class.
    void renameClass(const QString &oldFullName, const QString &newFullName) override;

protected:
    // gridHeight and panelHeight: the design heights of the two panes, in twips.
    KbView(int width, int height, int gridHeight, int panelHeight, QWidget *parent);

private:
    KBGrid *grid_ = nullptr;
    KBTS *panel_ = nullptr;
    KBGridMenu *gridMenu_ = nullptr;
};

} // namespace velmora
