/*
 * Tests the KBTS slot panel, which shows one row per week of a class's timetable slot (lock, week,
 * lesson, teacher, room, preset, kind), a title naming class, weekday and period, and a text
 * listing any merged lesson. Each test sets the class with setBan and the slot with setNjs, or
 * redraws with ReWrite, then reads the label texts, their positions in twips converted to pixels,
 * and the signals that clicks on the title and teacher labels emit. The fixture loads the sample
 * system, puts 语文 in week 1 of Monday period 1 and locks week 2 of that slot.
 */
#include "model/cellwrites.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/widgets/twips.h"
#include "support/fixtures.h"
#include "views/kbts.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

constexpr int kMon1 = 16; // Monday, period 1 (第一节), week 1; 17 is week 2

// The texts of week row i: lock, week, course, teacher, room, preset, kind.
QStringList rowTexts(const KBTS &panel, int i)
{
    const KBTS::Row &r = panel.row(i);
    return {r.lock->text(), r.zou->text(), r.km->text(), r.tea->text(), r.room->text(), r.set->text(), r.xz->text()};
}

class SlotPanel : public testing::Test {
public:
    void SetUp() override
    {
        LoadSampleSystem();
        SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true);
        // The locked, empty second week is what gives row 1 its "锁定" text and blank lesson and
        // teacher.
        Sys().BanList[0].kb[kMon1 + 1].locked = true;
    }

    // A merged lesson of 数学 for 一班 and 二班 at Monday period 1, taught by Wemba and Fesko.
    MergedLesson &addMerged(int zou, QStringList bans = {QStringLiteral("一年级一班"), QStringLiteral("一年级二班")})
    {
        // Only the HbList record is built here; the class cells are marked below, so a test can
        // name classes in the record that differ from the cells marked.
        MergedLesson m;
        m.teas = {QStringLiteral("Wemba"), QStringLiteral("Fesko")};
        m.bans = bans;
        m.km = QStringLiteral("数学");
        m.zou = static_cast<qint16>(zou);
        // The record's kb holds one flag per weekday and period, without the week, so kMon1 / 2
        // addresses Monday period 1 in it.
        m.kb = QList<qint16>(7 * 7, 0);
        m.kb[kMon1 / 2] = 1;
        Sys().HbList << m;
        for (int k = 0; k < 2; ++k) {
            // A zou of -1 marks the cells of both weeks as merged; otherwise only week zou's cell
            // gets km, teachers and hb set.
            if (zou >= 0 && zou != k)
                continue;
            Cell &cell = Sys().BanList[0].kb[kMon1 + k];
            cell.km = m.km;
            cell.tea = QStringLiteral("Wemba Fesko");
            cell.hb = 1;
        }
        // A reference into HbList, which stays valid only until that list changes.
        return Sys().HbList.last();
    }

    KBTS panel;
};

} // namespace

TEST_F(SlotPanel, OneRowPerWeek)
{
    // Until a class's slot is shown (a teacher's free slot shows none) the title names no slot.
    EXPECT_EQ(panel.title()->text(), QString());
    panel.setBan(-1);
    panel.ReWrite();
    EXPECT_EQ(panel.title()->text(), QString());
    panel.setBan(0);
    panel.setNjs(kMon1);
    EXPECT_EQ(panel.title()->text(), QStringLiteral("一年级一班 星期一 第一节"));
    ASSERT_EQ(panel.rowCount(), 2);
    EXPECT_EQ(rowTexts(panel, 0), QStringList({"", "第1周", "语文", "Odrin", "", "自动", "正课"}));
    EXPECT_EQ(rowTexts(panel, 1), QStringList({"锁定", "第2周", "", "", "", "自动", "正课"}));
    EXPECT_TRUE(panel.teacherIsLink(0));
    EXPECT_EQ(panel.row(0).tea->toolTip(), QStringLiteral("可以在这里击左键或者右键打开课表窗口。"));
    EXPECT_EQ(panel.row(1).tea->toolTip(), QString()) << "an empty teacher text gets no tooltip";
    // Rows start 480 twips down and stand 375 twips apart, so row 1 is at 480 + 375.
    EXPECT_EQ(panel.row(1).zou->y(), TwipsToPx(480 + 375));
    EXPECT_TRUE(panel.mergedText()->isHidden());

    panel.setNjs(kMon1 + 1);
    EXPECT_EQ(rowTexts(panel, 0)[2], QStringLiteral("语文")) << "any week of the slot gives the same panel";

    // Slot 2 is an 早自习 period, and the kind column follows the period rather than the lesson.
    panel.setNjs(2); // 早自习
    EXPECT_EQ(rowTexts(panel, 0)[6], QStringLiteral("早自习"));
}

TEST_F(SlotPanel, NoClassKeepsTheTitleAndShowsOnlyTheWeeks)
{
    panel.setNjs(kMon1);
    panel.setBan(-1);
    EXPECT_EQ(panel.title()->text(), QStringLiteral("一年级一班 星期一 第一节"));
    EXPECT_EQ(rowTexts(panel, 0), QStringList({"", "第1周", "", "", "", "", ""}));
    EXPECT_TRUE(panel.mergedText()->isHidden());

    // An index past the class list keeps the last title and blanks the lesson columns, yet the
    // kind column still fills.
    panel.setBan(99); // beyond the class list: the title stays, the kind is shown
    EXPECT_EQ(panel.title()->text(), QStringLiteral("一年级一班 星期一 第一节"));
    EXPECT_EQ(rowTexts(panel, 0), QStringList({"", "第1周", "", "", "", "", "正课"}));
}

