/*
 * Drives the class, teacher and group creation dialogs on the sample system in two ways. Some are
 * shown modally, with WhenModal supplying the user's actions once the dialog is up; others are
 * built as plain widgets and clicked directly. The cases check what each dialog creates, which
 * index it reports through its return value and static fields, and when it stays open. The fixture
 * resets those static fields because they outlive each dialog.
 */
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newban.h"
#include "pickers/newgp.h"
#include "pickers/newteacher.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

QString text(const char *s) { return QString::fromUtf8(s); }

// Collects the combo box's item texts in order so a whole list can be compared at once.
QStringList entries(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

class CreationDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        // These static fields keep their values across dialogs and tests, so each case starts from
        // the same reported class and teacher.
        NewBan::ljStr.clear();
        NewBan::NewBanid = -1;
        NewTeacher::NewTeaid = 0;
    }
};

TEST_F(CreationDialogs, NewClassesFromTheClassDialogAreReportedByIndex)
{
    AddLj(text("二年级"));
    test::WhenModal<NewBan>([](NewBan &d) {
        EXPECT_EQ(d.windowTitle(), text("新建班"));
        EXPECT_EQ(entries(d.gradeBox()), QStringList({text("一年级"), text("二年级")}));
        EXPECT_EQ(d.gradeBox()->currentText(), text("二年级"));
        // Names are split at '|', and a part without 班, such as 二, gets it added. Two classes,
        // 二年级一班 and 二年级二班, are created at indexes 2 and 3, after the sample's two classes.
        d.nameBox()->insert(text("一班|二"));
        QTest::keyClick(d.nameBox(), Qt::Key_Return);
    });
    // The return value and NewBanid both report the last class created.
    EXPECT_EQ(NewBan::showModal(nullptr, text("二年级")), 3);
    EXPECT_EQ(NewBan::NewBanid, 3);
    EXPECT_EQ(FindBan(text("二年级一班")), 2);
    EXPECT_EQ(FindBan(text("二年级二班")), 3);
}

