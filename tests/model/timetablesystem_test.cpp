#include "engine/reclog.h"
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
    ReSetSystem();
    QvRecClass *log = &RecLog();
    ReSetSystem();

    EXPECT_EQ(&RecLog(), log) << "the move log is created once and reused";
    EXPECT_EQ(s.BanList.size(), 1);
    EXPECT_EQ(s.BanList[0].km.size(), 1);
    EXPECT_TRUE(s.BanList[0].kb.isEmpty());
    for (qsizetype n : {s.TeaList.size(), s.LjList.size(), s.ClassRomList.size(), s.GpList.size(),
                        s.HbList.size(), s.KeJsList.size()})
        EXPECT_EQ(n, 1);
    EXPECT_EQ(s.HbList[0].teas, QStringList{QString()});
    EXPECT_EQ(s.HbList[0].kb, QList<qint16>{0});
    EXPECT_EQ(MaxNjs(), -1);
    EXPECT_EQ(s.XqNames, QStringList({QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                      QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                      QStringLiteral("星期六")}));
    EXPECT_TRUE(s.KbSimple);
    EXPECT_EQ(s.XqCount, 5);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_EQ(s.ZouCount, 1);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_TRUE(RecLog().REC());
    // Untouched by the reset.
    EXPECT_EQ(s.KeXZNames.size(), 2);
    EXPECT_EQ(s.DefaultPreset, QStringList{kAuto});
    EXPECT_EQ(s.KsDay[5], 2);
    EXPECT_EQ(s.SchoolName, QStringLiteral("一中"));
    EXPECT_EQ(s.CurFile, QStringLiteral("/tmp/a.xml"));
    EXPECT_EQ(test::services().treeCalls.last(), QStringLiteral("rebuild"));
}

TEST(SampleSystem, IsExactlyTheBuiltInSchool)
{
    test::LoadSampleSystem();
    const TimetableSystem &s = Sys();
    EXPECT_EQ(MaxNjs(), 97);
    EXPECT_EQ(s.KeXZNames, QStringList({QStringLiteral("正课"), QStringLiteral("早自习"), QStringLiteral("晚自习")}));
    EXPECT_EQ(s.KeJsCount, 7);
    EXPECT_EQ(s.ZouCount, 2);
    EXPECT_EQ(s.XqCount, 5);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_FALSE(s.KbSimple);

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
        EXPECT_EQ(s.NjsKeXZ[njs], js == 0 ? 1 : js == 6 ? 2 : 0) << njs;
    }
    EXPECT_EQ(autoSlots, 70);

    ASSERT_EQ(s.ClassRomList.size(), 1);
    EXPECT_EQ(s.ClassRomList[0].name, QStringLiteral("微机室"));
    EXPECT_EQ(s.ClassRomList[0].py, QStringLiteral("wjs"));

    const char *teachers[][2] = {{"Odrin", "odr"}, {"Wemba", "wmb"}, {"Fesko", "fsk"}, {"Yunda", "ynd"}};
    ASSERT_EQ(s.TeaList.size(), 4);
    for (int t = 0; t < 4; ++t) {
        const Teacher &tea = s.TeaList[t];
        EXPECT_EQ(tea.name, QString::fromUtf8(teachers[t][0]));
        EXPECT_EQ(tea.py, QString::fromUtf8(teachers[t][1]));
        EXPECT_EQ(tea.kb, QList<qint16>(98, -1));
        EXPECT_EQ(tea.hb, QList<qint16>(98, 0));
        EXPECT_EQ(tea.sex, 0);
    }

    ASSERT_EQ(s.LjList.size(), 1);
    EXPECT_EQ(s.LjList[0].name, QStringLiteral("一年级"));
    EXPECT_EQ(s.LjList[0].shortName, QStringLiteral("一."));

    const char *subjects[][2] = {{"语文", "yw"}, {"数学", "xx"}, {"音乐", "yy"}, {"电脑", "ms"}};
    ASSERT_EQ(s.GpList.size(), 4);
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(s.GpList[g].name, QString::fromUtf8(subjects[g][0]));
        EXPECT_EQ(s.GpList[g].py, QString::fromUtf8(subjects[g][1])) << "a given code wins over the computed one";
        EXPECT_TRUE(s.GpList[g].isKm);
        EXPECT_EQ(s.GpList[g].kmKind, 0);
    }

    ASSERT_EQ(s.BanList.size(), 2);
    const char *classNames[][2] = {{"一班", "一"}, {"二班", "二"}};
    const char *rows[][3] = {{"语文", "Odrin", ""}, {"数学", "Wemba", ""}, {"音乐", "Fesko", ""}, {"电脑", "Yunda", "微机室"}};
    const int hours[] = {6, 6, 5, 4};
    for (int b = 0; b < 2; ++b) {
        const Class &c = s.BanList[b];
        EXPECT_EQ(c.name, QString::fromUtf8(classNames[b][0]));
        EXPECT_EQ(c.shortName, QString::fromUtf8(classNames[b][1]));
        EXPECT_EQ(c.lj, QStringLiteral("一年级"));
        EXPECT_EQ(c.ljShort, QStringLiteral("一."));
        EXPECT_FALSE(c.ownPreset);
        ASSERT_EQ(c.kb.size(), 98);
        for (int njs = 0; njs < 98; ++njs) {
            EXPECT_EQ(c.kb[njs].km, QString());
            EXPECT_EQ(c.kb[njs].preset, s.DefaultPreset[njs]);
            EXPECT_EQ(c.kb[njs].ban, b);
        }
        ASSERT_EQ(c.km.size(), 4);
        for (int r = 0; r < 4; ++r) {
            const ClassSubject &row = c.km[r];
            EXPECT_EQ(row.name, QString::fromUtf8(rows[r][0]));
            EXPECT_EQ(row.tea, QString::fromUtf8(rows[r][1]));
            EXPECT_EQ(row.room, QString::fromUtf8(rows[r][2]));
            ASSERT_EQ(row.kinds.size(), 3);
            EXPECT_EQ(row.kinds[0].hours, hours[r]);
            EXPECT_EQ(row.kinds[1].hours, 0);
            EXPECT_EQ(row.kinds[2].hours, 0);
        }
    }
    EXPECT_EQ(s.HbList.size(), 1);
    EXPECT_EQ(s.HbList[0].km, QString());
}

TEST(ReSetTeaGp, EmptiesEveryGroupListAndNothingElse)
{
    test::LoadSampleSystem();
    TimetableSystem &s = Sys();
    s.TeaList[0].gps = QStringLiteral("语文组|高一组");
    s.TeaList[0].ts = QStringLiteral("1");
    s.BanList[1].km[2].gps = QStringLiteral("艺术组");
    s.TeaList.append(Teacher());
    s.TeaList.last().gps = QStringLiteral("x");
    ReSetTeaGp();
    for (const Teacher &t : s.TeaList)
        EXPECT_EQ(t.gps, QString());
    EXPECT_EQ(s.TeaList[0].ts, QStringLiteral("1"));
    EXPECT_EQ(s.BanList[1].km[2].gps, QString());
    EXPECT_EQ(s.BanList[1].km[2].name, QStringLiteral("音乐"));
}
