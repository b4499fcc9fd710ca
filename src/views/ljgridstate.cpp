/*
 * Computes the grid's state from the timetable system, with no widget. ReWrite clamps the shown
 * week, rebuilds the week buttons and the title, lays the sheet out for the surface size the
 * widget set, marks the chosen buttons yellow and then calls FillCells. FillCells, which the
 * button clicks and scrolling also call, maps each column k that fits to position StartL + k of
 * the (school day, class) sequence and writes its header labels, column lines and cells.
 * HighlightSwapTargets recolours the cells from the captions, classes and slots the last fill
 * left.
 */
#include "views/ljgridstate.h"

#include "engine/checkke.h"
#include "grid/gridlayout.h"
#include "grid/gridstate.h"
#include "grid/gridtexts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

using namespace ljlayout;

namespace {

constexpr int kModeButtons = 6;
constexpr int kSettingsButton = 5;

// Returns class c's cell at slot s, or null when either index is out of range, so callers may pass
// any slot.
const Cell *cellOf(int c, int s)
{
    const QList<Class> &classes = Sys().BanList;
    if (c < 0 || c >= classes.size() || s < 0 || s >= classes[c].kb.size())
        return nullptr;
    return &classes[c].kb[s];
}

} // namespace

QString LjCellText(int c, int s, int mode)
{
    const Cell *k = cellOf(c, s);
    if (!k)
        return QString();
    // An unknown mode, like a missing cell, gives an empty text; the initials mode joins the first
    // character of the course and of the teacher with a space.
    switch (mode) {
    case kModeCourse: return k->km;
    case kModeTeacher: return k->tea;
    case kModeRoom: return k->room;
    case kModeAll: return k->km.left(1) + QLatin1Char(' ') + k->tea.left(1);
    case kModePreset: return GetPreset(c, s);
    default: return QString();
    }
}

// The weeks are compared by what each would show, so that a lesson of a later week never hides
// behind the text of week 0 (in the initials mode too, where every week of a class's slot belongs
// to the same class).
QString LjAllZouText(int c, int s, int mode)
{
    const QString first = LjCellText(c, s, mode);
    // The weeks of one slot lie next to each other, week w of slot s at s + w; with ZouCount 0 or
    // 1, W is 1 and nothing is compared.
    const int W = std::max<int>(Sys().ZouCount, 1);
    for (int w = 1; w < W; ++w)
        if (LjCellText(c, s + w, mode) != first)
            return kMergedWeeksText;
    return first;
}

LjGridState::LjGridState()
{
    modeButtons.resize(kModeButtons);
    for (int i = 0; i < kModeButtons; ++i) {
        modeButtons[i].left = ModeButtonLeft(i);
        modeButtons[i].caption = i == kSettingsButton ? QStringLiteral("设置") : ModeCaption(true, i);
    }
    // Only "全部" exists at first; MakeZouButtons adds the buttons of the weeks.
    weekButtons.resize(1);
    weekButtons[0].caption = QStringLiteral("全部");
    weekButtons[0].left = kWeekButtonsLeft;
}

bool LjGridState::wholeSchool() const { return lj < 0 || lj >= Sys().LjList.size(); }

int LjGridState::weeks() const { return std::max<int>(Sys().ZouCount, 1); }

int LjGridState::periods() const { return std::max<int>(Sys().KeJsCount, 0); }

int LjGridState::positions() const { return LjSchoolDays() * ColBan.size(); }

int LjGridState::shownWeek() const { return std::clamp(DispZou, 1, weeks()) - 1; }

PlainCell *LjGridState::cell(int i) { return i >= 0 && i < sheet.cells.size() ? &sheet.cells[i] : nullptr; }

const PlainCell *LjGridState::cell(int i) const
{
    return i >= 0 && i < sheet.cells.size() ? &sheet.cells[i] : nullptr;
}

