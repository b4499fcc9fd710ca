/*
 * Exercises the time-slot picker dialogs built on TsGridForm against the sample school. Each test
 * sets the public fields (TsString, and SM or goORca where used) and calls load() to build the
 * grid. It then drives the grid with releases and pointer moves at the centres of layout
 * rectangles, or with the menu's slot methods, and reads TsString back after the OK or cancel
 * button. Cells are numbered weekday + 7 × period, so weekday 2 in period 3 is cell 23, and
 * entries() builds TsString as 49 cell texts joined by '|'.
 */
#include "pickers/selecttea.h"
#include "pickers/selecttshb.h"
#include "pickers/selecttssj.h"
#include "pickers/selecttstea.h"

#include "grid/songti.h"
#include "model/timetablesystem.h"
#include "platform/widgets/twips.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// The sample school has 7 periods: 49 entries.
QString entries(std::initializer_list<std::pair<int, const char *>> set)
{
    // A QStringList built with a size starts with that many empty strings, so a slot not named in
    // set is written as an empty field; keys must lie in 0–48.
    QStringList cells(49);
    // A repeated key keeps the text given last.
    for (const auto &[k, v] : set)
        cells[k] = QString::fromUtf8(v);
    // For example, entries({{3, "1"}}) gives three empty fields, then "1", then 45 more, with 48
    // separators in all.
    return cells.join(QLatin1Char('|'));
}

// Each helper gives the centre of a layout rectangle, the point the tests pass to releaseAt or
// moveAt; they are used only after load().
QPoint cell(const TsGridForm &grid, int k) { return grid.gridLayout().cellLabel(k).center(); }
QPoint period(const TsGridForm &grid, int js) { return grid.gridLayout().periodHeader(js).center(); }
QPoint weekday(const TsGridForm &grid, int xq) { return grid.gridLayout().weekdayHeader(xq).center(); }

class SlotGrid : public testing::Test {
protected:
    // gtest calls SetUp before every test, so each test starts by loading the sample system again,
    // including the tests that follow the one that sets KeJsCount to 0.
    void SetUp() override { test::LoadSampleSystem(); }
};

TEST_F(SlotGrid, OpensOnTheListAndConfirmsTheCanonicalForm)
{
    selectTsSJ grid;
    // The two fields after the 49 cells lie beyond the grid; the result expected after OK has them
    // dropped.
    grid.TsString = entries({{3, "1"}, {8, "Wemba"}}) + QStringLiteral("|1|1");
    grid.load();
    EXPECT_EQ(grid.windowTitle(), QStringLiteral("不能上课的特殊安排"));
    EXPECT_EQ(grid.TsCells().size(), 49);
    EXPECT_EQ(grid.cellText(3), QStringLiteral("×"));
    EXPECT_EQ(grid.cellText(8), QString()) << "a name shows blank here";
    EXPECT_EQ(grid.footerLabel()->text(), QStringLiteral("说明：画叉表示不能Qorvin(单击表头操作整行、整列)。"));
    grid.releaseAt(cell(grid, 8), Qt::LeftButton);
    EXPECT_EQ(grid.TsCells()[8], QString()) << "a left click makes a name allowed";
    grid.okButton()->click();
    // OK writes the canonical form: cell 3 stays "1", cell 8 is now empty, and the extra fields
    // are gone.
    EXPECT_EQ(grid.TsString, entries({{3, "1"}}));

    selectTsSJ empty;
    empty.load();
    empty.okButton()->click();
    // With no slot forbidden, OK writes an empty text rather than 48 bare separators.
    EXPECT_EQ(empty.TsString, QString());

    selectTsSJ cancelled;
    // A short text of three fields must come back unchanged from cancel, even though a click
    // changed cell 0.
    cancelled.TsString = QStringLiteral("1|1|");
    cancelled.load();
    cancelled.releaseAt(cell(cancelled, 0), Qt::LeftButton);
    cancelled.cancelButton()->click();
    EXPECT_EQ(cancelled.TsString, QStringLiteral("1|1|")) << "as given, whatever its form";
}

