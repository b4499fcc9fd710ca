#pragma once

#include "platform/sheet/workbook.h"

#include <QString>

namespace velmora {

// Reads the cell values of a legacy binary .xls file (BIFF in an OLE2 compound file) into book:
// sheets in order with their names, texts, numbers, and dates as "YYYY-MM-DD" texts. False, with
// the reason in why, when the file is damaged, password-protected or not a workbook.
bool ReadXls(const QString &path, Workbook *book, QString *why);

} // namespace velmora
