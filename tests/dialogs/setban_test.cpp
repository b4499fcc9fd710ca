/*
 * Exercises the SetBan class dialog against the sample system: loading a class into its boxes and
 * lesson table, editing rows through SetKm, and stepping through the classes of a grade. It also
 * covers copying and pasting another class's rows, deleting and renaming, and keeping the modeless
 * window tied to its class when the class list changes elsewhere. SetBan::ban and NewBan::NewBanid
 * are statics shared by every instance, so the fixture resets them before each test. Edits live in
 * the dialog's table until a saving command, and most tests read Sys() afterwards to tell saved
 * changes from discarded ones. The Command(n) buttons are addressed by number; scripted services
 * answer the questions and record the messages.
 */
#include "dialogs/setban.h"
#include "grid/helpform.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newban.h"
#include "pickers/setkm.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

// Reads literals as UTF-8, so the Chinese expected texts compare as written.
QString text(const char *s) { return QString::fromUtf8(s); }

// Reads one column of ListView1 from top to bottom. This is the table as the dialog holds it,
// which may differ from the saved class.
QStringList column(const SetBan &d, int col)
{
    QStringList cells;
    for (int r = 0; r < d.ListView1()->rowCount(); ++r)
        cells << d.ListView1()->item(r, col)->text();
    return cells;
}

// Subject-row names of the class as saved in Sys(), used to see what a save wrote.
QStringList subjectNames(int ban)
{
    QStringList names;
    for (const ClassSubject &s : Sys().BanList[ban].km)
        names << s.name;
    return names;
}

// Every test starts from the sample system with class 0 and no new-class index, since these
// statics outlive any dialog.
class ClassDialog : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        SetBan::ban = 0;
        NewBan::NewBanid = -1;
    }
};

TEST_F(ClassDialog, OpensOnTheClassWithOneColumnPerLessonKind)
{
    // An out-of-range ban makes load() fall back to class 0 and write 0 back into the static.
    SetBan::ban = 7;
    SetBan d;
    d.load();
    EXPECT_EQ(d.editedBan(), 0);
    EXPECT_EQ(SetBan::ban, 0);
    EXPECT_EQ(d.windowTitle(), text("设置一年级一班"));
    EXPECT_EQ(d.Text1()->text(), text("一班"));
    EXPECT_EQ(d.Text2()->text(), text("一"));
    EXPECT_EQ(d.Combo1()->currentText(), text("一年级"));
    EXPECT_EQ(d.Label5()->text(), text("简称：一."));
    EXPECT_FALSE(d.Check1()->isChecked());
    EXPECT_FALSE(d.Check2()->isChecked());
    EXPECT_EQ(d.Label4()->text(), QString());

    QStringList headers;
    QList<int> widths;
    for (int col = 0; col < d.ListView1()->columnCount(); ++col) {
        headers << d.ListView1()->horizontalHeaderItem(col)->text();
        widths << d.ListView1()->columnWidth(col);
    }
    EXPECT_EQ(headers, QStringList({text("名称"), text("教师"), text("教室"), text("特殊要求"), text("正课"),
                                    text("早自习"), text("晚自习")}));
    EXPECT_EQ(widths, (QList<int>{94, 71, 71, 82, 59, 40, 40}));
    EXPECT_EQ(column(d, 0), QStringList({text("语文"), text("数学"), text("音乐"), text("电脑")}));
    EXPECT_EQ(column(d, 1), QStringList({"Odrin", "Wemba", "Fesko", "Yunda"}));
    EXPECT_EQ(column(d, 2), QStringList({"", "", "", text("微机室")}));
    EXPECT_EQ(column(d, 4), QStringList({"6", "6", "5", "4"}));
    EXPECT_EQ(column(d, 6), QStringList({"0", "0", "0", "0"}));
    EXPECT_FALSE(d.ListView1()->item(0, 0)->icon().isNull());
    // The paste button stays disabled until a class has been copied.
    EXPECT_FALSE(d.Command10()->isEnabled());
}

TEST_F(ClassDialog, AClassWithoutSubjectsShowsAnEmptyList)
{
    // The new class gets index 2 and no subject rows.
    AddBan(text("一年级"), text("三班"));
    SetBan::ban = 2;
    SetBan d;
    d.load();
    EXPECT_EQ(d.ListView1()->rowCount(), 0);
    // Up, edit and delete (Commands 6, 5 and 4) on an empty table must leave it empty without
    // touching any row.
    d.Command(6)->click();
    d.Command(5)->click();
    d.Command(4)->click();
    EXPECT_EQ(d.ListView1()->rowCount(), 0);
}

