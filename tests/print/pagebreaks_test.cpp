#include "printfixture.h"

#include "model/timetablesystem.h"
#include "print/pagebreaks.h"
#include "print/printkbclass.h"
#include "print/printpreview.h"
#include "support/generated_school.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace velmora {
namespace {

// Pages of 100 points and rows of 10: ten rows a page.
TEST(TablePageBreaks, ATableThatWouldNotFitStartsTheNextPage)
{
    const struct {
        const char *name;
        QList<TableRows> tables;
        QList<int> breaks;
    } cases[] = {
        {"tables that fit together", {{2, 4}, {6, 8}}, {}},
        {"a table that fills its page exactly", {{2, 5}, {7, 10}}, {}},
        {"the next table would be cut: it moves with its title", {{2, 6}, {8, 12}}, {8}},
        {"the empty row before it still fits and stays", {{2, 8}, {10, 12}}, {10}},
        {"empty rows that no longer fit move along", {{2, 9}, {12, 14}}, {11}},
        {"a page of its own for each", {{2, 7}, {9, 14}, {16, 21}}, {9, 16}},
        {"a long table moves to a page of its own, and so does the one after it",
         {{2, 4}, {6, 20}, {22, 24}, {26, 27}},
         {6, 21}},
        {"a long table first on its page stays", {{2, 15}, {17, 19}}, {16}},
        {"tables without a gap", {{1, 6}, {7, 12}, {13, 14}}, {7}},
        {"no tables", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TablePageBreaks(c.tables, 100, [](int) { return 10.0; }), c.breaks);
    }
}

// Rows of different heights: a title row of 21.75, default rows of 15, two-line rows of 28.5.
TEST(TablePageBreaks, RowsKeepTheirOwnHeights)
{
    const auto height = [](int row) { return row % 10 == 2 ? 21.75 : row % 10 == 3 ? 15.0 : 28.5; };
    // Tables in rows 2-9, 12-19, 22-29, ...: 21.75 + 15 + 6 × 28.5 = 207.75 each, 28.5 between.
    QList<TableRows> tables;
    for (int t = 2; t < 100; t += 10)
        tables.append({t, t + 7});
    // 733.89 points a page (A4 at the default margins): three tables and the gaps before them take
    // 28.5 + 3 × 207.75 + 2 × 2 × 28.5 = 765.75, so two to a page.
    EXPECT_EQ(TablePageBreaks(tables, 733.89, height), QList<int>({22, 42, 62, 82}));
}

// The written file's page breaks: the rows that start a new page.
QList<int> WrittenBreaks(const QString &file)
{
    const QByteArray xml = test::WrittenMember(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    QList<int> rows;
    static const QRegularExpression brk(QStringLiteral("<brk id=\"(\\d+)\""));
    for (const QRegularExpressionMatch &m : brk.globalMatch(QString::fromUtf8(xml)))
        rows << m.captured(1).toInt() + 1;
    return rows;
}

// The printed tables as the sheet shows them: from each title (a text in column 1 ending in 课表)
// down to the last row before an empty row or the next title.
QList<TableRows> TablesOnSheet(const Worksheet &ws)
{
    std::map<int, bool> rows; // rows holding cells; true for a title row
    ws.forEachCell([&](int row, int, const CellValue &, const CellFormat &) { rows.emplace(row, false); });
    for (auto &[row, title] : rows)
        title = ws.text(row, 1).endsWith(QStringLiteral("课表")) || ws.text(row, 1).endsWith(QStringLiteral("课程表"));
    QList<TableRows> tables;
    for (const auto &[row, title] : rows) {
        if (title)
            tables.append({row, row});
        else if (!tables.isEmpty() && tables.last().last == row - 1)
            tables.last().last = row;
    }
    return tables;
}

class PrintedPages : public testing::Test {
protected:
    void SetUp() override { setPrintFolder(folder_.path()); }
    void TearDown() override { setPrintFolder(QString()); }
    QTemporaryDir folder_;
};

// Every class, every teacher, every grade and the advanced table of a school of 20 classes and 40
// teachers, weekdays across and down the page: the breaks written fall between tables, no table
// that fits on a page is cut, and no break is made where the next table would still have fitted.
TEST_F(PrintedPages, NoTableThatFitsOnAPageIsSplit)
{
    enum Print { Classes, Teachers, Grades, Advanced };
    const struct {
        const char *name;
        Print print;
        bool vertical;
        int weeks;
    } cases[] = {
        {"classes", Classes, false, 2},
        {"classes, one week", Classes, false, 1},
        {"teachers", Teachers, false, 2},
        {"classes down the page", Classes, true, 2},
        {"teachers down the page, one week", Teachers, true, 1},
        {"grades", Grades, false, 2},
        {"grades down the page (longer than a page)", Grades, true, 2},
        {"advanced table", Advanced, false, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bench::SchoolShape shape;
        shape.classes = 20;
        shape.teachers = 40;
        shape.weeks = c.weeks;
        bench::GenerateSchool(shape);
        bench::PlaceLessonsGreedily();
        Sys().PrintOptStr = c.vertical ? QStringLiteral("1001001001001") : QStringLiteral("1001001001000");

        PrintKBClass job;
        const QList<qsizetype> counts = {Sys().BanList.size(), Sys().TeaList.size(), Sys().LjList.size()};
        if (c.print == Advanced) {
            job.printAllKb();
        } else {
            for (int i = 0; i < counts[c.print]; ++i)
                job.Add(c.print, i, 0);
            job.PrintKB();
        }
        ASSERT_FALSE(job.writtenFile().isEmpty());
        const Worksheet &ws = job.workbook().sheetAt(0);
        const QList<int> breaks = WrittenBreaks(job.writtenFile());
        EXPECT_EQ(breaks, QList<int>(ws.rowBreaks().begin(), ws.rowBreaks().end()));
        EXPECT_FALSE(breaks.isEmpty());

        const QList<TableRows> tables = TablesOnSheet(ws);
        ASSERT_EQ(tables.size(), c.print == Advanced ? counts[Grades] : counts[c.print]);
        // The print area runs from the first table's title to the last table's last row.
        const CellRange area = test::WrittenPrintArea(job.writtenFile());
        EXPECT_EQ(area.firstRow, tables.first().first);
        EXPECT_EQ(area.lastRow, tables.last().last);
        for (int row : breaks)
            for (const TableRows &t : tables)
                EXPECT_FALSE(row > t.first && row <= t.last) << "a break in row " << row;

        // The pages as the spreadsheet program makes them: a new page at each break, and wherever
        // the next row would no longer fit.
        const double pageHeight = ws.pageSetup().printableHeight();
        std::map<int, int> pageOf;
        std::map<int, int> pageStart;
        int page = 0;
        double used = pageHeight + 1;
        for (int row = 1; row <= tables.last().last; ++row) {
            const double h = ws.printedRowHeight(row);
            if (row == 1 || breaks.contains(row) || used + h > pageHeight + 1e-6) {
                pageStart[++page] = row;
                used = 0;
            }
            used += h;
            pageOf[row] = page;
        }
        auto height = [&](int first, int last) {
            double sum = 0;
            for (int row = first; row <= last; ++row)
                sum += ws.printedRowHeight(row);
            return sum;
        };
        for (const TableRows &t : tables) {
            if (height(t.first, t.last) <= pageHeight) {
                EXPECT_EQ(pageOf[t.first], pageOf[t.last]) << "the table of rows " << t.first << " to " << t.last;
            }
        }
        // Each break is needed: the table after it would have run over the page before it.
        for (int row : breaks) {
            const auto next = std::find_if(tables.begin(), tables.end(), [row](const TableRows &t) { return t.first >= row; });
            ASSERT_NE(next, tables.end());
            const auto before = std::find_if(tables.rbegin(), tables.rend(), [row](const TableRows &t) { return t.last < row; });
            ASSERT_NE(before, tables.rend());
            const bool afterLong = height(before->first, before->last) > pageHeight;
            EXPECT_TRUE(afterLong || height(pageStart[pageOf[row - 1]], next->last) > pageHeight)
                << "a needless break in row " << row;
        }
    }
}

} // namespace
} // namespace velmora
