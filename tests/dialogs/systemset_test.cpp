/*
 * Drives the SystemSet dialog through its five tabs against the sample system, which each SetUp
 * loads and adjusts. The tests check that the widgets show the stored settings, that OK commits
 * them into Sys() and closes, and that Cancel leaves Sys() untouched. A refused save keeps the
 * dialog open on the tab that holds the fault and keeps the user's edits, while pages committed
 * before the fault stay committed. Nested dialogs such as SetKeJs and HelpForm are answered
 * through test::WhenModal, which is armed before the click that opens them. Messages and questions
 * are recorded by the scripted services rather than shown.
 */
#include "dialogs/kexzform.h"
#include "dialogs/presetgrid.h"
#include "dialogs/setkejs.h"
#include "dialogs/setkeshi.h"
#include "dialogs/settingshelp.h"
#include "dialogs/systemset.h"
#include "grid/helpform.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

// Collects the text of every column of row r, with an empty string for a cell that has no item, so
// whole rows compare as lists.
QStringList row(const QTableWidget *list, int r)
{
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts << (list->item(r, c) ? list->item(r, c)->text() : QString());
    return texts;
}

class SystemSettingsDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from the sample system; the four values set after the load are the ones
        // LoadsEveryPage expects to see on the pages.
        test::LoadSampleSystem();
        Sys().KbName = QStringLiteral("2006-2007学年度第一学期");
        Sys().TeaDayLimits.TeaMaxZk = 5;
        Sys().QvOpt[3] = 1;
        Sys().PrintOptStr = QStringLiteral("1101001001001");
    }
};

TEST_F(SystemSettingsDialog, LoadsEveryPage)
{
    SystemSet dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("系统设置"));
    QStringList tabs;
    for (int i = 0; i < dialog.TabStrip1()->count(); ++i)
        tabs << dialog.TabStrip1()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"基本信息", "课时安排", "预设课表", "Qorvin选项", "打印选项"}));
    EXPECT_EQ(dialog.TabStrip1()->currentIndex(), 0);

    EXPECT_EQ(dialog.Text3()->text(), QStringLiteral("2006-2007学年度第一学期"));
    EXPECT_EQ(dialog.Combo1()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(dialog.Combo1()->count(), 4);
    EXPECT_EQ(dialog.Text4()->text(), QStringLiteral("正课,早自习,晚自习"));

    // The sample's seven rows: the period number, then the PeriodRow fields (name, half-day, a
    // True/False flag and two empty times).
    ASSERT_EQ(dialog.ListView1()->rowCount(), 7);
    EXPECT_EQ(row(dialog.ListView1(), 0), QStringList({"1", "早自习", "上午课", "False", "", ""}));
    EXPECT_EQ(row(dialog.ListView1(), 4), QStringList({"5", "第一节", "下午课", "False", "", ""}));

    // Text1(1) shows TeaMaxZk, which SetUp set to 5; Text1(0) is the all-kinds limit that
    // OkCommitsAndCloses edits.
    EXPECT_EQ(dialog.Text1(1)->text(), QStringLiteral("5"));
    EXPECT_TRUE(dialog.Text2(0)->isHidden());
    ASSERT_EQ(dialog.List1()->count(), 6);
    EXPECT_EQ(dialog.List1()->item(0)->text(), QStringLiteral("Qorvin前清空预设为“自动”的课"));
    // Item 3 is checked because SetUp set QvOpt[3] to 1.
    EXPECT_EQ(dialog.List1()->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.List1()->item(0)->checkState(), Qt::Unchecked);

    // 1101001001001: 班课表 教师 on, 教室 off; the course boxes are fixed.
    EXPECT_TRUE(dialog.printBox(0, 1)->isChecked());
    EXPECT_FALSE(dialog.printBox(0, 2)->isChecked());
    // printBox(r, c) shows flag r*3+c of the print text: (0,1) is flag 1 ('1'), (0,2) is flag 2
    // ('0') and (1,0) is flag 3, and Check5 shows the thirteenth flag.
    EXPECT_TRUE(dialog.printBox(1, 0)->isChecked());
    EXPECT_FALSE(dialog.printBox(1, 0)->isEnabled());
    EXPECT_TRUE(dialog.Check5()->isChecked());
    EXPECT_EQ(dialog.printBox(2, 1)->text(), QStringLiteral("班级"));
    EXPECT_TRUE(dialog.printBox(3, 0)->parentWidget()->isHidden()) << "the room frame is not offered";
}

