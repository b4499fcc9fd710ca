/*
 * Tests SelectKM2, the picker that offers one class's lessons for one timetable cell, through the
 * CellPicker accessors: the item list with each candidate's picture, the verdict label and its
 * colour, the status panels, and the right-click commands to select, delete, add and edit.
 * ClassPicker fills the cell and the lessons around it so that every verdict is known in advance.
 * open() sets ban, tea, js and km and then calls load(); tests that go through exec() set the same
 * fields and skip load(). Dialog steps are queued with WhenModal before exec() or before a command
 * that opens SetKm.
 */
#include "model/cellwrites.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm2.h"
#include "pickers/setkm.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }

// Pairs an item's text with its picture so a whole list compares in one EXPECT_EQ; PrintTo makes
// gtest print failing items as text and picture number.
struct Shown {
    QString text;
    KmPicture picture;
    bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &s, std::ostream *os) { *os << s.text.toStdString() << '/' << int(s.picture); }

QList<Shown> listed(const CellPicker &p)
{
    QList<Shown> items;
    for (int i = 0; i < p.ListView1()->count(); ++i)
        items.append({p.ListView1()->item(i)->text(), CellPicker::pictureOf(p.ListView1()->item(i))});
    return items;
}

QString selectedText(const CellPicker &p)
{
    const QListWidgetItem *item = p.selectedItem();
    return item ? item->text() : QStringLiteral("<none>");
}

// The tests expect red for a refused lesson and black for an allowed one.
QColor verdictColour(const CellPicker &p) { return p.Label1()->palette().color(QPalette::WindowText); }

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Expects exactly one item with that exact text; if none matches, value(0) yields nullptr for the
// caller.
QListWidgetItem *itemNamed(const CellPicker &p, const QString &name)
{
    const QList<QListWidgetItem *> found = p.ListView1()->findItems(name, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    return found.value(0);
}

// The sample system with class 0's cell on Monday, period 1, week 0 holding 语文. For that cell:
// 数学 is refused because Wemba teaches it in class 1 at that time, 音乐 because its one lesson of
// the cycle is placed already, 语文 because it is the lesson there; 电脑 may go in.
class ClassPicker : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        cell = Slot(1, 1, 0);
        // Kind 0 is counted for ordinary periods (panel 1 reads 正课 for this cell), so 音乐 gets one
        // such lesson, and the placement at Slot(2, 2, 0) below uses it up.
        Sys().BanList[0].km[Row(0, text("音乐"))].kinds[0].hours = 1;
        SetKb(0, cell, Row(0, text("语文")), false, true);
        SetKb(1, cell, Row(1, text("数学")), false, true);
        SetKb(0, Slot(2, 2, 0), Row(0, text("音乐")), false, true);
    }

    void open(SelectKM2 &p, int km)
    {
        p.ban = 0;
        // tea = -1 makes the picker work from the class alone.
        p.tea = -1;
        p.js = cell;
        p.km = km;
        p.load();
    }

    int cell = 0;
};

// The two special items come first, then the class's subjects in row order; the cell's current
// lesson fills the label and is preselected, and panel 1 names the class and the period kind.
TEST_F(ClassPicker, ListsEveryCandidateWithItsVerdict)
{
    SelectKM2 p;
    open(p, Row(0, text("语文")));
    EXPECT_EQ(p.windowTitle(), text("选择科目"));
    EXPECT_EQ(listed(p), QList<Shown>({{text("清空"), KmPicture::Clear},
                                       {text("自动"), KmPicture::Auto},
                                       {text("语文"), KmPicture::Refused},
                                       {text("数学"), KmPicture::Refused},
                                       {text("音乐"), KmPicture::Refused},
                                       {text("电脑"), KmPicture::Allowed}}));
    EXPECT_EQ(p.Label1()->text(), text("语文"));
    EXPECT_EQ(selectedText(p), text("语文"));
    EXPECT_EQ(p.panel(1)->text(), text("一年级一班 正课"));
}