// In the fonts the window draws them with, every weekday and period name stands inside its row,
// the last weekday as far from the grid's right edge as the period names are from its left one;
// the grid keeps a margin to the window's edge, and the subject grid's explanation fits on one
// line above the buttons.
TEST_F(SlotGrid, NamesAndTheExplanationFitTheirPlaces)
{
    selectTsSJ subject;
    SelectTsTea teacher;
    const QStringList weekdays = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    for (TsGridForm *grid : std::initializer_list<TsGridForm *>{&subject, &teacher}) {
        SCOPED_TRACE(grid == &subject ? "subject grid" : "teacher grid");
        grid->load();
        const TsGridLayout &layout = grid->gridLayout();
        // Names are measured in the SongTi font the grid draws them with, and multiplying pixel
        // sizes by kTwipsPerPixel puts them in the layout's units.
        const QFontMetricsF names(SongTi(grid->font(), 9, false, true));
        const double lineHeight = names.height() * kTwipsPerPixel;
        for (int xq = 0; xq < 7; ++xq) {
            const QRect r = layout.weekdayHeader(xq);
            const double right = r.left() + names.horizontalAdvance(weekdays[xq]) * kTwipsPerPixel;
            // The space between the end of each weekday name and the grid's right edge must be at
            // least the indent of the period names from the left edge.
            EXPECT_GE(layout.rightEdge() - right, layout.periodHeader(0).left() - layout.leftEdge())
                << xq << ": as far from the right edge as the period names are from the left one";
            EXPECT_GT(r.top(), layout.topLine());
            EXPECT_LT(r.bottom(), layout.headerLine());
            EXPECT_GE(r.height(), lineHeight);
        }
        for (int js = 0; js < Sys().KeJsCount; ++js) {
            const QRect r = layout.periodHeader(js);
            // Each period header lies strictly between the line above its row and the row's own
            // line; for period 0, the line above is the header line.
            EXPECT_GT(r.top(), js == 0 ? layout.headerLine() : layout.rowLine(js - 1)) << js;
            EXPECT_LT(r.bottom(), layout.rowLine(js)) << js;
            EXPECT_GE(r.height(), lineHeight) << js;
        }
        EXPECT_GE(layout.clientWidth() - layout.rightEdge(), layout.leftEdge()) << "a margin on the right as on the left";
        // The OK button must lie wholly inside the window.
        EXPECT_LE(grid->okButton()->geometry().bottom(), grid->height());
    }
    const QLabel *note = subject.footerLabel();
    // The footer's whole text must advance no further than the label's contents rectangle is wide.
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->contentsRect().width()) << "one line";
    EXPECT_GE(note->height(), note->fontMetrics().height());
    EXPECT_LT(note->geometry().bottom(), subject.okButton()->geometry().top());
}

TEST_F(SlotGrid, ClicksOfTheSubjectGridByButtonAndTarget)
{
    // Each case gives where to release, which button, the TsString expected after OK, and whether
    // the popup menu should be showing.
    const struct {
        const char *name;
        // where takes the grid because the click point depends on the layout of each fresh grid.
        std::function<QPoint(const TsGridForm &)> where;
        Qt::MouseButton button;
        QString out;  // "" when every slot stays allowed
        bool menu;
    } cases[] = {
        {"left on a cell toggles it", [](const TsGridForm &g) { return cell(g, 10); }, Qt::LeftButton,
         entries({{10, "1"}}), false},
        {"right on a cell opens the menu", [](const TsGridForm &g) { return cell(g, 10); }, Qt::RightButton,
         QString(), true},
        {"middle on a cell opens the menu", [](const TsGridForm &g) { return cell(g, 10); }, Qt::MiddleButton,
         QString(), true},
        {"left on a period header toggles the row", [](const TsGridForm &g) { return period(g, 1); },
         Qt::LeftButton, entries({{7, "1"}, {8, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}}), false},
        {"middle on a period header toggles the row", [](const TsGridForm &g) { return period(g, 6); },
         Qt::MiddleButton,
         entries({{42, "1"}, {43, "1"}, {44, "1"}, {45, "1"}, {46, "1"}, {47, "1"}, {48, "1"}}), false},
        {"right on a period header opens the menu", [](const TsGridForm &g) { return period(g, 1); },
         Qt::RightButton, QString(), true},
        {"left on a weekday header toggles the column", [](const TsGridForm &g) { return weekday(g, 0); },
         Qt::LeftButton,
         entries({{0, "1"}, {7, "1"}, {14, "1"}, {21, "1"}, {28, "1"}, {35, "1"}, {42, "1"}}), false},
        {"middle on a weekday header opens the menu", [](const TsGridForm &g) { return weekday(g, 0); },
         Qt::MiddleButton, QString(), true},
    };
    // Each case uses a new, empty grid, so a toggle starts from all allowed: period 1 gives cells
    // 7–13, period 6 gives cells 42–48, and weekday 0 gives 0, 7, … 42.
    for (const auto &c : cases) {
        selectTsSJ grid;
        grid.load();
        grid.releaseAt(c.where(grid), c.button);
        EXPECT_EQ(grid.Menu_R()->isVisible(), c.menu) << c.name;
        // Hiding the menu without choosing anything leaves the cells as they were, so the menu
        // cases expect the empty text.
        grid.Menu_R()->hide();
        grid.okButton()->click();
        EXPECT_EQ(grid.TsString, c.out) << c.name;
    }
}