void LjGridState::MakeZouButtons()
{
    const int W = weeks();
    // Buttons of a longer earlier cycle are hidden first; the list only grows, so the surplus
    // stays hidden.
    for (int k = 1; k < weekButtons.size(); ++k)
        weekButtons[k].visible = false;
    if (weekButtons.size() < W + 1)
        weekButtons.resize(W + 1);
    for (int k = 1; k <= W; ++k) {
        // Each week button stands one button width right of the previous: week 2 at
        // kWeekButtonsLeft + 2 * kButtonWidth.
        weekButtons[k].left = weekButtons[k - 1].left + gridlayout::kButtonWidth;
        weekButtons[k].caption = QString::number(k) + QStringLiteral("周");
        weekButtons[k].visible = true;
    }
    weekButtons[0].caption = QStringLiteral("全部");
}

void LjGridState::ReWrite()
{
    const TimetableSystem &s = Sys();
    LabMove.visible = false;
    // A week that the cycle no longer has shows its last week.
    DispZou = std::clamp(DispZou, 0, weeks());
    MakeZouButtons();
    if (wholeSchool())
        title = s.SchoolName + QStringLiteral("的总课表");
    else
        title = s.LjList[lj].name + QStringLiteral("的课表");
    LayOutLjGrid(CurrentLjShape(wholeSchool(), width, height), sheet);
    if (DispLR >= 0 && DispLR < kSettingsButton)
        modeButtons[DispLR].back = kVbYellow;
    // After the clamp DispZou lies in 0..weeks and MakeZouButtons made weeks + 1 buttons, so the
    // index exists.
    weekButtons[DispZou].back = kVbYellow;
    FillCells();
}

void LjGridState::FillCells()
{
    if (sheet.rowLines.size() < 4)
        return; // not laid out yet
    const TimetableSystem &s = Sys();
    // Every fill reads the classes afresh: a class deleted since the last rebuild (the grade dialog
    // opened from this grid deletes grades without blocking it) must take no column.
    ColBan = LjColumnClasses(wholeSchool() ? -1 : lj);
    // The scroll range follows the classes just read and the columns that fit; a StartL past it is
    // pulled back.
    scrollMax = LjScrollMax(positions(), sheet.ColX.size());
    StartL = std::clamp(StartL, 0, scrollMax);
    const int n = ColBan.size();
    const int P = periods();
    const int W = weeks();
    const int K = sheet.ColX.size();
    const int total = positions();
    // The tops of the weekday, grade and class rows: a column line starts at one of these, by how
    // many header rows it closes.
    const int top = sheet.rowLines[0].y1;
    const int gradeTop = sheet.rowLines[1].y1;
    const int classTop = sheet.rowLines[2].y1;
    const bool school = wholeSchool();

    for (PlainCell &c : sheet.cells)
        c.visible = false;
    for (QList<GridText> *labels : {&sheet.weekdays, &sheet.grades, &sheet.classes})
        for (GridText &t : *labels)
            t.visible = false;
    // Every column's right line first reaches only into the class row; the loop below raises the
    // line left of a new block.
    for (int k = 0; k < K; ++k) {
        GridLine &line = sheet.columnLines[k + 3];
        line.y1 = classTop;
        line.width = 1;
        line.visible = true;
    }

    // Position p is day FirstXq + p / n and class ColBan[p % n]: with 4 classes, p = 9 is day
    // FirstXq + 2 and ColBan[1]. A day past XqNames gets an empty name.
    auto dayName = [&](int p) { return s.XqNames.value(s.FirstXq + p / n); };
    QString prevDay, prevGrade;
    // The day and grade of the position left of the view, so that a block continuing from a
    // scrolled-off column puts no label over column 0.
    if (StartL > 0 && n > 0 && StartL - 1 < total) {
        prevDay = dayName(StartL - 1);
        prevGrade = s.BanList[ColBan[(StartL - 1) % n]].lj;
    }
    int shown = 0;
    for (int k = 0; k < K && n > 0 && StartL + k < total; ++k, ++shown) {
        const int p = StartL + k;
        const int x = s.FirstXq + p / n;
        const int c = ColBan[p % n];
        const Class &cls = s.BanList[c];
        const QString day = dayName(p);
        sheet.weekdays[k].caption = day;
        sheet.grades[k].caption = cls.lj;
        sheet.classes[k].caption = cls.name;
        sheet.classes[k].visible = true;
        // A day block is closed through every header row, a grade block through the grade and
        // class rows; the label stands only over the first column of its block.
        const bool newDay = day != prevDay;
        // A grade change on a new day counts as a new day only, whose line already runs through
        // every header row.
        const bool newGrade = !newDay && cls.lj != prevGrade;
        sheet.weekdays[k].visible = newDay;
        sheet.grades[k].visible = school && (newDay || newGrade);
        // Line k + 2 is the right line of column k - 1, that is the left line of column k;
        // LineL(2), left of column 0, is never raised here.
        if (k > 0 && newDay)
            sheet.columnLines[k + 2].y1 = top;
        else if (k > 0 && newGrade)
            sheet.columnLines[k + 2].y1 = gradeTop;

        for (int j = 0; j < P; ++j) {
            PlainCell &label = sheet.cells[k * P + j];
            // Slots run seven weekdays per period, each W week slots wide: day 2, period 1, two
            // weeks gives base (2 + 7) * 2 = 18, and week 2 shown gives slot 19.
            const int base = (x + 7 * j) * W;
            label.back = kVbWhite;
            label.fore = kVbBlack;
            label.ban = c;
            if (DispZou >= 1) {
                label.njs = base + shownWeek();
                label.caption = LjCellText(c, label.njs, DispLR);
            } else {
                // In the merged view the cell keeps the week-0 slot, from which LjAllZouText
                // reaches the other weeks.
                label.njs = base;
                label.caption = GetAllZouText(c, base);
            }
            label.visible = true;
        }
        prevDay = day;
        prevGrade = cls.lj;
    }

    // Where the sequence ends inside the view, the table ends with it: the last column is closed
    // through every header row, no empty columns follow, and the rows stop at its right line.
    const bool endsInView = StartL + K >= total;
    // Columns left without a position lose their right lines.
    for (int k = shown; k < K; ++k)
        sheet.columnLines[k + 3].visible = false;
    if (shown > 0 && endsInView)
        sheet.columnLines[shown + 2].y1 = top;
    // While positions remain beyond the view the rows run to the surface's edge; otherwise to the
    // last filled column's right line, or to LineL(2) when no column is filled.
    const int right = !endsInView ? sheet.width : shown > 0 ? sheet.ColX[shown - 1] : kFirstColumnX;
    for (GridLine &line : sheet.rowLines)
        line.x2 = right;
}

