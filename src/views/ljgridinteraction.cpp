#include "views/ljgridinteraction.h"

#include "engine/swaps.h"
#include "grid/gridtexts.h"
#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "views/ljgridstate.h"

namespace velmora {

using namespace ljlayout;

namespace {

const QString kMsgUsePresetView = QStringLiteral("请在“预设”视图完成这个操作！");
const QString kMsgNoOwnPreset = QStringLiteral("请先在班属性页里勾上“自定义预设课表”。");
const QString kMsgMerged = QStringLiteral("请删除这里的合班课设置再进行这个操作！");

constexpr QSize kCellSize(kCellWidth, kCellHeight);

bool validClass(int ban) { return ban >= 0 && ban < Sys().BanList.size(); }

} // namespace

LjGridInteraction::LjGridInteraction(LjGridState &state, LjGridHooks hooks) : state_(state), hooks_(std::move(hooks))
{
}

void LjGridInteraction::cellDown(int i, Qt::MouseButton, QPoint pos)
{
    const PlainCell *label = state_.cell(i);
    if (!label || !label->visible)
        return;
    FloatingLabel &ghost = state_.LabMove;
    ghost.left = label->left;
    ghost.top = label->top;
    ghost.caption = label->caption;
    ghost.visible = false;
    state_.GrabX = pos.x();
    state_.GrabY = pos.y();
    pressed_ = true;
}

void LjGridInteraction::cellMove(int i, Qt::MouseButtons buttons, QPoint pos)
{
    PlainCell *label = state_.cell(i);
    if (!label || !label->visible)
        return;
    if (buttons == Qt::LeftButton && state_.DispLR != kModePreset) {
        if (!pressed_)
            return; // the button went down outside the cells: nothing to drag
        FloatingLabel &ghost = state_.LabMove;
        ghost.visible = true;
        ghost.left = label->left + pos.x() - state_.GrabX;
        ghost.top = label->top + pos.y() - state_.GrabY;
        label->fore = kTextDragged;
        return;
    }
    if (hooks_.KBmove)
        hooks_.KBmove(label->ban, label->njs);
}

void LjGridInteraction::cellUp(int i, Qt::MouseButton button, QPoint pos)
{
    pressed_ = false;
    if (!state_.cell(i))
        return;
    if (button == Qt::LeftButton) {
        if (state_.LabMove.visible)
            drop(i);
        // The click follows a release over the pressed label.
        if (pos.x() >= 0 && pos.x() < kCellWidth && pos.y() >= 0 && pos.y() < kCellHeight)
            click(i);
    } else if (button == Qt::RightButton) {
        pick(i);
    }
}

void LjGridInteraction::drop(int i)
{
    const FloatingLabel &ghost = state_.LabMove;
    const QPoint centre(ghost.left + (kCellWidth + 1) / 2, ghost.top + (kCellHeight + 1) / 2);
    const int t = PlainCellAt(state_.sheet.cells, kCellSize, centre, true);
    const PlainCell source = *state_.cell(i);
    state_.LabMove.visible = false;
    state_.cell(i)->fore = kVbBlack;
    if (t < 0)
        return;
    const PlainCell &target = state_.sheet.cells[t];
    if (target.caption == source.caption || target.ban != source.ban)
        return;
    // In the all-weeks view the cells hold week 0's slots and DispZou is 0: the engine swaps the
    // slots in every week.
    MoveKbByUser(state_.DispZou, source.ban, target.njs, source.njs);
    state_.ReWrite();
    if (hooks_.rebuilt)
        hooks_.rebuilt();
}

void LjGridInteraction::click(int i)
{
    const PlainCell &label = *state_.cell(i);
    Sys().CurNjs = static_cast<qint16>(state_.DispZou >= 1 ? label.njs : -(label.njs / state_.weeks()));
    if (hooks_.KBClick)
        hooks_.KBClick(label.ban, label.njs, true, state_.DispZou);
    state_.HighlightSwapTargets(i);
}

// The picker may change only classes with their own presets; a slot without lessons is changed in
// the preset view alone. A merged lesson belongs to the merged-class editor: writing a lesson over
// it would leave its other classes and its teachers out of step, so the picker is not shown.
void LjGridInteraction::pick(int i)
{
    const PlainCell label = *state_.cell(i);
    const int W = state_.weeks();
    const bool presetView = state_.DispLR == kModePreset;
    const bool allWeeks = state_.DispZou < 1;
    if (!validClass(label.ban))
        return;
    const QList<Cell> &kb = Sys().BanList[label.ban].kb;
    for (int w = 0; w < (allWeeks ? W : 1); ++w) {
        if (label.njs + w < kb.size() && kb[label.njs + w].hb == 1) {
            prompter().showMessage(kMsgMerged);
            return;
        }
    }

    int ban = label.ban;
    int km = GetCellKm(label.ban, label.njs, presetView);
    const bool chosen = hooks_.pickLesson && hooks_.pickLesson(ban, label.njs, km);
    RecLog().setDqPoint(0);
    // Closed without a choice, the picker hands back the cell's own lesson: writing it again would
    // take a fixed preset and a lock from the cell, so nothing is written.
    if (!chosen || !validClass(ban))
        return;
    if (GetPreset(ban, label.njs).isEmpty() && !presetView) {
        prompter().showMessage(kMsgUsePresetView);
        return;
    }
    if (!Sys().BanList[ban].ownPreset) {
        prompter().showMessage(kMsgNoOwnPreset);
        return;
    }
    if (allWeeks)
        SetKbAllZou(ban, label.njs, km, presetView, false);
    else
        SetKb(ban, label.njs, km, presetView, false);
    state_.FillCells();
}

} // namespace velmora
