/*
 * Tests the main window's Edit-menu clearing commands on one prepared timetable. SetUp builds a
 * merged 音乐 lesson over both classes, a preset 数学 cell, a hand-placed and locked 语文 cell, and the
 * same requirement string on a teacher, a subject, a class subject and a room. It then asserts
 * that the merged and fixed lessons reached the class cells. Each test triggers one command by its
 * action name and checks what survives: clearing automatic lessons, clearing everything, clearing
 * locks, clearing requirements or resetting teacher groups.
 */
#include "model/cellwrites.h"
#include "mainwindowfixture.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QAction>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Cells of the sample's two-week cycle (week 0): Monday's first and second period, Tuesday's first.
constexpr int kHandCell = 16;
// These cell indices address the class timetables directly. NjsToTsIndex turns one of them into
// the merged lesson's own slot index.
constexpr int kMergedCell = 30;
constexpr int kFixedCell = 18;

// The sample with a 音乐 lesson merged over both classes on Monday's second period, a fixed 数学 in
// the school preset on Tuesday's first period, 语文 placed by hand and locked on Monday's first
// period, and requirements on a teacher, a subject, a class subject and the room.
class EditCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        TimetableSystem &s = Sys();
        MergedLesson &m = s.HbList[0];
        m.km = QStringLiteral("音乐");
        m.teas = QStringList({QStringLiteral("Fesko")});
        m.bans = QStringList({QStringLiteral("一年级一班"), QStringLiteral("一年级二班")});
        m.zou = -1;
        // The merged lesson keeps one entry per slot, 7 * KeJsCount in all, with zero meaning not
        // scheduled. Only the slot of kMergedCell is marked.
        m.kb = QList<qint16>(7 * s.KeJsCount, 0);
        m.kb[NjsToTsIndex(kMergedCell)] = 1;
        // ReWriteTsKe writes the merged lesson into the class cells; the asserts at the end of
        // SetUp check that class 1 got 音乐 with hb 1.
        ReWriteTsKe();
        // The fixed cell is entered both in the school preset and in class 0's own preset before
        // it is placed and locked.
        s.DefaultPreset[kFixedCell] = QStringLiteral("数学");
        s.BanList[0].kb[kFixedCell].preset = QStringLiteral("数学");
        SetKb(0, kFixedCell, test::Row(0, QStringLiteral("数学")), true, true);
        s.BanList[0].kb[kFixedCell].locked = true;
        SetKb(0, kHandCell, test::Row(0, QStringLiteral("语文")), false, true);
        s.BanList[0].kb[kHandCell].locked = true;

        // All five owners get the same requirement string, so each test can tell exactly which
        // ones a command clears.
        const QString forbidden = QStringLiteral("1|1|1");
        s.TeaList[FindTea(QStringLiteral("Odrin"))].ts = forbidden;
        s.GpList[FindGp(QStringLiteral("语文"))].kmTs = forbidden;
        s.GpList[FindGp(QStringLiteral("语文"))].teaTs = forbidden;
        s.BanList[1].km[test::Row(1, QStringLiteral("数学"))].ts = forbidden;
        s.ClassRomList[FindClassRom(QStringLiteral("微机室"))].ts = forbidden;
        // The group is checked later by the reset test, which expects it to come back empty.
        s.TeaList[FindTea(QStringLiteral("Wemba"))].gps = QStringLiteral("数学组");

        ASSERT_EQ(s.BanList[1].kb[kMergedCell].km, QStringLiteral("音乐"));
        ASSERT_EQ(s.BanList[1].kb[kMergedCell].hb, 1);
        ASSERT_EQ(s.BanList[0].kb[kFixedCell].km, QStringLiteral("数学"));
    }

    // This is a shorthand for reading a class cell of the live timetable system after a command
    // has run.
    static const Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
};

} // namespace

TEST_F(EditCommands, ClearAutoKeepsLockedFixedAndMergedLessons)
{
    // Unlocking the hand cell lets the command remove it. Class 1 also gets an unlocked 数学 in the
    // same slot, which must go too.
    Sys().BanList[0].kb[kHandCell].locked = false;
    SetKb(1, kHandCell, test::Row(1, QStringLiteral("数学")), false, true);
    main->command(QStringLiteral("Menu_E_ClearaAuto"))->trigger();
    EXPECT_EQ(cell(0, kHandCell).km, QString());
    EXPECT_EQ(cell(1, kHandCell).km, QString());
    EXPECT_EQ(cell(0, kFixedCell).km, QStringLiteral("数学"));
    EXPECT_EQ(cell(1, kMergedCell).km, QStringLiteral("音乐"));
    // The command runs without asking the user anything.
    EXPECT_TRUE(test::services().questions.isEmpty());
}

