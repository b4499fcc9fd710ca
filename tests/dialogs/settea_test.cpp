/*
 * Checks the SetTea teacher dialog and the free functions behind it. The public field tea picks an
 * entry of TeaList, and load() fills the name, code, group and special-requirement boxes, the sex
 * options and picture, the class subjects the teacher takes with hours per 正课, 早自习 and 晚自习, and a
 * load summary from ShowTeaLoad. Box and table edits stay in the dialog until 确定, an arrow or 新建
 * saves them. Rename and the one-subject editor write to the model at once. Pickers are driven
 * through test::WhenModal callbacks, and the helpers count lessons in class and teacher timetables
 * to see what a save moved.
 */
#include "dialogs/settea.h"

#include "dialogs/savetea.h"
#include "dialogs/selectgroup.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newteacher.h"
#include "pickers/selectkm4.h"
#include "pickers/selecttstea.h"
#include "pickers/setkm.h"
#include "pickers/tsgrid.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::services;
using test::Slot;

const QString kOdrin = QStringLiteral("Odrin"), kWemba = QStringLiteral("Wemba"), kFesko = QStringLiteral("Fesko");
const QString kChinese = QStringLiteral("语文"), kMaths = QStringLiteral("数学"), kMusic = QStringLiteral("音乐");
const QString kClass1 = QStringLiteral("一年级一班"), kClass2 = QStringLiteral("一年级二班");

// Returns the text of every column in row r, using an empty string for a cell without an item, so
// a whole row compares in one assert.
QStringList tableRow(const QTableWidget *t, int r)
{
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return cells;
}

// Places class ban's subject km in a slot without a log entry.
void place(int ban, const QString &km, int njs) { SetKb(ban, njs, Row(ban, km), false, true); }

// Counts the cells of class ban's timetable that hold subject km; each match adds 1 through the
// bool-to-int conversion.
int lessons(int ban, const QString &km)
{
    int n = 0;
    for (const Cell &c : Sys().BanList[ban].kb)
        n += c.km == km;
    return n;
}

// Counts the slots in the named teacher's timetable that hold class index ban.
int teacherSlots(const QString &teacher, int ban)
{
    int n = 0;
    for (qint16 b : Sys().TeaList[FindTea(teacher)].kb)
        n += b == ban;
    return n;
}

class TeacherDialog : public testing::Test {
protected:
    // Each test starts from the sample system with services() cleared.
    void SetUp() override
    {
        test::LoadSampleSystem();
        services().clear();
    }
};

TEST_F(TeacherDialog, TheLoadSummaryCountsTheSchoolsSlotsAgainstTheListedHours)
{
    // The sample school: Monday to Friday, two weeks; period 0 早自习, periods 1 to 5 正课, 6 晚自习.
    EXPECT_EQ(ShowTeaLoad({}).firstLine, QStringLiteral("正课[50]:0 早自习[10]:0 晚自习[10]:0 "));
    EXPECT_EQ(ShowTeaLoad({}).warnings, QString());

    // Row a asks for 30, 10 and 4 hours and row b for 20, 0 and 7; the sums 50, 10 and 11 are
    // measured against 50, 10 and 10 slots.
    const TeaRow a{kChinese, kClass1, {30, 10, 4}}, b{kChinese, kClass2, {20, 0, 7}};
    const TeaLoad load = ShowTeaLoad({a, b});
    EXPECT_EQ(load.firstLine, QStringLiteral("正课[50]:50 早自习[10]:10 晚自习[10]:11 "));
    EXPECT_EQ(load.warnings, QStringLiteral("晚自习太多了！ ")) << "equal is fine, one more is too many";

    // A slot whose school preset is "" offers nothing, whatever a class's own preset says there.
    Sys().DefaultPreset[Slot(0, 1, 0)].clear();
    Sys().BanList[0].ownPreset = true;
    Sys().BanList[0].kb[Slot(0, 1, 0)].preset = kAuto;
    // The cleared slot was one of the ten 早自习 slots, so that count drops to 9 even though class 0
    // has its own kAuto preset there.
    EXPECT_EQ(ShowTeaLoad({}).firstLine, QStringLiteral("正课[50]:0 早自习[9]:0 晚自习[10]:0 "));
}