TEST_F(ClassDialog, AddingAndEditingGoThroughTheOneSubjectDialog)
{
    SetBan d;
    d.load();
    d.show();
    // Command 3 opens SetKm with an empty subject; the values accepted there become a new last
    // row.
    test::WhenModal<SetKm>([](SetKm &k) {
        EXPECT_EQ(k.subjectBox()->currentText(), QString());
        k.subjectBox()->setCurrentText(text("美术"));
        k.teacherBox()->setText(QStringLiteral("Yunda"));
        k.hoursBoxes()[0]->setCurrentText(QStringLiteral("2"));
        k.okButton()->click();
    });
    d.Command(3)->click();
    EXPECT_EQ(column(d, 0).last(), text("美术"));
    // Only the first hours box was set, so the other two hours texts stay empty strings.
    EXPECT_EQ(d.rows().last(), (BanRow{text("美术"), "Yunda", "", "", {"2", "", ""}}));

    // Cancelled: the list stays as it was.
    test::WhenModal<SetKm>([](SetKm &k) { k.cancelButton()->click(); });
    d.Command(3)->click();
    // Five rows: the four loaded plus the one added above.
    EXPECT_EQ(d.rows().size(), 5);

    d.selectRow(1);
    test::WhenModal<SetKm>([](SetKm &k) {
        // SetKm receives the selected row as one comma-joined TheSet string, led here by 0 and 1,
        // matching this class and row.
        EXPECT_EQ(k.TheSet, text("0,1,数学,Wemba,,,6,0,0"));
        k.teacherBox()->setText(QStringLiteral("Fesko"));
        k.okButton()->click();
    });
    const QPoint at = d.ListView1()->visualItemRect(d.ListView1()->item(1, 0)).center();
    // The double-click on row 1 opens the same SetKm edit as Command 5.
    QTest::mouseClick(d.ListView1()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(d.ListView1()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(column(d, 1)[1], QStringLiteral("Fesko"));
    // Nothing reaches the class before the save.
    EXPECT_EQ(Sys().BanList[0].km[1].tea, QStringLiteral("Wemba"));
}

TEST_F(ClassDialog, RowsMoveUpAndDownAndStaySelected)
{
    SetBan d;
    d.load();
    d.Command(6)->click();
    EXPECT_EQ(column(d, 0)[0], text("语文"));
    // Up on the first row keeps it in place, as did up with nothing selected.
    d.selectRow(0);
    d.Command(6)->click();
    EXPECT_EQ(column(d, 0)[0], text("语文"));
    d.Command(7)->click();
    EXPECT_EQ(column(d, 0), QStringList({text("数学"), text("语文"), text("音乐"), text("电脑")}));
    // The moved row stays selected at its new index.
    EXPECT_EQ(d.selectedRow(), 1);
    d.selectRow(3);
    // Down on the last row changes nothing and keeps the selection on it.
    d.Command(7)->click();
    EXPECT_EQ(column(d, 0)[3], text("电脑"));
    EXPECT_EQ(d.selectedRow(), 3);
    // Delete removes the selected row, 电脑 at index 3.
    d.Command(4)->click();
    EXPECT_EQ(column(d, 0), QStringList({text("数学"), text("语文"), text("音乐")}));

    // Command 1 writes the reordered, shortened table into the class.
    d.Command(1)->click();
    EXPECT_EQ(subjectNames(0), QStringList({text("数学"), text("语文"), text("音乐")}));
}

TEST_F(ClassDialog, ThePopUpMenuOffersTheRowCommands)
{
    SetBan d;
    d.load();
    QStringList captions;
    // Separators are written as - so the expected list shows the menu's layout.
    for (QAction *a : d.Menu_R()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, QStringList({text("修改"), text("增加"), text("删除"), "-", text("上移"), text("下移")}));
    d.selectRow(2);
    // Menu actions are found by object name and act on the selected row, as the buttons do.
    d.Menu_R()->findChild<QAction *>(QStringLiteral("Menu_R_Up"))->trigger();
    EXPECT_EQ(column(d, 0)[1], text("音乐"));
    d.Menu_R()->findChild<QAction *>(QStringLiteral("Menu_R_Del"))->trigger();
    EXPECT_EQ(d.rows().size(), 3);
}

TEST_F(ClassDialog, CheckShowsTheListAsItStands)
{
    SetBan d;
    d.load();
    d.selectRow(0);
    // With 语文 deleted from the table but not saved, the check message reflects the edited rows,
    // not the stored class.
    d.Command(4)->click();
    d.Command(8)->click();
    EXPECT_EQ(test::services().messages,
              QStringList({text("正课: 50/15 失败！\r\n早自习: 10/0 失败！\r\n晚自习: 10/0 失败！\r\n")}));
}

TEST_F(ClassDialog, ConfirmSavesAndCancelDiscards)
{
    {
        SetBan d;
        d.load();
        d.Text1()->setText(text("三"));
        d.Check2()->setChecked(true);
        d.selectRow(0);
        d.Command(4)->click();
        // reject() discards the name, the Check2 state and the row deletion.
        d.reject();
    }
    EXPECT_EQ(Sys().BanList[0].name, text("一班"));
    // Check2 reaches the system-wide Sys().KbSimple only through a save.
    EXPECT_FALSE(Sys().KbSimple);
    EXPECT_EQ(subjectNames(0).size(), 4);

    SetBan d;
    d.load();
    d.show();
    // Typing 三 in the name box saves the class as 三班.
    d.Text1()->setText(text("三"));
    d.Check2()->setChecked(true);
    d.Command(1)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Sys().BanList[0].name, text("三班"));
    EXPECT_TRUE(Sys().KbSimple);
}

TEST_F(ClassDialog, AFailedRenameAsksAndNoKeepsTheDialogOpen)
{
    SetBan d;
    d.load();
    d.show();
    d.Text1()->setText(text("二班"));
    // 二班 belongs to the other class, so the rename fails. No keeps the dialog open; on the second
    // save, Yes closes it and the name stays 一班.
    test::services().answers = {Answer::No, Answer::Yes};
    d.Command(1)->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(test::services().questions,
              QStringList({text("班名字修改失败！--可能是新名字为空或者有重名\r\n\r\n是否继续？")}));
    d.Command(1)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Sys().BanList[0].name, text("一班"));
}

