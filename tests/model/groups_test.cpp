/*
 * Checks how the subject-group routines AddGp, DelGp and RenameGp keep GpList and every place a
 * group name appears in step. Each test starts from the small school built by
 * test::BuildSmallSchool, or from a reset system. The tests compare the returned index and the
 * fields of the touched records. They also check the names left in class subject rows, placed
 * cells, presets, teacher gps lists and merged lessons, and the tree calls recorded by the
 * scripted services. A return of -1 is a refusal, and the tests then expect nothing to have
 * changed.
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

const QString kChinese = QStringLiteral("语文");

TEST(AddGp, FillsTheBlankLastRecordAndFindsTheLastOfAName)
{
    test::BuildSmallSchool();
    QList<SubjectGroup> &groups = Sys().GpList;
    // Adding a name that already exists returns its index, 0 here, and keeps the stored py code yw
    // instead of taking the x passed in.
    EXPECT_EQ(AddGp(kChinese, QStringLiteral("x"), 2, false), 0);
    EXPECT_EQ(groups[0].py, QStringLiteral("yw"));

    // Copying record 0 to the end puts 语文 at indices 0 and 2, and AddGp then reports the last one,
    // 2.
    groups.append(groups[0]);
    EXPECT_EQ(AddGp(kChinese, QString(), 0, true), 2);
    // A blank record at the end is filled in place by a new name rather than a fifth record being
    // appended. So the kmTs already on it survives, while kmKind and isKm come from the arguments.
    groups.append(SubjectGroup());
    groups.last().kmTs = QStringLiteral("1");
    EXPECT_EQ(AddGp(QStringLiteral("语文组"), QString(), 1, false), 3);
    EXPECT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[3].py, QStringLiteral("ywz"));
    EXPECT_EQ(groups[3].kmKind, 1);
    EXPECT_FALSE(groups[3].isKm);
    EXPECT_EQ(groups[3].kmTs, QStringLiteral("1"));
    // The two lookups of existing names add nothing to the recorded tree calls; only the new name
    // appears.
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("add 语文组 Sgp Mgp")});
}

TEST(DelGp, RemovesTheSubjectEverywhere)
{
    test::BuildSmallSchool();
    TimetableSystem &s = Sys();
    const int lesson = Slot(0, 2, 1), fixed = Slot(1, 5, 0);
    Place(1, kChinese, lesson);
    s.BanList[2].kb[fixed].preset = kChinese;
    s.DefaultPreset[fixed] = kChinese;
    // The list mixes exact matches, another name containing the text, and an empty entry. After
    // deletion both exact matches and the empty entry are gone, giving 数学组|语文组.
    s.TeaList[0].gps = QStringLiteral("语文|数学组|语文||语文组");
    s.TeaList[1].gps = kChinese;

    // The deletion must reach every class row, the placed lesson and its teacher, the class and
    // default presets, and the teacher lists. The freed cell and presets read 自动 rather than
    // empty.
    EXPECT_EQ(DelGp(kChinese), 0);
    for (const Class &c : s.BanList) {
        ASSERT_EQ(c.km.size(), 1);
        EXPECT_EQ(c.km[0].name, QStringLiteral("数学"));
    }
    EXPECT_EQ(s.BanList[1].kb[lesson].km, QString());
    EXPECT_EQ(s.BanList[1].kb[lesson].preset, QStringLiteral("自动"));
    EXPECT_EQ(s.TeaList[0].kb[lesson], -1);
    EXPECT_EQ(s.BanList[2].kb[fixed].preset, QStringLiteral("自动"));
    EXPECT_EQ(s.DefaultPreset[fixed], QStringLiteral("自动"));
    EXPECT_EQ(s.TeaList[0].gps, QStringLiteral("数学组|语文组"));
    EXPECT_EQ(s.TeaList[1].gps, QString());
    EXPECT_EQ(s.GpList.size(), 1);
    EXPECT_EQ(s.GpList[0].name, QStringLiteral("数学"));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("remove 语文 Sgp")});
    // The name is gone now, so a second deletion fails with -1.
    EXPECT_EQ(DelGp(kChinese), -1);
}

TEST(DelGp, DeletingTheOnlyRecordKeepsItsKindAndSubjectSide)
{
    ReSetSystem();
    AddGp(kChinese, QString(), 1, true);
    // g stays valid because deleting the only record clears it in place rather than removing it.
    // The name, leader, teaTs and py are emptied, while kmKind, isKm and kmTs stay.
    SubjectGroup &g = Sys().GpList[0];
    g.leader = QStringLiteral("Odrin");
    g.teaTs = QStringLiteral("1");
    g.kmTs = QStringLiteral("|1");
    EXPECT_EQ(DelGp(kChinese), 0);
    EXPECT_EQ(g.name, QString());
    EXPECT_EQ(g.leader, QString());
    EXPECT_EQ(g.teaTs, QString());
    EXPECT_EQ(g.py, QString());
    EXPECT_EQ(g.kmKind, 1);
    EXPECT_TRUE(g.isKm);
    EXPECT_EQ(g.kmTs, QStringLiteral("|1"));
}

TEST(DelGp, TheEmptyNameLeavesSlotsWithoutLessonsAlone)
{
    test::BuildSmallSchool();
    // The appended blank record has an empty name. DelGp(QString()) must still return -1, remove
    // no record, and leave empty presets such as the weekend slot empty instead of turning them
    // into 自动.
    Sys().GpList.append(SubjectGroup());
    const int weekend = Slot(0, 6, 0);
    EXPECT_EQ(DelGp(QString()), -1);
    EXPECT_EQ(Sys().DefaultPreset[weekend], QString());
    EXPECT_EQ(Sys().BanList[0].kb[weekend].preset, QString());
    EXPECT_EQ(Sys().GpList.size(), 3);
}

TEST(RenameGp, CarriesTheNewNameEverywhereTheOldOneStood)
{
    test::BuildSmallSchool();
    TimetableSystem &s = Sys();
    const int lesson = Slot(0, 2, 1), fixed = Slot(1, 5, 0);
    Place(1, kChinese, lesson);
    s.BanList[2].kb[fixed].preset = kChinese;
    s.DefaultPreset[fixed] = kChinese;
    s.TeaList[0].gps = QStringLiteral("语文|数学组|语文组");
    // The group name is also set as a class subject row's gps and as a merged lesson's km, and the
    // rename must follow both.
    s.BanList[0].km[1].gps = QStringLiteral("语文");
    s.HbList[0].km = kChinese;

    EXPECT_EQ(RenameGp(0, QStringLiteral("国文")), 0);
    EXPECT_EQ(s.GpList[0].name, QStringLiteral("国文"));
    EXPECT_EQ(s.GpList[0].py, QStringLiteral("yw")) << "the caller sets the code";
    for (const Class &c : s.BanList)
        EXPECT_EQ(c.km[0].name, QStringLiteral("国文"));
    EXPECT_EQ(s.BanList[1].kb[lesson].km, QStringLiteral("国文"));
    EXPECT_EQ(s.BanList[2].kb[fixed].preset, QStringLiteral("国文"));
    EXPECT_EQ(s.DefaultPreset[fixed], QStringLiteral("国文"));
    // Only the exact entry 语文 changes; 语文组 keeps its text although it starts with the old name.
    EXPECT_EQ(s.TeaList[0].gps, QStringLiteral("国文|数学组|语文组"));
    EXPECT_EQ(s.BanList[0].km[1].gps, QStringLiteral("国文"));
    EXPECT_EQ(s.HbList[0].km, QStringLiteral("国文"));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("rename 语文 Sgp 国文")});
}

TEST(RenameGp, Refusals)
{
    test::BuildSmallSchool();
    // Index 2 becomes a blank record; index 3 lies past the end.
    Sys().GpList.append(SubjectGroup());
    // A class subject row named 历史 that has no group, so 历史 counts as taken even without a GpList
    // entry.
    Sys().BanList[0].km.append(Sys().BanList[0].km[0]);
    Sys().BanList[0].km.last().name = QStringLiteral("历史");
    // Cleared so that any tree call made by a refused rename would show.
    services().treeCalls.clear();
    const struct {
        int gp;
        const char *name;
    } cases[] = {{0, ""}, {0, "数学"}, {0, "语文"}, {0, "历|史"}, {0, "历史"}, {2, "体育"}, {3, "体育"}, {-1, "体育"}};
    for (const auto &c : cases)
        EXPECT_EQ(RenameGp(c.gp, QString::fromUtf8(c.name)), -1) << c.gp << " " << c.name;
    EXPECT_EQ(Sys().GpList[0].name, kChinese);
    EXPECT_EQ(Sys().GpList[2].name, QString());
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

// Two entries of one name (from a file): the other keeps the name and everything that names it.
TEST(RenameGp, AnEntrySharingItsNameRenamesAlone)
{
    test::BuildSmallSchool();
    Sys().GpList.append(Sys().GpList[0]);
    // The rename returns the renamed index and leaves entry 0 and the class rows as they were. The
    // tree receives an add of the new name, not a rename of the old one.
    EXPECT_EQ(RenameGp(2, QStringLiteral("国文")), 2);
    EXPECT_EQ(Sys().GpList[0].name, kChinese);
    EXPECT_EQ(Sys().BanList[0].km[0].name, kChinese);
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("add 国文 Sgp Mgp")});
}

} // namespace
} // namespace velmora