TEST_F(SystemSettingsDialog, OkCommitsAndCloses)
{
    SystemSet dialog;
    QSignalSpy saved(&dialog, &SystemSet::settingsSaved);
    dialog.show();
    dialog.Text3()->setText(QStringLiteral("新学期"));
    dialog.Text1(0)->setText(QStringLiteral("6"));
    dialog.List1()->item(0)->setCheckState(Qt::Checked);
    dialog.printBox(2, 2)->setChecked(true);
    // Command(1) is OK: it commits every page, then accepts the dialog.
    dialog.Command(1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(Sys().KbName, QStringLiteral("新学期"));
    EXPECT_EQ(Sys().TeaDayLimits.TeaMaxAll, 6);
    // QvOptStr joins the six List1 check states with '|': item 0 was just checked and item 3 was
    // already on.
    EXPECT_EQ(Sys().QvOptStr, QStringLiteral("1|0|0|1|0|0"));
    // Checking printBox(2, 2) turns on flag 2*3+2 = 8, so 1101001001001 becomes 1101001011001.
    EXPECT_EQ(Sys().PrintOptStr, QStringLiteral("1101001011001"));
    // The week count did not change, so the save asks no question.
    EXPECT_TRUE(services().questions.isEmpty());
}

TEST_F(SystemSettingsDialog, CancelDiscards)
{
    SystemSet dialog;
    dialog.show();
    dialog.Text3()->setText(QStringLiteral("新学期"));
    // Command3_Click appends a period row, as PeriodListCommands shows. Cancel must drop that row
    // as well, so KeJsCount stays 7.
    dialog.Command3_Click();
    dialog.Command(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Sys().KbName, QStringLiteral("2006-2007学年度第一学期"));
    EXPECT_EQ(Sys().KeJsCount, 7);
}

TEST_F(SystemSettingsDialog, ARefusedSaveKeepsTheDialogAndItsEdits)
{
    SystemSet dialog;
    QSignalSpy saved(&dialog, &SystemSet::settingsSaved);
    dialog.show();
    dialog.Text3()->setText(QStringLiteral("新学期"));
    // The kinds use a full-width comma. The text written back below uses ASCII commas even though
    // the save is refused.
    dialog.Text4()->setText(QStringLiteral("早自习，正课"));
    dialog.Command(1)->click();
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("课类型的第一种必须为正课！")});
    EXPECT_TRUE(dialog.isVisible());
    // The kinds are on tab 0, so the dialog stays there and nothing is committed: KbName keeps its
    // stored value and settingsSaved is not emitted.
    EXPECT_EQ(dialog.TabStrip1()->currentIndex(), 0);
    EXPECT_EQ(dialog.Text4()->text(), QStringLiteral("早自习,正课"));
    EXPECT_EQ(dialog.Text3()->text(), QStringLiteral("新学期"));
    EXPECT_EQ(Sys().KbName, QStringLiteral("2006-2007学年度第一学期"));
    EXPECT_EQ(saved.count(), 0);

    // Too few periods: the rest is saved, the dialog stays on the period page.
    services().clear();
    dialog.Text4()->setText(QStringLiteral("正课,早自习,晚自习"));
    // Each Command4_Click removes a row, so six clicks leave one of the seven, below the two that
    // a save needs.
    for (int i = 0; i < 6; ++i)
        dialog.Command4_Click();
    dialog.Command(1)->click();
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("课时保存失败，至少要有二节课！")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.TabStrip1()->currentIndex(), 1);
    EXPECT_EQ(dialog.ListView1()->rowCount(), 1);
    // Only the period plan is refused. KeJsCount keeps its seven while the basic page is
    // committed, so settingsSaved fired once.
    EXPECT_EQ(Sys().KeJsCount, 7);
    EXPECT_EQ(Sys().KbName, QStringLiteral("新学期"));
    EXPECT_EQ(saved.count(), 1);

    services().clear();
    // Adding a row brings the list back to two, so the periods pass. The next fault is the
    // non-integer limit, whose page is tab 3.
    dialog.Command3_Click();
    dialog.Text1(2)->setText(QStringLiteral("两节"));
    dialog.Command(1)->click();
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("教师一天中的课时必须填写整数（0表示不限制）！")});
    EXPECT_EQ(dialog.TabStrip1()->currentIndex(), 3);
    EXPECT_TRUE(dialog.isVisible());

    dialog.Text1(2)->setText(QStringLiteral("2"));
    dialog.Command(1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // With every page valid, the two remaining rows are committed.
    EXPECT_EQ(Sys().KeJsCount, 2);
}

