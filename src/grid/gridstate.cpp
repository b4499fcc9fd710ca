/*
 * Builds the grid's sheet and buttons from the timetable system returned by Sys(). ReWrite is the
 * full redraw: it maps every slot to the class whose lesson it shows, rebuilds the buttons, lays
 * out the table and course list, then places, captions and colours each cell label of the current
 * week scope. The press routines mark candidate cells on a drawn sheet: clearMarks removes earlier
 * marks and ghost captions, then each visited cell gets a back colour from the check routines.
 * Slots are numbered W * (xq + 7 * js) + k, so the weeks of one period and day sit next to each
 * other.
 */
#include "grid/gridstate.h"

#include "engine/checkke.h"
#include "grid/gridlayout.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

namespace {

// Six mode buttons; index 5 is the settings button, which clickModeButton leaves alone.
constexpr int kModeButtons = 6;
constexpr int kSettingsButton = 5;

} // namespace

GridState::GridState()
{
    modeButtons.resize(kModeButtons);
    for (int i = 0; i < kModeButtons; ++i) {
        modeButtons[i].left = ModeButtonLeft(i);
        // Until the first ReWrite the mode captions are those of a class view, and only the "展开"
        // week button exists.
        modeButtons[i].caption = i == kSettingsButton ? QStringLiteral("设置") : ModeCaption(true, i);
    }
    weekButtons.resize(1);
    weekButtons[0].caption = QStringLiteral("展开");
    weekButtons[0].left = WeekButtonLeft(0);
    LabMove.visible = CommandL.visible = false;
}

// A cycle counts at least one week, so the slot formula has a nonzero factor and visitedCells
// never steps by 0.
int GridState::weeks() const { return std::max<int>(Sys().ZouCount, 1); }

int GridState::periods() const { return std::max<int>(Sys().KeJsCount, 0); }

CellLabel *GridState::cellLabel(int s) { return s >= 0 && s < sheet.cells.size() ? &sheet.cells[s] : nullptr; }

const CellLabel *GridState::cellLabel(int s) const
{
    return s >= 0 && s < sheet.cells.size() ? &sheet.cells[s] : nullptr;
}

const QList<ClassSubject> *GridState::classRows() const
{
    const QList<Class> &classes = Sys().BanList;
    if (!isClassView() || view.ban < 0 || view.ban >= classes.size())
        return nullptr;
    return &classes[view.ban].km;
}

const ClassSubject *GridState::course(int r) const
{
    const QList<ClassSubject> *rows = classRows();
    return rows && r >= 0 && r < rows->size() ? &(*rows)[r] : nullptr;
}

// A class or teacher that does not exist leaves every cell without a class, so the grid shows an
// empty table; indexes stored in a teacher's slotCount are trusted only when they name a class.
void GridState::ReSetAllKbThis()
{
    const TimetableSystem &s = Sys();
    // One more than MaxNjs(), so the map covers slots 0 to MaxNjs(); a negative result gives an
    // empty map.
    const int slotCount = std::max(MaxNjs() + 1, 0);
    view.CellBan = QList<qint16>(slotCount, -1);
    title.clear();
    if (isClassView()) {
        if (view.ban < 0 || view.ban >= s.BanList.size())
            return;
        const Class &c = s.BanList[view.ban];
        title = c.lj + c.name + QStringLiteral("的课表");
        // Only slots covered both by the map and by the class's own timetable get the class; the
        // rest stay -1.
        const int n = std::min<int>(c.kb.size(), slotCount);
        for (int i = 0; i < n; ++i)
            view.CellBan[i] = static_cast<qint16>(view.ban);
        return;
    }
    if (view.tea >= s.TeaList.size())
        return;
    const Teacher &t = s.TeaList[view.tea];
    title = t.name + QStringLiteral("的课表");
    const int n = std::min<int>(t.kb.size(), slotCount);
    for (int i = 0; i < n; ++i) {
        int b = t.kb[i];
        // A slot marked 1 in hb holds an HbList index rather than a class: it shows the class
        // FindBan finds for the entry's first member, or none when the entry is out of range or
        // has no members.
        if (i < t.hb.size() && t.hb[i] == 1)
            b = b >= 0 && b < s.HbList.size() && !s.HbList[b].bans.isEmpty() ? FindBan(s.HbList[b].bans[0]) : -1;
        // Anything that is not an index into BanList, FindBan's -1 included, becomes -1.
        view.CellBan[i] = static_cast<qint16>(b >= 0 && b < s.BanList.size() ? b : -1);
    }
}

