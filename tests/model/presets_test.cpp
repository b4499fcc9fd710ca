/*
 * Checks how merged lessons (HbList records added with AddMerged) and presets are written into the
 * class and teacher timetables. ReWriteTsKe writes each merged record into the slots its kb flags
 * and week choose, marks and locks those cells, and removes any lesson in the way. ApplyBanPreset
 * and ApplyAllPresets replace lessons with the class's own or the default presets, and
 * ClearBanLocks drops locks. Slots are numbered week + 2 × time index, and time index is weekday +
 * 7 × period. A teacher's kb holds a class index for a regular lesson and the record index for a
 * merged one.
 */
#include "model/shape.h"

#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "smallsystem.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::AddClass;
using test::AddMerged;
using test::AddTeacher;
using test::BuildSystem;
using test::Slot;

// Two classes and three teachers over a two-week cycle of three periods; 一班 and 二班 both learn
// 语文 (Odrin) and 数学 (Wemba), and 一班 also 音乐 (Fesko).
class MergedLessonTest : public testing::Test {
protected:
    void SetUp() override
    {
        BuildSystem(3, 2);
        odrin = AddTeacher(QStringLiteral("Odrin"));
        wemba = AddTeacher(QStringLiteral("Wemba"));
        fesko = AddTeacher(QStringLiteral("Fesko"));
        one = AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QStringLiteral("Odrin"), 6},
                                              {QStringLiteral("数学"), QStringLiteral("Wemba"), 6},
                                              {QStringLiteral("音乐"), QStringLiteral("Fesko"), 2}});
        two = AddClass(QStringLiteral("二班"), {{QStringLiteral("语文"), QStringLiteral("Odrin"), 6},
                                              {QStringLiteral("数学"), QStringLiteral("Wemba"), 6}});
    }
    const Cell &cell(int ban, int njs) const { return Sys().BanList[ban].kb[njs]; }
    const Teacher &tea(int t) const { return Sys().TeaList[t]; }

    // Full grade-plus-class names, which AddMerged records use to pick their classes.
    const QStringList both = {QStringLiteral("一年级一班"), QStringLiteral("一年级二班")};
    int odrin = 0, wemba = 0, fesko = 0, one = 0, two = 0;
};

TEST_F(MergedLessonTest, EveryWeekLessonFillsBothClassesAndItsTeachers)
{
    // Time index of weekday 2 in period 1: 2 + 7 × 1.
    const int tuesday = 2 + 7 * 1;
    const int i = AddMerged(QStringLiteral("体育"), {QStringLiteral("Odrin"), QStringLiteral("Wemba")}, both, -1,
                            {tuesday});

    ReWriteTsKe();

    for (int w = 0; w < 2; ++w) {
        const int njs = w + 2 * tuesday;
        for (int ban : {one, two}) {
            EXPECT_EQ(cell(ban, njs).km, QStringLiteral("体育"));
            // The merged lesson's teachers are joined by a space in the class cell.
            EXPECT_EQ(cell(ban, njs).tea, QStringLiteral("Odrin Wemba"));
            EXPECT_EQ(cell(ban, njs).hb, 1);
            EXPECT_TRUE(cell(ban, njs).locked);
            EXPECT_EQ(cell(ban, njs).preset, kAuto);
        }
        for (int t : {odrin, wemba}) {
            // Each teacher of the merged lesson points at its record index i and carries hb 1.
            EXPECT_EQ(tea(t).kb[njs], i);
            EXPECT_EQ(tea(t).hb[njs], 1);
        }
        EXPECT_EQ(tea(fesko).kb[njs], -1);
    }
    // One time index in both weeks gives exactly two merged cells in 一班.
    int merged = 0;
    for (const Cell &c : Sys().BanList[one].kb)
        merged += c.hb;
    EXPECT_EQ(merged, 2);
}

