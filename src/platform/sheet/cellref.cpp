/*
 * Converts between column numbers and letter names, and between cell or range text and row and
 * column numbers, within the .xlsx sheet size. CellName and ParseCellName build on the column
 * conversions, and CellRange::parse and toString build on those. A value outside the sheet gives
 * "", 0, false or an invalid range rather than being clipped.
 */
#include "platform/sheet/cellref.h"

#include <algorithm>

namespace velmora {

QString ColumnName(int column)
{
    if (column < 1 || column > MaxSheetColumns)
        return {};
    QString name;
    while (column > 0) {
        // Letters form a base 26 with no zero digit, so 1 is subtracted at each step: for 28, (27
        // % 26) gives 'B', then 27 / 26 = 1 gives 'A', making "AB".
        int digit = (column - 1) % 26;
        name.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return name;
}

int ColumnNumber(QStringView letters)
{
    // Three letters are enough for "XFD", and refusing longer text keeps the sum below from
    // overflowing.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (QChar ch : letters) {
        char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            c = c - u'a' + u'A';
        if (c < u'A' || c > u'Z')
            return 0;
        column = column * 26 + (c - u'A' + 1);
    }
    return column <= MaxSheetColumns ? column : 0;
}

QString CellName(int row, int column)
{
    if (row < 1 || row > MaxSheetRows)
        return {};
    QString letters = ColumnName(column);
    if (letters.isEmpty())
        return {};
    return letters + QString::number(row);
}

bool ParseCellName(QStringView text, int *row, int *column)
{
    qsizetype i = 0;
    // Text without leading letters, such as "$A1", gives an empty column name and is refused.
    while (i < text.size() && text[i].isLetter())
        ++i;
    int c = ColumnNumber(text.left(i));
    QStringView digits = text.mid(i);
    // At most seven digits: 1048576 is the last row, and the check below must not overflow.
    if (c == 0 || digits.isEmpty() || digits.size() > 7 || digits[0] == u'0')
        return false;
    int r = 0;
    for (QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return false;
        r = r * 10 + (ch.unicode() - u'0');
    }
    if (r > MaxSheetRows)
        return false;
    *row = r;
    *column = c;
    return true;
}

// The corners are ordered, so "H9:A1" gives the same range as "A1:H9".
CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : firstRow(std::min(firstRow, lastRow)), firstColumn(std::min(firstColumn, lastColumn)),
      lastRow(std::max(firstRow, lastRow)), lastColumn(std::max(firstColumn, lastColumn))
{
}

CellRange CellRange::parse(QStringView text)
{
    qsizetype colon = text.indexOf(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (colon < 0) {
        if (!ParseCellName(text, &r1, &c1))
            return {};
        return CellRange(r1, c1);
    }
    if (!ParseCellName(text.left(colon), &r1, &c1) || !ParseCellName(text.mid(colon + 1), &r2, &c2))
        return {};
    return CellRange(r1, c1, r2, c2);
}

bool CellRange::isValid() const
{
    return firstRow >= 1 && firstColumn >= 1 && lastRow <= MaxSheetRows && lastColumn <= MaxSheetColumns
           && firstRow <= lastRow && firstColumn <= lastColumn;
}

bool CellRange::contains(int row, int column) const
{
    return isValid() && row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
}

bool CellRange::intersects(const CellRange &other) const
{
    // The ranges must overlap on both axes; A1:B2 and B2:C3, for example, share B2.
    return isValid() && other.isValid() && firstRow <= other.lastRow && other.firstRow <= lastRow
           && firstColumn <= other.lastColumn && other.firstColumn <= lastColumn;
}

QString CellRange::toString() const
{
    if (!isValid())
        return {};
    QString first = CellName(firstRow, firstColumn);
    if (firstRow == lastRow && firstColumn == lastColumn)
        return first;
    return first + u':' + CellName(lastRow, lastColumn);
}

} // namespace velmora
