/*
 * Tests the routines that reshape the timetable on small systems built with smallsystem.h: adding
 * a period, replacing the lesson-kind list, changing the period count and changing the week count.
 * A period-count change resizes every class, teacher and merged-lesson timetable, and it empties
 * the move log only when the count really changes. A week-count change first asks through the
 * scripted services. On yes it rescales hours, empties timetables, rebuilds the per-slot tables
 * from week 0 and places merged lessons again. Table-driven cases reset process state and rebuild
 * before each case.
 */
#include "model/shape.h"

#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "smallsystem.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::AddClass;
using test::AddMerged;
using test::AddTeacher;
using test::BuildSystem;
using test::services;
using test::Slot;

// The exact confirmation text SetZouCount must send to the question service.
const QString kWeekQuestion =
    QStringLiteral("注意，修改了循环Qorvin的周数，会清空你目前所有班的课表！是否继续修改？");

TEST(AddKeJs, FillsTheFirstBlankPeriodThenAppends)
{
    TimetableSystem &s = Sys();
    Period first;
    first.name = QStringLiteral("早读");
    Period blank;
    blank.startTime = 800;
    s.KeJsList = {first, blank, Period()};

    // The first blank period after the named one is filled in place and keeps its start time of
    // 800. The call returns 0, not the filled index.
    EXPECT_EQ(AddKeJs(QStringLiteral("第一节"), true, 1, 2), 0);
    ASSERT_EQ(s.KeJsList.size(), 3);
    EXPECT_EQ(s.KeJsList[1].name, QStringLiteral("第一节"));
    EXPECT_TRUE(s.KeJsList[1].lt);
    EXPECT_EQ(s.KeJsList[1].sx, 1);
    EXPECT_EQ(s.KeJsList[1].keXZ, 2);
    EXPECT_EQ(s.KeJsList[1].startTime, 800);

    AddKeJs(QStringLiteral("第二节"), false, 0, 0);
    // With no blank period left, the third add appends. None of the adds touches KeJsCount.
    AddKeJs(QStringLiteral("第三节"), false, 0, 0);
    ASSERT_EQ(s.KeJsList.size(), 4);
    EXPECT_EQ(s.KeJsList[2].name, QStringLiteral("第二节"));
    EXPECT_EQ(s.KeJsList[3].name, QStringLiteral("第三节"));
    EXPECT_EQ(s.KeJsCount, 0);
}

struct KindListCase {
    const char *text;
    QStringList names;     // expected lesson kinds afterwards
    int kindOfLastPeriod;  // the slot kind that a kind-2 slot ends with
};

TEST(SetKeXZList, ReplacesKindsOnlyWhenTheTextBeginsWithZhengKe)
{
    const QStringList three = {QStringLiteral("正课"), QStringLiteral("早自习"), QStringLiteral("晚自习")};
    // Only text whose trimmed form begins with 正课 replaces the names, and the split keeps inner
    // spaces, as in " 早读 ". Kinds are resized to the new count and keep their existing hours. A
    // slot of kind 2 falls back to 0 when only two kinds remain.
    const KindListCase cases[] = {
        {"正课,早自习", {QStringLiteral("正课"), QStringLiteral("早自习")}, 0},
        {"早自习,正课", three, 2},
        {"自习,晚自习", three, 2},
        {"  正课, 早读 ,晚自习,午休 ", {QStringLiteral("正课"), QStringLiteral(" 早读 "), QStringLiteral("晚自习"),
                                      QStringLiteral("午休")}, 2},
    };
    for (const KindListCase &c : cases) {
        // Each case starts from a fresh process state, so earlier cases leave no kinds or slot
        // kinds behind.
        ResetProcessState();
        BuildSystem(3, 1);
        AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QString(), 4}});
        // Hours in the third kind show whether existing kinds keep their values.
        Sys().BanList[0].km[0].kinds[2].hours = 3;
        const int late = Slot(2, 1, 0);
        Sys().NjsKeXZ[late] = 2;
        Sys().NjsKeXZ[Slot(0, 1, 0)] = 1;

        SetKeXZList(QString::fromUtf8(c.text));

        SCOPED_TRACE(c.text);
        EXPECT_EQ(Sys().KeXZNames, c.names);
        const QList<KindHours> &kinds = Sys().BanList[0].km[0].kinds;
        ASSERT_EQ(kinds.size(), c.names.size());
        EXPECT_EQ(kinds[0].hours, 4);
        if (kinds.size() > 2) {
            EXPECT_EQ(kinds[2].hours, 3);
        }
        if (kinds.size() > 3) {
            EXPECT_EQ(kinds[3].hours, 0);
        }
        EXPECT_EQ(Sys().NjsKeXZ[late], c.kindOfLastPeriod);
        EXPECT_EQ(Sys().NjsKeXZ[Slot(0, 1, 0)], 1);
    }
}

class SetKeJsCountTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Three periods over two weeks, with a merged 体育 at tsIndex 3. A logged lesson in the last
        // slot makes the move log non-empty.
        BuildSystem(3, 2);
        odrin = AddTeacher(QStringLiteral("Odrin"));
        ban = AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QStringLiteral("Odrin"), 6}});
        AddClass(QStringLiteral("二班"), {});
        AddMerged(QStringLiteral("体育"), {}, {}, -1, {3});
        lastOld = MaxNjs();
        SetKb(ban, lastOld, 0, false, false);
        ASSERT_GT(RecLog().Count(), 0);
    }
    int odrin = 0;
    int ban = 0;
    int lastOld = 0;
};

TEST_F(SetKeJsCountTest, GrowingKeepsEverySlotAndAddsFreeOnes)
{
    SetKeJsCount(5);

    const TimetableSystem &s = Sys();
    EXPECT_EQ(s.KeJsCount, 5);
    EXPECT_EQ(s.KeJsList.size(), 5);
    EXPECT_TRUE(s.KeJsList[4].name.isEmpty());
    // Five periods over seven days and two weeks give 70 slots per class and per teacher.
    const int count = 5 * 7 * 2;
    for (int c = 0; c < s.BanList.size(); ++c) {
        ASSERT_EQ(s.BanList[c].kb.size(), count);
        for (const Cell &cell : s.BanList[c].kb)
            EXPECT_EQ(cell.ban, c);
    }
    EXPECT_EQ(s.BanList[ban].kb[lastOld].km, QStringLiteral("语文"));
    // The old last slot keeps its lesson and its kAuto preset. Slots added after it start with an
    // empty preset, unlocked and with no lesson.
    EXPECT_EQ(s.BanList[ban].kb[lastOld].preset, kAuto);
    for (int njs = lastOld + 1; njs < count; ++njs) {
        EXPECT_TRUE(s.BanList[ban].kb[njs].km.isEmpty());
        EXPECT_TRUE(s.BanList[ban].kb[njs].preset.isEmpty());
        EXPECT_FALSE(s.BanList[ban].kb[njs].locked);
    }
    const Teacher &t = s.TeaList[odrin];
    ASSERT_EQ(t.kb.size(), count);
    ASSERT_EQ(t.hb.size(), count);
    EXPECT_EQ(t.kb[lastOld], ban);
    for (int njs = lastOld + 1; njs < count; ++njs) {
        EXPECT_EQ(t.kb[njs], -1);
        EXPECT_EQ(t.hb[njs], 0);
    }
    // The merged-lesson table grows to 5 × 7 = 35 entries without moving entry 3.
    ASSERT_EQ(s.HbList[0].kb.size(), 35);
    EXPECT_EQ(s.HbList[0].kb[3], 1);
    EXPECT_EQ(s.HbList[0].kb[34], 0);
}

TEST_F(SetKeJsCountTest, ShrinkingDropsTheLastPeriods)
{
    SetKeJsCount(2);

    const TimetableSystem &s = Sys();
    // Two periods leave 2 × 7 × 2 = 28 slots and a merged table of 14 entries.
    EXPECT_EQ(s.BanList[ban].kb.size(), 28);
    EXPECT_EQ(s.TeaList[odrin].kb.size(), 28);
    EXPECT_EQ(s.HbList[0].kb.size(), 14);
    EXPECT_EQ(s.KeJsList.size(), 2);
}

TEST_F(SetKeJsCountTest, ChangeEmptiesTheMoveLogButNoChangeKeepsIt)
{
    // Setting the current count, or the refused count 1, keeps both KeJsCount and the log.
    SetKeJsCount(3);
    EXPECT_GT(RecLog().Count(), 0);
    SetKeJsCount(1);
    EXPECT_GT(RecLog().Count(), 0);
    EXPECT_EQ(Sys().KeJsCount, 3);

    // A real change empties the log and leaves it open for new writes.
    SetKeJsCount(4);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
}

struct HoursCase {
    int oldW;
    int newW;
    int before;
    int after;
};

