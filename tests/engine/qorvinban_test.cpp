#include "model/cellwrites.h"
#include "model/lessoncounts.h"
#include "engine/qorvinban.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString music = QStringLiteral("音乐");
const QString computing = QStringLiteral("电脑");

int njs(int zou, int xq, int js) { return zou + 2 * (xq + 7 * js); }
Cell &cell(int ban, int slot) { return Sys().BanList[ban].kb[slot]; }
int lessons(int ban, const QString &km) { return GetKmCount(ban, Row(ban, km), 0); }

class QorvinBanTest : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
};

} // namespace

TEST_F(QorvinBanTest, FillsOneClassWithinItsHoursAndKeepsWhatItHad)
{
    // The class keeps its own presets: one fixed 数学 lesson, and a 电脑 lesson by hand in the
    // second week of a slot group whose first week is empty.
    Class &one = Sys().BanList[0];
    one.ownPreset = true;
    for (int slot = 0; slot <= MaxNjs(); ++slot)
        one.kb[slot].preset = Sys().DefaultPreset[slot];
    const int fixed = njs(0, 4, 2);
    one.kb[fixed].preset = maths;
    const int hand = njs(1, 3, 4);
    SetKb(0, hand, Row(0, computing), false, true);

    EXPECT_EQ(QorvinBan(0), 0);

    EXPECT_EQ(cell(0, fixed).km, maths);
    EXPECT_EQ(cell(0, fixed).preset, maths);
    EXPECT_FALSE(cell(0, fixed).locked);
    EXPECT_EQ(cell(0, hand).km, computing);
    EXPECT_EQ(lessons(0, chinese), 6);
    EXPECT_EQ(lessons(0, maths), 5) << "the fixed lesson stands in one week only";
    EXPECT_EQ(lessons(0, music), 4) << "a sixth 音乐 lesson would exceed its 5 hours";
    EXPECT_EQ(lessons(0, computing), 3) << "a fifth 电脑 lesson would exceed its 4 hours";
    for (const Cell &c : Sys().BanList[1].kb)
        EXPECT_TRUE(c.km.isEmpty()) << "the other class is not touched";
    EXPECT_GT(RecLog().Count(), 0) << "ordinary writes are recorded";
}

TEST_F(QorvinBanTest, TwoLessonsOfOneSubjectAreNotJoinedIntoADoublePeriod)
{
    // Only Monday periods 1 and 2 are free; 数学 stands in period 1 and may have up to five lessons
    // a day, so no double-period rule of the check stands in its way.
    // 语文 has no hours left, so 数学 would be the first subject that fits period 2.
    struct Case {
        bool sameTag;
        QString period2;
    } cases[] = {{true, music}, {false, maths}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sameTag);
        ResetProcessState();
        LoadSampleSystem();
        TimetableSystem &s = Sys();
        for (int slot = 0; slot <= MaxNjs(); ++slot) {
            const int js = NjsToJs(slot);
            s.DefaultPreset[slot] = NjsToXq(slot) == 1 && (js == 1 || js == 2) ? kAuto : QString();
        }
        s.KeJsList[2].lt = c.sameTag ? s.KeJsList[1].lt : !s.KeJsList[1].lt;
        s.KsDay[3] = 5;
        s.BanList[0].km[Row(0, chinese)].kinds[0].hours = 0;
        SetKbAllZou(0, njs(0, 1, 1), Row(0, maths), false, true);
        QorvinBan(0);
        EXPECT_EQ(cell(0, njs(0, 1, 2)).km, c.period2);
        EXPECT_EQ(cell(0, njs(1, 1, 2)).km, c.period2);
    }
}

TEST_F(QorvinBanTest, AFixedPresetWithoutItsSubjectLeavesAnEmptyUnlockedCell)
{
    // Class 一班 keeps its own presets; Tuesday period 3 names 体育, which the class does not have,
    // and held 语文 before the run.
    Class &one = Sys().BanList[0];
    one.ownPreset = true;
    for (int slot = 0; slot <= MaxNjs(); ++slot)
        one.kb[slot].preset = Sys().DefaultPreset[slot];
    const int fixed = njs(0, 2, 3);
    SetKb(0, fixed, Row(0, chinese), false, true);
    const QString sport = QStringLiteral("体育");
    one.kb[fixed].preset = sport;

    QorvinBan(0);

    EXPECT_TRUE(cell(0, fixed).km.isEmpty());
    EXPECT_EQ(cell(0, fixed).preset, sport);
    EXPECT_FALSE(cell(0, fixed).locked);
    EXPECT_EQ(lessons(0, chinese), 6) << "语文 finds its hours elsewhere";
}

TEST_F(QorvinBanTest, AFullClassOnlyGetsItsFixedPresetsAgainAndItsDaysSorted)
{
    // Only Monday periods 1 to 3 have lessons: 音乐 and 语文 by hand in periods 1 and 2, and a
    // fixed 数学 in period 3 of the class's own presets, which held 电脑 before.
    TimetableSystem &s = Sys();
    for (int slot = 0; slot <= MaxNjs(); ++slot) {
        const int js = NjsToJs(slot);
        s.DefaultPreset[slot] = NjsToXq(slot) == 1 && js >= 1 && js <= 3 ? kAuto : QString();
    }
    Class &one = s.BanList[0];
    one.ownPreset = true;
    for (int slot = 0; slot <= MaxNjs(); ++slot)
        one.kb[slot].preset = s.DefaultPreset[slot];
    SetKbAllZou(0, njs(0, 1, 1), Row(0, music), false, true);
    SetKbAllZou(0, njs(0, 1, 2), Row(0, chinese), false, true);
    SetKbAllZou(0, njs(0, 1, 3), Row(0, computing), false, true);
    for (int zou = 0; zou < 2; ++zou)
        one.kb[njs(zou, 1, 3)].preset = maths;

    QorvinBan(0);

    const QString expected[] = {chinese, music, maths};
    for (int js = 1; js <= 3; ++js) {
        for (int zou = 0; zou < 2; ++zou) {
            SCOPED_TRACE(testing::Message() << "period " << js << " week " << zou);
            EXPECT_EQ(cell(0, njs(zou, 1, js)).km, expected[js - 1]);
            EXPECT_FALSE(cell(0, njs(zou, 1, js)).locked);
        }
    }
    EXPECT_EQ(lessons(0, computing), 0);
}