TEST_F(SlotGrid, TheMenuActsOnTheLastSelection)
{
    selectTsSJ grid;
    // Only cell 2 is forbidden; it is the first-period cell of weekday column 2.
    grid.TsString = entries({{2, "1"}});
    grid.load();
    // A column is decided by its first period's cell alone.
    grid.releaseAt(weekday(grid, 2), Qt::LeftButton);
    // Because that first cell was forbidden, toggling the column makes all of it allowed, and the
    // selection becomes cells 2, 9, … 44.
    EXPECT_EQ(grid.TsSel(), QList<int>({2, 9, 16, 23, 30, 37, 44}));
    EXPECT_EQ(WriteTsString(grid.TsCells()), QString());
    // A right click on period 3 replaces the selection with row 3, cells 21–27, and opens the
    // menu.
    grid.releaseAt(period(grid, 3), Qt::RightButton);
    grid.Menu_R()->hide();
    // Menu_R_No_Click forbids the whole selection, so cell 21 shows the cross; Menu_R_Yes_Click
    // then allows all of it again.
    grid.Menu_R_No_Click();
    EXPECT_EQ(grid.cellText(21), QStringLiteral("×"));
    grid.Menu_R_Yes_Click();
    grid.okButton()->click();
    EXPECT_EQ(grid.TsString, QString()) << "all forbidden then all allowed gives the empty text";
}

TEST_F(SlotGrid, TheMergedLessonGridShowsItsMarkAndForgetsItOnClosing)
{
    selectTsHB merged;
    // With goORca set, the grid shows "√" for a forbidden cell where it would otherwise show "×".
    merged.goORca = QStringLiteral("√");
    merged.TsString = entries({{8, "1"}});
    merged.load();
    // The title is set after load(), so the check made during exec() shows that exec() does not
    // rebuild the grid.
    merged.setWindowTitle(QStringLiteral("请选择大课的上课时间"));
    // The checks in this callback are made on the dialog while exec() runs it, and the OK click
    // ends exec().
    test::WhenModal<selectTsHB>([](selectTsHB &g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("请选择大课的上课时间")) << "exec keeps the built grid";
        EXPECT_EQ(g.cellText(8), QStringLiteral("√"));
        g.okButton()->click();
    });
    merged.exec();
    // After exec(), goORca is empty again while TsString is unchanged, and the next subject grid
    // shows "×".
    EXPECT_EQ(merged.goORca, QString());
    EXPECT_EQ(merged.TsString, entries({{8, "1"}}));

    selectTsSJ after;
    after.TsString = entries({{8, "1"}});
    after.load();
    EXPECT_EQ(after.cellText(8), QStringLiteral("×"));
}

TEST_F(SlotGrid, WithoutPeriodsTheCallersTextStays)
{
    // With no periods there are no cells, and OK must leave the caller's text as it was rather
    // than write an empty one.
    Sys().KeJsCount = 0;
    selectTsSJ grid;
    grid.TsString = QStringLiteral("1|1");
    grid.load();
    EXPECT_TRUE(grid.TsCells().isEmpty());
    grid.okButton()->click();
    EXPECT_EQ(grid.TsString, QStringLiteral("1|1"));
}

