/*
 * Tests the subject/group settings dialog against the sample timetable system. Each test sets the
 * dialog's gp index, calls load to fill the boxes and lists from that GpList entry, then clicks
 * buttons and checks both the widgets and the records in Sys(). Saving, stepping, creating and
 * deleting are checked to reach class subjects, timetable cells, presets and the recorded tree
 * calls. Scripted services supply the input and question answers and record what the dialog asked.
 * The fixture clears them so one test's prompts and answers never reach the next.
 */
#include "dialogs/setgroup.h"

#include "dialogs/savegp.h"
#include "grid/helpform.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttssj.h"
#include "pickers/tsgrid.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::services;
using test::Slot;

// In the sample these are GpList entries 0, 1 and 2. Later tests index GpList by those numbers,
// and the list holds four entries.
const QString kChinese = QStringLiteral("语文"), kMaths = QStringLiteral("数学"), kMusic = QStringLiteral("音乐");

// Collects the item texts in order so a whole list can be compared in one expectation.
QStringList lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class SubjectGroupDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Reload the sample before clearing services, so each test starts from the same records
        // and an empty script.
        test::LoadSampleSystem();
        services().clear();
    }
};

TEST_F(SubjectGroupDialog, ASubjectListsItsClassSubjectsAndTeachersOnce)
{
    // Odrin teaches 语文 in both classes: two lines above, one teacher below.
    SetGroup dialog;
    // gp must be set before load, which fills every box from that entry.
    dialog.gp = 0;
    dialog.load();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置科目/组"));
    EXPECT_EQ(dialog.nameBox()->text(), kChinese);
    EXPECT_EQ(dialog.pyBox()->text(), QStringLiteral("yw"));
    EXPECT_TRUE(dialog.subjectOption()->isChecked());
    EXPECT_FALSE(dialog.groupOption()->isChecked());
    // The upper list has one line per class that teaches the subject. The lower list names each
    // teacher once, even when the same teacher appears on both class lines.
    EXPECT_EQ(lines(dialog.List1()), QStringList({"一年级一班 语文", "一年级二班 语文"}));
    EXPECT_EQ(lines(dialog.List2()), QStringList({"Odrin"}));
}

TEST_F(SubjectGroupDialog, AGroupListsTheTeachersAndClassSubjectsThatNameIt)
{
    // AddGp returns the new entry's index, which ListGpMembers takes below.
    const int group = AddGp(QStringLiteral("语文组"), QString(), 0, false);
    // gps holds group names separated by "|", and membership needs a whole name. Teacher 1's
    // "语文组组" does not match, so the lower list holds teachers 0 and 2 in list order.
    Sys().TeaList[2].gps = QStringLiteral("音乐|语文组");
    Sys().TeaList[0].gps = QStringLiteral("语文组");
    Sys().TeaList[1].gps = QStringLiteral("语文组组");
    // Only class 1's music row names the group, so it is the only upper line.
    Sys().BanList[1].km[Row(1, kMusic)].gps = QStringLiteral("语文组");
    GpMembers m = ListGpMembers(group);
    EXPECT_EQ(m.lower, QStringList({"Odrin", "Fesko"}));
    EXPECT_EQ(m.upper, QStringList({"一年级二班 音乐"}));

    // Choosing "组" for a subject makes it a group at once, and its members follow the group rule.
    SetGroup dialog;
    dialog.gp = FindGp(kMusic);
    dialog.load();
    // The option writes isKm straight into the record, without waiting for 确定.
    dialog.groupOption()->click();
    EXPECT_FALSE(Sys().GpList[FindGp(kMusic)].isKm);
    EXPECT_TRUE(dialog.groupOption()->isChecked());
    // As a group, 音乐 has only the teachers whose gps name it: teacher 2 from above. No class
    // subject names it, so the upper list is empty.
    EXPECT_EQ(lines(dialog.List2()), QStringList({"Fesko"}));
    EXPECT_TRUE(lines(dialog.List1()).isEmpty());
    dialog.subjectOption()->click();
    EXPECT_TRUE(Sys().GpList[FindGp(kMusic)].isKm);
    EXPECT_EQ(lines(dialog.List1()), QStringList({"一年级一班 音乐", "一年级二班 音乐"}));
}

