/*
 * Provides the right-click menu of a timetable grid (选课, 清空, 预设, 锁定, 有课) and the writes each entry
 * makes to the classes' lessons. AttachGridMenu joins a grid to a menu through GridMenuLink, which
 * answers the menu's questions from the grid. popup first runs prepare, which enables and checks
 * the entries from the clicked cell, then shows the menu without blocking; the handlers act on the
 * slot prepare stored. Each handler gathers the weeks concerned, refuses when any holds a
 * merged-class lesson, may ask to switch classes to their own preset table, then writes cells and
 * lock marks.
 */
#include "views/kbgridmenu.h"

#include "model/cellwrites.h"
#include "grid/kbgrid.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm2.h"
#include "pickers/selectkm3.h"
#include "platform/services.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace velmora {

namespace {

const QString kMsgMerged = QStringLiteral("请删除这里的合班课设置再进行这个操作！");
const QString kAskOwnPreset = QStringLiteral(
    "现在使用的是系统默认预设课表，要解锁这种课，必须使用自定义预设课表，现在是否开始使用自定义预设课表？");
const QString kMsgNoOwnPreset = QStringLiteral("你不可以设置这个班的预设课表！如果要设置，请勾上“自定义预设课表”，\r\n"
                                               "否则，请在系统设置里修改系统默认的预设课表。");
const QString kMsgUsePresetView = QStringLiteral("请在“预设”视图完成这个操作！");

bool validClass(int ban) { return ban >= 0 && ban < Sys().BanList.size(); }

// Null when the class index or the slot is out of range. The handlers below dereference it only
// for weeks that weeksWithClass kept, for which it is non-null.
Cell *cellAt(int ban, int slot)
{
    if (!validClass(ban))
        return nullptr;
    QList<Cell> &kb = Sys().BanList[ban].kb;
    return slot >= 0 && slot < kb.size() ? &kb[slot] : nullptr;
}

// A preset that is neither empty nor kAuto fixes the slot's course.
bool isFixedPreset(const QString &preset) { return !preset.isEmpty() && preset != kAuto; }

// The grid as the menu sees it; a teacher view has no class of its own.
class GridMenuLink : public QObject, public KBGridMenuHost {
public:
    explicit GridMenuLink(KBGrid &grid) : QObject(&grid), grid_(grid) {}
    int tea() const override { return grid_.tea(); }
    // A grid that shows a teacher reports no class, so the menu treats it as a teacher view.
    int ban() const override { return grid_.tea() < 0 ? grid_.ban() : -1; }
    int DispZou() const override { return grid_.DispZou(); }
    int DispLR() const override { return grid_.DispLR(); }
    int cellBan(int s) const override { return grid_.cellBan(s); }
    bool lockMark(int s) const override { return grid_.lockMark(s); }
    void setLockMark(int s, bool locked) override { grid_.setLockMark(s, locked); }
    void ReWrite() override { grid_.ReWrite(); }

private:
    KBGrid &grid_;
};

} // namespace

KBGridMenu *AttachGridMenu(KBGrid &grid)
{
    // The link and the menu are both parented to the grid and go with it.
    auto *link = new GridMenuLink(grid);
    auto *menu = new KBGridMenu(*link, &grid);
    QObject::connect(&grid, &KBGrid::contextMenuRequested, menu,
                     [menu](int cell) { menu->popup(cell, QCursor::pos()); });
    return menu;
}

KBGridMenu::KBGridMenu(KBGridMenuHost &host, QWidget *dialogParent)
    : QObject(dialogParent), host_(host), dialogParent_(dialogParent)
{
    menu_ = new QMenu(QStringLiteral("右键菜单"), dialogParent);
    select_ = menu_->addAction(QStringLiteral("选课"), this, &KBGridMenu::Menu_R_Select_Click);
    clear_ = menu_->addAction(QStringLiteral("清空"), this, &KBGridMenu::Menu_R_Clear_Click);
    menu_->addSeparator();
    isSet_ = menu_->addAction(QStringLiteral("预设"), this, &KBGridMenu::Menu_R_IsSet_Click);
    lock_ = menu_->addAction(QStringLiteral("锁定"), this, &KBGridMenu::Menu_R_Lock_Click);
    haveClass_ = menu_->addAction(QStringLiteral("有课"), this, &KBGridMenu::Menu_R_HaveClass_Click);
    for (QAction *a : {isSet_, lock_, haveClass_})
        a->setCheckable(true);
}

KBGridMenu::~KBGridMenu()
{
    // With a parent widget the menu is owned and deleted by that parent; only a parentless menu is
    // deleted here.
    if (!dialogParent_)
        delete menu_;
}