TEST_F(SlotPanel, MergedLessons)
{
    const QString everyWeek = QStringLiteral("所有周 由以下班合上这一节课：\r\n    一年级一班\r\n    一年级二班\r\n"
                                             "    合课教师：Wemba,Fesko\r\n");
    struct Case {
        const char *what;
        int zou;
        QStringList bans;
        QString text;
        QList<bool> merged; // per row
    } cases[] = {
        {"every week, listed once", -1, {QStringLiteral("一年级一班"), QStringLiteral("一年级二班")}, everyWeek,
         {true, true}},
        {"week 2 only", 1, {QStringLiteral("一年级二班"), QStringLiteral("一年级一班")},
         QStringLiteral("第2周 由以下班合上这一节课：\r\n    一年级二班\r\n    一年级一班\r\n    合课教师：Wemba,Fesko\r\n"),
         {false, true}},
        {"the class named twice", -1, {QStringLiteral("一年级一班"), QStringLiteral("一年级一班")},
         QStringLiteral("所有周 由以下班合上这一节课：\r\n    一年级一班\r\n    一年级一班\r\n    合课教师：Wemba,Fesko\r\n")
             .repeated(2),
         {true, true}},
        {"a record of other classes", -1, {QStringLiteral("一年级二班")}, QString(), {true, true}},
    };
    for (const Case &c : cases) {
        // Re-running SetUp reloads the sample system, so each case starts without the previous
        // case's merged record; the panel itself is kept.
        SetUp();
        addMerged(c.zou, c.bans);
        // Showing slot 0 first means the panel is redrawn for kMon1 rather than left as it was.
        panel.setNjs(0);
        panel.setNjs(kMon1);
        EXPECT_FALSE(panel.mergedText()->isHidden()) << c.what;
        EXPECT_EQ(panel.mergedText()->text(), c.text) << c.what;
        // The merged text stands below both week rows: 500 + 375 × 2 twips.
        EXPECT_EQ(panel.mergedText()->y(), TwipsToPx(500 + 375 * 2)) << c.what;
        for (int i = 0; i < 2; ++i) {
            // A row counts as merged when its cell has hb set, even where the record names other
            // classes and the text stays empty.
            EXPECT_EQ(panel.row(i).set->text().endsWith(QStringLiteral(" 合班")), c.merged[i]) << c.what << i;
            EXPECT_EQ(panel.teacherIsLink(i), !c.merged[i]) << c.what << i;
        }
    }
}

TEST_F(SlotPanel, ShorterCycleLeavesTheExtraRowEmpty)
{
    Sys().ZouCount = 3;
    // With three weeks the panel builds three rows; cutting the cycle back to two keeps the third
    // row but blanks all its texts.
    panel.setNjs(kMon1);
    ASSERT_EQ(panel.rowCount(), 3);
    Sys().ZouCount = 2;
    panel.ReWrite();
    EXPECT_EQ(panel.rowCount(), 3);
    EXPECT_EQ(rowTexts(panel, 2), QStringList({"", "", "", "", "", "", ""}));
}

TEST_F(SlotPanel, Links)
{
    // One spy per signal, so each click can be matched to the view or pop-up it asks for.
    QSignalSpy classViews(&panel, &KBTS::showClassView);
    QSignalSpy teacherViews(&panel, &KBTS::showTeacherView);
    QSignalSpy classPopUps(&panel, &KBTS::popUpClass);
    QSignalSpy teacherPopUps(&panel, &KBTS::popUpTeacher);

    QTest::mouseClick(panel.title(), Qt::LeftButton);
    QTest::mouseClick(panel.title(), Qt::RightButton);
    EXPECT_EQ(classViews.count(), 0) << "before the first redraw the title names no class";
    EXPECT_EQ(classPopUps.count(), 0);

    panel.setNjs(kMon1);
    QTest::mouseClick(panel.title(), Qt::LeftButton);
    QTest::mouseClick(panel.title(), Qt::RightButton);
    QTest::mouseClick(panel.row(0).tea, Qt::LeftButton);
    QTest::mouseClick(panel.row(0).tea, Qt::RightButton);
    QTest::mouseClick(panel.row(1).tea, Qt::LeftButton); // empty: no link
    ASSERT_EQ(classViews.count(), 1);
    EXPECT_EQ(classViews[0][0].toString(), QStringLiteral("一年级一班"));
    EXPECT_EQ(classPopUps[0][0].toInt(), 0);
    ASSERT_EQ(teacherViews.count(), 1);
    EXPECT_EQ(teacherViews[0][0].toString(), QStringLiteral("Odrin"));
    EXPECT_EQ(teacherPopUps[0][0].toInt(), FindTea(QStringLiteral("Odrin")));

    // Without a class the title still names the last one; its pop-up shows that class.
    panel.setBan(-1);
    // After setBan(-1) the title keeps naming class 0, and its right click still sends index 0.
    QTest::mouseClick(panel.title(), Qt::RightButton);
    EXPECT_EQ(classPopUps.last()[0].toInt(), 0);

    panel.setBan(0);
    // Merging both weeks turns row 0's teachers into plain text, so the left click adds no
    // showTeacherView signal.
    addMerged(-1);
    panel.ReWrite();
    QTest::mouseClick(panel.row(0).tea, Qt::LeftButton);
    EXPECT_EQ(teacherViews.count(), 1) << "a merged row's teachers are no link";
}