TEST_F(ClassDialog, NoAfterAFailedSaveStaysOnTheClass)
{
    SetBan d;
    d.load();
    // An empty short name fails the save; answering No keeps the dialog on class 0 instead of
    // stepping on.
    d.Text2()->setText(QString());
    test::services().answers = {Answer::No};
    d.Command(11)->click();
    EXPECT_EQ(d.editedBan(), 0);
    EXPECT_EQ(test::services().questions, QStringList({text("班简称修改失败！\r\n\r\n是否继续？")}));
}

TEST_F(ClassDialog, WalksThroughTheClassesOfTheGradeSavingEach)
{
    // The classes become 0 一年级一班, 1 一年级二班, 2 二年级一班 and 3 一年级三班, so stepping down within the first
    // grade goes 0, 1, 3.
    AddLj(text("二年级"));
    AddBan(text("二年级"), text("一班"));
    AddBan(text("一年级"), text("三班"));
    SetBan d;
    d.load();
    // Command 12 steps up; on the grade's first class it stays at 0.
    d.Command(12)->click();
    EXPECT_EQ(d.editedBan(), 0);

    d.Check2()->setChecked(true);
    // Command 11 saves before stepping, so Check2 reaches KbSimple and SetBan::ban follows the
    // dialog to 1.
    d.Command(11)->click();
    EXPECT_EQ(d.editedBan(), 1);
    EXPECT_EQ(SetBan::ban, 1);
    EXPECT_EQ(d.windowTitle(), text("设置一年级二班"));
    EXPECT_TRUE(Sys().KbSimple);
    // The class of another grade between them is passed over.
    d.Command(11)->click();
    EXPECT_EQ(d.editedBan(), 3);
    // At the grade's last class, stepping down stays put.
    d.Command(11)->click();
    EXPECT_EQ(d.editedBan(), 3);

    // Picking another grade jumps to that grade's first class, index 2.
    d.Combo1()->setCurrentIndex(1);
    emit d.Combo1()->activated(1);
    EXPECT_EQ(d.editedBan(), 2);
    EXPECT_EQ(d.Text1()->text(), text("一班"));
    EXPECT_EQ(d.Combo1()->currentText(), text("二年级"));
}

