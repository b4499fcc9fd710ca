/*
 * Computes the layout of the grade and whole-school grid. CurrentLjShape reads the period count
 * and the half-day of each period. LayOutLjGrid then writes into the sheet the lines, header
 * texts, period names, column edges and cell positions. Its lists only grow: each is hidden in
 * full and the items in use are marked visible again, so items left over from a wider layout stay
 * hidden. The remaining functions give the classes per column, the school days and the scroll
 * range.
 */
#include "views/ljgridlayout.h"

#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

using namespace ljlayout;

namespace {

template <typename T>
void hideAll(QList<T> &items)
{
    for (T &item : items)
        item.visible = false;
}

} // namespace

LjShape CurrentLjShape(bool wholeSchool, int width, int height)
{
    const TimetableSystem &s = Sys();
    LjShape shape;
    shape.wholeSchool = wholeSchool;
    // A negative period count becomes 0. A period missing from KeJsList gets half-day 0.
    shape.periods = std::max<int>(s.KeJsCount, 0);
    for (int js = 0; js < shape.periods; ++js)
        shape.periodSx << (js < s.KeJsList.size() ? s.KeJsList[js].sx : 0);
    shape.width = width;
    shape.height = height;
    return shape;
}

void LayOutLjGrid(const LjShape &shape, LjSheet &sheet)
{
    const TimetableSystem &s = Sys();
    const int P = shape.periods;
    const int right = shape.width;
    // Header rows: weekday, (whole school) grade, class. In a grade view LineT(1) lies on LineT(0).
    const int t0 = kTopLineY;
    // The grade header row exists only in the whole-school view; otherwise t1 equals t0 and the
    // grade row has no height.
    const int t1 = shape.wholeSchool ? t0 + kRowHeight : t0;
    const int t2 = t1 + kRowHeight;
    const int t3 = t2 + kRowHeight;
    auto rowTop = [&](int js) { return t3 + kRowHeight * js; };
    // A name in the row whose top line is at y: as high as the row less the inset at each line.
    auto rowBand = [](int left, int y, int width) {
        return QRect(left, y + kRowTextInset, width, kRowHeight - 2 * kRowTextInset);
    };

    sheet.RowY.clear();
    // RowY[js] is the bottom line of period js. For example, P = 3 gives t3 + R, t3 + 2R and t3 +
    // 3R, with R the row height.
    for (int js = 0; js < P; ++js)
        sheet.RowY << rowTop(js + 1);
    // With no periods the grid ends at the header's last line.
    const int bottom = P > 0 ? sheet.RowY.last() : t3;
    sheet.width = shape.width;
    sheet.height = shape.height;

    // Horizontal lines. The corner (left border to the first column, LineT(1) to LineT(3)) is one
    // cell split by its diagonals, so the line between the two lower header rows starts right of it.
    if (sheet.rowLines.size() < P + 4)
        sheet.rowLines.resize(P + 4);
    hideAll(sheet.rowLines);
    sheet.rowLines[0] = {kLeftBorderX, t0, right, t0, true, 2};
    sheet.rowLines[1] = {kLeftBorderX, t1, right, t1, true, 2};
    sheet.rowLines[2] = {kFirstColumnX, t2, right, t2, true, 1};
    sheet.rowLines[3] = {kLeftBorderX, t3, right, t3, true, 2};
    sheet.morning = {QRect(kHalfDayLeft, t3 + kHalfDayInsetY, kHalfDayWidth, kHalfDayHeight), QStringLiteral("上  午"),
                     true};
    sheet.afternoon = {QRect(kHalfDayLeft, t3 + kHalfDayInsetY, kHalfDayWidth, kHalfDayHeight),
                       QStringLiteral("下   午"), false};
    for (int i = 0; i < P; ++i) {
        // Period lines start right of the half-day column and are thin.
        sheet.rowLines[i + 4] = {kHalfDayRightX, sheet.RowY[i], right, sheet.RowY[i], true, 1};
        // Where the half-day changes, the line above the period crosses the half-day column.
        if (i > 0 && shape.periodSx.value(i) != shape.periodSx.value(i - 1)) {
            GridLine &above = sheet.rowLines[i + 3];
            above.x1 = kLeftBorderX;
            above.width = 2;
            sheet.afternoon.rect.moveTop(rowTop(i) + kHalfDayInsetY);
            sheet.afternoon.visible = true;
        }
    }
    if (P > 0) {
        // The line below the last period becomes the full-width bottom border.
        sheet.rowLines[P + 3].x1 = kLeftBorderX;
        sheet.rowLines[P + 3].width = 2;
    }

    // Corner.
    sheet.line2 = {kDiagonalStartX, t1, kFirstColumnX, t3, true, 1};
    sheet.line1 = {kLeftBorderX, t2 - kDiagonalLift, kFirstColumnX, t3, true, 1};
    sheet.cornerWords = {
        {QRect(kClassWordX, t1 + kClassWordInsetY, kCornerWordWidth, kCornerWordHeight), QStringLiteral("班级"), true},
        {rowBand(kTimeWordX, t2, kCornerWordWidth), QStringLiteral("时间"), true},
        {QRect(kSubjectWordX, t1 + kSubjectWordInsetY, kCornerWordWidth, kCornerWordHeight), QStringLiteral("科目"),
         true},
    };

    // Period names.
    if (sheet.periods.size() < P)
        sheet.periods.resize(P);
    hideAll(sheet.periods);
    for (int js = 0; js < P; ++js) {
        GridText &t = sheet.periods[js];
        t.rect = rowBand(kPeriodLeft, rowTop(js), kPeriodWidth);
        t.caption = js < s.KeJsList.size() ? s.KeJsList[js].name : QString();
        t.visible = true;
    }

    // Columns that fit whole: column k spans 1560 + 840k to 2400 + 840k.
    sheet.ColX.clear();
    for (int x = kFirstColumnX + kColumnWidth; x <= right; x += kColumnWidth)
        sheet.ColX << x;
    const int K = sheet.ColX.size();
    // Three fixed vertical lines (left border, half-day column, first column), plus one line at
    // the right edge of each column.
    if (sheet.columnLines.size() < K + 3)
        sheet.columnLines.resize(K + 3);
    hideAll(sheet.columnLines);
    sheet.columnLines[0] = {kLeftBorderX, t0, kLeftBorderX, bottom, true, 2};
    sheet.columnLines[1] = {kHalfDayRightX, t3, kHalfDayRightX, bottom, true, 1};
    sheet.columnLines[2] = {kFirstColumnX, t0, kFirstColumnX, bottom, true, 2};
    for (QList<GridText> *labels : {&sheet.weekdays, &sheet.grades, &sheet.classes}) {
        if (labels->size() < K)
            labels->resize(K);
        hideAll(*labels);
    }
    for (int k = 0; k < K; ++k) {
        const int x = sheet.ColX[k];
        const int left = x - kColumnWidth + kLabelInsetX;
        sheet.columnLines[k + 3] = {x, t2, x, bottom, true, 1};
        sheet.weekdays[k].rect = rowBand(left, t0, kWeekdayWidth);
        sheet.grades[k].rect = rowBand(left, t1, kGradeWidth);
        sheet.classes[k].rect = rowBand(left, t2, kClassWidth);
    }

    // Cells, hidden until the fill: LabKB(k * P + j).
    if (sheet.cells.size() < K * P)
        sheet.cells.resize(K * P);
    hideAll(sheet.cells);
    for (int k = 0; k < K; ++k) {
        for (int j = 0; j < P; ++j) {
            // Cells are stored column after column: with P = 8, column 2 and period 3 is cell 19.
            PlainCell &c = sheet.cells[k * P + j];
            c.left = sheet.ColX[k] - kColumnWidth + kLabelInsetX;
            c.top = rowTop(j) + kCellInsetY;
        }
    }
}