TEST_F(TeacherDialog, LoadsATeacherWithGroupsRequirementAndAssignments)
{
    Teacher &odrin = Sys().TeaList[0];
    // Two groups, a requirement string with an empty middle field, and sex 2, which selects the
    // female option and picture 2.
    odrin.gps = QStringLiteral("语文组|班主任");
    odrin.ts = QStringLiteral("1||Wemba");
    odrin.sex = 2;
    odrin.py.clear();
    // Twelve hours of kind 2 put 12 in column 4, 晚自习, of the second row and push that total past
    // its 10 slots, so the summary gains a warning line and turns red.
    Sys().BanList[1].km[Row(1, kChinese)].kinds[2].hours = 12;

    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("教师属性"));
    EXPECT_EQ(dialog.nameBox()->text(), kOdrin);
    EXPECT_EQ(dialog.pyBox()->text(), QStringLiteral("Odrin")) << "an empty code is derived and stored";
    EXPECT_EQ(odrin.py, QStringLiteral("Odrin"));
    EXPECT_EQ(dialog.groupBox()->text(), QStringLiteral("语文组|班主任"));
    EXPECT_EQ(dialog.specialBox()->text(), QStringLiteral("1||Wemba"));
    EXPECT_TRUE(dialog.femaleOption()->isChecked());
    EXPECT_FALSE(dialog.maleOption()->isChecked());
    EXPECT_EQ(dialog.shownPicture(), 2);
    // Loading also selects the teacher in the tree, which is recorded as this call.
    EXPECT_TRUE(services().treeCalls.contains(QStringLiteral("select Odrin Ste")));

    const QTableWidget *list = dialog.ListView1();
    ASSERT_EQ(list->columnCount(), 5);
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("班级"));
    EXPECT_EQ(list->horizontalHeaderItem(4)->text(), QStringLiteral("晚自习"));
    ASSERT_EQ(list->rowCount(), 2);
    // Both rows are the 语文 subject Odrin takes in each class, with 6 hours of 正课.
    EXPECT_EQ(tableRow(list, 0), QStringList({kChinese, kClass1, "6", "0", "0"}));
    EXPECT_EQ(tableRow(list, 1), QStringList({kChinese, kClass2, "6", "0", "12"}));
    EXPECT_EQ(dialog.loadLabel()->text(),
              QStringLiteral("正课[50]:12 早自习[10]:0 晚自习[10]:12 \n晚自习太多了！ "));
    EXPECT_EQ(dialog.loadLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    dialog.tea = 2;
    dialog.load();
    EXPECT_EQ(dialog.shownPicture(), 0) << "a sex never set shows picture 0 and no option";
    EXPECT_FALSE(dialog.maleOption()->isChecked() || dialog.femaleOption()->isChecked());
    EXPECT_EQ(dialog.loadLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Clicking an option changes the picture at once and clears the other option; 确定 stores the
    // choice.
    dialog.maleOption()->click();
    EXPECT_EQ(dialog.shownPicture(), 1);
    dialog.femaleOption()->click();
    EXPECT_EQ(dialog.shownPicture(), 2);
    EXPECT_FALSE(dialog.maleOption()->isChecked());
    dialog.okButton()->click();
    EXPECT_EQ(Sys().TeaList[2].sex, 2);
}

TEST_F(TeacherDialog, SavingWritesThePlainFieldsAndTheRenameLast)
{
    SetTea dialog;
    dialog.tea = 1;
    dialog.load();
    // The name is trimmed, and the typed code is replaced by one derived from the new name because
    // the rename runs after the plain fields.
    dialog.nameBox()->setText(QStringLiteral("  Wembley "));
    dialog.pyBox()->setText(QStringLiteral(" wb "));
    dialog.groupBox()->setText(QStringLiteral("数学组"));
    dialog.okButton()->click();
    const Teacher &t = Sys().TeaList[1];
    EXPECT_EQ(t.name, QStringLiteral("Wembley"));
    EXPECT_EQ(t.py, QStringLiteral("Wembley")) << "the rename, last, derives the code from the new name";
    EXPECT_EQ(t.gps, QStringLiteral("数学组"));
    // The rename also reaches the class subject Wemba taught.
    EXPECT_EQ(Sys().BanList[0].km[Row(0, kMaths)].tea, QStringLiteral("Wembley"));

    // A taken name or an empty box leaves the name; the other values are saved.
    for (const QString &name : {kOdrin, QStringLiteral("   ")}) {
        SetTea again;
        again.tea = 1;
        again.load();
        again.nameBox()->setText(name);
        again.groupBox()->setText(QStringLiteral("组") + name);
        again.okButton()->click();
        EXPECT_EQ(t.name, QStringLiteral("Wembley"));
        EXPECT_EQ(t.gps, QStringLiteral("组") + name);
    }
}

TEST_F(TeacherDialog, SavingTheAssignmentsMovesClassSubjectsAndTheirLessons)
{
    // Three separate slots, so each lesson can be told apart.
    const int a = Slot(1, 1, 0), b = Slot(2, 2, 0), c = Slot(3, 3, 0);
    place(0, kChinese, a);
    place(1, kMaths, b);
    place(1, kMusic, c);
    // Fesko is taken off 音乐 of class 2, and the lesson is placed again, leaving a lesson at c
    // whose subject has no teacher.
    DelBanKmTea(1, kFesko, kMusic);
    place(1, kMusic, c);
    ASSERT_EQ(Sys().BanList[1].km[Row(1, kMusic)].tea, QString());

    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    QList<TeaRow> rows = dialog.rows();
    // Odrin keeps 语文 of class 2 only, takes 数学 of class 2 from Wemba and the untaught 音乐.
    rows.removeFirst();
    // TeaRowOf turns class 1's 数学 and 音乐 records into table rows to add.
    rows << TeaRowOf(1, Row(1, kMaths)) << TeaRowOf(1, Row(1, kMusic));
    TeaEdits edits;
    edits.name = kOdrin;
    edits.py = QStringLiteral("odr");
    edits.rows = rows;
    // The name is unchanged, so only the code and the rows differ from the stored teacher.
    EXPECT_EQ(SaveTea(0, kOdrin, edits), 0);

    const QList<Class> &classes = Sys().BanList;
    EXPECT_EQ(classes[0].km[Row(0, kChinese)].tea, QString());
    EXPECT_EQ(lessons(0, kChinese), 0) << "a removed row's lessons are cleared";
    EXPECT_EQ(classes[1].km[Row(1, kMaths)].tea, kOdrin);
    EXPECT_EQ(lessons(1, kMaths), 0) << "taken from another teacher: his lessons go";
    // Wemba's timetable no longer holds class 1 in any slot.
    EXPECT_EQ(teacherSlots(kWemba, 1), 0);
    EXPECT_EQ(classes[1].km[Row(1, kMusic)].tea, kOdrin);
    EXPECT_EQ(lessons(1, kMusic), 1) << "taken from nobody: the lessons stay, now this teacher's";
    // The lesson left at c now carries Odrin, both in the class timetable and as class 1 in his
    // own.
    EXPECT_EQ(classes[1].kb[c].tea, kOdrin);
    EXPECT_EQ(Sys().TeaList[0].kb[c], 1);
    // Odrin ends with three class subjects: 语文 of class 2 plus the two taken.
    EXPECT_EQ(TeacherRows(kOdrin).size(), 3);
}

TEST_F(TeacherDialog, TheRequirementLosesTheTeachersOwnNameOnly)
{
    // Only fields equal to the whole name are dropped, so Odrina and the empty fields stay.
    EXPECT_EQ(DropOwnName(QStringLiteral("Odrin|1|Odrina|Odrin"), kOdrin), QStringLiteral("|1|Odrina|"));

    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    // The grid is closed with reject, yet its TsString still goes into the box, minus the
    // teacher's own name.
    test::WhenModal<SelectTsTea>([](SelectTsTea &grid) {
        EXPECT_EQ(grid.windowTitle(), QStringLiteral("不能上课的特殊安排"));
        grid.TsString = QStringLiteral("Odrin|Wemba|1");
        grid.reject();
    });
    dialog.Text3_Click();
    EXPECT_EQ(dialog.specialBox()->text(), QStringLiteral("|Wemba|1"));
    dialog.okButton()->click();
    // ReadTsString splits the stored requirement into 7 fields.
    QStringList stored = ReadTsString(Sys().TeaList[0].ts, 7);
    EXPECT_EQ(stored.mid(0, 3), QStringList({"", kWemba, "1"}));
    // Naming Wemba in Odrin's field 1 also puts Odrin into Wemba's field 1.
    EXPECT_EQ(ReadTsString(Sys().TeaList[1].ts, 7)[1], kOdrin) << "kept reciprocal";
}

TEST_F(TeacherDialog, TheGroupPickerListsGroupsAndItsAnswerGoesIntoTheBox)
{
    AddGp(QStringLiteral("语文组"), QString(), 0, false);
    AddGp(QStringLiteral("班主任"), QString(), 0, false);
    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("班主任"));
    test::WhenModal<SelectGroup>([](SelectGroup &picker) {
        // Two groups were added, and the picker lists only those.
        EXPECT_EQ(picker.ListView1()->count(), 2) << "groups only";
        picker.Text1()->setText(QStringLiteral("语文组|班主任"));
        picker.okButton()->click();
    });
    // Text2_Click opens the picker; an accepted text replaces the box, and a cancel leaves the box
    // as it was.
    dialog.Text2_Click();
    EXPECT_EQ(dialog.groupBox()->text(), QStringLiteral("语文组|班主任"));
    test::WhenModal<SelectGroup>([](SelectGroup &picker) { picker.cancelButton()->click(); });
    dialog.Text2_Click();
    EXPECT_EQ(dialog.groupBox()->text(), QStringLiteral("语文组|班主任"));
}

