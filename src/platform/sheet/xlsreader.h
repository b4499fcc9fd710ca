#pragma once

#include "platform/sheet/workbook.h"
#include "platform/sheet/workbookreader.h"

#include <QByteArray>
#include <QString>

namespace velmora {

// What a legacy .xls file may hold before it is refused as too large. A school's timetable
// workbook needs a few hundred kilobytes, a few thousand rows and some ten thousand cells; the
// limits leave room for many times that and keep the whole read well under 1 GB of memory
// (the file and its workbook stream, each text once, about 100 bytes per cell).
struct XlsLimits {
    qint64 fileBytes = MaxWorkbookFileSize;
    int sheets = MaxWorkbookSheets;
    // Cells that hold a value, over all sheets.
    qint64 cells = MaxWorkbookCells;
    qint64 sharedStrings = qint64(1) << 20;
};

// Reads the cell values of a legacy binary .xls file (BIFF8, as written by the spreadsheet
// programs since 1997, in an OLE2 compound file) into book: the sheets in order with their names,
// and every cell's text, number, logical value or error text. A formula cell gives the result that
// the file kept for it. False, with the reason in why and book unchanged, when the file is damaged,
// password-protected, of an older format, too large, or not a workbook.
bool ReadXls(const QString &path, Workbook *book, QString *why, const XlsLimits &limits = {});

// The same for the file's bytes.
bool ReadXlsData(const QByteArray &file, Workbook *book, QString *why, const XlsLimits &limits = {});

} // namespace velmora
