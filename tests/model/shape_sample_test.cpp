/*
 * Runs the shape-changing routines on the sample system: growing the period count, shrinking the
 * week cycle, replacing the lesson-kind list, building day patterns and applying a class's own
 * presets. Each test loads a fresh sample. It then compares placed lessons, hours, presets and
 * teacher timetables with what the routine must keep or reset.
 */
#include "model/shape.h"

#include "model/cellwrites.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

// The shape routines on the built-in sample system: 7 periods, 2 weeks, 一班 and 二班 with
// 语文 6, 数学 6, 音乐 5 and 电脑 4 hours.

namespace velmora {
namespace {

using test::LoadSampleSystem;
using test::Row;
using test::Slot;

const QString kChinese = QStringLiteral("语文");
const QString kMaths = QStringLiteral("数学");
const QString kMusic = QStringLiteral("音乐");

TEST(SampleShape, NinePeriodsKeepEveryLessonAndAddFreeSlots)
{
    LoadSampleSystem();
    // Places row njs % 4 at every ninth slot from Slot(1, 0, 0) in both classes, so the old slots
    // hold lessons before the count grows.
    for (int ban = 0; ban < 2; ++ban)
        for (int njs = Slot(1, 0, 0); njs <= MaxNjs(); njs += 9)
            SetKb(ban, njs, njs % 4, false, false);
    const QList<Class> before = Sys().BanList;
    const QList<Teacher> teachersBefore = Sys().TeaList;

    // Nine periods give 9 × 7 × 2 = 126 slots. The old 98 keep their index and content, and the 28
    // new ones at the end start free.
    SetKeJsCount(9);

    const TimetableSystem &s = Sys();
    EXPECT_EQ(MaxNjs(), 125);
    for (int ban = 0; ban < 2; ++ban) {
        const QList<Cell> &kb = s.BanList[ban].kb;
        ASSERT_EQ(kb.size(), 126);
        for (int njs = 0; njs < 98; ++njs) {
            EXPECT_EQ(kb[njs].km, before[ban].kb[njs].km);
            EXPECT_EQ(kb[njs].preset, before[ban].kb[njs].preset);
            EXPECT_EQ(kb[njs].lt, before[ban].kb[njs].lt);
        }
        for (int njs = 98; njs < 126; ++njs) {
            EXPECT_TRUE(kb[njs].km.isEmpty());
            EXPECT_EQ(kb[njs].ban, ban);
        }
    }
    for (int t = 0; t < s.TeaList.size(); ++t) {
        ASSERT_EQ(s.TeaList[t].kb.size(), 126);
        EXPECT_EQ(s.TeaList[t].kb.mid(0, 98), teachersBefore[t].kb);
        EXPECT_EQ(s.TeaList[t].kb.mid(98), QList<qint16>(28, -1));
        EXPECT_EQ(s.TeaList[t].hb.mid(98), QList<qint16>(28, 0));
    }
    // The merged-lesson table has no week axis, so it has 9 × 7 = 63 entries.
    EXPECT_EQ(s.HbList[0].kb.size(), 63);
}

TEST(SampleShape, OneWeekCycleHalvesTheHours)
{
    LoadSampleSystem();
    SetKb(0, 16, Row(0, kChinese), false, false);

    // Halving to one week scales hours by half with ties to even: 6 → 3, 5 → 2, 4 → 2. Every cell
    // is emptied, including the lesson placed at slot 16.
    ASSERT_TRUE(SetZouCount(1));

    const TimetableSystem &s = Sys();
    for (int ban = 0; ban < 2; ++ban) {
        EXPECT_EQ(s.BanList[ban].km[Row(ban, kChinese)].kinds[0].hours, 3);
        EXPECT_EQ(s.BanList[ban].km[Row(ban, kMusic)].kinds[0].hours, 2);
        EXPECT_EQ(s.BanList[ban].km[Row(ban, QStringLiteral("电脑"))].kinds[0].hours, 2);
        ASSERT_EQ(s.BanList[ban].kb.size(), 49);
        for (const Cell &c : s.BanList[ban].kb)
            EXPECT_TRUE(c.km.isEmpty());
    }
    EXPECT_EQ(s.DefaultPreset.count(kAuto), 35);
    EXPECT_EQ(s.NjsKeXZ[6 * 7 + 3], 2);
}

TEST(SampleShape, LessonKindsShortenedOnlyFromZhengKe)
{
    LoadSampleSystem();
    SetKeXZList(QStringLiteral("早自习,正课"));
    // A list that does not start with 正课 is ignored, keeping three kinds and the last slot's kind
    // 2. With only two kinds, that slot falls back to 0.
    EXPECT_EQ(Sys().KeXZNames.size(), 3);
    EXPECT_EQ(Sys().NjsKeXZ[MaxNjs()], 2);

    SetKeXZList(QStringLiteral("正课,早自习"));
    EXPECT_EQ(Sys().BanList[1].km[Row(1, kMaths)].kinds.size(), 2);
    EXPECT_EQ(Sys().NjsKeXZ[MaxNjs()], 0);
    EXPECT_EQ(Sys().NjsKeXZ[0], 1);
}

TEST(SampleShape, DayPatternsAndLimitTablesFollowTheFiveSchoolDays)
{
    LoadSampleSystem();
    EXPECT_EQ(MakeKmDayPattern(0, Row(0, kChinese)), QStringLiteral("1|1|1"));
    Sys().BanList[0].km[Row(0, kMaths)].kinds[0].hours = 14;
    // Fourteen hours spread over the five school days give five fields in the pattern.
    EXPECT_EQ(MakeKmDayPattern(0, Row(0, kMaths)).split(QLatin1Char('|')).size(), 5);

    const TimetableSystem &s = Sys();
    EXPECT_EQ(s.KsDay[6], 2);
    EXPECT_EQ(s.KsDay[40], 8);
    EXPECT_EQ(s.KsLt[7], 2);
    EXPECT_EQ(s.KsGap[1], 2);
}

TEST(SampleShape, OwnPresetMusicReplacesMaths)
{
    LoadSampleSystem();
    const int njs = Slot(2, 1, 0);
    SetKb(0, njs, Row(0, kMaths), false, false);
    Sys().BanList[0].ownPreset = true;
    Sys().BanList[0].kb[njs].preset = kMusic;

    // The own preset 音乐 replaces the placed 数学 and locks the cell. This frees Wemba's slot and
    // books Fesko for class 0.
    ApplyBanPreset(0, 1);

    const Cell &cell = Sys().BanList[0].kb[njs];
    EXPECT_EQ(cell.km, kMusic);
    EXPECT_TRUE(cell.locked);
    EXPECT_EQ(Sys().TeaList[FindTea(QStringLiteral("Wemba"))].kb[njs], -1);
    EXPECT_EQ(Sys().TeaList[FindTea(QStringLiteral("Fesko"))].kb[njs], 0);
}

} // namespace
} // namespace velmora
