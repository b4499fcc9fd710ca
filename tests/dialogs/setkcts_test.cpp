/*
 * Tests the merged-class lesson editor SetKCts and the free functions around its HbList records.
 * MergedLessonMarks and MergedLessonSlotText convert between the time box text and the per-slot
 * marks. The fixture reloads the sample, clears services and resets the static record index
 * SetKCts::T, so every editor opens on record 0. define stores a record the way the editor does,
 * through NewKCts and SaveKCts, so tests can start from applied lessons without clicking through
 * the UI. Pickers are scripted with WhenModal, and the tests check class cells, teacher tables,
 * CheckKe and swaps after each store or delete.
 */
#include "dialogs/setkcts.h"

#include "dialogs/selectgroup.h"
#include "engine/checkke.h"
#include "engine/swaps.h"
#include "grid/helpform.h"
#include "model/cellwrites.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttea.h"
#include "pickers/selecttshb.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;
using test::Slot;

const QString kClass1 = QStringLiteral("一年级一班");
const QString kClass2 = QStringLiteral("一年级二班");
const QString kOdrin = QStringLiteral("Odrin");
const QString kWemba = QStringLiteral("Wemba");
const QString kFesko = QStringLiteral("Fesko");
const QString kFirstStep = QStringLiteral("请先单击\"新建\"新建一门课程的大课。");
// With seven weekday columns, a full week has 49 slots.
constexpr int kPeriods = 7; // the sample system's day
constexpr int kMon = 1, kWed = 3;

// Example: period 1 on Wednesday is 3 + 7 = 10.
int tsIndex(int js, int xq) { return xq + 7 * js; }

// Builds the 49 marks a stored record holds, with 1 at each listed slot.
QList<qint16> marksAt(std::initializer_list<int> cells, int count = kPeriods * 7)
{
    QList<qint16> marks(count, 0);
    for (int j : cells)
        marks[j] = 1;
    return marks;
}

// Builds the grid's form: 49 pieces joined with 48 separators, a "1" at each listed slot and empty
// pieces elsewhere.
QString slotsText(std::initializer_list<int> cells)
{
    QStringList entries(kPeriods * 7);
    for (int j : cells)
        entries[j] = QStringLiteral("1");
    return entries.join(QLatin1Char('|'));
}

TEST(MergedLessonSlots, TheTimeBoxTextAndTheMarksReadBack)
{
    struct Case {
        const char *name;
        QString text;
        QList<qint16> marks; // one period a day: seven slots
    };
    // Read with one period a day, so seven pieces.
    const Case cases[] = {
        {"empty", QString(), {0, 0, 0, 0, 0, 0, 0}},
        {"the editor's own form", QStringLiteral("1||||||1|"), {1, 0, 0, 0, 0, 0, 1}},
        {"a slot grid's list", QStringLiteral("1||||||1"), {1, 0, 0, 0, 0, 0, 1}},
        {"missing pieces are free", QStringLiteral("||1"), {0, 0, 1, 0, 0, 0, 0}},
        {"pieces beyond the day are ignored", QStringLiteral("|||||||1"), {0, 0, 0, 0, 0, 0, 0}},
        {"only a lone 1 marks a slot", QStringLiteral("√| 1|11|x"), {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MergedLessonMarks(c.text, 1), c.marks) << c.name;

    // The editor's own form puts a "|" after every piece, including the last.
    EXPECT_EQ(MergedLessonSlotText({1, 0, 0, 0, 0, 0, 1}, 1), QStringLiteral("1||||||1|"));
    EXPECT_EQ(MergedLessonSlotText({0, 0, 0, 0, 0, 0, 0}, 1), QString()) << "no slot leaves the box empty";
    EXPECT_EQ(MergedLessonSlotText({0, 1}, 1), QStringLiteral("|1||||||")) << "missing marks are free";
    EXPECT_EQ(MergedLessonSlotText({0, 0, 0, 0, 0, 0, 0, 1}, 1), QString()) << "marks beyond the day are not shown";
}

class MergedClassEditor : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        services().clear();
        // T is static and shared by every editor, so it must be reset or a record index from an
        // earlier test would leak in.
        SetKCts::T = 0;
    }

    // A lesson stored as the editor stores it.
    static int define(const QString &km, const QStringList &teas, const QStringList &bans,
                      std::initializer_list<int> cells, int zou = -1)
    {
        // NewKCts returns the record index that SaveKCts then fills and applies.
        const int T = NewKCts(km);
        SaveKCts(T, {km, teas, bans, slotsText(cells), zou});
        return T;
    }

    static void chooseCourse(const QString &name)
    {
        // Releases on the list item with that name. If the picker lacks it, the test fails and the
        // picker is rejected so the editor does not wait.
        test::WhenModal<SelectGroup>([name](SelectGroup &picker) {
            QListWidget *list = picker.ListView1();
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() == name) {
                    picker.releasedAt(list->visualItemRect(list->item(i)).center(), Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "the picker does not list " << name.toStdString();
            picker.reject();
        });
    }

    static QStringList lines(const QListWidget *list, bool tickedOnly = false)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            if (!tickedOnly || list->item(i)->checkState() == Qt::Checked)
                texts << list->item(i)->text();
        return texts;
    }

    static void tick(QListWidget *list, const QString &text)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                list->item(i)->setCheckState(Qt::Checked);
    }

    // Returns a reference so tests can clear or restore a cell's lock.
    static Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
    static const Teacher &teacher(const QString &name) { return Sys().TeaList[FindTea(name)]; }
};

