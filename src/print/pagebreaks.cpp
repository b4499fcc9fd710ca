#include "print/pagebreaks.h"

#include "platform/sheet/textextent.h"
#include "platform/sheet/worksheet.h"

#include <algorithm>

namespace velmora {

namespace {

// Heights are sums of points; a table that fills its page exactly still fits.
constexpr double kTolerance = 1e-6;

// Widths in the program's column units, the width of a digit of the default font: the margin that
// each column adds to its width, and the widths of characters taken generously, a wide (East
// Asian) one and any other at the default font size.
constexpr double kColumnMargin = 5.0 / 7;
constexpr double kWideCharWidth = 2.2;
constexpr double kCharWidth = 1.3;

// The last column that the title of a table covers on the printed page. A title that stands
// alone in its cell, neither merged nor centred, runs on over the empty cells to its right as far
// as its text reaches; any other ends in the table's last column.
int TitleEnd(const Worksheet &ws, const CellRange &table)
{
    const int row = table.firstRow;
    const int column = table.firstColumn;
    const QString title = ws.text(row, column);
    const CellFormat &format = ws.format(row, column);
    if (title.isEmpty() || format.wrap || format.rotation != 0
        || (format.hAlign != HAlign::General && format.hAlign != HAlign::Left))
        return table.lastColumn;
    for (const CellRange &m : ws.merges())
        if (m.contains(row, column))
            return table.lastColumn;
    double need = 0;
    for (const char32_t c : title.toUcs4())
        need += c >= 0x2E80 ? kWideCharWidth : kCharWidth;
    need *= (format.fontSize > 0 ? format.fontSize : kDefaultFontSize) / kDefaultFontSize;
    int last = column;
    for (double covered = 0;; ++last) {
        const double width = ws.columnWidth(last);
        covered += (width < 0 ? kDefaultColumnWidth : width) + kColumnMargin;
        if (covered >= need || last == MaxSheetColumns || !ws.value(row, last + 1).isEmpty())
            break;
    }
    return std::max(last, table.lastColumn);
}

} // namespace

QList<int> TablePageBreaks(const QList<TableRows> &tables, double pageHeight,
                           const std::function<double(int)> &heightOf)
{
    QList<int> breaks;
    const double room = pageHeight + kTolerance;
    double used = 0;       // points taken on the current page
    int next = 1;          // the first row not yet placed
    bool tableOnPage = false;
    bool afterLongTable = false;
    for (const TableRows &table : tables) {
        if (table.first < next || table.last < table.first)
            continue;
        double gap = 0;
        for (int row = next; row < table.first; ++row)
            gap += heightOf(row);
        double height = 0;
        for (int row = table.first; row <= table.last; ++row)
            height += heightOf(row);

        if (tableOnPage && (afterLongTable || used + gap + height > room)) {
            // The empty rows before the table end this page as far as they fit; after a long table
            // what is left of its last page is not known, and they start the next.
            int start = next;
            while (!afterLongTable && start < table.first && used + heightOf(start) <= room)
                used += heightOf(start++);
            breaks << start;
            used = 0;
            for (int row = start; row < table.first; ++row)
                used += heightOf(row);
            tableOnPage = false;
        } else {
            used += gap;
        }
        afterLongTable = used + height > room;
        used += height;
        tableOnPage = true;
        next = table.last + 1;
    }
    return breaks;
}

void BreakPagesBetweenTables(Worksheet &ws, const QList<CellRange> &tables)
{
    if (ws.pageSetup().fitToPages)
        return;
    QList<TableRows> rows;
    for (const CellRange &table : tables)
        rows.append({table.firstRow, table.lastRow});
    const QList<int> breaks = TablePageBreaks(rows, ws.pageSetup().printableHeight(),
                                              [&ws](int row) { return ws.printedRowHeight(row); });
    for (int row : breaks)
        ws.addRowBreak(row);
}

void SetPrintArea(Worksheet &ws, const QList<CellRange> &tables)
{
    CellRange area;
    for (CellRange table : tables) {
        if (!table.isValid())
            continue;
        table.lastColumn = TitleEnd(ws, table);
        if (!area.isValid()) {
            area = table;
            continue;
        }
        area.firstRow = std::min(area.firstRow, table.firstRow);
        area.firstColumn = std::min(area.firstColumn, table.firstColumn);
        area.lastRow = std::max(area.lastRow, table.lastRow);
        area.lastColumn = std::max(area.lastColumn, table.lastColumn);
    }
    ws.pageSetup().printArea = area;
}

} // namespace velmora
