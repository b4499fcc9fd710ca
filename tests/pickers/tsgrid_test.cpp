/*
 * Checks the pure helpers behind the time-slot grids. These cover the '|'-separated string with
 * seven entries per period, the cell edits, the selections for a cell, a period row or a weekday
 * column, the cell text and hover text, and TsGridLayout's twip geometry and hit testing for the
 * teacher and subject designs. Entries are indexed period * 7 + weekday. An empty entry means
 * allowed, "1" means forbidden, and a teacher name means the slot cannot be shared with that
 * teacher. Each edit case reads a string, changes the list and compares the canonical string
 * written back.
 */
#include "pickers/tsgrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// P = 2 periods: 14 entries, 13 separators when written.
constexpr int kPeriods = 2;

// Builds the canonical 14-entry string with every entry empty except the given index/value pairs.
// For example {{3, "1"}} gives three separators, "1", then ten more separators.
QString entries(std::initializer_list<std::pair<int, const char *>> set)
{
    QStringList cells(kPeriods * 7);
    for (const auto &[k, v] : set)
        cells[k] = QString::fromUtf8(v);
    return cells.join(QLatin1Char('|'));
}

TEST(TsString, ReadsAndWritesTheCanonicalForm)
{
    const struct {
        const char *name;
        QString in;
        QString out;
    } cases[] = {
        {"empty stays empty", QString(), QString()},
        {"all separators become empty", QString(13, QLatin1Char('|')), QString()},
        {"one more separator is dropped", entries({{3, "1"}}) + QLatin1Char('|'), entries({{3, "1"}})},
        {"surplus entries are dropped", entries({{0, "1"}}) + QStringLiteral("|1|1"), entries({{0, "1"}})},
        {"missing entries are allowed", QStringLiteral("1|1"), entries({{0, "1"}, {1, "1"}})},
        {"the last slot alone", entries({{13, "1"}}), QString(13, QLatin1Char('|')) + QLatin1Char('1')},
        {"names are kept untrimmed", QStringLiteral("| Wemba |1"), entries({{1, " Wemba "}, {2, "1"}})},
    };
    for (const auto &c : cases) {
        // Reading always yields exactly 7 * P entries, padding short input with empty entries and
        // cutting off surplus ones.
        const QStringList cells = ReadTsString(c.in, kPeriods);
        EXPECT_EQ(cells.size(), kPeriods * 7) << c.name;
        EXPECT_EQ(WriteTsString(cells), c.out) << c.name;
    }
    // With zero periods nothing is read, whatever the input.
    EXPECT_TRUE(ReadTsString(QStringLiteral("1|1"), 0).isEmpty());
}

