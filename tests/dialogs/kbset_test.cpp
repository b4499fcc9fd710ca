/*
 * Tests for the KbSet preset week grid. Its cells are held in iString as texts joined by '|', one
 * text per cell, and a cell's index is day + 7 × period. Show() rebuilds the cells from iString
 * and writes the normalised text back, so each test sets iString and calls Show() before reading
 * it; the tests also call the widget's show() before clicking. Clicks on period and day labels
 * toggle whole rows and columns, and a click on a cell opens the SelectKM picker. Free layout
 * functions give the twips rectangles, lines and hit tests that the clicks rely on.
 */
#include "dialogs/kbset.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm.h"
#include "platform/widgets/twips.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kChinese = QStringLiteral("语文");

// Joins count copies of text with '|': texts(3, "a") is "a|a|a", and a count of 0 gives an empty
// string.
QString texts(int count, const QString &text) { return QStringList(count, text).join(QLatin1Char('|')); }

class PresetWeekGrid : public testing::Test {
protected:
    void SetUp() override { test::LoadSampleSystem(); }
    // Clicks the middle of an element of the control.
    static void click(KbSet &grid, const QRect &twips)
    {
        // Rectangles are in twips, so each coordinate of the centre is converted to pixels on its
        // own before the mouse event is sent to the widget.
        const QPoint centre(TwipsToPx(twips.center().x()), TwipsToPx(twips.center().y()));
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, centre);
    }
};

