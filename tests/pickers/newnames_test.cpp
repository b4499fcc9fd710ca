/*
 * Tests the routines that turn a box of typed or pasted names into new records: splitting at bars,
 * joining pasted cells, trimming blanks, and creating classes, teachers and groups in the shared
 * system. Each creation test checks the returned NewNamesResult (done flag, message, the box text
 * to show back and the index of the last record the names point to), then reads the lists in Sys()
 * to see what was added. CreationNames reloads the sample system before each test, so every test
 * starts from two classes, four teachers and four groups.
 */
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newnames.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

QString text(const char *s) { return QString::fromUtf8(s); }

// Builds each class's full name as grade plus class name, in list order, so expected lists read
// like "一年级一班".
QStringList classNames()
{
    QStringList names;
    for (const Class &c : Sys().BanList)
        names << c.lj + c.name;
    return names;
}

QStringList teacherNames()
{
    QStringList names;
    for (const Teacher &t : Sys().TeaList)
        names << t.name;
    return names;
}

// The sample is reloaded for every test, so records made by one test never change the counts
// another test expects.
class CreationNames : public testing::Test {
protected:
    void SetUp() override { test::LoadSampleSystem(); }
};

// Empty pieces and pieces of blanks only are dropped, whether they come from leading, doubled or
// trailing bars; a blank piece like "  " never becomes a name.
TEST(NewNameSplitting, SplitsAtBarsAndLeavesOutPiecesThatNameNothing)
{
    const struct {
        const char *text;
        QStringList names;
    } cases[] = {
        {"", {}},
        {"一班", {text("一班")}},
        {"一班|二班", {text("一班"), text("二班")}},
        {"一班||二班|", {text("一班"), text("二班")}},
        {"|  |一班", {text("一班")}},
        // Blanks around a name are the add routine's business.
        {"数学组 | 语文组", {text("数学组 "), text(" 语文组")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitNewNames(text(c.text)), c.names) << c.text;
}

// Each line break style (CRLF, LF, CR) and each tab becomes exactly one bar, so a trailing line
// break leaves a trailing bar and bars already present pass through.
TEST(NewNameSplitting, PastedCellsBecomeOneList)
{
    const struct {
        const char *pasted;
        const char *joined;
    } cases[] = {
        {"张三\r\n李四\r\n", "张三|李四|"},
        {"张三\n李四", "张三|李四"},
        {"张三\r李四", "张三|李四"},
        {"张三\t李四\t王五", "张三|李四|王五"},
        {"张三|李四", "张三|李四"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JoinPastedCells(text(c.pasted)), text(c.joined)) << c.pasted;
}

// Only spaces at either end are removed: tabs and line breaks survive, and a box of spaces alone
// becomes an empty string.
TEST(NewNameSplitting, OnlyBlanksAreTrimmed)
{
    EXPECT_EQ(TrimBlanks(text("  一班 | 二班  ")), text("一班 | 二班"));
    EXPECT_EQ(TrimBlanks(text("\t张三\r\n ")), text("\t张三\r\n"));
    EXPECT_EQ(TrimBlanks(text("   ")), QString());
}

TEST_F(CreationNames, ClassesAreAddedToTheGradeAndTheLastOneReported)
{
    // The bare "五" is expected to come out as "五班", and boxText is the trimmed box with its inner
    // trailing bar kept; the two new classes take indexes 2 and 3.
    const NewNamesResult r = CreateBans(text("一年级"), text("  四班|五|"));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.message, QString());
    EXPECT_EQ(r.boxText, text("四班|五|"));
    EXPECT_EQ(classNames(), QStringList({text("一年级一班"), text("一年级二班"), text("一年级四班"),
                                         text("一年级五班")}));
    // The trailing "|" names nothing, so the last class made is the one reported.
    EXPECT_EQ(r.last, 3);
    EXPECT_TRUE(test::services().treeCalls.contains(
        text("node Mlj一年级 Sba一年级五班 五班 2 3")));
}

// " 二班" matches the existing class at index 1, so blanks around a class piece don't stop the match
// and nothing is added.
TEST_F(CreationNames, AClassTheGradeHasIsReportedNotMadeAgain)
{
    const NewNamesResult r = CreateBans(text("一年级"), text("一班 | 二班"));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(Sys().BanList.size(), 2);
    EXPECT_EQ(r.last, 1);
}

// A blank or empty box fails with no message, while an unknown grade fails with the not-found
// message; a trailing blank on the grade is enough to miss it. Every case leaves the class list at
// two.
TEST_F(CreationNames, ClassesNeedNamesAndAnExistingGrade)
{
    const struct {
        const char *grade;
        const char *names;
        const char *box;
        const char *message;
    } cases[] = {
        {"一年级", "   ", "", ""},
        {"一年级", "", "", ""},
        {"二年级", " 三班 ", "三班", "没有找到你提供的年级！"},
        {"一年级 ", "三班", "三班", "没有找到你提供的年级！"},
    };
    for (const auto &c : cases) {
        const NewNamesResult r = CreateBans(text(c.grade), text(c.names));
        EXPECT_FALSE(r.done) << c.grade << c.names;
        EXPECT_EQ(r.boxText, text(c.box)) << c.grade << c.names;
        EXPECT_EQ(r.message, text(c.message)) << c.grade << c.names;
        EXPECT_EQ(r.last, -1);
        EXPECT_EQ(Sys().BanList.size(), 2);
    }
}

TEST_F(CreationNames, APastedColumnMakesOneTeacherPerLine)
{
    const NewNamesResult r = CreateTeachers(text("张三\r\n李四\nOdrin\r\n"));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.boxText, text("张三|李四|Odrin|"));
    EXPECT_EQ(teacherNames(), QStringList({text("Odrin"), text("Wemba"), text("Fesko"), text("Yunda"),
                                           text("张三"), text("李四")}));
    // The existing teacher is the last name; the line break after it names no free record.
    EXPECT_EQ(r.last, 0);
    // The new teacher at index 4 is given the pinyin code of its name.
    EXPECT_EQ(Sys().TeaList[4].py, GetPyCode(text("张三")));
}

TEST_F(CreationNames, APastedRowMakesOneTeacherPerCellKeepingBlanksAroundNames)
{
    // Three cells after the four sample teachers take indexes 4, 5 and 6, so last is 6; teacher
    // names keep their inner blanks.
    const NewNamesResult r = CreateTeachers(text("Ann\t Bob | Cid"));
    EXPECT_EQ(r.boxText, text("Ann| Bob | Cid"));
    EXPECT_EQ(teacherNames().mid(4), QStringList({text("Ann"), text(" Bob "), text(" Cid")}));
    EXPECT_EQ(r.last, 6);
}

TEST_F(CreationNames, AnEmptyBoxMakesNoTeacher)
{
    // Unlike classes, a blank teacher box still counts as done; it only makes nothing.
    const NewNamesResult r = CreateTeachers(text("  "));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.last, -1);
    EXPECT_EQ(Sys().TeaList.size(), 4);
}

TEST_F(CreationNames, GroupsAreTeachingGroupsOfKindZeroAndSubjectsStaySubjects)
{
    // Group names keep their surrounding blanks, and "语文" already exists as a subject, so only two
    // groups are added and last points at that existing subject.
    const NewNamesResult r = CreateGroups(text("数学组 | 语文组|语文|"), false);
    EXPECT_TRUE(r.done);
    const QList<SubjectGroup> &gps = Sys().GpList;
    ASSERT_EQ(gps.size(), 6);
    EXPECT_EQ(gps[4].name, text("数学组 "));
    EXPECT_EQ(gps[5].name, text(" 语文组"));
    for (int i : {4, 5}) {
        EXPECT_FALSE(gps[i].isKm);
        EXPECT_EQ(gps[i].kmKind, 0);
    }
    EXPECT_TRUE(gps[FindGp(text("语文"))].isKm);
    EXPECT_EQ(r.last, FindGp(text("语文")));
}

} // namespace
} // namespace velmora
