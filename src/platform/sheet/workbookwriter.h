#pragma once

#include "platform/sheet/workbook.h"

#include <QString>

namespace velmora {

// Saves the workbook as an .xlsx file at path, whatever its extension, through SaveReplacing: the
// file is written under a temporary name beside the file a link leads to and put in place only when
// it is complete; a target that is no regular file or may not be written is refused. On failure the
// file that was there before is untouched, nothing is left behind, and error (when given) tells
// why. Texts are stored as texts even when they look like formulas.
bool WriteWorkbook(const Workbook &book, const QString &path, QString *error = nullptr);

} // namespace velmora
