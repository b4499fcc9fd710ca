/*
 * Checks the grid's geometry in twips for the sample system. This covers cell positions, weekday
 * and period captions, the column and row lines, the course list, the surface size, the bars from
 * LayOutBars, and how far the corner and period words stay from the lines. Each test changes
 * fields on Sys() and then calls show, so the sheet is laid out again. GridLayout adds read-only
 * views of the sheet and of the visible weekday captions.
 */
#include "gridfixture.h"

#include "grid/gridlayout.h"
#include "platform/widgets/twips.h"
#include "support/textink.h"

#include <QFontMetricsF>

using namespace velmora;
using namespace velmora::test;

namespace {

class GridLayout : public GridTest {
protected:
    const GridSheet &sheet() const { return grid.state().sheet; }
    // Collects only visible captions, so a test sees how many day columns are shown, not the array
    // size.
    QStringList weekdayCaptions() const
    {
        QStringList names;
        for (const GridText &t : sheet().weekdays)
            if (t.visible)
                names << t.caption;
        return names;
    }
};

} // namespace

// The sample system: 7 periods (0 to 3 in the morning), Monday to Friday, rows 360, columns 800.
TEST_F(GridLayout, TableInTwips)
{
    show(0);
    struct Place {
        int xq, js;
        int left, top;
    } places[] = {{kMonday, 0, 1600, 1140}, {kWednesday, 2, 3200, 1860}, {5, 6, 4800, 3300}};
    // Cells sit at left = 1600 + (xq - 1) * 800 and top = 1140 + js * 360. For example, Wednesday
    // period 2 gives (3200, 1860) and Friday period 6 gives (4800, 3300).
    for (const Place &p : places) {
        const CellLabel &l = label(Slot(p.js, p.xq, 0));
        EXPECT_TRUE(l.visible);
        EXPECT_EQ(QPoint(l.left, l.top), QPoint(p.left, p.top)) << p.xq << "," << p.js;
    }
    EXPECT_FALSE(label(Slot(0, kMonday, 1)).visible) << "week 2 is merged into week 1's cell";
    EXPECT_FALSE(label(Slot(0, 0, 0)).visible) << "Sunday is no school day";

    EXPECT_EQ(weekdayCaptions(), QStringList({QStringLiteral("星期一"), QStringLiteral("星期二"),
                                              QStringLiteral("星期三"), QStringLiteral("星期四"),
                                              QStringLiteral("星期五")}));
    // Weekday captions start 80 right of their column. The third column's caption starts at 1680 +
    // 2 * 800 = 3280.
    EXPECT_EQ(sheet().weekdays[2].rect, QRect(3280, 720, 735, 255));
    // Period 3's row runs from 1080 + 3 * 360 = 2160 to 2520; a caption 300 high centred in it
    // starts at 2190.
    EXPECT_EQ(sheet().periods[3].rect, QRect(600, 2190, 975, 300)) << "centred in its row";
    EXPECT_EQ(sheet().periods[3].caption, QStringLiteral("第三节"));

    // Column lines: the left border, the half-day column, then one line right of each day.
    const QList<GridLine> &columns = sheet().columnLines;
    // x 240 is the table's left border and 600 is the half-day column's line. The day lines run
    // from 1560 to 1560 + 5 * 800 = 5560, and all of them end at the bottom border, 3600.
    EXPECT_EQ(columns[0].x1, 240);
    EXPECT_EQ(columns[1].x1, 600);
    EXPECT_EQ(columns[1].y1, 1080);
    EXPECT_EQ(columns[2].x1, 1560);
    EXPECT_EQ(columns[7].x1, 5560);
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(columns[n].y2, 3600) << n;

    // Row lines: only the line between morning and afternoon crosses the half-day column, and
    // "下  午" stands 100 below it.
    const QList<GridLine> &rows = sheet().rowLines;
    EXPECT_EQ(rows[0].y1, 480);
    EXPECT_EQ(rows[1].y1, 1080);
    for (int n = 2; n <= 8; ++n) {
        EXPECT_EQ(rows[n].y1, 1080 + (n - 1) * 360) << n;
        EXPECT_EQ(rows[n].x1, n == 5 || n == 8 ? 240 : 600) << n;
        EXPECT_EQ(rows[n].x2, 5560) << n;
    }
    EXPECT_EQ(rows[0].x2, 5560);
    EXPECT_TRUE(sheet().afternoon.visible);
    EXPECT_EQ(sheet().afternoon.rect.top(), 2620);
}

