/*
 * Tests for saving a class's subject list and for the list editing behind it. A BanForm holds the
 * rows shown, plus the class name, the short name, the school-wide short-name switch and the
 * own-preset switch. Each row holds a subject, a teacher, a room, a fourth text and one hours text
 * per lesson kind. SaveBan writes the form back into the class, its placed lessons and the
 * teachers' timetables, and returns its error lines. LoadBanRows builds the rows, and AddBanRow
 * and EditBanRow merge a comma-separated subject text into them. FindBadHours checks hours texts,
 * and CheckBanHours compares planned hours with preset slots; scripted services give answers to
 * questions and record messages.
 */
#include "dialogs/banrows.h"
#include "dialogs/saveban.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }

const QString kChinese = QStringLiteral("语文");
const QString kMaths = QStringLiteral("数学");
const QString kMusic = QStringLiteral("音乐");
const QString kComputing = QStringLiteral("电脑");

// Shorthands into the loaded system: a class's lesson at a slot, a teacher found by name, and a
// class's subject records.
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
const Teacher &teacher(const char *name) { return Sys().TeaList[FindTea(QString::fromUtf8(name))]; }
QList<ClassSubject> &subjects(int ban) { return Sys().BanList[ban].km; }

QStringList subjectNames(int ban)
{
    QStringList names;
    for (const ClassSubject &s : subjects(ban))
        names << s.name;
    return names;
}

// Places class ban's record for km at slot njs, the way the fixture places its three lessons.
void Place(int ban, const QString &km, int njs) { SetKb(ban, njs, Row(ban, km), false, true); }

// The sample system with a few lessons of class 0 placed: 语文 (Odrin) Monday period 1, 数学
// (Wemba) Monday period 2, 音乐 (Fesko) Tuesday period 1, all in week 0.
class SavingAClass : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        chineseSlot = Slot(1, 1, 0);
        mathsSlot = Slot(2, 1, 0);
        musicSlot = Slot(1, 2, 0);
        Place(0, kChinese, chineseSlot);
        Place(0, kMaths, mathsSlot);
        Place(0, kMusic, musicSlot);
    }

    // Builds the form as the dialog would open it: rows loaded from and for the same class, plus
    // the class's current settings.
    static BanForm formOf(int ban)
    {
        const Class &c = Sys().BanList[ban];
        return BanForm{LoadBanRows(ban, ban), c.name, c.shortName, Sys().KbSimple, c.ownPreset};
    }

    static BanRow &row(BanForm &form, const QString &km) { return form.rows[FindBanRow(form.rows, km)]; }

    int chineseSlot = 0;
    int mathsSlot = 0;
    int musicSlot = 0;
};

TEST_F(SavingAClass, ANewTeacherTakesOverTheLessonsPlaced)
{
    BanForm form = formOf(0);
    row(form, kMaths).tea = QStringLiteral("Fesko");
    // An empty return means no error. The placed lesson now names Fesko, Fesko's timetable holds
    // the slot (value 0 here) and Wemba's is freed to -1.
    EXPECT_EQ(SaveBan(0, form), QString());
    EXPECT_EQ(subjects(0)[Row(0, kMaths)].tea, QStringLiteral("Fesko"));
    EXPECT_EQ(cell(0, mathsSlot).km, kMaths);
    EXPECT_EQ(cell(0, mathsSlot).tea, QStringLiteral("Fesko"));
    EXPECT_EQ(teacher("Fesko").kb[mathsSlot], 0);
    EXPECT_EQ(teacher("Wemba").kb[mathsSlot], -1);
    // The order stays as it was.
    EXPECT_EQ(subjectNames(0), QStringList({kChinese, kMaths, kMusic, kComputing}));
}

TEST_F(SavingAClass, AClearedTeacherKeepsTheLessons)
{
    BanForm form = formOf(0);
    // Clearing a teacher keeps the lesson placed without a teacher and frees only the old
    // teacher's slot.
    row(form, kChinese).tea.clear();
    SaveBan(0, form);
    EXPECT_EQ(subjects(0)[0].tea, QString());
    EXPECT_EQ(cell(0, chineseSlot).km, kChinese);
    EXPECT_EQ(cell(0, chineseSlot).tea, QString());
    EXPECT_EQ(teacher("Odrin").kb[chineseSlot], -1);
}

