#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables of texts that a print job writes to its sheet, one timetable at a time: rows of
// columns, cell (0, 0) at the top left. Every builder replaces the table it is given and returns
// its number of rows (for grade tables, the rows it filled).

namespace velmora {

using KbTable = QList<QStringList>;

// A table of rows 0 to rows - 1 and columns 0 to columns - 1, every cell "".
KbTable EmptyKbTable(int rows, int columns);

// Class ban: the day names across row 0, the period names down column 0, one slot per cell.
int MakeBanKB(KbTable &KbTxt, int ban, int kblr);
// Teacher tea, laid out as a class table.
int MakeTeaKB(KbTable &KbTxt, int tea, int kblr);
// Grade lj, or the whole school when lj is past the last grade: day names in row 0, period names
// in row 1, one class per row from row 2 (its name in column 0) and one column per slot of the
// school days; one column more than its content.
int MakeLjKB(KbTable &KbTxt, int lj, int kblr);
// A room (bySubject false: lessons in room name) or a subject or group (bySubject true: lessons of
// course name), laid out as a class table; each cell lists the classes in class order.
int MakeGpKB(KbTable &KbTxt, const QString &name, int kblr, bool bySubject);

// The week grid of teacher tea's lessons of subject km in the classes of grade lj in week zou of
// the cycle: 7 x P cells, cell xq x P + js the short names of those classes in weekday xq (0 =
// Sunday), period js. Returns the number of such lessons.
int GetTeaKmRow(QStringList &row, int tea, const QString &km, int lj, int zou);

// Turns the table: cell (i, j) becomes (j, i). Returns the new number of rows.
int TransKB(KbTable &KbTxt);

// The spreadsheet letters of column n, 1 to 702 ("A", "Z", "AA", "ZZ"); "" outside.
QString ColName(int n);

// The number of classes in grade lj (all classes of BanList for the whole school) and whether lj
// stands for the whole school.
bool IsWholeSchool(int lj);
// The classes that a grade or whole-school table lists, in its row order.
QList<int> LjTableClasses(int lj);
// The reserved class rows of a grade or whole-school table: its classes, or for the whole school
// every class of BanList, listed or not.
int LjTableRows(int lj);
// The classes of BanList whose grade is named grade.
int GradeClassCount(const QString &grade);

} // namespace velmora
