#pragma once

#include "views/timetableview.h"

namespace velmora {

class LjKBGrid;

// The grade and whole-school view: the grade grid above the slot-detail panel. czStr is "Mlj"
// followed by a grade's name, or "" for the whole school; a name that is no grade shows the whole
// school too (the prefix is not examined).
class LjKB : public TimetableView {
    Q_OBJECT
public:
    explicit LjKB(QWidget *parent = nullptr);

    void ReWrite() override;
    LjKBGrid *grid() const { return grid_; }
    KBTS *panel() const override { return panel_; }

private:
    LjKBGrid *grid_ = nullptr;
    KBTS *panel_ = nullptr;
};

} // namespace velmora
