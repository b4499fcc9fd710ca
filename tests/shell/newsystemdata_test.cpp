/*
 * Tests the wizard's data functions without any widget. CheckBasicStep reads the first page's
 * BasicBoxes into a NewSystemData, normalising the boxes as it goes, or returns the first refusal
 * message and leaves the data alone. Later steps work on the data it fills: PrepareHoursStep and
 * the totals lines, ToggleWeekday on the school cells, StoreHours on a grade row, and
 * AddAssignment with SaveTeaAssign on the teachers. Number parsing, save-location helpers, the
 * summary and the step texts are checked on their own. The later tests start from defaultData, a
 * checked copy of the defaults, because those steps read what the first step built.
 */
#include "shell/newsystemdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// Reads each literal as UTF-8, so the expected Chinese texts compare equal to the QStrings the
// code under test returns.
QString text(const char *s) { return QString::fromUtf8(s); }

// The data of the first page's defaults, checked.
NewSystemData defaultData()
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. A refusal is recorded as a failure, but the data is still returned.
    BasicBoxes boxes = DefaultBasicBoxes();
    NewSystemData data;
    EXPECT_EQ(CheckBasicStep(boxes, data), QString());
    return data;
}

TEST(NewSystemBasicStep, EveryCheckRefusesWithItsMessage)
{
    // change edits the defaults so that each case differs from an accepted page in a known way. An
    // empty message means the page must be accepted.
    struct Case {
        const char *name;
        std::function<void(BasicBoxes &)> change;
        const char *message;
    };
    // Several cases change two boxes at once, to pin down the order of the checks. A class count
    // is checked before the grades, the grades before the name, and the periods before the weeks.
    const Case cases[] = {
        {"defaults", [](BasicBoxes &) {}, ""},
        {"named grade without a count", [](BasicBoxes &b) { b.classCounts[1] = QString(); }, "一个年级至少要有一个班！"},
        {"named grade counting no number", [](BasicBoxes &b) { b.classCounts[0] = text("两个"); },
         "一个年级至少要有一个班！"},
        {"named grade of 0 classes", [](BasicBoxes &b) { b.classCounts[2] = text("0"); }, "一个年级至少要有一个班！"},
        {"unnamed row with a count is ignored", [](BasicBoxes &b) { b.classCounts[5] = text("4"); }, ""},
        {"no grade", [](BasicBoxes &b) { b.gradeNames = {text(" "), QString(), QString()}; }, "至少要有一个年级"},
        {"no grade comes before no name",
         [](BasicBoxes &b) {
             // With no grade and no name, the grade message wins, so the grade check runs before
             // the name check.
             b.gradeNames = {};
             b.name = QString();
         },
         "至少要有一个年级"},
        {"a grade's count comes before everything",
         [](BasicBoxes &b) {
             // With row 0's count, the name and the teachers all empty, the class-count message
             // still comes first.
             b.classCounts[0] = QString();
             b.name = QString();
             b.teachers = QString();
         },
         "一个年级至少要有一个班！"},
        {"name of blanks", [](BasicBoxes &b) { b.name = text("   "); }, "课表名字不能为空！"},
        {"four teachers", [](BasicBoxes &b) { b.teachers = text("甲,乙,丙,丁"); }, "到少要有5名教师"},
        {"five teachers", [](BasicBoxes &b) { b.teachers = text("甲,乙,丙,丁,戊"); }, ""},
        {"a teacher named twice counts once", [](BasicBoxes &b) { b.teachers = text("甲,乙,丙,丁,甲"); },
         "到少要有5名教师"},
        {"teachers of separators only", [](BasicBoxes &b) { b.teachers = text(" ,，\n, \r\n,"); }, "到少要有5名教师"},
        {"a subject named twice counts once", [](BasicBoxes &b) { b.subjects = text("语文,数学,语文"); },
         "至少要有3个科目"},
        {"one period", [](BasicBoxes &b) { b.periods = text("1"); }, "每天至少要有两节课"},
        {"no periods", [](BasicBoxes &b) { b.periods = QString(); }, "每天至少要有两节课"},
        {"periods that are no number", [](BasicBoxes &b) { b.periods = text("八"); }, "每天至少要有两节课"},
        {"more morning periods than periods", [](BasicBoxes &b) { b.morning = text("9"); },
         "上午节数不能多于日节课时数"},
        {"as many morning periods as periods", [](BasicBoxes &b) { b.morning = text("8"); }, ""},
        {"no morning period", [](BasicBoxes &b) { b.morning = text("0"); }, ""},
        // A day that no timetable file can hold, and systems beyond what one holds.
        {"31 periods", [](BasicBoxes &b) { b.periods = text("31"); }, "一天最多只能有30节课！"},
        // A cycle of weeks that the system cannot have would give every subject hours for weeks
        // that the built system (of one week then) does not have.
        {"a cycle of 12 weeks", [](BasicBoxes &b) { b.weeks = text("12"); }, "几周一个循环Qorvin只能是1到4！"},
        {"a cycle of 5 weeks", [](BasicBoxes &b) { b.weeks = text("5"); }, "几周一个循环Qorvin只能是1到4！"},
        {"a cycle of 4 weeks", [](BasicBoxes &b) { b.weeks = text("4"); }, ""},
        {"a cycle of 0 weeks", [](BasicBoxes &b) { b.weeks = text("0"); }, "几周一个循环Qorvin只能是1到4！"},
        {"a negative cycle", [](BasicBoxes &b) { b.weeks = text("-2"); }, "几周一个循环Qorvin只能是1到4！"},
        {"no cycle typed", [](BasicBoxes &b) { b.weeks = text(" "); }, "几周一个循环Qorvin只能是1到4！"},
        {"a cycle that is no number", [](BasicBoxes &b) { b.weeks = text("两"); }, "几周一个循环Qorvin只能是1到4！"},
        {"a cycle beyond 16 bits", [](BasicBoxes &b) { b.weeks = text("70000"); }, "几周一个循环Qorvin只能是1到4！"},
        {"the periods are checked before the weeks",
         [](BasicBoxes &b) {
             // Both values are out of range, and the message about the periods is the one
             // expected.
             b.periods = text("31");
             b.weeks = text("12");
         },
         "一天最多只能有30节课！"},
        {"a grade named twice",
         [](BasicBoxes &b) {
             // Row 1 becomes 06. With 级 appended, as 初一 becomes 初一级 in a later test, it clashes
             // with row 0's 06级.
             b.gradeNames[1] = text("06");
         },
         "年级06级重复了！"},
        {"more classes than a list holds", [](BasicBoxes &b) { b.classCounts[0] = text("40000"); },
         "班级多于 32767 个，不能建立这样的课表！"},
        {"more cells than the timetables hold",
         [](BasicBoxes &b) {
             // 700 classes in row 0, plus the default 2 and 1 in the other rows, make 703 classes.
             // 703 × 30 periods × 7 days × 4 weeks = 590520 cells, which is above the 524288
             // limit.
             b.periods = text("30");
             b.weeks = text("4");
             b.classCounts[0] = text("700");
         },
         "703 个班的课表共有 590520 格，多于 524288 格，不能建立这样的课表！"},
    };
    // Each case starts from fresh defaults. Its data gets a preset timetableName, so a refusal can
    // be seen to leave the data untouched.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BasicBoxes boxes = DefaultBasicBoxes();
        c.change(boxes);
        NewSystemData data;
        data.timetableName = text("之前");
        EXPECT_EQ(CheckBasicStep(boxes, data), text(c.message));
        // A refused page leaves the data as it was.
        if (*c.message) {
            EXPECT_EQ(data.timetableName, text("之前"));
        }
    }
}