TEST_F(PresetWeekGrid, StringGoesInAndComesOut)
{
    // Show() keeps exactly 49 cells. The short input "语文|自动" gets 47 more separators, so 2 + 47
    // empty texts make 49 cells. The 60 texts are cut to 49, an empty string becomes 48
    // separators, and a trailing empty text is kept as a cell.
    const struct {
        const char *name;
        QString in;
        QString out;
    } cases[] = {
        {"49 texts", texts(48, kAuto) + QLatin1Char('|') + kChinese, texts(48, kAuto) + QLatin1Char('|') + kChinese},
        {"empty last text", texts(48, kAuto) + QLatin1Char('|'), texts(48, kAuto) + QLatin1Char('|')},
        {"fewer texts", kChinese + QStringLiteral("|自动"), kChinese + QStringLiteral("|自动") + texts(48, QString())},
        {"more texts", texts(60, kChinese), texts(49, kChinese)},
        {"empty", QString(), texts(49, QString())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KbSet grid;
        grid.iString = c.in;
        grid.Show();
        EXPECT_EQ(grid.GetiString(), c.out);
        EXPECT_EQ(grid.iString, c.out);
    }
}

TEST_F(PresetWeekGrid, FewerPeriodsGiveFewerCells)
{
    KbSet grid;
    grid.iString = texts(49, kChinese);
    grid.Show();
    // With KeJsCount at 3 the grid has 3 × 7 = 21 cells, and the second Show() trims the 49 texts
    // to that count.
    Sys().KeJsCount = 3;
    grid.Show();
    EXPECT_EQ(grid.GetiString(), texts(21, kChinese));
}

TEST_F(PresetWeekGrid, LabelsSetWholeRowsAndColumns)
{
    // A label click reads the first cell of its row or column. kAuto or a subject there empties
    // the whole line, and an empty cell fills the line with kAuto.
    KbSet grid;
    grid.iString = kAuto + QLatin1Char('|') + kChinese;
    grid.Show();
    grid.show();
    click(grid, KbSetPeriodLabelRect(0)); // Sunday holds 自动: the row empties
    // Six leading separators mean cells 0 to 5 are empty.
    EXPECT_EQ(grid.GetiString().left(6), QStringLiteral("||||||"));
    click(grid, KbSetPeriodLabelRect(0)); // now empty: the row becomes 自动
    EXPECT_EQ(grid.GetiString().split(QLatin1Char('|')).mid(0, 7), QStringList(7, kAuto));

    grid.iString = QStringLiteral("||||||") + kChinese;
    grid.Show();
    click(grid, KbSetDayLabelRect(6)); // the period-0 Saturday cell holds 语文: the column empties
    QStringList cells = grid.GetiString().split(QLatin1Char('|'));
    for (int js = 0; js < 7; ++js)
        EXPECT_EQ(cells[6 + 7 * js], QString());
    click(grid, KbSetDayLabelRect(6));
    cells = grid.GetiString().split(QLatin1Char('|'));
    for (int js = 0; js < 7; ++js)
        EXPECT_EQ(cells[6 + 7 * js], kAuto);
    // Cell 5 is Friday of period 0; it stays empty because the column click touched only day 6.
    EXPECT_EQ(cells[5], QString());
    // Only kAuto is drawn grey; a subject and an empty text are both drawn blue.
    EXPECT_EQ(KbSet::ColorCell(kAuto), QColor(128, 128, 128));
    EXPECT_EQ(KbSet::ColorCell(kChinese), QColor(0, 0, 255));
    EXPECT_EQ(KbSet::ColorCell(QString()), QColor(0, 0, 255));
}

TEST_F(PresetWeekGrid, ACellTakesWhatThePickerReturns)
{
    KbSet grid;
    grid.iString = kChinese;
    grid.Show();
    grid.show();

    // The picker handler is arranged before the click that opens the picker. KMString shows that
    // the picker starts from the cell's text, and Command2 closes it without a choice.
    test::WhenModal<SelectKM>([](SelectKM &picker) {
        EXPECT_EQ(picker.KMString, kChinese);
        picker.Command2()->click();
    });
    click(grid, KbSetCellRect(0));
    EXPECT_EQ(grid.cellText(0), kChinese) << "a cancelled picker keeps the text";

    test::WhenModal<SelectKM>([](SelectKM &picker) {
        // doItemsLayout lays out the list so that visualItemRect gives the item's real position
        // before it is clicked. Item 0 is the 清空 entry, which clears the cell.
        picker.ListView1()->doItemsLayout();
        QListWidgetItem *clear = picker.ListView1()->item(0);
        ASSERT_EQ(clear->text(), QStringLiteral("清空"));
        QTest::mouseClick(picker.ListView1()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          picker.ListView1()->visualItemRect(clear).center());
    });
    click(grid, KbSetCellRect(0));
    EXPECT_EQ(grid.cellText(0), QString());

    test::WhenModal<SelectKM>([](SelectKM &picker) {
        picker.ListView1()->doItemsLayout();
        QListWidgetItem *music = picker.ListView1()->findItems(QStringLiteral("音乐"), Qt::MatchExactly).first();
        QTest::mouseClick(picker.ListView1()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          picker.ListView1()->visualItemRect(music).center());
    });
    // Cell 9 is day 2 of period 1.
    click(grid, KbSetCellRect(9));
    EXPECT_EQ(grid.cellText(9), QStringLiteral("音乐"));
    test::SaveScreenshot(grid, QStringLiteral("kbset"));
}

TEST(PresetWeekGridLayout, ElementsStandWhereTheLinesAre)
{
    // Each step to the next day adds 840 twips across, and each period adds 360 down. So cell 17
    // (period 2, day 3) sits 3 × 840 to the right of cell 0 and 2 × 360 below it.
    EXPECT_EQ(KbSetCellRect(0), QRect(1045, 565, 615, 255));
    EXPECT_EQ(KbSetCellRect(7 * 2 + 3), QRect(1045 + 840 * 3, 565 + 720, 615, 255));
    // A cell ends 20 twips before its column line and its row line.
    EXPECT_EQ(KbSetCellRect(8).left() + 615 + 20, 1680 + 840);
    EXPECT_EQ(KbSetCellRect(8).top() + 255 + 20, 840 + 360);
    const QList<QLine> lines = KbSetLines(7);
    // Seven periods give 18 lines. lines[6] is the horizontal line at 840 + 360 × 6 = 3000 across
    // the 6720-twip width. lines[7] is the vertical at x 1680, and the last line is the vertical
    // at x 840; the verticals run down to the same 3000.
    ASSERT_EQ(lines.size(), 7 + 7 + 4);
    EXPECT_EQ(lines[6], QLine(0, 840 + 360 * 6, 6720, 840 + 360 * 6));
    EXPECT_EQ(lines[7], QLine(1680, 0, 1680, 840 + 360 * 6));
    EXPECT_EQ(lines.last(), QLine(840, 0, 840, 840 + 360 * 6));
    // The hit test takes the period count. With 7 periods the centre of cell 20 hits it, but with
    // 2 periods row 2 does not exist and nothing is hit. The point (1670, 700) lies between cell
    // 0's right edge at 1045 + 615 = 1660 and the line at 1680.
    EXPECT_EQ(KbSetHitTest(KbSetCellRect(20).center(), 7).index, 20);
    EXPECT_EQ(KbSetHitTest(KbSetCellRect(20).center(), 2).kind, KbSetHit::None);
    EXPECT_EQ(KbSetHitTest(KbSetDayLabelRect(4).center(), 7).kind, KbSetHit::Day);
    EXPECT_EQ(KbSetHitTest(QPoint(1670, 700), 7).kind, KbSetHit::None);
}

} // namespace
} // namespace velmora
