/*
 * Checks the SetKeShi dialog, which lists 40 numbered rows of limits kept in the KsDay, KsAM, KsPM
 * and KsGap arrays and edits the selected row through the Text1 boxes. Row r shows array element r
 * + 1, so element 0 has no row. Typed values stay in the dialog, with the list mirroring them,
 * until Command1 checks every cell and writes rows 1 to 40 and the Check1 flag. A single bad cell
 * blocks the whole write, while Command3 writes at once.
 */
#include "dialogs/setkeshi.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

class LimitTableDialog : public testing::Test {
protected:
    // Seeds values whose positions expose the row mapping: element 0 must stay 9, KsDay element 7
    // appears in row 6, and KsGap element 40 in the last row, column 5.
    void SetUp() override
    {
        test::LoadSampleSystem();
        TimetableSystem &s = Sys();
        s.KsDay[0] = 9;
        s.KsDay[7] = 2;
        s.KsGap[40] = 1;
    }
    // Clears the box, then sends each character as a key event so the box changes as it would
    // under typing; Qt::Key_unknown with the character as text lets any character through, CJK
    // included.
    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

TEST_F(LimitTableDialog, ListsFortyRows)
{
    SetKeShi dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("课时和连堂设置"));
    ASSERT_EQ(dialog.ListView1()->rowCount(), 40);
    EXPECT_EQ(dialog.ListView1()->horizontalHeaderItem(1)->text(), QStringLiteral("日最大课时"));
    EXPECT_EQ(dialog.ListView1()->item(6, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.ListView1()->item(6, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.ListView1()->item(39, 5)->text(), QStringLiteral("1"));
    // With nothing selected yet, row 0 is current, so Label2 shows its number 1 and Text1(0) shows
    // KsDay[1].
    EXPECT_EQ(dialog.Label2()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.Text1(0)->text(), QString::number(Sys().KsDay[1]));
    EXPECT_FALSE(dialog.Check1()->isChecked());

    dialog.ListView1()->selectRow(6);
    EXPECT_EQ(dialog.Label2()->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.Text1(0)->text(), QStringLiteral("2"));
}

TEST_F(LimitTableDialog, ConfirmWritesRowsOneToForty)
{
    SetKeShi dialog;
    dialog.show();
    dialog.ListView1()->selectRow(6);
    type(dialog.Text1(0), QStringLiteral("3"));
    EXPECT_EQ(dialog.ListView1()->item(6, 1)->text(), QStringLiteral("3")) << "the list follows the box at once";
    // Halves round to even here: 2.5 is stored as 2 in KsAM and 3.5 as 4 in KsPM, as the asserts
    // below show.
    type(dialog.Text1(1), QStringLiteral("2.5"));
    type(dialog.Text1(2), QStringLiteral("3.5"));
    // Another row keeps the typed values in the first one.
    dialog.ListView1()->selectRow(7);
    // Text1(4) on row 7 feeds KsGap[8], and a negative value is accepted there.
    type(dialog.Text1(4), QStringLiteral("-1"));
    EXPECT_EQ(Sys().KsDay[7], 2) << "nothing is written before 确定";
    dialog.Check1()->setChecked(true);
    dialog.Command1()->click();

    const TimetableSystem &s = Sys();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.KsDay[7], 3);
    EXPECT_EQ(s.KsAM[7], 2);
    EXPECT_EQ(s.KsPM[7], 4);
    EXPECT_EQ(s.KsGap[8], -1);
    EXPECT_EQ(s.KsDay[0], 9) << "element 0 is never written";
    EXPECT_TRUE(s.KsAllKinds);
}

TEST_F(LimitTableDialog, CellsThatAreNoNumbersAreRefused)
{
    // Empty text, letters, digits with a suffix and the out-of-range 40000 are all refused as the
    // cell of row 11.
    for (const char *text : {"", "abc", "2节", "40000"}) {
        SCOPED_TRACE(text);
        services().clear();
        SetKeShi dialog;
        dialog.show();
        dialog.ListView1()->selectRow(11);
        type(dialog.Text1(3), QString::fromUtf8(text));
        // The valid 5 typed into row 0 shows that one bad row stops every row from being written.
        dialog.ListView1()->selectRow(0);
        type(dialog.Text1(0), QStringLiteral("5"));
        dialog.Check1()->setChecked(true);
        dialog.Command1()->click();
        EXPECT_EQ(services().messages, QStringList{QStringLiteral("周课时12的“连堂次数”必须填写整数！")});
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open with its edits";
        // The dialog selects the offending row again, so Label2 shows 12.
        EXPECT_EQ(dialog.Label2()->text(), QStringLiteral("12"));
        EXPECT_NE(Sys().KsDay[1], 5) << "nothing is written";
        EXPECT_FALSE(Sys().KsAllKinds);
        dialog.close();
    }
}

TEST_F(LimitTableDialog, ComputeWritesAtOnce)
{
    SetKeShi dialog;
    dialog.Check1()->setChecked(true);
    dialog.ListView1()->selectRow(6);
    dialog.Text1(0)->setText(QStringLiteral("30"));
    // Zeroing the model value means the assert can only pass if Command3 computed 2 itself.
    Sys().KsDay[7] = 0;
    dialog.Command3()->click();
    // Computed from the sample's five school days: 7 lessons a week give at most 2 a day.
    EXPECT_EQ(Sys().KsDay[7], 2);
    EXPECT_EQ(dialog.ListView1()->item(6, 1)->text(), QStringLiteral("2"));
    EXPECT_FALSE(dialog.Check1()->isChecked()) << "the box shows the flag as it stands";
    EXPECT_EQ(Sys().KsDay[0], 9);
    dialog.Command2()->click();
    EXPECT_EQ(Sys().KsDay[7], 2) << "取消 keeps what 计算 wrote";
}

TEST_F(LimitTableDialog, TablesOfAReplacedSystemAreNotWritten)
{
    SetKeShi dialog;
    dialog.show();
    type(dialog.Text1(0), QStringLiteral("5"));
    // Loading again swaps in a fresh system after the dialog read the old one, and KsDay[1] is
    // read after the swap.
    test::LoadSampleSystem();
    const qint16 before = Sys().KsDay[1];
    dialog.Command1()->click();
    EXPECT_EQ(Sys().KsDay[1], before);
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("课表已经更换，这里的修改没有保存。")});
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace velmora
