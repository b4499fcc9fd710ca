/*
 * Checks the subject rows in a class's km list and how adding and deleting rows and setting or
 * changing their teachers reach placed lessons. Lessons are placed with Place on the small school,
 * then the tests read cells, their preset and locked flags, and teachers' kb entries. The calls
 * return the row index on success and a negative code when refused. When the last row is deleted a
 * blank row remains, and AddBanKm fills a blank last row before it appends.
 */
#include "smallschool.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Place;
using test::Slot;

const QString kChinese = QStringLiteral("语文");
const QString kMaths = QStringLiteral("数学");

Teacher &teacher(const char *name) { return Sys().TeaList[FindTea(QString::fromUtf8(name))]; }
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }

TEST(AddBanKm, FillsTheBlankLastRowThenAppends)
{
    test::BuildSmallSchool();
    // The new class starts with one blank row, which the first AddBanKm call fills.
    AddBan(QStringLiteral("一年级"), QStringLiteral("四班"));
    QList<ClassSubject> &rows = Sys().BanList[3].km;
    // ts is set by hand to show that a reused row keeps the fields the add does not write.
    rows[0].ts = QStringLiteral("1");
    EXPECT_EQ(AddBanKm(3, kChinese, QStringLiteral("微机室")), 0);
    EXPECT_EQ(rows[0].name, kChinese);
    EXPECT_EQ(rows[0].room, QStringLiteral("微机室"));
    EXPECT_EQ(rows[0].ts, QStringLiteral("1")); // a reused blank row keeps what no step writes
    EXPECT_EQ(rows[0].kinds.size(), Sys().KeXZNames.size());
    EXPECT_EQ(AddBanKm(3, kMaths, QString()), 1);
    EXPECT_EQ(rows.size(), 2);

    // An existing subject keeps its room.
    EXPECT_EQ(AddBanKm(3, kChinese, QString()), 0);
    EXPECT_EQ(rows[0].room, QStringLiteral("微机室"));
}

TEST(AddBanKm, RefusesTheEmptyAndTheFreeText)
{
    test::BuildSmallSchool();
    // The empty name and the free-text name are both refused, and neither can be looked up
    // afterwards.
    for (const QString &name : {QString(), QStringLiteral("自动")}) {
        EXPECT_EQ(AddBanKm(0, name, QString()), -1);
        EXPECT_EQ(Sys().BanList[0].km.size(), 2);
        EXPECT_EQ(GetBanKmIndex(0, name), -1);
    }
}

TEST(DelBanKm, LookupCodes)
{
    test::BuildSmallSchool();
    // Each refusal has its own code: -2 for the empty name, -1 for the free text, -3 for a subject
    // the class lacks.
    EXPECT_EQ(DelBanKm(0, QString()), -2);
    EXPECT_EQ(DelBanKm(0, QStringLiteral("自动")), -1);
    EXPECT_EQ(DelBanKm(0, QStringLiteral("化学")), -3);
    EXPECT_EQ(Sys().BanList[0].km.size(), 2);
}

TEST(DelBanKm, RemovesTheRowWithItsLessons)
{
    test::BuildSmallSchool();
    const int njs = Slot(1, 2, 0);
    Place(0, kChinese, njs);
    cell(0, njs).preset = kChinese;

    EXPECT_EQ(DelBanKm(0, kChinese), 0);
    ASSERT_EQ(Sys().BanList[0].km.size(), 1);
    EXPECT_EQ(Sys().BanList[0].km[0].name, kMaths);
    EXPECT_EQ(cell(0, njs).km, QString());
    // The cleared cell's preset becomes the free-text string, not empty, and the teacher's slot is
    // freed.
    EXPECT_EQ(cell(0, njs).preset, QStringLiteral("自动"));
    EXPECT_EQ(teacher("Odrin").kb[njs], -1);

    // Deleting the last row leaves one blank row sized to KeXZNames rather than an empty list.
    EXPECT_EQ(DelBanKm(0, kMaths), 0);
    ASSERT_EQ(Sys().BanList[0].km.size(), 1);
    EXPECT_EQ(Sys().BanList[0].km[0].name, QString());
    EXPECT_EQ(Sys().BanList[0].km[0].tea, QString());
    EXPECT_EQ(Sys().BanList[0].km[0].kinds.size(), Sys().KeXZNames.size());
}

