/*
 * Checks SetDefaultKsTable, which fills the limit tables KsDay, KsAM, KsPM, KsLt and KsGap from
 * the number of school days in the week. expectTables compares chosen entries by index j and
 * expects the morning and afternoon tables to hold the same value. The basis is the fewest school
 * days found in any row that has one.
 */
#include "model/shape.h"

#include "model/timetablesystem.h"
#include "smallsystem.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BuildSystem;
using test::Slot;

// Expected entries for j lessons: per day, per half day, double lessons and gap.
struct Row {
    int j;
    int day, half, lt, gap;
};

void expectTables(const QList<Row> &rows)
{
    const TimetableSystem &s = Sys();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.j);
        EXPECT_EQ(s.KsDay[r.j], r.day);
        EXPECT_EQ(s.KsAM[r.j], r.half);
        EXPECT_EQ(s.KsPM[r.j], r.half);
        EXPECT_EQ(s.KsLt[r.j], r.lt);
        EXPECT_EQ(s.KsGap[r.j], r.gap);
    }
}

// With five school days, day is j / 5 rounded up and half is day / 2 rounded up. For example, j =
// 11 gives 3 and 2, and for j from 6 to 10 the doubles are j - 5.
const QList<Row> kFiveDays = {
    {1, 1, 1, 0, 2}, {2, 1, 1, 0, 1}, {3, 1, 1, 0, 0}, {5, 1, 1, 0, 0}, {6, 2, 1, 1, 0},
    {7, 2, 1, 2, 0}, {10, 2, 1, 5, 0}, {11, 3, 2, 5, 0}, {20, 4, 2, 10, 0}, {40, 8, 4, 20, 0},
};

TEST(SetDefaultKsTable, FiveSchoolDays)
{
    BuildSystem(4, 2);
    // Entry 0 is set beforehand and must come out untouched.
    Sys().KsDay[0] = 9;
    SetDefaultKsTable();
    expectTables(kFiveDays);
    EXPECT_EQ(Sys().KsDay[0], 9);
}

TEST(SetDefaultKsTable, TheFewestSchoolDaysOfAnyRowCount)
{
    BuildSystem(4, 2);
    Sys().DefaultPreset[Slot(2, 6, 1)] = kAuto;
    SetDefaultKsTable();
    expectTables(kFiveDays);

    // Two weekdays cleared in one row leave that row three school days, so the tables follow a
    // basis of 3; for example, 7 lessons give 3 a day.
    Sys().DefaultPreset[Slot(3, 1, 0)] = QString();
    Sys().DefaultPreset[Slot(3, 2, 0)] = QString();
    SetDefaultKsTable();
    expectTables({{1, 1, 1, 0, 2}, {3, 1, 1, 0, 0}, {4, 2, 1, 1, 0}, {7, 3, 2, 3, 0}, {40, 14, 7, 19, 0}});
}

TEST(SetDefaultKsTable, RowsWithoutSchoolDaysDoNotCount)
{
    BuildSystem(4, 2);
    for (int xq = 0; xq < 7; ++xq)
        Sys().DefaultPreset[Slot(3, xq, 1)] = QString();
    SetDefaultKsTable();
    expectTables(kFiveDays);

    // No school day anywhere: all seven days are the basis.
    for (QString &p : Sys().DefaultPreset)
        p.clear();
    SetDefaultKsTable();
    expectTables({{1, 1, 1, 0, 2}, {7, 1, 1, 0, 0}, {8, 2, 1, 1, 0}, {14, 2, 1, 7, 0}, {40, 6, 3, 19, 0}});
}

} // namespace
} // namespace velmora