TEST_F(SavingAClass, ARemovedRowTakesItsLessonsOut)
{
    BanForm form = formOf(0);
    // Removing a row deletes the subject's record and the lessons placed for it, freeing their
    // teacher, while other subjects' lessons stay.
    form.rows.removeAt(FindBanRow(form.rows, kMusic));
    SaveBan(0, form);
    EXPECT_EQ(subjectNames(0), QStringList({kChinese, kMaths, kComputing}));
    EXPECT_EQ(cell(0, musicSlot).km, QString());
    EXPECT_EQ(teacher("Fesko").kb[musicSlot], -1);
    EXPECT_EQ(cell(0, chineseSlot).km, kChinese);
}

TEST_F(SavingAClass, AnEmptyListLeavesOneBlankRecord)
{
    BanForm form = formOf(0);
    // An empty list still leaves one unnamed record with 3 kinds, one per lesson kind in the
    // sample. Every lesson the class had placed is removed.
    form.rows.clear();
    SaveBan(0, form);
    ASSERT_EQ(subjects(0).size(), 1);
    EXPECT_EQ(subjects(0)[0].name, QString());
    EXPECT_EQ(subjects(0)[0].kinds.size(), 3);
    for (int njs : {chineseSlot, mathsSlot, musicSlot})
        EXPECT_EQ(cell(0, njs).km, QString());
    EXPECT_EQ(teacher("Odrin").kb[chineseSlot], -1);
}

TEST_F(SavingAClass, ANewRowIsAddedWithItsTeacherAndHours)
{
    AddTea(QStringLiteral("Karo"), QString());
    BanForm form = formOf(0);
    // Inserted rows keep their list position, and an empty hours text is stored as 0.
    form.rows.insert(1, BanRow{text("美术"), QStringLiteral("Karo"), text("画室"), QString(), {"3", "", "1"}});
    form.rows << BanRow{text("书法"), QStringLiteral("Nobody"), QString(), QString(), {"2", "0", "0"}};
    SaveBan(0, form);
    EXPECT_EQ(subjectNames(0), QStringList({kChinese, text("美术"), kMaths, kMusic, kComputing, text("书法")}));
    const ClassSubject &art = subjects(0)[1];
    EXPECT_EQ(art.tea, QStringLiteral("Karo"));
    EXPECT_EQ(art.room, text("画室"));
    EXPECT_EQ(art.kinds[0].hours, 3);
    EXPECT_EQ(art.kinds[1].hours, 0);
    EXPECT_EQ(art.kinds[2].hours, 1);
    // A teacher text that names no teacher is stored all the same.
    EXPECT_EQ(subjects(0)[5].tea, QStringLiteral("Nobody"));
}