// Remaining hours are the preset minus those placed: 语文 has 6 and one sits in this cell, so 5 are
// left; 数学 has 6 with none placed in class 0; 音乐 has 1 with 1 placed, so 0. Code 0 shows black,
// any other code red.
TEST_F(ClassPicker, ThePointerShowsTheChecksWordsAndWhatIsLeft)
{
    const struct {
        const char *item;
        const char *label;
        bool red;
        const char *panel2;
        const char *panel3;
    } cases[] = {
        {"电脑", "电脑 ->(0)可以Qorvin(换课)。", false, "电脑 Yunda", "还剩 4 节"},
        {"语文", "语文 ->(47)目前已经是这门课了。", true, "语文 Odrin", "还剩 5 节"},
        {"数学", "数学 ->(30)Wemba正在一年级二班上数学课.", true, "数学 Wemba", "还剩 6 节"},
        {"音乐", "音乐 ->(46)预设1节，已经排了1节，不能再排这种课了。", true, "音乐 Fesko", "还剩 0 节"},
        {"自动", "自动 ->(0)可以Qorvin。", false, "自动", ""},
        {"清空", "清空 ->(0)可以Qorvin。", false, "", ""},
    };
    SelectKM2 p;
    open(p, Row(0, text("语文")));
    for (const auto &c : cases) {
        p.pointAt(itemNamed(p, text(c.item)));
        EXPECT_EQ(p.Label1()->text(), text(c.label));
        EXPECT_EQ(verdictColour(p), c.red ? kRed : kBlack) << c.item;
        EXPECT_EQ(p.panel(2)->text(), text(c.panel2));
        EXPECT_EQ(p.panel(3)->text(), text(c.panel3));
        EXPECT_EQ(selectedText(p), text(c.item));
    }
}

// Items from index 2 onward are the subjects; a lock refuses all of them, and pointing at 清空 gives
// code 61 in red while its picture stays Clear.
TEST_F(ClassPicker, ALockedCellRefusesEveryLessonAndSaysWhy)
{
    Sys().BanList[0].kb[cell].locked = true;
    SelectKM2 p;
    open(p, Row(0, text("语文")));
    for (int i = 2; i < p.ListView1()->count(); ++i)
        EXPECT_EQ(CellPicker::pictureOf(p.ListView1()->item(i)), KmPicture::Refused);
    p.pointAt(itemNamed(p, text("清空")));
    EXPECT_EQ(p.Label1()->text(), text("清空 ->(61)此课已经被锁定"));
    EXPECT_EQ(verdictColour(p), kRed);
    EXPECT_EQ(CellPicker::pictureOf(itemNamed(p, text("清空"))), KmPicture::Clear);
}

// An early self-study period counts kinds[1]: 语文 has 2 with 1 placed at Slot(0, 2, 0), so 1 is
// left; 数学 has none of that kind, so 0.
TEST_F(ClassPicker, ASelfStudySlotCountsTheHoursOfItsOwnKind)
{
    // Period 0 is 早自习: 语文 has two such lessons in the cycle and one is placed.
    Sys().BanList[0].km[Row(0, text("语文"))].kinds[1].hours = 2;
    SetKb(0, Slot(0, 2, 0), Row(0, text("语文")), false, true);
    SelectKM2 p;
    p.ban = 0;
    p.js = Slot(0, 1, 0);
    p.km = kKmAuto;
    p.load();
    EXPECT_EQ(p.panel(1)->text(), text("一年级一班 早自习"));
    p.pointAt(itemNamed(p, text("语文")));
    EXPECT_EQ(p.panel(3)->text(), text("还剩 1 节"));
    p.pointAt(itemNamed(p, text("数学")));
    EXPECT_EQ(p.panel(3)->text(), text("还剩 0 节"));
}

// Only kKmAuto gives a label; none of the special codes selects an item.
TEST_F(ClassPicker, TheCurrentLessonAsTheCellHoldsIt)
{
    const struct {
        int km;
        const char *label;
    } cases[] = {{kKmAuto, "自动"}, {kKmEmpty, ""}, {kKmOther, ""}};
    for (const auto &c : cases) {
        SelectKM2 p;
        open(p, c.km);
        EXPECT_EQ(p.Label1()->text(), text(c.label)) << c.km;
        EXPECT_EQ(p.selectedItem(), nullptr) << c.km;
    }
}

// Class 1 is cut down to one row with an empty name, and that row is not listed.
TEST_F(ClassPicker, AClassWithoutSubjectsOffersTheTwoSpecialItems)
{
    Sys().BanList[1].km = {Sys().BanList[1].km[0]};
    Sys().BanList[1].km[0].name.clear();
    SelectKM2 p;
    p.ban = 1;
    p.js = cell;
    p.km = kKmEmpty;
    p.load();
    EXPECT_EQ(listed(p), QList<Shown>({{text("清空"), KmPicture::Clear}, {text("自动"), KmPicture::Auto}}));
}

// A special item returns its code, and a subject returns its row (电脑 is row 3, 数学 row 1); ban is
// left unchanged.
TEST_F(ClassPicker, APickClosesTheWindowWithItsCode)
{
    const struct {
        const char *item;
        int km;
    } cases[] = {{"清空", kKmEmpty}, {"自动", kKmAuto}, {"电脑", 3}, {"数学", 1}};
    for (const auto &c : cases) {
        SelectKM2 p;
        p.ban = 0;
        p.js = cell;
        p.km = 0;
        test::WhenModal<SelectKM2>([&](SelectKM2 &d) {
            d.pointAt(itemNamed(d, text(c.item)));
            d.Menu_R_select_Click();
        });
        EXPECT_EQ(p.exec(), QDialog::Accepted) << c.item;
        EXPECT_EQ(p.km, c.km) << c.item;
        EXPECT_EQ(p.ban, 0);
    }
}