TEST_F(EditCommands, ClearAllEmptiesEveryTimetableButKeepsTheMergedLessons)
{
    main->command(QStringLiteral("Menu_E_ClearAll"))->trigger();
    const TimetableSystem &s = Sys();
    for (int ban = 0; ban < 2; ++ban) {
        EXPECT_FALSE(s.BanList[ban].ownPreset);
        for (const Cell &c : s.BanList[ban].kb) {
            EXPECT_EQ(c.km, QString());
            EXPECT_EQ(c.hb, 0);
            EXPECT_FALSE(c.locked);
        }
    }
    for (const Teacher &t : s.TeaList) {
        // Every teacher slot goes back to -1, and every merged marker to 0.
        EXPECT_EQ(t.kb, QList<qint16>(t.kb.size(), -1)) << t.name.toStdString();
        EXPECT_EQ(t.hb, QList<qint16>(t.hb.size(), 0)) << t.name.toStdString();
    }
    const MergedLesson &m = s.HbList[0];
    EXPECT_EQ(m.km, QStringLiteral("音乐"));
    EXPECT_EQ(m.bans.size(), 2);
    EXPECT_EQ(m.kb, QList<qint16>(m.kb.size(), 0));
    EXPECT_EQ(m.zou, -1);
    // The preset slot that held 数学 becomes kAuto, so no subject name is left anywhere in the
    // preset.
    EXPECT_EQ(s.DefaultPreset[kFixedCell], kAuto);
    EXPECT_EQ(s.DefaultPreset[0], QString()) << "a slot without lessons stays without lessons";
    EXPECT_FALSE(s.DefaultPreset.contains(QStringLiteral("数学")));
}

TEST_F(EditCommands, ClearLocksKeepsFixedAndMergedCellsLocked)
{
    main->command(QStringLiteral("Menu_E_ClearLock"))->trigger();
    EXPECT_FALSE(cell(0, kHandCell).locked);
    EXPECT_EQ(cell(0, kHandCell).km, QStringLiteral("语文"));
    EXPECT_TRUE(cell(0, kFixedCell).locked);
    EXPECT_TRUE(cell(1, kMergedCell).locked);
}

TEST_F(EditCommands, ClearRequirementsKeepsTheRoomsAndTheMergedRecords)
{
    main->command(QStringLiteral("Menu_E_ClearTS"))->trigger();
    const TimetableSystem &s = Sys();
    EXPECT_EQ(s.TeaList[FindTea(QStringLiteral("Odrin"))].ts, QString());
    EXPECT_EQ(s.GpList[FindGp(QStringLiteral("语文"))].kmTs, QString());
    EXPECT_EQ(s.GpList[FindGp(QStringLiteral("语文"))].teaTs, QString());
    EXPECT_EQ(s.BanList[1].km[test::Row(1, QStringLiteral("数学"))].ts, QString());
    EXPECT_EQ(s.ClassRomList[FindClassRom(QStringLiteral("微机室"))].ts, QStringLiteral("1|1|1"));
    // Clearing requirements also removes the merged lesson from the class and teacher cells, yet
    // the HbList record and the hand-placed 语文 remain.
    EXPECT_EQ(cell(0, kMergedCell).km, QString());
    EXPECT_EQ(cell(1, kMergedCell).hb, 0);
    EXPECT_EQ(s.TeaList[FindTea(QStringLiteral("Fesko"))].kb[kMergedCell], -1);
    EXPECT_EQ(s.HbList[0].km, QStringLiteral("音乐"));
    EXPECT_EQ(cell(0, kHandCell).km, QStringLiteral("语文"));
}

TEST_F(EditCommands, ResetTeacherGroupsReportsItIsDone)
{
    main->command(QStringLiteral("Menu_E_RestTgp"))->trigger();
    EXPECT_EQ(Sys().TeaList[FindTea(QStringLiteral("Wemba"))].gps, QString());
    // The command reports completion with exactly one message and no other.
    EXPECT_EQ(test::services().messages, QStringList({QStringLiteral("设置完毕！")}));
}
