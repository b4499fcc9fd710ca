#pragma once

#include "platform/widgets/vbcolor.h"

#include <QList>
#include <QRect>
#include <QString>

// Everything the class / teacher grid shows, as plain state: one entry per drawn element, with
// places in twips on the drawing surface. The grid's routines fill it, the painter draws it.

namespace velmora {

// Design places and sizes of the grid, in twips.
namespace gridlayout {
inline constexpr int kCellWidth = 735;   // a lesson-cell label, whatever the row and column size
inline constexpr int kCellHeight = 255;
inline constexpr int kDefaultBh = 360;   // height of a period row
inline constexpr int kDefaultBw = 800;   // width of a day column for one week
inline constexpr int kLeftBorderX = 240;         // LineL(0)
inline constexpr int kHalfDayRightX = 600;       // LineL(1)
inline constexpr int kFirstDayX = 1560;          // LineL(2)
inline constexpr int kHeaderTopY = 480;          // LineT(0)
inline constexpr int kHeaderBottomY = 1080;      // LineT(1)
inline constexpr int kCellInsetX = 40;
inline constexpr int kCellInsetY = 60;
inline constexpr int kWeekdayLeft = 1680, kWeekdayTop = 720, kWeekdayWidth = 735, kWeekdayHeight = 255;
inline constexpr int kPeriodLeft = 600, kPeriodWidth = 975;
// A period name stands centred in its row, this far from the row lines, so that it touches
// neither line in the fonts of this platform (a line is 260 twips high, the row 360).
inline constexpr int kRowTextInset = 30;
inline constexpr int kHalfDayLeft = 360, kHalfDayTop = 1200, kHalfDayWidth = 255, kHalfDayHeight = 615;
inline constexpr int kAfternoonBelowLine = 100;
inline constexpr int kCourseListGap = 100;       // from the last column line to the course list
inline constexpr int kCourseListWidth = 4815;
inline constexpr int kCourseLeft = 50;
inline constexpr int kCourseRowGap = 30;
inline constexpr int kLeftTextWidth = 3975;
inline constexpr int kSurfaceBottomMargin = 400;
inline constexpr int kCourseListBottomMargin = 300;
inline constexpr int kTeacherRightMargin = 400;
// The bars above and below the table, their buttons, the title and the scroll bars.
inline constexpr int kBarHeight = 300;
inline constexpr int kButtonWidth = 495;
inline constexpr int kModeButtonStep = 480;      // Command2(0..4) stand at 480, 960, ...
inline constexpr int kBottomBarLift = 30;
inline constexpr int kScrollBarWidth = 300;
inline constexpr int kScrollBarInset = 30;
inline constexpr int kHScrollRightGap = 40;
inline constexpr int kTitleLeft = 3120, kTitleTop = 20, kTitleHeight = 285;

// The corner cell of the table: two diagonals and a word in each of its three parts. The words
// keep clear of the diagonals and the frame: "星期" right-aligned in the upper right part,
// "课程" in the upper left, "时间" in the lower left, each one line of the table's font high.
struct CornerWord {
    int left, top, width, height;
    bool alignRight;
    const char *caption;
};
inline constexpr CornerWord kCornerWords[] = {
    {285, 810, 495, 255, false, "时间"}, {390, 490, 495, 255, false, "课程"}, {1020, 495, 495, 255, true, "星期"}};
inline constexpr int kCornerDiagonals[][4] = {{720, 480, 1560, 1080}, {240, 720, 1560, 1080}};
inline constexpr int kScrollSmallChange = 100, kScrollLargeChange = 1000;
} // namespace gridlayout

struct GridLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    int width = 1; // in pixels: the borders of some tables are drawn 2 wide
};

// A plain label of the table's headers.
struct GridText {
    QRect rect; // twips
    QString caption;
    bool visible = false;
};

// LabKB(s): the cell label of slot s.
struct CellLabel {
    bool visible = false;
    int left = 0, top = 0;
    QString caption;
    quint32 fore = kVbBlack;
    quint32 back = kVbWhite;
    bool lock = false;
    QString toolTip;
    QRect rect() const { return {left, top, gridlayout::kCellWidth, gridlayout::kCellHeight}; }
};

// LabKC(i) and LabKC2(i): a course of the course list and its remaining lessons.
struct CourseRow {
    bool visible = false;
    int top = 0;
    QString caption;
    quint32 back = kVbWhite;
    QString left;            // the remaining-lesson text
    quint32 leftFore = kVbBlack;
    QRect courseRect() const { return {gridlayout::kCourseLeft, top, gridlayout::kCellWidth, gridlayout::kCellHeight}; }
    QRect leftRect() const
    {
        return {gridlayout::kCourseLeft + gridlayout::kCellWidth + gridlayout::kCourseRowGap, top,
                gridlayout::kLeftTextWidth, gridlayout::kCellHeight};
    }
};

// LabMove and CommandL: the floating labels of a drag, placed on the control itself.
struct FloatingLabel {
    bool visible = false;
    int left = 0, top = 0;
    QString caption;
    bool lock = false;
};

struct GridButton {
    QString caption;
    quint32 back = kVbButtonFace;
    bool visible = true;
    int left = 0;
};

struct GridSheet {
    QList<CellLabel> cells;       // index = slot; grows, never shrinks
    QList<CourseRow> courses;     // index = row of the class's subjects
    QList<GridLine> rowLines;     // LineT(0..)
    QList<GridLine> columnLines;  // LineL(0..)
    QList<GridText> weekdays;     // LabXQ
    QList<GridText> periods;      // LabJS
    GridText afternoon;           // Label3(1)
    bool courseListVisible = false;
    QRect courseList;             // Picture4, on the surface
    int surfaceWidth = 5415;      // Picture1
    int surfaceHeight = 3135;
};

} // namespace velmora