TEST_F(ClassDialog, AGradeWithoutClassesOpensTheNewClassDialog)
{
    AddLj(text("二年级"));
    SetBan d;
    d.load();
    // For a grade with no classes, NewBan opens preset to that grade. Closing it leaves the dialog
    // on its class, while the combo keeps the chosen grade.
    test::WhenModal<NewBan>([](NewBan &n) {
        EXPECT_EQ(n.gradeBox()->currentText(), text("二年级"));
        n.close();
    });
    d.Combo1()->setCurrentIndex(1);
    emit d.Combo1()->activated(1);
    EXPECT_EQ(d.editedBan(), 0);
    EXPECT_EQ(d.Combo1()->currentText(), text("二年级"));

    test::WhenModal<NewBan>([](NewBan &n) {
        n.nameBox()->setText(text("五班"));
        n.createButton()->click();
    });
    // Activating the grade again and creating 五班 moves the dialog to that class, index 2.
    emit d.Combo1()->activated(1);
    EXPECT_EQ(d.editedBan(), 2);
    EXPECT_EQ(d.windowTitle(), text("设置二年级五班"));
}

TEST_F(ClassDialog, NewClassesOfTheGrade)
{
    SetBan d;
    d.load();
    d.Check2()->setChecked(true);
    // Command 13 saves first, which sets KbSimple, then shows the last class made: 四班 at index 3,
    // after 三班 at 2, with an empty table.
    test::WhenModal<NewBan>([](NewBan &n) {
        EXPECT_EQ(n.gradeBox()->currentText(), text("一年级"));
        n.nameBox()->setText(text("三班|四班"));
        n.createButton()->click();
    });
    d.Command(13)->click();
    EXPECT_EQ(d.editedBan(), 3);
    EXPECT_EQ(d.Text1()->text(), text("四班"));
    EXPECT_TRUE(Sys().KbSimple);
    EXPECT_EQ(d.ListView1()->rowCount(), 0);
}

TEST_F(ClassDialog, DeletingMovesToTheFirstClassOfTheGradeOrCloses)
{
    AddLj(text("二年级"));
    AddBan(text("二年级"), text("一班"));
    SetBan::ban = 1;
    SetBan d;
    d.load();
    d.show();
    // The typed 九 is discarded, because Command 14 deletes without asking and without saving.
    d.Text1()->setText(text("九"));
    d.Command(14)->click();
    // No question and no save.
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_EQ(FindBan(text("一年级九班")), -1);
    EXPECT_EQ(FindBan(text("一年级二班")), -1);
    EXPECT_TRUE(d.isVisible());
    // Deleting index 1 moves the dialog to the grade's first class, index 0.
    EXPECT_EQ(d.editedBan(), 0);
    EXPECT_EQ(d.Text1()->text(), text("一班"));

    // The grade's last class: the dialog closes although another grade has classes.
    d.Command(14)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(BanFullName(0), text("二年级一班"));
}

TEST_F(ClassDialog, DeletingTheOnlyClassCloses)
{
    // With class 0 alone left, deleting it closes the dialog and leaves one blank record in
    // BanList.
    DelBan(1);
    SetBan d;
    d.load();
    d.show();
    d.Command(14)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Sys().BanList[0].name, QString());
}

// Without classes the dialog shows the blank record; a class made there with 新建 is shown next.
TEST_F(ClassDialog, AClassMadeInASystemWithoutClassesIsShown)
{
    DelBan(1);
    DelBan(0);
    SetBan d;
    d.load();
    d.show();
    test::WhenModal<NewBan>([](NewBan &n) {
        n.gradeBox()->setCurrentText(text("一年级"));
        n.nameBox()->setText(text("七班"));
        n.createButton()->click();
    });
    d.Command(13)->click();
    EXPECT_TRUE(d.isVisible());
    // The new class takes index 0, the place of the blank record.
    EXPECT_EQ(d.editedBan(), 0);
    EXPECT_EQ(d.windowTitle(), text("设置一年级七班"));
    d.Text2()->setText(text("7"));
    d.Command(1)->click();
    EXPECT_EQ(Sys().BanList[0].shortName, text("7"));
}

