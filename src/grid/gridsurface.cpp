/*
 * Turns the grid sheet into a painted widget and sends its mouse and tooltip events on. Each mouse
 * position is converted from logical pixels to twips. hitAt then finds the cell, course row or
 * course panel under it. A press stores that hit in captured_, and moves and releases go to the
 * captured target until no button is held, so a drag stays with the label it began on. Each
 * handler passes the index, the button and the position relative to the label's top-left corner to
 * GridInteraction, then emits stateChanged.
 */
#include "grid/gridsurface.h"

#include "grid/gridinteraction.h"
#include "grid/gridlayout.h"
#include "grid/gridpainter.h"
#include "grid/gridstate.h"
#include "platform/widgets/twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace velmora {

namespace {

QPoint twipsOf(const QPointF &px) { return {PxToTwips(px.x()), PxToTwips(px.y())}; }

} // namespace

GridSurface::GridSurface(GridState &state, GridInteraction &interaction, QWidget *parent)
    : QWidget(parent), state_(state), interaction_(interaction)
{
    // Without tracking, moves would only arrive while a button is held; with it, hover moves reach
    // cellMove and courseMove with no buttons set.
    setMouseTracking(true);
    // Qt skips erasing the background before each paint, so any area GridPainter leaves undrawn
    // keeps its old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    GridPainter(painter, TwipScale(devicePixelRatioF())).paint(state_.sheet);
}

GridSurface::Hit GridSurface::hitAt(QPoint p) const
{
    Hit hit;
    const GridSheet &sheet = state_.sheet;
    // Cells are tested before the course list, so a cell wins where the two overlap; a negative
    // result means no cell.
    const int cell = CellUnder(sheet, p);
    if (cell >= 0) {
        hit = {Target::Cell, cell, sheet.cells[cell].rect().topLeft()};
    } else if (sheet.courseListVisible && sheet.courseList.contains(p)) {
        // Course rows are laid out relative to the panel. For example, a panel at (6000,200) and a
        // press at (6300,500) give inPanel (300,300), and the panel offset is added back to the
        // origin.
        const QPoint inPanel = p - sheet.courseList.topLeft();
        const int row = CourseUnder(sheet, inPanel);
        if (row >= 0)
            hit = {Target::Course, row, sheet.courses[row].courseRect().topLeft() + sheet.courseList.topLeft()};
        else
            hit = {Target::CoursePanel, -1, sheet.courseList.topLeft()};
    }
    return hit;
}

void GridSurface::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = twipsOf(event->position());
    // A second button pressed during a drag keeps the target of the first press.
    if (captured_.target == Target::None)
        captured_ = hitAt(p);
    // With no target, origin is the default (0,0), so rel is just p.
    const QPoint rel = p - captured_.origin;
    switch (captured_.target) {
    case Target::Cell: interaction_.cellDown(captured_.index, event->button(), rel); break;
    case Target::Course: interaction_.courseDown(captured_.index, event->button(), rel); break;
    default: break;
    }
    // Emitted even when the press hit nothing.
    emit stateChanged();
}

void GridSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = twipsOf(event->position());
    const Hit hit = captured_.target == Target::None ? hitAt(p) : captured_;
    const QPoint rel = p - hit.origin;
    switch (hit.target) {
    case Target::Cell: interaction_.cellMove(hit.index, event->buttons(), rel); break;
    case Target::Course: interaction_.courseMove(hit.index, event->buttons(), rel); break;
    // Empty space and the course panel take no moves, and then no stateChanged is sent.
    default: return;
    }
    emit stateChanged();
}

void GridSurface::mouseReleaseEvent(QMouseEvent *event)
{
    const Hit hit = captured_;
    // Capture ends only when the last button is up. hit was copied first, so this release still
    // reaches the label that was pressed.
    if (event->buttons() == Qt::NoButton)
        captured_ = Hit();
    const QPoint rel = twipsOf(event->position()) - hit.origin;
    switch (hit.target) {
    case Target::Cell: interaction_.cellUp(hit.index, event->button(), rel); break;
    case Target::Course: interaction_.courseUp(hit.index, event->button(), rel); break;
    case Target::CoursePanel: interaction_.coursePanelUp(event->button()); break;
    default: return;
    }
    emit stateChanged();
}

void ShowCellToolTip(QWidget *widget, const QPoint &globalPos, const QString &tip)
{
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, tip, widget);
}

bool GridSurface::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int cell = CellUnder(state_.sheet, twipsOf(help->pos()));
        ShowCellToolTip(this, help->globalPos(), cell >= 0 ? state_.sheet.cells[cell].toolTip : QString());
        // Returning true marks the tooltip event as handled, so QWidget does not process it as
        // well.
        return true;
    }
    return QWidget::event(event);
}

} // namespace velmora
