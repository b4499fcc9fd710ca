/*
 * Computes the room and subject-group grid from the timetable system and keeps its buttons, table
 * lines and cell labels. ReWrite is the entry point: it recounts lessons through ReSetAllKbThis,
 * clamps the shown week, marks the week and mode buttons, lays out the table, then places one
 * label per shown slot. Slots are numbered W*(weekday + 7*period) + week, with W the weeks of the
 * cycle, so the weeks of one slot are W neighbouring indices. A cell click only recolours labels,
 * while a week-button click changes DispZou and redraws.
 */
#include "views/gpgridstate.h"

#include "grid/gridlayout.h"
#include "grid/gridstate.h"
#include "grid/gridtexts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

using namespace gplayout;

namespace {

constexpr int kSettingsButton = 5;
const char *const kModeCaptions[] = {"课程", "教师", "教室", "班级", "预设"};

} // namespace

GpGridState::GpGridState()
{
    // Six mode buttons: indices 0 to 4 take the captions of kModeCaptions in order, and index 5 is
    // 设置.
    modeButtons.resize(kSettingsButton + 1);
    for (int i = 0; i <= kSettingsButton; ++i) {
        modeButtons[i].left = ModeButtonLeft(i);
        modeButtons[i].caption =
            i == kSettingsButton ? QStringLiteral("设置") : QString::fromUtf8(kModeCaptions[i]);
    }
    weekButtons.resize(1);
    weekButtons[0].caption = QStringLiteral("展开");
    weekButtons[0].left = WeekButtonLeft(0);
}

// A cycle of 0 weeks counts as 1, so the slot arithmetic never steps or multiplies by zero.
int GpGridState::weeks() const { return std::max<int>(Sys().ZouCount, 1); }

bool GpGridState::showsRecord() const
{
    const TimetableSystem &s = Sys();
    if (Gpxz == kGpRoom)
        return GpNo >= 0 && GpNo < s.ClassRomList.size();
    if (Gpxz == kGpSubject)
        return GpNo >= 0 && GpNo < s.GpList.size();
    return false;
}

QString GpGridState::shownName() const
{
    if (!showsRecord())
        return QString();
    const TimetableSystem &s = Sys();
    return Gpxz == kGpRoom ? s.ClassRomList[GpNo].name : s.GpList[GpNo].name;
}

// A room counts the lessons whose cell names it, a subject the lessons of that course; locked,
// merged and fixed lessons alike. A key that names no record counts nothing and has no title.
void GpGridState::ReSetAllKbThis()
{
    const TimetableSystem &s = Sys();
    const int slotCount = std::max(MaxNjs() + 1, 0);
    // Both lists are rebuilt empty on every call, one entry per slot, so a kind that is neither
    // room nor subject leaves every count blank.
    KbCount = QStringList(slotCount);
    KbTip = QStringList(slotCount);
    if (Gpxz != kGpRoom && Gpxz != kGpSubject)
        return;
    const QString name = shownName();
    title = name.isEmpty() ? QString() : name + QStringLiteral("的课表");
    if (name.isEmpty())
        return;
    QList<int> counts(slotCount, 0);
    for (const Class &c : s.BanList) {
        if (c.name.isEmpty())
            continue;
        // Slots past the end of a shorter kb list are not read.
        const int n = std::min<int>(c.kb.size(), slotCount);
        for (int njs = 0; njs < n; ++njs) {
            const Cell &cell = c.kb[njs];
            if ((Gpxz == kGpRoom ? cell.room : cell.km) != name)
                continue;
            ++counts[njs];
            // The tooltip gathers one entry per class, each ended by '/': for a class with course
            // 数学 it adds the grade, the class name, a space, 数学 and '/'.
            KbTip[njs] += c.lj + c.name + QLatin1Char(' ') + cell.km + QLatin1Char('/');
        }
    }
    // Only slots with at least one lesson get a number; all others stay empty strings.
    for (int njs = 0; njs < slotCount; ++njs)
        if (counts[njs] > 0)
            KbCount[njs] = QString::number(counts[njs]);
}

// Merged display: equal counts over all W weeks of a slot show that count, and any difference
// shows kMergedWeeksText. With W=2 and counts "1" and "", the merged text is shown. value() reads
// past the end as an empty string.
QString GpGridState::GetAllZouCount(int njs) const
{
    const int W = weeks();
    const QString first = KbCount.value(njs);
    for (int w = 1; w < W; ++w)
        if (KbCount.value(njs + w) != first)
            return kMergedWeeksText;
    return first;
}

