/*
 * Checks creating, deleting and renaming classes and rebuilding the tree on the small school,
 * reading class lists, cell owners, teachers' kb entries, merged lessons and the tree calls
 * recorded by the scripted services. In deletion, later classes move down one index, teacher
 * entries pointing at them shift with them, entries of the deleted class become -1, and merged
 * entries (hb set) keep their value. MiddleDeletion places lessons so that one deletion meets each
 * case. deletionResult flattens the whole state, so DelBans can be compared with a series of
 * DelBan calls.
 */
#include "smallschool.h"

#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Place;
using test::services;
using test::Slot;

const QString kGrade = QStringLiteral("一年级");

Teacher &teacher(const char *name) { return Sys().TeaList[FindTea(QString::fromUtf8(name))]; }

TEST(AddBan, CreatesTheClassWithItsTimetableAndTreeNode)
{
    test::BuildSmallSchool();
    // The extra KeXZNames entry is why the new class row below has three kinds.
    Sys().KeXZNames.append(QStringLiteral("晚自习"));
    // Both arguments are trimmed, and the class name is stored with 班 appended while shortName
    // keeps the trimmed input.
    const int index = AddBan(QStringLiteral(" 一年级 "), QStringLiteral(" 四 "));
    ASSERT_EQ(index, 3);
    const Class &c = Sys().BanList[index];
    EXPECT_EQ(c.name, QStringLiteral("四班"));
    EXPECT_EQ(c.shortName, QStringLiteral("四"));
    EXPECT_EQ(c.lj, kGrade);
    EXPECT_EQ(c.ljShort, QStringLiteral("一."));
    // kb holds one cell per slot, 0 to MaxNjs(); each cell is owned by the new class and starts
    // from DefaultPreset.
    ASSERT_EQ(c.kb.size(), MaxNjs() + 1);
    for (int njs = 0; njs <= MaxNjs(); ++njs) {
        EXPECT_EQ(c.kb[njs].ban, index);
        EXPECT_EQ(c.kb[njs].preset, Sys().DefaultPreset[njs]);
    }
    ASSERT_EQ(c.km.size(), 1);
    EXPECT_EQ(c.km[0].name, QString());
    EXPECT_EQ(c.km[0].kinds.size(), 3);
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("node Mlj一年级 Sba一年级四班 四班 2 3")});

    services().treeCalls.clear();
    // Adding an existing class returns its index with no tree call, and a name that already ends
    // in 班 does not get it twice.
    EXPECT_EQ(AddBan(kGrade, QStringLiteral("四班")), index);
    EXPECT_EQ(Sys().BanList.size(), 4);
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(AddBan, Refusals)
{
    test::BuildSmallSchool();
    // An unknown grade, a blank class name and a blank grade all give -1 and leave the list and
    // the tree untouched.
    EXPECT_EQ(AddBan(QStringLiteral("二年级"), QStringLiteral("一班")), -1);
    EXPECT_EQ(AddBan(kGrade, QStringLiteral("  ")), -1);
    EXPECT_EQ(AddBan(QStringLiteral(" "), QStringLiteral("一班")), -1);
    EXPECT_EQ(Sys().BanList.size(), 3);
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(AddBan, FillsTheBlankClassAfterAReset)
{
    ReSetSystem();
    AddLj(kGrade);
    Sys().BanList[0].master = QStringLiteral("Odrin");
    // After ReSetSystem one blank class remains, and AddBan fills it in place, so the index is 0
    // and the master set beforehand stays.
    EXPECT_EQ(AddBan(kGrade, QStringLiteral("一班")), 0);
    EXPECT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(Sys().BanList[0].master, QStringLiteral("Odrin"));
}

// Class 0 teaches 语文 at slot a, class 1 at slot b, class 2 at slot c; Fesko holds a merged
// lesson (index 2) at slot d.
struct MiddleDeletion : testing::Test {
    // At b, class 1 and class 2 have lessons with different teachers, so one deletion both frees
    // an entry and renumbers another.
    int a = 0, b = 0, c = 0, d = 0;

    void SetUp() override
    {
        test::BuildSmallSchool();
        a = Slot(0, 1, 0);
        b = Slot(0, 2, 0);
        c = Slot(1, 3, 1);
        d = Slot(1, 4, 0);
        Place(0, QStringLiteral("语文"), a);
        Place(1, QStringLiteral("语文"), b);
        Place(2, QStringLiteral("语文"), c);
        Place(2, QStringLiteral("数学"), b);
        // kb 2 with hb 1 is merged lesson 2, which must keep its value even though class 2 becomes
        // class 1.
        teacher("Fesko").kb[d] = 2;
        teacher("Fesko").hb[d] = 1;
        // Cleared so the tests see only the calls made by the deletion.
        services().treeCalls.clear();
    }
};

TEST_F(MiddleDeletion, RenumbersLaterClassesAndDropsTheLessonsOfTheDeletedOne)
{
    EXPECT_EQ(DelBan(1), 0);
    ASSERT_EQ(Sys().BanList.size(), 2);
    EXPECT_EQ(BanFullName(1), QStringLiteral("一年级三班"));
    for (const Cell &cell : Sys().BanList[1].kb)
        EXPECT_EQ(cell.ban, 1);

    // a stays with class 0, b of the deleted class becomes free, and c moves from class 2 to 1.
    EXPECT_EQ(teacher("Odrin").kb[a], 0);
    EXPECT_EQ(teacher("Odrin").kb[b], -1);
    EXPECT_EQ(teacher("Odrin").kb[c], 1);
    EXPECT_EQ(teacher("Wemba").kb[b], 1);
    EXPECT_EQ(teacher("Fesko").kb[d], 2);
    EXPECT_EQ(teacher("Fesko").hb[d], 1);
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("remove 一年级二班 Sba")});
}

