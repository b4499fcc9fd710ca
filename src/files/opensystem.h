#pragma once

#include "files/openresult.h"

#include <QString>

namespace velmora {

// The one entry through which a timetable file is opened: a name ending ".xml" in any letter case
// is read as a 3.X timetable file, any other as a 2.X timetable workbook. A read that stops half-way
// with an exception (out of memory) leaves the system as it was, closes the progress window and
// passes the exception on; an open counts as another system (TimetableSystem::generation).
OpenResult OpenSystem(const QString &FileName);

} // namespace velmora
