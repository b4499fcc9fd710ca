#include "model/cellwrites.h"
#include "model/lessoncounts.h"
#include "engine/qorvin.h"
#include "engine/qorvintea.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_runwindow.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;
using velmora::test::ScriptedRunWindow;

namespace {

const QString grade1 = QStringLiteral("一年级");
const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString wemba = QStringLiteral("Wemba");

int njs(int zou, int xq, int js) { return zou + 2 * (xq + 7 * js); }
Cell &cell(int ban, int slot) { return Sys().BanList[ban].kb[slot]; }

// Adds a class taught 数学 by Wemba for the given "正课" hours; returns its index.
int addMathsClass(const QString &grade, const QString &name, int hours)
{
    if (FindLj(grade) < 0)
        AddLj(grade);
    const int ban = AddBan(grade, name);
    AddBanKm(ban, maths, QString());
    SetBanKmTea(ban, wemba, maths);
    Sys().BanList[ban].km[Row(ban, maths)].kinds[0].hours = static_cast<qint16>(hours);
    return ban;
}

class QorvinTeaTest : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
};

} // namespace

TEST_F(QorvinTeaTest, OnlyClassesOfOneGradeWithEqualHoursFormAGroup)
{
    // 一班 and 二班 have 6 hours of 数学 (3 a week); 三班 has 7 (also 3 a week) and 一班 of another
    // grade has 6: neither has a parallel class.
    const int third = addMathsClass(grade1, QStringLiteral("三班"), 7);
    const int other = addMathsClass(QStringLiteral("二年级"), QStringLiteral("一班"), 6);
    const int teacher = FindTea(wemba);
    const int entry = FindGp(maths);
    const int grade = FindLj(grade1);

    QorvinTea(teacher, 3);

    EXPECT_EQ(RunList(), (QList<qint16>{0, qint16(grade), qint16(entry), 0, 6, qint16(grade), qint16(entry), 1, 6}));
    const QString pattern = Sys().BanList[0].km[Row(0, maths)].dayPattern;
    EXPECT_EQ(pattern, QStringLiteral("1|1|1"));
    EXPECT_EQ(Sys().BanList[1].km[Row(1, maths)].dayPattern, pattern);
    for (int ban : {0, 1})
        EXPECT_EQ(GetKmCount(ban, Row(ban, maths), 0), 6);
    for (int ban : {third, other}) {
        EXPECT_EQ(GetKmCount(ban, Row(ban, maths), 0), 0);
        EXPECT_TRUE(Sys().BanList[ban].km[Row(ban, maths)].dayPattern.isEmpty());
    }

    // A load that no class has changes nothing.
    QorvinTea(teacher, 5);
    EXPECT_EQ(RunList(), QList<qint16>{0});
}

TEST_F(QorvinTeaTest, ABlockOfTwoNeedsConsecutivePeriodsWithEqualTags)
{
    // Monday of 一班: period 2 is taken, so periods 1 and 3 stand alone, and periods 4 and 5 (one
    // afternoon tag) follow period 3 (a morning tag): no block of two. 二班 has Monday free.
    TimetableSystem &s = Sys();
    s.KsDay[3] = 2;
    SetKbAllZou(0, njs(0, 1, 2), Row(0, chinese), false, true);
    const int entry = FindGp(maths);
    RunList() = {0, 0, qint16(entry), 0, 6, 0, qint16(entry), 1, 6};
    PlaceKmRun(1, 8, QStringLiteral("2"));

    auto mathsPeriods = [&](int ban, int xq) {
        QList<int> periods;
        for (int js = 0; js < 7; ++js)
            if (cell(ban, njs(0, xq, js)).km == maths && cell(ban, njs(1, xq, js)).km == maths)
                periods << js;
        return periods;
    };
    EXPECT_TRUE(mathsPeriods(0, 1).isEmpty());
    const QList<int> tuesday = mathsPeriods(0, 2);
    ASSERT_EQ(tuesday.size(), 2);
    EXPECT_EQ(tuesday[1], tuesday[0] + 1);
    EXPECT_EQ(s.KeJsList[tuesday[0]].lt, s.KeJsList[tuesday[1]].lt);
    EXPECT_EQ(mathsPeriods(1, 1).size(), 2);
}

TEST_F(QorvinTeaTest, TheRunStaysInsideTheWeekAndTheDay)
{
    // School days from Monday over seven days, and one period a day of "正课".
    TimetableSystem &s = Sys();
    s.XqCount = 7;
    s.KeJsCount = 1;
    for (int slot = 0; slot <= MaxNjs(); ++slot) {
        s.NjsKeXZ[slot] = 0;
        s.DefaultPreset[slot] = NjsToXq(slot) >= 1 ? kAuto : QString();
    }
    ScriptedRunWindow win;
    RunQorvin(win);
    EXPECT_EQ(win.resultWrites, 1);
    for (int ban = 0; ban < 2; ++ban) {
        for (int slot = 0; slot < Sys().BanList[ban].kb.size(); ++slot) {
            if (slot > MaxNjs() || GetPreset(ban, slot).isEmpty()) {
                EXPECT_TRUE(cell(ban, slot).km.isEmpty()) << slot;
            }
        }
        for (int row = 0; row < 4; ++row)
            EXPECT_GE(GetKmLeft(ban, row, 0, -1), 0);
    }
}

