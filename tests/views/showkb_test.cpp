/*
 * Tests the pop-up timetable window for one class or one teacher: its captions, its button
 * colours, the cell texts for each display mode and week, the layout in twips, the text colours
 * and how it copes with a shortened cycle or an empty system. Each test starts from the sample
 * system loaded by the fixture and places lessons with SetKb. It then picks teacher or class, week
 * and mode through show() and reads the labels back. Clicks go through the window's own click
 * methods, so the week and mode fields and the button colours change together.
 */
#include "model/cellwrites.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "support/screenshot.h"
#include "views/showkb.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }

constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kBar = 0xC0FFFF;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kButtonFace = 0x8000000F;

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest pixel; e.g. 2880 + 2 *
// 495 = 3870 twips gives 258 px.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The sample system (7 periods, Monday to Friday, two weeks). Class 0 has 数学 in week 0 and 语文
// in week 1 on Monday, period 1; 语文 in both weeks on Monday, period 2; 电脑 (room 微机室) on
// Tuesday, period 1, week 0.
class PopUp : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        place(0, Slot(1, 1, 0), "数学");
        place(0, Slot(1, 1, 1), "语文");
        place(0, Slot(2, 1, 0), "语文");
        place(0, Slot(2, 1, 1), "语文");
        place(0, Slot(1, 2, 0), "电脑");
    }
    static void place(int ban, int njs, const char *km) { SetKb(ban, njs, Row(ban, text(km)), false, true); }
    // Cell labels run row by row with 7 columns per period, so period 1 and column 1 is label 7 *
    // 1 + 1 = 8.
    static QLabel *cellOf(const ShowKB &w, int js, int xq) { return w.LabKB(7 * js + xq); }
    // A teacher of -1 shows the class's table, and a week of -1 merges all weeks. ReWrite comes
    // last so that the week and mode set just before it are drawn.
    static void show(ShowKB &w, int tea, int ban, int zou = -1, int mode = 0)
    {
        w.setShown(tea, ban);
        w.DispZou = zou;
        w.DispLR = mode;
        w.ReWrite();
    }

    // The index of the sample teacher named Wemba in the teacher list.
    int wemba() const { return FindTea(text("Wemba")); }
};

TEST_F(PopUp, CaptionsAndButtonsOfAClassAndATeacher)
{
    ShowKB w;
    show(w, -1, 0);
    EXPECT_EQ(w.windowTitle(), text("一年级一班的课表"));
    EXPECT_EQ(w.Command2(1)->text(), text("教师"));
    EXPECT_EQ(w.Command2(3)->text(), text("全部"));
    ASSERT_EQ(w.ComZouCount(), 3);
    EXPECT_EQ(w.ComZou(0)->text(), text("全部"));
    EXPECT_EQ(w.ComZou(1)->text(), text("1周"));
    EXPECT_EQ(w.ComZou(2)->text(), text("2周"));
    // The week buttons start at 2880 twips and are 495 twips apart.
    EXPECT_EQ(w.ComZou(2)->x(), px(2880 + 2 * 495));
    EXPECT_EQ(ShowKB::backColorOf(w.ComZou(0)), kYellow);
    EXPECT_EQ(ShowKB::backColorOf(w.Command2(0)), kYellow);
    EXPECT_EQ(ShowKB::backColorOf(w.ComZou(1)), kButtonFace);

    ShowKB t;
    show(t, wemba(), 0);
    EXPECT_EQ(t.windowTitle(), text("Wemba的课表"));
    EXPECT_EQ(t.Command2(1)->text(), text("全部"));
    EXPECT_EQ(t.Command2(3)->text(), text("班级"));

    // Week button 0 is "全部" (all weeks), so button i selects week i - 1; button 2 gives DispZou 1.
    t.clickComZou(2);
    EXPECT_EQ(t.DispZou, 1);
    EXPECT_EQ(ShowKB::backColorOf(t.ComZou(2)), kYellow);
    EXPECT_EQ(ShowKB::backColorOf(t.ComZou(0)), kButtonFace);
    t.clickCommand2(4);
    EXPECT_EQ(t.DispLR, 4);
    EXPECT_EQ(ShowKB::backColorOf(t.Command2(4)), kYellow);
    EXPECT_EQ(ShowKB::backColorOf(t.Command2(0)), kButtonFace);
}

