/*
 * Computes in twips the geometry of the timetable grid: its shape from the shared timetable
 * system, the lines and captions of the table, the course list, hit tests on cells and courses,
 * and the layout of the frame's bars. The GridShape from CurrentGridShape drives LayOutTable and
 * LayOutCourseList, which fill a GridSheet that the grid state draws from. The sheet's lists only
 * grow; each pass hides every entry and then shows those the current shape uses, so stale entries
 * stay in the list but stay invisible. Apart from reading Sys(), every function here only computes
 * from its arguments and writes the sheet or the returned value.
 */
#include "grid/gridlayout.h"

#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

using namespace gridlayout;

int GridShape::columns() const
{
    int c = xqCount;
    // Columns are clipped to a 7-day week: firstXq 5 with xqCount 4 gives 2 columns; a negative
    // result becomes 0.
    if (firstXq + xqCount > 7)
        c = 7 - firstXq;
    return std::max(c, 0);
}

// A negative dispZou shows all weeks side by side, so one day column holds bw for each week.
int GridShape::columnWidth() const { return dispZou < 0 ? bw * weeks : bw; }

// dispZou counts from 1 and is clamped into range: 0 gives 0, and 3 with 2 weeks gives index 1.
int GridShape::shownWeek() const { return std::max(std::min(dispZou, weeks) - 1, 0); }

QPoint GridShape::cellPlace(int js, int c, int k) const
{
    // Only when all weeks are shown does week k shift right inside its day column.
    const int left = columnLineX(c) + kCellInsetX + (dispZou < 0 ? k * bw : 0);
    return {left, rowLineY(js) + kCellInsetY};
}

GridShape CurrentGridShape(int dispZou, int bh, int bw)
{
    const TimetableSystem &s = Sys();
    GridShape shape;
    shape.periods = std::max<int>(s.KeJsCount, 0);
    // At least one week and no negative period count, even when the system holds none.
    shape.weeks = std::max<int>(s.ZouCount, 1);
    shape.firstXq = s.FirstXq;
    shape.xqCount = s.XqCount;
    shape.dispZou = dispZou;
    shape.bh = bh;
    shape.bw = bw;
    for (int js = 0; js < shape.periods; ++js)
        shape.periodSx << (js < s.KeJsList.size() ? s.KeJsList[js].sx : 0);
    return shape;
}

void LayOutTable(const GridShape &shape, GridSheet &sheet)
{
    const int C = shape.columns();
    const int P = shape.periods;
    const int bottom = shape.bottomY();
    const int right = shape.rightX();

    // LineL(0) left border, LineL(1) right edge of the half-day column, LineL(2) left edge of the
    // first day, LineL(c + 3) right edge of day c.
    if (sheet.columnLines.size() < C + 3)
        sheet.columnLines.resize(C + 3);
    for (GridLine &line : sheet.columnLines)
        line.visible = false;
    sheet.columnLines[0] = {kLeftBorderX, kHeaderTopY, kLeftBorderX, bottom, true};
    sheet.columnLines[1] = {kHalfDayRightX, kHeaderBottomY, kHalfDayRightX, bottom, true};
    sheet.columnLines[2] = {kFirstDayX, kHeaderTopY, kFirstDayX, bottom, true};
    // Line n is the right edge of day n - 3, at columnLineX(n - 2).
    for (int n = 3; n <= C + 2; ++n) {
        const int x = shape.columnLineX(n - 2);
        sheet.columnLines[n] = {x, kHeaderTopY, x, bottom, true};
    }

    // LineT(0) top of the header row, LineT(1) its bottom, LineT(js + 2) the line under period js.
    if (sheet.rowLines.size() < P + 2)
        sheet.rowLines.resize(P + 2);
    for (GridLine &line : sheet.rowLines)
        line.visible = false;
    sheet.rowLines[0] = {kLeftBorderX, kHeaderTopY, right, kHeaderTopY, true};
    sheet.rowLines[1] = {kLeftBorderX, kHeaderBottomY, right, kHeaderBottomY, true};
    sheet.afternoon.visible = false;
    for (int n = 2; n <= P + 1; ++n) {
        const int y = shape.rowLineY(n - 1);
        int x1 = kLeftBorderX;
        // The line under the last period always spans the full width; an earlier line spans it
        // only where the next period's half-day differs, e.g. with sx 0, 0, 1 the line under
        // period 0 spares the half-day column and the one under period 1 is full and gets the
        // afternoon caption.
        if (n - 2 < P - 1) {
            if (shape.periodSx.value(n - 2) != shape.periodSx.value(n - 1)) {
                // With several half-day changes the caption goes under the last one.
                sheet.afternoon.rect.moveTop(y + kAfternoonBelowLine);
                sheet.afternoon.visible = true;
            } else {
                x1 = kHalfDayRightX; // between two periods of one half-day the line spares its column
            }
        }
        sheet.rowLines[n] = {x1, y, right, y, true};
    }
    // The rect is rebuilt at its fixed size but keeps the top set above; when no change is found
    // that top is whatever an earlier layout left.
    sheet.afternoon.rect = QRect(kHalfDayLeft, sheet.afternoon.rect.top(), kHalfDayWidth, kHalfDayHeight);
    sheet.afternoon.caption = QStringLiteral("下  午");

    const TimetableSystem &s = Sys();
    for (GridText &t : sheet.weekdays)
        t.visible = false;
    for (GridText &t : sheet.periods)
        t.visible = false;
    if (sheet.weekdays.size() < C)
        sheet.weekdays.resize(C);
    if (sheet.periods.size() < P)
        sheet.periods.resize(P);
    for (int c = 0; c < C; ++c) {
        GridText &t = sheet.weekdays[c];
        // Weekday captions step by the column width, which already covers every shown week.
        t.rect = QRect(kWeekdayLeft + c * shape.columnWidth(), kWeekdayTop, kWeekdayWidth, kWeekdayHeight);
        t.caption = s.XqNames.value(shape.firstXq + c);
        t.visible = true;
    }
    for (int js = 0; js < P; ++js) {
        GridText &t = sheet.periods[js];
        t.rect = QRect(kPeriodLeft, shape.rowLineY(js) + kRowTextInset, kPeriodWidth, shape.bh - 2 * kRowTextInset);
        t.caption = js < s.KeJsList.size() ? s.KeJsList[js].name : QString();
        t.visible = true;
    }
}