TEST(SetZouCount, ScalesHoursRoundingHalvesToEven)
{
    // Hours become before × new / old, rounded half to even: 5 / 2 = 2.5 → 2, 3 / 2 = 1.5 → 2, 7 /
    // 2 = 3.5 → 4, 4 × 1 / 3 ≈ 1.33 → 1, 6 × 3 / 4 = 4.5 → 4.
    const HoursCase cases[] = {
        {2, 1, 6, 3}, {2, 1, 5, 2}, {2, 1, 3, 2}, {2, 1, 1, 0}, {2, 1, 7, 4},
        {1, 2, 6, 12}, {1, 2, 5, 10}, {1, 2, 0, 0},
        {3, 1, 3, 1}, {3, 1, 9, 3}, {3, 1, 4, 1}, {3, 2, 3, 2},
        {4, 3, 6, 4}, {4, 3, 2, 2},
    };
    for (const HoursCase &c : cases) {
        ResetProcessState();
        BuildSystem(2, c.oldW);
        AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QString(), c.before}});
        // The second kind gets the same hours to show that every kind is scaled, while the empty
        // third kind stays 0.
        Sys().BanList[0].km[0].kinds[1].hours = static_cast<qint16>(c.before);

        ASSERT_TRUE(SetZouCount(c.newW));

        SCOPED_TRACE(testing::Message() << c.oldW << " -> " << c.newW << " weeks, " << c.before << " hours");
        EXPECT_EQ(Sys().ZouCount, c.newW);
        EXPECT_EQ(Sys().BanList[0].km[0].kinds[0].hours, c.after);
        EXPECT_EQ(Sys().BanList[0].km[0].kinds[1].hours, c.after);
        EXPECT_EQ(Sys().BanList[0].km[0].kinds[2].hours, 0);
    }
}

class SetZouCountTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Two periods over four weeks, where 语文 has 8 hours and two placed lessons. The merged 体育
        // is tied to week 3 at tsIndex 9, and 美术 to week 1 at tsIndex 10.
        BuildSystem(2, 4);
        odrin = AddTeacher(QStringLiteral("Odrin"));
        fesko = AddTeacher(QStringLiteral("Fesko"));
        ban = AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QStringLiteral("Odrin"), 8}});
        SetKb(ban, Slot(0, 1, 2), 0, false, false);
        SetKb(ban, Slot(1, 3, 3), 0, false, false);
        // Week 0 differs from the later weeks: Monday period 0 has no lesson, Tuesday is an early class.
        Sys().DefaultPreset[Slot(0, 1, 0)] = QString();
        Sys().NjsKeXZ[Slot(0, 2, 0)] = 1;
        Sys().DefaultPreset[Slot(1, 6, 3)] = kAuto;
        week3 = AddMerged(QStringLiteral("体育"), {QStringLiteral("Fesko")}, {QStringLiteral("一年级一班")}, 3, {9});
        week1 = AddMerged(QStringLiteral("美术"), {QStringLiteral("Fesko")}, {QStringLiteral("一年级一班")}, 1, {10});
        ReWriteTsKe();
        ASSERT_GT(RecLog().Count(), 0);
    }
    int odrin = 0;
    int fesko = 0;
    int ban = 0;
    int week3 = 0;
    int week1 = 0;
};

TEST_F(SetZouCountTest, TheSameCountAsksNothingAndChangesNothing)
{
    const QList<Cell> before = Sys().BanList[ban].kb;
    // Asking for the current count returns false without a question and keeps the lessons and the
    // log.
    EXPECT_FALSE(SetZouCount(4));
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(Sys().BanList[ban].kb.size(), before.size());
    EXPECT_EQ(Sys().BanList[ban].kb[Slot(0, 1, 2)].km, QStringLiteral("语文"));
    EXPECT_GT(RecLog().Count(), 0);
}

TEST_F(SetZouCountTest, AnswerNoChangesNothing)
{
    services().answers = {Answer::No};
    const QStringList preset = Sys().DefaultPreset;

    // Answering no leaves the week count, hours, slots, presets, merged weeks and log untouched.
    EXPECT_FALSE(SetZouCount(2));

    EXPECT_EQ(services().questions, QStringList{kWeekQuestion});
    EXPECT_EQ(Sys().ZouCount, 4);
    EXPECT_EQ(Sys().BanList[ban].km[0].kinds[0].hours, 8);
    EXPECT_EQ(Sys().BanList[ban].kb.size(), 2 * 7 * 4);
    EXPECT_EQ(Sys().BanList[ban].kb[Slot(0, 1, 2)].km, QStringLiteral("语文"));
    EXPECT_EQ(Sys().DefaultPreset, preset);
    EXPECT_EQ(Sys().HbList[week3].zou, 3);
    EXPECT_GT(RecLog().Count(), 0);
}

