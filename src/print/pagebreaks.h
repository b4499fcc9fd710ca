#pragma once

#include <QList>

#include <functional>

// Where the pages of a printed sheet break, and which of its cells print. The tables stand one
// below the other; a table that would not fit on what is left of a page starts the next page, so
// that no table that fits on a page is ever cut in two.

namespace velmora {

struct CellRange;
class Worksheet;

// The rows of one table on the sheet, from its title row to its last row (1-based).
struct TableRows {
    int first = 0;
    int last = 0;
};

// The rows that start a new page, for tables given from the top of the sheet down, on pages that
// hold pageHeight points of rows, heightOf(row) being the printed height of a row. The first page
// starts at row 1. A table that does not fit on what is left of its page moves to the next one,
// taking along the empty rows before it that no longer fit either; a table longer than a page
// therefore starts a page of its own, unless it is the first on its page. Where the program breaks
// the pages inside such a table is its own affair, so the table after it starts a new page too.
QList<int> TablePageBreaks(const QList<TableRows> &tables, double pageHeight,
                           const std::function<double(int)> &heightOf);

// Adds those page breaks to the sheet, for the tables as the layouts return them (title row to
// last row), from the printed heights of its rows and the printable height of its page setup.
void BreakPagesBetweenTables(Worksheet &ws, const QList<CellRange> &tables);

// Prints the cells of the tables alone: the sheet's print area becomes the smallest rectangle that
// holds them all, as the layouts return them (title row to last row, column 1 to the last column).
// A text that runs out of a table's last column into the empty columns beyond is then cut at the
// table's edge, and makes no pages of its own. Only a title that stands in a cell of its own, as
// the layouts down the page and the advanced table have it, takes in the columns its text runs
// over (its width estimated generously), so that a table narrower than its title keeps it whole.
// Call it once the column widths are set.
void SetPrintArea(Worksheet &ws, const QList<CellRange> &tables);

} // namespace velmora
