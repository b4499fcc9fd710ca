/*
 * Checks the SetLj grade dialog. The public field lj picks an entry of LjList, and load() fills
 * the name and short-name boxes and the table of that grade's classes with their head teachers. 确定
 * or the arrow buttons save the boxes. The tests fix the naming rules: names are trimmed and get a
 * 级 suffix, short names lose 年级 and end in a dot, and a taken or empty name changes nothing. New,
 * rename and delete change the model at once using answers scripted in services().inputs, while
 * unsaved box edits stay in the dialog.
 */
#include "dialogs/setlj.h"

#include "dialogs/savelj.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "support/screenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

const QString kGrade1 = QStringLiteral("一年级"), kGrade2 = QStringLiteral("二年级");

class GradeDialog : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        services().clear();
        // Grades: 一年级 with 一班 and 二班, 二年级 with 一班.
        AddLj(kGrade2);
        AddBan(kGrade2, QStringLiteral("一班"));
        // Gives class 0 a head teacher so the table's second column has something to show.
        Sys().BanList[0].master = QStringLiteral("Odrin");
    }
};

TEST_F(GradeDialog, LoadsTheGradeWithItsClassesAndHeadTeachers)
{
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置年级"));
    EXPECT_EQ(dialog.nameBox()->text(), kGrade1);
    EXPECT_EQ(dialog.shortBox()->text(), QStringLiteral("一."));
    const QTableWidget *list = dialog.ListView1();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("一班"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Odrin"));
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("二班"));

    // An index past the end loads empty boxes and no rows, and every button then does nothing and
    // asks nothing.
    dialog.lj = 5;
    dialog.load();
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    EXPECT_EQ(list->rowCount(), 0);
    dialog.okButton()->click();
    dialog.deleteButton()->click();
    dialog.renameButton()->click();
    EXPECT_EQ(Sys().LjList.size(), 2);
    EXPECT_TRUE(services().inputPrompts.isEmpty());
}

TEST_F(GradeDialog, NewAddsTheGradeWithItsSuffixAndShortName)
{
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    // Three answers: a padded name, which is trimmed and suffixed; the name of an existing grade,
    // which only shows that grade; and an empty answer, which does nothing.
    services().inputs = {QStringLiteral(" 高一 "), kGrade2, QString()};
    dialog.newButton()->click();
    // Each recorded prompt joins the question and its default answer with |, and a new grade has
    // no default.
    EXPECT_EQ(services().inputPrompts.value(0), QStringLiteral("请输入新年级的名称：|"));
    ASSERT_EQ(Sys().LjList.size(), 3);
    EXPECT_EQ(Sys().LjList[2].name, QStringLiteral("高一级"));
    EXPECT_EQ(Sys().LjList[2].shortName, QStringLiteral("高一."));
    EXPECT_EQ(dialog.lj, 2);
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("高一级"));
    EXPECT_EQ(dialog.ListView1()->rowCount(), 0);
    dialog.newButton()->click();
    EXPECT_EQ(dialog.lj, 1) << "an existing grade is shown";
    dialog.newButton()->click();
    EXPECT_EQ(dialog.lj, 1);
    EXPECT_EQ(Sys().LjList.size(), 3);
}

// In a system without grades the blank grade is shown; 新建 fills that very record, which must not
// then be saved over with the empty boxes (it became "级" with the short name ".").
TEST_F(GradeDialog, NewInASystemWithoutGradesKeepsTheNewName)
{
    ReSetSystem();
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    services().inputs = {QStringLiteral("高一")};
    dialog.newButton()->click();
    ASSERT_EQ(Sys().LjList.size(), 1);
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("高一级"));
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("高一."));
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("高一级"));
}

