/*
 * Tests adding, renaming and deleting classrooms on the small school. Each test checks the room
 * list, the room carried in subject rows and placed cells, and the calls sent to the scripted tree
 * service. RoomSchool adds 微机室, assigns it to 一班's first subject row and places one 语文 lesson. It
 * then clears the recorded tree calls, so each test sees only its own.
 */
#include "smallschool.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Place;
using test::services;
using test::Slot;

const QString kLab = QStringLiteral("微机室");

// 一班 has 语文 in the lab; one lesson is placed.
struct RoomSchool : testing::Test {
    int njs = 0;

    void SetUp() override
    {
        test::BuildSmallSchool();
        AddClassRom(kLab, QString());
        Sys().BanList[0].km[0].room = kLab;
        njs = Slot(1, 3, 0);
        Place(0, QStringLiteral("语文"), njs);
        services().treeCalls.clear();
    }

    const ClassSubject &labRow() const { return Sys().BanList[0].km[0]; }
    const Cell &labCell() const { return Sys().BanList[0].kb[njs]; }
};

TEST(AddClassRom, FillsTheBlankLastRecordAndFindsExistingRooms)
{
    // After a reset the room list holds one blank record. The first add fills that record in
    // place, keeping its banCount, and derives a code when none is given.
    ReSetSystem();
    services().treeCalls.clear();
    Sys().ClassRomList[0].banCount = 3;
    EXPECT_EQ(AddClassRom(kLab, QString()), 0);
    EXPECT_EQ(Sys().ClassRomList[0].py, QStringLiteral("wjs"));
    EXPECT_EQ(Sys().ClassRomList[0].banCount, 3);
    EXPECT_EQ(AddClassRom(QStringLiteral("画室"), QStringLiteral("hs1")), 1);
    EXPECT_EQ(Sys().ClassRomList[1].py, QStringLiteral("hs1"));
    // A name that is already listed returns its index without adding a record or a tree call.
    EXPECT_EQ(AddClassRom(kLab, QStringLiteral("x")), 0);
    EXPECT_EQ(Sys().ClassRomList.size(), 2);
    EXPECT_EQ(services().treeCalls,
              (QStringList{QStringLiteral("add 微机室 Sjs Mjs"), QStringLiteral("add 画室 Sjs Mjs")}));
}

TEST_F(RoomSchool, RenameWorksOnTrimmedNamesAndCarriesTheName)
{
    QString newName = QStringLiteral("  机房 ");
    // Both names are trimmed before matching, and the trimmed new name is written back through
    // newName.
    EXPECT_EQ(RenameClassRom(QStringLiteral(" 微机室 "), newName), 0);
    EXPECT_EQ(newName, QStringLiteral("机房"));
    EXPECT_EQ(Sys().ClassRomList[0].name, QStringLiteral("机房"));
    EXPECT_EQ(Sys().ClassRomList[0].py, QStringLiteral("jf"));
    EXPECT_EQ(labRow().room, QStringLiteral("机房"));
    EXPECT_EQ(labCell().room, QStringLiteral("机房"));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("rename 微机室 Sjs 机房")});
}

TEST_F(RoomSchool, RenameRefusals)
{
    AddClassRom(QStringLiteral("画室"), QString());
    services().treeCalls.clear();
    struct Case {
        const char *from;
        const char *to;
    };
    // The refused cases are the same name after trimming, another room's name, an unknown room, a
    // blank old name and a blank new name.
    const Case cases[] = {{"微机室", " 微机室"}, {"微机室", "画室"}, {"礼堂", "机房"}, {" ", "机房"}, {"微机室", " "}};
    for (const Case &c : cases) {
        QString newName = QString::fromUtf8(c.to);
        EXPECT_EQ(RenameClassRom(QString::fromUtf8(c.from), newName), -1) << c.from << c.to;
        // newName comes back trimmed even when the rename is refused.
        EXPECT_EQ(newName, newName.trimmed());
    }
    EXPECT_EQ(Sys().ClassRomList[0].name, kLab);
    EXPECT_EQ(labRow().room, kLab);
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST_F(RoomSchool, DeleteSendsClassesBackToTheirOwnRoom)
{
    AddClassRom(QStringLiteral("画室"), QString());
    services().treeCalls.clear();
    EXPECT_EQ(DelClassRom(kLab), 0);
    EXPECT_EQ(Sys().ClassRomList.size(), 1);
    EXPECT_EQ(Sys().ClassRomList[0].name, QStringLiteral("画室"));
    // Deleting the room clears it from the subject row and the cell, but the placed lesson stays.
    EXPECT_EQ(labRow().room, QString());
    EXPECT_EQ(labCell().room, QString());
    EXPECT_EQ(labCell().km, QStringLiteral("语文"));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("remove 微机室 Sjs")});
    EXPECT_EQ(DelClassRom(kLab), -1);
}

TEST_F(RoomSchool, DeletingTheOnlyRoomKeepsItsCapacity)
{
    Room &r = Sys().ClassRomList[0];
    r.ts = QStringLiteral("1");
    r.banCount = 2;
    // With only one room, the record is blanked in place rather than removed. This keeps r valid
    // and leaves banCount at 2.
    EXPECT_EQ(DelClassRom(kLab), 0);
    EXPECT_EQ(r.name, QString());
    EXPECT_EQ(r.py, QString());
    EXPECT_EQ(r.ts, QString());
    EXPECT_EQ(r.banCount, 2);
}

} // namespace
} // namespace velmora