TEST(NewSystemBasicStep, DefaultsGiveTheSchoolOfTheFirstPage)
{
    BasicBoxes boxes = DefaultBasicBoxes();
    EXPECT_EQ(boxes.name, text("2006-2007学年度第一学期"));
    NewSystemData data;
    // ASSERT, because the lines below index into grades, teachers and periodKinds that only an
    // accepted check fills.
    ASSERT_EQ(CheckBasicStep(boxes, data), QString());
    // The list boxes show their normalised text.
    EXPECT_EQ(boxes.subjects, text("语文,数学,英语,"));
    EXPECT_EQ(boxes.teachers, text("老师一,老师二,老师三,老师四,老师五,老师六,"));
    EXPECT_EQ(boxes.rooms, text("操场,微机室"));

    EXPECT_EQ(data.timetableName, text("2006-2007学年度第一学期"));
    EXPECT_EQ(data.subjectNames, QStringList({text("语文"), text("数学"), text("英语")}));
    EXPECT_EQ(data.teachers.size(), 6);
    EXPECT_EQ(data.teachers[5].name, text("老师六"));
    EXPECT_EQ(data.roomNames, QStringList({text("操场"), text("微机室")}));
    ASSERT_EQ(data.grades.size(), 3);
    EXPECT_EQ(data.grades[2].name, text("08级"));
    EXPECT_EQ(data.grades[2].classCount, 1);
    EXPECT_EQ(data.classNames, QStringList({text("06级1班"), text("06级2班"), text("07级1班"), text("07级2班"),
                                            text("08级1班")}));
    EXPECT_EQ(data.periodsPerDay, 8);
    EXPECT_EQ(data.morningPeriods, 5);
    // Every grade has a row per subject, with the weeks as its regular hours.
    for (const WizardGrade &g : data.grades) {
        ASSERT_EQ(g.rows.size(), 3);
        EXPECT_EQ(g.rows[1].subject, text("数学"));
        EXPECT_EQ(g.rows[1].room, QString());
        EXPECT_EQ(g.rows[1].regularHours, 1);
        EXPECT_EQ(g.rows[1].earlyHours, 0);
    }
    // The daily plan's defaults: 1 早自习, 2 to 7 正课, 8 晚自习; school on Monday to Friday.
    QStringList captions;
    // PeriodCaption numbers periods from 1, so index 0 becomes 1 早自习.
    for (int i = 0; i < data.periodsPerDay; ++i)
        captions << PeriodCaption(i, data.periodKinds[i]);
    EXPECT_EQ(captions, QStringList({text("1 早自习"), text("2 正课"), text("3 正课"), text("4 正课"), text("5 正课"),
                                     text("6 正课"), text("7 正课"), text("8 晚自习")}));
    // 56 cells = 8 periods × 7 columns, with cell = period × 7 + column. School is set in columns
    // 1 to 5 only: cell 8 (period 1, column 1) is true, and cell 13 (column 6) is false.
    ASSERT_EQ(data.schoolCells.size(), 56);
    for (int cell = 0; cell < 56; ++cell)
        EXPECT_EQ(data.schoolCells[cell], cell % 7 >= 1 && cell % 7 <= 5) << cell;
}

