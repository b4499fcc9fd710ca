#include "platform/sheet/textextent.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Lines of 10-point text in cells of a few widths: line breaks of every kind, wrapping at spaces,
// after hyphens and between East Asian characters, and words longer than the cell broken inside.
TEST(TextExtent, WrappedLinesCountEveryLineTheCellShows)
{
    const struct {
        const char *text;
        double width;
        int lines;
    } cases[] = {
        {"", 8.43, 1},
        {"数学", 8.43, 1},
        {"1.美术\r\n2.数学", 8.43, 2},
        {"1.美术\n2.数学\r3.语文", 8.43, 3},
        {"1.美术\r\n", 8.43, 2},           // a break at the end leaves an empty last line
        {"\r\n2.数学", 8.43, 2},
        {"1.综合实践活动", 8.43, 2},         // wraps between the characters
        {"1.综合实践活动", 20, 1},
        {"EDUCAZIONE FISICA", 12, 2},      // at the space
        {"EDUCAZIONE FISICA", 30, 1},
        {"EDUCAZIONE", 6, 2},               // a word wider than the cell breaks inside it
        {"ITA-LAT-STO", 5, 3},             // after each hyphen
        {"1.ITA-LAT-STO\r\n2.MATEMATICA", 8.43, 4},
        {"一.一综合实践活动\r\n一.二综合实践活动", 9.7, 4},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(WrappedLineCount(text, c.width, 10), c.lines) << c.text << " in " << c.width;
    }
    // A larger font takes more room: the same text in the same cell needs more lines.
    EXPECT_EQ(WrappedLineCount(u"1.综合实践活动", 16, 10), 1);
    EXPECT_EQ(WrappedLineCount(u"1.综合实践活动", 16, 20), 2);
}

// A row of one line keeps its font's default height; each further line adds at least a line of
// the East Asian fonts (1.42 of the size: what LibreOffice gives two lines of 10-point text).
TEST(TextExtent, RowsGrowByALineHeightPerLine)
{
    EXPECT_EQ(LinesHeight(1, 11), 15);
    for (double size : {10.0, 11.0, 12.0})
        for (int lines = 2; lines <= 30; ++lines) {
            EXPECT_GE(LinesHeight(lines, size), lines * 1.42 * size + 1) << lines << " lines of " << size;
            EXPECT_LE(LinesHeight(lines, size), lines * 1.5 * size + 2) << lines << " lines of " << size;
        }
}

} // namespace
} // namespace velmora