TEST_F(PopUp, CellTextsByModeInOneWeek)
{
    const struct {
        bool teacher;
        int mode;
        int js, xq;
        const char *caption;
    } cases[] = {
        {false, 0, 1, 1, "数学"},       {false, 1, 1, 1, "Wemba"},     {false, 2, 1, 2, "微机室"},
        {false, 3, 1, 1, "数 W"},       {false, 3, 1, 3, ""},          {false, 4, 1, 1, "自动"},
        {true, 0, 1, 1, "数学"},        {true, 1, 1, 1, "一年级一班数"}, {true, 2, 1, 1, ""},
        {true, 3, 1, 1, "一年级一班"},  {true, 4, 1, 1, "自动"},       {true, 0, 2, 1, ""},
    };
    for (const auto &c : cases) {
        ShowKB w;
        // Every case draws a fresh window in week 0, so no case inherits another case's mode.
        show(w, c.teacher ? wemba() : -1, 0, 0, c.mode);
        const QLabel *l = cellOf(w, c.js, c.xq);
        EXPECT_EQ(l->text(), text(c.caption)) << c.teacher << ' ' << c.mode;
        EXPECT_EQ(l->toolTip(), text(c.caption)) << c.teacher << ' ' << c.mode;
        EXPECT_FALSE(l->isHidden());
    }
    // The short class names where the timetables show them.
    Sys().KbSimple = true;
    // KbSimple is set before the window is built, so the first drawing already uses the short
    // names.
    ShowKB w;
    show(w, wemba(), 0, 0, 1);
    const Class &k = Sys().BanList[0];
    EXPECT_EQ(cellOf(w, 1, 1)->text(), k.ljShort + k.shortName + text("数"));
    EXPECT_EQ(w.windowTitle(), text("Wemba的课表")) << "the caption keeps the full names";
}

TEST_F(PopUp, AllWeeksMergedShowDotsWhereWeeksDiffer)
{
    ShowKB w;
    show(w, -1, 0);
    // The weeks disagree here, so the cell shows dots and the tooltip joins the weeks' texts with
    // "/". An empty week leaves its side blank, as in "电脑/".
    EXPECT_EQ(cellOf(w, 1, 1)->text(), text("..."));
    EXPECT_EQ(cellOf(w, 1, 1)->toolTip(), text("数学/语文"));
    EXPECT_EQ(cellOf(w, 2, 1)->text(), text("语文"));
    EXPECT_EQ(cellOf(w, 1, 2)->text(), text("..."));
    EXPECT_EQ(cellOf(w, 1, 2)->toolTip(), text("电脑/"));
    // In mode 3 the class alone decides: week 0's initials.
    w.clickCommand2(3);
    EXPECT_EQ(cellOf(w, 1, 1)->text(), text("数 W"));

    // A teacher free in the first week and teaching in the second.
    ShowKB t;
    // Odrin is the sample teacher who is free in week 0 and teaches 语文 in week 1 in this slot.
    show(t, FindTea(text("Odrin")), 0);
    EXPECT_EQ(cellOf(t, 1, 1)->text(), text("..."));
    EXPECT_EQ(cellOf(t, 1, 1)->toolTip(), text("/语文"));
    EXPECT_EQ(cellOf(t, 3, 1)->text(), QString()) << "free in both weeks";
}

TEST_F(PopUp, ATeacherInTwoClassesOfOneSlot)
{
    // Wemba: class 0 in week 0 (数学), class 1 in week 1 (数学) on Monday, period 1.
    place(1, Slot(1, 1, 1), "数学");
    // Two different classes in one slot across the weeks give dots in every mode, 0 to 4.
    for (int mode = 0; mode <= 4; ++mode) {
        ShowKB w;
        show(w, wemba(), 0, -1, mode);
        EXPECT_EQ(cellOf(w, 1, 1)->text(), text("...")) << mode;
    }
    ShowKB w;
    show(w, wemba(), 0, -1, 3);
    EXPECT_EQ(cellOf(w, 1, 1)->toolTip(), text("一年级一班/一年级二班"));
    // Button 2 selects week 1, where Wemba teaches only class 1.
    w.clickComZou(2);
    EXPECT_EQ(cellOf(w, 1, 1)->text(), text("一年级二班"));
    EXPECT_EQ(cellOf(w, 1, 1)->toolTip(), text("一年级二班"));
}