// Tests how the check trims, splits and de-duplicates the typed lists, and how it completes grade
// names.
TEST(NewSystemBasicStep, NamesAreTakenAsTheUserMeantThem)
{
    BasicBoxes boxes = DefaultBasicBoxes();
    boxes.gradeNames = {text(" 初一 "), text("初二级")};
    // 2.5 is read by ReadWholeNumber, which rounds half to even, so the grade gets 2 classes.
    boxes.classCounts = {text("1"), text("2.5")};
    // Full-width commas, CRLF and LF all act as separators. The box keeps the inner spaces and
    // empty items, while the data list is trimmed and loses blanks and the repeated 数学.
    boxes.subjects = text("  语文，数学\r\n英语\n\n 物理 ,数学");
    // Rooms lose only the empty item; the repeated 操场 stays in roomNames.
    boxes.rooms = text("操场,,操场 , 机房");
    boxes.weeks = text("2");
    NewSystemData data;
    ASSERT_EQ(CheckBasicStep(boxes, data), QString());
    EXPECT_EQ(boxes.subjects, text("语文,数学,英语,, 物理 ,数学"));
    EXPECT_EQ(data.subjectNames, QStringList({text("语文"), text("数学"), text("英语"), text("物理")}));
    EXPECT_EQ(data.roomNames, QStringList({text("操场"), text("操场"), text("机房")}));
    ASSERT_EQ(data.grades.size(), 2);
    EXPECT_EQ(data.grades[0].name, text("初一级"));
    EXPECT_EQ(data.grades[1].name, text("初二级"));
    EXPECT_EQ(data.grades[1].classCount, 2) << "2.5 goes to the even neighbour";
    EXPECT_EQ(data.classNames, QStringList({text("初一级1班"), text("初二级1班"), text("初二级2班")}));
    // Row 3 is 物理, the fourth subject kept; its regular hours equal the 2 weeks typed.
    EXPECT_EQ(data.grades[0].rows[3].regularHours, 2);
}

