/*
 * Drives the teacher-design grid. Any left or right release opens the popup menu, whose added 互斥教师
 * entry asks the single-choice teacher picker for a name and writes it into the selected cells.
 * Mouse tracking lets every pointer move over a cell show that cell's state, and after a command
 * the last selected cell is shown the same way.
 */
#include "pickers/selecttstea.h"

#include "pickers/selecttea.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace velmora {

SelectTsTea::SelectTsTea(QWidget *parent) : TsGridForm(TsDesign::Teacher, parent)
{
    tea_ = Menu_R()->addAction(QStringLiteral("互斥教师"), this, &SelectTsTea::Menu_R_Tea_Click);
    setMouseTracking(true);
}

QString SelectTsTea::caption() const
{
    return SM.isEmpty() ? QStringLiteral("不能上课的特殊安排") : SM + QStringLiteral(" 的特殊安排");
}

void SelectTsTea::loaded() { footerLabel()->clear(); }

void SelectTsTea::released(const TsHit &, Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::RightButton)
        popUpMenu();
}

void SelectTsTea::Menu_R_Tea_Click()
{
    if (sel_.isEmpty())
        return;
    // An exclusive name already in the first selected cell preselects that teacher; a forbidden
    // "1" preselects nobody.
    const QString first = cells_.value(sel_.first());
    SelectTea picker;
    picker.teaGs = 1;
    picker.teaString = first == QLatin1String("1") ? QString() : first;
    // A cancelled picker leaves the selected cells as they were.
    if (picker.exec() != QDialog::Accepted)
        return;
    setSelected(ExclusiveTeacherEntry(picker.teaString));
}

// The last changed cell is shown as if the pointer had moved over it.
void SelectTsTea::commandDone()
{
    if (!sel_.isEmpty())
        showHover(sel_.last());
}

void SelectTsTea::moveAt(const QPoint &twips)
{
    const TsHit hit = gridLayout().hitTest(twips.x(), twips.y());
    if (hit.kind == TsHit::Cell)
        showHover(hit.index);
}

void SelectTsTea::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // The position is turned from pixels into twips because the layout's hit test works in twips.
    moveAt(QPoint(PxToTwips(p.x()), PxToTwips(p.y())));
}

} // namespace velmora
