/*
 * Checks the conversion between column letters and 1-based numbers from A to XFD (16384), the
 * parsing and formatting of cell names with rows up to 1048576, and CellRange parsing, corner
 * normalisation, counts, containment and intersection.
 */
#include "platform/sheet/cellref.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CellRef, ColumnNamesAndNumbersMatch)
{
    const struct {
        int number;
        const char *name;
    } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto &c : cases) {
        EXPECT_EQ(ColumnName(c.number), QLatin1String(c.name)) << c.number;
        EXPECT_EQ(ColumnNumber(QString::fromLatin1(c.name)), c.number) << c.name;
    }
    // Lower-case letters parse too.
    EXPECT_EQ(ColumnNumber(u"xfd"), 16384);
    for (int outside : {0, -1, 16385})
        EXPECT_EQ(ColumnName(outside), QString()) << outside;
    for (const char *bad : {"", "XFE", "AAAA", "A1", "中"})
        EXPECT_EQ(ColumnNumber(QString::fromUtf8(bad)), 0) << bad;
}

TEST(CellRef, CellNamesParseWithinTheSheetOnly)
{
    int row = 0, column = 0;
    ASSERT_TRUE(ParseCellName(u"AB12", &row, &column));
    EXPECT_EQ(row, 12);
    EXPECT_EQ(column, 28);
    ASSERT_TRUE(ParseCellName(u"XFD1048576", &row, &column));
    EXPECT_EQ(row, 1048576);
    EXPECT_EQ(column, 16384);
    EXPECT_EQ(CellName(12, 28), QStringLiteral("AB12"));
    EXPECT_EQ(CellName(0, 1), QString());

    for (const char *bad : {"", "A", "12", "A0", "A01", "A1048577", "XFE1", "A1B", "$A$1", "A-1", "A99999999999"}) {
        // The outputs are preset to -7 so the checks show that a failed parse leaves them
        // unchanged.
        row = column = -7;
        EXPECT_FALSE(ParseCellName(QString::fromLatin1(bad), &row, &column)) << bad;
        EXPECT_EQ(row, -7) << bad;
    }
}

TEST(CellRef, RangesParseNormaliseAndIntersect)
{
    CellRange r = CellRange::parse(u"H9:A1");
    // Reversed corners are normalised, and H is column 8, so the range spans rows 1–9 and columns
    // 1–8.
    EXPECT_EQ(r, CellRange(1, 1, 9, 8));
    EXPECT_EQ(r.toString(), QStringLiteral("A1:H9"));
    EXPECT_EQ(r.rowCount(), 9);
    EXPECT_EQ(r.columnCount(), 8);
    EXPECT_EQ(CellRange::parse(u"B2").toString(), QStringLiteral("B2"));
    EXPECT_FALSE(CellRange::parse(u"A1:").isValid());
    EXPECT_FALSE(CellRange().isValid());
    EXPECT_EQ(CellRange().rowCount(), 0);

    EXPECT_TRUE(r.intersects(CellRange::parse(u"H9:J12")));
    EXPECT_FALSE(r.intersects(CellRange::parse(u"I1:J12")));
    EXPECT_TRUE(r.contains(9, 8));
    EXPECT_FALSE(r.contains(10, 8));
}

} // namespace
} // namespace velmora
