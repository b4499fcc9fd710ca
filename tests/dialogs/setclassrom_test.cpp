/*
 * Tests ReadBanCount's reading of capacity text and the SetClassRom room dialog. The dialog cases
 * cover loading a room with the class subjects taught in it, saving capacity and requirement,
 * deleting, creating and renaming rooms, stepping between rooms, and opening the slot grid from
 * the requirement box. The fixture adds two rooms after the sample's 微机室, so stepping and deleting
 * have neighbours. Crom picks the room before load(); some tests change the room list after load()
 * to check where a save lands.
 */
#include "dialogs/setclassrom.h"

#include "dialogs/saveclassrom.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttssj.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "support/screenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::services;
using test::Slot;

// 微机室 is the sample system's room, used by the classes' 电脑 subject.
const QString kLab = QStringLiteral("微机室"), kComputing = QStringLiteral("电脑");

class RoomDialog : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        services().clear();
        // Rooms: 微机室, 琴房, 实验室.
        AddClassRom(QStringLiteral("琴房"), QString());
        AddClassRom(QStringLiteral("实验室"), QString());
    }
};

// -1: the text is refused, and nothing takes its place.
TEST(ReadBanCount, TakesTheNumberAtTheStartRoundedToEvenAndRefusesTheRest)
{
    // Worked cases: 2.5 rounds to the even 2 and 3.5 to 4, and leading digits count, so 12abc is
    // 12. Inner spaces are ignored (' 1 2 ' is 12) and exponents apply (1e2 is 100). Results below
    // zero or above 32767, and texts without a number, give -1; empty or blank text gives 0.
    const struct {
        const char *text;
        int count;
    } cases[] = {
        {"2.5", 2},  {"3.5", 4},   {"12abc", 12}, {"", 0},      {"abc", -1},    {" 1 2 ", 12},
        {"7", 7},    {"4.49", 4},  {".5", 0},     {"1e2", 100}, {"2e", 2},      {"-3", -1},
        {"0", 0},    {"99999", -1}, {"+6", 6},    {"6.", 6},    {"\t8", 8},     {"   ", 0},
        {"32767", 32767}, {"32767.5", -1}, {"-0.4", 0}, {"ab", -1}, {".", -1},  {"1e9", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadBanCount(QString::fromUtf8(c.text)).value_or(-1), c.count) << c.text;
}

TEST_F(RoomDialog, LoadsTheRoomAndTheClassSubjectsTaughtInIt)
{
    // Capacity and requirement are set directly, so load() can be checked to show them.
    Sys().ClassRomList[0].banCount = 2;
    Sys().ClassRomList[0].ts = QStringLiteral("1|1");
    SetClassRom dialog;
    dialog.Crom = 0;
    dialog.load();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置教室"));
    EXPECT_EQ(dialog.nameBox()->text(), kLab);
    EXPECT_EQ(dialog.capacityBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.specialBox()->text(), QStringLiteral("1|1"));
    const QTableWidget *list = dialog.ListView1();
    // One row per class whose 电脑 uses this room, shown as class name and subject, with the teacher
    // in the second column.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("一年级一班 电脑"));
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("一年级二班 电脑"));
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("Yunda"));

    // An index past the list loads blank boxes and capacity 0; OK and delete then change nothing.
    dialog.Crom = 7;
    dialog.load();
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    EXPECT_EQ(dialog.capacityBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(list->rowCount(), 0);
    dialog.okButton()->click();
    dialog.deleteButton()->click();
    EXPECT_EQ(Sys().ClassRomList.size(), 3);
}

TEST_F(RoomDialog, SavesTheRequirementAndCapacityButNeverTheName)
{
    SetClassRom dialog;
    dialog.Crom = 1;
    dialog.load();
    // The name box is read-only; names change only through rename.
    EXPECT_TRUE(dialog.nameBox()->isReadOnly());
    // 3.5 is stored as 4, rounded to even as in ReadBanCount.
    dialog.capacityBox()->setText(QStringLiteral("3.5"));
    dialog.specialBox()->setText(QStringLiteral("|1"));
    dialog.okButton()->click();
    EXPECT_EQ(Sys().ClassRomList[1].banCount, 4);
    EXPECT_EQ(Sys().ClassRomList[1].ts, QStringLiteral("|1"));
    EXPECT_EQ(Sys().ClassRomList[1].name, QStringLiteral("琴房"));

    // Deleted meanwhile, or moved: the values go to the room they were loaded from or nowhere.
    dialog.Crom = 2;
    dialog.load();
    dialog.capacityBox()->setText(QStringLiteral("5"));
    // Deleting 微机室 moves 实验室 from index 2 to 1, and the save follows it there.
    DelClassRom(kLab);
    dialog.okButton()->click();
    EXPECT_EQ(Sys().ClassRomList[1].banCount, 5);
    EXPECT_EQ(Sys().ClassRomList[0].banCount, 4);
    dialog.Crom = 1;
    dialog.load();
    dialog.capacityBox()->setText(QStringLiteral("9"));
    // The loaded room itself is deleted, so the 9 is written to no room.
    DelClassRom(QStringLiteral("实验室"));
    dialog.okButton()->click();
    for (const Room &r : Sys().ClassRomList)
        EXPECT_NE(r.banCount, 9);
}

