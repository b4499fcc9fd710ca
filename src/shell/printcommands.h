#pragma once

namespace velmora {

// The print button of a class or teacher timetable: the timetable of class index (xz 0) or teacher
// index (xz 1), showing its courses, one print job.
void PrintOneTimetable(int xz, int index);
// The print button of the grade / whole-school and room / group timetables: one target as given.
void PrintOneTarget(int xz, int BJ, int kblr);

} // namespace velmora
