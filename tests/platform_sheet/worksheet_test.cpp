/*
 * Tests the in-memory spreadsheet model by writing through the public calls and reading back with
 * value, text, format, usedRange and block. Cells are addressed by 1-based row and column, or by
 * A1-style names, and anything outside the sheet is refused, never clamped. Formatting goes
 * through range objects whose setters chain and change only the property they name. The later
 * tests cover the page maths that page breaks depend on and the Workbook's sheet list, where names
 * are unique without regard to case and must pass the spreadsheet program's naming rules.
 */
#include "platform/sheet/workbook.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Worksheet, CellsHoldValuesInsideTheSheetOnly)
{
    Worksheet s(QStringLiteral("表"));
    EXPECT_TRUE(s.setValue(3, 2, CellValue("语文")));
    EXPECT_TRUE(s.setValue(u"XFD1048576", CellValue(1)));
    // Rows and columns start at 1, so row 0 is refused, and so is column 16385, one past the last.
    EXPECT_FALSE(s.setValue(0, 1, CellValue(1)));
    EXPECT_FALSE(s.setValue(1, 16385, CellValue(1)));
    EXPECT_FALSE(s.setValue(u"A0", CellValue(1)));
    EXPECT_EQ(s.text(3, 2), QStringLiteral("语文"));
    EXPECT_EQ(s.value(1048576, 16384), CellValue(1));
    // Reading outside the sheet or an unwritten cell gives an empty value rather than failing.
    EXPECT_TRUE(s.value(0, 0).isEmpty());
    EXPECT_TRUE(s.value(99, 99).isEmpty());
}

TEST(Worksheet, BlocksAndUsedRange)
{
    Worksheet s(QStringLiteral("S"));
    EXPECT_FALSE(s.usedRange().isValid());
    // The block starts at row 2, column 3 (C2). Its rows differ in length: the widest has three
    // entries (C to E) and there are four rows (2 to 5), so the used range is C2:E5. The empty
    // third row and the leading "" in the fourth row leave cells empty.
    ASSERT_TRUE(s.setBlock(2, 3, QList<QStringList>{{"a", "b"}, {"c"}, {}, {"", "d", "e"}}));
    EXPECT_EQ(s.usedRange(), CellRange::parse(u"C2:E5"));
    // The block read starts one column left of the data, so block[r][0] is column B and always
    // empty here; block[0][1] is C2 and block[3][3] is E5.
    auto block = s.block(CellRange::parse(u"B2:E5"));
    ASSERT_EQ(block.size(), 4);
    ASSERT_EQ(block[0].size(), 4);
    EXPECT_TRUE(block[0][0].isEmpty());
    EXPECT_EQ(block[0][1].text(), QStringLiteral("a"));
    EXPECT_EQ(block[1][1].text(), QStringLiteral("c"));
    EXPECT_TRUE(block[3][1].isEmpty()) << "an empty text in a block leaves the cell empty";
    EXPECT_EQ(block[3][3].text(), QStringLiteral("e"));

    // A block reaching past the sheet's edge writes nothing at all.
    EXPECT_FALSE(s.setBlock(1, 16384, QList<QStringList>{{"x", "y"}}));
    EXPECT_TRUE(s.value(1, 16384).isEmpty());

    // Emptying cells shrinks the used range again; a formatted empty cell still counts.
    s.range(u"C2:E5").setValue(CellValue());
    EXPECT_FALSE(s.usedRange().isValid());
    s.range(u"B7").setBold(true);
    EXPECT_EQ(s.usedRange(), CellRange::parse(u"B7"));
    s.range(u"B7").setBold(false);
    EXPECT_FALSE(s.usedRange().isValid());
}

TEST(Worksheet, FormatCallsChangeOnlyTheirOwnProperty)
{
    Worksheet s(QStringLiteral("S"));
    // The setters return the range, so the calls chain. The two ranges overlap in B2:C3, which is
    // where a cell should carry both sets of properties.
    s.range(u"A1:C3").setFontName(QStringLiteral("黑体")).setFontSize(12).setHAlign(HAlign::Center);
    s.range(u"B2:D4").setBold(true).setRotation(CellFormat::VerticalText).setFill(0xC0C0C0);
    s.range(u"A1").setRotation(91); // not an angle the program knows: ignored

    const CellFormat &inBoth = s.format(2, 2);
    EXPECT_EQ(inBoth.fontName, QStringLiteral("黑体"));
    EXPECT_EQ(inBoth.fontSize, 12);
    EXPECT_EQ(inBoth.hAlign, HAlign::Center);
    EXPECT_TRUE(inBoth.bold);
    EXPECT_EQ(inBoth.rotation, CellFormat::VerticalText);
    EXPECT_EQ(inBoth.fill, 0xC0C0C0);

    // A1 lies only in the first range: it has the font but no bold, and its rotation stays 0
    // because 91 was ignored.
    EXPECT_FALSE(s.format(1, 1).bold);
    EXPECT_EQ(s.format(1, 1).rotation, 0);
    // D4 lies only in the second range: it is bold but has no font name from the first.
    EXPECT_TRUE(s.format(4, 4).fontName.isEmpty());
    EXPECT_TRUE(s.format(4, 4).bold);
    EXPECT_TRUE(s.format(9, 9).isDefault());
}

