/*
 * Lays out class, teacher and grade timetables with the school days across the sheet. Each
 * function writes a built table under its title row t, then merges, aligns, sizes and grids the
 * cells. It returns the rectangle from the title row to the last row, which the caller later uses
 * to fit rows and break pages.
 */
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "print/printcells.h"
#include "print/printsheet.h"

// The layouts with the weekdays across the sheet.

namespace velmora {

CellRange LayoutBanTeaTable(Worksheet &ws, const KbTable &table, int t, int m)
{
    const int D = Sys().XqCount;
    const int P = Sys().KeJsCount;
    const int h = t + 1;
    const int e = h + int(table.size()) - 1;
    const int last = D + 2;
    WriteKbTable(ws, h, 2, table);
    ws.range(CellRange(t, 2, e, last)).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    ws.setRowHeight(t, kTitleRowHeight);
    FormatTitle(ws.range(CellRange(t, 1, t, last)));
    ws.range(CellRange(h, 1, h, last)).setBold(true);
    // Periods 0 to m take rows h + 1 to h + 1 + m: with P = 8 and m = 3, the morning label spans
    // rows h + 1 to h + 4 and the afternoon label spans h + 5 to e.
    ws.range(CellRange(h + 1, 1, h + 1 + m, 1))
        .merge()
        .setRotation(CellFormat::VerticalText)
        .setValue(QStringLiteral("上午"))
        .setFontSize(kTableFontSize)
        .setBold(true);
    // When every period is a morning one (m = P - 1), there are no afternoon rows and no second
    // label.
    if (m != P - 1)
        ws.range(CellRange(h + m + 2, 1, e, 1))
            .merge()
            .setRotation(CellFormat::VerticalText)
            .setValue(QStringLiteral("下午"))
            .setFontSize(kTableFontSize)
            .setBold(true);
    ws.setColumnWidth(1, 1, kLabelColumnWidth);
    ws.range(CellRange(h + 1, 2, e, 2)).setBold(true).setFontSize(kTableFontSize);
    ws.range(CellRange(h + 1, 3, e, last)).setFontSize(kTableFontSize);
    DrawGrid(ws.range(CellRange(h, 1, e, last)));
    return CellRange(t, 1, e, last);
}

CellRange LayoutLjTable(Worksheet &ws, const KbTable &table, int t, int n, int lj)
{
    const TimetableSystem &s = Sys();
    const int D = s.XqCount;
    const int P = s.KeJsCount;
    const bool wholeSchool = IsWholeSchool(lj);
    const bool wide = WideGradeLayout();
    const int h = t + 1;
    const int e = h + n - 1;
    const int L = D * P + 2;
    // The whole-school table starts one column to the right, leaving column 1 for grade names; the
    // written width L - c0 + 1 ends it at column L either way.
    const int c0 = wholeSchool ? 2 : 1;
    WriteKbTable(ws, h, c0, table, n, L - c0 + 1);
    FormatTitle(ws.range(CellRange(t, 1, t, L)));
    ws.range(CellRange(h + 2, c0 + 1, e, L)).setFontSize(kTableFontSize);
    // Narrow columns hold one character a line: their texts stand vertical, and the scan below
    // turns back the cells of several lines.
    ws.range(CellRange(h + 1, 1, e, L)).setRotation(wide ? 0 : CellFormat::VerticalText);
    ws.setColumnWidth(1, L, wide ? kWideColumnWidth : kNarrowColumnWidth);
    // Each day's name stands over its P period columns; day d covers c0 + d·P + 1 to c0 + (d +
    // 1)·P, because table column 0 (the class names) lands on c0.
    for (int d = 0; d < D; ++d)
        ws.range(CellRange(h, c0 + d * P + 1, h, c0 + (d + 1) * P)).merge();
    ws.range(CellRange(h, 1, e, L)).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    DrawGrid(ws.range(CellRange(h, 1, e, L)));
    // Grades follow LjList, the same order in which the grade table lists its classes, so each
    // merge of k rows covers that grade's classes; grades without classes are skipped.
    if (wholeSchool) {
        int row = h + 2;
        for (const Grade &g : s.LjList) {
            const int k = GradeClassCount(g.name);
            if (k < 1)
                continue;
            ws.setValue(row, 1, g.name);
            ws.merge(CellRange(row, 1, row + k - 1, 1));
            row += k;
        }
    }
    printProgress().setText(kFormattingText);
    if (!wide)
        WidenMultiLineColumns(ws, CellRange(h, c0, e, L));
    return CellRange(t, 1, e, L);
}

} // namespace velmora
