#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm2.h"
#include "pickers/selectkm3.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/kbgridmenu.h"

#include <QAction>
#include <QHash>
#include <QListWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }

const QString kAskOwnPreset = text(
    "现在使用的是系统默认预设课表，要解锁这种课，必须使用自定义预设课表，现在是否开始使用自定义预设课表？");
const QString kMsgMerged = text("请删除这里的合班课设置再进行这个操作！");

// A class or teacher grid as the menu sees it: the class of each cell follows the model as the real
// grid's does, and the padlocks start as the cells' locks (any week's in the merged scope).
class FakeGrid : public KBGridMenuHost {
public:
    int teaIndex = -1;
    int banIndex = 0;
    int zou = 1;
    int mode = 0;
    mutable QHash<int, bool> padlocks;
    int rewrites = 0;

    int tea() const override { return teaIndex; }
    int ban() const override { return teaIndex < 0 ? banIndex : -1; }
    int DispZou() const override { return zou; }
    int DispLR() const override { return mode; }
    int cellBan(int s) const override
    {
        if (teaIndex < 0)
            return banIndex;
        const Teacher &t = Sys().TeaList[teaIndex];
        return s >= 0 && s < t.kb.size() ? t.kb[s] : -1;
    }
    bool lockMark(int s) const override
    {
        if (padlocks.contains(s))
            return padlocks[s];
        const int weeks = zou == 0 ? Sys().ZouCount : 1;
        for (int k = 0; k < weeks; ++k)
            if (cellBan(s + k) >= 0 && cell(cellBan(s + k), s + k).locked)
                return true;
        return false;
    }
    void setLockMark(int s, bool locked) override { padlocks[s] = locked; }
    void ReWrite() override { ++rewrites; }
};

struct States {
    bool selectOn, clearOn, isSetOn, isSetChecked, lockOn, lockChecked, haveClassOn, haveClassChecked;
    bool operator==(const States &) const = default;
};

void PrintTo(const States &s, std::ostream *os)
{
    *os << "select " << s.selectOn << " clear " << s.clearOn << " isSet " << s.isSetOn << '/' << s.isSetChecked
        << " lock " << s.lockOn << '/' << s.lockChecked << " haveClass " << s.haveClassOn << '/'
        << s.haveClassChecked;
}

States states(const KBGridMenu &m)
{
    return {m.Menu_R_Select()->isEnabled(), m.Menu_R_Clear()->isEnabled(),     m.Menu_R_IsSet()->isEnabled(),
            m.Menu_R_IsSet()->isChecked(),  m.Menu_R_Lock()->isEnabled(),      m.Menu_R_Lock()->isChecked(),
            m.Menu_R_HaveClass()->isEnabled(), m.Menu_R_HaveClass()->isChecked()};
}

// Picks the named item in the next picker to show, or closes it without a pick (nullptr).
template <typename Picker>
void pickInNext(const char *item)
{
    test::WhenModal<Picker>([item](Picker &p) {
        if (!item) {
            p.close();
            return;
        }
        const QList<QListWidgetItem *> found = p.ListView1()->findItems(text(item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item;
        p.pointAt(found[0]);
        p.Menu_R_select_Click();
    });
}

// The sample system (two weeks, lessons Monday to Friday, every slot "自动" in the school's preset
// timetable, which both classes follow); c is Monday, period 1, week 0.
class GridMenu : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        c = Slot(1, 1, 0);
        RecLog().Clear();
    }
    void place(int ban, int njs, const char *km) { SetKb(ban, njs, Row(ban, text(km)), false, true); }
    void ownPresets(int ban)
    {
        Class &k = Sys().BanList[ban];
        for (int i = 0; i < k.kb.size(); ++i)
            k.kb[i].preset = Sys().DefaultPreset[i];
        k.ownPreset = true;
    }
    QList<RecEntry> logged() const { return RecLog().entries().mid(1); }

    FakeGrid grid;
    KBGridMenu menu{grid, nullptr};
    int c = 0;
};