TEST_F(MiddleDeletion, EmptiesTheMoveLog)
{
    SetKb(2, a, test::Row(2, QStringLiteral("数学")), false, false);
    ASSERT_GT(RecLog().Count(), 0);
    // The log is emptied but stays open, so the MovePre below finds nothing to undo, and the write
    // made to class 2, now class 1, remains.
    DelBan(1);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
    // Undo has nothing left to apply to the class that now holds index 1.
    RecLog().MovePre(0);
    EXPECT_EQ(Sys().BanList[1].kb[a].km, QStringLiteral("数学"));
}

// The class dialog's copied class is named by index, which the renumbering would point elsewhere.
TEST_F(MiddleDeletion, ForgetsTheCopiedClass)
{
    Sys().BanClip = 2;
    DelBan(1);
    // The copied class is dropped rather than moved from 2 to 1.
    EXPECT_EQ(Sys().BanClip, -1);
}

TEST(DelBan, MergedLessonsLoseExactlyTheDeletedClass)
{
    test::BuildSmallSchool();
    AddLj(QStringLiteral("高一年级"));
    AddBan(QStringLiteral("高一年级"), QStringLiteral("一班"));
    QList<MergedLesson> &merged = Sys().HbList;
    merged[0].bans = {QStringLiteral("一年级一班")};
    merged.append(merged[0]);
    // One list names only the class to delete, the other names it between a class of another grade
    // and one of its own grade.
    merged[1].bans = {QStringLiteral("高一年级一班"), QStringLiteral("一年级一班"), QStringLiteral("一年级二班")};

    DelBan(0);
    // Removing the only name leaves one empty string, not an empty list.
    EXPECT_EQ(merged[0].bans, QStringList{QString()});
    // Only the exact full name goes; 高一年级一班 contains it as a substring yet stays.
    EXPECT_EQ(merged[1].bans, (QStringList{QStringLiteral("高一年级一班"), QStringLiteral("一年级二班")}));
}

TEST(DelBan, DeletingTheOnlyClassBlanksIt)
{
    test::BuildSmallSchool();
    DelBan(2);
    DelBan(1);
    Place(0, QStringLiteral("语文"), Slot(0, 1, 0));
    Class &c = Sys().BanList[0];
    c.master = QStringLiteral("Wemba");
    c.ownPreset = true;
    c.locked = true;
    teacher("Wemba").kb[5] = 7; // a stale value: every slot that is not a merged one is freed
    teacher("Fesko").kb[6] = 0;
    teacher("Fesko").hb[6] = 1;

    // The last class is blanked instead of removed: names and lesson cells are cleared, master,
    // ownPreset and locked stay, and km is reset to one blank row.
    EXPECT_EQ(DelBan(0), 0);
    ASSERT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(c.name, QString());
    EXPECT_EQ(c.lj, QString());
    EXPECT_EQ(c.shortName, QString());
    EXPECT_EQ(c.ljShort, QString());
    EXPECT_EQ(c.master, QStringLiteral("Wemba"));
    EXPECT_TRUE(c.ownPreset);
    EXPECT_TRUE(c.locked);
    ASSERT_EQ(c.kb.size(), MaxNjs() + 1);
    for (const Cell &cell : c.kb) {
        EXPECT_EQ(cell.km, QString());
        EXPECT_EQ(cell.preset, QString());
        EXPECT_EQ(cell.ban, 0);
    }
    ASSERT_EQ(c.km.size(), 1);
    EXPECT_EQ(c.km[0].name, QString());
    EXPECT_EQ(c.km[0].kinds.size(), Sys().KeXZNames.size());
    EXPECT_EQ(teacher("Odrin").kb[Slot(0, 1, 0)], -1);
    EXPECT_EQ(teacher("Wemba").kb[5], -1);
    // The merged entry at slot 6 is kept, while the stale value at slot 5 was freed.
    EXPECT_EQ(teacher("Fesko").kb[6], 0);
}

// What the class deletions leave: classes, cell owners, teachers' slots, merged lessons, tree calls.
QStringList deletionResult()
{
    const TimetableSystem &s = Sys();
    QStringList out;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        QString owners;
        // Cell owners show any renumbering missed inside kb.
        for (const Cell &cell : s.BanList[ban].kb)
            owners += QString::number(cell.ban) + u' ';
        out << BanFullName(ban) + QStringLiteral(": ") + owners + s.BanList[ban].master;
    }
    for (const Teacher &t : s.TeaList) {
        QString taught;
        for (qint16 v : t.kb)
            taught += QString::number(v) + u' ';
        out << t.name + QStringLiteral(": ") + taught;
    }
    for (const MergedLesson &m : s.HbList)
        out << m.bans.join(u'|');
    out << services().treeCalls;
    // The log count is compared too, since each deletion empties the log.
    out << QString::number(RecLog().Count());
    return out;
}

