#pragma once

#include "platform/sheet/workbook.h"

#include <QString>

namespace velmora {

// Reads the cell values of a workbook file into book, choosing the reader by the file's content,
// not its name: an .xlsx (ZIP) file or a legacy binary .xls file. Formulas are never evaluated:
// a formula cell gives the result the file kept. On failure book is left as it was and error
// (when given) tells why: a missing or empty file, another kind of file, or a damaged one.
bool ReadWorkbook(const QString &path, Workbook *book, QString *error = nullptr);

} // namespace velmora