TEST_F(TeacherDialog, TheAssignmentPickerGetsEveryOfferedClassSubjectAndGivesTheTicksBack)
{
    AddGp(QStringLiteral("语文组"), QString(), 0, false);
    SetTea dialog;
    dialog.tea = 1;
    dialog.load();
    QString offered;
    // Captures the offer and answers with new ticks; tea 1 is Wemba.
    test::WhenModal<SelectKM4>([&](SelectKM4 &picker) {
        offered = picker.Sstr;
        EXPECT_EQ(picker.tea, 1);
        // Unticks 数学 of class 1 and ticks 音乐 of class 2.
        picker.Sstr = QStringLiteral("-1|1|1|一年级|True|Wemba,-1|1|2|一年级|True|Fesko");
        picker.accept();
    });
    dialog.assignButton()->click();
    // The offer runs through the third field from 0 to 3 and, inside each, the second field 0 and
    // 1. An entry is ticked where Wemba already teaches, and each ends with the teacher now set.
    EXPECT_EQ(offered, QStringLiteral("-1|0|0|一年级|false|Odrin,-1|1|0|一年级|false|Odrin,"
                                      "-1|0|1|一年级|true|Wemba,-1|1|1|一年级|true|Wemba,"
                                      "-1|0|2|一年级|false|Fesko,-1|1|2|一年级|false|Fesko,"
                                      "-1|0|3|一年级|false|Yunda,-1|1|3|一年级|false|Yunda"));
    ASSERT_EQ(dialog.ListView1()->rowCount(), 2);
    EXPECT_EQ(tableRow(dialog.ListView1(), 1), QStringList({kMusic, kClass2, "5", "0", "0"}));
    // The summary is recomputed from the new rows; 5 of the 11 正课 hours come from 音乐.
    EXPECT_EQ(dialog.loadLabel()->text(), QStringLiteral("正课[50]:11 早自习[10]:0 晚自习[10]:0 "));
    EXPECT_EQ(Sys().BanList[1].km[Row(1, kMusic)].tea, kFesko) << "nothing is written before the save";

    // Cancelled, the same rows come back in the picker's order with their hours read afresh.
    Sys().BanList[1].km[Row(1, kMaths)].kinds[0].hours = 8;
    test::WhenModal<SelectKM4>([](SelectKM4 &picker) { picker.reject(); });
    dialog.assignButton()->click();
    EXPECT_EQ(tableRow(dialog.ListView1(), 0), QStringList({kMaths, kClass2, "8", "0", "0"}));
    EXPECT_EQ(tableRow(dialog.ListView1(), 1), QStringList({kMusic, kClass2, "5", "0", "0"}));

    // Nothing to offer: a message, and the list stays.
    for (Class &c : Sys().BanList)
        for (ClassSubject &row : c.km)
            row.name.clear();
    dialog.assignButton()->click();
    EXPECT_EQ(services().messages,
              QStringList{QStringLiteral("你至少应该为一个班设置一门学科！请在班属性里进行设置。")});
    EXPECT_EQ(dialog.ListView1()->rowCount(), 2);
}