void KBGridMenu::prepare(int cell)
{
    cell_ = cell;
    // Enable and check states come from this one slot, even when the handlers act on every week.
    const int b = host_.cellBan(cell);
    const QString t = GetPreset(validClass(b) ? b : -1, cell);
    // A teacher view keeps 选课 as designed: a free slot of the teacher can take a lesson.
    if (!classView())
        select_->setEnabled(true);
    // A non-empty preset means the slot has lessons: 选课, 清空, 锁定 and 预设 are offered. 锁定 is checked
    // from the cell's lock, and 预设 is checked when the preset is fixed rather than kAuto.
    if (!t.isEmpty()) {
        select_->setEnabled(true);
        clear_->setEnabled(true);
        lock_->setEnabled(true);
        isSet_->setEnabled(true);
        haveClass_->setChecked(true);
        const Cell *c = cellAt(b, cell);
        lock_->setChecked(c && c->locked);
        isSet_->setChecked(t != kAuto);
    } else {
        if (classView())
            select_->setEnabled(false);
        clear_->setEnabled(false);
        lock_->setChecked(false);
        lock_->setEnabled(false);
        isSet_->setEnabled(false);
        isSet_->setChecked(false);
        haveClass_->setChecked(false);
    }
    // 有课 is always offered, whether checked or not.
    haveClass_->setEnabled(true);
}

void KBGridMenu::popup(int cell, const QPoint &globalPos)
{
    prepare(cell);
    menu_->popup(globalPos);
}

QList<KBGridMenu::Week> KBGridMenu::weeksWithClass() const
{
    // Under mergedScope the entry covers W consecutive slots from cell_; otherwise it covers cell_
    // alone.
    const int weeks = mergedScope() ? qMax<int>(Sys().ZouCount, 1) : 1;
    QList<Week> result;
    for (int k = 0; k < weeks; ++k) {
        const int slot = cell_ + k;
        const int b = host_.cellBan(slot);
        // Weeks with no class are left out. In a teacher view with W=3 where the teacher teaches
        // only in week 2, the list holds just slot cell_+1.
        if (cellAt(b, slot))
            result.append({slot, b});
    }
    return result;
}

bool KBGridMenu::passesMergedTest(const QList<Week> &weeks) const
{
    for (const Week &w : weeks) {
        // One merged lesson in any week refuses the whole action before anything is written.
        if (cellAt(w.ban, w.slot)->hb == 1) {
            prompter().showMessage(kMsgMerged);
            return false;
        }
    }
    return true;
}

template <typename Pred>
bool KBGridMenu::askOwnPreset(const QList<Week> &weeks, Pred asks) const
{
    // In a class view every week has the class; in a teacher view each week has the class the
    // teacher teaches then, and each such class is asked about once, by its first week.
    QList<int> classes;
    QList<int> seen;
    for (const Week &w : weeks) {
        if (seen.contains(w.ban))
            continue;
        seen << w.ban;
        // Only classes without their own preset table for which asks holds are collected.
        if (!Sys().BanList[w.ban].ownPreset && asks(w))
            classes << w.ban;
    }
    // The same question is asked once per collected class, and any answer but Yes aborts before
    // any class changes. When none are collected, nothing is asked and true is returned.
    for (int i = 0; i < classes.size(); ++i)
        if (prompter().askYesNo(kAskOwnPreset) != Answer::Yes)
            return false;
    TimetableSystem &s = Sys();
    for (int b : classes) {
        Class &c = s.BanList[b];
        // The class's presets are replaced by the system defaults over every slot up to MaxNjs
        // that kb holds; value() gives an empty string past the end of the default list.
        const int last = qMin<int>(MaxNjs(), c.kb.size() - 1);
        for (int njs = 0; njs <= last; ++njs)
            c.kb[njs].preset = s.DefaultPreset.value(njs);
        c.ownPreset = true;
    }
    return true;
}

