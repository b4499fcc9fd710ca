#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the merged-class editor computes and stores, as functions of plain values: the record shown
// and its status line, the time box's text of a record's slots and the marks read back from it, the
// store that re-applies every merged lesson, and the creation and deletion of records.

namespace velmora {

struct MergedLesson;

// The record the editor may show for a remembered index: the index itself, or the last record when
// the list has shrunk below it meanwhile.
int ShownMergedLesson(int T);

// "当前:" followed by the record's position and the number of records, as "当前:2/3".
QString MergedLessonStatus(int T);

// The time box's text for a record: for each of the P x 7 slots of the day's plan "1" or nothing,
// each followed by "|"; "" when no slot is marked. Marks missing from the record count as 0,
// marks beyond P x 7 are not shown.
QString MergedLessonSlotText(const QList<qint16> &kb, int periods);
// The P x 7 marks of a time box's text (the editor's own form or a slot grid's list): 1 where the
// piece is exactly "1", 0 elsewhere; pieces beyond P x 7 are ignored.
QList<qint16> MergedLessonMarks(const QString &slotText, int periods);

// What the editor stores into a record.
struct MergedLessonEdits {
    QString km;         // the course box, as typed
    QStringList teas;   // the teacher list's lines
    QStringList bans;   // the ticked classes' full names, in the class list's order
    QString times;      // the time box
    int zou = -1;       // -1 every week, else the week of the cycle counted from 0
};

// Stores the edits into record T (nothing when T is outside HbList): no teacher and no class each
// give one empty name; the slots become P x 7 marks. Then every merged lesson is applied to the
// timetables again. Returns T, or -1 when nothing was stored.
int SaveKCts(int T, const MergedLessonEdits &edits);

// The course of a 新建: the subject / group picker's answer up to its first "|", trimmed.
QString MergedLessonCourse(const QString &pickerAnswer);
// Takes a record for a new merged lesson of the course: record 0 when it is free, else the last one
// when it is free, else a new record at the end. The record gets the course, every week, no slot, no
// teacher and no class; nothing is applied to the timetables. Returns its index.
int NewKCts(const QString &course);
// Deletes record T: the records after it move forward; the only record is made free instead. The
// merged lessons are applied again at once, so that no cell or teacher slot keeps the deleted lesson
// or names a record that moved. Returns the index to show next.
int DelKCts(int T);

// The teacher picker's text for the teacher list's lines: each followed by "|".
QString MergedTeachersToPicker(const QStringList &lines);
// The teacher list's lines from the picker's answer: its non-empty names, in order.
QStringList MergedTeachersFromPicker(const QString &teaString);

// The text of the editor's 帮助.
QString SetKCtsHelpText();

} // namespace velmora