TEST_F(PopUp, AMergedLessonShowsAsItsFirstClassHoldsIt)
{
    const int s = Slot(3, 4, 0);
    Teacher &t = Sys().TeaList[wemba()];
    // The teacher's slot is marked as a merged lesson, and HbList[0] lists 一年级二班 first. The
    // display then follows that first class, not class 0.
    t.hb[s] = 1;
    t.kb[s] = 0;
    Sys().HbList[0].bans = QStringList({text("一年级二班"), text("一年级一班")});
    Sys().HbList[0].km = text("合唱");
    Sys().BanList[1].kb[s].km = text("合唱");
    ShowKB w;
    show(w, wemba(), 0, 0, 0);
    EXPECT_EQ(cellOf(w, 3, 4)->text(), text("合唱"));
    w.clickCommand2(3);
    EXPECT_EQ(cellOf(w, 3, 4)->text(), text("一年级二班"));
    // A merged lesson whose first class is gone shows nothing.
    Sys().HbList[0].bans = QStringList({text("九年级九班")});
    w.ReWrite();
    EXPECT_EQ(cellOf(w, 3, 4)->text(), QString());
}

TEST_F(PopUp, AClickMarksEveryCellWithTheSameText)
{
    ShowKB w;
    show(w, -1, 0, 1, 0); // week 1: 语文 on Monday, periods 1 and 2
    // Label 8 holds 语文 in week 1; clicking it marks every label with the same text.
    w.clickLabKB(7 * 1 + 1);
    for (int i = 0; i < 7 * 7; ++i) {
        const QLabel *l = w.LabKB(i);
        EXPECT_EQ(ShowKB::backColorOf(l), l->text() == text("语文") ? kGreen : kBar) << i;
    }
    EXPECT_EQ(ShowKB::backColorOf(cellOf(w, 2, 1)), kGreen);
    // Label 24 is empty in week 1, so clicking it clears every mark.
    w.clickLabKB(7 * 3 + 3);
    for (int i = 0; i < 7 * 7; ++i)
        EXPECT_EQ(ShowKB::backColorOf(w.LabKB(i)), kBar) << i;

    // Becoming the active window again draws anew, without the marking.
    w.clickLabKB(7 * 1 + 1);
    // Sends the same activation event the window gets when it becomes active, which triggers a
    // full redraw.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(ShowKB::backColorOf(cellOf(w, 1, 1)), kBar);
}

TEST_F(PopUp, TableLayoutAndHalfDays)
{
    ShowKB w;
    show(w, -1, 0);
    // With 5 weekdays and 7 periods, the window is 5760 by 4200 twips.
    EXPECT_EQ(w.windowWidthTwips(), 5760);
    EXPECT_EQ(w.windowHeightTwips(), 4200);
    // Day columns start at 1560 twips and are 800 wide, so the line after the fifth column is at
    // 5560.
    EXPECT_EQ(w.LineL(7).x1, 1560 + 5 * 800);
    EXPECT_EQ(w.LineL(7).width, 2);
    // Period rows start at 1080 twips and are 360 high, so the line under the seventh row is at
    // 3600.
    EXPECT_EQ(w.LineT(8).y1, 1080 + 7 * 360);
    // Periods 0-3 are the morning: the line under period 3 is wide and spans the half-day column.
    EXPECT_EQ(w.LineT(5).width, 2);
    // LineT(js + 1) lies above period js, so LineT(5) is the line under period 3. It starts at 240
    // rather than 600 because it also crosses the half-day column.
    EXPECT_EQ(w.LineT(5).x1, 240);
    EXPECT_EQ(w.LineT(3).width, 1);
    EXPECT_EQ(w.LineT(3).x1, 600);
    EXPECT_FALSE(w.Label3(1)->isHidden());
    // The half-day label sits 100 twips below the top of period 4: 2620 twips, or 175 px.
    EXPECT_EQ(w.Label3(1)->y(), px(1080 + 4 * 360 + 100));
    // The cell's offset is 80 twips right and 60 twips down from its grid corner: 1640 twips gives
    // 109 px and 1500 twips gives 100 px.
    EXPECT_EQ(cellOf(w, 1, 1)->pos(), QPoint(px(1640), px(1140 + 360)));
    EXPECT_EQ(w.LabXQ(4)->text(), text("星期五"));
    EXPECT_EQ(w.LabJS(6)->text(), text("晚自习"));
    // Each period name stands in its row, clear of the lines above and below it, wide ones too.
    for (int js = 0; js < 7; ++js) {
        // The name of period js lies between line js + 1 above it and line js + 2 below it.
        const ShowKB::Line &above = w.LineT(js + 1), &below = w.LineT(js + 2);
        const QRect name = w.LabJS(js)->geometry();
        EXPECT_GE(name.top(), px(above.y1) + above.width - 1) << js;
        EXPECT_LE(name.bottom(), px(below.y1) - below.width) << js;
        EXPECT_GE(name.height(), w.LabJS(js)->sizeHint().height()) << js;
    }

    // With sx cleared for every period there is no morning boundary, so the half-day label is
    // hidden.
    for (Period &p : Sys().KeJsList)
        p.sx = 0;
    // Seven days are asked for, but the columns stop at Saturday: 6 columns, giving a width of
    // 1560 + 6 * 800 + 200 = 6560 twips.
    Sys().XqCount = 7;
    w.ReWrite();
    EXPECT_TRUE(w.Label3(1)->isHidden());
    // Monday to Saturday: the columns never pass Saturday.
    EXPECT_EQ(w.LabXQ(5)->text(), text("星期六"));
    EXPECT_TRUE(!w.LabXQ(6) || w.LabXQ(6)->isHidden());
    EXPECT_EQ(w.windowWidthTwips(), 1560 + 6 * 800 + 200);
}