QList<int> LjColumnClasses(int lj)
{
    const TimetableSystem &s = Sys();
    QList<int> classes;
    auto addGrade = [&](const QString &grade) {
        for (int b = 0; b < s.BanList.size(); ++b)
            if (!s.BanList[b].name.isEmpty() && s.BanList[b].lj == grade)
                classes << b;
    };
    // A valid grade index gives that grade's classes in BanList order, and none if the grade has
    // no name. Any other index gives every named grade in LjList order.
    if (lj >= 0 && lj < s.LjList.size()) {
        if (!s.LjList[lj].name.isEmpty())
            addGrade(s.LjList[lj].name);
        return classes;
    }
    for (const Grade &g : s.LjList)
        if (!g.name.isEmpty())
            addGrade(g.name);
    return classes;
}

int LjSchoolDays()
{
    const TimetableSystem &s = Sys();
    // A first weekday outside 0..6 gives no school days.
    if (s.FirstXq < 0 || s.FirstXq > 6)
        return 0;
    // The day count is kept from running past the seventh weekday: FirstXq 1 with XqCount 7 gives
    // 6.
    return std::clamp<int>(s.XqCount, 0, 7 - s.FirstXq);
}

// For example, 10 positions with 4 columns shown give a maximum of 6; a negative column count
// counts as 0.
int LjScrollMax(int positions, int columnsShown) { return std::max(positions - std::max(columnsShown, 0), 0); }

} // namespace velmora
