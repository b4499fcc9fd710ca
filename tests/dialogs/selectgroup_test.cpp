/*
 * Drives the SelectGroup picker against the sample system, with two extra groups added, and checks
 * four things: what it lists, which entries it marks from GpTxt, what it hands back on OK or
 * cancel, and how its right-click menu acts on the entry under the pointer. Each test sets GpTxt
 * or ShowGs before calling load(), because what load() shows depends on them. Mouse input goes
 * through the fixture's release helper, which clicks on the list viewport the way a user would.
 */
#include "dialogs/selectgroup.h"

#include "dialogs/setgroup.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newgp.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

// Collects item texts in list order; with selectedOnly set it keeps only the selected items, so
// one helper checks both the listing and the selection.
QStringList texts(const QListWidget *list, bool selectedOnly)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (!selectedOnly || list->item(i)->isSelected())
            names << list->item(i)->text();
    return names;
}

// Returns the centre of the first item whose text matches exactly, which is the point clicks aim
// at. A missing name records a non-fatal failure and yields a default QPoint, so the test goes on.
QPoint centreOf(const QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            return list->visualItemRect(list->item(i)).center();
    ADD_FAILURE() << "no item " << name.toStdString();
    return {};
}

// Holds one shown SelectGroup; SetUp rebuilds the sample system for every test, so groups added or
// deleted by one test never reach the next.
class GroupPicker : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        // Drops answers queued and messages recorded by an earlier test, so a leftover answer
        // cannot be taken here.
        services().clear();
        // GpList: 语文, 数学, 音乐, 电脑 (subjects), 语文组, 班主任 (groups).
        AddGp(QStringLiteral("语文组"), QString(), 0, false);
        AddGp(QStringLiteral("班主任"), QString(), 0, false);
        // Shown so the list has real geometry; visualItemRect and the simulated clicks need a
        // laid-out viewport.
        picker.show();
    }
    void TearDown() override { picker.hide(); }

    // Clicks an entry by name. With an empty name it clicks three pixels inside the viewport's
    // bottom-right corner, which lies beside every entry in these short lists. processEvents lets
    // queued handlers, such as the popup menu, run before the test checks anything.
    void release(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QListWidget *list = picker.ListView1();
        const QPoint pos = name.isEmpty() ? QPoint(list->viewport()->width() - 3, list->viewport()->height() - 3)
                                          : centreOf(list, name);
        QTest::mouseClick(list->viewport(), button, modifiers, pos);
        QApplication::processEvents();
    }

    SelectGroup picker;
};

TEST_F(GroupPicker, ListsTeachingGroupsAndSelectsTheGivenOnes)
{
    // Two listed groups plus the subject 语文, which this mode does not list but which must survive
    // unchanged through Text1 and OK.
    picker.GpTxt = QStringLiteral("班主任|语文组|语文");
    picker.load();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("选择科目/组"));
    EXPECT_EQ(texts(picker.ListView1(), false), QStringList({"语文组", "班主任"}));
    EXPECT_EQ(texts(picker.ListView1(), true), QStringList({"语文组", "班主任"}));
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("班主任|语文组|语文"));
    picker.okButton()->click();
    EXPECT_EQ(picker.GpTxt, QStringLiteral("班主任|语文组|语文")) << "returned exactly";

    // A picker whose GpTxt was never set marks nothing and returns an empty string.
    SelectGroup empty;
    empty.load();
    EXPECT_TRUE(texts(empty.ListView1(), true).isEmpty());
    empty.okButton()->click();
    EXPECT_EQ(empty.GpTxt, QString());
}

TEST_F(GroupPicker, LeftClicksChooseAndCtrlAdds)
{
    // 外人 is not in the list, so it lasts only until a click rebuilds Text1 from the selection.
    picker.GpTxt = QStringLiteral("班主任|外人");
    picker.load();
    release(QStringLiteral("班主任"), Qt::LeftButton);
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("班主任")) << "names not listed are dropped";
    // Control adds to the selection, and Text1 follows list order, not click order, so 语文组 comes
    // before 班主任.
    release(QStringLiteral("语文组"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("语文组|班主任"));
    // Cancel leaves GpTxt as loaded, unlisted name included.
    picker.cancelButton()->click();
    EXPECT_EQ(picker.GpTxt, QStringLiteral("班主任|外人"));
}

