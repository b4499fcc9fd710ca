#pragma once

#include "grid/gridsheet.h"
#include "views/plaincell.h"

#include <QList>
#include <QString>

// Geometry of the grade and whole-school grid in twips, with no widget. Rows are the periods of the
// day under two (grade) or three (whole school) header rows; columns are (weekday, class) pairs,
// 840 twips wide, as many as fit whole into the drawing surface.

namespace velmora {

namespace ljlayout {
inline constexpr int kTopLineY = 480;       // LineT(0)
inline constexpr int kRowHeight = 360;      // every header and period row
inline constexpr int kLeftBorderX = 240;    // LineL(0)
inline constexpr int kHalfDayRightX = 600;  // LineL(1)
inline constexpr int kFirstColumnX = 1560;  // LineL(2)
inline constexpr int kColumnWidth = 840;
inline constexpr int kLabelInsetX = 120;    // column labels and cells from the column's left line
inline constexpr int kCellInsetY = 80;
inline constexpr int kCellWidth = 615, kCellHeight = 225;
inline constexpr int kWeekdayWidth = 615, kGradeWidth = 1575, kClassWidth = 615;
inline constexpr int kPeriodLeft = 600, kPeriodWidth = 975;
// The header and period names stand centred in their rows, this far from the row lines, so that
// they touch neither line in the fonts of this platform.
inline constexpr int kRowTextInset = gridlayout::kRowTextInset;
inline constexpr int kHalfDayLeft = 360, kHalfDayWidth = 255, kHalfDayHeight = 615, kHalfDayInsetY = 120;
// The corner cell: "科目" between the diagonals and "班级" above the upper one, in the upper
// header row, "时间" under the lower diagonal in the lower row; each word is centred on the height
// given, this far below its row's top line, and keeps clear of the diagonals and the frame.
inline constexpr int kCornerWordWidth = 495, kCornerWordHeight = 255;
inline constexpr int kSubjectWordX = 480, kClassWordX = 1080, kTimeWordX = 360;
inline constexpr int kSubjectWordInsetY = 90, kClassWordInsetY = 30;
inline constexpr int kDiagonalStartX = 720;      // Line2 starts on LineT(1)
inline constexpr int kDiagonalLift = 100;        // Line1 starts this far above LineT(2), on the left border
// The bars: the buttons in the top row of the surface, the bottom bar inside its lower edge.
inline constexpr int kBarHeight = 300;
inline constexpr int kTitleLeft = 3120, kTitleTop = 15, kTitleHeight = 285;
inline constexpr int kWeekButtonsLeft = 480;
inline constexpr int kSurfaceInset = 80;         // the control is this much wider than the surface
inline constexpr int kScrollLargeChange = 5;
} // namespace ljlayout

// LineT, LineL, the labels and the cells of the grade grid, as the layout and the fill leave them.
struct LjSheet {
    QList<GridLine> rowLines;    // LineT(0) top, (1) under the weekday row, (2) over the class row,
                                 // (3) under the headers, (4 + i) under period i
    QList<GridLine> columnLines; // LineL(0) left border, (1) right of the half-day column, (2) left of
                                 // the first column, (3 + k) right of column k
    GridLine line1, line2;       // the corner's diagonals
    QList<GridText> cornerWords; // "班级", "时间", "科目"
    GridText morning, afternoon; // Label3(0), Label3(1)
    QList<GridText> periods;     // LabKeS
    QList<GridText> weekdays, grades, classes; // LabXQ, LabLJ, LabBan: one of each per column
    QList<PlainCell> cells;      // LabKB(k * P + j): column k, period j
    QList<int> RowY;             // per period: the y of the line under its row
    QList<int> ColX;             // per column that fits: the x of its right line
    int width = 0, height = 0;   // the drawing surface
};

// What the layout depends on.
struct LjShape {
    bool wholeSchool = false; // three header rows (weekday, grade, class) instead of two
    int periods = 0;
    QList<int> periodSx;      // half-day of each period
    int width = 0, height = 0;
};

// The shape of the current timetable system for a surface of that size.
LjShape CurrentLjShape(bool wholeSchool, int width, int height);

// Lays out lines, corner, period rows, the columns that fit and their (hidden) labels and cells.
void LayOutLjGrid(const LjShape &shape, LjSheet &sheet);

// The classes of the column sequence (ColBan): for a grade (lj >= 0) its classes, for the whole
// school (lj < 0) every grade's classes grade by grade, each in class-list order. Blank records and
// classes of no grade take no column.
QList<int> LjColumnClasses(int lj);

// The school days of the columns: XqCount days from FirstXq, never past Saturday.
int LjSchoolDays();

// The first position the scroll bar can reach: the last class of the last school day then stands
// in the last column that fits (0 when everything fits).
int LjScrollMax(int positions, int columnsShown);

} // namespace velmora