void GpGridState::MakeZouButtons()
{
    MakeWeekButtons(weekButtons, weeks(), DispZou);
    // The mode button named by DispLR turns yellow; 设置 (5) and values outside 0..4 mark none.
    if (DispLR >= 0 && DispLR < kSettingsButton)
        modeButtons[DispLR].back = kVbYellow;
}

void GpGridState::ReWrite()
{
    ReSetAllKbThis();
    // A redraw puts the drawing back at the top-left corner; the scroll bars follow it.
    picture1Left = picture1Top = 0;
    // A week that the cycle no longer has shows the cycle's last week.
    const int W = weeks();
    // Only the upper end is clamped: -1 (every week) and 0 (merged) stay as they are.
    DispZou = std::min(DispZou, W);
    MakeZouButtons();
    if (Bh == 0)
        Bh = gridlayout::kDefaultBh;
    if (Bw == 0)
        Bw = gridlayout::kDefaultBw;

    const GridShape shape = CurrentGridShape(DispZou, Bh, Bw);
    LayOutTable(shape, sheet);
    LayOutCourseList(shape, false, {}, sheet);
    // The frame of the table and the line where the afternoon begins are drawn 2 wide.
    const int P = shape.periods, C = shape.columns();
    for (GridLine &line : sheet.rowLines)
        line.width = 1;
    for (GridLine &line : sheet.columnLines)
        line.width = 1;
    for (int n = 2; n <= P; ++n)
        if (sheet.rowLines[n].x1 == gridlayout::kLeftBorderX)
            sheet.rowLines[n].width = 2;
    for (int n : {0, 1, P + 1})
        sheet.rowLines[n].width = 2;
    for (int n : {0, 2, C + 2})
        sheet.columnLines[n].width = 2;

    const int slotCount = std::max(MaxNjs() + 1, 0);
    // The label list only grows; labels of slots beyond MaxNjs stay in it but are hidden by the
    // loop below.
    if (cells.size() < slotCount)
        cells.resize(slotCount);
    for (PlainCell &c : cells) {
        c.visible = false;
        c.back = kVbWhite;
    }
    const bool everyWeek = DispZou < 0;
    // Week k (k>0) reads index k-1. Merged (0) reads the week-0 slot, which GetAllZouCount
    // compares with the slots that follow it.
    const int week = DispZou > 0 ? DispZou - 1 : 0;
    for (int r = 0; r < P; ++r) {
        for (int c = 0; c < C; ++c) {
            // Slots run W per weekday and 7 weekdays per period: with W=2, firstXq 0, column 1 and
            // row 3, the base is 2*(1+21)=44, and week 2 is slot 45.
            const int base = W * (shape.firstXq + c + 7 * r);
            for (int w = 0; w < (everyWeek ? W : 1); ++w) {
                const int s = base + (everyWeek ? w : week);
                if (s >= slotCount)
                    continue;
                PlainCell &label = cells[s];
                label.njs = s;
                // Side by side, week w sits w*Bw to the right of the first week.
                label.left = shape.columnLineX(c) + kCellInsetX + w * Bw;
                label.top = shape.rowLineY(r) + kCellInsetY;
                label.fore = kVbBlack;
                if (DispZou == 0) {
                    label.caption = GetAllZouCount(s);
                    // A merged label whose weeks differ gets kMergedWeeksText appended to its
                    // tooltip as well.
                    label.toolTip = KbTip[s] + (label.caption == kMergedWeeksText ? kMergedWeeksText : QString());
                } else {
                    label.caption = KbCount[s];
                    label.toolTip = KbTip[s];
                }
                label.visible = true;
            }
        }
    }
}

void GpGridState::clickCell(int i)
{
    for (PlainCell &c : cells)
        c.back = kVbWhite;
    // An index outside the list clears every mark and marks nothing.
    if (i >= 0 && i < cells.size())
        cells[i].back = kMarkSelected;
}

void GpGridState::clickWeekButton(int i)
{
    if (i < 0 || i >= weekButtons.size() || !weekButtons[i].visible)
        return;
    MarkClickedButton(weekButtons, i);
    // Button 0 (展开) gives -1, button 1 (全部) gives 0, and button k+1 gives week k.
    DispZou = i - 1;
    ReWrite();
}

} // namespace velmora