// What the clicks and commands of the grids do to the entries, written back in canonical form.
TEST(TsString, EditsOfTheGrid)
{
    using Edit = std::function<void(QStringList &)>;
    // ToggleTsCell turns an empty entry into "1" and any non-empty one, a name included, into
    // empty. ToggleTsCells decides by the selection's first cell: if it is empty, every cell
    // becomes "1"; if it is set, every cell is cleared. With only cell 3 set, row 0 starts at the
    // empty cell 0, so all seven cells become "1".
    const struct {
        const char *name;
        QString start;
        Edit edit;
        QString out;
    } cases[] = {
        {"a single cell", QString(), [](QStringList &c) { ToggleTsCell(c, 9); }, entries({{9, "1"}})},
        {"a single cell back", entries({{9, "1"}}), [](QStringList &c) { ToggleTsCell(c, 9); }, QString()},
        {"a name toggles to allowed", entries({{9, "Wemba"}}), [](QStringList &c) { ToggleTsCell(c, 9); },
         QString()},
        {"row decided by its Sunday cell, cells set already stay set", entries({{3, "1"}}),
         [](QStringList &c) { ToggleTsCells(c, TsPeriodSelection(0)); },
         entries({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}})},
        {"row whose Sunday cell is set clears", entries({{7, "1"}, {10, "1"}}),
         [](QStringList &c) { ToggleTsCells(c, TsPeriodSelection(1)); }, QString()},
        {"column decided by the first period's cell", entries({{9, "1"}}),
         [](QStringList &c) { ToggleTsCells(c, TsWeekdaySelection(2, kPeriods)); }, entries({{2, "1"}, {9, "1"}})},
        {"column whose first cell is set clears", entries({{2, "1"}}),
         [](QStringList &c) { ToggleTsCells(c, TsWeekdaySelection(2, kPeriods)); }, QString()},
        {"all forbidden, then all allowed",
         QString(),
         [](QStringList &c) {
             // Forbidding all 14 cells row by row and then clearing them column by column leaves
             // every entry empty again.
             for (int js = 0; js < kPeriods; ++js)
                 SetTsCells(c, TsPeriodSelection(js), QStringLiteral("1"));
             for (int xq = 0; xq < 7; ++xq)
                 SetTsCells(c, TsWeekdaySelection(xq, kPeriods), QString());
         },
         QString()},
        {"a mutually exclusive teacher on a column", QString(),
         [](QStringList &c) { SetTsCells(c, TsWeekdaySelection(6, kPeriods), QStringLiteral("Wemba")); },
         entries({{6, "Wemba"}, {13, "Wemba"}})},
    };
    for (const auto &c : cases) {
        QStringList cells = ReadTsString(c.start, kPeriods);
        c.edit(cells);
        EXPECT_EQ(WriteTsString(cells), c.out) << c.name;
    }
}

TEST(TsString, SelectionsListTheirCellsInOrder)
{
    EXPECT_EQ(TsCellSelection(5), QList<int>({5}));
    EXPECT_EQ(TsPeriodSelection(1), QList<int>({7, 8, 9, 10, 11, 12, 13}));
    // Weekday 3 in each of 3 periods: 3, 3 + 7 and 3 + 14.
    EXPECT_EQ(TsWeekdaySelection(3, 3), QList<int>({3, 10, 17}));
}

TEST(TsString, TheMutuallyExclusiveTeacherIsOneName)
{
    EXPECT_EQ(ExclusiveTeacherEntry(QStringLiteral("Wemba")), QStringLiteral("Wemba"));
    // Returns the first non-empty name of a '|' list, skipping leading empty names, and returns
    // empty for an empty input.
    EXPECT_EQ(ExclusiveTeacherEntry(QStringLiteral("Wemba|Fesko|")), QStringLiteral("Wemba"));
    EXPECT_EQ(ExclusiveTeacherEntry(QStringLiteral("||Fesko")), QStringLiteral("Fesko"));
    EXPECT_EQ(ExclusiveTeacherEntry(QString()), QString());
}

TEST(TsString, WhatACellShows)
{
    const QString wemba = QStringLiteral("Wemba"), tick = QStringLiteral("√");
    // With the second argument true: "1" shows "×", a name shows "?", and empty shows nothing.
    // With it false: "1" shows the given third text and a name shows nothing.
    EXPECT_EQ(TsCellText(QStringLiteral("1"), true, QString()), QStringLiteral("×"));
    EXPECT_EQ(TsCellText(wemba, true, QString()), QStringLiteral("?"));
    EXPECT_EQ(TsCellText(QString(), true, QString()), QString());
    EXPECT_EQ(TsCellText(QStringLiteral("1"), false, tick), tick);
    EXPECT_EQ(TsCellText(wemba, false, tick), QString());

    EXPECT_EQ(TsHoverOf(QString()).text, QStringLiteral("可以上课"));
    EXPECT_EQ(TsHoverOf(QString()).colour, 0x00FF00u);
    EXPECT_EQ(TsHoverOf(QStringLiteral("1")).text, QStringLiteral("禁止上课"));
    EXPECT_EQ(TsHoverOf(QStringLiteral("1")).colour, 0x0000FFu);
    EXPECT_EQ(TsHoverOf(wemba).text, QStringLiteral("不能和Wemba同时上课"));
    EXPECT_EQ(TsHoverOf(wemba).colour, 0x00FFFFu);
}

