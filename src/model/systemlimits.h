#pragma once

#include <QString>
#include <QtGlobal>

// How much one timetable system may hold. Lists are numbered with 16-bit indexes (a teacher's slot
// names a class by one, the rule check a subject row), so no list holds more records than those
// can number; the timetables of all classes and the per-kind entries of all subject rows are
// bounded so that the largest system, with the file it is read from, stays well within a gigabyte.
// Both file readers refuse a file whose system is larger before they change anything, and both
// writers refuse to write one, so every file the program writes opens again.

namespace velmora {

// Records of one list: classes, teachers, grades, rooms, subjects and groups, periods, merged
// lessons, the subject rows of one class, the half-day names and the subject-kind names.
inline constexpr qint64 kMaxRecords = 32767;
// Lesson kinds: every subject row holds an entry for each.
inline constexpr qint64 kMaxLessonKinds = 100;
// Cells of all class timetables: classes × periods × 7 × weeks (9,362 classes of 8 periods a day
// over one week; 624 classes at the largest grid of 30 periods over four weeks).
inline constexpr qint64 kMaxTimetableCells = qint64(1) << 19;
// Per-kind entries of all subject rows of all classes: rows × lesson kinds.
inline constexpr qint64 kMaxKindEntries = qint64(1) << 20;
// Teachers and classes named by all merged lessons together.
inline constexpr qint64 kMaxMergedNames = qint64(1) << 20;

// What the files of a system may take, so that every system that fits writes in both formats and
// opens again. A 3.X file is read whole into a document tree of 64 bytes per element and per text:
// at most kMaxXmlNodes of them (512 MB) in a file of at most kMaxXmlBytes. The largest timetable
// (624 classes of 30 periods over four weeks, every cell filled) takes 7.9 million of them. A 2.X
// workbook holds at most kMaxWorkbookCells cells holding a value, and one sheet at most
// kMaxSheetCells, whose part of the package then takes about 330 MB of tree.
inline constexpr qint64 kMaxXmlNodes = qint64(1) << 23;
inline constexpr qint64 kMaxXmlBytes = qint64(128) << 20;
inline constexpr qint64 kMaxWorkbookCells = qint64(1) << 21;
inline constexpr qint64 kMaxSheetCells = qint64(1) << 20;

// The sizes that decide whether a system fits.
struct SystemCounts {
    qint64 classes = 0;
    qint64 teachers = 0;
    qint64 grades = 0;
    qint64 rooms = 0;
    qint64 groups = 0;
    qint64 periods = 0;
    qint64 mergedLessons = 0;
    qint64 mergedNames = 0;     // teachers and classes of all merged lessons
    qint64 halfDayNames = 0;
    qint64 subjectKindNames = 0;
    qint64 lessonKinds = 0;
    qint64 slotCount = 0;       // MaxNjs + 1 of the grid
    qint64 mostSubjectRows = 0; // the largest number of subject rows of one class
    qint64 subjectRows = 0;     // of all classes together
};

// What the files of a system of these sizes take, known from the counts alone.
struct FileCosts {
    qint64 xmlNodes = 0;          // elements and texts of its 3.X file, at most (every leaf with a text)
    qint64 xmlBytes = 0;          // bytes of its 3.X file, at least (every text empty, every number a digit)
    qint64 workbookCells = 0;     // cells of its 2.X workbook, at most (every cell with a value)
    qint64 largestSheetCells = 0; // of those, on its largest sheet
};

FileCosts FileCostsOf(const SystemCounts &counts);

// The sizes of the system in memory.
SystemCounts CountsOfSystem();

// Why a system of these sizes does not fit, in words for the user ("班级多于 32767 个"); "" when it
// fits: within the limits of its lists and of both its files.
QString SystemTooLarge(const SystemCounts &counts);

} // namespace velmora
