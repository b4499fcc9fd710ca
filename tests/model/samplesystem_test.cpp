/*
 * Checks that test::LoadSampleSystem builds the sample through the normal add routines, field by
 * field. The sample has 98 slots, one room, four teachers with free timetables, one grade, four
 * subjects, and two classes whose rows pair subjects with teachers. The second test checks the
 * order of the calls the build sends to the scripted tree service.
 */
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

TEST(SampleSystem, EntitiesAreBuiltThroughTheAddRoutines)
{
    test::LoadSampleSystem();
    const TimetableSystem &s = Sys();
    // MaxNjs is the highest slot index, so 97 means 98 slots, and every per-slot list below has
    // that length.
    ASSERT_EQ(MaxNjs(), 97);

    ASSERT_EQ(s.ClassRomList.size(), 1);
    EXPECT_EQ(s.ClassRomList[0].name, QStringLiteral("微机室"));
    EXPECT_EQ(s.ClassRomList[0].py, QStringLiteral("wjs"));
    // A newly added room starts with banCount 0.
    EXPECT_EQ(s.ClassRomList[0].banCount, 0);

    const QStringList teachers = {QStringLiteral("Odrin"), QStringLiteral("Wemba"), QStringLiteral("Fesko"),
                                  QStringLiteral("Yunda")};
    const QStringList teacherCodes = {QStringLiteral("odr"), QStringLiteral("wmb"), QStringLiteral("fsk"),
                                      QStringLiteral("ynd")};
    ASSERT_EQ(s.TeaList.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Teacher &t = s.TeaList[i];
        EXPECT_EQ(t.name, teachers[i]);
        EXPECT_EQ(t.py, teacherCodes[i]);
        EXPECT_EQ(t.sex, 0);
        // -1 marks a free teacher slot, and hb holds 0 throughout.
        EXPECT_EQ(t.kb, QList<qint16>(98, -1)) << "the sample places no lesson";
        EXPECT_EQ(t.hb, QList<qint16>(98, 0));
        EXPECT_EQ(t.ts, QString());
        EXPECT_EQ(t.gps, QString());
    }

    ASSERT_EQ(s.LjList.size(), 1);
    EXPECT_EQ(s.LjList[0].name, QStringLiteral("一年级"));
    EXPECT_EQ(s.LjList[0].shortName, QStringLiteral("一."));

    // Codes given by the caller win over the derived ones ("xx", not "sx", for 数学).
    const QStringList subjects = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("音乐"),
                                  QStringLiteral("电脑")};
    const QStringList subjectCodes = {QStringLiteral("yw"), QStringLiteral("xx"), QStringLiteral("yy"),
                                      QStringLiteral("ms")};
    ASSERT_EQ(s.GpList.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.GpList[i].name, subjects[i]);
        EXPECT_EQ(s.GpList[i].py, subjectCodes[i]);
        EXPECT_EQ(s.GpList[i].kmKind, 0);
        EXPECT_TRUE(s.GpList[i].isKm);
    }

    ASSERT_EQ(s.BanList.size(), 2);
    const QStringList classes = {QStringLiteral("一班"), QStringLiteral("二班")};
    const QStringList shortNames = {QStringLiteral("一"), QStringLiteral("二")};
    // These are the expected kinds[0] hours per subject row, in the order 语文, 数学, 音乐, 电脑.
    const qint16 hours[] = {6, 6, 5, 4};
    for (int ban = 0; ban < 2; ++ban) {
        const Class &c = s.BanList[ban];
        EXPECT_EQ(c.name, classes[ban]);
        EXPECT_EQ(c.shortName, shortNames[ban]);
        EXPECT_EQ(c.lj, QStringLiteral("一年级"));
        EXPECT_EQ(c.ljShort, QStringLiteral("一."));
        // Without own presets, each cell copies DefaultPreset for its slot and stores the index of
        // its class.
        EXPECT_FALSE(c.ownPreset);
        ASSERT_EQ(c.kb.size(), 98);
        for (int njs = 0; njs < 98; ++njs) {
            EXPECT_EQ(c.kb[njs].km, QString());
            EXPECT_EQ(c.kb[njs].preset, s.DefaultPreset[njs]);
            EXPECT_EQ(c.kb[njs].ban, ban);
        }
        ASSERT_EQ(c.km.size(), 4);
        for (int row = 0; row < 4; ++row) {
            const ClassSubject &r = c.km[row];
            EXPECT_EQ(r.name, subjects[row]);
            // Row i is taught by teacher i, and only the 电脑 row has a room.
            EXPECT_EQ(r.tea, teachers[row]);
            EXPECT_EQ(r.room, row == 3 ? QStringLiteral("微机室") : QString());
            // Each row carries three lesson kinds, and only the first has hours.
            ASSERT_EQ(r.kinds.size(), 3);
            EXPECT_EQ(r.kinds[0].hours, hours[row]);
            EXPECT_EQ(r.kinds[1].hours, 0);
            EXPECT_EQ(r.kinds[2].hours, 0);
        }
    }
    ASSERT_EQ(s.HbList.size(), 1);
    // The merged-lesson list holds a single blank record.
    EXPECT_EQ(s.HbList[0].km, QString());
}

TEST(SampleSystem, TreeFollowsTheBuild)
{
    test::LoadSampleSystem();
    // The build starts and ends with a full rebuild. In between come one add per room, teacher and
    // subject, and one node per grade and class.
    EXPECT_EQ(services().treeCalls,
              (QStringList{
                  QStringLiteral("rebuild"),
                  QStringLiteral("add 微机室 Sjs Mjs"),
                  QStringLiteral("add Odrin Ste Mte"),
                  QStringLiteral("add Wemba Ste Mte"),
                  QStringLiteral("add Fesko Ste Mte"),
                  QStringLiteral("add Yunda Ste Mte"),
                  QStringLiteral("node  Mlj一年级 一年级 6 6"),
                  QStringLiteral("node Mlj一年级 Sba一年级一班 一班 2 3"),
                  QStringLiteral("node Mlj一年级 Sba一年级二班 二班 2 3"),
                  QStringLiteral("add 语文 Sgp Mgp"),
                  QStringLiteral("add 数学 Sgp Mgp"),
                  QStringLiteral("add 音乐 Sgp Mgp"),
                  QStringLiteral("add 电脑 Sgp Mgp"),
                  // In list order at last: the grade was added after the tree's roots.
                  QStringLiteral("rebuild"),
              }));
}

} // namespace
} // namespace velmora
