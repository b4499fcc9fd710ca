/*
 * Exercises SetKm, the dialog for one comma-separated subject row held in TheSet. load() spreads
 * the row over the subject, teacher, room, special and per-kind hours boxes, and 确定 writes the
 * edited row back. Confirming an unknown typed subject creates a subject group. Refused hours keep
 * the dialog open and record a message in the scripted services, and the tests check those
 * messages. The pickers opened from the teacher and special boxes are scripted with WhenModal.
 * Sys().ZouCount sets the week count that shapes the hours lists and the frame title.
 */
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttea.h"
#include "pickers/selecttssj.h"
#include "pickers/setkm.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Returns every item text in index order, including any empty entry.
QStringList entries(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Types the text key by key, as the keyboard would.
void type(QWidget *w, const QString &text)
{
    // Sends each character as a key event carrying that text, so the box's input filtering sees
    // typed input. setText and setCurrentText would skip that filtering.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class OneSubjectDialog : public testing::Test {
protected:
    // Each test starts from a fresh sample system, because some tests create groups or change
    // ZouCount.
    void SetUp() override { test::LoadSampleSystem(); }
};

TEST_F(OneSubjectDialog, OpensEmptyForANewRow)
{
    SetKm dialog;
    // TheSet is left empty, so load fills it with a blank row.
    dialog.load();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("科目设置"));
    // Three lesson kinds: n + 7 commas.
    EXPECT_EQ(dialog.TheSet, QString(10, QLatin1Char(',')));
    EXPECT_EQ(dialog.subjectBox()->currentText(), QString());
    EXPECT_EQ(dialog.teacherBox()->text(), QString());
    EXPECT_EQ(dialog.roomBox()->currentText(), QString());
    EXPECT_EQ(dialog.specialBox()->text(), QString());
    // The frame title is built from the week count, which is 2 in the sample system.
    EXPECT_EQ(dialog.hoursFrame()->title(), QStringLiteral("2周总课时数(节)"));
    ASSERT_EQ(dialog.hoursBoxes().size(), 3);
    QStringList kinds;
    for (int i = 0; i < 3; ++i) {
        kinds << dialog.kindLabels()[i]->text();
        EXPECT_EQ(dialog.hoursBoxes()[i]->currentText(), QString());
    }
    // The labels follow Sys().KeXZNames, the same names that the refusal message for hours uses.
    EXPECT_EQ(kinds, QStringList({QStringLiteral("正课"), QStringLiteral("早自习"), QStringLiteral("晚自习")}));
    // Only subject groups are offered; a teaching group added later in this file is absent from
    // this list.
    EXPECT_EQ(entries(dialog.subjectBox()), QStringList({QStringLiteral("语文"), QStringLiteral("数学"),
                                                          QStringLiteral("音乐"), QStringLiteral("电脑")}));
    EXPECT_EQ(entries(dialog.roomBox()), QStringList({QStringLiteral("微机室")}));
    EXPECT_TRUE(dialog.teacherBox()->isEnabled());

    // Cancelling keeps the blank row that load wrote.
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.TheSet, QString(10, QLatin1Char(',')));
}

TEST_F(OneSubjectDialog, HoursListsStepByTheWeekCount)
{
    const struct {
        int weeks;
        int count;
        const char *second;
        const char *last;
    } cases[] = {{1, 101, "1", "100"}, {2, 51, "2", "100"}, {3, 34, "3", "99"}, {4, 26, "4", "100"}};
    for (const auto &c : cases) {
        Sys().ZouCount = static_cast<qint16>(c.weeks);
        SetKm dialog;
        dialog.load();
        const QComboBox *box = dialog.hoursBoxes()[0];
        EXPECT_EQ(box->count(), c.count) << c.weeks;
        EXPECT_EQ(box->itemText(1), QString::fromUtf8(c.second)) << c.weeks;
        EXPECT_EQ(box->itemText(box->count() - 1), QString::fromUtf8(c.last)) << c.weeks;
        EXPECT_EQ(dialog.hoursFrame()->title(), QString::number(c.weeks) + QStringLiteral("周总课时数(节)"));
    }
}