TEST_F(GridMenu, StatesFollowTheCellsPresetAndLock)
{
    place(0, c, "语文");
    menu.prepare(c);
    EXPECT_EQ(states(menu), (States{true, true, true, false, true, false, true, true})) << "自动 with a lesson";
    EXPECT_EQ(menu.MenuCell(), c);

    Sys().DefaultPreset[c] = text("语文");
    cell(0, c).locked = true;
    menu.prepare(c);
    EXPECT_EQ(states(menu), (States{true, true, true, true, true, true, true, true})) << "fixed and locked";

    Sys().DefaultPreset[c] = QString();
    menu.prepare(c);
    EXPECT_EQ(states(menu), (States{false, false, false, false, false, false, true, false})) << "no lessons";

    // A teacher's free slot: 选课 stays enabled as designed, also after a class view disabled it.
    grid.teaIndex = FindTea(text("Wemba"));
    menu.prepare(Slot(2, 1, 0));
    EXPECT_EQ(states(menu), (States{true, false, false, false, false, false, true, false})) << "teacher free";
}

TEST_F(GridMenu, TheOwnPresetQuestionNoChangesNothingYesCopiesTheSchoolsPresets)
{
    Sys().DefaultPreset[c] = text("数学");
    place(0, c, "数学");
    menu.prepare(c);

    test::services().answers = {Answer::No};
    menu.Menu_R_Clear_Click();
    EXPECT_EQ(test::services().questions, QStringList({kAskOwnPreset}));
    EXPECT_EQ(cell(0, c).km, text("数学"));
    EXPECT_FALSE(Sys().BanList[0].ownPreset);
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_EQ(grid.rewrites, 0);

    test::services().answers = {Answer::Yes};
    menu.Menu_R_Clear_Click();
    EXPECT_TRUE(Sys().BanList[0].ownPreset);
    const int other = Slot(3, 4, 1);
    EXPECT_EQ(cell(0, other).preset, Sys().DefaultPreset[other]);
    EXPECT_EQ(cell(0, Slot(1, 0, 0)).preset, QString()) << "Sunday has no lessons";
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(GetPreset(0, c), kAuto);
    EXPECT_EQ(grid.rewrites, 1);
    // Class 1 was not asked about and keeps following the school.
    EXPECT_FALSE(Sys().BanList[1].ownPreset);
}

TEST_F(GridMenu, ClearOnAFreeSlotAsksNothingAndIsOneOperation)
{
    place(0, c, "语文");
    place(0, c + 1, "数学");
    grid.zou = 0;
    menu.prepare(c);
    menu.Menu_R_Clear_Click();
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(cell(0, c + 1).km, QString());
    const QList<RecEntry> log = logged();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].DqPoint, 0);
    EXPECT_EQ(log[1].DqPoint, 1);
    EXPECT_EQ(log[1].OldKmC, text("数学"));
}

TEST_F(GridMenu, SelectWritesThePickedLesson)
{
    place(0, c, "语文");
    menu.prepare(c);
    pickInNext<SelectKM2>("电脑");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(0, c).km, text("电脑"));
    EXPECT_EQ(cell(0, c).tea, text("Yunda"));
    EXPECT_EQ(grid.rewrites, 1);
    ASSERT_EQ(logged().size(), 1);
    EXPECT_EQ(logged()[0].KmC, text("电脑"));
    EXPECT_EQ(logged()[0].OldKmC, text("语文"));

    // In the merged scope the lesson goes into every week.
    grid.zou = 0;
    pickInNext<SelectKM2>("音乐");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(0, c).km, text("音乐"));
    EXPECT_EQ(cell(0, c + 1).km, text("音乐"));
}

TEST_F(GridMenu, APickerClosedWithoutAChoiceLeavesTheCellAlone)
{
    // A fixed lesson of the class's own preset, locked, and a cell holding a text that is no
    // subject of the class: writing back what the picker was given would change both.
    ownPresets(0);
    SetKb(0, c, Row(0, text("数学")), true, true);
    cell(0, c).locked = true;
    const int other = Slot(2, 1, 0);
    cell(0, other).km = text("班会");

    for (int slot : {c, other}) {
        const Cell before = cell(0, slot);
        menu.prepare(slot);
        pickInNext<SelectKM2>(nullptr);
        menu.Menu_R_Select_Click();
        EXPECT_EQ(cell(0, slot).km, before.km);
        EXPECT_EQ(cell(0, slot).preset, before.preset);
        EXPECT_EQ(cell(0, slot).locked, before.locked);
    }
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(GridMenu, SelectInThePresetView)
{
    grid.mode = 4;
    // A class that follows the school's presets: a message, then an ordinary lesson.
    menu.prepare(c);
    pickInNext<SelectKM2>("数学");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(test::services().messages,
              QStringList({text("你不可以设置这个班的预设课表！如果要设置，请勾上“自定义预设课表”，\r\n"
                                "否则，请在系统设置里修改系统默认的预设课表。")}));
    EXPECT_EQ(cell(0, c).km, text("数学"));
    EXPECT_EQ(cell(0, c).preset, kAuto);
    EXPECT_FALSE(Sys().BanList[0].ownPreset);

    // With its own presets the pick becomes the slot's fixed lesson; "清空" makes a slot without
    // lessons.
    test::services().clear();
    ownPresets(0);
    pickInNext<SelectKM2>("语文");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(0, c).km, text("语文"));
    EXPECT_EQ(cell(0, c).preset, text("语文"));
    pickInNext<SelectKM2>("清空");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(cell(0, c).preset, QString());
    EXPECT_TRUE(test::services().messages.isEmpty());
}