TEST_F(MergedLessonTest, OneWeekLessonFillsOnlyThatWeek)
{
    // Week 1 only at time index 8: the cell 1 + 2 × 8 is filled, while 0 + 2 × 8 stays empty.
    const int i = AddMerged(QStringLiteral("体育"), {QStringLiteral("Fesko")}, {QStringLiteral("一年级一班")}, 1, {8});

    ReWriteTsKe();

    EXPECT_EQ(cell(one, 1 + 2 * 8).km, QStringLiteral("体育"));
    EXPECT_EQ(tea(fesko).kb[1 + 2 * 8], i);
    EXPECT_TRUE(cell(one, 0 + 2 * 8).km.isEmpty());
    EXPECT_EQ(cell(one, 0 + 2 * 8).hb, 0);
    EXPECT_EQ(tea(fesko).kb[0 + 2 * 8], -1);
    EXPECT_EQ(tea(fesko).hb[0 + 2 * 8], 0);
    EXPECT_TRUE(cell(two, 1 + 2 * 8).km.isEmpty());
}

TEST_F(MergedLessonTest, RewritingMovesALessonAndFreesItsOldSlots)
{
    AddMerged(QStringLiteral("体育"), {QStringLiteral("Odrin")}, both, -1, {8});
    ReWriteTsKe();
    // The record's kb holds one flag per time index. Moving the flag from 8 to 9 must move the
    // lesson on the next rewrite.
    Sys().HbList[0].kb[8] = 0;
    Sys().HbList[0].kb[9] = 1;

    ReWriteTsKe();

    for (int w = 0; w < 2; ++w) {
        // The old cells are fully cleared: no lesson, teacher, hb or lock, and the preset is back
        // to 自动.
        const Cell &old = cell(one, w + 2 * 8);
        EXPECT_TRUE(old.km.isEmpty());
        EXPECT_TRUE(old.tea.isEmpty());
        EXPECT_EQ(old.hb, 0);
        EXPECT_FALSE(old.locked);
        EXPECT_EQ(old.preset, kAuto);
        EXPECT_EQ(tea(odrin).kb[w + 2 * 8], -1);
        EXPECT_EQ(tea(odrin).hb[w + 2 * 8], 0);
        EXPECT_EQ(cell(two, w + 2 * 9).km, QStringLiteral("体育"));
        EXPECT_EQ(tea(odrin).hb[w + 2 * 9], 1);
    }
}

TEST_F(MergedLessonTest, RegularLessonInTheMergedCellGoesFirst)
{
    const int njs = Slot(1, 2, 0);
    // Seven weekdays in each of two weeks, so + 14 is the same slot one period lower.
    const int below = njs + 7 * 2;
    SetKb(one, njs, 2, false, true);   // 音乐 by Fesko, a double with the period below
    SetKb(one, below, 2, false, true);
    ASSERT_EQ(cell(one, below).lt, 2);
    Sys().BanList[one].kb[njs].preset = QStringLiteral("音乐");
    const int i = AddMerged(QStringLiteral("体育"), {QStringLiteral("Odrin")}, {QStringLiteral("一年级一班")}, 0,
                            {NjsToTsIndex(njs)});

    ReWriteTsKe();

    // The merged lesson takes the upper cell while its preset 音乐 stays. The lower period keeps 音乐
    // and still belongs to Fesko, but is no longer a double (lt 0).
    EXPECT_EQ(cell(one, njs).km, QStringLiteral("体育"));
    EXPECT_EQ(cell(one, njs).preset, QStringLiteral("音乐"));
    EXPECT_EQ(tea(fesko).kb[njs], -1);
    EXPECT_EQ(tea(odrin).kb[njs], i);
    EXPECT_EQ(cell(one, below).km, QStringLiteral("音乐"));
    EXPECT_EQ(cell(one, below).lt, 0);
    EXPECT_EQ(tea(fesko).kb[below], one);
}

TEST_F(MergedLessonTest, TeachersLessonInAnotherClassGivesWay)
{
    const int njs = Slot(2, 4, 1);
    SetKb(two, njs, 1, false, true); // 数学 by Wemba in 二班
    Sys().BanList[two].kb[njs].preset = QStringLiteral("数学");
    const int i = AddMerged(QStringLiteral("体育"), {QStringLiteral("Wemba")}, {QStringLiteral("一年级一班")}, -1,
                            {NjsToTsIndex(njs)});

    ReWriteTsKe();

    // Wemba's 数学 in 二班 is removed so Wemba can take the merged lesson in 一班, and 二班 keeps its
    // preset 数学.
    EXPECT_TRUE(cell(two, njs).km.isEmpty());
    EXPECT_TRUE(cell(two, njs).tea.isEmpty());
    EXPECT_EQ(cell(two, njs).preset, QStringLiteral("数学"));
    EXPECT_EQ(cell(two, njs).hb, 0);
    EXPECT_EQ(cell(one, njs).km, QStringLiteral("体育"));
    EXPECT_EQ(tea(wemba).kb[njs], i);
    EXPECT_EQ(tea(wemba).hb[njs], 1);
}

