/*
 * Tests StrtoSZ and SZtoStr, which read and write the assignment choice text, and SelectKM4, the
 * dialog that shows those choices as tickable items under one tab per grade. Choices are separated
 * by commas and fields by bars: tag, class, subject row, grade, tick and teacher. The picker reads
 * Sstr in load(); clear unticks only the tab shown, and OK writes every choice back to Sstr in its
 * original order. AssignmentPicker adds a second grade with one class so that two tabs exist.
 */
#include "pickers/selectkm4.h"

#include "model/entities.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Prefixes each item with "[x] " or "[ ] " so check states compare with the text in one string
// list.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << (list->item(i)->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] "))
                     + list->item(i)->text();
    return texts;
}

TEST(AssignChoice, ReadsAndWritesTheChoiceText)
{
    // Ticks are read without regard to case ("true" and "FALSE"); the third entry has a class
    // field that is not a number and lacks its last three fields.
    const QList<AssignChoice> choices = StrtoSZ(QStringLiteral("-1|3|0|二年级|true|,5|0|2|一年级|FALSE|Odrin,-1|x|1"));
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices[0].ban, 3);
    EXPECT_EQ(choices[0].km, 0);
    EXPECT_EQ(choices[0].lj, QStringLiteral("二年级"));
    EXPECT_TRUE(choices[0].ticked);
    EXPECT_EQ(choices[0].tea, QString());
    EXPECT_EQ(choices[0].listPos, -1);
    EXPECT_EQ(choices[1].tag, 5);
    EXPECT_FALSE(choices[1].ticked);
    EXPECT_EQ(choices[2].ban, -1) << "a field that is no number names no class";
    // Writing always gives ticks as True or False and fills missing fields with empty text, so the
    // third entry comes back with all six fields.
    EXPECT_EQ(SZtoStr(choices), QStringLiteral("-1|3|0|二年级|True|,5|0|2|一年级|False|Odrin,-1|-1|1||False|"));
    EXPECT_TRUE(StrtoSZ(QString()).isEmpty());

    // A teacher field holding the separator keeps the rest of its entry.
    EXPECT_EQ(StrtoSZ(QStringLiteral("-1|0|0|一年级|true|A|B")).value(0).tea, QStringLiteral("A|B"));
}

class AssignmentPicker : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        // Grades 一年级 (classes 0, 1) and 二年级 (class 2 with 语文).
        AddLj(QStringLiteral("二年级"));
        const int ban = AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
        AddBanKm(ban, QStringLiteral("语文"), QString());
    }
    // Three choices: two in classes of 一年级 and one in the new class 2, with lower-case ticks and
    // one empty teacher field.
    const QString text = QStringLiteral("-1|0|0|一年级|true|Odrin,-1|2|0|二年级|false|,-1|1|1|一年级|false|Wemba");
};

// Items read subject, class and teacher, so an empty teacher leaves a trailing blank.
TEST_F(AssignmentPicker, ShowsOneTabPerGradeAndTheItemsOfTheTabShown)
{
    SelectKM4 picker;
    picker.Sstr = text;
    picker.load();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("选择科目"));
    ASSERT_EQ(picker.TabStrip1()->count(), 2);
    EXPECT_EQ(picker.TabStrip1()->tabText(1), QStringLiteral("二年级"));
    EXPECT_EQ(items(picker.List1()), QStringList({"[x] 语文 一班 Odrin", "[ ] 数学 二班 Wemba"}));
    picker.TabStrip1()->setCurrentIndex(1);
    EXPECT_EQ(items(picker.List1()), QStringList({"[ ] 语文 一班 "}));
}

// Ticks are kept in the choices, not in the list, so they survive a tab switch and OK writes them
// back in entry order.
TEST_F(AssignmentPicker, TicksSurviveTabChangesAndComeBackWithTheirEntries)
{
    SelectKM4 picker;
    picker.Sstr = text;
    picker.load();
    picker.List1()->item(0)->setCheckState(Qt::Unchecked);
    picker.List1()->item(1)->setCheckState(Qt::Checked);
    picker.TabStrip1()->setCurrentIndex(1);
    picker.TabStrip1()->setCurrentIndex(0);
    EXPECT_EQ(items(picker.List1()), QStringList({"[ ] 语文 一班 Odrin", "[x] 数学 二班 Wemba"}));
    picker.okButton()->click();
    EXPECT_EQ(picker.Sstr,
              QStringLiteral("-1|0|0|一年级|False|Odrin,-1|2|0|二年级|False|,-1|1|1|一年级|True|Wemba"));
}

// A cancel keeps Sstr exactly as given, while OK rewrites it even when nothing changed, turning
// "true" into "True".
TEST_F(AssignmentPicker, CancelAndAnUnchangedConfirm)
{
    SelectKM4 cancelled;
    cancelled.Sstr = text;
    test::WhenModal<SelectKM4>([](SelectKM4 &p) {
        p.List1()->item(1)->setCheckState(Qt::Checked);
        p.cancelButton()->click();
    });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    EXPECT_EQ(cancelled.Sstr, text) << "lower-case ticks and all";

    SelectKM4 confirmed;
    confirmed.Sstr = text;
    confirmed.load();
    confirmed.okButton()->click();
    EXPECT_EQ(confirmed.Sstr, QStringLiteral("-1|0|0|一年级|True|Odrin,-1|2|0|二年级|False|,-1|1|1|一年级|False|Wemba"));
}

// The first choice says 一年级 but its class 2 belongs to 二年级, so it shows under the second tab.
TEST_F(AssignmentPicker, TheTabFollowsTheClassesGradeInTheModel)
{
    SelectKM4 picker;
    // Field 4 names another grade; a class that no grade holds never shows and keeps its tick.
    picker.Sstr = QStringLiteral("-1|2|0|一年级|false|,-1|9|0|一年级|true|");
    picker.load();
    EXPECT_TRUE(items(picker.List1()).isEmpty());
    picker.TabStrip1()->setCurrentIndex(1);
    EXPECT_EQ(items(picker.List1()), QStringList({"[ ] 语文 一班 "}));
    picker.clearButton()->click();
    picker.okButton()->click();
    EXPECT_EQ(picker.Sstr, QStringLiteral("-1|2|0|一年级|False|,-1|9|0|一年级|True|"));
}

// Only the first tab is shown, so its choice is unticked while the 二年级 choice keeps its tick.
TEST_F(AssignmentPicker, ClearUnticksTheTabShown)
{
    SelectKM4 picker;
    picker.Sstr = QStringLiteral("-1|0|0|一年级|true|Odrin,-1|2|0|二年级|true|");
    picker.load();
    picker.clearButton()->click();
    picker.okButton()->click();
    EXPECT_EQ(picker.Sstr, QStringLiteral("-1|0|0|一年级|False|Odrin,-1|2|0|二年级|True|"));
}

TEST_F(AssignmentPicker, Screenshot)
{
    SelectKM4 picker;
    picker.Sstr = text;
    picker.load();
    test::SaveScreenshot(picker, QStringLiteral("selectkm4"));
}

} // namespace
} // namespace velmora