TEST_F(QorvinTeaTest, ALessonInALaterWeekKeepsItsSlot)
{
    // Monday has one slot group free for scheduling; 一班 holds 音乐 there in week 1 only.
    TimetableSystem &s = Sys();
    for (int zou = 0; zou < 2; ++zou)
        for (int js = 2; js < 7; ++js)
            s.DefaultPreset[njs(zou, 1, js)].clear();
    SetKb(0, njs(1, 1, 1), Row(0, QStringLiteral("音乐")), false, true);
    const int entry = FindGp(maths);
    RunList() = {0, 0, qint16(entry), 0, 6, 0, qint16(entry), 1, 6};
    PlaceKmRun(1, 8, QStringLiteral("1"));

    EXPECT_EQ(cell(0, njs(1, 1, 1)).km, QStringLiteral("音乐"));
    EXPECT_TRUE(cell(0, njs(0, 1, 1)).km.isEmpty());
    EXPECT_EQ(GetKmCount(0, Row(0, maths), 0), 2) << "the block goes to Tuesday";
    EXPECT_EQ(cell(1, njs(0, 1, 1)).km, maths);
}

TEST_F(QorvinTeaTest, TheLastBlockStopsAtTheHours)
{
    // 14 hours of 数学 (7 a week) and one slot group already taken by hand: the pattern
    // 1|1|1|2|2 reaches 12 lessons before its last block of two, which may add only one more.
    Sys().BanList[0].km[Row(0, maths)].kinds[0].hours = 14;
    SetKbAllZou(0, njs(0, 1, 5), Row(0, maths), false, true);
    RunList() = {0, 0, qint16(FindGp(maths)), 0, 14};
    PlaceKmRun(1, 4, QStringLiteral("1|1|1|2|2"));

    EXPECT_EQ(GetKmLeft(0, Row(0, maths), 0, -1), 0);
    int friday = 0;
    for (int js = 0; js < 7; ++js)
        friday += cell(0, njs(0, 5, js)).km == maths;
    EXPECT_EQ(friday, 1);
}

TEST_F(QorvinTeaTest, ABucketThatNoClassTakesStillMovesTheNextOneADayOn)
{
    // Every period carries another double-period tag than the one before it, so a bucket of two
    // finds no day. The first bucket goes to Monday, the second to no day, and the third starts
    // on Wednesday, one day after the second started.
    TimetableSystem &s = Sys();
    for (int js = 0; js < s.KeJsCount; ++js)
        s.KeJsList[js].lt = js % 2 == 0;
    const int entry = FindGp(maths);
    RunList() = {0, 0, qint16(entry), 0, 6, 0, qint16(entry), 1, 6};
    PlaceKmRun(1, 8, QStringLiteral("1|2|1"));

    for (int ban = 0; ban < 2; ++ban) {
        SCOPED_TRACE(ban);
        QList<int> lessonsPerDay(7, 0);
        for (int slot = 0; slot <= MaxNjs(); slot += 2)
            if (cell(ban, slot).km == maths && cell(ban, slot + 1).km == maths)
                ++lessonsPerDay[NjsToXq(slot)];
        EXPECT_EQ(lessonsPerDay, (QList<int>{0, 1, 0, 1, 0, 0, 0}));
    }
}

TEST_F(QorvinTeaTest, ABlockGoesWhereTheTeacherHasRoomForAllOfIt)
{
    // Wemba may give two "正课" a day and already teaches 二班 on Monday afternoon, in both weeks
    // or in week 1 only: a block of two for 一班 on Monday would give him three lessons that day,
    // so it goes to Tuesday.
    TimetableSystem &s = Sys();
    s.KsDay[3] = 2;
    s.TeaDayLimits.TeaMaxZk = 2;
    const int teacher = FindTea(wemba);
    for (const QList<int> &weeks : {QList<int>{0, 1}, QList<int>{1}}) {
        SCOPED_TRACE(weeks.size());
        for (int slot = 0; slot <= MaxNjs(); ++slot)
            for (int ban : {0, 1})
                ClearKb(ban, slot, true);
        for (int zou : weeks)
            SetKb(1, njs(zou, 1, 4), Row(1, maths), false, true);
        RunList() = {0, 0, qint16(FindGp(maths)), 0, 6};
        PlaceKmRun(1, 4, QStringLiteral("2"));

        for (int xq : {1, 2}) {
            int lessons = 0;
            for (int js = 0; js < 7; ++js)
                lessons += cell(0, njs(0, xq, js)).km == maths && cell(0, njs(1, xq, js)).km == maths;
            EXPECT_EQ(lessons, xq == 1 ? 0 : 2) << "weekday " << xq;
        }
        for (int zou = 0; zou < 2; ++zou) {
            int monday = 0;
            for (int js = 0; js < 7; ++js)
                monday += s.TeaList[teacher].kb[njs(zou, 1, js)] >= 0;
            EXPECT_LE(monday, 2) << "week " << zou;
        }
    }
}
