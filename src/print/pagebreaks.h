#pragma once

#include <QList>

#include <functional>

// Where the pages of a printed sheet break. The tables stand one below the other; a table that
// would not fit on what is left of a page starts the next page, so that no table that fits on a
// page is ever cut in two.

namespace velmora {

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

// Adds those page breaks to the sheet, from the printed heights of its rows and the printable
// height of its page setup.
void BreakPagesBetweenTables(Worksheet &ws, const QList<TableRows> &tables);

} // namespace velmora
