/*
 * Turns mouse events on cell labels and course rows into timetable edits, working only on
 * GridState and the shared timetable system returned by Sys(). A press records a floating ghost
 * label and the grab offset; a left-button move shows the ghost and sets the phase to dragging;
 * the release either drops (moving, removing or placing a lesson) or is treated as a click. phase_
 * carries the press-to-release state across these calls, and each edit calls
 * RecLog().setDqPoint(0) before the engine write, then redraws through ReWrite. The host hears
 * about clicks, hovers, the context menu and settings through GridHooks, whose members may be
 * empty and are checked before use.
 */
#include "grid/gridinteraction.h"

#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/reclog.h"
#include "engine/swaps.h"
#include "grid/gridlayout.h"
#include "grid/gridstate.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

// Half a cell label, rounded as the drop point has always been: the floating label's centre.
constexpr int kHalfWidth = (gridlayout::kCellWidth + 1) / 2;
constexpr int kHalfHeight = (gridlayout::kCellHeight + 1) / 2;

const QString kMergedLessonRefused = QStringLiteral("请删除这里的合班课设置再进行这个操作！");
const QString kPlaceRefused = QStringLiteral("Qorvin失败，原因是：");

} // namespace

GridInteraction::GridInteraction(GridState &state, GridHooks hooks) : state_(state), hooks_(std::move(hooks)) {}

void GridInteraction::setCurrentCell(int s) const
{
    // With merged weeks the slots of one period are grouped by weeks: s = 11 with 2 weeks gives
    // -(11 / 2) = -5; slots 0 and 1 both give 0.
    Sys().CurNjs = static_cast<qint16>(state_.isMergedScope() ? -(s / state_.weeks()) : s);
}

void GridInteraction::cellDown(int s, Qt::MouseButton, QPoint pos)
{
    const CellLabel *label = state_.cellLabel(s);
    if (!label)
        return;
    FloatingLabel &ghost = state_.LabMove;
    ghost.left = label->left;
    ghost.top = label->top;
    ghost.caption = label->caption;
    ghost.lock = label->lock;
    ghost.visible = false;
    // The grab keeps the press offset minus the surface's left, so cellMove puts the ghost in
    // control coordinates: label left 1000, press x 50, picture1Left -300 gives GrabX 350; a move
    // at x 150 gives 1000 + 150 - 350 = 800.
    state_.GrabX = pos.x() - state_.picture1Left;
    state_.GrabY = pos.y() - state_.picture1Top;
    // Only a lesson names the class of the lesson pressed last; a ghost caption on a teacher's
    // free cell has none.
    if (!label->caption.isEmpty() && state_.cellBan(s) >= 0)
        state_.DragBan.set(state_.cellBan(s));
    // On the press CurNjs takes the raw slot even in merged scope; a release without a drag sets
    // it again through setCurrentCell.
    Sys().CurNjs = static_cast<qint16>(s);
    state_.HighlightSwapTargets(s);
    phase_ = Phase::Pressed;
}

void GridInteraction::cellMove(int s, Qt::MouseButtons buttons, QPoint pos)
{
    // In preset mode a move neither drags nor reports a hover.
    if (state_.view.DispLR == kModePreset)
        return;
    CellLabel *label = state_.cellLabel(s);
    if (!label)
        return;
    // Only the left button held alone drags; any other combination, including no button, takes the
    // hover path below.
    if (buttons == Qt::LeftButton) {
        // A teacher's free cell holds no lesson of any class: there is nothing to drag.
        if (phase_ == Phase::Idle || (!state_.isClassView() && state_.cellBan(s) < 0))
            return;
        FloatingLabel &ghost = state_.LabMove;
        ghost.lock = label->lock;
        ghost.visible = true;
        ghost.left = label->left + pos.x() - state_.GrabX;
        ghost.top = label->top + pos.y() - state_.GrabY;
        label->fore = kTextDragged;
        phase_ = Phase::Dragging;
        return;
    }
    if (!hooks_.KBmove)
        return;
    // A hover on a lesson reports that cell's class; over an empty teacher cell the ghost lesson
    // is shown and the class of the last pressed lesson (DragBan) is reported instead.
    if (state_.isClassView() || (!label->caption.isEmpty() && label->fore != kTextGhost)) {
        hooks_.KBmove(state_.cellBan(s), s);
        return;
    }
    state_.ShowGhostKe(s);
    hooks_.KBmove(state_.DragBan.index(), s);
}

void GridInteraction::cellUp(int s, Qt::MouseButton button, QPoint)
{
    state_.MenuCell = s;
    // The phase is read before it is cleared, so the drop test still sees whether a drag happened.
    const Phase was = phase_;
    phase_ = Phase::Idle;
    if (button == Qt::LeftButton) {
        // A drop needs both a shown ghost and the Dragging phase; anything else counts as a click.
        if (state_.LabMove.visible && was == Phase::Dragging) {
            dropLesson(s);
        } else {
            setCurrentCell(s);
            if (state_.view.DispLR != kModePreset)
                state_.HighlightSwapTargets(s);
        }
        if (hooks_.KBClick)
            hooks_.KBClick(state_.cellBan(s), s, state_.isClassView(), state_.view.DispZou);
    } else if (button == Qt::RightButton) {
        if (hooks_.contextMenu)
            hooks_.contextMenu(state_.MenuCell);
    }
}

int GridInteraction::dropTarget(int left, int top) const
{
    // The ghost's corner is turned from control into surface coordinates and moved to its centre,
    // so a drop hits the cell under most of the label.
    const QPoint centre(left - state_.picture1Left + kHalfWidth, top - state_.picture1Top + kHalfHeight);
    return CellAt(state_.sheet, centre);
}

