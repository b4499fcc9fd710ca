#pragma once

#include "files/openresult.h"
#include "platform/sheet/workbook.h"

#include <QString>

// The 2.X timetable workbook: six worksheets that hold the settings, the period plan, subjects
// and groups, grades, rooms, the school's default preset, classes, teachers, the lesson tasks and
// the timetable of every class. Tables inside a sheet carry no counts: each ends at the header
// text of the next one in column A.

namespace velmora {

namespace kbxls {

inline const QString kMarker = QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。");
inline const QString kVersion = QStringLiteral("V2.0");
inline const QString kEnd = QStringLiteral("结束");

inline const QString kSettingsSheet = QStringLiteral("系统设置");
inline const QString kTeacherSheet = QStringLiteral("教师表");
inline const QString kKmSheet = QStringLiteral("真实课程表");
inline const QString kTeaSheet = QStringLiteral("教师课程表");
inline const QString kPresetSheet = QStringLiteral("预设课程表");
inline const QString kRoomSheet = QStringLiteral("教室课程表");

// Column A of the row that starts each table; a reader knows where a table ends by it alone.
inline const QString kGroupHeader = QStringLiteral("教师组名");   // ends the periods
inline const QString kGradeHeader = QStringLiteral("年级名");     // ends the subjects and groups
inline const QString kRoomHeader = QStringLiteral("教室名");      // ends the grades
inline const QString kPresetRow = QStringLiteral("默认预设课表"); // ends the rooms
inline const QString kTeacherTitle = QStringLiteral("全体教师");  // ends the classes
inline const QString kTaskTitle = QStringLiteral("课时总表");     // ends the teachers

// Fixed rows of the settings sheet.
inline constexpr int kRowSchoolName = 4;
inline constexpr int kRowKbName = 5;
inline constexpr int kRowKeXZNames = 6;
inline constexpr int kRowSXNames = 7;
inline constexpr int kRowKmKindNames = 8;
inline constexpr int kRowKbSimple = 9;
inline constexpr int kRowKeJsCount = 10;
inline constexpr int kRowZouCount = 11;
inline constexpr int kRowXqCount = 12;
inline constexpr int kRowFirstXq = 13;
inline constexpr int kRowSchoolID = 14;
inline constexpr int kRowLimits = 15;
inline constexpr int kRowOptions = 16; // B the scheduling options, C the print options
inline constexpr int kRowPeriodHeader = 17;

// The time grid a workbook may carry: 1 to 30 periods a day, 1 to 4 weeks, 1 to 7 school days
// from a first day of 0 (Sunday) to 6.
inline constexpr int kMaxPeriods = 30;
inline constexpr int kMaxWeeks = 4;
static_assert(kMaxPeriods * 7 * kMaxWeeks <= 32767, "every slot number must fit in 16 bits");
bool ShapeInRange(int periods, int weeks, int days, int firstDay);

// A short name of a grade or of a class's grade as the reader stores it: with a "." at the end,
// which it gains unless it has one.
QString WithDot(const QString &shortName);
bool GainsDot(const QString &shortName);

// A block of a timetable sheet: column A and the seven weekdays, Sunday first.
inline constexpr int kTimetableColumns = 8;

} // namespace kbxls

// The workbook that SaveKbXls writes for the model as it stands; changes nothing. Reports its
// progress texts.
Workbook KbXlsWorkbook();

// The texts of the cells of the workbook that KbXlsWorkbook makes for the model, counted without
// making it, in one pass over the model: the characters of all of them, a text counted for every
// cell that holds it, as TextCharsOfCells counts them, and the first text that one cell cannot hold
// (more than MaxCellTextChars as WriteWorkbook stores it). A short name counts with the "." that a
// read of the workbook gives it, and empty print options as the default ones, so that a system
// read back from its workbook counts no more. Past cap the count stops, at a value over cap.
struct KbXlsTexts {
    qint64 chars = 0;
    QString tooLongFor; // what that text belongs to ("教师“张三”"); "" when every text fits its cell
};
KbXlsTexts KbXlsTextCosts(qint64 cap);
// Why a workbook of these texts could not be written, in words for the user ("…，不能存为2.X版课表
// 文件"), when a reader would refuse its characters (more than MaxWorkbookTextChars) or a cell
// cannot hold one of them; "" when it can.
QString KbXlsTextsTooLarge(const KbXlsTexts &texts);

// Why the model cannot be stored in the workbook format without loss, in words for the user: a
// system larger than a reader takes (SystemTooLarge, KbXlsTextCosts), a time grid out of range, a
// text holding a character that the files cannot hold (FindUnwritableText), a "," in a text that
// goes into a ","-joined list or into a room cell, a line break in a timetable slot, or a name
// that a reader would take for the end of its table. "" when it can.
QString KbXlsUnholdable();

// Writes the model to FileName as a 2.X timetable workbook. A model the format cannot hold is
// refused with a message and nothing is written. The workbook goes to a temporary file that
// replaces FileName (the file a link leads to) only when complete; then CurFile becomes FileName
// and the recent-file list marks it. False on failure: the old file, CurFile and the list are as
// they were, and why (when given) tells what the file system refused.
bool SaveKbXls(const QString &FileName, QString *why = nullptr);

// Reads the 2.X timetable workbook FileName into the model. A missing file, a file that cannot be
// read as a workbook (a folder, a FIFO, too large, too much text, damaged: the reader's reason
// stands on the message's second line), a workbook without the marker or of another version, one whose time grid
// is out of range or whose system is larger than the model holds (SystemTooLarge, also on a second
// line) is refused with a message before the model is touched. A system read whose texts could not
// be written in both formats (SystemTextsRefusal) is refused too, and the system that was open is
// put back. After an open the move log is empty, the tree is rebuilt, CurFile is FileName and the
// recent-file list marks it.
OpenResult OpenKbXls(const QString &FileName);

} // namespace velmora