TEST_F(TeacherDialog, TheListMenuRemovesARowAndEditsOneInTheOneSubjectDialog)
{
    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    // Row 1 is 语文 of class 2.
    dialog.ListView1()->setCurrentCell(1, 0);
    test::WhenModal<SetKm>([](SetKm &d) {
        // The one-subject editor opens with its teacher box disabled.
        EXPECT_FALSE(d.teacherBox()->isEnabled());
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("8"));
        d.okButton()->click();
    });
    dialog.Menu_R_Edit_Click();
    EXPECT_EQ(Sys().BanList[1].km[Row(1, kChinese)].kinds[0].hours, 8) << "written at once";
    EXPECT_EQ(tableRow(dialog.ListView1(), 1)[2], QStringLiteral("8"));

    // Cancelled, the class subject stays as it was.
    test::WhenModal<SetKm>([](SetKm &d) {
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("2"));
        d.roomBox()->setCurrentText(QStringLiteral("微机室"));
        d.reject();
    });
    dialog.Menu_R_Edit_Click();
    const ClassSubject &row = Sys().BanList[1].km[Row(1, kChinese)];
    EXPECT_EQ(row.kinds[0].hours, 8);
    EXPECT_EQ(row.room, QString());
    EXPECT_EQ(row.tea, kOdrin);

    // Deleting a row changes only the table, and 取消 afterwards leaves the model's teacher in
    // place.
    dialog.Menu_R_Del_Click();
    ASSERT_EQ(dialog.ListView1()->rowCount(), 1);
    EXPECT_EQ(row.tea, kOdrin) << "the model waits for the save";
    dialog.cancelButton()->click();
    EXPECT_EQ(row.tea, kOdrin);

    // With no row selected nothing happens.
    SetTea other;
    other.tea = 3;
    other.load();
    // Clears the current cell so neither menu action has a row to act on; teacher 3 keeps its two
    // rows.
    other.ListView1()->setCurrentCell(-1, -1);
    test::NoModal none;
    other.Menu_R_Edit_Click();
    other.Menu_R_Del_Click();
    EXPECT_EQ(other.ListView1()->rowCount(), 2);
}