TEST_F(SavingAClass, MovedRowsTakeTheirWholeRecordWithThem)
{
    // These fields are set only on the stored 数学 record, so after the swap they show whether a
    // record travels with its row or stays at its position.
    ClassSubject &maths = subjects(0)[Row(0, kMaths)];
    maths.kinds[0].lt = 1;
    maths.kinds[0].ifPossible = 1;
    maths.kinds[0].grouping = QStringLiteral("05");
    maths.kinds[0].distribution = QStringLiteral("2|2");
    maths.gps = text("数学组");
    maths.dayPattern = QStringLiteral("1|1|2");
    const ClassSubject mathsBefore = maths;
    const ClassSubject chineseBefore = subjects(0)[Row(0, kChinese)];

    BanForm form = formOf(0);
    form.rows.swapItemsAt(0, 1);
    SaveBan(0, form);
    EXPECT_EQ(subjectNames(0), QStringList({kMaths, kChinese, kMusic, kComputing}));
    // Compares every stored field. An ASSERT failure inside the lambda returns only from the
    // lambda.
    const auto same = [](const ClassSubject &a, const ClassSubject &b) {
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.tea, b.tea);
        EXPECT_EQ(a.gps, b.gps);
        EXPECT_EQ(a.dayPattern, b.dayPattern);
        ASSERT_EQ(a.kinds.size(), b.kinds.size());
        for (int k = 0; k < a.kinds.size(); ++k) {
            EXPECT_EQ(a.kinds[k].hours, b.kinds[k].hours);
            EXPECT_EQ(a.kinds[k].lt, b.kinds[k].lt);
            EXPECT_EQ(a.kinds[k].ifPossible, b.kinds[k].ifPossible);
            EXPECT_EQ(a.kinds[k].grouping, b.kinds[k].grouping);
            EXPECT_EQ(a.kinds[k].distribution, b.kinds[k].distribution);
        }
    };
    same(subjects(0)[0], mathsBefore);
    same(subjects(0)[1], chineseBefore);
    EXPECT_EQ(cell(0, mathsSlot).km, kMaths);
    EXPECT_EQ(cell(0, mathsSlot).tea, QStringLiteral("Wemba"));
}

// The example of a class with 语文 (Odrin) and 数学 (Wemba) whose list holds 数学 with a new teacher and
// 音乐 without one.
TEST_F(SavingAClass, TeacherChangeRemovedAndAddedRowsTogether)
{
    BanForm form = formOf(0);
    // The first save keeps 语文 and 数学 only, so 音乐's lesson is already gone before the second form.
    form.rows = {form.rows[0], form.rows[1]};
    SaveBan(0, form);
    ASSERT_EQ(subjectNames(0), QStringList({kChinese, kMaths}));

    // The second form drops 语文, gives 数学 Fesko and new hours, and adds 音乐 without a teacher. 语文's
    // lesson and Odrin's slot are cleared, and the maths lesson passes to Fesko.
    form.rows = {BanRow{kMaths, QStringLiteral("Fesko"), QString(), QString(), {"10", "2", "0"}},
                 BanRow{kMusic, QString(), QString(), QString(), {"2", "0", "0"}}};
    EXPECT_EQ(SaveBan(0, form), QString());
    ASSERT_EQ(subjectNames(0), QStringList({kMaths, kMusic}));
    EXPECT_EQ(subjects(0)[0].tea, QStringLiteral("Fesko"));
    EXPECT_EQ(subjects(0)[0].kinds[0].hours, 10);
    EXPECT_EQ(subjects(0)[0].kinds[1].hours, 2);
    EXPECT_EQ(subjects(0)[1].tea, QString());
    EXPECT_EQ(subjects(0)[1].kinds[0].hours, 2);
    EXPECT_EQ(cell(0, chineseSlot).km, QString());
    EXPECT_EQ(teacher("Odrin").kb[chineseSlot], -1);
    EXPECT_EQ(cell(0, mathsSlot).tea, QStringLiteral("Fesko"));
}

