#pragma once

#include <QString>
#include <QStringList>

// The texts of one timetable slot as the printed sheets show them. A slot of the week is a tsIndex
// (weekday + 7 x period); each of its ZouCount cycle slots gives one week text, and the week texts
// are merged into the cell text: one text when every week agrees, otherwise one line per week
// ("1.语文", "2.") joined by CR LF.

namespace velmora {

inline const QString kCrLf = QStringLiteral("\r\n");

// What each lesson cell shows (the target's kblr).
enum PrintContent { ShowSubject = 0, ShowTeacher = 1, ShowRoom = 2, ShowClass = 3, ShowPreset = 4 };

// Which table a class slot is printed in: its own table or a grade table, whose options differ.
enum class BanCellMode { Ban, Lj };

// Print option at 1-based position (of PrintOptStr): on exactly when that character is "1".
bool PrintOpt(int position);
// Grade tables are wide when positions 5 and 6, read together as a number, are not 0; narrow when
// they are 0 or do not read as a number.
bool WideGradeLayout();

// Merges week texts as class and teacher cells do.
QString MergeWeekTexts(const QStringList &weeks);

QString GetBanCell(int ban, int tsIndex, int kblr, BanCellMode mode);
QString GetTeaCell(int tea, int tsIndex, int kblr);
// The lines that class ban contributes to the slot of a room (bySubject false: lessons in room
// name) or of a subject or group (bySubject true: lessons of course name); each line ends in CR LF,
// and a class without such a lesson contributes "".
QString GetGpCell(int ban, int tsIndex, int kblr, const QString &name, bool bySubject);

} // namespace velmora