TEST_F(GridMenu, SelectOnASlotWithoutLessonsOutsideThePresetView)
{
    Sys().DefaultPreset[c] = QString();
    menu.prepare(c);
    pickInNext<SelectKM2>("数学");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(test::services().messages, QStringList({text("请在“预设”视图完成这个操作！")}));
    EXPECT_EQ(cell(0, c).km, QString());
}

TEST_F(GridMenu, AMergedLessonInAnyWeekRefusesEveryCommand)
{
    place(0, c, "语文");
    cell(0, c + 1).hb = 1;
    grid.zou = 0;
    const Cell before = cell(0, c);
    menu.prepare(c);
    {
        test::NoModal noPicker;
        menu.Menu_R_Select_Click();
    }
    menu.Menu_R_Clear_Click();
    menu.Menu_R_IsSet_Click();
    menu.Menu_R_Lock_Click();
    menu.Menu_R_HaveClass_Click();
    EXPECT_EQ(test::services().messages, QStringList(5, kMsgMerged));
    EXPECT_EQ(cell(0, c).km, before.km);
    EXPECT_EQ(cell(0, c).locked, before.locked);
    EXPECT_EQ(cell(0, c).preset, before.preset);
}

TEST_F(GridMenu, SelectInATeachersView)
{
    grid.teaIndex = FindTea(text("Wemba"));
    const int free = Slot(2, 1, 0);
    menu.prepare(free);
    pickInNext<SelectKM3>("一年级二班 数学");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(1, free).km, text("数学"));
    EXPECT_EQ(cell(0, free).km, QString());

    // "清空" gives no class: nothing is written.
    pickInNext<SelectKM3>("清空");
    menu.Menu_R_Select_Click();
    EXPECT_EQ(cell(1, free).km, text("数学"));
    EXPECT_EQ(grid.rewrites, 1);
}

TEST_F(GridMenu, HaveClassSwitchesBetweenLessonsAndNone)
{
    // Without lessons: the question, then the slot is free for scheduling.
    Sys().DefaultPreset[c] = QString();
    menu.prepare(c);
    menu.Menu_R_HaveClass_Click();
    EXPECT_EQ(test::services().questions, QStringList({kAskOwnPreset}));
    EXPECT_EQ(GetPreset(0, c), kAuto);

    // With lessons: the lesson goes and the slot has none; the class has its own presets now.
    place(0, c, "语文");
    menu.prepare(c);
    menu.Menu_R_HaveClass_Click();
    EXPECT_EQ(test::services().questions.size(), 1);
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(GetPreset(0, c), QString());
    EXPECT_EQ(grid.rewrites, 2);
}

TEST_F(GridMenu, HaveClassTurningLessonsOnKeepsAWeekThatHasThem)
{
    ownPresets(0);
    cell(0, c).preset = QString();
    place(0, c + 1, "语文");
    grid.zou = 0;
    menu.prepare(c);
    EXPECT_FALSE(menu.Menu_R_HaveClass()->isChecked());
    menu.Menu_R_HaveClass_Click();
    EXPECT_EQ(cell(0, c).preset, kAuto);
    EXPECT_EQ(cell(0, c + 1).km, text("语文"));
}

