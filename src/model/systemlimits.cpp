#include "model/systemlimits.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

SystemCounts CountsOfSystem()
{
    const TimetableSystem &s = Sys();
    SystemCounts c;
    c.classes = s.BanList.size();
    c.teachers = s.TeaList.size();
    c.grades = s.LjList.size();
    c.rooms = s.ClassRomList.size();
    c.groups = s.GpList.size();
    c.periods = s.KeJsList.size();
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
    return QString();
}

} // namespace velmora
