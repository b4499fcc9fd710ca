#pragma once

#include "grid/gridsheet.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the class / teacher grid in twips, with no widget: the table's lines and headers,
// the place of every cell label, the course list and the surface size, the cell under a point and
// the bars around the table.

namespace velmora {

// What the table's layout depends on.
struct GridShape {
    int periods = 0;        // P
    int weeks = 1;          // W
    int firstXq = 1;
    int xqCount = 5;
    int dispZou = 0;        // week scope
    int bh = gridlayout::kDefaultBh;
    int bw = gridlayout::kDefaultBw;
    QList<int> periodSx;    // half-day of each period (0 morning, 1 afternoon)

    // Day columns: the school days, never past Saturday.
    int columns() const;
    // Width of a day column: all weeks side by side in the every-week scope.
    int columnWidth() const;
    // The week whose slot a one-week or merged scope shows: week 0 when merged, the last week of
    // the cycle for a scope beyond it.
    int shownWeek() const;
    int columnLineX(int c) const { return gridlayout::kFirstDayX + c * columnWidth(); }
    int rowLineY(int js) const { return gridlayout::kHeaderBottomY + js * bh; }
    int bottomY() const { return rowLineY(periods); }
    int rightX() const { return columnLineX(columns()); }
    // Top-left corner of the cell label of period js, day column c and week k.
    QPoint cellPlace(int js, int c, int k) const;
};

// The shape of the current timetable system for a week scope and row and column sizes.
GridShape CurrentGridShape(int dispZou, int bh, int bw);

// Lines, weekday and period labels and the afternoon label of the table.
void LayOutTable(const GridShape &shape, GridSheet &sheet);

// Places the course list right of the table (class view, rows with a name only) and sizes the
// surface. named[i] tells whether row i of the class's subjects has a name.
void LayOutCourseList(const GridShape &shape, bool classView, const QList<bool> &named, GridSheet &sheet);

// The visible cell label strictly containing the point (surface twips), or -1.
int CellAt(const GridSheet &sheet, QPoint p);
// The visible cell label containing the point, edges included on the top-left (as the mouse
// reaches a label), or -1.
int CellUnder(const GridSheet &sheet, QPoint p);
// The visible course row whose label contains the point (course-list twips), or -1.
int CourseUnder(const GridSheet &sheet, QPoint p);

// The bars around the table for a control of the given size (twips). titleHeight: what the
// title's font needs; the title and the top bar grow to it, so that its underline (the sign that
// it opens the pop-up timetable) is not cut off. The table below begins lower than either.
struct GridBars {
    QRect topBar, title, bottomBar, vScroll, hScroll;
    int vMax = 0, hMax = 0;
    bool vVisible = false, hVisible = false;
};
GridBars LayOutBars(QSize control, int weeks, QSize surface, int titleHeight = gridlayout::kTitleHeight);

// Left edges of the buttons: the week button k (0 "展开", 1 "全部", 2.. the weeks) in the bottom
// bar, the mode button i (0 to 4, 5 "设置") in the top bar.
int WeekButtonLeft(int k);
int ModeButtonLeft(int i);

} // namespace velmora