void KBGridMenu::Menu_R_Select_Click()
{
    if (!passesMergedTest(weeksWithClass()))
        return;
    // DispLR 4 makes the choice a preset write rather than a lesson write.
    bool presetMode = host_.DispLR() == 4;
    bool chosen = false;
    int km = 0, b = -1;
    if (classView()) {
        // A class view that shows no class has no cell to pick for.
        if (!validClass(host_.ban()))
            return;
        SelectKM2 picker(dialogParent_);
        picker.ban = host_.ban();
        picker.js = cell_;
        picker.tea = host_.tea();
        picker.km = GetCellKm(host_.ban(), cell_, presetMode);
        chosen = picker.exec() == QDialog::Accepted;
        km = picker.km;
        b = picker.ban;
    } else {
        // A teacher view lets the picker choose both the class and the course, starting from none.
        SelectKM3 picker(dialogParent_);
        picker.ban = -1;
        picker.js = cell_;
        picker.tea = host_.tea();
        picker.km = -1;
        chosen = picker.exec() == QDialog::Accepted;
        km = picker.km;
        b = picker.ban;
    }
    RecLog().setDqPoint(0);
    // Closed without a choice, the picker hands back what it was given: writing that again would
    // take a fixed preset and a lock from the cell, or empty a cell whose course is no subject.
    if (!chosen || !validClass(b))
        return;

    // A class without its own preset table cannot take a preset write, so the choice then goes in
    // as a plain lesson.
    if (presetMode && !Sys().BanList[b].ownPreset) {
        prompter().showMessage(kMsgNoOwnPreset);
        presetMode = false;
    }
    // A plain lesson goes only into a slot whose preset already gives it lessons. Under
    // mergedScope every week of the slot is written.
    if (!GetPreset(b, cell_).isEmpty() || presetMode) {
        if (mergedScope())
            SetKbAllZou(b, cell_, km, presetMode, false);
        else
            SetKb(b, cell_, km, presetMode, false);
    } else {
        prompter().showMessage(kMsgUsePresetView);
    }
    // The grid is redrawn even when the write was refused with a message.
    host_.ReWrite();
}

void KBGridMenu::Menu_R_Clear_Click()
{
    const QList<Week> weeks = weeksWithClass();
    if (!passesMergedTest(weeks))
        return;
    // Only classes whose preset for that week is not kAuto are asked about.
    if (!askOwnPreset(weeks, [](const Week &w) { return GetPreset(w.ban, w.slot) != kAuto; }))
        return;
    RecLog().setDqPoint(0);
    // Week by week: in a teacher view each week's lesson belongs to the class taught then.
    for (const Week &w : weeks)
        SetKb(w.ban, w.slot, kKmAuto, false, false);
    host_.ReWrite();
}

void KBGridMenu::Menu_R_HaveClass_Click()
{
    const QList<Week> weeks = weeksWithClass();
    if (weeks.isEmpty() || !passesMergedTest(weeks))
        return;
    if (!askOwnPreset(weeks, [](const Week &) { return true; }))
        return;
    RecLog().setDqPoint(0);
    // A checkable action flips its check before triggered fires, so this is the state just chosen.
    const bool hasLessons = haveClass_->isChecked();
    for (const Week &w : weeks) {
        if (hasLessons) {
            SetKb(w.ban, w.slot, kKmEmpty, true, false);
        } else if (GetPreset(w.ban, w.slot).isEmpty()) {
            // A week that already has lessons keeps them.
            SetKb(w.ban, w.slot, kKmAuto, true, false);
        }
    }
    host_.ReWrite();
}

void KBGridMenu::Menu_R_IsSet_Click()
{
    const QList<Week> weeks = weeksWithClass();
    if (!passesMergedTest(weeks))
        return;
    // The first week's preset decides whether 预设 removes or sets fixed presets, and that choice is
    // applied to every week.
    const QString t = GetPreset(host_.cellBan(cell_) >= 0 ? host_.cellBan(cell_) : -1, cell_);
    if (!askOwnPreset(weeks, [](const Week &) { return true; }))
        return;
    // No redraw follows: the cell fields and lock marks are changed in place.
    for (const Week &w : weeks) {
        Cell &c = *cellAt(w.ban, w.slot);
        if (isFixedPreset(t)) {
            // A week without lessons stays without lessons.
            if (GetPreset(w.ban, w.slot).isEmpty())
                continue;
            c.preset = kAuto;
            c.locked = false;
            host_.setLockMark(w.slot, false);
        } else if (!c.km.isEmpty()) {
            c.preset = c.km;
            c.locked = true;
            host_.setLockMark(w.slot, true);
        }
    }
}

void KBGridMenu::Menu_R_Lock_Click()
{
    const QList<Week> weeks = weeksWithClass();
    if (!passesMergedTest(weeks))
        return;
    // Whether 锁定 locks or unlocks follows cell_'s lock mark alone.
    if (!host_.lockMark(cell_)) {
        // Locking asks nothing and touches only weeks that have a course.
        for (const Week &w : weeks) {
            Cell &c = *cellAt(w.ban, w.slot);
            if (!c.km.isEmpty()) {
                c.locked = true;
                host_.setLockMark(w.slot, true);
            }
        }
        return;
    }
    if (!askOwnPreset(weeks, [](const Week &w) { return GetPreset(w.ban, w.slot) != kAuto; }))
        return;
    for (const Week &w : weeks) {
        // A week without lessons stays without lessons.
        if (GetPreset(w.ban, w.slot).isEmpty())
            continue;
        Cell &c = *cellAt(w.ban, w.slot);
        // Unlocking also turns a fixed preset back into kAuto, which changes the preset table, so
        // classes without their own table are asked first.
        c.locked = false;
        c.preset = kAuto;
        host_.setLockMark(w.slot, false);
    }
}

} // namespace velmora
