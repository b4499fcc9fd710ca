#pragma once

#include "platform/sheet/worksheet.h"
#include "print/printtables.h"

#include <QString>

// What the print members share while they lay out their one worksheet.

namespace velmora {

class Workbook;

// The frame of one printed table, in 1-based sheet rows.
struct TableFrame {
    int t = 0; // title row
    int h = 0; // header row
    int e = 0; // last row
};

// Adds the one worksheet of a print to book (the tab "课表") with the print's page setup: A4,
// centred across the page, no grid lines.
Worksheet &AddPrintSheet(Workbook &book);

// Writes table with its top left cell at (row, column); only its first rows and columns when they
// are given (-1: all). Cells that hold several lines wrap.
void WriteKbTable(Worksheet &ws, int row, int column, const KbTable &table, int rows = -1, int columns = -1);

// The last period of the morning: the first period whose half-day differs from the next one's;
// the last period when none does.
int MorningEnd();

// The progress text of the scan that widens narrow grade columns.
inline const QString kFormattingText = QStringLiteral("正在对课表进行格式设置...");

// Narrow grade tables: each cell of the rectangle that holds several lines stands horizontal and
// widens its column (5.63).
void WidenMultiLineColumns(Worksheet &ws, const CellRange &cells);

// The sheet's formats, as the layouts use them.
inline constexpr double kTitleRowHeight = 21.75;
inline constexpr double kLabelColumnWidth = 3.63;
inline constexpr double kWideColumnWidth = 5.63;
inline constexpr double kNarrowColumnWidth = 2.75;
inline constexpr double kRoomColumnWidth = 9.7;
inline const QString kTitleFont = QStringLiteral("黑体");
inline constexpr double kTitleFontSize = 12;
inline constexpr double kTableFontSize = 10;
// Once the tables stand on the sheet with their final column widths: the spreadsheet program
// makes a row as tall as its texts when they stand one character a line or wrap over several
// lines, a long line wrapping at its column's edge. Each row of the tables that needs more than
// one line gets that height, estimated generously (merged cells over several rows aside, which
// spread their text over them); rows of one line keep theirs.
void FitRowHeights(Worksheet &ws, const QList<CellRange> &tables);

// The title of a table: merged across, bold, 黑体 12.
void FormatTitle(SheetRange range);
// Every edge and inner line of the range continuous.
void DrawGrid(SheetRange range);

// The layouts of one table whose title stands in row t, column 1; each returns the table's cells,
// from its title row to its last row and from column 1 to its last column. m is the last morning
// period (MorningEnd), lj the grade index or one past the last for the whole school.
// Room and subject / group tables, which both layouts print alike.
CellRange LayoutGpTable(Worksheet &ws, const KbTable &table, int t);
// Weekdays across the sheet: class and teacher tables, grade and whole-school tables of n rows.
CellRange LayoutBanTeaTable(Worksheet &ws, const KbTable &table, int t, int m);
CellRange LayoutLjTable(Worksheet &ws, const KbTable &table, int t, int n, int lj);
// Weekdays down the sheet: the table is turned first (and stays turned).
CellRange LayoutBanTeaTable2(Worksheet &ws, KbTable &table, int t, int m);
CellRange LayoutLjTable2(Worksheet &ws, KbTable &table, int t, int lj);

} // namespace velmora
