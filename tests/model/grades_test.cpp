/*
 * Checks adding, renaming, shortening and deleting grades, with the names, short names and tree
 * calls they produce and how these reach the classes and merged lessons of a grade. A grade name
 * is trimmed and gets the suffix 级 when it lacks it, and a short name ends in a dot. The tests
 * start from ReSetSystem or BuildSmallSchool and read the tree calls that the scripted services
 * record.
 */
#include "smallschool.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

TEST(AddLj, AppendsTheGradeSuffixAndDerivesTheShortName)
{
    struct Case {
        const char *given;
        const char *name;
        const char *shortName;
    };
    // The input is trimmed and 级 is added when missing, so 二 becomes 二级; the short name drops 年级
    // or 级 and ends in a dot.
    const Case cases[] = {
        {"一年级", "一年级", "一."},
        {"二", "二级", "二."},
        {"  三年级 ", "三年级", "三."},
        {"高一", "高一级", "高一."},
        {"初级级", "初级级", "初.."},
    };
    for (const Case &c : cases) {
        ResetProcessState();
        ReSetSystem();
        services().treeCalls.clear();
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(AddLj(QString::fromUtf8(c.given)), 0) << c.given;
        EXPECT_EQ(Sys().LjList[0].name, name);
        EXPECT_EQ(Sys().LjList[0].shortName, QString::fromUtf8(c.shortName));
        // Each new grade records one node call with its full name.
        EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("node  Mlj%1 %1 6 6").arg(name)});
    }
}

TEST(AddLj, FillsTheFirstBlankThenAppendsAndFindsExistingGrades)
{
    ReSetSystem();
    // Blank input is refused.
    EXPECT_EQ(AddLj(QStringLiteral("  ")), -1);
    EXPECT_EQ(AddLj(QStringLiteral("一年级")), 0);
    EXPECT_EQ(AddLj(QStringLiteral("二年级")), 1);
    services().treeCalls.clear();
    // The same grade with or without its suffix.
    EXPECT_EQ(AddLj(QStringLiteral("二年")), 1);
    EXPECT_EQ(AddLj(QStringLiteral("一年级")), 0);
    EXPECT_EQ(Sys().LjList.size(), 2);
    EXPECT_TRUE(services().treeCalls.isEmpty());

    Sys().LjList[0] = Grade();
    // A blank Grade is filled in place rather than appended.
    EXPECT_EQ(AddLj(QStringLiteral("三年级")), 0);
}

TEST(SetLjShortName, NormalisesAndKeepsShortNamesUnique)
{
    test::BuildSmallSchool();
    AddLj(QStringLiteral("二年级"));
    struct Case {
        const char *given;
        int result;
        const char *stored; // short name of 一年级 and its classes afterwards
    };
    // Each case starts from 旧. and expects every class to get the stored value: empty gives a bare
    // dot, 年级 is dropped, a final dot is not doubled, and a name held by another grade or the
    // grade's own current one is refused.
    const Case cases[] = {
        {"", 0, "."},
        {"一年级", 0, "一."},
        {"初一", 0, "初一."},
        {"x.", 0, "x."},
        {"二年级", -1, "旧."}, // 二年级 has 二. already
        {"旧", -1, "旧."},     // its own short name counts too
    };
    for (const Case &c : cases) {
        Sys().LjList[0].shortName = QStringLiteral("旧.");
        for (Class &cls : Sys().BanList)
            cls.ljShort = QStringLiteral("旧.");
        EXPECT_EQ(SetLjShortName(QStringLiteral("一年级"), QString::fromUtf8(c.given)), c.result) << c.given;
        EXPECT_EQ(Sys().LjList[0].shortName, QString::fromUtf8(c.stored)) << c.given;
        for (const Class &cls : Sys().BanList)
            EXPECT_EQ(cls.ljShort, QString::fromUtf8(c.stored)) << c.given;
    }
    // An unknown grade gives -1.
    EXPECT_EQ(SetLjShortName(QStringLiteral("三年级"), QStringLiteral("三")), -1);
}