TEST(DelBanKmTea, ClearsEveryLessonOfTheSubjectWhateverTeacherTheCellNames)
{
    test::BuildSmallSchool();
    // stray is a lesson of the same subject whose cell names another teacher; other is a lesson of
    // a different subject.
    const int mine = Slot(0, 1, 0), stray = Slot(0, 3, 1), other = Slot(1, 1, 0);
    Place(0, kChinese, mine);
    Place(0, kChinese, stray);
    cell(0, stray).tea = QStringLiteral("Fesko");
    Place(0, kMaths, other);

    // The teacher must match the row's teacher, otherwise the call gives -1 and changes nothing.
    EXPECT_EQ(DelBanKmTea(0, QStringLiteral("Wemba"), kChinese), -1);
    EXPECT_EQ(DelBanKmTea(0, QStringLiteral("Odrin"), kChinese), 0);
    // Both lessons of the subject are cleared, stray included, and the row loses its teacher.
    for (int njs : {mine, stray}) {
        EXPECT_EQ(cell(0, njs).km, QString());
        EXPECT_EQ(cell(0, njs).preset, QStringLiteral("自动"));
    }
    EXPECT_EQ(teacher("Odrin").kb[mine], -1);
    EXPECT_EQ(cell(0, other).km, kMaths);
    EXPECT_EQ(Sys().BanList[0].km[0].tea, QString());
}

TEST(ChangeBanKmTea, MovesTheLessonsToTheNewTeacher)
{
    test::BuildSmallSchool();
    // At clash the new teacher already has a lesson in class 1.
    const int first = Slot(0, 1, 0), second = Slot(1, 4, 1), clash = Slot(0, 2, 0);
    AddBanKm(1, QStringLiteral("音乐"), QString());
    SetBanKmTea(1, QStringLiteral("Fesko"), QStringLiteral("音乐"));
    Place(0, kChinese, first);
    Place(0, kChinese, second);
    Place(0, kChinese, clash);
    Place(1, QStringLiteral("音乐"), clash);
    // The first lesson is made fixed in a class with ownPreset, to show that the change undoes it.
    Sys().BanList[0].ownPreset = true;
    cell(0, first).preset = kChinese;
    cell(0, first).locked = true;

    EXPECT_EQ(ChangeBanKmTea(0, QStringLiteral("Wemba"), kChinese, QStringLiteral("Fesko")), -1);
    EXPECT_EQ(ChangeBanKmTea(0, QStringLiteral("Odrin"), kChinese, QStringLiteral("Fesko")), 0);
    EXPECT_EQ(Sys().BanList[0].km[0].tea, QStringLiteral("Fesko"));
    // Every lesson of the row moves, including the one at clash, and each kb entry moves with it.
    for (int njs : {first, second, clash}) {
        EXPECT_EQ(cell(0, njs).km, kChinese);
        EXPECT_EQ(cell(0, njs).tea, QStringLiteral("Fesko"));
        EXPECT_EQ(teacher("Fesko").kb[njs], 0);
        EXPECT_EQ(teacher("Odrin").kb[njs], -1);
    }
    EXPECT_EQ(cell(0, first).preset, QStringLiteral("自动"));
    EXPECT_FALSE(cell(0, first).locked);
    // Fesko's lesson in the other class at that time gave way.
    EXPECT_EQ(cell(1, clash).km, QString());
}

