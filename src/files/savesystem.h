#pragma once

#include <QString>

namespace velmora {

// True when the last four characters of FileName (the whole name when it is shorter), upper-cased,
// are ".XML": such a name is a 3.X timetable file, any other a 2.X timetable workbook.
bool IsXmlFileName(const QString &FileName);

// Writes the timetable system to FileName in the format its name asks for. False when the file
// could not be written; the caller reports it, with why (when the writer knows it) below.
bool SaveSystem(const QString &FileName, QString *why = nullptr);

} // namespace velmora
