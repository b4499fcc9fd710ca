#pragma once

#include "files/openresult.h"
#include "platform/sheet/workbook.h"

#include <QString>

// The configuration workbook: a school's basic settings, its daily period plan with the school
// preset and the lesson kind of every slot, and its teaching tasks (which teacher teaches which
// subject to which class, in which room, for how many lessons of each kind), each value with a
// label beside or above it, for the user to read and edit in a spreadsheet program. Timetables,
// special requirements, merged lessons, options and limits are not part of it.

namespace velmora {

namespace kbset {

inline const QString kSettingsSheet = QStringLiteral("系统设置");
inline const QString kPeriodSheet = QStringLiteral("作息时间");
inline const QString kTaskSheet = QStringLiteral("课程任务");

inline const QString kMarker = QStringLiteral("课表配置文件"); // A1 of the settings sheet
inline const QString kVersion = QStringLiteral("V2.0");       // B1

// Rows of the period sheet: the period names, the preset of Sunday (then one row per weekday),
// the slot kinds of Sunday. Column 2 + js belongs to period js.
inline constexpr int kRowPeriodNames = 2;
inline constexpr int kRowPresets = 3;
inline constexpr int kRowKinds = 12;
inline constexpr int kFirstPeriodColumn = 2;

// The task sheet: the header row, the first task row, and the column of lesson kind 0 (one column
// per kind from there on).
inline constexpr int kRowTaskHeader = 2;
inline constexpr int kFirstTaskRow = 3;
inline constexpr int kFirstHoursColumn = 6;

// What the rest of the program can hold: 1 to 4 weeks, 1 to 30 periods a day.
inline constexpr int kMaxWeeks = 4;
inline constexpr int kMaxPeriods = 30;

} // namespace kbset

// The configuration workbook of the system as it stands; changes nothing. Class records without
// a name or grade and teachers without a name are left out, since their empty rows would end the
// task list for a reader.
Workbook KbSetBook();

// Writes the configuration workbook of the current system to FileName (an .xlsx file, whatever
// the name) and opens it with the desktop's spreadsheet program. The file replaces an existing one
// only once it is complete. A file that cannot be written, or that the desktop cannot open, is
// reported to the user. True when the file was written.
bool OutKbSet(const QString &FileName);

// Builds a new timetable system from the configuration workbook FileName and puts it in place of
// the current one. The whole workbook is read and checked first: a missing file ("没有找到文件!")
// and a workbook without the marker ("这不是一个课表配置文件！") are reported here and give Refused;
// a file that is no readable workbook, a missing sheet, a value out of range, a system larger
// than the program holds or one whose texts could not be written whole in both formats
// (SystemTextsRefusal) give Failed, with why in words for the user. In both cases nothing has
// changed. On success the move log is empty, the tree is rebuilt and no file is current.
OpenResult InPutSet(const QString &FileName, QString *why = nullptr);

} // namespace velmora
