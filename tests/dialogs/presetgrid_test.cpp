/*
 * Tests for the preset grid page of the system settings. The page edits presetCopy, a copy of the
 * school preset that holds one text per slot and week at index week + W × (day + 7 × period). Free
 * functions do most of the work: LayoutPresetGrid places the rows, NextPresetText and
 * TogglePresetText step a cell's text, and the column, row and cell helpers read week 0 and write
 * every week. PresetGrid builds its buttons from settings.periods; left clicks step a cell and
 * right clicks toggle it. It shows a scroll bar when the day is taller than the page.
 */
#include "dialogs/presetgrid.h"
#include "dialogs/presetgridlayout.h"
#include "dialogs/systemsettings.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "platform/widgets/twips.h"
#include "support/fixtures.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Builds the period halves as the layout reads them: morning periods first, then afternoon ones.
QStringList halves(int morning, int afternoon)
{
    return QStringList(morning, kMorning) + QStringList(afternoon, kAfternoon);
}

TEST(PresetGridLayout, AfternoonRowsStandLower)
{
    // Rows start at 600 twips and are 375 apart, with 100 more before the first afternoon row. For
    // 4 + 3, the fifth row's top is 1725 + 375 + 100 = 2200. The canvas ends 375 + 100 below the
    // last top (2950 → 3425); with no rows it is 600 + 375 + 100 = 1075.
    const struct {
        int morning, afternoon;
        QList<int> tops;
        int canvas;
    } cases[] = {
        {4, 3, {600, 975, 1350, 1725, 2200, 2575, 2950}, 3425},
        {0, 2, {700, 1075}, 1550},
        {2, 0, {600, 975}, 1450},
        {0, 0, {}, 1075},
    };
    for (const auto &c : cases) {
        const PresetGridLayout layout = LayoutPresetGrid(halves(c.morning, c.afternoon));
        EXPECT_EQ(layout.rowTops, c.tops);
        EXPECT_EQ(layout.canvasHeight, c.canvas);
        // All of these fit the page, so there is nothing to scroll.
        EXPECT_EQ(layout.scrollMax, 0);
    }
    // Twelve rows are taller than the page, so scrollMax is the part of the canvas beyond
    // kPresetPageHeight.
    const PresetGridLayout tall = LayoutPresetGrid(halves(5, 7));
    EXPECT_EQ(tall.canvasHeight, 600 + 375 * 11 + 100 + 375 + 100);
    EXPECT_EQ(tall.scrollMax, tall.canvasHeight - kPresetPageHeight);
    // Day 6's cell starts at x 5490 and is 735 wide and 375 high; its header shares that left
    // edge.
    EXPECT_EQ(PresetCellRect(6, 600), QRect(5490, 600, 735, 375));
    EXPECT_EQ(PresetDayHeaderRect(6).left(), 5490);
}

TEST(PresetGridEdits, ButtonsStepThroughTheTexts)
{
    const QStringList subjects = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("音乐")};
    QStringList seen;
    QString text;
    // From an empty text the order is kAuto, then each subject in turn, then empty, and round
    // again. A text not in the list steps to the first subject, and with no subjects the cycle is
    // just empty ↔ kAuto.
    for (int i = 0; i < 6; ++i)
        seen << (text = NextPresetText(text, subjects));
    EXPECT_EQ(seen, QStringList({kAuto, QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("音乐"),
                                 QString(), kAuto}));
    EXPECT_EQ(NextPresetText(QStringLiteral("体育"), subjects), QStringLiteral("语文"));
    EXPECT_EQ(NextPresetText(QString(), {}), kAuto);
    EXPECT_EQ(NextPresetText(kAuto, {}), QString());

    // Toggling empties any non-empty text and turns only an empty one into kAuto.
    EXPECT_EQ(TogglePresetText(QStringLiteral("数学")), QString());
    EXPECT_EQ(TogglePresetText(QString()), kAuto);
    EXPECT_EQ(TogglePresetText(kAuto), QString());
}