TEST_F(MergedClassEditor, DefinesALessonAndAppliesItToEveryClassAndTeacher)
{
    SetKCts editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("设置大课（合班课）"));
    // The sample already holds one free record.
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/1"));
    EXPECT_EQ(lines(editor.List2()), (QStringList{kClass1, kClass2}));

    chooseCourse(QStringLiteral("音乐"));
    editor.newButton()->click();
    EXPECT_EQ(editor.Text1()->text(), QStringLiteral("音乐"));
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/1")) << "the free record is taken";
    EXPECT_EQ(editor.Text2()->text(), QString());
    // The time box is empty and 全部 is chosen for a new record.
    EXPECT_TRUE(editor.Option1(0)->isChecked()) << "全部";
    // A cycle of two weeks offers 全部, 第1周 and 第2周.
    EXPECT_FALSE(editor.Option1(2)->isHidden());
    EXPECT_TRUE(editor.Option1(3)->isHidden());
    EXPECT_TRUE(editor.Option1(4)->isHidden());

    QString given = QStringLiteral("unset");
    // A click on the teacher list opens the picker. given records the text it receives, so the
    // test can check what the editor passes in.
    test::WhenModal<SelectTea>([&](SelectTea &picker) {
        given = picker.teaString;
        EXPECT_NE(picker.teaGs, 1) << "several teachers";
        // The picker returns names separated by "|" with a trailing one, and the editor lists only
        // the two names.
        picker.Text1()->setText(kOdrin + QLatin1Char('|') + kWemba + QLatin1Char('|'));
        picker.okButton()->click();
    });
    QTest::mouseClick(editor.List1()->viewport(), Qt::LeftButton);
    EXPECT_EQ(given, QStringLiteral("|")) << "the one empty line of a new lesson";
    EXPECT_EQ(lines(editor.List1()), (QStringList{kOdrin, kWemba}));

    tick(editor.List2(), kClass1);
    tick(editor.List2(), kClass2);

    // Indices 8 and 10.
    const int monday = tsIndex(1, kMon), wednesday = tsIndex(1, kWed);
    test::WhenModal<selectTsHB>([&](selectTsHB &grid) {
        EXPECT_EQ(grid.windowTitle(), QStringLiteral("请选择大课的上课时间"));
        for (int k : {monday, wednesday})
            grid.releaseAt(grid.gridLayout().cellArea(k).center(), Qt::LeftButton);
        EXPECT_EQ(grid.cellText(monday), QStringLiteral("√"));
        grid.okButton()->click();
    });
    // A click on the time box opens the slot grid.
    QTest::mouseClick(editor.Text2(), Qt::LeftButton);
    EXPECT_EQ(editor.Text2()->text(), slotsText({monday, wednesday})) << "as the grid returns it";

    editor.Option1(2)->click(); // 第2周
    // ↓ stores the record, applies it and then tries to step.
    editor.downButton()->click();

    const MergedLesson &m = Sys().HbList[0];
    EXPECT_EQ(m.km, QStringLiteral("音乐"));
    EXPECT_EQ(m.teas, (QStringList{kOdrin, kWemba}));
    EXPECT_EQ(m.bans, (QStringList{kClass1, kClass2}));
    EXPECT_EQ(m.kb, marksAt({monday, wednesday}));
    EXPECT_EQ(m.zou, 1);
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/1")) << "↓ on the last record stays";
    // The box switches from the grid's form to the editor's. The last slots are free, so it ends
    // in "||".
    EXPECT_EQ(editor.Text2()->text(), MergedLessonSlotText(marksAt({monday, wednesday}), kPeriods))
        << "shown again in the editor's own form";
    EXPECT_TRUE(editor.Text2()->text().endsWith(QStringLiteral("||")));

    // The third Slot argument is the week. Week 2 was chosen, so only the index-1 cells take the
    // lesson.
    for (int ban : {0, 1})
        for (int xq : {kMon, kWed}) {
            const Cell &lesson = cell(ban, Slot(1, xq, 1));
            EXPECT_EQ(lesson.km, QStringLiteral("音乐")) << ban << " " << xq;
            // The cell lists all of the lesson's teachers, separated by spaces.
            EXPECT_EQ(lesson.tea, kOdrin + QLatin1Char(' ') + kWemba);
            EXPECT_EQ(lesson.hb, 1);
            EXPECT_TRUE(lesson.locked);
            EXPECT_EQ(cell(ban, Slot(1, xq, 0)).hb, 0) << "the first week is not the lesson's";
        }
    for (const QString &name : {kOdrin, kWemba}) {
        EXPECT_EQ(teacher(name).hb[Slot(1, kMon, 1)], 1) << name.toStdString();
        EXPECT_EQ(teacher(name).kb[Slot(1, kMon, 1)], 0) << "the merged lesson's index";
    }
    EXPECT_EQ(teacher(kFesko).hb[Slot(1, kMon, 1)], 0);
}