// Pointing at an item without picking it leaves km as it was and rejects the dialog.
TEST_F(ClassPicker, ClosedWithoutAPickNothingIsChosen)
{
    SelectKM2 p;
    p.ban = 0;
    p.js = cell;
    p.km = kKmOther;
    test::WhenModal<SelectKM2>([](SelectKM2 &d) {
        d.pointAt(d.ListView1()->item(4));
        d.close();
    });
    EXPECT_EQ(p.exec(), QDialog::Rejected);
    EXPECT_EQ(p.km, kKmOther);
    EXPECT_EQ(p.ban, 0);
}

// The left release on 音乐 at the end both picks and accepts, so km becomes that row.
TEST_F(ClassPicker, TheMouseOverTheList)
{
    SelectKM2 p;
    p.ban = 0;
    p.js = cell;
    p.km = kKmEmpty;
    test::WhenModal<SelectKM2>([&](SelectKM2 &d) {
        QWidget *viewport = d.ListView1()->viewport();
        // A release before the pointer passed over any item picks nothing.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 2, viewport->height() - 2));
        EXPECT_TRUE(d.isVisible());

        const QPoint music = d.ListView1()->visualItemRect(itemNamed(d, text("音乐"))).center();
        QTest::mouseMove(viewport, music);
        EXPECT_EQ(d.Label1()->text(), text("音乐 ->(46)预设1节，已经排了1节，不能再排这种课了。"));

        // The right button opens the menu on the item under the pointer.
        QTest::mouseRelease(viewport, Qt::RightButton, {}, music);
        EXPECT_TRUE(d.Menu_R()->isVisible());
        EXPECT_TRUE(d.Menu_R_select()->isEnabled());
        EXPECT_TRUE(d.Menu_R_Del()->isEnabled());
        d.Menu_R()->close();

        QTest::mouseRelease(viewport, Qt::LeftButton, {}, music);
    });
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_EQ(p.km, Row(0, text("音乐")));
}

// Removing row 0 moves 数学 up to row 0, empties the cell's lesson and resets its preset to kAuto;
// the list drops to five items and the selection falls back to 清空. Delete on 自动 then removes
// nothing, leaving three rows of the original four.
TEST_F(ClassPicker, DeleteRemovesTheSubjectAndItsLessonsAtOnce)
{
    SelectKM2 p;
    open(p, Row(0, text("音乐")));
    p.pointAt(itemNamed(p, text("语文")));
    p.Menu_R_Del_Click();
    EXPECT_EQ(Row(0, text("数学")), 0);
    EXPECT_EQ(GetBanKmIndex(0, text("语文")), -1);
    EXPECT_EQ(Sys().BanList[0].kb[cell].km, QString());
    EXPECT_EQ(Sys().BanList[0].kb[cell].preset, kAuto);
    EXPECT_EQ(listed(p).size(), 5);
    EXPECT_EQ(selectedText(p), text("清空"));
    // The rows behind the removed one moved up; the picker still knows the cell's lesson.
    EXPECT_EQ(p.Label1()->text(), text("音乐"));

    p.pointAt(itemNamed(p, text("自动")));
    p.Menu_R_Del_Click();
    EXPECT_EQ(Sys().BanList[0].km.size(), 3);
}

// The add dialog opens with an empty subject, and a cancel keeps the rows and the selection on the
// cell's 语文.
TEST_F(ClassPicker, NewCancelledAddsNothing)
{
    const int rows = Sys().BanList[0].km.size();
    SelectKM2 p;
    open(p, kKmEmpty);
    test::WhenModal<SetKm>([](SetKm &d) {
        EXPECT_EQ(d.subjectBox()->currentText(), QString());
        d.reject();
    });
    p.Menu_R_Add_Click();
    EXPECT_EQ(Sys().BanList[0].km.size(), rows);
    EXPECT_EQ(selectedText(p), text("语文"));
}

