#pragma once

#include "platform/sheet/workbook.h"
#include "platform/sheet/workbookreader.h"

#include <QString>

namespace velmora {

class RegularFile;

// Reads the cell values of an .xlsx file (a ZIP archive of XML parts) into book: the sheets in
// tab order with their names, texts, numbers, logical values, error values as their text, and
// the kept results of formulas. Formats, merges and everything else are not read. False, with
// the reason in why, when the file is damaged or not a workbook, a part would take too much memory
// to parse, or the workbook has more sheets or cells with a value than the limits allow.
bool ReadXlsx(const RegularFile &file, Workbook *book, QString *why, const WorkbookLimits &limits = {});

} // namespace velmora