void MakeWeekButtons(QList<GridButton> &buttons, int weeks, int DispZou)
{
    // Button 0 is made once; every other button is hidden first, so buttons left from a longer
    // cycle stay hidden, since the list only grows.
    if (buttons.isEmpty()) {
        buttons.resize(1);
        buttons[0].caption = QStringLiteral("展开");
        buttons[0].left = WeekButtonLeft(0);
    }
    for (int k = 1; k < buttons.size(); ++k)
        buttons[k].visible = false;
    if (buttons.size() < weeks + 2)
        buttons.resize(weeks + 2);
    // Buttons 1 to weeks + 1 are shown with caption k - 1 weeks, then button 1 becomes "全部": for
    // weeks = 2 the row reads 展开, 全部, 1周, 2周.
    for (int k = 1; k <= weeks + 1; ++k) {
        buttons[k].left = WeekButtonLeft(k);
        buttons[k].caption = QString::number(k - 1) + QStringLiteral("周");
        buttons[k].visible = true;
    }
    buttons[1].caption = QStringLiteral("全部");
    // The scope's button is DispZou + 1, the inverse of clickWeekButton: the every-week scope -1
    // lights button 0.
    const int week = DispZou + 1;
    if (week >= 0 && week < buttons.size())
        buttons[week].back = kVbYellow;
}

void MarkClickedButton(QList<GridButton> &buttons, int i)
{
    for (GridButton &button : buttons)
        button.back = kVbButtonFace;
    if (i >= 0 && i < buttons.size())
        buttons[i].back = kVbYellow;
}

void GridState::MakeZouButtons()
{
    MakeWeekButtons(weekButtons, weeks(), view.DispZou);
    // Captions 0 to 4 follow the view type; the settings caption keeps what the constructor set. A
    // DispLR outside 0 to 5 lights no button.
    for (int i = 0; i < kSettingsButton; ++i)
        modeButtons[i].caption = ModeCaption(isClassView(), i);
    if (view.DispLR >= 0 && view.DispLR < kModeButtons)
        modeButtons[view.DispLR].back = kVbYellow;
}