// The number that begins a text counts ("12abc" is 12) and an empty text is 0; any other text is
// refused with the field and the range named, and the save itself never stores it.
TEST_F(SavingAClass, HoursTextsAreSavedOrRefusedNamingTheField)
{
    // This is the message expected for row 0 (语文), kind 0 (正课).
    const QString refused = text("“语文”的“正课”课时必须填写0到32767之间的整数！");
    const struct {
        const char *typed;
        int stored; // -1: refused, the old 6 stays
    } cases[] = {
        {"", 0},    {"12", 12},   {"007", 7},    {"32767", 32767}, {" 7 ", 7},  {"12abc", 12}, {"3 节", 3},
        {"12.0", 12}, {"abc", -1}, {"-3", -1},   {"1.5", -1},      {"2.5", -1}, {"40000", -1}, {"1e9", -1},
        {"２", -1},
    };
    // Each run resets the stored hours to 6, so a refused text shows as 6 surviving SaveBan.
    // Leading spaces are skipped and trailing text is ignored ("3 节" is 3), and "12.0" passes
    // while "1.5" does not. Values below 0 or above 32767, exponent forms and full-width digits
    // are refused.
    for (const auto &c : cases) {
        subjects(0)[0].kinds[0].hours = 6;
        BanForm form = formOf(0);
        form.rows[0].hours[0] = text(c.typed);
        // A bad field is reported with its row, its kind index and a message; no value means the
        // text is accepted.
        const std::optional<BadHours> bad = FindBadHours(form.rows);
        EXPECT_EQ(bad.has_value(), c.stored < 0) << c.typed;
        if (bad) {
            EXPECT_EQ(bad->row, 0);
            EXPECT_EQ(bad->kind, 0);
            EXPECT_EQ(bad->message, refused);
        }
        SaveBan(0, form);
        EXPECT_EQ(subjects(0)[0].kinds[0].hours, c.stored < 0 ? 6 : c.stored) << c.typed;
    }
    // The field is the row's subject and lesson kind.
    BanForm form = formOf(0);
    // Row 2 is 音乐 and kind 1 is 早自习, and the message names both.
    form.rows[2].hours[1] = text("x");
    const std::optional<BadHours> bad = FindBadHours(form.rows);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->row, 2);
    EXPECT_EQ(bad->kind, 1);
    EXPECT_EQ(bad->message, text("“音乐”的“早自习”课时必须填写0到32767之间的整数！"));
}

TEST_F(SavingAClass, NameAndShortName)
{
    const struct {
        const char *name;
        const char *shortName;
        const char *errors;
        const char *storedName;
        const char *storedShort;
    } cases[] = {
        {"一班", "一", "", "一班", "一"},
        {"三", "3", "", "三班", "3"},
        {"二班", "一", "班名字修改失败！--可能是新名字为空或者有重名\r\n", "一班", "一"},
        {"", "", "班名字修改失败！--可能是新名字为空或者有重名\r\n班简称修改失败！\r\n", "一班", "一"},
        {"一班", "  ", "班简称修改失败！\r\n", "一班", "一"},
    };
    // Each case reloads the sample, so class 0 starts as 一班 / 一. "三" is stored as 三班, 二班 is
    // refused and 一班 is kept, and a short name of spaces alone is refused. Each failure adds its
    // own line ending in \r\n, the name's first, and leaves the old value.
    for (const auto &c : cases) {
        test::LoadSampleSystem();
        BanForm form = formOf(0);
        form.name = text(c.name);
        form.shortName = text(c.shortName);
        EXPECT_EQ(SaveBan(0, form), text(c.errors)) << c.name;
        EXPECT_EQ(Sys().BanList[0].name, text(c.storedName)) << c.name;
        EXPECT_EQ(Sys().BanList[0].shortName, text(c.storedShort)) << c.name;
    }
    // The question is the error text followed by a blank line and 是否继续？.
    EXPECT_EQ(SaveBanQuestion(text("班名字修改失败！--可能是新名字为空或者有重名\r\n班简称修改失败！\r\n")),
              text("班名字修改失败！--可能是新名字为空或者有重名\r\n班简称修改失败！\r\n\r\n是否继续？"));
}

TEST_F(SavingAClass, TheShortNameSwitchIsSchoolWide)
{
    BanForm form = formOf(1);
    // KbSimple is a system field, so saving class 1's form sets or clears it for the whole school.
    form.kbSimple = true;
    SaveBan(1, form);
    EXPECT_TRUE(Sys().KbSimple);
    form.kbSimple = false;
    SaveBan(1, form);
    EXPECT_FALSE(Sys().KbSimple);
}