TEST_F(GridMenu, PresetOnFixesTheWeeksThatHoldALesson)
{
    ownPresets(0);
    place(0, c, "语文");
    grid.zou = 0;
    menu.prepare(c);
    menu.Menu_R_IsSet_Click();
    EXPECT_EQ(cell(0, c).preset, text("语文"));
    EXPECT_TRUE(cell(0, c).locked);
    EXPECT_TRUE(grid.padlocks.value(c));
    EXPECT_EQ(cell(0, c + 1).preset, kAuto);
    EXPECT_FALSE(cell(0, c + 1).locked);
    EXPECT_FALSE(grid.padlocks.contains(c + 1));
    EXPECT_EQ(grid.rewrites, 0);
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(GridMenu, PresetOffAndUnlockFreeOnlyWeeksWithLessons)
{
    // Week 0 holds the fixed, locked lesson 数学; week 1 of the slot has no lessons.
    ownPresets(0);
    SetKb(0, c, Row(0, text("数学")), true, true);
    cell(0, c).locked = true;
    cell(0, c + 1).preset = QString();
    grid.zou = 0;

    menu.prepare(c);
    menu.Menu_R_IsSet_Click();
    EXPECT_EQ(cell(0, c).preset, kAuto);
    EXPECT_FALSE(cell(0, c).locked);
    EXPECT_EQ(cell(0, c).km, text("数学"));
    EXPECT_EQ(cell(0, c + 1).preset, QString());

    cell(0, c).preset = text("数学");
    cell(0, c).locked = true;
    grid.padlocks.clear();
    menu.prepare(c);
    menu.Menu_R_Lock_Click();
    EXPECT_EQ(cell(0, c).preset, kAuto);
    EXPECT_FALSE(cell(0, c).locked);
    EXPECT_EQ(cell(0, c + 1).preset, QString());
}

TEST_F(GridMenu, LockTwiceLocksAndUnlocks)
{
    place(0, c, "语文");
    menu.prepare(c);
    menu.Menu_R_Lock_Click();
    EXPECT_TRUE(cell(0, c).locked);
    EXPECT_TRUE(grid.padlocks.value(c));
    menu.prepare(c);
    menu.Menu_R_Lock_Click();
    EXPECT_FALSE(cell(0, c).locked);
    EXPECT_FALSE(grid.padlocks.value(c));
    EXPECT_TRUE(test::services().questions.isEmpty());

    // Unlocking a fixed preset of the school's timetable asks first.
    Sys().DefaultPreset[c] = text("语文");
    cell(0, c).locked = true;
    grid.padlocks.clear();
    test::services().answers = {Answer::No};
    menu.prepare(c);
    menu.Menu_R_Lock_Click();
    EXPECT_EQ(test::services().questions, QStringList({kAskOwnPreset}));
    EXPECT_TRUE(cell(0, c).locked);
    menu.Menu_R_Lock_Click();
    EXPECT_FALSE(cell(0, c).locked);
    EXPECT_EQ(GetPreset(0, c), kAuto);
}

// Wemba teaches class 0 in week 0 and class 1 in week 1 of one slot; each class has 语文 by Odrin
// in the other week.
class TeacherGridMenu : public GridMenu {
protected:
    void SetUp() override
    {
        GridMenu::SetUp();
        place(0, c, "数学");
        place(1, c + 1, "数学");
        place(1, c, "语文");
        grid.teaIndex = FindTea(text("Wemba"));
        grid.zou = 0;
    }
};

TEST_F(TeacherGridMenu, ClearActsOnTheClassOfEachWeek)
{
    place(0, c + 1, "语文");
    menu.prepare(c);
    menu.Menu_R_Clear_Click();
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(cell(1, c + 1).km, QString());
    EXPECT_EQ(cell(0, c + 1).km, text("语文"));
    EXPECT_EQ(cell(1, c).km, text("语文"));
    EXPECT_EQ(logged().size(), 2);
}

TEST_F(TeacherGridMenu, HaveClassActsOnTheWeeksTheTeacherTeaches)
{
    // Week 1 free: only week 0's class changes.
    SetKb(1, c + 1, kKmAuto, false, true);
    place(0, c + 1, "语文");
    menu.prepare(c);
    ASSERT_TRUE(menu.Menu_R_HaveClass()->isChecked());
    menu.Menu_R_HaveClass_Click();
    EXPECT_EQ(test::services().questions, QStringList({kAskOwnPreset}));
    EXPECT_EQ(cell(0, c).km, QString());
    EXPECT_EQ(GetPreset(0, c), QString());
    EXPECT_EQ(cell(0, c + 1).km, text("语文"));
    EXPECT_EQ(GetPreset(0, c + 1), kAuto);
    EXPECT_FALSE(Sys().BanList[1].ownPreset);

    // Free in every week: nothing at all.
    test::services().clear();
    const int rewrites = grid.rewrites;
    menu.prepare(c);
    menu.Menu_R_HaveClass_Click();
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_EQ(grid.rewrites, rewrites);
}

} // namespace
} // namespace velmora