void GridState::ReWrite()
{
    // DragBan is found again first, so later ghost lessons use the class's current index.
    DragBan.follow();
    LabMove.visible = false;
    CommandL.visible = false;
    // The slot-to-class map must be rebuilt before anything reads cellBan, as SyncLockMark and the
    // captions below do.
    ReSetAllKbThis();
    // A redraw scrolls the surface back to its left edge; the top offset is kept.
    picture1Left = 0;
    MakeZouButtons();
    if (Bh == 0)
        Bh = gridlayout::kDefaultBh;
    if (Bw == 0)
        Bw = gridlayout::kDefaultBw;

    const GridShape shape = CurrentGridShape(view.DispZou, Bh, Bw);
    LayOutTable(shape, sheet);

    const int slotCount = std::max(MaxNjs() + 1, 0);
    // ReWrite only grows the label list; labels of slots past a smaller system remain but are
    // hidden by the loop below.
    if (sheet.cells.size() < slotCount)
        sheet.cells.resize(slotCount);
    for (CellLabel &label : sheet.cells) {
        label.visible = false;
        label.back = kVbWhite;
    }

    const QList<ClassSubject> *rows = classRows();
    QList<bool> named;
    if (rows)
        for (const ClassSubject &row : *rows)
            named << !row.name.isEmpty();
    LayOutCourseList(shape, isClassView(), named, sheet);
    // Only named rows get a caption; sheet.courses is indexed like the class's rows.
    for (int i = 0; i < named.size(); ++i)
        if (named[i])
            sheet.courses[i].caption = (*rows)[i].name;

    const bool everyWeek = view.DispZou < 0;
    const bool merged = isMergedScope();
    // The course list shows only in a class view, and not when every week stands side by side.
    sheet.courseListVisible = isClassView() && !everyWeek;
    const int W = weeks();
    const int C = shape.columns();
    // In the every-week scope each day column holds W labels; otherwise one label per column shows
    // the slot of shape.shownWeek().
    const int weeksShown = everyWeek ? W : 1;
    for (int js = 0; js < shape.periods; ++js) {
        for (int c = 0; c < C; ++c) {
            const int xq = shape.firstXq + c;
            for (int w = 0; w < weeksShown; ++w) {
                const int k = everyWeek ? w : shape.shownWeek();
                // Weeks are the innermost part of the slot number: with W = 2, period 1, day 3 and
                // week 1, s = 2 × (3 + 7 × 1) + 1 = 21. Slots past the label list are skipped.
                const int s = W * (xq + 7 * js) + k;
                CellLabel *label = cellLabel(s);
                if (!label)
                    continue;
                label->fore = kVbBlack;
                // The place uses the position w within the column, not the week k, so a
                // single-week scope fills the first position.
                const QPoint place = shape.cellPlace(js, c, w);
                label->left = place.x();
                label->top = place.y();
                // In the merged scope the caption covers all weeks of this period and day, and the
                // lock check spans every week's slot.
                label->caption = merged ? GetAllZouText(view, js, xq) : CellCaption(view, s);
                SyncLockMark(s, merged);
                label->visible = true;
                // In the every-week scope the tool tip repeats the caption instead of asking
                // GetCellToolTip.
                label->toolTip = everyWeek ? label->caption : GetCellToolTip(view, s, label->caption);
            }
        }
    }
    ShowKmLeft();
    // Colouring comes last because the text colour depends on the caption just written.
    ColorCells();
}

void GridState::SyncLockMark(int c, bool allWeeks)
{
    CellLabel *label = cellLabel(c);
    if (!label)
        return;
    bool locked = false;
    const int b = cellBan(c);
    if (b >= 0) {
        const QList<Cell> &kb = Sys().BanList[b].kb;
        // With allWeeks, c is the week-0 slot and c to c + W - 1 are the same period and day in
        // each week: with W = 3 and c = 6, slots 6, 7 and 8. One locked lesson locks the label;
        // slots past the class's timetable count as unlocked.
        const int last = allWeeks ? c + weeks() - 1 : c;
        for (int i = c; i <= last && !locked; ++i)
            locked = i < kb.size() && kb[i].locked;
    }
    if (label->lock != locked)
        label->lock = locked;
}

void GridState::ColorCells()
{
    // Course rows lose any mark colour.
    for (CourseRow &row : sheet.courses)
        row.back = kVbWhite;
    const int P = periods();
    for (int s = 0; s < sheet.cells.size(); ++s) {
        CellLabel &label = sheet.cells[s];
        // Ghost captions from ShowGhostKe are removed and the text reset to black before the real
        // colour is chosen.
        if (label.fore == kTextGhost) {
            label.caption.clear();
            label.fore = kVbBlack;
        }
        // Only slots whose period exists in the system get a colour computed from their caption.
        if (NjsToJs(s) < P)
            label.fore = CellTextColor(s, label.caption);
    }
}

void GridState::ShowKmLeft()
{
    const QList<ClassSubject> *found = classRows();
    if (!found)
        return;
    const QList<ClassSubject> &rows = *found;
    // Bounded by both lists; unnamed rows keep their previous text.
    for (int i = 0; i < rows.size() && i < sheet.courses.size(); ++i) {
        if (rows[i].name.isEmpty())
            continue;
        const KmLeftText line = KmLeftLine(view.ban, i);
        sheet.courses[i].left = line.text;
        sheet.courses[i].leftFore = line.fore;
    }
}

void GridState::clearMarks()
{
    for (CellLabel &label : sheet.cells) {
        // A ghost caption is cleared here, but its kTextGhost colour stays until ColorCells resets
        // it.
        if (label.fore == kTextGhost)
            label.caption.clear();
        label.back = kVbWhite;
    }
}

