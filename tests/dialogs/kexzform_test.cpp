/*
 * Tests for KeXZForm, the dialog that sets the kind of each lesson slot, stored in NjsKeXZ as an
 * index into KeXZNames. The dialog shows week 0 of every slot as a 7 × 7 button grid indexed day +
 * 7 × period. A click steps a cell, or a whole row or column, to the next kind. Command1 writes
 * the shown kind into every week, and Command2 discards the edits. If the periods, weeks, kinds or
 * the whole system change while the dialog is open, confirming only shows a message.
 */
#include "dialogs/kexzform.h"
#include "dialogs/slotkinds.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

const QString kEarly = QStringLiteral("早自习");
const QString kEvening = QStringLiteral("晚自习");

class SlotKindDialog : public testing::Test {
protected:
    void SetUp() override { test::LoadSampleSystem(); }
};

TEST_F(SlotKindDialog, ShowsWeekZeroOfEverySlot)
{
    TimetableSystem &s = Sys();
    // test::Slot takes period, day and week. In the sample, kind 0 is 正课, 1 is 早自习 and 2 is 晚自习,
    // as the button texts show.
    s.NjsKeXZ[test::Slot(1, 3, 1)] = 2; // week 1 only: not shown
    // Kind 7 lies outside the list and shows as kind 0, 正课; so does period 1 of day 3, whose
    // change was made in week 1 only.
    s.NjsKeXZ[test::Slot(2, 4, 0)] = 7; // no such kind
    KeXZForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("设置每一节课的性质"));
    ASSERT_EQ(form.cellCount(), 49);
    EXPECT_EQ(form.ComXq(0)->text(), QStringLiteral("星期日"));
    EXPECT_EQ(form.ComJs(6)->text(), kEvening);
    EXPECT_EQ(form.ComKb(0)->text(), kEarly);
    EXPECT_EQ(form.ComKb(3 + 7)->text(), kZhengKe);
    EXPECT_EQ(form.ComKb(4 + 14)->text(), kZhengKe);
    EXPECT_EQ(form.ComKb(48)->text(), kEvening);
}

TEST_F(SlotKindDialog, ClicksStepToTheNextKind)
{
    KeXZForm form;
    // Kinds cycle 0 → 1 → 2 → 0.
    form.ComKb(48)->click();
    EXPECT_EQ(form.ComKb(48)->text(), kZhengKe) << "after the last kind comes kind 0";
    form.ComKb(48)->click();
    EXPECT_EQ(form.ComKb(48)->text(), kEarly);

    form.ComKb(10)->click(); // period 1 holds 正课; Wednesday now 早自习
    form.ComJs(1)->click();  // the Sunday cell decides: 正课 → 早自习
    // Wednesday, which already held 早自习, keeps it: the row takes the kind after its Sunday cell's
    // kind instead of stepping each cell.
    for (int xq = 0; xq < 7; ++xq)
        EXPECT_EQ(form.ComKb(7 + xq)->text(), kEarly);

    form.ComXq(2)->click(); // Tuesday's period 0 holds 早自习 → every period 晚自习
    for (int js = 0; js < 7; ++js)
        EXPECT_EQ(form.ComKb(2 + 7 * js)->text(), kEvening);
    // A name not in the list steps to kind 0.
    EXPECT_EQ(NextKeXZ(QStringLiteral("补课"), Sys().KeXZNames), kZhengKe);
}

TEST_F(SlotKindDialog, ConfirmWritesEveryWeekCancelWritesNothing)
{
    TimetableSystem &s = Sys();
    s.NjsKeXZ[test::Slot(3, 5, 1)] = 2;
    const QList<qint16> before = s.NjsKeXZ;
    {
        KeXZForm form;
        form.ComKb(0)->click();
        form.Command2()->click();
        EXPECT_EQ(s.NjsKeXZ, before);
    }
    KeXZForm form;
    form.ComXq(6)->click(); // Saturday: 早自习 at period 0 → 晚自习 everywhere
    form.Command1()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Both weeks now hold week 0's kind. Slot (3, 5) had 2 in week 1 and now holds 0, Saturday of
    // period 4 holds 2 from the column click, and Sunday of period 0 keeps 1.
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(s.NjsKeXZ[test::Slot(3, 5, w)], 0) << "both weeks take week 0's kind";
        EXPECT_EQ(s.NjsKeXZ[test::Slot(4, 6, w)], 2);
        EXPECT_EQ(s.NjsKeXZ[test::Slot(0, 0, w)], 1);
    }
}

TEST_F(SlotKindDialog, WithoutPeriodsThereIsNoCell)
{
    TimetableSystem &s = Sys();
    // With no periods there are no cells, so ComJs(0) is null. The day buttons still exist, but
    // clicking one and confirming change nothing.
    s.KeJsCount = 0;
    s.NjsKeXZ.clear();
    KeXZForm form;
    EXPECT_EQ(form.cellCount(), 0);
    EXPECT_EQ(form.ComJs(0), nullptr);
    form.ComXq(3)->click();
    form.Command1()->click();
    EXPECT_TRUE(s.NjsKeXZ.isEmpty());
}

TEST_F(SlotKindDialog, AGridThatNoLongerMatchesWritesNothing)
{
    const struct {
        const char *name;
        void (*change)();
    } cases[] = {
        {"a period more", [] { SetKeJsCount(8); }},
        {"another week count", [] {
             // SetZouCount asks a question, and this scripted Yes lets the week count change go
             // ahead.
             services().answers = {Answer::Yes};
             SetZouCount(1);
         }},
        {"other kinds", [] { SetKeXZList(QStringLiteral("正课,早自习")); }},
        {"another system", [] { test::LoadSampleSystem(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::LoadSampleSystem();
        services().clear();
        KeXZForm form;
        // An edit is made before the system changes, so a save would have something to write.
        form.ComXq(1)->click();
        c.change();
        const QList<qint16> before = Sys().NjsKeXZ;
        form.Command1()->click();
        EXPECT_EQ(Sys().NjsKeXZ, before);
        EXPECT_EQ(services().messages,
                  QStringList{QStringLiteral("课时安排或课的类型已经改变，请重新设置每一节课的性质。")});
    }
}

} // namespace
} // namespace velmora