TEST_F(SetZouCountTest, YesEmptiesTimetablesAndRebuildsTheSlotsFromWeekZero)
{
    ASSERT_TRUE(SetZouCount(2));

    const TimetableSystem &s = Sys();
    EXPECT_EQ(services().questions, QStringList{kWeekQuestion});
    EXPECT_EQ(s.ZouCount, 2);
    // Eight hours over four weeks become four hours over two weeks.
    EXPECT_EQ(s.BanList[ban].km[0].kinds[0].hours, 4);
    const int count = 2 * 7 * 2;
    ASSERT_EQ(s.BanList[ban].kb.size(), count);
    ASSERT_EQ(s.DefaultPreset.size(), count);
    ASSERT_EQ(s.NjsKeXZ.size(), count);
    for (int njs = 0; njs < count; ++njs) {
        SCOPED_TRACE(njs);
        const Cell &cell = s.BanList[ban].kb[njs];
        EXPECT_EQ(cell.ban, ban);
        // After the rebuild, only cells taken by a merged lesson may hold a subject.
        if (cell.hb == 0) {
            EXPECT_TRUE(cell.km.isEmpty());
        }
        EXPECT_EQ(s.TeaList[odrin].kb[njs], -1);
        const int week0 = Slot(NjsToJs(njs), NjsToXq(njs), 0);
        EXPECT_EQ(s.DefaultPreset[njs], s.DefaultPreset[week0]);
        EXPECT_EQ(s.NjsKeXZ[njs], s.NjsKeXZ[week0]);
    }
    // These slots copy week 0: the cleared Monday preset and the Tuesday kind 1 carry over, while
    // the kAuto that was set only in week 3 is lost.
    EXPECT_TRUE(s.DefaultPreset[Slot(0, 1, 1)].isEmpty());
    EXPECT_EQ(s.NjsKeXZ[Slot(0, 2, 1)], 1);
    EXPECT_TRUE(s.DefaultPreset[Slot(1, 6, 1)].isEmpty());
    EXPECT_EQ(RecLog().Count(), 0);
}

TEST_F(SetZouCountTest, MergedLessonsOfLostWeeksBecomeEveryWeekLessons)
{
    ASSERT_TRUE(SetZouCount(2));

    const TimetableSystem &s = Sys();
    // 体育 was tied to week 3, which no longer exists, so it becomes an every-week lesson with zou
    // -1. 美术's week 1 survives.
    EXPECT_EQ(s.HbList[week3].zou, -1);
    EXPECT_EQ(s.HbList[week1].zou, 1);
    // Placed again in the new layout: 体育 in both weeks of tsIndex 9, 美术 in week 1 of tsIndex 10.
    for (int w = 0; w < 2; ++w) {
        // The test addresses slots as week + 2 × tsIndex. Teacher timetables store the merged
        // lesson's index.
        EXPECT_EQ(s.BanList[ban].kb[w + 2 * 9].km, QStringLiteral("体育"));
        EXPECT_EQ(s.BanList[ban].kb[w + 2 * 9].hb, 1);
        EXPECT_EQ(s.TeaList[fesko].kb[w + 2 * 9], week3);
    }
    EXPECT_TRUE(s.BanList[ban].kb[0 + 2 * 10].km.isEmpty());
    EXPECT_EQ(s.BanList[ban].kb[1 + 2 * 10].km, QStringLiteral("美术"));
    EXPECT_EQ(s.TeaList[fesko].kb[1 + 2 * 10], week1);
    EXPECT_EQ(s.TeaList[fesko].hb[0 + 2 * 10], 0);
}

TEST_F(SetZouCountTest, AClassOnItsOwnPresetsKeepsTheirWeekZeroPattern)
{
    Class &c = Sys().BanList[ban];
    c.ownPreset = true;
    c.kb[Slot(1, 2, 0)].preset = QStringLiteral("语文");
    c.kb[Slot(1, 2, 1)].preset = QStringLiteral("数学");
    c.kb[Slot(1, 4, 0)].preset = QString();

    // A class with its own presets keeps its week-0 pattern in every week. Week 1's 数学 at Slot(1,
    // 2, 1) becomes 语文, and the cleared Slot(1, 4, 0) stays empty in both weeks. Slot(1, 5, w)
    // keeps kAuto with no lesson.
    ASSERT_TRUE(SetZouCount(2));

    const QList<Cell> &kb = Sys().BanList[ban].kb;
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(kb[Slot(1, 2, w)].preset, QStringLiteral("语文"));
        EXPECT_TRUE(kb[Slot(1, 4, w)].preset.isEmpty());
        EXPECT_EQ(kb[Slot(1, 5, w)].preset, kAuto);
        EXPECT_TRUE(kb[Slot(1, 5, w)].km.isEmpty());
    }
}

TEST(SetZouCount, RefusesAWeekCountBelowOne)
{
    BuildSystem(2, 2);
    // Counts below one return false without asking and keep the week count.
    EXPECT_FALSE(SetZouCount(0));
    EXPECT_FALSE(SetZouCount(-1));
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(Sys().ZouCount, 2);
}

} // namespace
} // namespace velmora