TEST(PresetGridEdits, SubjectsAreTheNamedSubjectsInListOrder)
{
    test::LoadSampleSystem();
    // Neither 英语组, added with the last argument false, nor a blank-named group marked isKm is
    // offered; the four names listed are the sample's.
    AddGp(QStringLiteral("英语组"), QString(), 0, false);
    SubjectGroup blank;
    blank.isKm = true;
    Sys().GpList.append(blank);
    EXPECT_EQ(PresetSubjects(), QStringList({QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("音乐"),
                                             QStringLiteral("电脑")}));
}

TEST(PresetGridEdits, EditsWriteEveryWeekOfTheSlot)
{
    const int W = 2;
    QStringList copy(W * kPresetSlotsPerWeek);
    // Saturday of periods 0 to 2 holds 语文, "" and "自动"; the cell of period 0 decides.
    copy[0 + W * 6] = QStringLiteral("语文");
    copy[1 + W * 20] = kAuto;
    // Week 0 of period 0 on day 6 holds 语文, so every week of rows 0 to 2 is emptied. The second
    // call sees an empty cell and fills those rows with kAuto.
    SetPresetColumn(copy, W, 6, 3);
    for (int js = 0; js < 3; ++js)
        for (int w = 0; w < W; ++w)
            EXPECT_EQ(copy[w + W * (6 + 7 * js)], QString()) << js << w;
    SetPresetColumn(copy, W, 6, 3);
    EXPECT_EQ(copy[1 + W * 20], kAuto);
    EXPECT_EQ(copy[0 + W * 27], QString()) << "a row the grid never had stays";

    // Two weeks that differ: the cell shows week 0, an edit sets both.
    copy[0 + W * 9] = kAuto;
    copy[1 + W * 9] = QString();
    // Only week 0 is read for display.
    EXPECT_EQ(PresetCellText(copy, W, 9), kAuto);
    StorePresetCell(copy, W, 9, QStringLiteral("数学"));
    EXPECT_EQ(copy[0 + W * 9], QStringLiteral("数学"));
    EXPECT_EQ(copy[1 + W * 9], QStringLiteral("数学"));

    // A row header: the Sunday cell decides.
    copy[W * 14] = QString();
    copy[W * 16] = QStringLiteral("数学");
    // Slot 14 is Sunday of period 2. Its empty text makes the whole row kAuto in both weeks,
    // overwriting 数学 at slot 16.
    SetPresetRow(copy, W, 2);
    for (int xq = 0; xq < 7; ++xq)
        EXPECT_EQ(copy[1 + W * (xq + 14)], kAuto);
}

class PresetGridPage : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        // The grid is given this settings object and edits settings.presetCopy through it.
        settings = LoadSettings();
    }
    SystemSettings settings;
};

