#include "print/pagebreaks.h"

#include "platform/sheet/worksheet.h"

namespace velmora {

namespace {

// Heights are sums of points; a table that fills its page exactly still fits.
constexpr double kTolerance = 1e-6;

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

void BreakPagesBetweenTables(Worksheet &ws, const QList<TableRows> &tables)
{
    if (ws.pageSetup().fitToPages)
        return;
    const QList<int> breaks = TablePageBreaks(tables, ws.pageSetup().printableHeight(),
                                              [&ws](int row) { return ws.printedRowHeight(row); });
    for (int row : breaks)
        ws.addRowBreak(row);
}

} // namespace velmora
