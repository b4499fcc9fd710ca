#pragma once

#include <QString>

// Where a printed sheet goes: a workbook file in a folder of the program's own under the user's
// cache folder, opened with the desktop's spreadsheet program for its print preview.

namespace velmora {

class Workbook;

// The folder for printed sheets, made (readable by the user alone) when missing; "" with the
// reason in error when it cannot be made. setPrintFolder("") restores the default folder; tests and
// benchmarks give their own.
QString PrintFolder(QString *error = nullptr);
void setPrintFolder(const QString &folder);

// Writes book as a new file of the print folder and opens it with the desktop's spreadsheet
// program. A file that cannot be written or opened is reported to the user (after the print
// progress window has closed). Returns the file written, "" when nothing was written.
QString ShowPrintPreview(const Workbook &book);

} // namespace velmora