TEST(Worksheet, BordersFollowTheEdgesAskedFor)
{
    Worksheet s(QStringLiteral("S"));
    // An outline sets only the outer edges of the range: B2 gets top and left, D4 gets bottom and
    // right, and C3 in the middle gets none.
    s.range(u"B2:D4").setBorder(Outline, BorderStyle::Medium, 0x808080);
    s.range(u"F2:G3").setBorder(AllBorders, BorderStyle::Thin);

    const BorderLine medium{BorderStyle::Medium, 0x808080};
    const BorderLine none;
    EXPECT_EQ(s.format(2, 2).top, medium);
    EXPECT_EQ(s.format(2, 2).left, medium);
    EXPECT_EQ(s.format(2, 2).right, none);
    EXPECT_EQ(s.format(3, 3).top, none) << "the middle cell of an outline has no line";
    EXPECT_EQ(s.format(3, 3).left, none);
    EXPECT_EQ(s.format(4, 4).bottom, medium);
    EXPECT_EQ(s.format(4, 4).right, medium);

    // Inside lines: every cell of the range is framed on all four sides.
    const BorderLine thin{BorderStyle::Thin, AutoColor};
    for (int r = 2; r <= 3; ++r)
        for (int c = 6; c <= 7; ++c) {
            const CellFormat &f = s.format(r, c);
            EXPECT_EQ(f.left, thin);
            EXPECT_EQ(f.right, thin);
            EXPECT_EQ(f.top, thin);
            EXPECT_EQ(f.bottom, thin);
        }
}

TEST(Worksheet, MergesWidthsAndHeights)
{
    Worksheet s(QStringLiteral("S"));
    s.range(u"A1:H1").merge();
    s.range(u"A3:A6").merge();
    // Merges are counted after the single-cell call, which must add nothing.
    s.range(u"B2").merge(); // one cell: nothing to merge
    EXPECT_EQ(s.merges().size(), 2);
    // A merge that overlaps earlier ones replaces them.
    s.range(u"A1:A4").merge();
    ASSERT_EQ(s.merges().size(), 1);
    EXPECT_EQ(s.merges()[0], CellRange::parse(u"A1:A4"));

    // B1:D1 spans columns 2 to 4, so column 3 gets the width.
    s.range(u"B1:D1").setColumnWidth(9.7);
    // The requested 300 is stored as 255.
    s.setColumnWidth(1, 1, 300);
    EXPECT_EQ(s.columnWidth(3), 9.7);
    EXPECT_EQ(s.columnWidth(1), 255) << "the program's widest column";
    // A column or row never given a size reports a negative value rather than a default.
    EXPECT_LT(s.columnWidth(5), 0);
    s.range(u"A2").setRowHeight(21.75);
    EXPECT_EQ(s.rowHeight(2), 21.75);
    EXPECT_LT(s.rowHeight(3), 0);
}

// What the page breaks of a printed sheet are computed from: each row's height on paper and how
// much of the sheet one page holds.
TEST(Worksheet, PrintedRowHeightsAndPageBreaks)
{
    Worksheet s(QStringLiteral("S"));
    s.setRowHeight(2, 21.75);
    s.range(u"A2").setFontSize(12);
    s.setValue(3, 1, QStringLiteral("星期一"));
    s.range(u"B4").setFontSize(10);
    s.range(u"C5").setFontSize(22);
    // An empty row, one of the default font, and one of a smaller font all print at
    // kDefaultRowHeight. Only the 22-point font in row 5 raises the height, and row 2's own 21.75
    // wins over its 12-point font.
    EXPECT_EQ(s.printedRowHeight(1), kDefaultRowHeight) << "an empty row";
    EXPECT_EQ(s.printedRowHeight(2), 21.75) << "a row's own height holds whatever its font";
    EXPECT_EQ(s.printedRowHeight(3), kDefaultRowHeight) << "the default font";
    EXPECT_EQ(s.printedRowHeight(4), kDefaultRowHeight) << "a smaller font keeps the default height";
    EXPECT_EQ(s.printedRowHeight(5), 30) << "a font twice the default one's size, a row twice as high";

    // Breaks at row 1 or below are dropped, and the second 12 is stored once, leaving {12, 40}.
    for (int row : {40, 1, 12, 0, -3, 12})
        s.addRowBreak(row);
    EXPECT_EQ(s.rowBreaks(), std::set<int>({12, 40})) << "row 1 starts the first page anyway";
}