TEST_F(PopUp, TextColours)
{
    constexpr quint32 kGrey = 0xC0C0C0, kBlue = 0xFF0000, kBlack = 0;
    ShowKB w;
    show(w, -1, 0, 0, 4);
    EXPECT_EQ(ShowKB::foreColorOf(cellOf(w, 1, 3)), kGrey) << "自动 in the preset mode";
    // Row 0 is 早自习, which otherwise takes its own colour.
    EXPECT_EQ(ShowKB::foreColorOf(cellOf(w, 0, 3)), kGrey) << "自动 wins over the lesson kind";
    w.clickCommand2(0);
    EXPECT_EQ(ShowKB::foreColorOf(cellOf(w, 1, 1)), kBlack);
    EXPECT_EQ(ShowKB::foreColorOf(cellOf(w, 0, 1)), kBlue) << "早自习";
    EXPECT_EQ(ShowKB::foreColorOf(cellOf(w, 6, 1)), kBlue) << "晚自习";
}

TEST_F(PopUp, OneWeekCycleAndAShortenedCycle)
{
    ShowKB w;
    show(w, -1, 0, 1, 0);
    test::services().defaultAnswer = Answer::Yes;
    // The default answer is Yes, so the question that shrinking the cycle raises is accepted.
    ASSERT_TRUE(SetZouCount(1));
    place(0, Slot(1, 1, 0), "音乐");
    // The window still asks for week 2, which the cycle no longer has.
    w.ReWrite();
    EXPECT_TRUE(w.ComZou(2)->isHidden());
    EXPECT_EQ(cellOf(w, 1, 1)->text(), QString());
    // Button 0 merges all weeks and button 1 shows week 0; with one week, both show the same
    // lesson.
    w.clickComZou(0);
    EXPECT_EQ(cellOf(w, 1, 1)->text(), text("音乐"));
    w.clickComZou(1);
    EXPECT_EQ(cellOf(w, 1, 1)->text(), text("音乐"));
}

TEST_F(PopUp, AnEmptySystemDrawsAnEmptyTable)
{
    // After the reset there is no class 0, so the caption keeps only its fixed suffix.
    ReSetSystem();
    ShowKB w;
    show(w, -1, 0);
    EXPECT_EQ(w.windowTitle(), text("的课表"));
    // Teacher 5 and class 9 do not exist, which leaves the caption empty.
    show(w, 5, 9);
    EXPECT_EQ(w.windowTitle(), QString());
}

TEST_F(PopUp, Screenshot)
{
    // Adds lessons repeated in both weeks so that both screenshots have filled cells.
    place(0, Slot(3, 3, 0), "数学");
    place(0, Slot(3, 3, 1), "数学");
    place(0, Slot(0, 4, 0), "音乐");
    place(0, Slot(0, 4, 1), "音乐");
    ShowKB w;
    show(w, -1, 0);
    test::SaveScreenshot(w, QStringLiteral("showkb"));
    w.clickComZou(1);
    // Marks the cells matching label 15 in week 1 before the second screenshot.
    w.clickLabKB(7 * 2 + 1);
    test::SaveScreenshot(w, QStringLiteral("showkb-week1"));
}

} // namespace
} // namespace velmora
