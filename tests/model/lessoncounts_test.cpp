/*
 * Checks the lesson-count helpers on the sample system loaded before each test. They report how
 * many lessons of a row sit in slots of a given kind, how many remain, the daily maximum read from
 * KsDay, and the span of teaching days. Lessons are placed with SetKb, and njs turns week, weekday
 * and period into a slot number of the two-week cycle.
 */
#include "model/cellwrites.h"
#include "model/lessoncounts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

const QString chinese = QStringLiteral("语文");

// Slot of the sample system: week, weekday, period.
int njs(int zou, int xq, int js) { return zou + 2 * (xq + 7 * js); }

class LessonCounts : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
};

} // namespace

TEST_F(LessonCounts, CountsAndLeftByKindOfSlot)
{
    const int r = Row(0, chinese); // 6 hours of 正课 over two weeks
    // With no row (-1) the count is 30000, not a count of lessons.
    EXPECT_EQ(GetKmCount(0, -1, 0), 30000);
    // Period 1 of Monday to Thursday, in weeks 1, 0, 1, 0: four 正课 lessons.
    for (int xq = 1; xq <= 4; ++xq)
        SetKb(0, njs(xq % 2, xq, 1), r, false, true);
    SetKb(0, njs(0, 1, 0), r, false, true); // in an 早自习 slot: counts for kind 1 only
    EXPECT_EQ(GetKmCount(0, r, 0), 4);
    // Left is hours minus count: 6 - 4 = 2.
    EXPECT_EQ(GetKmLeft(0, r, 0, -1), 2);
    EXPECT_EQ(GetKmCount(0, r, 1), 1);
    EXPECT_EQ(GetKmLeft(0, r, 0, njs(0, 1, 0)), -1) << "the slot's kind wins over the argument";
    // Three more 正课 lessons make 7 of 6, so left goes below zero to -1 rather than stopping at 0.
    for (int xq = 1; xq <= 3; ++xq)
        SetKb(0, njs(0, xq, 2), r, false, true);
    EXPECT_EQ(GetKmLeft(0, r, 0, -1), -1);
}

TEST_F(LessonCounts, DailyMaximumFromTheWeeklyLoad)
{
    TimetableSystem &s = Sys();
    for (int i = 0; i < kLimitTableSize; ++i)
        s.KsDay[i] = static_cast<qint16>(100 + i); // shows which entry was read
    ClassSubject &row = s.BanList[0].km[0];
    struct Case {
        int weeks, hours0, hours1, option4, expected;
    } cases[] = {
        {2, 6, 0, 0, 103}, {2, 5, 0, 0, 103}, {1, 4, 0, 0, 104}, {1, 5, 5, 0, 105},
        {1, 5, 5, 1, 110}, {1, 5, 5, 2, 105}, {1, 5, 5, -1, 105}, {1, 41, 0, 0, 7},
        {1, -3, 0, 0, 7},  {2, 0, 0, 0, 100},
    };
    // Each case reads KsDay at the weekly load divided by the weeks and rounded up; 6 or 5 hours
    // over 2 weeks both read entry 3. Option 4 set to 1 adds kind 1's hours (5 + 5 reads entry
    // 10), and other values count kind 0 alone. Loads of 41 and -3 give 7, while a load of 0 reads
    // entry 0.
    for (const Case &c : cases) {
        s.ZouCount = static_cast<qint16>(c.weeks);
        row.kinds[0].hours = static_cast<qint16>(c.hours0);
        row.kinds[1].hours = static_cast<qint16>(c.hours1);
        s.QvOpt[4] = static_cast<qint16>(c.option4);
        EXPECT_EQ(GetKmDayMax(0, 0, 0), c.expected)
            << "W=" << c.weeks << " hours " << c.hours0 << "/" << c.hours1 << " option " << c.option4;
    }
    // Back to 3 lessons a week, so entry 3 is the one read.
    s.ZouCount = 2;
    s.QvOpt[4] = 0;
    row.kinds[0].hours = 6;
    for (qint16 v : {0, -1}) {
        s.KsDay[3] = v;
        EXPECT_EQ(GetKmDayMax(0, 0, 0), 7) << "entry " << v << " means no limit beyond the day";
    }
}

TEST_F(LessonCounts, TeachingDaysSpanFromTheFirstToTheLastWeekday)
{
    for (int kind : {0, 1, 2})
        EXPECT_EQ(GetKeDays(0, kind), 5) << kind;
    EXPECT_EQ(GetKeDays(0, 3), 0);

    TimetableSystem &s = Sys();
    // With every default preset cleared, only the slots set below can make a teaching day.
    for (QString &p : s.DefaultPreset)
        p.clear();
    s.DefaultPreset[njs(1, 1, 2)] = kAuto;
    s.DefaultPreset[njs(0, 5, 3)] = QStringLiteral("音乐");
    // A 自动 slot and a subject preset both count, and the result runs from the first day to the
    // last.
    EXPECT_EQ(GetKeDays(0, 0), 5) << "Monday and Friday";
    for (QString &p : s.DefaultPreset)
        p.clear();
    s.DefaultPreset[njs(0, 6, 1)] = kAuto;
    EXPECT_EQ(GetKeDays(0, 0), 1) << "Saturday only";
}