TEST_F(MergedClassEditor, TheRuleCheckAndSwapsRefuseAMergedCell)
{
    const int merged = Slot(2, kMon, 0);
    define(QStringLiteral("音乐"), {kFesko}, {kClass1}, {tsIndex(2, kMon)});
    ASSERT_EQ(cell(0, merged).hb, 1);
    const QString chinese = QStringLiteral("语文");

    // An applied merged lesson is locked, and the lock is the first rule; the merged mark refuses
    // on its own as well.
    EXPECT_EQ(CheckKe(0, merged, test::Row(0, chinese), -99, -1, -1), 61);
    EXPECT_EQ(Sys().CheckMsg, QStringLiteral("此课已经被锁定"));
    cell(0, merged).locked = false;
    EXPECT_EQ(CheckKe(0, merged, test::Row(0, chinese), -99, -1, -1), 60);
    EXPECT_EQ(Sys().CheckMsg, QStringLiteral("这一节课是合班课，不能Qorvin或者换课."));
    cell(0, merged).locked = true;
    // The lesson's teacher is taken in the other class.
    EXPECT_EQ(CheckKe(1, merged, test::Row(1, QStringLiteral("音乐")), -99, -1, -1), 30);
    EXPECT_EQ(Sys().CheckMsg, QStringLiteral("Fesko正在上音乐合班课."));

    const int other = Slot(3, kWed, 0);
    SetKb(0, other, test::Row(0, chinese), false, true);
    EXPECT_NE(CheckSwap(0, other, merged, -1, -1), 0);
    services().answers = {Answer::Yes};
    // A Yes from the user cannot override the lock. Both cells keep their subjects.
    MoveKbByUser(1, 0, other, merged);
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("不能换课，原因是 此课已经被锁定")});
    EXPECT_EQ(cell(0, merged).km, QStringLiteral("音乐"));
    EXPECT_EQ(cell(0, other).km, chinese);
}

