#include "model/systemlimits.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A school of classes with rows subject rows each over periods a day and weeks, with teachers,
// three lesson kinds, a grade per ten classes, 30 subjects and groups and five rooms.
SystemCounts school(qint64 classes, qint64 teachers, qint64 rows, qint64 periods, qint64 weeks)
{
    SystemCounts c;
    c.classes = classes;
    c.teachers = teachers;
    c.grades = (classes + 9) / 10;
    c.rooms = 5;
    c.groups = 30;
    c.periods = periods;
    c.mergedLessons = 1;
    c.mergedNames = 2;
    c.halfDayNames = 2;
    c.subjectKindNames = 3;
    c.lessonKinds = 3;
    c.slotCount = periods * 7 * weeks;
    c.mostSubjectRows = rows;
    c.subjectRows = classes * rows;
    return c;
}

} // namespace

// The largest schools that the limits are stated for fit both files; a little more does not, and
// the reason names the limit that binds.
TEST(SystemLimits, TheLargestSchoolsFitBothFiles)
{
    const struct {
        const char *what;
        SystemCounts counts;
        QString reason;
    } cases[] = {
        {"624 classes at the largest grid", school(624, 4000, 20, 30, 4), QString()},
        {"625 classes at the largest grid", school(625, 4000, 20, 30, 4),
         QStringLiteral("625 个班的课表共有 525000 格，多于 524288 格")},
        {"624 classes at the largest grid with 40 subject rows each", school(624, 4000, 40, 30, 4),
         QStringLiteral("系统的3.X版课表文件将有 8416957 个元素，多于 8388608 个")},
        {"4000 classes of 8 periods over two weeks", school(4000, 8000, 15, 8, 2), QString()},
        {"4200 classes of 8 periods over two weeks", school(4200, 8400, 15, 8, 2),
         QStringLiteral("系统的3.X版课表文件将有 8470408 个元素，多于 8388608 个")},
        {"5000 classes of 8 periods over one week", school(5000, 10000, 10, 8, 1), QString()},
        {"6000 classes of 8 periods over one week", school(6000, 12000, 10, 8, 1),
         QStringLiteral("系统的2.X版课表文件将有 2275526 个单元格，多于 2097152 个")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemTooLarge(c.counts), c.reason) << c.what;
}
