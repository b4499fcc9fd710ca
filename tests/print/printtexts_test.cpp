// Cell texts, table builders and the small helpers of the print jobs.

#include "printfixture.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "print/printcells.h"
#include "print/printkbclass.h"
#include "print/printtables.h"
#include "support/fixtures.h"

namespace velmora::test {
namespace {

// Every multi-line cell text joins its lines with a carriage return and line feed, so each
// expected text below is built with this separator.
const QString CRLF = QStringLiteral("\r\n");

class PrintTexts : public PrintFixture {};

// Monday, period 1 (第一节).
constexpr int kJs = 1;
constexpr int kXq = 1;
// This is a slot index as the print functions take it: kXq plus seven per kJs, so here 1 + 7 * 1 =
// 8. kTs + 1 is the next day in the same period and kTs + 7 is the next period on the same day.
const int kTs = kXq + 7 * kJs;

TEST_F(PrintTexts, ClassCellsMergeWeeksAndAddTheOptionsLines)
{
    // Each case sets the print options and may put 语文 taught by Odrin in one week and one room. It
    // then states the text GetBanCell must give for the chosen view and table mode.
    struct Case {
        const char *what;
        const char *options;
        int week;         // week of 语文 (Odrin, room room), -1 both weeks, -2 none
        const char *room;
        // Selects what the cell shows: 0 the subject plus option lines, 1 the teacher, 2 the room,
        // 3 the class, 4 the preset. Any other value, such as 7, gives an empty text.
        int kblr;
        BanCellMode mode;
        QString expected;
    };
    // Options are read by 1-based position. In Ban mode positions 2 and 3 add the teacher and room
    // lines, while Lj mode ignores them and reads 5 and 6 instead. A room line is dropped when the
    // lesson has no room, but a teacher line stays even when empty, which gives the lone CRLF.
    const Case cases[] = {
        {"weeks differ", "", 0, "", 0, BanCellMode::Ban, QStringLiteral("1.语文") + CRLF + QStringLiteral("2.")},
        {"only week 2", "", 1, "", 0, BanCellMode::Ban, QStringLiteral("1.") + CRLF + QStringLiteral("2.语文")},
        {"every week alike", "", -1, "", 0, BanCellMode::Ban, QStringLiteral("语文")},
        {"teacher line", "01", -1, "", 0, BanCellMode::Ban, QStringLiteral("语文") + CRLF + QStringLiteral("Odrin")},
        {"teacher line of an empty slot", "01", -2, "", 0, BanCellMode::Ban, CRLF},
        {"room line alone, empty slot", "001", -2, "", 0, BanCellMode::Ban, QString()},
        {"room line without a room", "001", -1, "", 0, BanCellMode::Ban, QStringLiteral("语文")},
        {"teacher and room", "011", -1, "微机室", 0, BanCellMode::Ban,
         QStringLiteral("语文") + CRLF + QStringLiteral("Odrin") + CRLF + QStringLiteral("微机室")},
        {"class options do not reach grade tables", "011", -1, "微机室", 0, BanCellMode::Lj, QStringLiteral("语文")},
        {"grade options", "000011", -1, "微机室", 0, BanCellMode::Lj,
         QStringLiteral("语文") + CRLF + QStringLiteral("Odrin") + CRLF + QStringLiteral("微机室")},
        {"options only for the subject view", "011", -1, "微机室", 1, BanCellMode::Ban, QStringLiteral("Odrin")},
        {"room view", "", 0, "微机室", 2, BanCellMode::Ban, QStringLiteral("1.微机室") + CRLF + QStringLiteral("2.")},
        {"class view", "", -2, "", 3, BanCellMode::Ban, QStringLiteral("一年级一班")},
        {"preset view", "", -2, "", 4, BanCellMode::Ban, QStringLiteral("自动")},
        {"unknown view", "", -1, "", 7, BanCellMode::Ban, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The sample is reloaded for every case, so a lesson or option string from an earlier case
        // cannot leak into the next.
        LoadSampleSystem();
        Sys().PrintOptStr = QString::fromUtf8(c.options);
        // A week of -2 leaves the slot empty; -1 fills both weeks, which is what makes the text
        // collapse to one unnumbered line.
        if (c.week != -2)
            Put(0, kJs, kXq, c.week, QStringLiteral("语文"), QStringLiteral("Odrin"), QString::fromUtf8(c.room));
        EXPECT_EQ(GetBanCell(0, kTs, c.kblr, c.mode), c.expected);
    }
}

TEST_F(PrintTexts, OneWeekNeverNumbersItsLines)
{
    // With a one-week cycle there is no second week to tell apart, so neither class nor teacher
    // cells get the "1." and "2." prefixes.
    OneWeek();
    Put(0, kJs, kXq, 0, QStringLiteral("语文"), QStringLiteral("Odrin"));
    EXPECT_EQ(GetBanCell(0, kTs, 0, BanCellMode::Ban), QStringLiteral("语文"));
    EXPECT_EQ(GetBanCell(0, kTs + 1, 0, BanCellMode::Ban), QString());
    EXPECT_EQ(GetTeaCell(0, kTs, 0), QStringLiteral("语文"));
}

TEST_F(PrintTexts, TeacherCellsFollowTheClassTaughtEachWeek)
{
    Put(0, kJs, kXq, 0, QStringLiteral("语文"), QStringLiteral("Odrin"), QStringLiteral("微机室"));
    EXPECT_EQ(GetTeaCell(0, kTs, 0), QStringLiteral("1.语文") + CRLF + QStringLiteral("2."));
    // Putting 语文 for the other class in week 2 makes both weeks read 语文, so the subject view
    // collapses to one line. The class view (3) still differs week by week.
    Put(1, kJs, kXq, 1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    EXPECT_EQ(GetTeaCell(0, kTs, 0), QStringLiteral("语文")) << "the same subject every week reads once";
    EXPECT_EQ(GetTeaCell(0, kTs, 3), QStringLiteral("1.一年级一班") + CRLF + QStringLiteral("2.一年级二班"));
    // In teacher cells, positions 8 and 9 add the class and room lines. The room line appears only
    // in week 1, the only week given a room; once the lines differ, both weeks are numbered again.
    Sys().PrintOptStr = QStringLiteral("000000011");
    EXPECT_EQ(GetTeaCell(0, kTs, 0), QStringLiteral("1.语文") + CRLF + QStringLiteral("一年级一班") + CRLF +
                                         QStringLiteral("微机室") + CRLF + QStringLiteral("2.语文") + CRLF +
                                         QStringLiteral("一年级二班"));
    EXPECT_EQ(GetTeaCell(0, kTs + 7, 0), QString()) << "a free slot";
}

// In a merged lesson the teacher's slot holds the merged lesson's index, which must not be taken for
// a class: here index 1 is also class 二班, which has 数学 at that time.
TEST_F(PrintTexts, MergedLessonInATeacherSlotIsNotReadAsAClass)
{
    TimetableSystem &s = Sys();
    // Resizing to two entries makes index 1 a valid merged lesson, so teacher 2's slot value can
    // point at it.
    s.HbList.resize(2);
    s.HbList[1].km = QStringLiteral("合唱");
    s.HbList[1].teas = {QStringLiteral("Fesko")};
    s.HbList[1].bans = {QStringLiteral("一年级一班"), QStringLiteral("一年级三班")};
    s.HbList[1].zou = -1;
    // Class 1 has 数学 in both weeks. Reading the teacher's slot value 1 as a class would therefore
    // show 数学 instead of 合唱.
    Put(1, kJs, kXq, -1, QStringLiteral("数学"), QStringLiteral("Wemba"));
    for (int w = 0; w < 2; ++w) {
        const int njs = Slot(kJs, kXq, w);
        Cell &c = s.BanList[0].kb[njs];
        c.km = QStringLiteral("合唱");
        c.tea = QStringLiteral("Fesko");
        c.room = QStringLiteral("音乐室");
        c.hb = 1;
        // Setting both kb and hb to 1 marks the teacher's slot in each week as merged lesson 1
        // rather than as a class.
        s.TeaList[2].kb[njs] = 1;
        s.TeaList[2].hb[njs] = 1;
    }
    EXPECT_EQ(GetTeaCell(2, kTs, 0), QStringLiteral("合唱"));
    EXPECT_EQ(GetTeaCell(2, kTs, 2), QStringLiteral("音乐室"));
    s.PrintOptStr = QStringLiteral("000000011");
    // The class line of a merged lesson lists all its classes, comma-separated, taken from the
    // merged record.
    EXPECT_EQ(GetTeaCell(2, kTs, 0), QStringLiteral("合唱") + CRLF + QStringLiteral("一年级一班,一年级三班") + CRLF +
                                         QStringLiteral("音乐室"));
    s.TeaList[2].kb[Slot(kJs, kXq, 0)] = 5; // no such merged lesson
    // Index 5 lies past the two merged lessons, so week 1 no longer matches week 2. Only the
    // numbered prefix of the text is checked.
    EXPECT_EQ(GetTeaCell(2, kTs, 0).left(2), QStringLiteral("1."));
}

TEST_F(PrintTexts, RoomAndGroupTablesListEveryClassOnItsOwnLine)
{
    TimetableSystem &s = Sys();
    s.BanList[0].ljShort = QStringLiteral("初");
    s.BanList[0].shortName = QStringLiteral("1");
    s.BanList[1].ljShort = QStringLiteral("初");
    s.BanList[1].shortName = QStringLiteral("2");
    const QString room = QStringLiteral("微机室");
    Put(0, kJs, kXq, -1, QStringLiteral("电脑"), QStringLiteral("Yunda"), room);
    Put(1, kJs, kXq, -1, QStringLiteral("电脑"), QStringLiteral("Yunda"), room);
    Put(1, kJs + 1, kXq, 1, QStringLiteral("电脑"), QStringLiteral("Yunda"), room);
    Put(0, kJs + 2, kXq, 1, QStringLiteral("电脑"), QStringLiteral("Yunda"), room);
    Put(1, kJs + 2, kXq, -1, QStringLiteral("电脑"), QStringLiteral("Yunda"), room);

    KbTable t;
    // MakeGpKB returns the row count: one header row plus seven periods. Period kJs lands on row
    // kJs + 1 = 2, and Monday is column 1.
    EXPECT_EQ(MakeGpKB(t, room, 0, false), 8);
    EXPECT_EQ(t[0], QStringList({"", "星期一", "星期二", "星期三", "星期四", "星期五"}));
    EXPECT_EQ(t[2][1], QStringLiteral("初1电脑") + CRLF + QStringLiteral("初2电脑")) << "no trailing line break";
    // Period kJs + 1 has only week 2 filled, and the week-1 part stays as an empty line before the
    // break.
    EXPECT_EQ(t[3][1], CRLF + QStringLiteral("2.初2电脑")) << "week 2 alone keeps the empty line of week 1";
    EXPECT_EQ(t[4][1], CRLF + QStringLiteral("2.初1电脑") + CRLF + QStringLiteral("初2电脑"));
    EXPECT_EQ(t[2][2], QString());

    // The same subject table with arguments 1 and true puts the teacher after each class's short
    // name instead of the subject.
    EXPECT_EQ(MakeGpKB(t, QStringLiteral("电脑"), 1, true), 8);
    EXPECT_EQ(t[2][1], QStringLiteral("初1Yunda") + CRLF + QStringLiteral("初2Yunda"));
    EXPECT_EQ(t[2][0], QStringLiteral("第一节"));
}

TEST_F(PrintTexts, ClassAndTeacherTablesHaveDaysAcrossAndPeriodsDown)
{
    Put(0, kJs, kXq, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    KbTable t;
    EXPECT_EQ(MakeBanKB(t, 0, 0), 8);
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], QStringList({"", "星期一", "星期二", "星期三", "星期四", "星期五"}));
    QStringList periods;
    for (const QStringList &row : t)
        periods << row[0];
    // The period labels come from the sample and repeat 第一节 and 第二节, so rows are addressed by
    // index, never by label.
    EXPECT_EQ(periods, QStringList({"", "早自习", "第一节", "第二节", "第三节", "第一节", "第二节", "晚自习"}));
    EXPECT_EQ(t[2][1], QStringLiteral("语文"));
    // Teacher view 3 shows the class taught, and a slot the teacher does not teach stays empty.
    EXPECT_EQ(MakeTeaKB(t, 0, 3), 8);
    EXPECT_EQ(t[2][1], QStringLiteral("一年级一班"));
    EXPECT_EQ(t[2][2], QString());
}

TEST_F(PrintTexts, GradeTablesListClassesGradeByGradeWithOneSpareColumn)
{
    TimetableSystem &s = Sys();
    ASSERT_GE(AddLj(QStringLiteral("二年级")), 0);
    ASSERT_GE(AddLj(QStringLiteral("三年级")), 0);
    AddBan(QStringLiteral("三年级"), QStringLiteral("一班"));
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    // Moving class 1 into a grade that is not on the list leaves 一年级 with only 一班 and the newly
    // added 三班.
    s.BanList[1].lj = QStringLiteral("四年级"); // in no grade of the list
    Put(2, kJs, kXq, -1, QStringLiteral("语文"));

    KbTable t;
    // The grade table has two header rows, days and then periods, followed by one row per class of
    // the grade: 2 + 2 = 4.
    EXPECT_EQ(MakeLjKB(t, 0, 0), 4);
    ASSERT_EQ(t.size(), 4);
    // There are 5 days of 7 periods each, plus the label column and one spare column: 5 * 7 + 2 =
    // 37.
    ASSERT_EQ(t[0].size(), 5 * 7 + 2) << "one column wider than the content";
    EXPECT_EQ(t[0][1], QStringLiteral("星期一"));
    EXPECT_EQ(t[0][2], QString());
    // Each day takes seven columns, so Tuesday starts at 1 + 7 = 8. Friday's last period is at 1 +
    // 4 * 7 + 6 = 35.
    EXPECT_EQ(t[0][8], QStringLiteral("星期二"));
    EXPECT_EQ(t[1][1], QStringLiteral("早自习"));
    EXPECT_EQ(t[1][35], QStringLiteral("晚自习"));
    EXPECT_EQ(t[2][0], QStringLiteral("一班"));
    EXPECT_EQ(t[3][0], QStringLiteral("三班"));

    // For the whole school the return value is 5, while the table holds 6 rows. The extra row is
    // the trailing, empty one of the class that belongs to no grade.
    EXPECT_EQ(MakeLjKB(t, kWholeSchool, 0), 5);
    ASSERT_EQ(t.size(), 6) << "a row for every class, the one in no grade empty at the bottom";
    QStringList names;
    for (const QStringList &row : t)
        names << row[0];
    EXPECT_EQ(names, QStringList({"", "", "一班", "三班", "一班", ""}));
    // Row 4 is 三年级一班 (class 2). Column 2 is Monday's second column, 第一节, because column 1 holds
    // 早自习.
    EXPECT_EQ(t[4][2], QStringLiteral("语文")) << "三年级一班, Monday 第一节";
    EXPECT_EQ(t[4][36], QString());
}

TEST_F(PrintTexts, TransposeAndColumnLetters)
{
    KbTable t{{"a", "b", "c"}, {"d", "e", "f"}};
    // TransKB swaps rows and columns in place and returns the new row count, here 3.
    EXPECT_EQ(TransKB(t), 3);
    EXPECT_EQ(t, KbTable({{"a", "d"}, {"b", "e"}, {"c", "f"}}));

    // Columns are named with spreadsheet letters counted from 1: 27 is AA, and 53 = 2 * 26 + 1 is
    // BA. 702 is ZZ, the last two-letter name, while 0 and 703 give an empty name.
    const std::pair<int, const char *> letters[] = {{1, "A"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                                    {53, "BA"}, {702, "ZZ"}, {0, ""},    {703, ""}};
    for (const auto &[n, name] : letters)
        EXPECT_EQ(ColName(n), QString::fromLatin1(name)) << n;
}

TEST_F(PrintTexts, PrintOptionsReadOnlyAOneAtTheirPosition)
{
    struct Case {
        const char *options;
        bool teacher; // position 2
        bool vertical; // position 13
        bool wide;
    };
    // Positions count from 1, so "0100100000001" sets positions 2 and 13. "1001001001000" sets
    // positions 1, 4, 7 and 10, and none of the three checks reads true for it.
    const Case cases[] = {
        {"", false, false, false},
        {"1001001001000", false, false, false},
        {"0100100000001", true, true, true},
        {"0000010000000", false, false, true},
        {"0000110000000", false, false, true},
        {"00001", false, false, true},
        {"0000", false, false, false},
        {"0200x1", false, false, false},
        {"000000000000", false, false, false},
    };
    for (const Case &c : cases) {
        Sys().PrintOptStr = QString::fromUtf8(c.options);
        EXPECT_EQ(PrintOpt(2), c.teacher) << c.options;
        EXPECT_EQ(PrintOpt(13), c.vertical) << c.options;
        EXPECT_EQ(WideGradeLayout(), c.wide) << c.options;
    }
}

TEST_F(PrintTexts, AddFillsTheEmptyFirstElementThenGrows)
{
    PrintKBClass job;
    // A new job starts with one placeholder target whose BJ is negative, and the first Add
    // overwrites it.
    ASSERT_EQ(job.printList().size(), 1);
    EXPECT_LT(job.printList()[0].BJ, 0);
    job.Add(0, 1, 0);
    job.Add(0, 1, 0);
    job.Add(1, -1, 0);
    job.Add(4, 2, 1);
    // The duplicate Add is kept as a second entry. The Add with -1 as its second argument leaves
    // no entry.
    EXPECT_EQ(job.printList(), QList<PrintTarget>({{0, 1, 0}, {0, 1, 0}, {4, 2, 1}}));
}

} // namespace
} // namespace velmora::test
