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

// The most characters that one cell of a written workbook holds (the spreadsheet program's limit,
// which the writing library keeps): a character beyond the basic plane counts as one.
inline constexpr qsizetype MaxCellTextChars = 32767;
// The characters of a text as WriteWorkbook stores it in its cell: a sequence "_xHHHH_", which the
// file format would take for an escaped character, gains an escape of its own ("_x005F_").
qsizetype StoredTextChars(QStringView text);

} // namespace velmora