// A new subject is appended as the last row with the hours typed in. Giving an existing subject
// updates its row instead of appending one, so the count stays at rows + 1.
TEST_F(ClassPicker, NewAddsASubjectOrUpdatesTheClasssRowOfIt)
{
    const int rows = Sys().BanList[0].km.size();
    SelectKM2 p;
    open(p, kKmEmpty);
    test::WhenModal<SetKm>([](SetKm &d) {
        d.subjectBox()->setCurrentText(QStringLiteral("美术"));
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("2"));
        d.okButton()->click();
    });
    p.Menu_R_Add_Click();
    ASSERT_EQ(Sys().BanList[0].km.size(), rows + 1);
    EXPECT_EQ(Sys().BanList[0].km[rows].name, text("美术"));
    EXPECT_EQ(Sys().BanList[0].km[rows].kinds[0].hours, 2);
    EXPECT_EQ(selectedText(p), text("美术"));
    EXPECT_EQ(CellPicker::pictureOf(p.selectedItem()), KmPicture::Allowed);

    test::WhenModal<SetKm>([](SetKm &d) {
        d.subjectBox()->setCurrentText(QStringLiteral("数学"));
        d.teacherBox()->setText(QStringLiteral("Fesko"));
        d.okButton()->click();
    });
    p.Menu_R_Add_Click();
    EXPECT_EQ(Sys().BanList[0].km.size(), rows + 1);
    EXPECT_EQ(Sys().BanList[0].km[1].tea, text("Fesko"));
    EXPECT_EQ(selectedText(p), text("数学"));
    // The row took the dialog's empty hours too, and the list shows the check on the new values.
    EXPECT_EQ(Sys().BanList[0].km[1].kinds[0].hours, 0);
    p.pointAt(p.selectedItem());
    EXPECT_EQ(p.Label1()->text(), text("数学 ->(46)预设0节，已经排了0节，不能再排这种课了。"));
}

// The class uses its own presets, and the cell is both preset and locked, so the test can check
// that neither a cancel nor the edit path disturbs the cell. A cancel leaves the row's set string
// as it was even after the hours box was changed.
TEST_F(ClassPicker, EditWritesTheDialogsValuesAndCancelChangesNothing)
{
    const int chinese = Row(0, text("语文"));
    Sys().BanList[0].ownPreset = true;
    SetKb(0, cell, chinese, true, true);
    Sys().BanList[0].kb[cell].locked = true;
    const QString before = KmsetToStr(0, chinese);

    SelectKM2 p;
    open(p, chinese);
    p.pointAt(itemNamed(p, text("语文")));
    test::WhenModal<SetKm>([](SetKm &d) {
        EXPECT_EQ(d.TheSet, QStringLiteral("0,0,语文,Odrin,,,6,0,0"));
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("99"));
        d.reject();
    });
    p.Menu_R_Edit_Click();
    EXPECT_EQ(KmsetToStr(0, chinese), before);
    const Cell &c = Sys().BanList[0].kb[cell];
    EXPECT_TRUE(c.locked);
    EXPECT_EQ(c.preset, text("语文"));

    test::WhenModal<SetKm>([](SetKm &d) {
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("8"));
        d.roomBox()->setCurrentText(QStringLiteral("微机室"));
        d.okButton()->click();
    });
    p.Menu_R_Edit_Click();
    // The OK path writes both changed fields into the row's set string: the hours become 8 and the
    // room field is filled.
    EXPECT_EQ(KmsetToStr(0, chinese), QStringLiteral("0,0,语文,Odrin,微机室,,8,0,0"));
    EXPECT_EQ(selectedText(p), text("语文"));
}

// On 自动 the edit command opens an empty dialog, and confirming it adds the subject as a new row
// and selects it.
TEST_F(ClassPicker, EditOnAutoAddsTheSubjectConfirmed)
{
    SelectKM2 p;
    open(p, kKmAuto);
    p.pointAt(itemNamed(p, text("自动")));
    test::WhenModal<SetKm>([](SetKm &d) {
        EXPECT_EQ(d.subjectBox()->currentText(), QString());
        d.subjectBox()->setCurrentText(QStringLiteral("体育"));
        d.okButton()->click();
    });
    p.Menu_R_Edit_Click();
    EXPECT_GE(GetBanKmIndex(0, text("体育")), 0);
    EXPECT_EQ(selectedText(p), text("体育"));

    // "清空" stands for no row: the menu offers no 编辑 there, and the command does nothing.
    p.pointAt(itemNamed(p, text("清空")));
    // NoModal makes the test fail if any dialog opens.
    test::NoModal noDialog;
    p.Menu_R_Edit_Click();
}

// 数学 is pointed at so that the image shows a red refusal in the label.
TEST_F(ClassPicker, Screenshot)
{
    SelectKM2 p;
    open(p, Row(0, text("语文")));
    p.show();
    p.pointAt(itemNamed(p, text("数学")));
    test::SaveScreenshot(p, QStringLiteral("selectkm2"));
}

} // namespace
} // namespace velmora
