#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "engine/qorvin.h"
#include "engine/qorvinban.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/random.h"
#include "support/fixtures.h"
#include "support/scripted_runwindow.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;
using velmora::test::ScriptedRunWindow;

namespace {

const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString music = QStringLiteral("音乐");
const QString computing = QStringLiteral("电脑");
const QString teachers[] = {QStringLiteral("Odrin"), QStringLiteral("Wemba"), QStringLiteral("Fesko"),
                            QStringLiteral("Yunda")};

// Slot of the sample system (7 periods, 2 weeks): week, weekday, period.
int njs(int zou, int xq, int js) { return zou + 2 * (xq + 7 * js); }

Cell &cell(int ban, int slot) { return Sys().BanList[ban].kb[slot]; }

int lessons(int ban, const QString &km) { return GetKmCount(ban, Row(ban, km), 0); }

// The log of a run on the sample system from its first teacher line to its last line.
QStringList expectedLog(bool clearFirst, const QString &last)
{
    QStringList log;
    if (clearFirst)
        log << QStringLiteral("正在清空以前由电脑排的课....");
    log << QStringLiteral("正在安排预设课程...");
    for (int level = 24; level >= 1; --level)
        for (const QString &t : teachers)
            log << QStringLiteral("正在排%1的课....").arg(t);
    log << QStringLiteral("正在排一年级一班的课表...") << QStringLiteral("正在排一年级二班的课表...")
        << QStringLiteral("正在检查一年级一班的课表....") << QStringLiteral("正在检查一年级二班的课表....")
        << QStringLiteral("Qorvin结束。") << last;
    return log;
}

// Only Monday to Friday, periods 1 and 2 ("正课", one double-period tag) are free for scheduling;
// with 音乐 at 4 hours the four subjects fill these ten slot groups exactly.
void LoadTightSample()
{
    LoadSampleSystem();
    TimetableSystem &s = Sys();
    for (int slot = 0; slot <= MaxNjs(); ++slot) {
        const int js = NjsToJs(slot), xq = NjsToXq(slot);
        s.DefaultPreset[slot] = (js == 1 || js == 2) && xq >= 1 && xq <= 5 ? kAuto : QString();
    }
    for (int ban = 0; ban < 2; ++ban)
        s.BanList[ban].km[Row(ban, music)].kinds[0].hours = 4;
}

class Qorvin : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
    ScriptedRunWindow win;
};

} // namespace

TEST_F(Qorvin, SampleRunLogsEveryStepAndKeepsToTheHours)
{
    ASSERT_TRUE(RunQorvin(win));

    // 音乐 has 5 lessons over two weeks: its odd lesson finds no slot group whose other week takes
    // another remainder, and the slot groups may not take a sixth lesson.
    EXPECT_EQ(win.log, expectedLog(false, QStringLiteral("Qorvin完毕！还有50节空课")));
    EXPECT_EQ(win.label, win.log.last());
    EXPECT_EQ(win.resultWrites, 1);
    EXPECT_EQ(win.result, QStringLiteral("一年级一班音乐还有0.5节正课没有排完\r\n"
                                         "一年级二班音乐还有0.5节正课没有排完\r\n"));
    for (int ban = 0; ban < 2; ++ban) {
        EXPECT_EQ(lessons(ban, chinese), 6);
        EXPECT_EQ(lessons(ban, maths), 6);
        EXPECT_EQ(lessons(ban, music), 4);
        EXPECT_EQ(lessons(ban, computing), 4);
    }
    // Both classes are parallel classes of every teacher: they share each subject's day pattern.
    for (const QString &km : {chinese, maths, music, computing})
        EXPECT_EQ(Sys().BanList[0].km[Row(0, km)].dayPattern, Sys().BanList[1].km[Row(1, km)].dayPattern);
    EXPECT_EQ(Sys().BanList[0].km[Row(0, chinese)].dayPattern, QStringLiteral("1|1|1"));

    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_FALSE(IsQorvinRunning());
}

TEST_F(Qorvin, EmptyLessonsAreCountedAndAFullTimetableReportsDone)
{
    struct Case {
        bool extraGroup; // Monday, period 3 free for scheduling too
        QString last;
    } cases[] = {
        {false, QStringLiteral("Qorvin完毕！")},
        {true, QStringLiteral("Qorvin完毕！还有2节空课")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extraGroup);
        ResetProcessState();
        SeedRandom(7);
        LoadTightSample();
        if (c.extraGroup)
            for (int zou = 0; zou < 2; ++zou)
                Sys().DefaultPreset[njs(zou, 1, 3)] = kAuto;
        ScriptedRunWindow run;
        RunQorvin(run);
        EXPECT_EQ(run.log.last(), c.last);
        EXPECT_EQ(run.result, QStringLiteral("Qorvin完毕！"));
    }
}