TEST_F(SystemSettingsDialog, PeriodListCommands)
{
    SystemSet dialog;
    dialog.show();
    dialog.Command3_Click();
    // The added row copies the half-day and flag of the row before it and takes the name 第8节.
    EXPECT_EQ(row(dialog.ListView1(), 7), QStringList({"8", "第8节", "下午课", "True", "", ""}));

    // 修改 on the third period: 下午课 there turns every later period 下午课.
    dialog.ListView1()->selectRow(2);
    // JsStr carries the row number, name, flag, half-day and two empty times as '|' fields. Note
    // that the flag comes before the half-day here, unlike the table.
    test::WhenModal<SetKeJs>([](SetKeJs &one) {
        EXPECT_EQ(one.JsStr, QStringLiteral("3|第二节|True|上午课||"));
        one.Text1()->setText(QStringLiteral("午读"));
        // Option1(1) selects 下午课 and unchecking Check1 makes the flag False, as the edited row
        // shows.
        one.Option1(1)->setChecked(true);
        one.Check1()->setChecked(false);
        one.Command1()->click();
    });
    dialog.Command(5)->click();
    EXPECT_EQ(row(dialog.ListView1(), 2), QStringList({"3", "午读", "下午课", "False", "", ""}));
    EXPECT_EQ(row(dialog.ListView1(), 3)[2], QStringLiteral("下午课"));
    // Rows before the edited one keep 上午课; only later rows follow the afternoon choice.
    EXPECT_EQ(row(dialog.ListView1(), 1)[2], QStringLiteral("上午课"));

    // A double click does the same; cancelling keeps the row.
    test::WhenModal<SetKeJs>([](SetKeJs &one) {
        one.Text1()->setText(QStringLiteral("不要"));
        one.Command2()->click();
    });
    // Emitting cellDoubleClicked opens the same editor. Command2 cancels it, so the name stays 午读.
    emit dialog.ListView1()->cellDoubleClicked(2, 1);
    EXPECT_EQ(row(dialog.ListView1(), 2)[1], QStringLiteral("午读"));

    // The preset page's rows follow the list when the tab is selected.
    dialog.TabStrip1()->setCurrentIndex(2);
    // 56 cells: eight period rows times seven days.
    ASSERT_EQ(dialog.presetGrid()->cellCount(), 56);
    EXPECT_EQ(dialog.presetGrid()->CommandJS(2)->text(), QStringLiteral("午读"));

    // The grid rebuilds its rows when tab 2 is selected again, so leaving and reselecting it after
    // removing a row hides button 7.
    dialog.Command4_Click();
    dialog.TabStrip1()->setCurrentIndex(1);
    dialog.TabStrip1()->setCurrentIndex(2);
    EXPECT_TRUE(dialog.presetGrid()->CommandJS(7)->isHidden());
}