TEST_F(ClassDialog, RenameTakesEffectAtOnce)
{
    SetBan d;
    d.load();
    // Replies are consumed in order: the padded 三 is trimmed and becomes 三班, the empty reply
    // cancels, and 二班 clashes with class 1.
    test::services().inputs = {text(" 三 "), QString(), text("二班")};
    d.Command(15)->click();
    EXPECT_EQ(test::services().inputPrompts, QStringList({text("请输入新班的名字：|一班")}));
    // The rename goes into Sys() at once, without a save.
    EXPECT_EQ(Sys().BanList[0].name, text("三班"));
    EXPECT_EQ(d.Text1()->text(), text("三班"));
    EXPECT_EQ(d.windowTitle(), text("设置一年级三班")) << "the title follows the name";
    // Cancelled, and a name another class has: nothing happens.
    d.Command(15)->click();
    d.Command(15)->click();
    EXPECT_EQ(Sys().BanList[0].name, text("三班"));
    EXPECT_TRUE(test::services().messages.isEmpty());
    // The dialog goes on with its class under the new name.
    d.Check2()->setChecked(true);
    d.Command(1)->click();
    EXPECT_TRUE(Sys().KbSimple);
    EXPECT_EQ(Sys().BanList[0].name, text("三班"));
}

TEST_F(ClassDialog, PasteTakesTheCopiedClassesRowsAndPresets)
{
    // Class 0 becomes the copied class: its own preset is on, slot (2,3,0) is filled, 数学 has nine
    // hours and the 电脑 row is gone. Class 1 gets a different teacher for 音乐, to show which class
    // supplies teachers.
    Class &source = Sys().BanList[0];
    source.ownPreset = true;
    source.kb[Slot(2, 3, 0)].preset = text("语文");
    source.km[Row(0, text("数学"))].kinds[0].hours = 9;
    source.km.removeAt(Row(0, text("电脑")));
    Sys().BanList[1].km[Row(1, text("音乐"))].tea = QStringLiteral("Odrin");

    SetBan d;
    d.load();
    EXPECT_FALSE(d.Command10()->isEnabled());
    // Command9 records class 0 in Sys().BanClip, names it in Label4 and enables Command10.
    d.Command9()->click();
    EXPECT_EQ(Sys().BanClip, 0);
    EXPECT_EQ(d.Label4()->text(), text("一年级一班"));
    EXPECT_TRUE(d.Command10()->isEnabled());

    // Stepping to class 1 keeps Label4 naming the copied class.
    d.Command(11)->click();
    ASSERT_EQ(d.editedBan(), 1);
    EXPECT_EQ(d.Label4()->text(), text("一年级一班"));
    // Pasting turns Check1 on to match the source's own preset and writes the source's slot
    // (2,3,0) preset into class 1 straight away, before any save.
    d.Command10()->click();
    // The rows of the copied class with the teachers of this one; the boxes stay.
    EXPECT_EQ(column(d, 0), QStringList({text("语文"), text("数学"), text("音乐")}));
    EXPECT_EQ(column(d, 1), QStringList({"Odrin", "Wemba", "Odrin"}));
    EXPECT_EQ(column(d, 4), QStringList({"6", "9", "5"}));
    EXPECT_TRUE(d.Check1()->isChecked());
    EXPECT_EQ(d.windowTitle(), text("设置一年级二班"));
    EXPECT_EQ(d.Text1()->text(), text("二班"));
    EXPECT_EQ(Sys().BanList[1].kb[Slot(2, 3, 0)].preset, text("语文"));

    // The save writes the pasted rows, including the nine hours and the kept 音乐 teacher.
    d.Command(1)->click();
    EXPECT_EQ(subjectNames(1), QStringList({text("语文"), text("数学"), text("音乐")}));
    EXPECT_EQ(Sys().BanList[1].km[1].kinds[0].hours, 9);
    EXPECT_EQ(Sys().BanList[1].km[2].tea, QStringLiteral("Odrin"));
    // Switched on by the paste, the own preset starts from the school preset.
    EXPECT_TRUE(Sys().BanList[1].ownPreset);
    EXPECT_EQ(Sys().BanList[1].kb[Slot(2, 3, 0)].preset, Sys().DefaultPreset[Slot(2, 3, 0)]);
}