TEST_F(TeacherDialog, ArrowsSaveAndStepButDoNothingAtTheEnds)
{
    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("甲"));
    // At the first teacher upButton does nothing, not even saving the group box.
    dialog.upButton()->click();
    EXPECT_EQ(dialog.tea, 0);
    EXPECT_EQ(Sys().TeaList[0].gps, QString()) << "nothing saved at the first teacher";
    // downButton saves the typed group into teacher 0, then shows teacher 1.
    dialog.downButton()->click();
    EXPECT_EQ(dialog.tea, 1);
    EXPECT_EQ(Sys().TeaList[0].gps, QStringLiteral("甲"));
    EXPECT_EQ(dialog.nameBox()->text(), kWemba);

    dialog.tea = 3;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("乙"));
    // Teacher 3 is the last, so downButton neither saves nor steps, and 取消 drops the edit.
    dialog.downButton()->click();
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().TeaList[3].gps, QString());
}

TEST_F(TeacherDialog, DeletingShowsTheNextTeacherOrThePreviousAfterTheLast)
{
    // Gives Wemba a lesson so the delete can be seen to clear it.
    place(0, kMaths, Slot(1, 1, 0));
    SetTea dialog;
    dialog.tea = 1;
    dialog.load();
    dialog.deleteButton()->click();
    EXPECT_EQ(FindTea(kWemba), -1);
    EXPECT_EQ(lessons(0, kMaths), 0);
    // The index stays 1, which now holds Fesko, the teacher after Wemba.
    EXPECT_EQ(dialog.tea, 1);
    EXPECT_EQ(dialog.nameBox()->text(), kFesko);

    // Index 2 now holds the last teacher, Yunda, so deleting it shows the one before, at index 1.
    dialog.tea = 2;
    dialog.load();
    dialog.deleteButton()->click();
    EXPECT_EQ(dialog.tea, 1);
    EXPECT_EQ(dialog.nameBox()->text(), kFesko);

    // Deleting Fesko and then Odrin leaves one blank record, shown with empty boxes and no rows.
    dialog.deleteButton()->click();
    dialog.deleteButton()->click();
    ASSERT_EQ(Sys().TeaList.size(), 1);
    EXPECT_EQ(Sys().TeaList[0].name, QString());
    EXPECT_EQ(dialog.tea, 0);
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    EXPECT_EQ(dialog.ListView1()->rowCount(), 0);
}

