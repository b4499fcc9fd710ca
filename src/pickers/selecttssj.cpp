/*
 * Builds the subject-design grid and decides what a mouse release on it does. A left click on a
 * cell toggles that entry at once, and header clicks toggle through the form's selection. Clicks
 * not handled there open the shared popup menu. The forbidden mark comes from goORca when the grid
 * loads.
 */
#include "pickers/selecttssj.h"

#include <QLabel>

namespace velmora {

selectTsSJ::selectTsSJ(QWidget *parent) : TsGridForm(TsDesign::Subject, parent)
{
    footerLabel()->setText(QStringLiteral("说明：画叉表示不能Qorvin(单击表头操作整行、整列)。"));
}

QString selectTsSJ::mark() const { return mark_; }

// An empty goORca gives "×"; with goORca "√", every "1" entry shows "√".
void selectTsSJ::loaded() { mark_ = goORca.isEmpty() ? QStringLiteral("×") : goORca; }

void selectTsSJ::released(const TsHit &hit, Qt::MouseButton button)
{
    const bool left = button == Qt::LeftButton;
    switch (hit.kind) {
    case TsHit::Cell:
        if (left) {
            ToggleTsCell(cells_, hit.index);
            update();
            return;
        }
        break;
    case TsHit::PeriodHeader:
        // The middle button toggles a period header, but on a weekday header or a cell it falls
        // through to the menu.
        if (left || button == Qt::MiddleButton) {
            toggleSelected();
            return;
        }
        break;
    case TsHit::WeekdayHeader:
        if (left) {
            toggleSelected();
            return;
        }
        break;
    // A release outside every cell and header does nothing, not even the menu.
    case TsHit::None: return;
    }
    popUpMenu();
}

void selectTsSJ::done(int r)
{
    goORca.clear();
    TsGridForm::done(r);
}

} // namespace velmora