TEST_F(MergedClassEditor, StepsStoresAndDeletesWithTheTimetablesInStep)
{
    define(QStringLiteral("语文"), {kOdrin}, {kClass1}, {tsIndex(1, kMon)});
    define(QStringLiteral("数学"), {kWemba}, {kClass2}, {tsIndex(2, kMon)});
    // The third lesson joins both classes at period 3 on Monday.
    define(QStringLiteral("音乐"), {kFesko}, {kClass1, kClass2}, {tsIndex(3, kMon)});
    const int third = Slot(3, kMon, 0);
    ASSERT_EQ(teacher(kFesko).kb[third], 2);

    SetKCts editor;
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/3"));
    editor.downButton()->click();
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:2/3"));
    EXPECT_EQ(editor.Text1()->text(), QStringLiteral("数学"));
    EXPECT_EQ(lines(editor.List1()), QStringList{kWemba});
    EXPECT_EQ(lines(editor.List2(), true), QStringList{kClass2});

    // A store through ↑ re-applies: the second class joins the lesson.
    tick(editor.List2(), kClass1);
    editor.upButton()->click();
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/3"));
    EXPECT_EQ(Sys().HbList[1].bans, (QStringList{kClass1, kClass2}));
    EXPECT_EQ(cell(0, Slot(2, kMon, 0)).km, QStringLiteral("数学"));
    editor.upButton()->click();
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/3")) << "↑ on the first record stays";

    // Deleting the middle record re-applies at once: its cells go, and the teacher of the lesson
    // that moved forward names its new index.
    editor.downButton()->click();
    // Deleting record 1 clears its cells in both classes and its teacher's mark. The record after
    // it shifts forward.
    editor.deleteButton()->click();
    EXPECT_EQ(Sys().HbList.size(), 2);
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:2/2"));
    EXPECT_EQ(editor.Text1()->text(), QStringLiteral("音乐"));
    for (int ban : {0, 1}) {
        EXPECT_EQ(cell(ban, Slot(2, kMon, 0)).hb, 0);
        EXPECT_EQ(cell(ban, Slot(2, kMon, 0)).km, QString());
    }
    EXPECT_EQ(teacher(kWemba).hb[Slot(2, kMon, 0)], 0);
    // The teacher's index moves from 2 to 1 with the shift.
    EXPECT_EQ(teacher(kFesko).kb[third], 1);
    EXPECT_EQ(teacher(kFesko).hb[third], 1);

    editor.deleteButton()->click();
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/1")) << "the last record deleted shows the new last";
    EXPECT_EQ(teacher(kFesko).hb[third], 0);

    // The only record is not removed. It is emptied, so HbList keeps one free entry and the week
    // option resets to 第1周.
    editor.deleteButton()->click();
    ASSERT_EQ(Sys().HbList.size(), 1) << "the only record is made free";
    EXPECT_EQ(Sys().HbList[0].km, QString());
    EXPECT_EQ(Sys().HbList[0].kb, marksAt({}));
    EXPECT_EQ(editor.Text1()->text(), QString());
    EXPECT_TRUE(editor.Option1(1)->isChecked()) << "第1周";
    EXPECT_EQ(cell(0, Slot(1, kMon, 0)).hb, 0);
    EXPECT_EQ(teacher(kOdrin).hb[Slot(1, kMon, 0)], 0);

    chooseCourse(QStringLiteral("数学"));
    editor.newButton()->click();
    // New reuses the emptied record instead of appending, and resets the week to 全部.
    EXPECT_EQ(Sys().HbList.size(), 1) << "the free record is reused";
    EXPECT_TRUE(editor.Option1(0)->isChecked()) << "全部";
}

TEST_F(MergedClassEditor, NewTakesAFreeRecordOrAppendsAndACancelledPickerChangesNothing)
{
    SetKCts editor;
    // A rejected picker leaves the free record untouched.
    test::WhenModal<SelectGroup>([](SelectGroup &picker) { picker.reject(); });
    editor.newButton()->click();
    EXPECT_EQ(Sys().HbList.size(), 1);
    EXPECT_EQ(Sys().HbList[0].km, QString());
    EXPECT_EQ(editor.Text1()->text(), QString());

    test::WhenModal<SelectGroup>([](SelectGroup &picker) {
        EXPECT_EQ(picker.ShowGs, 1) << "one entry, subjects listed";
        // Spaces and a second name, so the check can show that only the first name, trimmed, is
        // kept.
        picker.Text1()->setText(QStringLiteral(" 语文 |数学"));
        picker.okButton()->click();
    });
    editor.newButton()->click();
    EXPECT_EQ(Sys().HbList[0].km, QStringLiteral("语文")) << "the first name, trimmed";

    // Record 0 is now in use, so new appends a record with 49 marks and one empty teacher entry.
    chooseCourse(QStringLiteral("数学"));
    editor.newButton()->click();
    EXPECT_EQ(Sys().HbList.size(), 2);
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:2/2"));
    EXPECT_EQ(Sys().HbList[1].kb.size(), kPeriods * 7);
    EXPECT_EQ(Sys().HbList[1].teas, QStringList{QString()});
    EXPECT_EQ(cell(0, Slot(0, kMon, 0)).hb, 0) << "nothing is applied before a store";
}