// A blank record is no teacher: nothing it does may take or clear the class subjects without one.
TEST_F(TeacherDialog, ABlankRecordNeverTouchesClassSubjects)
{
    // Sets up an untaught 音乐 lesson in class 0 and a blank record at index 4 for the dialog to
    // show.
    DelBanKmTea(0, kFesko, kMusic);
    place(0, kMusic, Slot(1, 1, 0));
    Sys().TeaList.append(Teacher());
    SetTea dialog;
    dialog.tea = 4;
    dialog.load();
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    EXPECT_EQ(dialog.ListView1()->rowCount(), 0);
    // A blank record shows picture -1, unlike a named teacher with no sex set, which shows 0.
    EXPECT_EQ(dialog.shownPicture(), -1);
    dialog.groupBox()->setText(QStringLiteral("甲"));
    dialog.nameBox()->setText(QStringLiteral("Zed"));
    // Arrows, delete, rename and 确定 on the blank record must not create Zed, prompt for anything
    // or give it the untaught lesson.
    dialog.downButton()->click();
    dialog.deleteButton()->click();
    dialog.renameButton()->click();
    dialog.okButton()->click();
    EXPECT_EQ(lessons(0, kMusic), 1);
    EXPECT_EQ(Sys().BanList[0].km[Row(0, kMusic)].tea, QString());
    ASSERT_EQ(Sys().TeaList.size(), 5);
    EXPECT_EQ(Sys().TeaList[4].name, QString());
    EXPECT_EQ(FindTea(QStringLiteral("Zed")), -1);
    EXPECT_TRUE(services().inputPrompts.isEmpty());
}