TEST_F(SubjectGroupDialog, SavingWritesTheFieldsAndCarriesANewName)
{
    const int lesson = Slot(1, 1, 0);
    // Puts music into a class 0 cell so the rename can be seen reaching the timetable.
    SetKb(0, lesson, Row(0, kMusic), false, true);
    SetGroup dialog;
    dialog.gp = FindGp(kMusic);
    dialog.load();
    // The surrounding spaces are expected to be trimmed before the name is stored.
    dialog.nameBox()->setText(QStringLiteral(" 美术 "));
    dialog.subjectSideBox()->setText(QStringLiteral("1|1"));
    dialog.teacherSideBox()->setText(QStringLiteral("|1"));
    dialog.okButton()->click();
    const SubjectGroup &g = Sys().GpList[2];
    EXPECT_EQ(g.name, QStringLiteral("美术"));
    // The code is built from the new name's pinyin initials, the same way load gave "yw" for 语文.
    EXPECT_EQ(g.py, QStringLiteral("ms")) << "a code left as loaded follows the new name";
    EXPECT_EQ(g.kmTs, QStringLiteral("1|1"));
    EXPECT_EQ(g.teaTs, QStringLiteral("|1"));
    EXPECT_EQ(Sys().BanList[0].km[2].name, QStringLiteral("美术"));
    EXPECT_EQ(Sys().BanList[0].kb[lesson].km, QStringLiteral("美术"));
    // The scripted services record each tree call, and a rename is logged as old name, kind, new
    // name.
    EXPECT_TRUE(services().treeCalls.contains(QStringLiteral("rename 音乐 Sgp 美术")));

    // An empty name or a name in use is refused, the other fields are saved; a typed code stays.
    for (const QString &name : {QStringLiteral("  "), kMaths}) {
        SetGroup again;
        again.gp = 2;
        again.load();
        again.nameBox()->setText(name);
        again.pyBox()->setText(QStringLiteral("code"));
        again.okButton()->click();
        EXPECT_EQ(g.name, QStringLiteral("美术"));
        EXPECT_EQ(g.py, QStringLiteral("code"));
    }
    EXPECT_EQ(Sys().GpList[1].name, kMaths);
}

// The fields are written only into the entry they were loaded from.
TEST_F(SubjectGroupDialog, SavesOnlyIntoTheEntryItLoaded)
{
    // Appends a default entry at index 4 with an empty name.
    Sys().GpList.append(SubjectGroup());
    SetGroup blank;
    blank.gp = 4;
    blank.load();
    EXPECT_EQ(blank.nameBox()->text(), QString());
    blank.nameBox()->setText(QStringLiteral("体育"));
    blank.subjectSideBox()->setText(QStringLiteral("1"));
    blank.okButton()->click();
    EXPECT_EQ(Sys().GpList[4].name, QString()) << "a typed name does not make a blank entry one";
    EXPECT_EQ(Sys().GpList[4].kmTs, QString());

    SetGroup dialog;
    dialog.gp = 2;
    dialog.load();
    dialog.teacherSideBox()->setText(QStringLiteral("1"));
    // Entry 0 is removed while the dialog is open on entry 2. Music moves to index 1, and the save
    // still lands on music, not on whatever now sits at index 2.
    DelGp(kChinese);
    dialog.okButton()->click();
    EXPECT_EQ(Sys().GpList[1].name, kMusic);
    EXPECT_EQ(Sys().GpList[1].teaTs, QStringLiteral("1"));
    EXPECT_EQ(Sys().GpList[2].teaTs, QString());

    SetGroup gone;
    gone.gp = 1;
    gone.load();
    gone.teacherSideBox()->setText(QStringLiteral("x"));
    // With the loaded entry deleted, the save must write into no remaining entry.
    DelGp(kMusic);
    gone.okButton()->click();
    for (const SubjectGroup &g : Sys().GpList)
        EXPECT_NE(g.teaTs, QStringLiteral("x"));
}

TEST_F(SubjectGroupDialog, NewAddsEachNamedSubjectAndShowsTheLast)
{
    SetGroup dialog;
    dialog.gp = 0;
    dialog.load();
    // The first answer holds two names with spaces and an empty piece after the last "|". The
    // second answer is blank, and the third is an existing name.
    services().inputs = {QStringLiteral(" 体育| 美术 |"), QStringLiteral("  "), kMaths};
    dialog.newButton()->click();
    EXPECT_EQ(services().inputPrompts.value(0), QStringLiteral("请输入新科目或者组的名字（多个名字间用\"|\"分开）：|"));
    const QList<SubjectGroup> &groups = Sys().GpList;
    // The four sample entries plus 体育 and 美术.
    ASSERT_EQ(groups.size(), 6);
    EXPECT_EQ(groups[4].name, QStringLiteral("体育"));
    EXPECT_EQ(groups[4].py, QStringLiteral("ty"));
    EXPECT_TRUE(groups[4].isKm);
    EXPECT_EQ(groups[4].kmKind, 0);
    // The dialog moves to the last name added.
    EXPECT_EQ(dialog.gp, 5);
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("美术"));

    // The blank answer adds nothing and leaves the dialog where it was.
    dialog.newButton()->click();
    EXPECT_EQ(groups.size(), 6);
    EXPECT_EQ(dialog.gp, 5);
    dialog.newButton()->click();
    EXPECT_EQ(groups.size(), 6);
    EXPECT_EQ(dialog.gp, 1) << "an existing name shows that entry";
    EXPECT_EQ(dialog.nameBox()->text(), kMaths);
}