TEST_F(ClassDialog, CancelAfterPasteKeepsThePresetsButNotTheRows)
{
    // Class 0 keeps 语文 in slot (2,3,0) and loses its last row. BanClip is already set when class 1
    // is opened, so paste is enabled from load.
    Sys().BanList[0].kb[Slot(2, 3, 0)].preset = text("语文");
    Sys().BanList[0].km.removeLast();
    SetBan::ban = 1;
    Sys().BanClip = 0;
    {
        SetBan d;
        d.load();
        d.Command10()->click();
        EXPECT_EQ(d.ListView1()->rowCount(), 3);
        // Command 2 cancels: the rows revert to four, but the preset written straight into Sys()
        // by the paste remains.
        d.Command(2)->click();
    }
    EXPECT_EQ(subjectNames(1).size(), 4);
    EXPECT_EQ(Sys().BanList[1].kb[Slot(2, 3, 0)].preset, text("语文"));
}

TEST_F(ClassDialog, TheCopiedClassIsForgottenWhenAClassIsDeleted)
{
    AddBan(text("一年级"), text("三班"));
    SetBan::ban = 2;
    SetBan d;
    d.load();
    // Class 2 is copied, then class 0 is deleted; BanClip goes to -1 rather than shifting to the
    // copied class's new index.
    d.Command9()->click();
    EXPECT_EQ(Sys().BanClip, 2);
    DelBan(0);
    EXPECT_EQ(Sys().BanClip, -1);
    // Stepping with Command 12 reloads the dialog, which picks up the cleared BanClip.
    d.Command(12)->click();
    EXPECT_FALSE(d.Command10()->isEnabled());
    EXPECT_EQ(d.Label4()->text(), QString()) << "no class is on the clipboard any more";
    // Clicking a disabled button does nothing, so the table keeps its four rows.
    d.Command10()->click();
    EXPECT_EQ(d.rows().size(), 4);
}

TEST_F(ClassDialog, TheWindowFollowsItsClassWhenOthersChangeTheClassList)
{
    AddBan(text("一年级"), text("三班"));
    SetBan::ban = 2;
    // showModeless makes the single shared window for the class in SetBan::ban.
    SetBan *d = SetBan::showModeless(nullptr);
    d->Check2()->setChecked(true);
    // Another caller asks for another class: the open window comes to the front as it is.
    SetBan::ban = 0;
    // A second call returns the same window unchanged: it ignores the new SetBan::ban and keeps
    // the unsaved Check2.
    EXPECT_EQ(SetBan::showModeless(nullptr), d);
    EXPECT_EQ(d->editedBan(), 2);

    // A class before it is deleted elsewhere: the window finds its class one place lower.
    DelBan(0);
    d->Text2()->setText(text("3"));
    // The save lands on index 1, the class's new place. Index 0, formerly class 1, keeps its short
    // name 二.
    d->Command(1)->click();
    EXPECT_EQ(Sys().BanList[1].shortName, text("3"));
    EXPECT_EQ(Sys().BanList[0].shortName, text("二"));
    EXPECT_TRUE(Sys().KbSimple);
    // Saving closes the modeless window, which is deleted later. Flushing DeferredDelete lets
    // modelessInstance() report nullptr, and SetBan::ban is left at the saved class's index.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetBan::modelessInstance(), nullptr);
    EXPECT_EQ(SetBan::ban, 1);
}

TEST_F(ClassDialog, AWindowWhoseClassWasDeletedElsewhereClosesWithoutSaving)
{
    SetBan::ban = 1;
    // QPointer clears itself if the window is destroyed, so the check below holds whether the
    // window was deleted or only hidden.
    QPointer<SetBan> d = SetBan::showModeless(nullptr);
    d->Text2()->setText(text("x"));
    // Class 1 is deleted and a new class 四班 takes index 1; the window must not write the typed x
    // onto it.
    DelBan(1);
    AddBan(text("一年级"), text("四班"));
    d->Command(1)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!d || !d->isVisible());
    EXPECT_EQ(Sys().BanList[1].shortName, text("四"));
}