TEST_F(TeacherDialog, RenameAsksForTheNameAndActsAtOnce)
{
    SetTea dialog;
    dialog.tea = 1;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("未保存"));
    // Scripted answers: a padded new name, then a taken name, then a blank one.
    services().inputs = {QStringLiteral(" 王老师 "), kOdrin, QStringLiteral("  ")};
    dialog.renameButton()->click();
    // The recorded prompt carries the current name as its default after the |.
    EXPECT_EQ(services().inputPrompts.value(0), QStringLiteral("请输入新教师的名字：|Wemba"));
    EXPECT_EQ(Sys().TeaList[1].name, QStringLiteral("王老师"));
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("王老师"));
    // The code box shows the code derived from the new name.
    EXPECT_EQ(dialog.pyBox()->text(), QStringLiteral("wls"));
    EXPECT_EQ(Sys().BanList[0].km[Row(0, kMaths)].tea, QStringLiteral("王老师"));
    dialog.renameButton()->click();
    dialog.renameButton()->click();
    EXPECT_EQ(Sys().TeaList[1].name, QStringLiteral("王老师")) << "a taken or empty name changes nothing";
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().TeaList[1].name, QStringLiteral("王老师")) << "the rename survives 取消";
    EXPECT_EQ(Sys().TeaList[1].gps, QString());
}

TEST_F(TeacherDialog, SavesOnlyIntoTheTeacherItLoaded)
{
    SetTea dialog;
    dialog.tea = 2;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("音乐组"));
    // Another window deletes the teacher before him; the shown one moves up the list.
    DelTea(kWemba);
    // shownIndex follows the loaded teacher, Fesko, from 2 down to 1 after the deletion.
    EXPECT_EQ(dialog.shownIndex(), 1);
    // The save goes to index 1, where Fesko now is, and index 2, now Yunda, keeps its empty group.
    dialog.okButton()->click();
    EXPECT_EQ(Sys().TeaList[1].gps, QStringLiteral("音乐组"));
    EXPECT_EQ(Sys().TeaList[2].gps, QString());

    // Deleted meanwhile: the save writes nowhere.
    SetTea gone;
    gone.tea = 2;
    gone.load();
    gone.groupBox()->setText(QStringLiteral("x"));
    // Yunda is the teacher loaded at index 2.
    DelTea(QStringLiteral("Yunda"));
    gone.okButton()->click();
    for (const Teacher &t : Sys().TeaList)
        EXPECT_NE(t.gps, QStringLiteral("x"));

    // A remembered index past the list's end shows the last teacher.
    SetTea past;
    past.tea = 9;
    // With Wemba and Yunda gone, the list ends with Fesko at index 1.
    past.load();
    EXPECT_EQ(past.nameBox()->text(), kFesko);
}

TEST_F(TeacherDialog, NewSavesTheShownTeacherAndShowsTheLastCreated)
{
    SetTea dialog;
    dialog.tea = 1;
    dialog.load();
    dialog.groupBox()->setText(QStringLiteral("数学组"));
    test::WhenModal<NewTeacher>([](NewTeacher &d) {
        // Two names separated by | create two teachers, appended at indices 4 and 5.
        d.nameBox()->setPlainText(QStringLiteral("张三|李四"));
        d.createButton()->click();
    });
    dialog.newButton()->click();
    EXPECT_EQ(Sys().TeaList[1].gps, QStringLiteral("数学组"));
    // The group typed for Wemba is saved first, and the dialog then moves to the last teacher
    // created.
    EXPECT_EQ(dialog.tea, 5);
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("李四"));

    // Closed without creating anyone: the teacher shown stays, and so does NewTeaid.
    dialog.tea = 2;
    dialog.load();
    test::WhenModal<NewTeacher>([](NewTeacher &d) { d.reject(); });
    dialog.newButton()->click();
    EXPECT_EQ(dialog.nameBox()->text(), kFesko);
    // The static NewTeaid still holds 5 from the earlier creation.
    EXPECT_EQ(NewTeacher::NewTeaid, 5);
}

TEST_F(TeacherDialog, Screenshot)
{
    Sys().TeaList[0].gps = QStringLiteral("语文组");
    Sys().TeaList[0].sex = 1;
    Sys().BanList[1].km[Row(1, kChinese)].kinds[2].hours = 12;
    SetTea dialog;
    dialog.tea = 0;
    dialog.load();
    // Writes an image of the dialog with a group, sex 1 and the red overload warning.
    test::SaveScreenshot(dialog, QStringLiteral("settea"));
}

} // namespace
} // namespace velmora