TEST_F(SavingAClass, SwitchingTheOwnPresetStartsItFromTheSchoolPreset)
{
    const int slot = Slot(3, 4, 1);
    // Turning the own preset on overwrites every slot's preset in the class with DefaultPreset, so
    // this "x" in week 1 is replaced.
    cell(0, slot).preset = QStringLiteral("x");
    BanForm form = formOf(0);
    form.ownPreset = true;
    SaveBan(0, form);
    EXPECT_TRUE(Sys().BanList[0].ownPreset);
    for (int njs = 0; njs <= MaxNjs(); ++njs)
        ASSERT_EQ(cell(0, njs).preset, Sys().DefaultPreset[njs]) << njs;

    // Unchanged, the own preset is left alone.
    cell(0, slot).preset = QString();
    SaveBan(0, form);
    EXPECT_EQ(cell(0, slot).preset, QString());

    form.ownPreset = false;
    SaveBan(0, form);
    EXPECT_FALSE(Sys().BanList[0].ownPreset);
    EXPECT_EQ(cell(0, slot).preset, Sys().DefaultPreset[slot]);
}

TEST_F(SavingAClass, AnUnchangedSaveStillPlacesTheFixedPresetLessons)
{
    const int fixed = Slot(4, 3, 0);
    Sys().BanList[0].ownPreset = true;
    // A preset naming a subject is a fixed lesson. Even a save with no changes places 语文 there,
    // locks the cell, books Odrin and logs the placement, while the fixture's lessons stay
    // unlocked.
    cell(0, fixed).preset = kChinese;
    RecLog().Clear();
    const QList<ClassSubject> before = subjects(0);

    SaveBan(0, formOf(0));
    EXPECT_EQ(subjectNames(0), QStringList({kChinese, kMaths, kMusic, kComputing}));
    EXPECT_EQ(subjects(0)[Row(0, kMaths)].tea, before[1].tea);
    EXPECT_EQ(cell(0, fixed).km, kChinese);
    EXPECT_TRUE(cell(0, fixed).locked);
    EXPECT_EQ(cell(0, fixed).preset, kChinese);
    EXPECT_EQ(teacher("Odrin").kb[fixed], 0);
    EXPECT_FALSE(cell(0, chineseSlot).locked);
    // Placing the preset lesson is recorded in the move log.
    QStringList logged;
    // Only entries with a slot (njs ≥ 0) are placements.
    for (const RecEntry &e : RecLog().entries())
        if (e.njs >= 0)
            logged << QStringLiteral("%1 %2 %3").arg(e.ban).arg(e.njs).arg(e.KmC);
    EXPECT_EQ(logged, QStringList({QStringLiteral("0 %1 %2").arg(fixed).arg(kChinese)}));
}

TEST_F(SavingAClass, RowsThatCannotBeClassSubjectsAreLeftOut)
{
    BanForm form = formOf(0);
    // A kAuto row and a second 语文 row are not saved, and the first 语文 row keeps Odrin.
    form.rows << BanRow{kAuto, QString(), QString(), QString(), {"1", "0", "0"}}
              << BanRow{kChinese, QStringLiteral("Wemba"), QString(), QString(), {"1", "0", "0"}};
    SaveBan(0, form);
    EXPECT_EQ(subjectNames(0), QStringList({kChinese, kMaths, kMusic, kComputing}));
    EXPECT_EQ(subjects(0)[0].tea, QStringLiteral("Odrin"));
}

TEST_F(SavingAClass, AClassIndexOutOfRangeChangesNothing)
{
    BanForm form = formOf(0);
    // The sample has two classes, so 2 and -1 lie outside the list; both return no error and
    // change nothing.
    EXPECT_EQ(SaveBan(2, form), QString());
    EXPECT_EQ(SaveBan(-1, form), QString());
    EXPECT_EQ(Sys().BanList.size(), 2);
}

class ClassList : public testing::Test {
protected:
    void SetUp() override { test::LoadSampleSystem(); }
};

TEST_F(ClassList, LoadsTheNamedRowsWithOneHoursTextPerKind)
{
    // Loading skips the unnamed record and gives each row one hours text per lesson kind. It also
    // widens the stored 数学 record back to 3 kinds, which reads as 6, 0, 0.
    subjects(0)[1].kinds.resize(1);
    subjects(0) << ClassSubject{};
    const QList<BanRow> rows = LoadBanRows(0, 0);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (BanRow{kChinese, QStringLiteral("Odrin"), QString(), QString(), {"6", "0", "0"}}));
    EXPECT_EQ(rows[3], (BanRow{kComputing, QStringLiteral("Yunda"), text("微机室"), QString(), {"4", "0", "0"}}));
    EXPECT_EQ(rows[1].hours, QStringList({"6", "0", "0"}));
    EXPECT_EQ(subjects(0)[1].kinds.size(), 3);
}

