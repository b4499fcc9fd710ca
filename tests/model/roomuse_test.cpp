#include "model/cellwrites.h"
#include "model/roomuse.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

// The sample system: 电脑 is taught in 微机室. Monday, week 0, periods 1 and 2.
constexpr int kMon1 = 16, kMon2 = 30;
const QString room = QStringLiteral("微机室");
const QString computing = QStringLiteral("电脑");

// The count as the rule check defines it: every class whose cell names the room.
int counted(int njs)
{
    int n = 0;
    for (const Class &c : Sys().BanList)
        if (njs < c.kb.size() && c.kb[njs].room == room)
            ++n;
    return n;
}

} // namespace

TEST(RoomUse, TheIndexFollowsEveryCellWrite)
{
    LoadSampleSystem();
    // A room left in an empty cell by an earlier edit counts as well.
    Sys().BanList[1].kb[kMon2].room = room;

    const RoomUseIndex index;
    const struct Step {
        const char *what;
        std::function<void()> write;
    } steps[] = {
        {"placed in both classes",
         [] {
             SetKb(0, kMon1, Row(0, computing), false, true);
             SetKb(1, kMon1, Row(1, computing), false, true);
         }},
        {"overwritten by a lesson without a room", [] { SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true); }},
        {"the stale room overwritten", [] { SetKb(1, kMon2, Row(1, computing), false, true); }},
        {"emptied through a write", [] { SetKb(1, kMon1, -2, false, true); }},
        {"cleared", [] { ClearKb(1, kMon2, true); }},
        {"the class cleared", [] { ClearBanKb(1, true); }},
    };
    for (const Step &step : steps) {
        step.write();
        for (int njs = 0; njs <= MaxNjs(); ++njs)
            ASSERT_EQ(ClassesInRoom(room, njs), counted(njs)) << step.what << ", slot " << njs;
    }
}

TEST(RoomUse, WithoutAnIndexEveryClassIsRead)
{
    LoadSampleSystem();
    {
        const RoomUseIndex index;
    }
    Sys().BanList[0].kb[kMon1].room = room;
    Sys().BanList[1].kb[kMon1].room = room;
    EXPECT_EQ(ClassesInRoom(room, kMon1), 2);
    EXPECT_EQ(ClassesInRoom(room, kMon2), 0);
    EXPECT_EQ(ClassesInRoom(QStringLiteral("实验室"), kMon1), 0);
}