void LayOutCourseList(const GridShape &shape, bool classView, const QList<bool> &named, GridSheet &sheet)
{
    const int bottom = shape.bottomY();
    const int right = shape.rightX();
    for (CourseRow &row : sheet.courses)
        row.visible = false;
    if (!classView) {
        sheet.courseListVisible = false;
        sheet.surfaceHeight = bottom + kSurfaceBottomMargin;
        sheet.surfaceWidth = right + kTeacherRightMargin;
        return;
    }
    sheet.courseList = QRect(right + kCourseListGap, kHeaderTopY, kCourseListWidth, bottom - kHeaderTopY);
    if (sheet.courses.size() < named.size())
        sheet.courses.resize(named.size());
    for (int i = 0; i < named.size(); ++i) {
        if (!named[i])
            continue; // an unnamed row keeps its place free
        CourseRow &row = sheet.courses[i];
        // A row's top follows its index, not its rank among named rows, so an unnamed row leaves a
        // gap.
        row.top = i * (kCellHeight + kCourseRowGap);
        row.visible = true;
        // The list is stretched to hold the lowest named row plus 20 twips.
        const int needed = row.top + kCellHeight + 20;
        if (needed > sheet.courseList.height())
            sheet.courseList.setHeight(needed);
    }
    sheet.surfaceHeight = std::max(bottom + kSurfaceBottomMargin,
                                   sheet.courseList.top() + sheet.courseList.height() + kCourseListBottomMargin);
    sheet.surfaceWidth = right + kCourseListWidth;
}

int CellAt(const GridSheet &sheet, QPoint p)
{
    for (int i = 0; i < sheet.cells.size(); ++i) {
        const CellLabel &c = sheet.cells[i];
        // The inequalities are strict, so a point on a cell's edge hits nothing; CellUnder below
        // includes the left and top edges. Where cells overlap, the lowest index wins.
        if (c.visible && c.left < p.x() && p.x() < c.left + kCellWidth && c.top < p.y()
            && p.y() < c.top + kCellHeight)
            return i;
    }
    return -1;
}

int CellUnder(const GridSheet &sheet, QPoint p)
{
    for (int i = 0; i < sheet.cells.size(); ++i) {
        const CellLabel &c = sheet.cells[i];
        if (c.visible && c.left <= p.x() && p.x() < c.left + kCellWidth && c.top <= p.y()
            && p.y() < c.top + kCellHeight)
            return i;
    }
    return -1;
}

int CourseUnder(const GridSheet &sheet, QPoint p)
{
    for (int i = 0; i < sheet.courses.size(); ++i)
        if (sheet.courses[i].visible && sheet.courses[i].courseRect().contains(p))
            return i;
    return -1;
}

int WeekButtonLeft(int k) { return kModeButtonStep + k * kButtonWidth; }

// Button 5 ("设置") sits at the left edge; mode i sits at kModeButtonStep times i + 1.
int ModeButtonLeft(int i) { return i == 5 ? 0 : kModeButtonStep * (i + 1); }

GridBars LayOutBars(QSize control, int weeks, QSize surface, int titleHeight)
{
    GridBars bars;
    // The horizontal bar starts one button width past the buttons counted from weeks + 2.
    const int x0 = kButtonWidth * (weeks + 2) + kButtonWidth; // right of the last week button
    const int title = std::max(titleHeight, kTitleHeight);
    bars.topBar = QRect(0, 0, control.width(), std::max(kBarHeight, kTitleTop + title));
    bars.title = QRect(kTitleLeft, kTitleTop, control.width() - kTitleLeft, title);
    bars.bottomBar = QRect(0, control.height() - kBarHeight - kBottomBarLift, control.width(), kBarHeight);
    // The scroll range is what the surface overhangs the control: a surface 8000 wide in a 5925
    // control gives 2075; a surface that fits gives 0.
    bars.vMax = std::max(surface.height() - control.height(), 0);
    bars.hMax = std::max(surface.width() - control.width(), 0);
    bars.vScroll = QRect(control.width() - kScrollBarWidth - kScrollBarInset, 0, kScrollBarWidth,
                         control.height() - kBarHeight);
    bars.hScroll = QRect(x0, 0, bars.bottomBar.width() - x0 - kHScrollRightGap, kBarHeight);
    // A bar shows only when there is at least one twip to scroll.
    bars.vVisible = bars.vMax >= 1;
    bars.hVisible = bars.hMax >= 1;
    return bars;
}

} // namespace velmora