TEST_F(OneSubjectDialog, ShowsARowAndGivesItBackEdited)
{
    SetKm dialog;
    // In order: two leading fields, then subject, teacher, room and special, then one hours field
    // per lesson kind (10, 2, 0).
    dialog.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    dialog.load();
    EXPECT_EQ(dialog.subjectBox()->currentText(), QStringLiteral("数学"));
    EXPECT_EQ(dialog.teacherBox()->text(), QStringLiteral("Wemba"));
    EXPECT_EQ(dialog.roomBox()->currentText(), QString());
    EXPECT_EQ(dialog.hoursBoxes()[0]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(dialog.hoursBoxes()[1]->currentText(), QStringLiteral("2"));
    EXPECT_EQ(dialog.hoursBoxes()[2]->currentText(), QStringLiteral("0"));

    dialog.hoursBoxes()[0]->setCurrentText(QStringLiteral("12"));
    dialog.okButton()->click();
    // Field 0 empty, field 1 the dialog's km.
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,数学,Wemba,,,12,2,0"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OneSubjectDialog, ConfirmedOrCancelledInItsEventLoop)
{
    SetKm dialog;
    // The special field "1|" passes through unchanged. The callback clears the room, which leaves
    // field 4 empty in the result.
    dialog.TheSet = QStringLiteral("0,2,音乐,Fesko,微机室,1|,4,0,0");
    test::WhenModal<SetKm>([](SetKm &d) {
        d.roomBox()->setCurrentText(QString());
        d.okButton()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,音乐,Fesko,,1|,4,0,0"));

    SetKm cancelled;
    cancelled.TheSet = QStringLiteral("0,2,音乐,Fesko,微机室,1|,4,0,0");
    test::WhenModal<SetKm>([](SetKm &d) {
        d.teacherBox()->setText(QStringLiteral("Odrin"));
        // reject() behaves like 取消: the teacher edit is discarded and TheSet keeps its original
        // row.
        d.reject();
    });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    EXPECT_EQ(cancelled.TheSet, QStringLiteral("0,2,音乐,Fesko,微机室,1|,4,0,0"));
}

TEST_F(OneSubjectDialog, ABlankSubjectGivesAnEmptyRow)
{
    SetKm dialog;
    dialog.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    dialog.load();
    // A subject of spaces only counts as blank, and TheSet becomes empty instead of a row with an
    // empty subject.
    dialog.subjectBox()->setCurrentText(QStringLiteral("  "));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.TheSet, QString());
}

TEST_F(OneSubjectDialog, ATypedSubjectIsCreatedAsTyped)
{
    // The group count is taken first so the test can check that exactly one group is added.
    const int groups = Sys().GpList.size();
    SetKm dialog;
    dialog.load();
    // The leading space survives, both in the row and in the new group's name; only the blank
    // check looks through whitespace.
    dialog.subjectBox()->setCurrentText(QStringLiteral(" 美术"));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0, 美术,,,,,,"));
    ASSERT_EQ(Sys().GpList.size(), groups + 1);
    const SubjectGroup &g = Sys().GpList.last();
    EXPECT_EQ(g.name, QStringLiteral(" 美术"));
    EXPECT_TRUE(g.isKm);
    EXPECT_EQ(g.kmKind, 0);

    // A teaching group is not offered as a subject, and typing its name leaves it a group.
    AddGp(QStringLiteral("语文组"), QString(), 0, false);
    SetKm again;
    again.load();
    EXPECT_FALSE(entries(again.subjectBox()).contains(QStringLiteral("语文组")));
    again.subjectBox()->setCurrentText(QStringLiteral("语文组"));
    again.okButton()->click();
    EXPECT_EQ(again.TheSet, QStringLiteral(",0,语文组,,,,,,"));
    // Only AddGp's group was added: confirming its name created nothing more and left isKm false.
    EXPECT_EQ(Sys().GpList.size(), groups + 2);
    EXPECT_FALSE(Sys().GpList[FindGp(QStringLiteral("语文组"))].isKm);
}

// "自动" stands for a free slot in presets; confirming it never makes it a subject.
TEST_F(OneSubjectDialog, TheSubjectAutoIsNeverAdded)
{
    const int groups = Sys().GpList.size();
    SetKm dialog;
    dialog.load();
    dialog.subjectBox()->setCurrentText(kAuto);
    dialog.okButton()->click();
    // The row still carries "自动" in its subject field, but no group is created and FindGp finds
    // none.
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,自动,,,,,,"));
    EXPECT_EQ(Sys().GpList.size(), groups);
    EXPECT_EQ(FindGp(kAuto), -1);
}

TEST_F(OneSubjectDialog, TheTeacherAndSpecialBoxesOpenThePickers)
{
    SetKm dialog;
    dialog.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    dialog.load();
    test::WhenModal<SelectTea>([](SelectTea &p) {
        // The teacher picker opens in single choice, starting from the box's current teacher.
        EXPECT_EQ(p.teaGs, 1);
        EXPECT_EQ(p.teaString, QStringLiteral("Wemba"));
        p.Text1()->setText(QStringLiteral("Fesko|Odrin"));
        p.okButton()->click();
    });
    dialog.Text2_Click();
    // Of the two names the picker returns, only the first goes into the box.
    EXPECT_EQ(dialog.teacherBox()->text(), QStringLiteral("Fesko")) << "one name, the first";
    test::WhenModal<SelectTea>([](SelectTea &p) { p.cancelButton()->click(); });
    dialog.Text2_Click();
    EXPECT_EQ(dialog.teacherBox()->text(), QStringLiteral("Fesko"));

    test::WhenModal<selectTsSJ>([](selectTsSJ &g) {
        // The menu command followed by a left release on cell 1's label marks entry 1 as "1", as
        // the result below shows.
        g.Menu_R_Yes_Click();
        g.releaseAt(g.gridLayout().cellLabel(1).center(), Qt::LeftButton);
        g.okButton()->click();
    });
    dialog.Text3_Click();
    // 48 separators mean 49 entries, which is seven periods of seven days in canonical form; only
    // entry 1 is set.
    EXPECT_EQ(dialog.specialBox()->text(), QStringLiteral("|1") + QString(47, QLatin1Char('|')));
    dialog.okButton()->click();
    // The whole grid string, with its '|' separators, is carried inside the comma-separated
    // special field.
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,数学,Fesko,,|1") + QString(47, QLatin1Char('|')) + QStringLiteral(",10,2,0"));
}

TEST_F(OneSubjectDialog, TheTeacherBoxCanBeFixedForOneOpening)
{
    SetKm fixed;
    // EditTea = 1 disables the teacher box, but a dialog created afterwards has it enabled again.
    fixed.EditTea = 1;
    fixed.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    fixed.load();
    EXPECT_FALSE(fixed.teacherBox()->isEnabled());
    SetKm next;
    next.load();
    EXPECT_TRUE(next.teacherBox()->isEnabled());
}

TEST_F(OneSubjectDialog, BoxesRefuseTheRowTextsSeparators)
{
    SetKm dialog;
    dialog.load();
    // The results show the filters: commas and pipes are dropped from the subject, teacher and
    // room boxes; the special box keeps '|' but drops the comma; the hours box drops the comma, so
    // "1,2" becomes "12".
    type(dialog.subjectBox()->lineEdit(), QStringLiteral("美,术|"));
    type(dialog.teacherBox(), QStringLiteral("We,m|ba"));
    type(dialog.roomBox()->lineEdit(), QStringLiteral("微机,室"));
    type(dialog.specialBox(), QStringLiteral("1|,1"));
    type(dialog.hoursBoxes()[0]->lineEdit(), QStringLiteral("1,2"));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,美术,Wemba,微机室,1|1,12,,"));
}

// Hours are read as the class dialog reads its rows: the number at the start counts, an empty box is
// 0 and stays empty. A text that gives no whole number from 0 to 32767 is refused naming the field:
// the dialog stays open with the text shown, gives nothing back and creates no subject.
TEST_F(OneSubjectDialog, HoursAreGivenAsReadOrRefusedNamingTheField)
{
    // "美术" is not a sample subject, so an accepted 确定 creates it and a refused one must not
    // (FindGp stays -1).
    const QString given = QStringLiteral("0,1,美术,Wemba,,,10,2,0");
    // Accepted cases show surrounding spaces and leading zeros ignored and trailing text after the
    // number dropped ("12abc" and "12.0" give 12). "2.5", "abc", "-3", "40000" and "1e9" are
    // refused, and "x" in kind 2 checks that the message names that kind.
    const struct {
        int kind;
        const char *typed;
        const char *result; // nullptr: refused
    } cases[] = {
        {0, "", ",0,美术,Wemba,,,,2,0"},           {0, "  ", ",0,美术,Wemba,,,,2,0"},
        {0, "12", ",0,美术,Wemba,,,12,2,0"},       {0, " 7 ", ",0,美术,Wemba,,,7,2,0"},
        {0, "007", ",0,美术,Wemba,,,7,2,0"},       {0, "12abc", ",0,美术,Wemba,,,12,2,0"},
        {0, "12.0", ",0,美术,Wemba,,,12,2,0"},     {0, "32767", ",0,美术,Wemba,,,32767,2,0"},
        {0, "2.5", nullptr},                       {0, "abc", nullptr},
        {0, "-3", nullptr},                        {0, "40000", nullptr},
        {0, "1e9", nullptr},                       {2, "x", nullptr},
    };
    for (const auto &c : cases) {
        // The system is reloaded and the recorded messages cleared for each case, so a subject
        // created or a message recorded by an earlier case does not leak into the next.
        test::LoadSampleSystem();
        test::services().clear();
        SetKm dialog;
        dialog.TheSet = given;
        dialog.load();
        // Shown so that isVisible() can tell a refused 确定, which leaves the dialog open, from an
        // accepted one.
        dialog.show();
        dialog.hoursBoxes()[c.kind]->setCurrentText(QString::fromUtf8(c.typed));
        dialog.okButton()->click();
        if (c.result) {
            EXPECT_TRUE(test::services().messages.isEmpty()) << c.typed;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(dialog.TheSet, QString::fromUtf8(c.result)) << c.typed;
            EXPECT_GE(FindGp(QStringLiteral("美术")), 0) << c.typed;
            continue;
        }
        const QString kind = Sys().KeXZNames[c.kind];
        EXPECT_EQ(test::services().messages,
                  QStringList{QStringLiteral("“美术”的“") + kind + QStringLiteral("”课时必须填写0到32767之间的整数！")})
            << c.typed;
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        EXPECT_EQ(dialog.TheSet, given) << c.typed;
        EXPECT_EQ(dialog.hoursBoxes()[c.kind]->currentText(), QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(FindGp(QStringLiteral("美术")), -1) << c.typed;
    }
}

// In its own event loop a refused 确定 leaves the dialog open until the text is mended or 取消.
TEST_F(OneSubjectDialog, RefusedHoursKeepTheDialogOpenUntilMended)
{
    SetKm dialog;
    dialog.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    test::WhenModal<SetKm>([](SetKm &d) {
        // The refused "2.5" belongs to kind 1 (早自习). After it the dialog is still open with the
        // row untouched, and the mended "3" is then accepted.
        d.hoursBoxes()[1]->setCurrentText(QStringLiteral("2.5"));
        d.okButton()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.TheSet, QStringLiteral("0,1,数学,Wemba,,,10,2,0"));
        d.hoursBoxes()[1]->setCurrentText(QStringLiteral("3"));
        d.okButton()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.TheSet, QStringLiteral(",0,数学,Wemba,,,10,3,0"));
    // Both presses together recorded exactly one message, the one from the refusal.
    EXPECT_EQ(test::services().messages, QStringList{QStringLiteral("“数学”的“早自习”课时必须填写0到32767之间的整数！")});

    SetKm cancelled;
    cancelled.TheSet = QStringLiteral("0,1,数学,Wemba,,,10,2,0");
    test::WhenModal<SetKm>([](SetKm &d) {
        // A refusal does not block 取消, which still rejects and leaves the row as given.
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("abc"));
        d.okButton()->click();
        d.cancelButton()->click();
    });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    EXPECT_EQ(cancelled.TheSet, QStringLiteral("0,1,数学,Wemba,,,10,2,0"));
}

TEST_F(OneSubjectDialog, Screenshot)
{
    SetKm dialog;
    dialog.TheSet = QStringLiteral("0,3,电脑,Yunda,微机室,,4,2,0");
    dialog.load();
    test::SaveScreenshot(dialog, QStringLiteral("setkm"));
}

} // namespace
} // namespace velmora