TEST_F(ClassList, PastedRowsShowTheTeachersOfTheEditedClass)
{
    subjects(1)[Row(1, kMaths)].tea = QStringLiteral("Fesko");
    // LoadBanRows(0, 1) takes its rows from class 0 and the teachers from class 1. 数学 shows class
    // 1's Fesko, and 美术, which class 1 lacks, shows no teacher even though class 0 gives Yunda.
    subjects(0) << ClassSubject{text("美术"), QStringLiteral("Yunda"), {}, {}, {KindHours{}}, {}, {}};
    const QList<BanRow> rows = LoadBanRows(0, 1);
    QStringList teachers;
    for (const BanRow &r : rows)
        teachers << r.tea;
    EXPECT_EQ(teachers, QStringList({"Odrin", "Fesko", "Fesko", "Yunda", ""}));
}

TEST_F(ClassList, ARowTravelsToTheOneSubjectDialogAsItsText)
{
    const QList<BanRow> rows = LoadBanRows(0, 0);
    // The text holds the two indexes passed, then the subject, teacher, room, the row's fourth
    // text and each kind's hours, all comma-separated.
    EXPECT_EQ(BanRowToKmset(0, 3, rows[3]), text("0,3,电脑,Yunda,微机室,,4,0,0"));
}

TEST_F(ClassList, AddingASubject)
{
    QList<BanRow> rows = LoadBanRows(0, 0);
    const QList<BanRow> before = rows;
    // Cancelled, or OK with an empty subject.
    EXPECT_EQ(AddBanRow(rows, QString()), -1);
    EXPECT_EQ(AddBanRow(rows, QString(10, QLatin1Char(','))), -1);
    EXPECT_EQ(AddBanRow(rows, text(",0,自动,,,,1,0,0")), -1);
    EXPECT_EQ(rows, before);
    EXPECT_TRUE(test::services().questions.isEmpty());

    // The subject is trimmed and the new row is appended; its index is returned.
    EXPECT_EQ(AddBanRow(rows, text(",0, 美术 ,Yunda,画室,1|,2,0,1")), 4);
    EXPECT_EQ(rows[4], (BanRow{text("美术"), "Yunda", text("画室"), "1|", {"2", "0", "1"}}));

    // A subject already listed brings a question. No leaves the row and returns -1; Yes replaces
    // it in place and returns its index, so the list keeps 5 rows.
    test::services().answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(AddBanRow(rows, text(",0,数学,Fesko,,,9,9,9")), -1);
    EXPECT_EQ(rows[1].tea, QStringLiteral("Wemba"));
    EXPECT_EQ(AddBanRow(rows, text(",0,数学,Fesko,,,9,9,9")), 1);
    EXPECT_EQ(rows[1], (BanRow{kMaths, "Fesko", "", "", {"9", "9", "9"}}));
    EXPECT_EQ(test::services().questions,
              QStringList(2, text("这一科目已经存在,是否覆盖现有设置?")));
    EXPECT_EQ(rows.size(), 5);
}

