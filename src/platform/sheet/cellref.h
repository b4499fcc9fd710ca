#pragma once

#include <QString>
#include <QStringView>

// Cell addresses as the spreadsheet program shows them: rows and columns counted from 1, columns
// named by letters ("A" … "XFD"), cells by letters and row ("AB12"), ranges by two corners
// ("A1:H9").

namespace velmora {

// The size of a sheet in the .xlsx format; nothing outside it can be addressed.
inline constexpr int MaxSheetRows = 1048576;
inline constexpr int MaxSheetColumns = 16384;

// "A" for 1, "Z" for 26, "AA" for 27, "XFD" for 16384; "" outside 1 … MaxSheetColumns.
QString ColumnName(int column);

// The column number of letters such as "AB" (either case); 0 when they name no column.
int ColumnNumber(QStringView letters);

// "AB12" for row 12, column 28; "" when either is outside the sheet.
QString CellName(int row, int column);

// Reads a cell name such as "AB12" (letters in either case, no "$"); false, leaving row and
// column alone, when the text is not one or lies outside the sheet.
bool ParseCellName(QStringView text, int *row, int *column);

// A rectangle of cells; corners inclusive. The default range is empty (isValid() false).
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    CellRange() = default;
    CellRange(int row, int column) : CellRange(row, column, row, column) {}
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // "A1:H9" or a single cell "B2"; an invalid range when the text is neither.
    static CellRange parse(QStringView text);

    bool isValid() const;
    int rowCount() const { return isValid() ? lastRow - firstRow + 1 : 0; }
    int columnCount() const { return isValid() ? lastColumn - firstColumn + 1 : 0; }
    bool contains(int row, int column) const;
    bool intersects(const CellRange &other) const;
    // "A1:H9", or "B2" for a single cell; "" when invalid.
    QString toString() const;

    bool operator==(const CellRange &) const = default;
};

} // namespace velmora
