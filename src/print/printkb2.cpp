/*
 * Lays out class, teacher and grade timetables turned so that the school days run down the sheet.
 * Each function turns the built table in place with TransKB and writes it below its title and
 * label rows. It then formats, merges and grids the table, returning the rectangle from the title
 * row t to the last row.
 */
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "print/printcells.h"
#include "print/printsheet.h"

// The layouts with the weekdays (or the periods of all school days) down the sheet.

namespace velmora {

CellRange LayoutBanTeaTable2(Worksheet &ws, KbTable &table, int t, int m)
{
    const int P = Sys().KeJsCount;
    // Row t + 1 holds the half-day labels and row h = t + 2 the period names. After turning, a
    // class table of D + 1 columns becomes D + 1 rows, so it ends at h + D.
    const int h = t + 2;
    const int e = h + TransKB(table) - 1;
    const int L = P + 1;
    WriteKbTable(ws, h, 1, table);
    ws.range(CellRange(h - 1, 1, e, L)).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    // Period j sits in column j + 2, so the morning spans columns 2 to m + 2; P = 8 and m = 3 give
    // columns 2 to 5 for the morning and 6 to 9 for the afternoon.
    ws.range(CellRange(h - 1, 2, h - 1, m + 2))
        .merge()
        .setValue(QStringLiteral("上午"))
        .setFontSize(kTableFontSize)
        .setBold(true);
    if (m != P - 1)
        ws.range(CellRange(h - 1, m + 3, h - 1, L))
            .merge()
            .setValue(QStringLiteral("下午"))
            .setFontSize(kTableFontSize)
            .setBold(true);
    // The corner cell spans the label row and the period-name row above the day names.
    ws.range(CellRange(h - 1, 1, h, 1)).merge().setValue(QStringLiteral("时间"));
    ws.range(CellRange(h + 1, 2, e, L)).setFontSize(kTableFontSize);
    DrawGrid(ws.range(CellRange(h - 1, 1, e, L)));
    return CellRange(t, 1, e, L);
}

CellRange LayoutLjTable2(Worksheet &ws, KbTable &table, int t, int lj)
{
    const TimetableSystem &s = Sys();
    const int D = s.XqCount;
    const int P = s.KeJsCount;
    const bool wholeSchool = IsWholeSchool(lj);
    const bool wide = WideGradeLayout();
    const int h = wholeSchool ? t + 2 : t + 1;
    const int e = h + TransKB(table) - 1;
    const int L = LjTableRows(lj) + 2;
    WriteKbTable(ws, h, 1, table);
    ws.range(CellRange(h + 1, 2, e, L)).setFontSize(kTableFontSize);
    // As in the horizontal narrow layout: one character a line, cells of several lines turned back.
    ws.range(CellRange(h + 1, 1, e, L)).setRotation(wide ? 0 : CellFormat::VerticalText);
    ws.setColumnWidth(1, L, wide ? kWideColumnWidth : kNarrowColumnWidth);
    for (int d = 0; d < D; ++d)
        ws.range(CellRange(h + 1 + d * P, 1, h + (d + 1) * P, 1)).merge().setRotation(CellFormat::VerticalText);
    ws.setColumnWidth(1, 1, kLabelColumnWidth);
    ws.range(CellRange(h, 1, e, L)).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    // The last turned row comes from the grade table's spare column and stays empty, so the grid
    // stops at e - 1. The whole-school grid also takes in the grade-name row above.
    DrawGrid(ws.range(CellRange(wholeSchool ? h - 1 : h, 1, e - 1, L)));
    if (wholeSchool) {
        // Class columns start at 3, after the day-name and period-name columns.
        int column = 3;
        for (const Grade &g : s.LjList) {
            const int k = GradeClassCount(g.name);
            if (k < 1)
                continue;
            ws.setValue(h - 1, column, g.name);
            ws.range(CellRange(h - 1, column, h - 1, column + k - 1)).merge().setHAlign(HAlign::Center);
            column += k;
        }
    }
    printProgress().setText(kFormattingText);
    if (!wide)
        WidenMultiLineColumns(ws, CellRange(h, 1, e, L));
    return CellRange(t, 1, e, L);
}

} // namespace velmora