// Deleting many classes at once (as the tree rebuild does for classes whose grade is gone) leaves
// what deleting them one by one from the last does, also when every class goes.
TEST_F(MiddleDeletion, ManyClassesAtOnceAsOneAfterTheOther)
{
    // Each row marks the classes to delete: the outer two, the last two, and all three.
    const QList<QList<bool>> removals = {{true, false, true}, {false, true, true}, {true, true, true}};
    for (const QList<bool> &remove : removals) {
        // Rebuilds the same start for both paths, with merged lists that name the classes, a
        // master, and one logged write.
        auto setUp = [this] {
            ResetProcessState();
            services().clear();
            SetUp();
            Sys().HbList[0].bans = {QStringLiteral("一年级一班"), QStringLiteral("一年级三班")};
            Sys().HbList.append(Sys().HbList[0]);
            Sys().HbList[1].bans = {QStringLiteral("一年级二班")};
            Sys().BanList[0].master = QStringLiteral("Wemba");
            SetKb(1, d + 1, test::Row(1, QStringLiteral("数学")), false, false);
        };
        setUp();
        // Deleting from the highest index down keeps the lower indices in remove pointing at the
        // classes they name.
        for (int ban = remove.size() - 1; ban >= 0; --ban)
            if (remove[ban])
                DelBan(ban);
        const QStringList oneByOne = deletionResult();

        setUp();
        DelBans(remove);
        EXPECT_EQ(deletionResult(), oneByOne);
    }
}

TEST(RenameBan, RenamesTheTreeNodeAndExactMergedEntries)
{
    test::BuildSmallSchool();
    Sys().HbList[0].bans = {QStringLiteral("一年级一班"), QStringLiteral("高一年级一班")};
    Sys().BanList[0].shortName = QStringLiteral("甲");

    // Only the merged entry equal to the old full name changes, the short name set by hand stays,
    // and the tree node is renamed with one set call.
    EXPECT_EQ(RenameBan(0, QStringLiteral(" 四 ")), 0);
    EXPECT_EQ(Sys().BanList[0].name, QStringLiteral("四班"));
    EXPECT_EQ(Sys().BanList[0].shortName, QStringLiteral("甲"));
    EXPECT_EQ(Sys().HbList[0].bans, (QStringList{QStringLiteral("一年级四班"), QStringLiteral("高一年级一班")}));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("set Sba一年级一班 Sba一年级四班 四班")});
}

TEST(RenameBan, SameNameAndTakenNames)
{
    test::BuildSmallSchool();
    // Renaming to the current name returns the index without a tree call, while a taken or blank
    // name gives -1.
    EXPECT_EQ(RenameBan(1, QStringLiteral("二")), 1);
    EXPECT_EQ(RenameBan(1, QStringLiteral("一班")), -1);
    EXPECT_EQ(RenameBan(1, QStringLiteral("  ")), -1);
    EXPECT_EQ(Sys().BanList[1].name, QStringLiteral("二班"));
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(SetBanShortName, TrimsAndRefusesEmptyText)
{
    test::BuildSmallSchool();
    // Text is trimmed and a blank name is refused.
    EXPECT_EQ(SetBanShortName(2, QStringLiteral(" 丙 ")), 2);
    EXPECT_EQ(Sys().BanList[2].shortName, QStringLiteral("丙"));
    EXPECT_EQ(SetBanShortName(2, QStringLiteral(" ")), -1);
    // No uniqueness test.
    EXPECT_EQ(SetBanShortName(1, QStringLiteral("丙")), 1);
    EXPECT_EQ(Sys().BanList[2].shortName, QStringLiteral("丙"));
}

TEST(WriteTreeview1, DeletesClassesWithoutAGradeThenRebuilds)
{
    test::BuildSmallSchool();
    Sys().BanList[0].lj = QStringLiteral("旧年级");
    Sys().BanList[2].lj = QStringLiteral("旧年级");
    WriteTreeview1();
    ASSERT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(BanFullName(0), QStringLiteral("一年级二班"));
    // The classes without a grade are removed from the highest index first, 三班 before 一班, and then
    // the tree is rebuilt once.
    EXPECT_EQ(services().treeCalls, (QStringList{QStringLiteral("remove 旧年级三班 Sba"),
                                                 QStringLiteral("remove 旧年级一班 Sba"), QStringLiteral("rebuild")}));
}

TEST(WriteTreeview1, KeepsTheBlankClassOfAnEmptySystem)
{
    ReSetSystem();
    services().treeCalls.clear();
    // The blank class of a reset system has no grade yet is kept, so only the rebuild call is
    // recorded.
    WriteTreeview1();
    EXPECT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("rebuild")});
}

} // namespace
} // namespace velmora