TEST_F(SlotGrid, TheTeacherGridShowsNamesAndTellsTheCellUnderThePointer)
{
    SelectTsTea grid;
    // SM goes into the window title; without it the title is the generic one, as the unnamed grid
    // at the end shows.
    grid.SM = QStringLiteral("Odrin");
    grid.TsString = entries({{1, "1"}, {2, "Wemba"}});
    grid.load();
    EXPECT_EQ(grid.windowTitle(), QStringLiteral("Odrin 的特殊安排"));
    EXPECT_EQ(grid.cellText(1), QStringLiteral("×"));
    // A slot holding a name shows "?" in the teacher grid, where the subject grid shows it blank.
    EXPECT_EQ(grid.cellText(2), QStringLiteral("?"));
    EXPECT_EQ(grid.footerLabel()->text(), QString());
    // Moving the pointer over a cell makes it hoverCell and describes that slot in the footer, by
    // name when the slot holds one.
    grid.moveAt(cell(grid, 2));
    EXPECT_EQ(grid.hoverCell(), 2);
    EXPECT_EQ(grid.footerLabel()->text(), QStringLiteral("不能和Wemba同时上课"));
    grid.moveAt(cell(grid, 0));
    EXPECT_EQ(grid.footerLabel()->text(), QStringLiteral("可以上课"));

    // Any click opens the menu; 禁止 on a weekday leaves its last period's cell described.
    grid.releaseAt(cell(grid, 5), Qt::LeftButton);
    // In the teacher grid even a left click on a cell opens the menu, and it toggles nothing, as
    // the unchanged cells show.
    EXPECT_TRUE(grid.Menu_R()->isVisible());
    EXPECT_TRUE(grid.Menu_R_Tea()->isEnabled());
    grid.Menu_R()->hide();
    EXPECT_EQ(WriteTsString(grid.TsCells()), entries({{1, "1"}, {2, "Wemba"}}));
    // A right click on weekday 4 selects column 4, and No then forbids cells 4, 11, … 46.
    grid.releaseAt(weekday(grid, 4), Qt::RightButton);
    grid.Menu_R()->hide();
    grid.Menu_R_No_Click();
    // After the menu action, hoverCell is the column's last cell, 4 + 7 × 6 = 46, and the footer
    // describes it as forbidden.
    EXPECT_EQ(grid.hoverCell(), 4 + 7 * 6);
    EXPECT_EQ(grid.footerLabel()->text(), QStringLiteral("禁止上课"));
    grid.okButton()->click();
    EXPECT_EQ(grid.TsString, entries({{1, "1"}, {2, "Wemba"}, {4, "1"}, {11, "1"}, {18, "1"}, {25, "1"},
                                      {32, "1"}, {39, "1"}, {46, "1"}}));

    SelectTsTea unnamed;
    unnamed.load();
    EXPECT_EQ(unnamed.windowTitle(), QStringLiteral("不能上课的特殊安排"));
}

TEST_F(SlotGrid, MutuallyExclusiveTeachersComeFromTheTeacherPicker)
{
    SelectTsTea grid;
    grid.TsString = entries({{7, "1"}, {9, "Fesko"}});
    grid.load();

    // A forbidden first cell opens the picker with nobody; a cancelled picker changes nothing.
    grid.releaseAt(period(grid, 1), Qt::RightButton);
    // The right click on period 1 selected row 1, cells 7–13, whose first cell, 7, holds "1".
    grid.Menu_R()->hide();
    test::WhenModal<SelectTea>([](SelectTea &p) {
        // The picker opens with teaGs 1 and an empty Text1, because the first selected cell holds
        // "1" and not a name.
        EXPECT_EQ(p.teaGs, 1);
        EXPECT_EQ(p.Text1()->text(), QString());
        p.cancelButton()->click();
    });
    grid.Menu_R_Tea_Click();
    // Cancelling the picker leaves every cell as it was.
    EXPECT_EQ(WriteTsString(grid.TsCells()), entries({{7, "1"}, {9, "Fesko"}}));

    // Confirmed untouched, the picker's text goes into the whole selection.
    test::WhenModal<SelectTea>([](SelectTea &p) { p.okButton()->click(); });
    grid.Menu_R_Tea_Click();
    // The empty text goes into all of cells 7–13, which clears both the forbidden cell 7 and the
    // named cell 9.
    EXPECT_EQ(WriteTsString(grid.TsCells()), QString()) << "the picker was given \"\"";

    // A name comes back; several confirmed names give the first.
    grid.releaseAt(cell(grid, 9), Qt::LeftButton);
    grid.Menu_R()->hide();
    test::WhenModal<SelectTea>([](SelectTea &p) {
        // Two names joined by '|' store only the first in cell 9, and the footer then shows that
        // name.
        p.Text1()->setText(QStringLiteral("Wemba|Yunda"));
        p.okButton()->click();
    });
    grid.Menu_R_Tea_Click();
    EXPECT_EQ(grid.TsCells()[9], QStringLiteral("Wemba"));
    EXPECT_EQ(grid.footerLabel()->text(), QStringLiteral("不能和Wemba同时上课"));
    // Cancel closes the grid without writing TsString.
    grid.cancelButton()->click();
}

TEST_F(SlotGrid, Screenshots)
{
    SelectTsTea tea;
    tea.SM = QStringLiteral("Odrin");
    tea.TsString = entries({{8, "1"}, {9, "1"}, {17, "Wemba"}});
    tea.load();
    // The teacher screenshot is taken with the pointer over the named cell 17, so its description
    // shows in the footer.
    tea.moveAt(cell(tea, 17));
    test::SaveScreenshot(tea, QStringLiteral("selecttstea"));

    selectTsSJ sj;
    sj.TsString = entries({{1, "1"}, {8, "1"}, {15, "1"}});
    sj.load();
    test::SaveScreenshot(sj, QStringLiteral("selecttssj"));
}

} // namespace
} // namespace velmora
