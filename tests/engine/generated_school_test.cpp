/*
 * Checks the benchmark school generator and its greedy placer against the process-wide timetable
 * returned by Sys(). The first test checks that each requested shape yields the expected sizes,
 * presets, hours and teacher loads. The second checks that one seed always yields the same
 * timetable. The third checks that greedy placement keeps hours, daily maxima, teacher slots and
 * room capacity. GenerateSchool replaces the whole system, so each test generates before it reads.
 */
#include "model/lessoncounts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/generated_school.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace velmora;
using velmora::bench::GenerateSchool;
using velmora::bench::PlaceLessonsGreedily;
using velmora::bench::SchoolShape;

TEST(GeneratedSchool, HasTheShapeAskedFor)
{
    const SchoolShape shapes[] = {{}, {3, 14, 6, 6, 1}, {25, 40, 7, 5, 4}};
    for (const SchoolShape &shape : shapes) {
        GenerateSchool(shape, 7);
        const TimetableSystem &s = Sys();
        // All seven weekdays get slots even when fewer are school days; for example, 8 periods in
        // 1 week give 56 slots, so MaxNjs() is 55.
        const int slotCount = shape.periods * 7 * shape.weeks;
        ASSERT_EQ(s.BanList.size(), shape.classes);
        ASSERT_EQ(s.TeaList.size(), shape.teachers);
        EXPECT_EQ(MaxNjs() + 1, slotCount);
        // There is one LjList entry per ten classes, rounded up: 3 classes give 1 entry and 25
        // classes give 3.
        EXPECT_EQ(s.LjList.size(), (shape.classes + 9) / 10);
        EXPECT_NE(s.KsDay[40], 0);
        for (int njs = 0; njs < slotCount; ++njs) {
            const int xq = NjsToXq(njs);
            // Only weekdays 1 to days are free for scheduling; with 5 days, weekdays 0 and 6 never
            // hold kAuto.
            EXPECT_EQ(s.DefaultPreset[njs] == kAuto, xq >= 1 && xq <= shape.days) << njs;
        }

        const int week = shape.periods * shape.days;
        QList<int> teacherLoad(s.TeaList.size(), 0);
        QSet<QString> fullNames;
        for (int ban = 0; ban < s.BanList.size(); ++ban) {
            const Class &c = s.BanList[ban];
            // The lj and name together must be unique, which is checked after the loop; a name
            // alone may repeat.
            fullNames.insert(c.lj + c.name);
            EXPECT_GE(FindLj(c.lj), 0);
            ASSERT_EQ(c.kb.size(), slotCount);
            int hours = 0;
            for (const ClassSubject &row : c.km) {
                hours += row.kinds[0].hours;
                const int t = FindTea(row.tea);
                ASSERT_GE(t, 0) << row.name.toStdString();
                teacherLoad[t] += row.kinds[0].hours;
            }
            // Hours must land between 80% and 100% of the slots; with 8 periods, 5 days and 1 week
            // that is 32 to 40, using integer division.
            EXPECT_LE(hours, week * shape.weeks) << "class " << ban;
            EXPECT_GE(hours, week * shape.weeks * 8 / 10) << "class " << ban;
        }
        EXPECT_EQ(fullNames.size(), shape.classes) << "full names are unique";
        for (int t = 0; t < teacherLoad.size(); ++t) {
            EXPECT_LE(teacherLoad[t], week * shape.weeks) << "teacher " << t;
            EXPECT_EQ(s.TeaList[t].kb.size(), slotCount);
        }
    }
}

TEST(GeneratedSchool, SameSeedSameSchool)
{
    GenerateSchool({}, 3);
    PlaceLessonsGreedily(3);
    // The timetable is copied before the second GenerateSchool replaces it.
    const QList<Class> first = Sys().BanList;
    GenerateSchool({}, 3);
    PlaceLessonsGreedily(3);
    for (int ban = 0; ban < first.size(); ++ban)
        for (int njs = 0; njs < first[ban].kb.size(); ++njs)
            ASSERT_EQ(Sys().BanList[ban].kb[njs].km, first[ban].kb[njs].km) << ban << " " << njs;
}

TEST(GeneratedSchool, GreedyLessonsKeepEveryRule)
{
    GenerateSchool({}, 1);
    const int placed = PlaceLessonsGreedily(1);
    const TimetableSystem &s = Sys();
    EXPECT_GT(placed, s.BanList.size() * 40) << "most of each class's week is filled";

    const int W = s.ZouCount;
    // Since njs is zou + W*(xq + 7*js), stepping by 7*W from a start below 7*W walks every period
    // of one weekday in one week.
    const int step = 7 * W;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const Class &c = s.BanList[ban];
        for (int row = 0; row < c.km.size(); ++row) {
            EXPECT_LE(GetKmCount(ban, row, 0), c.km[row].kinds[0].hours) << ban << " " << row;
            // No more lessons of a subject on a day than its daily maximum.
            const int dayMax = GetKmDayMax(ban, row, 0);
            for (int first = 0; first < step; ++first) {
                int onDay = 0;
                for (int njs = first; njs <= MaxNjs(); njs += step)
                    onDay += c.kb[njs].km == c.km[row].name;
                EXPECT_LE(onDay, dayMax) << ban << " " << row << " " << first;
            }
        }
        for (int njs = 0; njs < c.kb.size(); ++njs) {
            const Cell &cell = c.kb[njs];
            if (cell.km.isEmpty())
                continue;
            EXPECT_EQ(cell.preset, kAuto);
            // A teacher's kb holds the index of the class taught in each slot.
            EXPECT_EQ(s.TeaList[FindTea(cell.tea)].kb[njs], ban) << "the teacher's slot names the class";
        }
    }
    // The computer room never holds more classes than it takes.
    for (int njs = 0; njs <= MaxNjs(); ++njs) {
        int users = 0;
        for (const Class &c : s.BanList)
            users += c.kb[njs].room == s.ClassRomList[0].name;
        EXPECT_LE(users, s.ClassRomList[0].banCount) << njs;
    }
}