TEST_F(Qorvin, AResultLineForEveryShortOrSurplusSubject)
{
    // Six 音乐 lessons by hand over five hours; with option row 0 off the run keeps them.
    for (int xq = 1; xq <= 3; ++xq)
        SetKbAllZou(0, njs(0, xq, 5), Row(0, music), false, false);
    RunQorvin(win);
    EXPECT_TRUE(win.result.contains(QStringLiteral("一年级一班音乐还有-0.5节正课没有排完\r\n")))
        << win.result.toStdString();
    EXPECT_TRUE(win.result.contains(QStringLiteral("一年级二班音乐还有0.5节正课没有排完\r\n")));
    EXPECT_EQ(lessons(0, music), 6);
}

TEST_F(Qorvin, OptionRowZeroClearsEarlierAutomaticLessonsFirst)
{
    // A lesson placed by hand in the second week only, where the first week stays free.
    const int handCell = njs(1, 1, 5);
    struct Case {
        int option;
        QString handKm;
        int computingLessons;
    } cases[] = {
        {0, computing, 3}, // kept: the slot groups take two more, and a fifth would exceed 4 hours
        {1, QString(), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        ResetProcessState();
        SeedRandom(3);
        LoadSampleSystem();
        SetKb(0, handCell, Row(0, computing), false, true);
        Sys().QvOpt[0] = static_cast<qint16>(c.option);
        ScriptedRunWindow run;
        RunQorvin(run);
        EXPECT_EQ(run.log.first() == QStringLiteral("正在清空以前由电脑排的课...."), c.option == 1);
        if (c.option == 0) {
            EXPECT_EQ(cell(0, handCell).km, computing);
        }
        EXPECT_EQ(lessons(0, computing), c.computingLessons);
    }
}

TEST_F(Qorvin, ClosingTheWindowStopsTheRunAndKeepsWhatWasPlaced)
{
    // A fixed 数学 lesson of class 一班's own presets, placed and locked before the teachers.
    Class &one = Sys().BanList[0];
    one.ownPreset = true;
    for (int slot = 0; slot <= MaxNjs(); ++slot)
        one.kb[slot].preset = Sys().DefaultPreset[slot];
    const int fixed = njs(0, 5, 5);
    one.kb[fixed].preset = maths;

    // Close the window right after the parallel classes of Wemba's level 3 (数学) were placed.
    int wembaLines = 0;
    win.onYield = [&](ScriptedRunWindow &w) {
        if (!w.log.isEmpty() && w.log.last() == QStringLiteral("正在排Wemba的课....") && ++wembaLines == 22)
            w.cancel = true;
    };
    RunQorvin(win);

    EXPECT_EQ(win.log.last(), QStringLiteral("正在排Wemba的课...."));
    EXPECT_EQ(win.log.size(), 1 + 4 * 21 + 2);
    EXPECT_EQ(win.resultWrites, 0);
    EXPECT_EQ(cell(0, fixed).km, maths);
    EXPECT_TRUE(cell(0, fixed).locked);
    for (int ban = 0; ban < 2; ++ban) {
        EXPECT_GT(lessons(ban, chinese), 0);
        EXPECT_GT(lessons(ban, maths), 1);
        EXPECT_EQ(lessons(ban, music), 0);
    }
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_FALSE(IsQorvinRunning());
}

TEST_F(Qorvin, NoSecondRunAndNoSingleClassRunWhileARunYields)
{
    bool sawRunning = false;
    bool nested = true;
    win.onYield = [&](ScriptedRunWindow &w) {
        if (w.yields != 1)
            return;
        sawRunning = IsQorvinRunning();
        ScriptedRunWindow other;
        nested = RunQorvin(other);
        QorvinBan(0);
        EXPECT_TRUE(other.log.isEmpty());
        EXPECT_EQ(lessons(0, chinese), 0);
        w.cancel = true;
    };
    RunQorvin(win);
    EXPECT_TRUE(sawRunning);
    EXPECT_FALSE(nested);
    EXPECT_FALSE(IsQorvinRunning());
}

TEST_F(Qorvin, ChecksMadeWhileTheRunYieldsGiveTheirWords)
{
    // The run asks for codes only; a window checking a lesson meanwhile reads the words at once.
    QStringList seen;
    win.onYield = [&](ScriptedRunWindow &w) {
        if (w.yields % 500 != 1)
            return;
        Sys().CheckMsg.clear();
        CheckKe(0, njs(0, 0, 1), Row(0, chinese), kNoOtherNjs, -1, -1); // Sunday: no lessons
        seen << Sys().CheckMsg;
    };
    RunQorvin(win);
    ASSERT_GT(seen.size(), 3);
    for (const QString &words : seen)
        EXPECT_EQ(words, QStringLiteral("预设课程为空，你只能在有预设课的课表上Qorvin。"));
}

TEST_F(Qorvin, AFixedSeedRepeatsTheRun)
{
    auto timetable = [] {
        QStringList all;
        for (const Class &c : Sys().BanList)
            for (const Cell &x : c.kb)
                all << x.km;
        return all;
    };
    SeedRandom(11);
    RunQorvin(win);
    const QStringList first = timetable();
    ResetProcessState();
    LoadSampleSystem();
    SeedRandom(11);
    ScriptedRunWindow again;
    RunQorvin(again);
    EXPECT_EQ(timetable(), first);
}

TEST_F(Qorvin, WeekRemaindersShareOneSlotGroup)
{
    // 数学 and 音乐 with 5 hours each: one lesson of each is left after the slot groups, and they
    // share one slot group, one week each.
    for (int ban = 0; ban < 2; ++ban)
        Sys().BanList[ban].km[Row(ban, maths)].kinds[0].hours = 5;
    RunQorvin(win);
    for (int ban = 0; ban < 2; ++ban) {
        EXPECT_EQ(lessons(ban, maths), 5);
        EXPECT_EQ(lessons(ban, music), 5);
        int shared = 0;
        for (int s = 0; s <= MaxNjs(); s += 2) {
            const QStringList pair{cell(ban, s).km, cell(ban, s + 1).km};
            if (pair.contains(maths) && pair.contains(music))
                ++shared;
        }
        EXPECT_EQ(shared, 1);
    }
    EXPECT_FALSE(win.result.contains(maths));
    EXPECT_FALSE(win.result.contains(music));
}

TEST_F(Qorvin, ALessonInALaterWeekIsNeverOverwritten)
{
    // Class 一班 has three slot groups: Monday period 1 holds 数学 in week 0 and 电脑 in week 1,
    // Tuesday period 1 is empty, Wednesday period 1 holds 数学 in week 1 only. 语文 (two lessons,
    // one slot group) may not stand on Tuesday, and 电脑's teacher teaches 二班 on Tuesday in week 1,
    // so moving Monday's lessons to Tuesday succeeds in week 0 alone. Nothing else has hours left.
    struct Case {
        const char *name;
        std::function<void()> schedule;
    } cases[] = {
        {"whole school", [] {
             ScriptedRunWindow run;
             RunQorvin(run);
         }},
        {"one class", [] { QorvinBan(0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        LoadSampleSystem();
        TimetableSystem &s = Sys();
        for (int slot = 0; slot <= MaxNjs(); ++slot)
            s.DefaultPreset[slot] = NjsToJs(slot) == 1 && NjsToXq(slot) >= 1 && NjsToXq(slot) <= 3 ? kAuto : QString();
        QList<ClassSubject> &rows = s.BanList[0].km;
        const qint16 hours[] = {2, 2, 0, 1};
        for (int r = 0; r < 4; ++r) {
            rows[r].kinds[0].hours = hours[r];
            s.BanList[1].km[r].kinds[0].hours = 0;
        }
        QStringList ts(7 * 7);
        ts[2 + 7] = QStringLiteral("1");
        rows[Row(0, chinese)].ts = ts.join(QLatin1Char('|'));
        SetKb(0, njs(0, 1, 1), Row(0, maths), false, true);
        SetKb(0, njs(1, 1, 1), Row(0, computing), false, true);
        SetKb(0, njs(1, 3, 1), Row(0, maths), false, true);
        SetKb(1, njs(1, 2, 1), Row(1, computing), false, true);

        c.schedule();

        EXPECT_EQ(cell(0, njs(1, 1, 1)).km, computing);
        EXPECT_EQ(cell(0, njs(1, 3, 1)).km, maths);
        EXPECT_EQ(lessons(0, maths), 2);
        EXPECT_EQ(lessons(0, computing), 1);
        EXPECT_EQ(lessons(0, chinese), 0);
    }
}

TEST_F(Qorvin, AFixedPresetWithoutItsSubjectStaysEmptyLockedAndCounted)
{
    // The tight sample fills its ten slot groups exactly; class 一班 keeps its own presets and one
    // more slot group, Monday period 3, names 体育, a subject the class does not have. Week 0 of it
    // holds 语文 from before the run.
    SeedRandom(5);
    LoadTightSample();
    Class &one = Sys().BanList[0];
    one.ownPreset = true;
    for (int slot = 0; slot <= MaxNjs(); ++slot)
        one.kb[slot].preset = Sys().DefaultPreset[slot];
    const QString sport = QStringLiteral("体育");
    SetKb(0, njs(0, 1, 3), Row(0, chinese), false, true);
    for (int zou = 0; zou < 2; ++zou)
        one.kb[njs(zou, 1, 3)].preset = sport;

    RunQorvin(win);

    for (int zou = 0; zou < 2; ++zou) {
        SCOPED_TRACE(zou);
        EXPECT_TRUE(cell(0, njs(zou, 1, 3)).km.isEmpty());
        EXPECT_TRUE(cell(0, njs(zou, 1, 3)).locked);
        EXPECT_EQ(cell(0, njs(zou, 1, 3)).preset, sport);
    }
    EXPECT_EQ(win.log.last(), QStringLiteral("Qorvin完毕！还有1节空课"));
    EXPECT_EQ(win.label, win.log.last());
    EXPECT_EQ(win.result, QStringLiteral("Qorvin完毕！"));
}

TEST(QorvinFindFreeNjs, TheFirstSlotGroupFreeForSchedulingInEveryWeek)
{
    // In the sample system the first slot group free for scheduling is Monday's early period, of
    // kind 早自习: the kind plays no part.
    struct Case {
        const char *name;
        std::function<void()> change;
        int expected[2]; // per class
    } cases[] = {
        {"all free", [] {}, {njs(0, 1, 0), njs(0, 1, 0)}},
        {"a lesson in week 1", [] { SetKb(0, njs(1, 1, 0), Row(0, chinese), false, true); },
         {njs(0, 2, 0), njs(0, 1, 0)}},
        {"a fixed preset in week 1",
         [] {
             Class &one = Sys().BanList[0];
             one.ownPreset = true;
             for (int slot = 0; slot <= MaxNjs(); ++slot)
                 one.kb[slot].preset = Sys().DefaultPreset[slot];
             one.kb[njs(1, 1, 0)].preset = maths;
         },
         {njs(0, 2, 0), njs(0, 1, 0)}},
        {"no slot group free",
         [] {
             for (QString &p : Sys().DefaultPreset)
                 if (!p.isEmpty())
                     p = maths;
         },
         {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        LoadSampleSystem();
        c.change();
        for (int ban = 0; ban < 2; ++ban)
            EXPECT_EQ(FindFreeNjs(ban), c.expected[ban]) << ban;
    }
}

TEST_F(Qorvin, EveryStepNoticesTheClosedWindowAtItsFirstYield)
{
    // The window is closed at the first yield that follows the given step label; the run stops
    // there with that label, keeps its log up to it and writes no result.
    struct Case {
        QString label;
        QString lastLogLine;
    } cases[] = {
        {QStringLiteral("正在安排预设课程..."), QStringLiteral("正在安排预设课程...")},
        {QStringLiteral("正在排一年级一班的课表..."), QStringLiteral("正在排一年级一班的课表...")},
        {QStringLiteral("正在检查一年级二班的课表...."), QStringLiteral("正在检查一年级二班的课表....")},
        {QStringLiteral("正在对课表进行最后的处理...."), QStringLiteral("正在检查一年级二班的课表....")},
        {QStringLiteral("Qorvin完毕！还有50节空课"), QStringLiteral("Qorvin完毕！还有50节空课")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        ResetProcessState();
        SeedRandom(1);
        LoadSampleSystem();
        ScriptedRunWindow run;
        run.onYield = [&](ScriptedRunWindow &w) {
            if (w.label == c.label)
                w.cancel = true;
        };
        RunQorvin(run);
        EXPECT_EQ(run.label, c.label);
        ASSERT_FALSE(run.log.isEmpty());
        EXPECT_EQ(run.log.last(), c.lastLogLine);
        EXPECT_EQ(run.resultWrites, 0);
        EXPECT_FALSE(IsQorvinRunning());
        EXPECT_TRUE(RecLog().isOpen());
    }
}