TEST_F(CreationDialogs, AnUnknownGradeIsRefusedAndTheDialogStaysOpen)
{
    NewBan d;
    d.gradeBox()->setCurrentText(text("三年级"));
    d.nameBox()->setText(text(" 一班 "));
    d.show();
    d.createButton()->click();
    // The unknown grade is refused with one message. The dialog stays open with the name trimmed,
    // no class is added, and NewBanid keeps -1.
    EXPECT_EQ(test::services().messages, QStringList({text("没有找到你提供的年级！")}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.gradeBox()->currentText(), text("三年级"));
    EXPECT_EQ(d.nameBox()->text(), text("一班"));
    EXPECT_EQ(Sys().BanList.size(), 2);
    EXPECT_EQ(NewBan::NewBanid, -1);

    // A blank name is refused silently: the dialog stays open and no second message appears.
    d.nameBox()->setText(text("   "));
    d.gradeBox()->setCurrentText(text("一年级"));
    d.createButton()->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(test::services().messages.size(), 1);
}

TEST_F(CreationDialogs, ClosingCreatesNothingAndKeepsTheReportedClass)
{
    test::WhenModal<NewBan>([](NewBan &d) {
        d.nameBox()->setText(text("三班"));
        d.close();
    });
    // Closing the dialog returns -1 and adds no class.
    EXPECT_EQ(NewBan::showModal(nullptr, text("一年级")), -1);
    EXPECT_EQ(Sys().BanList.size(), 2);
}

TEST_F(CreationDialogs, TheTreeHasOneNewClassWindowThatComesToTheFrontAsItIs)
{
    NewBan *first = NewBan::showModeless(nullptr, text("一年级"));
    first->nameBox()->setText(text("三班"));
    // A second modeless request returns the window already open, keeping its grade and text rather
    // than taking the new grade.
    NewBan *again = NewBan::showModeless(nullptr, text("二年级"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->gradeBox()->currentText(), text("一年级"));
    EXPECT_EQ(again->nameBox()->text(), text("三班"));

    // A modal request meanwhile gets a window of its own; neither loses its text.
    test::WhenModal<NewBan>([](NewBan &d) {
        EXPECT_EQ(d.nameBox()->text(), QString());
        d.nameBox()->setText(text("四班"));
        d.createButton()->click();
    });
    // The modal window creates 一年级四班 at index 2, before the modeless window creates 三班 at index 3.
    EXPECT_EQ(NewBan::showModal(nullptr, text("一年级")), 2);
    EXPECT_EQ(first->nameBox()->text(), text("三班"));
    first->createButton()->click();
    EXPECT_EQ(FindBan(text("一年级三班")), 3);
    // Creating from the modeless window schedules its deletion; once deferred deletes are
    // delivered, the single instance reads null.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NewBan::modelessInstance(), nullptr);
}

TEST_F(CreationDialogs, EnterInTheTeacherBoxCreatesAndNeverBreaksTheLine)
{
    test::WhenModal<NewTeacher>([](NewTeacher &d) {
        EXPECT_EQ(d.windowTitle(), text("新增一个教师"));
        // Line breaks and tabs become '|', and Return creates the teachers instead of adding a
        // line.
        d.nameBox()->setPlainText(text("张三\n李四\t王五\n"));
        QTest::keyClick(d.nameBox(), Qt::Key_Return);
        EXPECT_EQ(d.nameBox()->toPlainText(), text("张三|李四|王五|"));
    });
    // The sample's four teachers plus three new ones make seven. The trailing empty part adds
    // nothing, and 6 is the index of the last new teacher.
    EXPECT_EQ(NewTeacher::showModal(nullptr), 6);
    EXPECT_EQ(FindTea(text("张三")), 4);
    EXPECT_EQ(Sys().TeaList.size(), 7);
}

TEST_F(CreationDialogs, AnEmptyTeacherBoxClosesAndKeepsTheReportedTeacher)
{
    NewTeacher::NewTeaid = 2;
    test::WhenModal<NewTeacher>([](NewTeacher &d) { d.createButton()->click(); });
    // With an empty box the dialog closes without creating anything and returns the NewTeaid
    // already set.
    EXPECT_EQ(NewTeacher::showModal(nullptr), 2);
    EXPECT_EQ(Sys().TeaList.size(), 4);
}

TEST_F(CreationDialogs, NewGroupsAreGroups)
{
    test::WhenModal<NewGp>([](NewGp &d) {
        EXPECT_EQ(d.windowTitle(), text("新建教研组"));
        // Both kind options are disabled with the group option checked, so every name entered
        // becomes a group with isKm false.
        EXPECT_FALSE(d.subjectOption()->isEnabled());
        EXPECT_FALSE(d.groupOption()->isEnabled());
        EXPECT_TRUE(d.groupOption()->isChecked());
        d.nameBox()->insert(text("数学组|语文组"));
        QTest::keyClick(d.nameBox(), Qt::Key_Enter);
    });
    NewGp::showModal(nullptr);
    const int gp = FindGp(text("语文组"));
    ASSERT_GE(gp, 0);
    EXPECT_FALSE(Sys().GpList[gp].isKm);
    EXPECT_GE(FindGp(text("数学组")), 0);
}

TEST_F(CreationDialogs, Screenshots)
{
    // Each dialog is filled with sample text before its screenshot is taken.
    NewBan ban;
    ban.gradeBox()->setCurrentText(text("一年级"));
    ban.nameBox()->setText(text("三班|四班"));
    test::SaveScreenshot(ban, QStringLiteral("newban"));
    NewGp gp;
    test::SaveScreenshot(gp, QStringLiteral("newgp"));
    NewTeacher tea;
    tea.nameBox()->setPlainText(text("张三\n李四"));
    test::SaveScreenshot(tea, QStringLiteral("newteacher"));
}

} // namespace
} // namespace velmora