// The course list starts 100 right of the table's right line, at 5560 + 100 = 5660. Rows step by
// 285, and the unnamed row 2 is hidden but still takes its place, so row 3 sits at 3 * 285 = 855.
// The surface is the table's bottom plus 400, 3600 + 400 = 4000. A teacher view has no list and is
// only 400 wider than the table.
TEST_F(GridLayout, CourseListAndSurface)
{
    Sys().BanList[0].km[2].name.clear(); // a row without a name keeps its place free
    show(0);
    EXPECT_TRUE(sheet().courseListVisible);
    EXPECT_EQ(sheet().courseList.topLeft(), QPoint(5660, 480));
    QList<int> tops;
    for (const CourseRow &row : sheet().courses)
        if (row.visible)
            tops << row.top;
    EXPECT_EQ(tops, QList<int>({0, 285, 855}));
    EXPECT_EQ(sheet().courses[3].leftRect().left(), 815);
    EXPECT_EQ(sheet().surfaceHeight, 4000);
    EXPECT_EQ(sheet().surfaceWidth, 5560 + 4815);

    show(0, -1, kScopeEveryWeek);
    EXPECT_FALSE(sheet().courseListVisible) << "the every-week scope has no course list";

    show(-1, 0);
    EXPECT_FALSE(sheet().courseListVisible);
    EXPECT_EQ(sheet().surfaceWidth, 5560 + 400);
}

// In the every-week scope each day is 1600 wide, with week 2's cell 800 right of week 1's. Tuesday
// therefore starts at 3200, and everything right of Monday shifts by 1600.
TEST_F(GridLayout, EveryWeekScopeSetsTheWeeksSideBySide)
{
    show(0, -1, kScopeEveryWeek);
    EXPECT_EQ(label(Slot(0, kMonday, 0)).left, 1600);
    EXPECT_EQ(label(Slot(0, kMonday, 1)).left, 2400);
    EXPECT_EQ(label(Slot(0, kTuesday, 0)).left, 3200);
    EXPECT_EQ(sheet().weekdays[1].rect.left(), 1680 + 1600);
    EXPECT_EQ(sheet().columnLines[3].x1, 1560 + 1600);
}

// FirstXq 1 with seven days is cut at Saturday, giving six columns; a week starting on Sunday
// shows 星期日 first.
TEST_F(GridLayout, SchoolDaysNeverPassSaturday)
{
    struct Case {
        int firstXq, xqCount;
        int columns;
        const char *first;
    } cases[] = {{1, 7, 6, "星期一"}, {0, 5, 5, "星期日"}, {1, 5, 5, "星期一"}};
    for (const Case &c : cases) {
        Sys().FirstXq = static_cast<qint16>(c.firstXq);
        Sys().XqCount = static_cast<qint16>(c.xqCount);
        show(0);
        EXPECT_EQ(weekdayCaptions().size(), c.columns) << c.firstXq << "+" << c.xqCount;
        EXPECT_EQ(weekdayCaptions().value(0), QString::fromUtf8(c.first));
    }
}

TEST_F(GridLayout, WeekButtonsAndScopeBeyondTheCycle)
{
    show(0);
    QStringList captions;
    for (const GridButton &b : grid.state().weekButtons)
        if (b.visible)
            captions << b.caption;
    EXPECT_EQ(captions, QStringList({QStringLiteral("展开"), QStringLiteral("全部"), QStringLiteral("1周"),
                                     QStringLiteral("2周")}));
    // Week buttons step by 495 twips from x 480.
    EXPECT_EQ(grid.state().weekButtons[3].left, 480 + 3 * 495);
    EXPECT_EQ(LayOutBars(QSize(9000, 6000), 2, QSize(1000, 1000)).hScroll.left(), 2475);

    // With a two-week cycle, scope 5 shows the week-2 cells (zou 1) and hides week 1's.
    show(0, -1, 5); // a week beyond the cycle shows its last week
    EXPECT_TRUE(label(Slot(1, kMonday, 1)).visible);
    EXPECT_FALSE(label(Slot(1, kMonday, 0)).visible);
}

TEST_F(GridLayout, FewerPeriodsHideTheSurplus)
{
    show(0);
    Sys().KeJsCount = 4; // periods at the end go without renumbering the slots
    show(0);
    EXPECT_FALSE(sheet().rowLines[6].visible);
    EXPECT_FALSE(sheet().periods[4].visible);
    EXPECT_FALSE(label(Slot(5, kMonday, 0)).visible);
    EXPECT_FALSE(sheet().afternoon.visible) << "no afternoon period left";
    EXPECT_EQ(sheet().surfaceHeight, 1080 + 4 * 360 + 400);
}

// With no periods the header line stays at 1080 and no cell is shown.
TEST_F(GridLayout, NoPeriodsDrawsAnEmptyTable)
{
    Sys().KeJsCount = 0;
    show(0);
    EXPECT_EQ(sheet().rowLines[1].y1, 1080);
    for (const CellLabel &l : sheet().cells)
        EXPECT_FALSE(l.visible);
}

