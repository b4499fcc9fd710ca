#pragma once

#include <QString>

namespace velmora {

// Each print returns the file it wrote ("" when none was written).

// The print button of a class or teacher timetable: the timetable of class index (xz 0) or teacher
// index (xz 1), showing its courses, one print job.
QString PrintOneTimetable(int xz, int index);
// The print button of the grade / whole-school and room / group timetables: one target as given.
QString PrintOneTarget(int xz, int BJ, int kblr);

// What the status bar says after a print or an export wrote file: its full path.
QString PrintedStatus(const QString &file);
QString ExportedStatus(const QString &file);

} // namespace velmora