TEST(NewSystemNumbers, BoxesReadAsWholeNumbers)
{
    const struct {
        const char *typed;
        qint64 value;
    } cases[] = {
        {"8", 8}, {" 8 ", 8}, {"", 0}, {"八", 0}, {"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"-1.5", -2}, {"1e2", 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadWholeNumber(text(c.typed)), c.value) << c.typed;
    // ReadInt16 also gives 0 for a number beyond the 16-bit range, so 32768 cannot be told from 0.
    EXPECT_EQ(ReadInt16(text("32767")), 32767);
    EXPECT_EQ(ReadInt16(text("32768")), 0);
}

TEST(NewSystemRoutine, PeriodKindsCycleAndWeekdaysToggle)
{
    EXPECT_EQ(NextPeriodKind(PeriodKind::Regular), PeriodKind::Early);
    EXPECT_EQ(NextPeriodKind(PeriodKind::Early), PeriodKind::Evening);
    EXPECT_EQ(NextPeriodKind(PeriodKind::Evening), PeriodKind::Regular);
    // With two periods, the first is early and the last is evening, leaving no regular period.
    const QList<PeriodKind> two = DefaultPeriodKinds(2);
    EXPECT_EQ(two, QList<PeriodKind>({PeriodKind::Early, PeriodKind::Evening}));

    NewSystemData data = defaultData();
    // Column 1 has school in its first period by default, so the toggle clears the whole column.
    ToggleWeekday(data, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(data.schoolCells[1 + 7 * i]);
    // A weekday whose first period has no school gets school in every period.
    data.schoolCells[1 + 7 * 3] = true;
    ToggleWeekday(data, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(data.schoolCells[1 + 7 * i]);
    // Column 0 starts without school, so the toggle fills it.
    ToggleWeekday(data, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(data.schoolCells[7 * i]);
}

TEST(NewSystemHours, TotalsLineListsTheKindsThatHaveSchool)
{
    NewSystemData data = defaultData();
    PrepareHoursStep(data, text("1"));
    EXPECT_TRUE(data.hasEarly);
    EXPECT_TRUE(data.hasEvening);
    // Regular 30 = 6 regular periods × 5 school days × 1 week. Early and evening are 1 period × 5
    // days each.
    EXPECT_EQ(AvailableLine(data), text(" 1周总课时：正课30节 早自习5节 晚自习5节 "));
    // The arranged line sums the current grade's rows: three subjects at one regular hour each
    // make 3.
    EXPECT_EQ(ArrangedLine(data), text("已安排课时：正课3节 早自习0节 晚自习0节 "));

    PrepareHoursStep(data, text("2"));
    // The weeks argument multiplies the totals: 6 × 5 × 2 = 60.
    EXPECT_EQ(AvailableLine(data), text(" 2周总课时：正课60节 早自习10节 晚自习10节 "));

    // An early period without school still shows its column, but the lines leave its kind out.
    NewSystemData empty = defaultData();
    // Clears period 0, the early period, in every column. The early kind still exists, so hasEarly
    // stays true.
    for (int j = 0; j < 7; ++j)
        empty.schoolCells[j] = false;
    PrepareHoursStep(empty, text("1"));
    EXPECT_TRUE(empty.hasEarly);
    EXPECT_EQ(AvailableLine(empty), text(" 1周总课时：正课30节 晚自习5节 "));
    EXPECT_EQ(ArrangedLine(empty), text("已安排课时：正课3节 晚自习0节 "));

    // Two periods a day: no 正课 at all.
    BasicBoxes boxes = DefaultBasicBoxes();
    boxes.periods = text("2");
    boxes.morning = text("1");
    NewSystemData two;
    ASSERT_EQ(CheckBasicStep(boxes, two), QString());
    PrepareHoursStep(two, boxes.weeks);
    EXPECT_EQ(AvailableLine(two), text(" 1周总课时：早自习5节 晚自习5节 "));
}

TEST(NewSystemHours, OnlyNumbersOfSixteenBitsAreStored)
{
    // One row is reused through all the cases in order, so each refused text checks that the 6
    // stored before is kept.
    WizardRow row{text("语文"), QString(), 4, 0, 0};
    const struct {
        const char *typed;
        bool stored;
        qint16 hours;
    } cases[] = {
        {"6", true, 6}, {"", false, 6}, {"abc", false, 6}, {"40000", false, 6}, {" 5 ", true, 5}, {"0", true, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StoreHours(row, PeriodKind::Regular, text(c.typed)), c.stored) << c.typed;
        EXPECT_EQ(row.regularHours, c.hours) << c.typed;
    }
    EXPECT_TRUE(StoreHours(row, PeriodKind::Evening, text("3")));
    EXPECT_EQ(row.eveningHours, 3);
}

TEST(NewSystemAssignments, AnAssignmentBelongsToOneTeacher)
{
    NewSystemData data = defaultData();
    // Each grade's classes follow a heading made of the grade name between ★★ marks.
    EXPECT_EQ(AssignClassList(data), QStringList({text("★★06级★★"), text("06级1班"), text("06级2班"), text("★★07级★★"),
                                                  text("07级1班"), text("07级2班"), text("★★08级★★"), text("08级1班")}));
    EXPECT_TRUE(IsGradeHeading(text("★★06级★★")));
    EXPECT_FALSE(IsGradeHeading(text("06级1班")));

    QList<WizardAssignment> list;
    EXPECT_TRUE(AddAssignment(list, {text("语文"), text("06级2班")}));
    EXPECT_TRUE(AddAssignment(list, {text("语文"), text("06级1班")}));
    // The same subject and class again is refused, and the list keeps two entries.
    EXPECT_FALSE(AddAssignment(list, {text("语文"), text("06级2班")}));
    ASSERT_EQ(list.size(), 2);
    // 06级1班 was added second but comes first, so AddAssignment keeps the list sorted.
    EXPECT_EQ(list[0].text(), text("语文 06级1班")) << "the list is sorted";
    SaveTeaAssign(data, 0, list);
    EXPECT_EQ(data.teachers[0].assignments, list);

    // Teacher 1 takes 语文 in 06级1班. Saving removes that entry from teacher 0, who keeps only 06级2班.
    SaveTeaAssign(data, 1, {{text("语文"), text("06级1班")}});
    ASSERT_EQ(data.teachers[0].assignments.size(), 1);
    EXPECT_EQ(data.teachers[0].assignments[0].text(), text("语文 06级2班"));
    EXPECT_EQ(data.teachers[1].assignments.size(), 1);
}

TEST(NewSystemSavePage, LocationAndSummary)
{
    // The name is used as typed, leading space included, with .xml appended after the folder and a
    // slash.
    EXPECT_EQ(ProposedLocation(text("/opt/velmora"), text(" 新学期")), text("/opt/velmora/ 新学期.xml"));
    // .vtx is appended unless the path already ends in it, in any letter case. An .xml ending is
    // kept, and .vtx is added after it.
    EXPECT_EQ(CompletedVtxPath(text("/tmp/plan")), text("/tmp/plan.vtx"));
    EXPECT_EQ(CompletedVtxPath(text("/tmp/PLAN.VTX")), text("/tmp/PLAN.VTX"));
    EXPECT_EQ(CompletedVtxPath(text("/tmp/plan.xml")), text("/tmp/plan.xml.vtx"));

    BasicBoxes boxes = DefaultBasicBoxes();
    // Rooms are emptied so the summary shows 特殊教室：0. The other counts come from the defaults: 3
    // grades, 5 classes and 6 teachers.
    boxes.rooms = QString();
    NewSystemData data;
    ASSERT_EQ(CheckBasicStep(boxes, data), QString());
    EXPECT_EQ(GetSummary(data, text("测试学校"), text("/opt/a.xml")),
              text("新课表的信息如下\r\n\r\n  学校名：测试学校\r\n  课表名：2006-2007学年度第一学期\r\n"
                   "保存位置：/opt/a.xml\r\n\r\n年级总数：3\r\n  班总数：5\r\n教师人数：6\r\n特殊教室：0\r\n\r\n"
                   "下一步操作提示：1、单击工具栏上的“教室”设置教室属性→输入每个特殊教室能同时上课的班数 "
                   "2、单击工具栏中的“Qorvin”进行Qorvin"));
}

TEST(NewSystemTexts, HeadersAndHelpOfEveryStep)
{
    EXPECT_EQ(StepTitle(0), text("共五步 第一步\r\n 设置课表基本信息"));
    EXPECT_EQ(StepTitle(4), text("共五步 第五步\r\n 设置课表保存位置"));
    // Steps are numbered 0 to 4; any other number gives empty text, as StepHelp(-1) does below.
    EXPECT_EQ(StepTitle(5), QString());
    EXPECT_EQ(StepHelp(2), text("    在这一页设置各年级各种课时的具体课时，在安排的时候，可以参考右上角的课时提示，此处的科目是前面在"
                                "第一页中输入的科目．\r\n\r\n      此处的设置也可以以后修改，在以后的设置中，你可以让同一年级中各"
                                "个班的课时与别的班不相同．"));
    EXPECT_TRUE(StepHelp(0).startsWith(text("    请在这一页填写最基本的数据")));
    EXPECT_EQ(StepHelp(0).count(text("\r\n\r\n")), 3);
    EXPECT_EQ(StepHelp(1).count(text("\r\n\r\n")), 2);
    EXPECT_EQ(StepHelp(-1), QString());
}

} // namespace
} // namespace velmora