TEST_F(GradeDialog, SavesTheShortNameThenTheName)
{
    // A trailing 年级 is dropped and a dot appended, an empty box stores just the dot, and typing 二.
    // leaves 一. in place; each stored value also reaches the class's ljShort.
    const struct {
        const char *typed;
        const char *stored;
    } shortNames[] = {{"初一年级", "初一."}, {"初一", "初一."}, {"", "."}, {"二.", "一."}};
    for (const auto &c : shortNames) {
        test::LoadSampleSystem();
        AddLj(kGrade2);
        SetLj dialog;
        dialog.lj = 0;
        dialog.load();
        dialog.shortBox()->setText(QString::fromUtf8(c.typed));
        dialog.okButton()->click();
        EXPECT_EQ(Sys().LjList[0].shortName, QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(Sys().BanList[0].ljShort, QString::fromUtf8(c.stored)) << c.typed;
    }

    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    // Both boxes are saved: the name gets its 级 suffix, and the class full name follows the new
    // grade name.
    dialog.nameBox()->setText(QStringLiteral("初一"));
    dialog.shortBox()->setText(QStringLiteral("初一"));
    dialog.okButton()->click();
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("初一级"));
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("初一."));
    EXPECT_EQ(BanFullName(0), QStringLiteral("初一级一班"));

    // A taken name, the grade's own and an emptied box change nothing.
    for (const QString &name : {QStringLiteral("二年级"), QStringLiteral("初一级"), QStringLiteral("  ")}) {
        dialog.load();
        dialog.nameBox()->setText(name);
        dialog.okButton()->click();
        EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("初一级")) << name.toStdString();
    }
}

TEST_F(GradeDialog, RenameActsAtOnceAndKeepsTheShortName)
{
    Sys().HbList[0].bans = QStringList{QStringLiteral("一年级一班")};
    Sys().HbList[0].km = QStringLiteral("语文");
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    // An unsaved short-name edit, used to show that rename leaves other box edits alone.
    dialog.shortBox()->setText(QStringLiteral("x"));
    // The first answer names an existing grade and is refused; the second is trimmed and suffixed.
    services().inputs = {kGrade2, QStringLiteral(" 初一 ")};
    dialog.renameButton()->click();
    EXPECT_EQ(Sys().LjList[0].name, kGrade1);
    dialog.renameButton()->click();
    EXPECT_EQ(services().inputPrompts.value(1), QStringLiteral("请输入新年级的名字：|一年级"));
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("初一级"));
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("一."));
    // The rename reaches the class's lj field and the class full names listed in HbList entries.
    EXPECT_EQ(Sys().BanList[1].lj, QStringLiteral("初一级"));
    EXPECT_EQ(Sys().HbList[0].bans, QStringList{QStringLiteral("初一级一班")});
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("初一级"));
    EXPECT_EQ(dialog.shortBox()->text(), QStringLiteral("x")) << "other edits stay unsaved";
    EXPECT_TRUE(services().treeCalls.contains(QStringLiteral("rebuild")));
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("初一级"));
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("一."));
}

TEST_F(GradeDialog, DeleteRemovesTheClassesAndShowsTheNextGrade)
{
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    dialog.deleteButton()->click();
    // Deleting 一年级 also removes its two classes, and the grade now at index 0 is shown.
    ASSERT_EQ(Sys().LjList.size(), 1);
    EXPECT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(BanFullName(0), QStringLiteral("二年级一班"));
    EXPECT_EQ(dialog.lj, 0);
    EXPECT_EQ(dialog.nameBox()->text(), kGrade2);

    // Deleting the only grade leaves one blank record instead of an empty list.
    dialog.deleteButton()->click();
    ASSERT_EQ(Sys().LjList.size(), 1);
    EXPECT_EQ(Sys().LjList[0].name, QString());
    EXPECT_EQ(dialog.nameBox()->text(), QString());
}

TEST_F(GradeDialog, ArrowsSaveAndStepButDoNothingAtTheEnds)
{
    SetLj dialog;
    dialog.lj = 1;
    dialog.load();
    dialog.shortBox()->setText(QStringLiteral("二年"));
    // Grade 1 is the last, so downButton neither saves the typed short name nor steps, and 取消 then
    // discards the edit.
    dialog.downButton()->click();
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().LjList[1].shortName, QStringLiteral("二."));
    dialog.load();
    dialog.shortBox()->setText(QStringLiteral("高二"));
    // upButton saves the typed short name, turning 高二 into 高二., and then steps to grade 0.
    dialog.upButton()->click();
    EXPECT_EQ(Sys().LjList[1].shortName, QStringLiteral("高二."));
    EXPECT_EQ(dialog.lj, 0);
    EXPECT_EQ(dialog.nameBox()->text(), kGrade1);
}

TEST_F(GradeDialog, Screenshot)
{
    SetLj dialog;
    dialog.lj = 0;
    dialog.load();
    // Writes an image of the loaded dialog under the name setlj.
    test::SaveScreenshot(dialog, QStringLiteral("setlj"));
}

} // namespace
} // namespace velmora