// The bottom bar and the vertical scroll bar are 300 thick with a 30 margin. vMax = 4000 - 3000 =
// 1000 and hMax = 10375 - 6000 = 4375, the parts of the surface that do not fit. The horizontal
// bar runs from 2475 to 40 short of the right edge. In a control big enough for the whole surface,
// neither scroll bar is shown.
TEST_F(GridLayout, BarsFollowTheControlSize)
{
    const GridBars bars = LayOutBars(QSize(6000, 3000), 2, QSize(10375, 4000));
    EXPECT_EQ(bars.bottomBar, QRect(0, 3000 - 300 - 30, 6000, 300));
    EXPECT_EQ(bars.vScroll, QRect(6000 - 300 - 30, 0, 300, 2700));
    EXPECT_EQ(bars.vMax, 1000);
    EXPECT_EQ(bars.hMax, 4375);
    EXPECT_TRUE(bars.vVisible);
    EXPECT_EQ(bars.hScroll.width(), 6000 - 2475 - 40);
    const GridBars roomy = LayOutBars(QSize(20000, 9000), 2, QSize(10375, 4000));
    EXPECT_FALSE(roomy.vVisible);
    EXPECT_FALSE(roomy.hVisible);
    EXPECT_EQ(roomy.topBar.height(), 20 + 285) << "the bar holds the whole title";
    EXPECT_EQ(roomy.title.height(), 285);

    // A title font taller than the design's: title and top bar grow to it.
    const GridBars tall = LayOutBars(QSize(20000, 9000), 2, QSize(10375, 4000), 360);
    EXPECT_EQ(tall.title, QRect(3120, 20, 20000 - 3120, 360));
    EXPECT_EQ(tall.topBar, QRect(0, 0, 20000, 380));
}

// In the program's font, the words of the corner cell keep clear of its diagonals and its frame,
// and every period name of its row lines, by at least a pixel.
TEST_F(GridLayout, CornerWordsAndPeriodNamesKeepClearOfTheLines)
{
    // The font metrics come from test::GridFontMetrics; without them the ink checks cannot be
    // made, so the test is skipped.
    const std::optional<QFontMetricsF> font = test::GridFontMetrics();
    if (!font)
        GTEST_SKIP() << "the program's font is not installed";
    const QFontMetricsF &metrics = *font;
    // One pixel expressed in twips: the least gap allowed between ink and a line.
    constexpr double kClear = kTwipsPerPixel;
    const auto &[u, l] = gridlayout::kCornerDiagonals;
    const QLineF upper(u[0], u[1], u[2], u[3]), lower(l[0], l[1], l[2], l[3]);
    for (const gridlayout::CornerWord &w : gridlayout::kCornerWords) {
        const QString caption = QString::fromUtf8(w.caption);
        SCOPED_TRACE(caption.toStdString());
        const QRectF ink = InkOf(metrics, caption, QRect(w.left, w.top, w.width, w.height),
                                 w.alignRight ? Qt::AlignRight : Qt::AlignLeft);
        // The corner box is bounded by the lines at x 240 and 1560 and y 480 and 1080 checked
        // above.
        EXPECT_GT(ink.left(), 240 + kClear);
        EXPECT_GT(ink.top(), 480 + kClear);
        EXPECT_LT(ink.bottom(), 1080 - kClear);
        EXPECT_LT(ink.right(), 1560 - kClear);
        const QPointF corners[] = {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()};
        for (const QPointF &c : corners) {
            // A positive Below means the point lies under the line. 星期 must be above the upper
            // diagonal, 课程 between the two, and any other word below the lower one.
            if (caption == QStringLiteral("星期"))
                EXPECT_LT(Below(c, upper), -kClear) << "above the upper diagonal";
            else if (caption == QStringLiteral("课程"))
                EXPECT_TRUE(Below(c, lower) < -kClear && (c.x() < upper.x1() || Below(c, upper) > kClear))
                    << "between the diagonals";
            else
                EXPECT_GT(Below(c, lower), kClear) << "below the lower diagonal";
        }
    }

    show(0);
    const QList<GridLine> &rows = sheet().rowLines;
    // Period js's row lies between row lines js + 1 and js + 2.
    for (int js = 0; js < 7; ++js) {
        const GridText &name = sheet().periods[js];
        const QRectF ink = InkOf(metrics, name.caption, name.rect, Qt::AlignCenter);
        EXPECT_GT(ink.top(), rows[js + 1].y1 + kClear) << js;
        EXPECT_LT(ink.bottom(), rows[js + 2].y1 - kClear) << js;
    }
}