TEST_F(ClassList, EditingASubject)
{
    QList<BanRow> rows = LoadBanRows(0, 0);
    const QList<BanRow> before = rows;
    // An empty text returns -1 and leaves the rows alone. An edit, including a rename to an
    // unlisted subject, replaces the row in place and returns its index.
    EXPECT_EQ(EditBanRow(rows, 1, QString()), -1);
    EXPECT_EQ(rows, before);

    EXPECT_EQ(EditBanRow(rows, 1, text("0,1,数学,Fesko,,,7,0,0")), 1);
    EXPECT_EQ(rows[1], (BanRow{kMaths, "Fesko", "", "", {"7", "0", "0"}}));
    EXPECT_EQ(EditBanRow(rows, 1, text("0,1,算术,Fesko,,,7,0,0")), 1);
    EXPECT_EQ(rows[1].km, text("算术"));

    // Renamed to another listed subject: that row is overwritten and the edited one stays.
    test::services().answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(EditBanRow(rows, 1, text("0,1,音乐,Wemba,,,1,1,1")), -1);
    EXPECT_EQ(rows[2].tea, QStringLiteral("Fesko"));
    // Yes copies the edit into the 音乐 row at index 2 and returns 2, while row 1 keeps 算术.
    EXPECT_EQ(EditBanRow(rows, 1, text("0,1,音乐,Wemba,,,1,1,1")), 2);
    EXPECT_EQ(rows[2], (BanRow{kMusic, "Wemba", "", "", {"1", "1", "1"}}));
    EXPECT_EQ(rows[1].km, text("算术"));
    EXPECT_EQ(test::services().questions,
              QStringList(2, text("这一科目已经存在,是否使用现有设置将其覆盖?")));
}

TEST_F(ClassList, CheckComparesPlannedHoursWithThePresetSlots)
{
    QList<BanRow> rows = LoadBanRows(0, 0);
    // Five periods of 正课 on five days in two weeks; one period of each other kind.
    EXPECT_EQ(CheckBanHours(0, rows), text("正课: 50/21 失败！\r\n早自习: 10/0 失败！\r\n晚自习: 10/0 失败！\r\n"));

    // 41 + 0 + 5 + 4 = 50, since "abc" counts 0, and 10 is planned for each other kind. Every kind
    // matches and is shown with one number and 完成.
    rows[0].hours = QStringList({"41", "10", "10"});
    rows[1].hours[0] = QStringLiteral("abc");
    EXPECT_EQ(CheckBanHours(0, rows), text("正课: 50 完成。\r\n早自习: 10 完成。\r\n晚自习: 10 完成。\r\n"));

    // A class with its own preset of 30 正课 slots.
    Class &c = Sys().BanList[0];
    c.ownPreset = true;
    // Keeping the school preset only for periods 1 to 3 leaves 3 × 5 × 2 = 30 正课 slots and none of
    // the other kinds. Planned is 13 + 6 + 5 + 4 = 28.
    for (int njs = 0; njs <= MaxNjs(); ++njs)
        c.kb[njs].preset = NjsToJs(njs) >= 1 && NjsToJs(njs) <= 3 ? Sys().DefaultPreset[njs] : QString();
    rows = LoadBanRows(0, 0);
    rows[0].hours[0] = QStringLiteral("13");
    EXPECT_EQ(CheckBanHours(0, rows), text("正课: 30/28 失败！\r\n早自习: 0 完成。\r\n晚自习: 0 完成。\r\n"));
}

TEST_F(ClassList, CheckReadsTheNumberThatBeginsAnHoursText)
{
    const struct {
        QStringList hours;
        const char *planned;
    } cases[] = {
        {{"12abc"}, "12"},  {{" 3"}, "3"},          {{"x3"}, "0"},      {{""}, "0"},
        {{"1.5", "1.5"}, "4"}, {{"2.5"}, "2"},        {{"0.5", "0.5"}, "0"}, {{"-2", "5"}, "3"},
    };
    // Every row is 语文 with the other kinds at 0, so the first line compares 正课 against the
    // sample's 50 slots. A leading number counts even with a sign, and "x3" counts 0. Halves round
    // to the even number (1.5 → 2, 2.5 → 2, 0.5 → 0), so 1.5 + 1.5 gives 4 and -2 + 5 gives 3.
    for (const auto &c : cases) {
        QList<BanRow> rows;
        for (const QString &h : c.hours)
            rows << BanRow{kChinese, {}, {}, {}, {h, "0", "0"}};
        const QString first = CheckBanHours(0, rows).section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(first, text("正课: 50/") + text(c.planned) + text(" 失败！")) << c.hours.join(',').toStdString();
    }
}

} // namespace
} // namespace velmora
