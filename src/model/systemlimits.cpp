#include "model/systemlimits.h"

#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/regularfile.h"

#include <algorithm>

namespace velmora {

namespace {

// Elements and texts of each record in a 3.X file, with a text in every leaf: the record's own
// element, one element and one text per leaf, and its containers. Fixed: the declaration, the
// root, the settings with the 41 rows of limits, the lists' containers.
constexpr qint64 kXmlNodesFixed = 498;
constexpr qint64 kXmlNodesPerCell = 15;
constexpr qint64 kXmlNodesPerClass = 17;
constexpr qint64 kXmlNodesPerSubjectRow = 19;
constexpr qint64 kXmlNodesPerTeacher = 17;
constexpr qint64 kXmlNodesPerPeriod = 13;
constexpr qint64 kXmlNodesPerGroup = 15;
constexpr qint64 kXmlNodesPerGrade = 5;
constexpr qint64 kXmlNodesPerRoom = 9;
constexpr qint64 kXmlNodesPerMergedLesson = 11;

// Bytes of each record in a 3.X file at the least: its tags, indented by tabs, one line each, every
// text empty, every number of one digit, every logical value "True". A list of numbers per slot or
// per lesson kind takes at least two bytes an entry, a digit and a separator, one separator less.
// The counts are those of the writer, which a test of the files holds them to.
constexpr qint64 kXmlBytesFixed = 6723;
constexpr qint64 kXmlBytesPerCell = 166;
constexpr qint64 kXmlBytesPerClass = 226;
constexpr qint64 kXmlBytesPerSubjectRow = 199;
constexpr qint64 kXmlBytesPerKindEntry = 8; // the hours, doubles and "if possible" lists and two separators
constexpr qint64 kXmlBytesPerTeacher = 178;
constexpr qint64 kXmlBytesPerTeacherSlot = 4; // the teacher's timetable and merged-lesson marks
constexpr qint64 kXmlBytesPerPeriod = 182;
constexpr qint64 kXmlBytesPerGroup = 188;
constexpr qint64 kXmlBytesPerGrade = 51;
constexpr qint64 kXmlBytesPerRoom = 96;
constexpr qint64 kXmlBytesPerMergedLesson = 101;
constexpr qint64 kXmlBytesPerSlot = 3; // the default preset's separators and the slots' lesson kinds
constexpr qint64 kMaxWeeks = 4;

// Cells of the 2.X workbook: the settings sheet, a row of six for a period or group, of two for a
// grade, of four for a room; the teacher sheet, a row of seven for a class, teacher or subject row;
// each of the four timetable sheets, a row of eight for each class and for each of its periods.
constexpr qint64 kSettingsCellsFixed = 53;
constexpr qint64 kTeacherSheetCellsFixed = 25;
constexpr qint64 kTeacherSheetRowCells = 7;
constexpr qint64 kTimetableRowCells = 8;
constexpr qint64 kTimetableSheets = 4;

} // namespace

FileCosts FileCostsOf(const SystemCounts &c)
{
    const qint64 cells = c.classes * c.slotCount;
    FileCosts f;
    f.xmlNodes = kXmlNodesFixed + cells * kXmlNodesPerCell + c.classes * kXmlNodesPerClass
                 + c.subjectRows * kXmlNodesPerSubjectRow + c.teachers * kXmlNodesPerTeacher
                 + c.periods * kXmlNodesPerPeriod + c.groups * kXmlNodesPerGroup + c.grades * kXmlNodesPerGrade
                 + c.rooms * kXmlNodesPerRoom + c.mergedLessons * kXmlNodesPerMergedLesson;

    // A merged lesson holds the slots of one week; a system has at most four.
    const qint64 weekSlots = (c.slotCount + kMaxWeeks - 1) / kMaxWeeks;
    f.xmlBytes = kXmlBytesFixed + cells * kXmlBytesPerCell + c.classes * kXmlBytesPerClass
                 + c.subjectRows * (kXmlBytesPerSubjectRow + c.lessonKinds * kXmlBytesPerKindEntry)
                 + c.teachers * (kXmlBytesPerTeacher + c.slotCount * kXmlBytesPerTeacherSlot)
                 + c.periods * kXmlBytesPerPeriod + c.groups * kXmlBytesPerGroup + c.grades * kXmlBytesPerGrade
                 + c.rooms * kXmlBytesPerRoom + c.mergedLessons * (kXmlBytesPerMergedLesson + 2 * weekSlots)
                 + c.slotCount * kXmlBytesPerSlot;

    // The timetable sheets hold a row per period of the day: no more than the periods, nor than
    // the slots of one week.
    const qint64 periodsPerDay = std::min(c.periods, c.slotCount / 7);
    const qint64 timetableSheet = c.classes * (periodsPerDay + 1) * kTimetableRowCells;
    const qint64 teacherSheet =
        kTeacherSheetCellsFixed + (c.classes + c.teachers + c.subjectRows) * kTeacherSheetRowCells;
    const qint64 settingsSheet = kSettingsCellsFixed + (c.periods + c.groups) * 6 + c.grades * 2 + c.rooms * 4;
    f.workbookCells = settingsSheet + teacherSheet + kTimetableSheets * timetableSheet;
    f.largestSheetCells = std::max({settingsSheet, teacherSheet, timetableSheet});
    return f;
}

SystemCounts CountsOfSystem()
{
    const TimetableSystem &s = Sys();
    SystemCounts c;
    c.classes = s.BanList.size();
    c.teachers = s.TeaList.size();
    c.grades = s.LjList.size();
    c.rooms = s.ClassRomList.size();
    c.groups = s.GpList.size();
    // Every period of the grid is written, with a record of its own once the grid is in shape.
    c.periods = std::max<qint64>(s.KeJsList.size(), s.KeJsCount);
    c.mergedLessons = s.HbList.size();
    for (const MergedLesson &m : s.HbList)
        c.mergedNames += m.teas.size() + m.bans.size();
    c.halfDayNames = s.SXNames.size();
    c.subjectKindNames = s.KmKindNames.size();
    c.lessonKinds = s.KeXZNames.size();
    c.slotCount = qint64(MaxNjs()) + 1;
    for (const Class &k : s.BanList) {
        c.mostSubjectRows = std::max<qint64>(c.mostSubjectRows, k.km.size());
        c.subjectRows += k.km.size();
    }
    return c;
}

QString SystemTooLarge(const SystemCounts &c)
{
    const struct {
        qint64 count;
        const char16_t *what;
    } lists[] = {
        {c.classes, u"班级"},
        {c.teachers, u"教师"},
        {c.grades, u"年级"},
        {c.rooms, u"教室"},
        {c.groups, u"科目和教学组"},
        {c.periods, u"课时"},
        {c.mergedLessons, u"合班课"},
        {c.halfDayNames, u"课的时间分类"},
        {c.subjectKindNames, u"科目的性质"},
        {c.mostSubjectRows, u"一个班的科目"},
    };
    for (const auto &list : lists)
        if (list.count > kMaxRecords)
            return QStringLiteral("%1多于 %2 个").arg(QString::fromUtf16(list.what)).arg(kMaxRecords);
    if (c.lessonKinds > kMaxLessonKinds)
        return QStringLiteral("课的性质多于 %1 种").arg(kMaxLessonKinds);
    if (c.classes * c.slotCount > kMaxTimetableCells)
        return QStringLiteral("%1 个班的课表共有 %2 格，多于 %3 格")
            .arg(c.classes)
            .arg(c.classes * c.slotCount)
            .arg(kMaxTimetableCells);
    if (c.mergedNames > kMaxMergedNames)
        return QStringLiteral("合班课中的教师和班级共多于 %1 个").arg(kMaxMergedNames);
    if (c.subjectRows * c.lessonKinds > kMaxKindEntries)
        return QStringLiteral("%1 行科目乘以 %2 种课的性质，多于 %3")
            .arg(c.subjectRows)
            .arg(c.lessonKinds)
            .arg(kMaxKindEntries);
    const FileCosts f = FileCostsOf(c);
    if (f.xmlNodes > kMaxXmlNodes)
        return QStringLiteral("系统的3.X版课表文件将有 %1 个元素，多于 %2 个")
            .arg(f.xmlNodes)
            .arg(kMaxXmlNodes);
    if (f.xmlBytes > kMaxXmlBytes)
        return QStringLiteral("系统的3.X版课表文件至少有 %1，多于 %2")
            .arg(SizeText(f.xmlBytes), SizeText(kMaxXmlBytes));
    if (f.workbookCells > kMaxWorkbookCells)
        return QStringLiteral("系统的2.X版课表文件将有 %1 个单元格，多于 %2 个")
            .arg(f.workbookCells)
            .arg(kMaxWorkbookCells);
    if (f.largestSheetCells > kMaxSheetCells)
        return QStringLiteral("系统的2.X版课表文件的一张工作表将有 %1 个单元格，多于 %2 个")
            .arg(f.largestSheetCells)
            .arg(kMaxSheetCells);
    return QString();
}

} // namespace velmora