TEST_F(RoomDialog, DeleteShowsTheFollowingRoomOrTheFirst)
{
    // After this call, slot (1,1,0) of class 0 carries the room, as the assertion confirms.
    SetKb(0, Slot(1, 1, 0), Row(0, kComputing), false, true);
    ASSERT_EQ(Sys().BanList[0].kb[Slot(1, 1, 0)].room, kLab);
    SetClassRom dialog;
    dialog.Crom = 0;
    dialog.load();
    // Deleting the room clears it from the class subject and from the placed cell, then shows the
    // room that moved into index 0.
    dialog.deleteButton()->click();
    EXPECT_EQ(Sys().BanList[0].km[Row(0, kComputing)].room, QString());
    EXPECT_EQ(Sys().BanList[0].kb[Slot(1, 1, 0)].room, QString());
    EXPECT_EQ(dialog.Crom, 0);
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("琴房"));

    dialog.Crom = 1;
    dialog.load();
    // Deleting the last room wraps the dialog to the first.
    dialog.deleteButton()->click();
    EXPECT_EQ(dialog.Crom, 0) << "after the last room the first";
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("琴房"));

    // Deleting the only room leaves one blank record, shown with capacity 0.
    dialog.deleteButton()->click();
    ASSERT_EQ(Sys().ClassRomList.size(), 1);
    EXPECT_EQ(Sys().ClassRomList[0].name, QString());
    EXPECT_EQ(dialog.nameBox()->text(), QString());
    EXPECT_EQ(dialog.capacityBox()->text(), QStringLiteral("0"));
}

TEST_F(RoomDialog, NewAndRenameAskForTheName)
{
    SetClassRom dialog;
    dialog.Crom = 0;
    dialog.load();
    dialog.capacityBox()->setText(QStringLiteral("6"));
    // Replies in order: a padded new name, an existing name, then an empty reply.
    services().inputs = {QStringLiteral(" 舞蹈室 "), QStringLiteral("琴房"), QString()};
    // New drops the unsaved capacity, trims the name and shows the added room at index 3.
    dialog.newButton()->click();
    EXPECT_EQ(services().inputPrompts.value(0), QStringLiteral("请输入新教室的名称：|"));
    EXPECT_EQ(dialog.Crom, 3);
    EXPECT_EQ(Sys().ClassRomList[3].name, QStringLiteral("舞蹈室"));
    EXPECT_EQ(Sys().ClassRomList[0].banCount, 0) << "unsaved edits are dropped";
    dialog.newButton()->click();
    EXPECT_EQ(dialog.Crom, 1) << "an existing name shows that room";
    EXPECT_EQ(Sys().ClassRomList.size(), 4);
    // The empty reply cancels, and the dialog stays on 琴房.
    dialog.newButton()->click();
    EXPECT_EQ(dialog.Crom, 1);

    dialog.Crom = 0;
    dialog.load();
    // Rename replies in order: another room's name, its own name, blanks, then a padded 机房.
    services().inputs = {QStringLiteral("琴房"), kLab, QStringLiteral("  "), QStringLiteral(" 机房 ")};
    for (int i = 0; i < 3; ++i)
        dialog.renameButton()->click();
    EXPECT_EQ(Sys().ClassRomList[0].name, kLab) << "another room's name, its own or blanks change nothing";
    EXPECT_EQ(services().inputPrompts.value(3), QStringLiteral("请输入教室的新名字：|微机室"));
    dialog.renameButton()->click();
    // A successful rename also renames the room wherever class subjects refer to it, as class 1's
    // 电脑 shows.
    EXPECT_EQ(Sys().ClassRomList[0].name, QStringLiteral("机房"));
    EXPECT_EQ(Sys().ClassRomList[0].py, QStringLiteral("jf"));
    EXPECT_EQ(Sys().BanList[1].km[Row(1, kComputing)].room, QStringLiteral("机房"));
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("机房"));
}

TEST_F(RoomDialog, ArrowsSaveAndStepButDoNothingAtTheEnds)
{
    SetClassRom dialog;
    dialog.Crom = 2;
    dialog.load();
    dialog.capacityBox()->setText(QStringLiteral("3"));
    // Down on the last room neither saves nor moves; cancel then closes without saving.
    dialog.downButton()->click();
    dialog.cancelButton()->click();
    EXPECT_EQ(Sys().ClassRomList[2].banCount, 0) << "↓ on the last room does not save";

    dialog.load();
    dialog.capacityBox()->setText(QStringLiteral("3"));
    // Up saves the typed capacity first, then steps to index 1.
    dialog.upButton()->click();
    EXPECT_EQ(Sys().ClassRomList[2].banCount, 3);
    EXPECT_EQ(dialog.Crom, 1);
}

TEST_F(RoomDialog, TheRequirementBoxOpensTheSlotGrid)
{
    SetClassRom dialog;
    dialog.Crom = 0;
    dialog.load();
    // The script clicks grid cell 8 and confirms. The requirement becomes 49 |-separated fields
    // with 1 in the ninth: 8 separators before it and 40 after.
    test::WhenModal<selectTsSJ>([](selectTsSJ &grid) {
        grid.releaseAt(grid.gridLayout().cellLabel(8).center(), Qt::LeftButton);
        grid.okButton()->click();
    });
    dialog.Text2_Click();
    EXPECT_EQ(dialog.specialBox()->text(), QString(8, QLatin1Char('|')) + QStringLiteral("1") + QString(40, QLatin1Char('|')));
}

TEST_F(RoomDialog, Screenshot)
{
    SetClassRom dialog;
    dialog.Crom = 0;
    dialog.load();
    test::SaveScreenshot(dialog, QStringLiteral("setclassrom"));
}

} // namespace
} // namespace velmora
