#pragma once

#include "platform/sheet/workbook.h"

#include <QString>

namespace velmora {

// The largest workbook file read, in either format, the most sheets, and the most cells holding a
// value that one workbook may bring (about 100 MB in memory). Writers that mean their files to be
// read again stay within them.
inline constexpr qint64 MaxWorkbookFileSize = qint64(128) << 20;
inline constexpr int MaxWorkbookSheets = 1024;
inline constexpr qint64 MaxWorkbookCells = qint64(1) << 21;
// The most characters of text in all cells together, a text counted once for every cell that holds
// it. A file keeps a text once however many cells refer to it, so a small file can hand a reader
// the same long text for every cell of a sheet; whatever a reader copies, joins or converts per
// cell then stays within this (64 MB of text). A school's timetable workbook holds a few million.
inline constexpr qint64 MaxWorkbookTextChars = qint64(1) << 25;

struct WorkbookLimits {
    qint64 fileSize = MaxWorkbookFileSize;
    qint64 cells = MaxWorkbookCells;
    int sheets = MaxWorkbookSheets;
    qint64 textChars = MaxWorkbookTextChars;
};

// Reads the cell values of a workbook file into book, choosing the reader by the file's content,
// not its name: an .xlsx (ZIP) file or a legacy binary .xls file. Formulas are never evaluated:
// a formula cell gives the result the file kept. Only a regular file within the limits is opened,
// and a workbook of more sheets, cells or text is refused. On failure book is left as it was and error (when given)
// tells why in words for the user: a missing, empty or non-regular file, one too large, another
// kind of file, a damaged one, or what the reader of that format reports.
bool ReadWorkbook(const QString &path, Workbook *book, QString *error = nullptr, const WorkbookLimits &limits = {});

// The cells of all sheets that hold a value.
qint64 CellsWithValues(const Workbook &book);
// The reason given for a workbook of more than limit cells.
QString TooManyCells(qint64 limit);
// The characters of the texts of all cells, a text counted once for every cell that holds it.
qint64 TextCharsOfCells(const Workbook &book);
// The reason given for a workbook of more than limit such characters.
QString TooMuchText(qint64 chars, qint64 limit);

} // namespace velmora