TEST_F(MergedLessonTest, FreeRecordsUnknownNamesAndWeeksOutsideTheCycleAreSkipped)
{
    // A record with an empty name writes nothing.
    AddMerged(QString(), {QStringLiteral("Odrin")}, both, -1, {8});
    // Nobody is no teacher, and 二年级一班 and the short form 一班 name no class, so only 一年级二班 and Wemba
    // receive this lesson.
    AddMerged(QStringLiteral("体育"), {QStringLiteral("Nobody"), QStringLiteral("Wemba")},
              {QStringLiteral("二年级一班"), QStringLiteral("一班"), QStringLiteral("一年级二班")}, -1, {9});
    // Week 2 lies outside the two-week cycle, so this record writes nothing.
    AddMerged(QStringLiteral("美术"), {QStringLiteral("Fesko")}, both, 2, {10});
    Sys().HbList[1].kb << 1 << 1; // entries beyond the day are ignored

    ReWriteTsKe();

    for (int w = 0; w < 2; ++w) {
        EXPECT_TRUE(cell(one, w + 2 * 8).km.isEmpty());
        EXPECT_EQ(tea(odrin).hb[w + 2 * 8], 0);
        EXPECT_TRUE(cell(one, w + 2 * 9).km.isEmpty());
        EXPECT_EQ(cell(two, w + 2 * 9).km, QStringLiteral("体育"));
        EXPECT_EQ(tea(wemba).kb[w + 2 * 9], 1);
        EXPECT_TRUE(cell(one, w + 2 * 10).km.isEmpty());
        EXPECT_EQ(tea(fesko).hb[w + 2 * 10], 0);
    }
}

// 一班 follows its own presets in these cases.
class PresetTest : public MergedLessonTest {
protected:
    void SetUp() override
    {
        MergedLessonTest::SetUp();
        // With ownPreset set, 一班 follows the presets in its own cells.
        Sys().BanList[one].ownPreset = true;
    }
    void setPreset(int njs, const QString &text) { Sys().BanList[one].kb[njs].preset = text; }
};

TEST_F(PresetTest, OwnPresetReplacesTheLessonAndLocksTheCell)
{
    const int njs = Slot(1, 1, 0);
    SetKb(one, njs, 1, false, true); // 数学
    setPreset(njs, QStringLiteral("音乐"));
    RecLog().Clear();

    // The replacement frees Wemba, gives the slot to Fesko under class index one, and adds one
    // RecLog record.
    ApplyBanPreset(one, 1);

    EXPECT_EQ(cell(one, njs).km, QStringLiteral("音乐"));
    EXPECT_EQ(cell(one, njs).preset, QStringLiteral("音乐"));
    EXPECT_TRUE(cell(one, njs).locked);
    EXPECT_EQ(tea(wemba).kb[njs], -1);
    EXPECT_EQ(tea(fesko).kb[njs], one);
    EXPECT_EQ(RecLog().Count(), 1);
}

TEST_F(PresetTest, PresetNamingNoSubjectLeavesAnEmptyLockedCell)
{
    const int held = Slot(1, 2, 0), empty = Slot(1, 3, 1);
    SetKb(one, held, 0, false, true); // 语文
    // 班会 is no subject of 一班, so the held lesson is removed and its teacher freed. Both cells end
    // empty but locked.
    setPreset(held, QStringLiteral("班会"));
    setPreset(empty, QStringLiteral("班会"));

    ApplyBanPreset(one, 1);

    for (int njs : {held, empty}) {
        EXPECT_TRUE(cell(one, njs).km.isEmpty());
        EXPECT_EQ(cell(one, njs).preset, QStringLiteral("班会"));
        EXPECT_TRUE(cell(one, njs).locked);
    }
    EXPECT_EQ(tea(odrin).kb[held], -1);
}