TEST_F(SystemSettingsDialog, SlotKindButtonCommitsFirst)
{
    SystemSet dialog;
    dialog.show();
    dialog.Command3_Click();
    // Command(7) opens KeXZForm after committing the period plan, so KeJsCount reaches 8 with the
    // added row.
    dialog.Command(7)->click();
    EXPECT_EQ(Sys().KeJsCount, 8) << "the period plan is committed before the grid is built";
    ASSERT_NE(dialog.slotKindForm(), nullptr);
    EXPECT_TRUE(dialog.slotKindForm()->isVisible());
    EXPECT_EQ(dialog.slotKindForm()->cellCount(), 56);
    EXPECT_TRUE(dialog.isVisible());
    KeXZForm *form = dialog.slotKindForm();
    dialog.Command(7)->click();
    EXPECT_EQ(dialog.slotKindForm(), form) << "an open form is only brought forward";

    // Command(6) opens the limit table form, and the settings dialog stays open.
    dialog.Command(6)->click();
    ASSERT_NE(dialog.limitTableForm(), nullptr);
    EXPECT_TRUE(dialog.limitTableForm()->isVisible());
}

TEST_F(SystemSettingsDialog, SettingsOfAReplacedSystemAreDropped)
{
    SystemSet dialog;
    dialog.show();
    dialog.Text3()->setText(QStringLiteral("旧的"));
    // Reloading the system while the dialog is open makes its settings belong to a replaced
    // system. OK reports this and closes without saving.
    test::LoadSampleSystem();
    dialog.Command(1)->click();
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("课表已经更换，这里的修改没有保存。")});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(Sys().KbName, QStringLiteral("旧的"));
}

TEST_F(SystemSettingsDialog, HelpShowsTheTextOfTheTabShown)
{
    SystemSet dialog;
    dialog.show();
    dialog.TabStrip1()->setCurrentIndex(3);
    QString shown;
    test::WhenModal<HelpForm>([&](HelpForm &help) {
        shown = help.text();
        help.close();
    });
    // Command(8) opens help for the current tab. SystemSetHelpText counts tabs from 1, so tab
    // index 3 shows text 4, and 0 has no text.
    dialog.Command(8)->click();
    EXPECT_EQ(shown, SystemSetHelpText(4));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("  您可以在此对教师一天中的课时进行限制")));
    // A single blank-line break means the text has two paragraphs.
    EXPECT_EQ(shown.count(QStringLiteral("\r\n\r\n")), 1);
    EXPECT_EQ(SystemSetHelpText(0), QString());

    SetKeShi limits(&dialog);
    limits.show();
    test::WhenModal<HelpForm>([&](HelpForm &help) {
        shown = help.text();
        help.close();
    });
    // SetKeShi has its own help button, Command4, which shows a three-paragraph text.
    limits.Command4()->click();
    EXPECT_EQ(shown.split(QStringLiteral("\r\n\r\n")).size(), 3);
    EXPECT_TRUE(shown.contains(QStringLiteral("如果你把\"将所有课型都纳入周课时\"给选中了的话")));
}

TEST_F(SystemSettingsDialog, Screenshots)
{
    SystemSet dialog;
    // Takes one screenshot per tab, named systemset-1 to systemset-5.
    for (int tab = 0; tab < 5; ++tab) {
        dialog.TabStrip1()->setCurrentIndex(tab);
        test::SaveScreenshot(dialog, QStringLiteral("systemset-%1").arg(tab + 1));
    }
    SetKeJs one(&dialog);
    one.JsStr = QStringLiteral("2|第一节|True|上午课||");
    // ShowJsStr fills the editor's widgets from JsStr before the capture.
    one.ShowJsStr();
    test::SaveScreenshot(one, QStringLiteral("setkejs"));
    SetKeShi limits(&dialog);
    test::SaveScreenshot(limits, QStringLiteral("setkeshi"));
    KeXZForm kinds(&dialog);
    test::SaveScreenshot(kinds, QStringLiteral("kexzform"));
}

} // namespace
} // namespace velmora