void LjGridState::HighlightSwapTargets(int i)
{
    const PlainCell *picked = cell(i);
    if (!picked)
        return;
    const PlainCell selected = *picked;
    for (int t = 0; t < sheet.cells.size(); ++t) {
        PlainCell &label = sheet.cells[t];
        // Every cell, hidden ones too, loses its earlier mark; only visible cells are marked anew.
        label.back = kVbWhite;
        if (!label.visible)
            continue;
        if (t == i) {
            label.back = kMarkSelected;
            continue;
        }
        // Empty captions never count as the same lesson.
        if (!label.caption.isEmpty() && label.caption == selected.caption)
            label.back = kMarkSameLesson;
        if (label.ban == selected.ban) {
            // Within the selected class the swap check overrides the same-lesson mark: 0 marks the
            // cell allowed, 30 teacher busy, and any other code leaves the colour set so far.
            const int code = CheckSwap(selected.ban, label.njs, selected.njs, -1, -1);
            if (code == 0)
                label.back = kMarkAllowed;
            else if (code == 30)
                label.back = kMarkTeacherBusy;
        }
    }
}

void LjGridState::clickModeButton(int i)
{
    // Only the display modes 0 to 4 change the state; the widget handles "设置" itself.
    if (i < 0 || i >= kSettingsButton)
        return;
    MarkClickedButton(modeButtons, i);
    DispLR = i;
    FillCells();
}

void LjGridState::clickWeekButton(int k)
{
    // A hidden week button, left over from a longer cycle, is ignored like an index out of range.
    if (k < 0 || k >= weekButtons.size() || !weekButtons[k].visible)
        return;
    MarkClickedButton(weekButtons, k);
    DispZou = k;
    FillCells();
}

void LjGridState::scrollTo(int position)
{
    StartL = std::clamp(position, 0, scrollMax);
    FillCells();
}

} // namespace velmora