// Hours that are no whole number stop every command that saves: the message names the field, the
// dialog keeps its class and the typed text, and nothing of the class is saved until it is mended.
TEST_F(ClassDialog, HoursThatAreNoWholeNumberAreRefusedUntilMended)
{
    SetBan d;
    d.load();
    d.show();
    // The one-subject dialog refuses such a text itself; handed back as a row text as it stands, it
    // shows the class dialog's own check.
    const auto handBackHours = [&d](const char *hours) {
        d.selectRow(0);
        test::WhenModal<SetKm>([hours](SetKm &k) {
            QStringList fields = k.TheSet.split(QLatin1Char(','));
            // Replaces the first hours field with the raw text, past SetKm's own check.
            fields[kKmsetFirstHoursField] = text(hours);
            k.TheSet = fields.join(QLatin1Char(','));
            k.accept();
        });
        d.Command(5)->click();
    };
    const auto typeHours = [&d](const char *hours) {
        d.selectRow(0);
        test::WhenModal<SetKm>([hours](SetKm &k) {
            k.hoursBoxes()[0]->setCurrentText(text(hours));
            k.okButton()->click();
        });
        d.Command(5)->click();
    };
    d.Text1()->setText(text("三班"));
    handBackHours("2.5");
    ASSERT_EQ(column(d, 4).value(0), text("2.5"));
    const int chinese = Row(0, text("语文"));
    // Every saving path (confirm, step down, copy, paste) must stop with the same message and
    // leave everything as it was.
    const struct {
        const char *name;
        std::function<void()> run;
    } commands[] = {
        {"确定", [&d] { d.Command(1)->click(); }},
        {"↓", [&d] { d.Command(11)->click(); }},
        {"复制设置", [&d] { d.Command(9)->click(); }},
        {"粘贴设置", [&d] { d.pasteSettings(); }},
    };
    for (const auto &command : commands) {
        // Cleared before each command, so the message checked belongs to that command alone.
        test::services().clear();
        command.run();
        EXPECT_EQ(test::services().messages, QStringList{text("“语文”的“正课”课时必须填写0到32767之间的整数！")})
            << command.name;
        EXPECT_TRUE(d.isVisible()) << command.name;
        EXPECT_EQ(d.editedBan(), 0) << command.name;
        EXPECT_EQ(d.selectedRow(), 0) << command.name;
        EXPECT_EQ(column(d, 4).value(0), text("2.5")) << command.name;
        EXPECT_EQ(d.Text1()->text(), text("三班")) << command.name;
        EXPECT_EQ(Sys().BanList[0].name, text("一班")) << command.name;
        EXPECT_EQ(Sys().BanList[0].km[chinese].kinds[0].hours, 6) << command.name;
        // BanClip stays -1 because the copy is refused before it records the class.
        EXPECT_EQ(Sys().BanClip, -1) << command.name;
    }

    test::services().clear();
    // Spaces around 3 are accepted; the hours are saved as 3.
    typeHours(" 3 ");
    d.Command(1)->click();
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Sys().BanList[0].name, text("三班"));
    EXPECT_EQ(Sys().BanList[0].km[chinese].kinds[0].hours, 3);
}

TEST_F(ClassDialog, EscAndEnterPressNoButton)
{
    SetBan d;
    d.load();
    d.show();
    d.Text1()->setText(text("三"));
    // Neither Return in Text1 nor Escape on the dialog triggers a button, so the dialog stays open
    // and nothing is saved.
    QTest::keyClick(d.Text1(), Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Sys().BanList[0].name, text("一班"));
}

TEST_F(ClassDialog, HelpExplainsTheDialog)
{
    SetBan d;
    d.load();
    QString shown;
    // The HelpForm is modal, so the script captures its text and then closes it.
    test::WhenModal<HelpForm>([&shown](HelpForm &h) {
        shown = h.text();
        h.close();
    });
    d.Command(16)->click();
    EXPECT_EQ(shown,
              text("在这里你可以设置一个班的所有属性：\r\n"
                   "  1.双击科目的名字,可以修改科目的属性.单击\"增加\"可以新增一个科目.单击\"删除\"可以删除你当前选中的科目."
                   "单击\"上移\",\"下移\"可以改变Qorvin时的优先顺序,\"检查\"可以检查你安排的课时总数与你的课时数是否相合.\r\n"
                   "  2.自定义预设课表  如果这个班的作息时间与系统默认不相同,请选中它,然后到班的预设视图中去修改.\r\n"
                   "  3.当设置好了一个班以后,你可以使用\"复制设置\"和\"粘贴设置\"使其它的班的设置与这个班一样\r\n"
                   "\r\n"
                   "  本系统可以设置每一个班的课都不相同,每一个班的作息也可以不相同."));
}

TEST_F(ClassDialog, Screenshot)
{
    // BanClip set to class 1, so Label4 and the paste button appear in their filled state.
    Sys().BanClip = 1;
    SetBan d;
    d.load();
    d.selectRow(1);
    test::SaveScreenshot(d, QStringLiteral("setban"));
}

} // namespace
} // namespace velmora