TEST(PageSetup, PrintableHeightOfThePage)
{
    // A margin of -1 stands for the default margin, as the first expectation's message says.
    const auto page = [](int paper, PageSetup::Orientation orientation, double top, double bottom, int scale) {
        PageSetup p;
        p.paperSize = paper;
        p.orientation = orientation;
        p.marginTop = top;
        p.marginBottom = bottom;
        p.scale = scale;
        return p.printableHeight();
    };
    using O = PageSetup::Orientation;
    // Paper sizes in points: 297 mm / 25.4 × 72 ≈ 841.9 for A4's height and 210 mm ≈ 595.3 for its
    // width. Two default margins of 0.75 inch are 1.5 × 72 = 108 points.
    const double a4 = 297 / 25.4 * 72;
    const double a4Wide = 210 / 25.4 * 72;
    EXPECT_DOUBLE_EQ(page(9, O::Default, -1, -1, 100), a4 - 108) << "A4 at the default margins of 0.75 inch";
    // Margins of 1 and 0.5 inch also add up to 1.5 inch, so the result matches the default case.
    EXPECT_DOUBLE_EQ(page(9, O::Portrait, 1, 0.5, 100), a4 - 108);
    EXPECT_DOUBLE_EQ(page(9, O::Landscape, -1, -1, 100), a4Wide - 108);
    // Letter is 11 inches high, 11 × 72 = 792 points, with no margins taken off.
    EXPECT_DOUBLE_EQ(page(1, O::Default, 0, 0, 100), 792) << "Letter";
    // At scale 50 the same paper holds twice as much of the sheet, so the printable height in
    // sheet units doubles.
    EXPECT_DOUBLE_EQ(page(9, O::Default, -1, -1, 50), (a4 - 108) * 2) << "half the size, twice the rows";
    // Paper 0 takes the shorter side of both papers: 792 for Letter beats 841.9 for A4. In
    // landscape, A4's 595.3 beats Letter's 8.5 × 72 = 612.
    EXPECT_DOUBLE_EQ(page(0, O::Default, -1, -1, 100), 792 - 108) << "the printer's paper: the shorter of A4 and Letter";
    EXPECT_DOUBLE_EQ(page(0, O::Landscape, -1, -1, 100), a4Wide - 108);
}