TEST(TsGridLayout, PlacesRowsColumnsAndTheFooterByDesign)
{
    // Teacher design: rows are 360 twips high, and rowLine(k) is the line under period k, so
    // rowLine(0) = 405 + 360 = 765 and lastRowLine = 405 + 7 * 360.
    const TsGridLayout tea(TsDesign::Teacher, 7), sj(TsDesign::Subject, 7);
    EXPECT_EQ(tea.headerLine(), 405);
    EXPECT_EQ(tea.rowLine(0), 765);
    EXPECT_EQ(tea.lastRowLine(), 405 + 7 * 360);
    EXPECT_EQ(sj.rowLine(0), 885);
    // Cell 9 = Tuesday of period 1: its label 40 twips above the row's line.
    EXPECT_EQ(tea.cellLabel(9), QRect(960 + 720 * 2, 1125 - 40 - 195, 435, 195));
    // In the subject design, period 1's line is 885 + 360 = 1245, and its labels are 495 by 200.
    EXPECT_EQ(sj.cellLabel(9), QRect(960 + 720 * 2, 1245 - 40 - 200, 495, 200));
    // Names centred in their rows, 30 twips from the lines.
    EXPECT_EQ(tea.weekdayHeader(6), QRect(1080 + 720 * 6, 45 + 30, 615, 360 - 60));
    // Period 1's header starts 30 twips below rowLine(0), the line above that period.
    EXPECT_EQ(tea.periodHeader(1), QRect(240, 765 + 30, 735, 360 - 60));
    EXPECT_EQ(tea.footerTop(), tea.lastRowLine() + 60);
    // The footer starts 60 twips below the last row in the teacher design and 40 in the subject
    // design.
    EXPECT_EQ(sj.footerTop(), sj.lastRowLine() + 40);
    // The subject grid's explanation on a line of its own, the buttons under it.
    EXPECT_EQ(sj.footerLabel(), QRect(120, sj.footerTop(), 6000, 300));
    EXPECT_EQ(sj.okButton(), QRect(3720, sj.footerTop() + 360, 975, 375));
    // The teacher design puts its buttons at the footer top itself, with no label line above them.
    EXPECT_EQ(tea.cancelButton(), QRect(4920, tea.footerTop(), 1095, 375));
}

TEST(TsGridLayout, HitTestFindsCellsAndHeaders)
{
    const TsGridLayout layout(TsDesign::Subject, 2);
    // Probes the centre of each rectangle.
    const auto hit = [&](const QRect &r) { return layout.hitTest(r.center().x(), r.center().y()); };
    EXPECT_EQ(hit(layout.cellLabel(12)).kind, TsHit::Cell);
    EXPECT_EQ(hit(layout.cellLabel(12)).index, 12);
    EXPECT_EQ(hit(layout.weekdayHeader(4)).kind, TsHit::WeekdayHeader);
    EXPECT_EQ(hit(layout.weekdayHeader(4)).index, 4);
    EXPECT_EQ(hit(layout.periodHeader(1)).kind, TsHit::PeriodHeader);
    EXPECT_EQ(hit(layout.periodHeader(1)).index, 1);
    // Below the last row and left of the columns there is nothing.
    EXPECT_EQ(layout.hitTest(3000, layout.lastRowLine() + 100).kind, TsHit::None);
    // x = 200 lies left of the period headers, which start at 240, and the y is above the header
    // line.
    EXPECT_EQ(layout.hitTest(200, layout.headerLine() - 300).kind, TsHit::None);
    // Without periods only the weekday headers are there.
    const TsGridLayout empty(TsDesign::Teacher, 0);
    // x = 1300 falls inside weekday 0's header column (1080 to 1695). y = 250 is in the header
    // band, but y = 700 is below the header line, where no rows exist.
    EXPECT_EQ(empty.hitTest(1300, 700).kind, TsHit::None);
    EXPECT_EQ(empty.hitTest(1300, 250).kind, TsHit::WeekdayHeader);
}

} // namespace
} // namespace velmora