TEST_F(GroupPicker, TheOneEntryModeReturnsTheFirstReleasedEntry)
{
    // ShowGs of 1 lists the four subjects as well, six entries in all, and lets a single released
    // entry end the dialog.
    picker.ShowGs = 1;
    picker.load();
    EXPECT_EQ(texts(picker.ListView1(), false).size(), 6) << "subjects too";
    release(QString(), Qt::LeftButton);
    EXPECT_TRUE(picker.isVisible()) << "a release beside every entry chooses nothing";
    // In this mode even a right-button release picks the entry and accepts the dialog.
    release(QStringLiteral("数学"), Qt::RightButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.GpTxt, QStringLiteral("数学"));
    EXPECT_EQ(picker.ShowGs, 0) << "every closing goes back to several groups";

    // ShowGs is back to 0 after the close, so reloading lists only the two groups.
    picker.show();
    picker.load();
    EXPECT_EQ(texts(picker.ListView1(), false).size(), 2);
}

TEST_F(GroupPicker, TheMenuActsOnTheEntryUnderThePointer)
{
    picker.GpTxt = QStringLiteral("语文组");
    picker.load();
    // A right release beside every entry remembers -1, so only the new-group action stays enabled.
    release(QString(), Qt::RightButton);
    EXPECT_EQ(picker.remembered(), -1);
    EXPECT_TRUE(picker.Menu_R_New()->isEnabled());
    for (QAction *a : {picker.Menu_R_Select(), picker.Menu_R_Cancel(), picker.Menu_R_Del(), picker.Menu_R_Edit()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    picker.Menu_R()->hide();

    release(QStringLiteral("班主任"), Qt::RightButton);
    // 5 counts all six entries, subjects included (four subjects, then 语文组 at 4), not the row
    // among the two shown groups.
    EXPECT_EQ(picker.remembered(), 5);
    EXPECT_TRUE(picker.Menu_R_Edit()->isEnabled());
    picker.Menu_R()->hide();
    // Select and Cancel act on the remembered entry and update both Text1 and the list selection.
    picker.Menu_R_Select_Click();
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("语文组|班主任"));
    EXPECT_EQ(texts(picker.ListView1(), true), QStringList({"语文组", "班主任"}));
    picker.Menu_R_Cancel_Click();
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("语文组"));

    // 编辑 opens the properties dialog on the group, behind four subjects in the list.
    release(QStringLiteral("班主任"), Qt::RightButton);
    picker.Menu_R()->hide();
    int shown = -1;
    // Runs when Menu_R_Edit_Click opens SetGroup modally; it records the index the dialog received
    // and renames the group.
    test::WhenModal<SetGroup>([&](SetGroup &d) {
        shown = d.gp;
        d.nameBox()->setText(QStringLiteral("年级组"));
        d.okButton()->click();
    });
    picker.Menu_R_Edit_Click();
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(texts(picker.ListView1(), false), QStringList({"语文组", "年级组"}));

    // 删除 asks as the properties dialog does.
    release(QStringLiteral("语文组"), Qt::RightButton);
    picker.Menu_R()->hide();
    // The first delete is answered No and the group stays at index 4. The second delete has no
    // answer queued and removes the group.
    services().answers = {Answer::No};
    picker.Menu_R_Del_Click();
    EXPECT_EQ(FindGp(QStringLiteral("语文组")), 4);
    picker.Menu_R_Del_Click();
    EXPECT_EQ(FindGp(QStringLiteral("语文组")), -1);
    EXPECT_EQ(texts(picker.ListView1(), false), QStringList{QStringLiteral("年级组")});
}

TEST_F(GroupPicker, NewGroupsJoinTheList)
{
    picker.GpTxt = QStringLiteral("班主任");
    picker.load();
    release(QStringLiteral("语文组"), Qt::LeftButton);
    // Two names joined by | create two groups, both appended after the existing ones.
    test::WhenModal<NewGp>([](NewGp &d) {
        d.nameBox()->setText(QStringLiteral("数学组|英语组"));
        d.createButton()->click();
    });
    picker.Menu_R_New_Click();
    // The new groups join the list, but Text1 and the selection return to the loaded GpTxt, which
    // drops the earlier click on 语文组.
    EXPECT_EQ(texts(picker.ListView1(), false), QStringList({"语文组", "班主任", "数学组", "英语组"}));
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("班主任"));
    EXPECT_EQ(texts(picker.ListView1(), true), QStringList{QStringLiteral("班主任")});
}

TEST_F(GroupPicker, Screenshot)
{
    // One-entry mode with a subject preselected, so the image shows all six entries.
    picker.ShowGs = 1;
    picker.GpTxt = QStringLiteral("语文");
    picker.load();
    test::SaveScreenshot(picker, QStringLiteral("selectgroup"));
}

} // namespace
} // namespace velmora
