/*
 * Checks the whole-system routines on the shared system. It covers what ReSetSystem clears and
 * what it keeps, the settings, period plan and per-slot presets of the sample system, and that
 * ReSetTeaGp empties the group lists and nothing else. The reset test changes several settings
 * first so it can show which of them survive.
 */
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ReSetSystem, LeavesOneBlankRecordPerListAndKeepsTheSettings)
{
    TimetableSystem &s = Sys();
    s.KeXZNames = {QStringLiteral("正课"), QStringLiteral("早自习")};
    s.DefaultPreset = {kAuto};
    s.KsDay[5] = 2;
    s.SchoolName = QStringLiteral("一中");
    s.CurFile = QStringLiteral("/tmp/a.xml");
    // BanClip is set to a class index here so the test can see the reset clear it to -1.
    s.BanClip = 0;
    ReSetSystem();
    EXPECT_EQ(s.BanClip, -1) << "no class is copied in the empty system";
    // The log's address is kept across a second reset to show the same object is reused.
    QvRecClass *log = &RecLog();
    ReSetSystem();

    EXPECT_EQ(&RecLog(), log) << "the move log is created once and reused";
    EXPECT_EQ(s.BanList.size(), 1);
    // The single blank class has one blank subject row and no cells, consistent with MaxNjs -1.
    EXPECT_EQ(s.BanList[0].km.size(), 1);
    EXPECT_TRUE(s.BanList[0].kb.isEmpty());
    for (qsizetype n : {s.TeaList.size(), s.LjList.size(), s.ClassRomList.size(), s.GpList.size(),
                        s.HbList.size(), s.KeJsList.size()})
        EXPECT_EQ(n, 1);
    // The blank merged lesson has one empty teacher entry and a one-entry plan.
    EXPECT_EQ(s.HbList[0].teas, QStringList{QString()});
    EXPECT_EQ(s.HbList[0].kb, QList<qint16>{0});
    EXPECT_EQ(MaxNjs(), -1);
    // Index 0 is Sunday, so weekdays 1 to 5 run from Monday to Friday.
    EXPECT_EQ(s.XqNames, QStringList({QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                      QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                      QStringLiteral("星期六")}));
    EXPECT_TRUE(s.KbSimple);
    EXPECT_EQ(s.XqCount, 5);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_EQ(s.ZouCount, 1);
    EXPECT_EQ(RecLog().Count(), 0);
    // After the reset the log is empty, open and recording.
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_TRUE(RecLog().REC());
    // Untouched by the reset.
    EXPECT_EQ(s.KeXZNames.size(), 2);
    EXPECT_EQ(s.DefaultPreset, QStringList{kAuto});
    EXPECT_EQ(s.KsDay[5], 2);
    EXPECT_EQ(s.SchoolName, QStringLiteral("一中"));
    EXPECT_EQ(s.CurFile, QStringLiteral("/tmp/a.xml"));
    // The reset finishes by asking the tree to rebuild.
    EXPECT_EQ(test::services().treeCalls.last(), QStringLiteral("rebuild"));
}

TEST(SampleSystem, SettingsPeriodPlanAndSlots)
{
    test::LoadSampleSystem();
    const TimetableSystem &s = Sys();
    // Seven periods over two weeks give 7 * 7 * 2 = 98 slots, so MaxNjs is 97.
    EXPECT_EQ(MaxNjs(), 97);
    EXPECT_EQ(s.KeXZNames, QStringList({QStringLiteral("正课"), QStringLiteral("早自习"), QStringLiteral("晚自习")}));
    EXPECT_EQ(s.KeJsCount, 7);
    EXPECT_EQ(s.ZouCount, 2);
    EXPECT_EQ(s.XqCount, 5);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_FALSE(s.KbSimple);

    // Each row gives a period's name, its lesson kind as an index into KeXZNames, its sx value and
    // its double-period tag. Kind 1 is 早自习 and kind 2 is 晚自习.
    struct PeriodRow {
        const char *name;
        int keXZ, sx;
        bool lt;
    } plan[] = {{"早自习", 1, 0, false}, {"第一节", 0, 0, true}, {"第二节", 0, 0, true}, {"第三节", 0, 0, true},
                {"第一节", 0, 1, false}, {"第二节", 0, 1, false}, {"晚自习", 2, 1, true}};
    ASSERT_EQ(s.KeJsList.size(), 7);
    for (int js = 0; js < 7; ++js) {
        EXPECT_EQ(s.KeJsList[js].name, QString::fromUtf8(plan[js].name)) << js;
        EXPECT_EQ(s.KeJsList[js].keXZ, plan[js].keXZ) << js;
        EXPECT_EQ(s.KeJsList[js].sx, plan[js].sx) << js;
        EXPECT_EQ(s.KeJsList[js].lt, plan[js].lt) << js;
        EXPECT_EQ(s.KeJsList[js].startTime, 0);
    }

    int autoSlots = 0;
    for (int njs = 0; njs <= MaxNjs(); ++njs) {
        const int xq = NjsToXq(njs), js = NjsToJs(njs);
        const bool schoolDay = xq >= 1 && xq <= 5;
        EXPECT_EQ(s.DefaultPreset[njs], schoolDay ? kAuto : QString()) << njs;
        autoSlots += schoolDay;
        // Each slot's lesson kind follows its period: period 0 is kind 1, period 6 is kind 2, and
        // every other period is kind 0.
        EXPECT_EQ(s.NjsKeXZ[njs], js == 0 ? 1 : js == 6 ? 2 : 0) << njs;
    }
    // Five school days of seven periods over two weeks give 5 * 7 * 2 = 70 slots carrying 自动.
    EXPECT_EQ(autoSlots, 70);
}

TEST(ReSetTeaGp, EmptiesEveryGroupListAndNothingElse)
{
    test::LoadSampleSystem();
    TimetableSystem &s = Sys();
    s.TeaList[0].gps = QStringLiteral("语文组|高一组");
    s.TeaList[0].ts = QStringLiteral("1");
    s.BanList[1].km[2].gps = QStringLiteral("艺术组");
    // An appended blank teacher shows the routine covers every record, not only the named ones.
    s.TeaList.append(Teacher());
    s.TeaList.last().gps = QStringLiteral("x");
    ReSetTeaGp();
    for (const Teacher &t : s.TeaList)
        EXPECT_EQ(t.gps, QString());
    // Requirements and subject names are untouched; only gps changes.
    EXPECT_EQ(s.TeaList[0].ts, QStringLiteral("1"));
    EXPECT_EQ(s.BanList[1].km[2].gps, QString());
    EXPECT_EQ(s.BanList[1].km[2].name, QStringLiteral("音乐"));
}