TEST_F(PresetTest, FreeAndEmptySlotsAreLeftAloneAndLocksFollowTheFlag)
{
    const int automatic = Slot(0, 1, 0), none = Slot(0, 6, 0), fixed = Slot(2, 5, 1);
    SetKb(one, automatic, 0, false, true);
    Sys().BanList[one].kb[automatic].locked = true;
    setPreset(fixed, QStringLiteral("语文"));

    // With 1, the locked lesson in the 自动 slot keeps its lesson and its lock. With 0, that lock is
    // dropped, while the preset-filled cell stays locked and keeps 语文 either way.
    ApplyBanPreset(one, 1);
    EXPECT_EQ(cell(one, automatic).km, QStringLiteral("语文"));
    EXPECT_TRUE(cell(one, automatic).locked);
    EXPECT_FALSE(cell(one, none).locked);
    EXPECT_TRUE(cell(one, fixed).locked);

    ApplyBanPreset(one, 0);
    EXPECT_FALSE(cell(one, automatic).locked);
    EXPECT_TRUE(cell(one, fixed).locked);
    EXPECT_EQ(cell(one, fixed).km, QStringLiteral("语文"));
}

TEST_F(PresetTest, MergedLessonCellsKeepTheirLesson)
{
    const int njs = Slot(1, 4, 0);
    AddMerged(QStringLiteral("体育"), {QStringLiteral("Odrin")}, both, 0, {NjsToTsIndex(njs)});
    ReWriteTsKe();
    setPreset(njs, QStringLiteral("音乐"));

    ApplyBanPreset(one, 1);

    // The preset 音乐 does not displace the merged lesson: hb stays 1, Fesko gets nothing and Odrin
    // keeps record 0.
    EXPECT_EQ(cell(one, njs).km, QStringLiteral("体育"));
    EXPECT_EQ(cell(one, njs).hb, 1);
    EXPECT_EQ(tea(fesko).kb[njs], -1);
    EXPECT_EQ(tea(odrin).kb[njs], 0);
}

TEST_F(PresetTest, AllPresetsCoverEveryClassWithItsOwnPresetSource)
{
    const int njs = Slot(2, 3, 1);
    setPreset(njs, QStringLiteral("数学"));
    Sys().DefaultPreset[njs] = QStringLiteral("语文");

    // 一班 reads its own cell preset 数学 and 二班 the default preset 语文. Each teacher's slot then holds
    // that class's index.
    ApplyAllPresets(1);

    EXPECT_EQ(cell(one, njs).km, QStringLiteral("数学"));
    EXPECT_EQ(cell(two, njs).km, QStringLiteral("语文"));
    EXPECT_TRUE(cell(two, njs).locked);
    EXPECT_EQ(tea(wemba).kb[njs], one);
    EXPECT_EQ(tea(odrin).kb[njs], two);
}

TEST_F(PresetTest, ClearBanLocksUnlocksOnlyLessonsInFreeSlots)
{
    const int automatic = Slot(0, 2, 0), fixed = Slot(1, 2, 0), none = Slot(0, 0, 1), merged = Slot(2, 2, 1);
    SetKb(one, automatic, 0, false, true);
    setPreset(fixed, QStringLiteral("语文"));
    AddMerged(QStringLiteral("体育"), {QStringLiteral("Fesko")}, both, 1, {NjsToTsIndex(merged)});
    ReWriteTsKe();
    // Locks now come from the preset fill and the merged lesson; the next line sets the flags on
    // the automatic and none cells by hand.
    ApplyBanPreset(one, 1);
    for (int njs : {automatic, none})
        Sys().BanList[one].kb[njs].locked = true;

    // Only the lesson in the 自动 slot is unlocked. The preset cell, the none cell and the merged
    // cell keep their locks.
    ClearBanLocks(one);

    EXPECT_FALSE(cell(one, automatic).locked);
    EXPECT_TRUE(cell(one, fixed).locked);
    EXPECT_TRUE(cell(one, none).locked);
    EXPECT_TRUE(cell(one, merged).locked);
}

} // namespace
} // namespace velmora
