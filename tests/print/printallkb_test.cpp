// The advanced whole-school table: who teaches which subject to which classes, grade by grade.

#include "printfixture.h"

#include "model/entities.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "print/printkbclass.h"
#include "print/printtables.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

namespace velmora::test {
namespace {

// Each test starts from the sample school that PrintFixture loads, with empty timetables and print
// options.
class AdvancedTable : public PrintFixture {};

TEST_F(AdvancedTable, TeacherRowsPerSubjectWithTheFirstWeeksGrid)
{
    TimetableSystem &s = Sys();
    // In week one, Odrin teaches 语文 to both classes in the same slot (weekday 1, period 1); that
    // slot's cell in row 3 therefore reads 一二, and Odrin's count is 2.
    Put(0, 1, 1, 0, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(1, 1, 1, 0, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(0, 2, 2, 1, QStringLiteral("语文"), QStringLiteral("Odrin")); // week 2: not counted
    Put(1, 3, 5, -1, QStringLiteral("数学"), QStringLiteral("Wemba"));
    // Moving 一班's 语文 to Wemba changes only the class list: row 3 shows Odrin with 二, and row 4
    // shows Wemba with 一 and 0 lessons, because the count and grid come from the lessons that were
    // placed.
    s.BanList[0].km[Row(0, QStringLiteral("语文"))].tea = QStringLiteral("Wemba");
    AddGp(QStringLiteral("体育"), QStringLiteral("ty"), 0, true); // taught by nobody
    AddLj(QStringLiteral("二年级"));                               // without classes

    PrintKBClass job;
    job.printAllKb();
    const Worksheet &ws = job.workbook().sheetAt(0);
    struct Row {
        int row;
        QStringList cells; // columns 1 to 4
    };
    // 语文 spans two teacher rows, so its subject cell is merged over A3:A4 and row 4 leaves it
    // blank.
    const Row rows[] = {
        {1, {"一年级的总课程表", "", "", ""}},
        {2, {"科目", "课时", "姓名", "班级"}},
        {3, {"语文", "2", "Odrin", "二"}},
        {4, {"", "0", "Wemba", "一"}},
        {5, {"数学", "1", "Wemba", "一,二"}},
        {6, {"音乐", "0", "Fesko", "一,二"}},
        {7, {"电脑", "0", "Yunda", "一,二"}},
        {8, {"二年级的总课程表", "", "", ""}},
        {9, {"科目", "课时", "姓名", "班级"}},
        {10, {"", "", "", ""}},
    };
    for (const Row &r : rows) {
        QStringList cells;
        for (int column = 1; column <= 4; ++column)
            cells << ws.text(r.row, column);
        EXPECT_EQ(cells, r.cells) << "row " << r.row;
    }
    EXPECT_EQ(ws.value(3, 2).type(), CellValue::Type::Number);
    EXPECT_TRUE(ws.merges().contains(CellRange::parse(u"A3:A4")));

    // Weekday d starts in column 7d + 5; period js of it is column 7d + js + 5.
    EXPECT_EQ(ws.text(2, 5), QStringLiteral("星期日"));
    // 星期日 is weekday 0 and takes seven columns, 5 to 11; 星期一 then starts at 7×1+5 = 12.
    EXPECT_TRUE(ws.merges().contains(CellRange::parse(u"E2:K2")));
    EXPECT_EQ(ws.text(2, 12), QStringLiteral("星期一"));
    EXPECT_EQ(ws.text(2, 47), QStringLiteral("星期六"));
    EXPECT_EQ(ws.text(3, 13), QStringLiteral("一二")) << "both classes in one slot run together";
    // The week-two lesson is at weekday 2, period 2: column 7×2+2+5 = 21.
    EXPECT_EQ(ws.text(3, 21), QString()) << "the second week is not shown";
    // Wemba's 数学 is placed in every week at weekday 5, period 3: column 43.
    EXPECT_EQ(ws.text(5, 7 * 5 + 3 + 5), QStringLiteral("二"));
    // Seven days of seven periods give 49 grid columns, 5 to 53, all 2.5 wide; column 4 keeps the
    // default width.
    EXPECT_EQ(ws.columnWidth(5), 2.5);
    EXPECT_EQ(ws.columnWidth(53), 2.5);
    EXPECT_LT(ws.columnWidth(4), 0);
    // Column 5 is weekday 0, period 0.
    EXPECT_EQ(ws.format(3, 5).fontColor, 0x0000FF) << "早自习 is not an ordinary lesson";
    EXPECT_EQ(ws.format(3, 6).fontColor, AutoColor);
    // Row 7 is the last teacher row of 一年级 and column 53 is the last grid column, so this cell is
    // the frame's bottom-right corner.
    EXPECT_EQ(ws.format(7, 53).bottom.style, BorderStyle::Thin);
    EXPECT_EQ(ws.format(9, 1).bottom.style, BorderStyle::Thin) << "a grade without classes frames its header";
    EXPECT_EQ(ws.format(1, 1).top.style, BorderStyle::None);

    Workbook back;
    ASSERT_TRUE(ReadWorkbook(job.writtenFile(), &back));
    EXPECT_EQ(back.sheetAt(0).value(3, 2), CellValue(2));
    EXPECT_EQ(back.sheetAt(0).text(3, 13), QStringLiteral("一二"));
    EXPECT_EQ(services().progressTexts.first(), QStringLiteral("正在生成 一年级的语文的课表..."));
    EXPECT_EQ(services().openedDocuments, QStringList({job.writtenFile()}));
}

TEST_F(AdvancedTable, RowCountsOneWeeksLessonsOfTheTeacherAndSubject)
{
    Put(0, 1, 1, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(0, 1, 2, 1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(1, 4, 2, 0, QStringLiteral("数学"), QStringLiteral("Odrin"));
    QStringList row;
    // The row has one entry per slot, at 7×weekday+period; the return value counts the week's
    // lessons, and the last argument picks the week.
    EXPECT_EQ(GetTeaKmRow(row, 0, QStringLiteral("语文"), 0, 0), 1);
    ASSERT_EQ(row.size(), 7 * 7);
    EXPECT_EQ(row[7 * 1 + 1], QStringLiteral("一"));
    // In week two, the every-week lesson and the week-two-only lesson at weekday 2, period 1 make
    // 2.
    EXPECT_EQ(GetTeaKmRow(row, 0, QStringLiteral("语文"), 0, 1), 2);
    EXPECT_EQ(row[7 * 2 + 1], QStringLiteral("一"));
    EXPECT_EQ(GetTeaKmRow(row, 0, QStringLiteral("数学"), 0, 0), 1);
    EXPECT_EQ(row[7 * 2 + 4], QStringLiteral("二"));
}

} // namespace
} // namespace velmora::test
