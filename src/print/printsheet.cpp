/*
 * Provides the shared helpers for the print layouts: creating the single print sheet, writing a
 * text table into it, finding where the morning ends, and the final passes that widen multi-line
 * columns and fit row heights. Layouts call WriteKbTable and the format helpers for each table.
 * FitRowHeights runs last over all table rectangles, reading the rotation, wrap, font and merge
 * state the layouts left and measuring against the final column widths.
 */
#include "print/printsheet.h"

#include "model/timetablesystem.h"
#include "platform/sheet/textextent.h"
#include "platform/sheet/workbook.h"
#include "print/printcells.h"

#include <algorithm>

namespace velmora {

Worksheet &AddPrintSheet(Workbook &book)
{
    Worksheet *ws = book.addSheet(QStringLiteral("课表"));
    PageSetup &page = ws->pageSetup();
    page.printGridlines = false;
    page.centerHorizontally = true;
    page.centerVertically = false;
    page.paperSize = 9; // A4
    page.scale = 100;
    return *ws;
}

void WriteKbTable(Worksheet &ws, int row, int column, const KbTable &table, int rows, int columns)
{
    // A negative or oversized row count means the whole table. A negative column count keeps every
    // column, and a larger one keeps what each row has.
    if (rows < 0 || rows > table.size())
        rows = table.size();
    QList<QStringList> block;
    block.reserve(rows);
    for (int i = 0; i < rows; ++i)
        block << (columns < 0 ? table[i] : table[i].mid(0, columns));
    if (!ws.setBlock(row, column, block))
        return;
    // A cell of several lines shows them only when it wraps, as the spreadsheet program does with
    // a text that it is given with line breaks.
    for (int i = 0; i < block.size(); ++i)
        for (int j = 0; j < block[i].size(); ++j)
            if (block[i][j].contains(QLatin1Char('\n')))
                ws.range(CellRange(row + i, column + j)).setWrap(true);
}

int MorningEnd()
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    // Compares each period's sx with the next: sx values 0,0,0,0,1,1,1,1 give 3. With no periods
    // the result is -1.
    for (int i = 0; i + 1 < P; ++i)
        if (s.KeJsList.value(i).sx != s.KeJsList.value(i + 1).sx)
            return i;
    return P - 1;
}

void WidenMultiLineColumns(Worksheet &ws, const CellRange &cells)
{
    if (!cells.isValid())
        return;
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            if (ws.text(row, column).contains(kCrLf)) {
                ws.range(CellRange(row, column)).setRotation(0);
                ws.setColumnWidth(column, column, kWideColumnWidth);
            }
}

namespace {

// The width of the cell at (row, column), or of the merged cells that it starts.
double CellWidth(const Worksheet &ws, const QList<CellRange> &merges, int row, int column)
{
    int last = column;
    // A merge that starts at this cell extends the width to the merge's last column.
    for (const CellRange &m : merges)
        if (m.firstRow == row && m.firstColumn == column)
            last = m.lastColumn;
    double width = 0;
    for (int c = column; c <= last; ++c) {
        const double own = ws.columnWidth(c);
        // A column without its own width counts at the default width.
        width += own < 0 ? kDefaultColumnWidth : own;
    }
    return width;
}

} // namespace

void FitRowHeights(Worksheet &ws, const QList<CellRange> &tables)
{
    for (const CellRange &cells : tables) {
        if (!cells.isValid())
            continue;
        QList<CellRange> merges;
        for (const CellRange &m : ws.merges())
            if (m.intersects(cells))
                merges << m;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            double height = 0;
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                const CellFormat &f = ws.format(row, column);
                if (f.rotation != CellFormat::VerticalText && !f.wrap)
                    continue;
                // Cells merged over several rows spread their text over them.
                if (std::any_of(merges.begin(), merges.end(), [&](const CellRange &m) {
                        return m.rowCount() > 1 && m.contains(row, column);
                    }))
                    continue;
                const QString text = ws.text(row, column);
                // Vertical text stands one character a line, so its line count is its length
                // without line breaks: a three-character cell needs three lines. Wrapped text is
                // measured against the width of its cell or merge.
                const int lines = f.rotation == CellFormat::VerticalText
                    ? int(QString(text).remove(kCrLf).size())
                    : WrappedLineCount(text, CellWidth(ws, merges, row, column), f.fontSize, f.bold);
                if (lines > 1)
                    height = std::max(height, LinesHeight(lines, f.fontSize));
            }
            // A row only grows: its fitted height never drops below its current printed height,
            // and rows with no cell over one line stay untouched.
            if (height > 0)
                ws.setRowHeight(row, std::max(height, ws.printedRowHeight(row)));
        }
    }
}

void FormatTitle(SheetRange range)
{
    range.merge().setBold(true).setFontName(kTitleFont).setFontSize(kTitleFontSize);
}

void DrawGrid(SheetRange range) { range.setBorder(AllBorders, BorderStyle::Thin); }

CellRange LayoutGpTable(Worksheet &ws, const KbTable &table, int t)
{
    const int D = Sys().XqCount;
    const int h = t + 1;
    const int e = h + int(table.size()) - 1;
    WriteKbTable(ws, h, 1, table);
    ws.range(CellRange(t, 1, e, D + 1)).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    ws.setRowHeight(t, kTitleRowHeight);
    FormatTitle(ws.range(CellRange(t, 1, t, D + 1)));
    ws.range(CellRange(h, 1, h, D + 1)).setBold(true);
    ws.range(CellRange(h + 1, 1, e, 1)).setFontSize(kTableFontSize);
    ws.range(CellRange(h + 1, 2, e, D + 1)).setFontSize(kTableFontSize);
    ws.setColumnWidth(2, D + 1, kRoomColumnWidth);
    // Unlike the other layouts, this grid includes the title row.
    DrawGrid(ws.range(CellRange(t, 1, e, D + 1)));
    return CellRange(t, 1, e, D + 1);
}

} // namespace velmora