QList<int> GridState::visitedCells() const
{
    const int last = std::min<int>(MaxNjs(), sheet.cells.size() - 1);
    // In the merged scope only the week-0 slot of each period and day is visited: with W = 3,
    // slots 0, 3, 6 and so on. An empty label list visits none.
    const int step = isMergedScope() ? weeks() : 1;
    QList<int> cells;
    cells.reserve(last / step + 1);
    for (int c = 0; c <= last; c += step)
        cells << c;
    return cells;
}

void GridState::HighlightSwapTargets(int s)
{
    clearMarks();
    const CellLabel *pressed = cellLabel(s);
    if (!pressed)
        return;
    const int b = cellBan(s);
    const QString caption = pressed->caption;
    // An empty caption or the merged-weeks text matches nothing, so empty cells are not all marked
    // as the same lesson.
    const bool comparable = !caption.isEmpty() && caption != kMergedWeeksText;
    const bool merged = isMergedScope();
    for (int c : visitedCells()) {
        CellLabel &label = sheet.cells[c];
        if (c == s) {
            label.back = kMarkSelected;
        } else if (comparable && label.caption == caption) {
            label.back = kMarkSameLesson;
        } else {
            // Other cells get the swap check for the pressed cell's class: 0 marks the cell
            // allowed, 30 gives the teacher-busy colour, and both put a ghost lesson in a teacher
            // view; any other code leaves the cell white.
            const int code = merged ? CheckSwapAllZou(b, c, s, -1, -1) : CheckSwap(b, c, s, -1, -1);
            if (code == 0 || code == 30) {
                label.back = code == 0 ? kMarkAllowed : kMarkTeacherBusy;
                ShowGhostKe(c);
            }
        }
        // The lock mark is refreshed for every visited cell, over all weeks when merged.
        SyncLockMark(c, merged);
    }
}

void GridState::HighlightPlaceTargets(int r)
{
    clearMarks();
    const ClassSubject *row = course(r);
    if (!row)
        return;
    const QString name = row->name;
    const bool merged = isMergedScope();
    for (int c : visitedCells()) {
        CellLabel &label = sheet.cells[c];
        // A cell already holding this course's name is marked as the same lesson without a check.
        if (label.caption == name) {
            label.back = kMarkSameLesson;
            continue;
        }
        // The place check runs for the view's class, the merged variant in the merged scope; codes
        // 0 and 30 give the same marks as a swap, others leave the cell white.
        const int code = merged ? CheckKeAllZou(view.ban, c, r, -99, -1, -1) : CheckKe(view.ban, c, r, -99, -1, -1);
        if (code == 0)
            label.back = kMarkAllowed;
        else if (code == 30)
            label.back = kMarkTeacherBusy;
    }
}

void GridState::ShowGhostKe(int c)
{
    CellLabel *label = cellLabel(c);
    // Ghosts appear only in a teacher view and only on an empty cell, so a real lesson is never
    // overwritten.
    if (isClassView() || !label || !label->caption.isEmpty())
        return;
    const QList<Class> &classes = Sys().BanList;
    const int ban = DragBan.index();
    if (ban < 0 || ban >= classes.size())
        return;
    const Class &cls = classes[ban];
    if (c >= cls.kb.size() || cls.kb[c].km.isEmpty())
        return;
    // The ghost names the dragged class by its short grade and name plus the first character of
    // its subject at this slot; kTextGhost lets clearMarks and ColorCells remove it.
    label->caption = cls.ljShort + cls.shortName + QLatin1Char(' ') + cls.kb[c].km.left(1);
    label->fore = kTextGhost;
}

void GridState::clickModeButton(int i)
{
    // Only mode buttons 0 to 4 change the view; the settings button and out-of-range indexes do
    // nothing here.
    if (i < 0 || i >= kSettingsButton)
        return;
    MarkClickedButton(modeButtons, i);
    view.DispLR = i;
    ReWrite();
}

void GridState::clickWeekButton(int i)
{
    if (i < 0 || i >= weekButtons.size())
        return;
    MarkClickedButton(weekButtons, i);
    // Button i selects scope i - 1: button 0 the every-week scope -1, button 2 scope 1.
    view.DispZou = i - 1;
    ReWrite();
}

} // namespace velmora