TEST(RenameLj, RenamesClassesAndTheirMergedEntriesOnly)
{
    test::BuildSmallSchool();
    AddLj(QStringLiteral("高一年级"));
    AddBan(QStringLiteral("高一年级"), QStringLiteral("一班"));
    Sys().HbList[0].km = QStringLiteral("语文");
    Sys().HbList[0].bans = {QStringLiteral("一年级一班"), QStringLiteral("高一年级一班"), QStringLiteral("一年级四班")};
    services().treeCalls.clear();

    // 级 is added to the new name and a dot to the short name, and the grade's three classes follow
    // while the other grade's class does not.
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QStringLiteral("初一"), QStringLiteral("初")), 0);
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("初一级"));
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("初."));
    for (int ban = 0; ban < 3; ++ban) {
        EXPECT_EQ(Sys().BanList[ban].lj, QStringLiteral("初一级"));
        EXPECT_EQ(Sys().BanList[ban].ljShort, QStringLiteral("初."));
    }
    EXPECT_EQ(Sys().BanList[3].lj, QStringLiteral("高一年级"));
    // 一年级四班 is no class of the grade; 高一年级一班 merely contains the old full name.
    EXPECT_EQ(Sys().HbList[0].bans,
              (QStringList{QStringLiteral("初一级一班"), QStringLiteral("高一年级一班"), QStringLiteral("一年级四班")}));
    // A rename rebuilds the whole tree instead of setting one node.
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("rebuild")});
}

TEST(RenameLj, Refusals)
{
    test::BuildSmallSchool();
    AddLj(QStringLiteral("二年级"));
    services().treeCalls.clear();
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QStringLiteral("一年级"), QString()), -1);
    // 二年 matches the existing 二年级 after the suffix is added.
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QStringLiteral("二年"), QString()), -1);
    EXPECT_EQ(RenameLj(QStringLiteral("三年级"), QStringLiteral("四年级"), QString()), -1);
    // An empty name would leave the bare suffix "级".
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QStringLiteral(" "), QString()), -1);
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QString(), QString()), -1);
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("一年级"));
    EXPECT_EQ(Sys().BanList[0].lj, QStringLiteral("一年级"));
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(RenameLj, KeepsTheShortNameWhenNoneIsGiven)
{
    test::BuildSmallSchool();
    // An empty short name keeps the old one on the grade and on its classes.
    EXPECT_EQ(RenameLj(QStringLiteral("一年级"), QStringLiteral("七年级"), QString()), 0);
    EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("一."));
    EXPECT_EQ(Sys().BanList[0].ljShort, QStringLiteral("一."));
}

TEST(DelLj, DeletesItsClassesBeforeTheGrade)
{
    test::BuildSmallSchool();
    AddLj(QStringLiteral("二年级"));
    AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
    AddBanKm(3, QStringLiteral("语文"), QString());
    SetBanKmTea(3, QStringLiteral("Odrin"), QStringLiteral("语文"));
    // This lesson of the other grade's class shows its teacher's slot renumbered from 3 to 0.
    test::Place(3, QStringLiteral("语文"), 0);
    services().treeCalls.clear();

    EXPECT_EQ(DelLj(QStringLiteral("一年级")), 0);
    ASSERT_EQ(Sys().LjList.size(), 1);
    EXPECT_EQ(Sys().LjList[0].name, QStringLiteral("二年级"));
    ASSERT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(BanFullName(0), QStringLiteral("二年级一班"));
    EXPECT_EQ(Sys().BanList[0].kb[0].ban, 0);
    EXPECT_EQ(Sys().TeaList[FindTea(QStringLiteral("Odrin"))].kb[0], 0);
    // The classes are removed from the last to the first, and the grade node goes after them.
    EXPECT_EQ(services().treeCalls,
              (QStringList{QStringLiteral("remove 一年级三班 Sba"), QStringLiteral("remove 一年级二班 Sba"),
                           QStringLiteral("remove 一年级一班 Sba"), QStringLiteral("remove 一年级 Mlj")}));

    EXPECT_EQ(DelLj(QStringLiteral("三年级")), -1);
    // Deleting the last grade blanks it in place, and its one class is blanked too rather than
    // removed.
    EXPECT_EQ(DelLj(QStringLiteral("二年级")), 0);
    EXPECT_EQ(Sys().LjList[0].name, QString());
    EXPECT_EQ(Sys().LjList[0].shortName, QString());
    EXPECT_EQ(Sys().BanList[0].name, QString());
}

} // namespace
} // namespace velmora