TEST_F(PresetGridPage, ShowsWeekZeroAndEditsTheCopy)
{
    PresetGrid grid(settings);
    // The buttons are read only after BuildPresetGrid has laid them out from settings.periods.
    grid.BuildPresetGrid();
    grid.show();
    ASSERT_EQ(grid.cellCount(), 49);
    EXPECT_EQ(grid.CommandXQ(6)->text(), QStringLiteral("星期六"));
    EXPECT_EQ(grid.CommandJS(0)->text(), QStringLiteral("早自习"));
    // These are week 0's texts in the sample: Monday of period 0 holds kAuto and Sunday is empty.
    EXPECT_EQ(grid.ComKb(1)->text(), kAuto);
    EXPECT_EQ(grid.ComKb(0)->text(), QString());
    // The sample's afternoon begins at the fifth period.
    EXPECT_EQ(grid.ComKb(7 * 4)->y(), TwipsToPx(600 + 375 * 4 + 100));
    EXPECT_TRUE(grid.VScroll1()->isHidden());

    // Cell 8 starts at kAuto, so a left click steps it to the first subject, 语文. The right clicks
    // toggle it to empty and back to kAuto, and the last left click stores 语文 in both weeks.
    QTest::mouseClick(grid.ComKb(8), Qt::LeftButton);
    EXPECT_EQ(grid.ComKb(8)->text(), QStringLiteral("语文"));
    QTest::mouseClick(grid.ComKb(8), Qt::RightButton);
    EXPECT_EQ(grid.ComKb(8)->text(), QString());
    QTest::mouseClick(grid.ComKb(8), Qt::RightButton);
    EXPECT_EQ(grid.ComKb(8)->text(), kAuto);
    QTest::mouseClick(grid.ComKb(8), Qt::LeftButton);
    EXPECT_EQ(settings.presetCopy[0 + 2 * 8], QStringLiteral("语文"));
    EXPECT_EQ(settings.presetCopy[1 + 2 * 8], QStringLiteral("语文"));

    // A subject added while the dialog is open is offered at once.
    AddGp(QStringLiteral("体育"), QString(), 0, true);
    // Four steps from 语文 pass 数学, 音乐 and 电脑 before reaching the new 体育.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(grid.ComKb(8), Qt::LeftButton);
    EXPECT_EQ(grid.ComKb(8)->text(), QStringLiteral("体育"));

    grid.CommandJS(1)->click();
    for (int xq = 0; xq < 7; ++xq)
        EXPECT_EQ(grid.ComKb(7 + xq)->text(), kAuto) << "the row's Sunday cell was empty";
    grid.CommandXQ(0)->click();
    for (int js = 0; js < 7; ++js)
        EXPECT_EQ(grid.ComKb(7 * js)->text(), kAuto) << "the column's first cell was empty";
}

TEST_F(PresetGridPage, RowsFollowThePeriodList)
{
    PresetGrid grid(settings);
    // Each AddPeriodRow appends a period. Nine periods give 63 buttons, and the ninth row is
    // labelled 第9节.
    for (int i = 0; i < 2; ++i)
        AddPeriodRow(settings.periods);
    grid.BuildPresetGrid();
    ASSERT_EQ(grid.cellCount(), 63);
    EXPECT_EQ(grid.CommandJS(8)->text(), QStringLiteral("第9节"));

    settings.periods = settings.periods.mid(0, 7);
    grid.BuildPresetGrid();
    EXPECT_EQ(grid.cellCount(), 63) << "buttons are made once and then hidden";
    EXPECT_TRUE(grid.CommandJS(8)->isHidden());
    EXPECT_TRUE(grid.ComKb(62)->isHidden());
    EXPECT_FALSE(grid.ComKb(48)->isHidden());

    // A column click reaches the hidden rows' slots too.
    grid.CommandXQ(6)->click();
    // Slot 6 + 7 × 8 = 62 is Saturday of the hidden ninth period, and W is 2, so its week-0 entry
    // sits at 2 × 62.
    EXPECT_EQ(settings.presetCopy[2 * (6 + 7 * 8)], kAuto);

    // A day too long for the page scrolls; the whole grid stays reachable.
    while (settings.periods.size() < 14)
        AddPeriodRow(settings.periods);
    grid.BuildPresetGrid();
    EXPECT_FALSE(grid.VScroll1()->isHidden());
    grid.VScroll1()->setValue(grid.VScroll1()->maximum());
    EXPECT_EQ(grid.Picture2()->y(), -TwipsToPx(grid.VScroll1()->maximum()));
    // Going back to 3 periods hides the bar and returns the canvas to 0.
    settings.periods = settings.periods.mid(0, 3);
    grid.BuildPresetGrid();
    EXPECT_TRUE(grid.VScroll1()->isHidden());
    EXPECT_EQ(grid.Picture2()->y(), 0);
}

} // namespace
} // namespace velmora
