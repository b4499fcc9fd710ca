/*
 * Tests SelectKM, the subject picker that lists 清空, 自动 and every subject or group record, selects
 * what KMString names, and returns a choice through KMString when an item is clicked. Typing
 * builds a prefix that selects by pinyin code, and a one-second timer empties it. SubjectPicker
 * adds one teaching group after the sample's four subjects so that groups show in the list as
 * well. The tests also check the window's minimum width and the blank record of an empty system.
 */
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm.h"
#include "platform/widgets/twips.h"
#include "support/fixtures.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// "(none)" lets an empty selection compare as text.
QString selected(const SelectKM &picker)
{
    const QList<QListWidgetItem *> items = picker.ListView1()->selectedItems();
    return items.isEmpty() ? QStringLiteral("(none)") : items.first()->text();
}

class SubjectPicker : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        // The sample's subjects 语文 yw, 数学 xx, 音乐 yy, 电脑 ms, then a teaching group.
        AddGp(QStringLiteral("英语组"), QStringLiteral("yyz"), 0, false);
    }
    static void clickItem(SelectKM &picker, const QString &text)
    {
        QListWidget *list = picker.ListView1();
        // Lays the items out before measuring, so visualItemRect gives the item's real place for
        // the click.
        list->doItemsLayout();
        QListWidgetItem *item = list->findItems(text, Qt::MatchExactly).value(0);
        // ASSERT in a void helper only returns from it; the calling test goes on and reports its
        // own failures.
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }
};

TEST_F(SubjectPicker, ListsClearAutoAndEveryRecord)
{
    // The order is 清空, 自动, then records in list order.
    EXPECT_EQ(SelectKmEntries(), QStringList({QStringLiteral("清空"), kAuto, QStringLiteral("语文"),
                                               QStringLiteral("数学"), QStringLiteral("音乐"), QStringLiteral("电脑"),
                                               QStringLiteral("英语组")}));
    // With several names joined by bars, the last one found is selected; unknown names and the two
    // special words select nothing.
    const struct {
        const char *in;
        const char *selected;
    } cases[] = {
        {"", "(none)"}, {"自动", "(none)"}, {"清空", "(none)"}, {"数学", "数学"},
        {"语文|英语组", "英语组"}, {"体育|音乐", "音乐"}, {"体育", "(none)"},
    };
    SelectKM picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("选择科目"));
    for (const auto &c : cases) {
        picker.KMString = QString::fromUtf8(c.in);
        picker.FillKmList();
        EXPECT_EQ(selected(picker), QString::fromUtf8(c.selected)) << c.in;
    }
}

TEST_F(SubjectPicker, AClickReturnsTheEntry)
{
    const struct {
        const char *click;
        const char *result;
    } cases[] = {{"清空", ""}, {"自动", "自动"}, {"音乐", "音乐"}, {"英语组", "英语组"}};
    // One click accepts at once, and 清空 gives back an empty string.
    for (const auto &c : cases) {
        SelectKM picker;
        picker.KMString = QStringLiteral("数学");
        picker.show();
        clickItem(picker, QString::fromUtf8(c.click));
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(picker.KMString, QString::fromUtf8(c.result)) << c.click;
    }
    SelectKM picker;
    picker.KMString = QStringLiteral("数学");
    picker.show();
    clickItem(picker, QStringLiteral("语文"));
    // The click has already accepted, so the second button no longer changes KMString.
    picker.Command2()->click();
    EXPECT_EQ(picker.KMString, QStringLiteral("语文")) << "the click already chose";

    SelectKM cancelled;
    cancelled.KMString = QStringLiteral("数学");
    cancelled.show();
    cancelled.Command2()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.KMString, QStringLiteral("数学"));
}

TEST_F(SubjectPicker, TypingSelectsByPinyinCode)
{
    SelectKM picker;
    picker.KMString = QStringLiteral("电脑");
    picker.show();
    QWidget *list = picker.ListView1();
    // The codes are yw, xx, yy, ms and yyz: "y" reaches yw first, "yy" matches 音乐 before 英语组's
    // yyz, and "yyq" matches nothing.
    QTest::keyClick(list, Qt::Key_Y, Qt::NoModifier);
    EXPECT_EQ(selected(picker), QStringLiteral("语文")) << "the first code that begins with y";
    QTest::keyClicks(list, QStringLiteral("y"));
    EXPECT_EQ(picker.prefix(), QStringLiteral("yy"));
    EXPECT_EQ(selected(picker), QStringLiteral("音乐"));
    QTest::keyClicks(list, QStringLiteral("q"));
    EXPECT_EQ(selected(picker), QStringLiteral("(none)"));
    EXPECT_TRUE(picker.isVisible()) << "only a click returns a choice";

    // A second without a key empties the prefix.
    EXPECT_EQ(picker.Timer1()->interval(), 1000);
    QTest::qWait(1100);
    EXPECT_EQ(picker.prefix(), QString());
    QTest::keyClicks(list, QStringLiteral("Y"));
    EXPECT_EQ(selected(picker), QStringLiteral("(none)")) << "codes are compared in their letter case";

    // Resizing rebuilds the list with the caller's names.
    picker.resize(picker.width() + 40, picker.height());
    QApplication::processEvents();
    EXPECT_EQ(selected(picker), QStringLiteral("电脑"));
}

TEST_F(SubjectPicker, TheWindowIsAtLeast7500TwipsWide)
{
    SelectKM picker;
    picker.show();
    // A request for 5000 twips is pushed back to the 7500-twip minimum.
    picker.resize(TwipsToPx(5000), picker.height());
    QApplication::processEvents();
    EXPECT_EQ(picker.width(), TwipsToPx(7500));
}

TEST_F(SubjectPicker, WithoutSubjectsTheBlankRecordReturnsNothing)
{
    // After a reset the list holds only the two special items and one blank record, and clicking
    // the blank record accepts with an empty string.
    ReSetSystem();
    SelectKM picker;
    picker.KMString = QStringLiteral("数学");
    picker.show();
    ASSERT_EQ(picker.ListView1()->count(), 3);
    QListWidget *list = picker.ListView1();
    list->doItemsLayout();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.KMString, QString());
}

} // namespace
} // namespace velmora