TEST_F(MergedClassEditor, WithoutACourseClicksSayWhatToDoFirst)
{
    SetKCts editor;
    // The editor must be shown so the test's mouse clicks reach its widgets.
    editor.show();
    QApplication::processEvents();
    struct Target {
        const char *name;
        QWidget *widget;
        Qt::MouseButton button;
    };
    const Target targets[] = {
        {"the teacher list", editor.List1()->viewport(), Qt::RightButton},
        {"the class list", editor.List2()->viewport(), Qt::LeftButton},
        {"the time box", editor.Text2(), Qt::LeftButton},
    };
    for (const Target &t : targets) {
        services().clear();
        // Tick a class before each click so the clearing can be seen.
        tick(editor.List2(), kClass2);
        const QPoint first = editor.List2()->visualItemRect(editor.List2()->item(0)).center();
        // The class list is clicked on its first item. The other widgets are clicked near their
        // corner.
        const QPoint at = t.widget == editor.List2()->viewport() ? first : QPoint(5, 5);
        test::NoModal noPicker;
        QTest::mouseClick(t.widget, t.button, Qt::NoModifier, at);
        QApplication::processEvents();
        EXPECT_EQ(services().messages, QStringList{kFirstStep}) << t.name;
        EXPECT_EQ(lines(editor.List2(), true), QStringList()) << t.name << ": every tick is cleared";
    }
    editor.hide();
}

TEST_F(MergedClassEditor, ARecordPastTheListOrOfAnotherDayIsShownAndStoredInShape)
{
    define(QStringLiteral("语文"), {kOdrin}, {kClass1}, {tsIndex(1, kMon)});
    // A record written before the day had its present periods.
    Sys().HbList[0].kb = {0, 1, 0};
    // An index past the list is brought back to 0 when the editor opens.
    SetKCts::T = 4;
    SetKCts editor;
    EXPECT_EQ(SetKCts::T, 0);
    EXPECT_EQ(editor.Label4()->text(), QStringLiteral("当前:1/1"));
    // The short record is padded to 49 pieces in the editor's form.
    EXPECT_EQ(editor.Text2()->text().count(QLatin1Char('|')), kPeriods * 7);
    editor.downButton()->click();
    ASSERT_EQ(Sys().HbList.size(), 1);
    // Stored at full length. Mark 1 is period 0 on Monday, so the lesson moves there and the old
    // period-1 slot is freed.
    EXPECT_EQ(Sys().HbList[0].kb, marksAt({1}));
    EXPECT_EQ(cell(0, Slot(0, kMon, 0)).km, QStringLiteral("语文"));
    EXPECT_EQ(cell(0, Slot(1, kMon, 0)).hb, 0) << "the old slot is free again";

    // SaveKCts returns -1 for a missing record and changes nothing.
    EXPECT_EQ(SaveKCts(3, {QStringLiteral("数学"), {}, {}, QString(), -1}), -1) << "no record 3";
    EXPECT_EQ(Sys().HbList[0].km, QStringLiteral("语文"));
}

TEST_F(MergedClassEditor, HelpShowsTheStepsAndTheWarning)
{
    SetKCts editor;
    QString shown;
    test::WhenModal<HelpForm>([&](HelpForm &help) {
        shown = help.text();
        help.close();
    });
    editor.helpButton()->click();
    EXPECT_EQ(shown, SetKCtsHelpText());
    const QStringList lines = shown.split(QStringLiteral("\r\n"));
    // The help is joined with CRLF into eight lines, the seventh empty, before the warning.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1], QStringLiteral("    一、单击\"新建\"，选择一门要合上的课程。"));
    EXPECT_EQ(lines[6], QString());
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("注意：合课课全部是人为操作")));
}

TEST_F(MergedClassEditor, Screenshot)
{
    define(QStringLiteral("音乐"), {kOdrin, kWemba}, {kClass1, kClass2}, {tsIndex(1, kMon), tsIndex(1, kWed)}, 1);
    SetKCts editor;
    test::SaveScreenshot(editor, QStringLiteral("setkcts"));
}

} // namespace
} // namespace velmora