TEST_F(SubjectGroupDialog, DeleteAsksAndShowsThePreviousEntry)
{
    // A lesson in class 0 and a preset in class 1 let the test see how far deletion reaches.
    SetKb(0, Slot(1, 1, 0), Row(0, kMaths), false, true);
    Sys().BanList[1].ownPreset = true;
    Sys().BanList[1].kb[Slot(2, 2, 0)].preset = kMaths;
    SetGroup dialog;
    dialog.gp = 1;
    dialog.load();
    // Even when the question is answered No, the dialog moves to the previous entry.
    services().answers = {Answer::No};
    dialog.deleteButton()->click();
    EXPECT_EQ(services().questions, QStringList{QStringLiteral("所有班的这门课程都会被删除，是否继续？")});
    EXPECT_EQ(Sys().GpList.size(), 4);
    EXPECT_EQ(dialog.gp, 0);
    EXPECT_EQ(dialog.nameBox()->text(), kChinese);

    dialog.gp = 1;
    dialog.load();
    // With no answer left in the script, this delete goes through.
    dialog.deleteButton()->click();
    EXPECT_EQ(FindGp(kMaths), -1);
    EXPECT_EQ(GetBanKmIndex(0, kMaths), -1);
    EXPECT_EQ(GetBanKmIndex(1, kMaths), -1);
    EXPECT_EQ(Sys().BanList[0].kb[Slot(1, 1, 0)].km, QString());
    // A deleted subject's preset falls back to kAuto.
    EXPECT_EQ(Sys().BanList[1].kb[Slot(2, 2, 0)].preset, kAuto);
    EXPECT_EQ(dialog.nameBox()->text(), kChinese);
}

// A blank entry is never deleted: DelGp("") would make every slot without lessons a free one.
TEST_F(SubjectGroupDialog, ABlankEntryIsNeverDeleted)
{
    // A fresh system holds a single blank entry, with one period and seven empty default presets.
    ReSetSystem();
    Sys().KeJsCount = 1;
    Sys().DefaultPreset = QStringList(7);
    SetGroup dialog;
    dialog.gp = 0;
    dialog.load();
    dialog.deleteButton()->click();
    // No question is asked, and the default presets stay as they were.
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(Sys().DefaultPreset, QStringList(7));
    EXPECT_EQ(Sys().GpList.size(), 1);
}

TEST_F(SubjectGroupDialog, ArrowsSaveAndStep)
{
    SetGroup dialog;
    dialog.gp = 3;
    dialog.load();
    dialog.teacherSideBox()->setText(QStringLiteral("1"));
    // Entry 3 is the last one.
    dialog.downButton()->click();
    EXPECT_EQ(dialog.gp, 3) << "at the last entry an arrow only saves";
    // The save already happened on the arrow, so cancelling keeps it.
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().GpList[3].teaTs, QStringLiteral("1"));

    dialog.load();
    // From entry 3, ↑ saves and then loads entry 2.
    dialog.upButton()->click();
    EXPECT_EQ(dialog.gp, 2);
    EXPECT_EQ(dialog.nameBox()->text(), kMusic);
}

TEST_F(SubjectGroupDialog, TheRequirementBoxesOpenTheSlotGrid)
{
    SetGroup dialog;
    dialog.gp = 0;
    dialog.load();
    dialog.subjectSideBox()->setText(QStringLiteral("1"));
    // WhenModal handles the next selectTsSJ the dialog opens. The grid receives the box text, and
    // slot 0 shows as ×.
    test::WhenModal<selectTsSJ>([](selectTsSJ &grid) {
        EXPECT_EQ(grid.TsString, QStringLiteral("1"));
        EXPECT_EQ(grid.cellText(0), QStringLiteral("×"));
        grid.Menu_R_Yes_Click();
        // Rejecting throws away the menu's change, so the box keeps its text.
        grid.reject();
    });
    dialog.Text2_Click();
    EXPECT_EQ(dialog.subjectSideBox()->text(), QStringLiteral("1")) << "cancelled";

    test::WhenModal<selectTsSJ>([](selectTsSJ &grid) {
        // A click on weekday 1's header marks that day's whole column. The check reads the last
        // period: 1 + 7 * 6 with seven periods a day.
        grid.releaseAt(grid.gridLayout().weekdayHeader(1).center(), Qt::LeftButton);
        grid.okButton()->click();
    });
    dialog.Text3_Click();
    EXPECT_EQ(ReadTsString(dialog.teacherSideBox()->text(), 7)[1 + 7 * 6], QStringLiteral("1"));
    EXPECT_EQ(Sys().GpList[0].teaTs, QString()) << "the record changes when the dialog saves";
}

TEST_F(SubjectGroupDialog, HelpShowsTheSixLines)
{
    SetGroup dialog;
    QString shown;
    test::WhenModal<HelpForm>([&](HelpForm &help) {
        shown = help.text();
        help.close();
    });
    dialog.helpButton()->click();
    EXPECT_EQ(shown, SetGroupHelpText());

    // The help is joined with CRLF into seven lines, and the fourth is empty.
    const QStringList lines = SetGroupHelpText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("    “科目/组”是Qorvin系统2.0版中引入的一个新概念")));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("    组的属性设置包括两个方面："));
}

TEST_F(SubjectGroupDialog, Screenshot)
{
    SetGroup dialog;
    dialog.gp = 0;
    dialog.load();
    test::SaveScreenshot(dialog, QStringLiteral("setgroup"));
}

} // namespace
} // namespace velmora