void GridInteraction::dropLesson(int &s)
{
    const FloatingLabel &ghost = state_.LabMove;
    const GridSheet &sheet = state_.sheet;
    // The ghost's left edge past the course list's left edge counts as a drop on the list.
    if (sheet.courseListVisible && ghost.left - state_.picture1Left > sheet.courseList.left()) {
        removeLesson(s);
    } else {
        const int i = dropTarget(ghost.left, ghost.top);
        // A drop on a cell with the same caption, including the cell it came from, changes
        // nothing.
        if (i >= 0 && state_.cellLabel(i)->caption != state_.cellLabel(s)->caption) {
            MoveKbByUser(state_.view.DispZou, state_.cellBan(s), i, s);
            // s is updated by reference, so cellUp then reports the target cell to KBClick.
            s = i;
            setCurrentCell(s);
        }
    }
    state_.LabMove.visible = false;
    // The grid is rewritten before colouring and highlighting, so both work on the new timetable.
    state_.ReWrite();
    state_.ColorCells();
    state_.HighlightSwapTargets(s);
}

// Dropped on the course list, the lesson leaves the timetable as an operation of its own, so that
// an undo takes back exactly this removal. A merged lesson belongs to the merged-class editor:
// removing it here would leave its other classes and its teachers' slots out of step.
void GridInteraction::removeLesson(int s)
{
    const int b = state_.cellBan(s);
    const int weeks = state_.isMergedScope() ? state_.weeks() : 1;
    if (b >= 0 && b < Sys().BanList.size()) {
        const QList<Cell> &kb = Sys().BanList[b].kb;
        for (int k = 0; k < weeks; ++k) {
            // In merged scope every week slot from s to s + weeks - 1 is checked; an hb of 1 in
            // any of them refuses the removal.
            if (s + k < kb.size() && kb[s + k].hb == 1) {
                prompter().showMessage(kMergedLessonRefused);
                return;
            }
        }
    }
    RecLog().setDqPoint(0);
    if (state_.isMergedScope())
        SetKbAllZou(b, s, -1, false, false);
    else
        SetKb(b, s, -1, false, false);
}

void GridInteraction::courseDown(int r, Qt::MouseButton, QPoint pos)
{
    if (r < 0 || r >= state_.sheet.courses.size())
        return;
    // All rows are cleared first so that only the pressed row stays marked.
    for (CourseRow &row : state_.sheet.courses)
        row.back = kVbWhite;
    CourseRow &row = state_.sheet.courses[r];
    row.back = kMarkSelected;
    FloatingLabel &ghost = state_.CommandL;
    ghost.left = row.courseRect().left() + state_.sheet.courseList.left();
    ghost.top = row.courseRect().top() + state_.sheet.courseList.top();
    ghost.caption = row.caption;
    ghost.visible = false;
    // The opposite sign from cellDown: GrabX is ghost.left - pos + picture1Left, so courseMove
    // simply adds the new pos; row at 4000, press x 100, picture1Left 0 gives 3900, and a move to
    // 300 puts the ghost at 4200.
    state_.GrabX = ghost.left - pos.x() + state_.picture1Left;
    state_.GrabY = ghost.top - pos.y() + state_.picture1Top;
    state_.HighlightPlaceTargets(r);
    phase_ = Phase::CoursePressed;
}

void GridInteraction::courseMove(int, Qt::MouseButtons buttons, QPoint pos)
{
    // A move without a preceding press on a course is ignored.
    if (buttons != Qt::LeftButton || phase_ == Phase::Idle)
        return;
    FloatingLabel &ghost = state_.CommandL;
    ghost.left = state_.GrabX + pos.x();
    ghost.top = state_.GrabY + pos.y();
    ghost.visible = true;
    phase_ = Phase::CourseDragging;
}

void GridInteraction::courseUp(int r, Qt::MouseButton button, QPoint)
{
    phase_ = Phase::Idle;
    // The phase is cleared on every release; a release whose ghost never showed places nothing.
    if (button != Qt::LeftButton || !state_.CommandL.visible)
        return;
    dropCourse(r);
    state_.CommandL.visible = false;
}

void GridInteraction::dropCourse(int r)
{
    const ClassSubject *row = state_.course(r);
    const int i = dropTarget(state_.CommandL.left, state_.CommandL.top);
    if (!row || i < 0)
        return; // no cell hit: the marks of the press stay
    const QString name = row->name;
    if (state_.cellLabel(i)->caption == name)
        return;
    const int ban = state_.view.ban;
    const bool merged = state_.isMergedScope();
    // A code of 0 means the check allows the placement; any other code refuses it, and
    // Sys().CheckMsg holds the reason.
    const int code = merged ? CheckKeAllZou(ban, i, r, -99, -1, -1) : CheckKe(ban, i, r, -99, -1, -1);
    if (code == 0) {
        RecLog().setDqPoint(0);
        if (merged)
            SetKbAllZou(ban, i, r, false, false);
        else
            SetKb(ban, i, r, false, false);
    } else {
        prompter().showMessage(kPlaceRefused + Sys().CheckMsg);
    }
    // The target is now the selected cell, and the current cell names it.
    setCurrentCell(i);
    state_.ReWrite();
    state_.HighlightSwapTargets(i);
}

void GridInteraction::coursePanelUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        settingsClicked();
}

void GridInteraction::settingsClicked()
{
    if (!hooks_.settings)
        return;
    // The index is the shown class in class view and the shown teacher otherwise.
    hooks_.settings(state_.isClassView(), state_.isClassView() ? state_.view.ban : state_.view.tea);
    // The hook is shown modal, so this redraw runs after the dialog has closed.
    state_.ReWrite();
}

void GridInteraction::setSettingsHook(std::function<void(bool isClass, int index)> settings)
{
    hooks_.settings = std::move(settings);
}

} // namespace velmora