TEST(Workbook, SheetsByNameAndOrder)
{
    Workbook book;
    // addSheet returns the new sheet, or nullptr when the name is refused.
    ASSERT_NE(book.addSheet(QStringLiteral("系统设置")), nullptr);
    Worksheet *teachers = book.addSheet(QStringLiteral("教师表"));
    ASSERT_NE(teachers, nullptr);
    ASSERT_NE(book.addSheet(QStringLiteral("Sheet1")), nullptr);
    EXPECT_EQ(book.sheetNames(), QStringList({"系统设置", "教师表", "Sheet1"}));
    EXPECT_EQ(book.sheet(u"教师表"), teachers);
    EXPECT_EQ(book.sheet(u"SHEET1"), &book.sheetAt(2)) << "names compare without regard to case";
    EXPECT_EQ(book.sheet(u"没有"), nullptr);

    QString error;
    // "sheet1" collides with "Sheet1" because names compare without regard to case; the call fills
    // in the error text.
    EXPECT_EQ(book.addSheet(QStringLiteral("sheet1"), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(book.renameSheet(u"Sheet1", QStringLiteral("真实课程表")));
    EXPECT_EQ(book.sheetAt(2).name(), QStringLiteral("真实课程表"));
    // Renaming a sheet to its own name succeeds. Renaming to another sheet's name, or renaming a
    // sheet that does not exist, fails and leaves the count at 3.
    EXPECT_TRUE(book.renameSheet(u"真实课程表", QStringLiteral("真实课程表")));
    EXPECT_FALSE(book.renameSheet(u"真实课程表", QStringLiteral("教师表"), &error));
    EXPECT_FALSE(book.renameSheet(u"没有", QStringLiteral("新"), &error));
    EXPECT_EQ(book.sheetCount(), 3);

    // A renamed sheet is found by its new name only, and its old name is free again.
    ASSERT_TRUE(book.renameSheet(u"真实课程表", QStringLiteral("Timetable")));
    EXPECT_EQ(book.sheet(u"TIMETABLE"), &book.sheetAt(2));
    EXPECT_EQ(book.sheet(u"真实课程表"), nullptr);
    EXPECT_NE(book.addSheet(QStringLiteral("真实课程表")), nullptr);
    // New sheets are appended, so this one is fourth, index 3.
    EXPECT_EQ(book.indexOf(u"真实课程表"), 3);
}

// Cells given in any order, the same cell more than once, far down or far right: the sheet holds
// them as written from left to right, top to bottom.
TEST(Worksheet, CellsGivenInAnyOrderEndAsTheyWouldInOrder)
{
    std::vector<Worksheet::CellItem> items;
    // Columns go in from 300 down to 1, the reverse of reading order.
    for (int column = 300; column >= 1; --column)
        items.push_back({2, column, CellValue(column)});
    items.push_back({MaxSheetRows, MaxSheetColumns, CellValue(QStringLiteral("末"))});
    items.push_back({1, 5, CellValue(QStringLiteral("旧"))});
    // For a repeated cell the later item wins, so E1 ends as "新".
    items.push_back({1, 5, CellValue(QStringLiteral("新"))});
    // This empty value comes after CellValue(7) for the same cell, so G2 ends empty. That leaves
    // 299 filled cells in row 2, plus E1 and the far corner, for the 301 counted below.
    items.push_back({2, 7, CellValue()});

    Worksheet sheet(QStringLiteral("S"));
    ASSERT_TRUE(sheet.setCells(items));
    Worksheet inOrder(QStringLiteral("S"));
    inOrder.setValue(1, 5, QStringLiteral("新"));
    for (int column = 1; column <= 300; ++column)
        if (column != 7)
            inOrder.setValue(2, column, column);
    inOrder.setValue(MaxSheetRows, MaxSheetColumns, QStringLiteral("末"));

    QList<QString> got, expected;
    // forEachCell order is what is compared, so this checks that cells come out row by row, left
    // to right, whatever order they went in.
    sheet.forEachCell([&](int r, int c, const CellValue &v, const CellFormat &) { got << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(v.text()); });
    inOrder.forEachCell([&](int r, int c, const CellValue &v, const CellFormat &) { expected << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(v.text()); });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sheet.cellCount(), 301);
    EXPECT_EQ(sheet.usedRange(), CellRange(1, 1, MaxSheetRows, MaxSheetColumns));
    // Columns 299 to 301 of rows 2 and 3: only 299 and 300 of row 2 hold values; column 301 and
    // all of row 3 are empty.
    EXPECT_EQ(sheet.block(CellRange(2, 299, 3, 301)),
              (QList<QList<CellValue>>{{CellValue(299), CellValue(300), CellValue()}, {CellValue(), CellValue(), CellValue()}}));

    // Emptying the far cell gives the used range back.
    sheet.setValue(MaxSheetRows, MaxSheetColumns, CellValue());
    EXPECT_EQ(sheet.usedRange(), CellRange(1, 1, 2, 300));
    EXPECT_EQ(sheet.cellCount(), 300);

    // The second item's row is one past the sheet, so the whole batch is refused, including the
    // valid write to A1.
    EXPECT_FALSE(sheet.setCells({{1, 1, CellValue(1)}, {MaxSheetRows + 1, 1, CellValue(2)}}));
    EXPECT_EQ(sheet.value(1, 1), CellValue()) << "a refused batch changes nothing";
}

TEST(Workbook, RefusesNamesTheSpreadsheetProgramRefuses)
{
    Workbook book;
    // Refused names: empty; containing [ ] : * ? / or \; starting or ending with an apostrophe;
    // and 32 characters long.
    const char *bad[] = {"", "a[b", "a]b", "a:b", "a*b", "a?b", "a/b", "a\\b", "'ab", "ab'",
                         "12345678901234567890123456789012"};
    for (const char *name : bad) {
        QString error;
        EXPECT_EQ(book.addSheet(QString::fromUtf8(name), &error), nullptr) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    // 31 characters is accepted, and so is an apostrophe in the middle of a name.
    EXPECT_NE(book.addSheet(QStringLiteral("1234567890123456789012345678901")), nullptr);
    EXPECT_NE(book.addSheet(QStringLiteral("a'b")), nullptr);
}

} // namespace
} // namespace velmora