TEST(ChangeBanKmTea, TakesARowWithoutTeacher)
{
    test::BuildSmallSchool();
    const int njs = Slot(0, 5, 1);
    DelBanKmTea(0, QStringLiteral("Odrin"), kChinese);
    Place(0, kChinese, njs);
    // An empty old teacher matches a row without a teacher.
    EXPECT_EQ(ChangeBanKmTea(0, QString(), kChinese, QStringLiteral("Wemba")), 0);
    EXPECT_EQ(cell(0, njs).tea, QStringLiteral("Wemba"));
    EXPECT_EQ(teacher("Wemba").kb[njs], 0);
    // Changing to an empty teacher keeps the lesson in the cell but frees the old teacher's slot.
    EXPECT_EQ(ChangeBanKmTea(0, QStringLiteral("Wemba"), kChinese, QString()), 0);
    EXPECT_EQ(cell(0, njs).km, kChinese);
    EXPECT_EQ(teacher("Wemba").kb[njs], -1);
}

TEST(SetBanKmTea, Refusals)
{
    test::BuildSmallSchool();
    // Leaves the maths row without a teacher, so only the other row has one.
    DelBanKmTea(0, QStringLiteral("Wemba"), kMaths);
    struct Case {
        const char *tea;
        const char *km;
        int result;
    };
    const Case cases[] = {
        {"Odrin", "语文", 0},  // the pair exists already
        {"Fesko", "化学", -1}, // no such subject in the class
        {"Fesko", "语文", -1}, // the row has another teacher
        {"Nobody", "数学", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SetBanKmTea(0, QString::fromUtf8(c.tea), QString::fromUtf8(c.km)), c.result) << c.tea << c.km;
    // No refused call changed either row.
    EXPECT_EQ(Sys().BanList[0].km[0].tea, QStringLiteral("Odrin"));
    EXPECT_EQ(Sys().BanList[0].km[1].tea, QString());
}

TEST(SetBanKmTea, HandsPlacedLessonsToTheTeacherAndDropsTheirLocks)
{
    test::BuildSmallSchool();
    const int njs = Slot(1, 3, 0);
    DelBanKmTea(0, QStringLiteral("Wemba"), kMaths);
    Place(0, kMaths, njs);
    cell(0, njs).locked = true;
    cell(0, njs).preset = kMaths;

    // The result is the row index, 1 for maths; the placed lesson takes the new teacher and loses
    // its lock and preset.
    EXPECT_EQ(SetBanKmTea(0, QStringLiteral("Fesko"), kMaths), 1);
    EXPECT_EQ(cell(0, njs).tea, QStringLiteral("Fesko"));
    EXPECT_EQ(teacher("Fesko").kb[njs], 0);
    EXPECT_FALSE(cell(0, njs).locked);
    EXPECT_EQ(cell(0, njs).preset, QStringLiteral("自动"));
}

TEST(ClassSubjectTeachers, ABlankRowHasNoLessons)
{
    test::BuildSmallSchool();
    Sys().BanList[0].km.append(ClassSubject());
    const int blank = Sys().BanList[0].km.size() - 1;
    // This slot starts with an empty preset, so the last checks can tell whether any call reset
    // it.
    const int weekend = Slot(0, 0, 0);
    ASSERT_EQ(cell(0, weekend).preset, QString());

    // All three calls accept the empty name and return the blank row's index, yet no cell or
    // teacher slot changes.
    EXPECT_EQ(SetBanKmTea(0, QStringLiteral("Fesko"), QString()), blank);
    EXPECT_EQ(ChangeBanKmTea(0, QStringLiteral("Fesko"), QString(), QStringLiteral("Wemba")), blank);
    EXPECT_EQ(DelBanKmTea(0, QStringLiteral("Wemba"), QString()), blank);
    EXPECT_EQ(Sys().BanList[0].km[blank].tea, QString());
    for (const Cell &c : Sys().BanList[0].kb) {
        EXPECT_EQ(c.km, QString());
        EXPECT_EQ(c.tea, QString());
    }
    EXPECT_EQ(cell(0, weekend).preset, QString());
    for (qint16 v : teacher("Fesko").kb)
        EXPECT_EQ(v, -1);
}

} // namespace
} // namespace velmora
