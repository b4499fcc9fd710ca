/*
 * Tests KbCellText, which turns one field of a timetable slot into cell text for all its weeks
 * (Write mode) and turns cell text back into that field for each week (Read mode). The helpers
 * build a grid with one class and one period whose cells all hold a known value, then set or read
 * Tuesday period 0 across its weeks. Read mode always returns an empty string and reports its
 * result through the optional ok flag. Write mode must leave the cells unchanged.
 */
#include "files/kbcelltext.h"

#include "model/timetablesystem.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Week lines in cell text are joined with, and split on, this two-character break.
const QString CRLF = QStringLiteral("\r\n");

// One class, one period a day, W weeks; every cell holds "old" and mark 9 so that a week left
// alone shows.
void LoadGrid(int W)
{
    TimetableSystem &s = Sys();
    s.KeJsCount = 1;
    s.ZouCount = qint16(W);
    Cell old;
    old.km = old.tea = old.preset = old.room = QStringLiteral("old");
    old.lt = 9;
    // The list is replaced rather than appended to, so each call starts from exactly one class.
    s.BanList = {Class()};
    // The grid has 7 days × W weeks × 1 period slots, so W = 2 gives 14 cells.
    s.BanList[0].kb = QList<Cell>(7 * W, old);
}

// The field of the W cells of Tuesday (xq 2), period 0.
QStringList Weeks(int field)
{
    const TimetableSystem &s = Sys();
    QStringList out;
    for (int zou = 0; zou < s.ZouCount; ++zou) {
        // With one period the slot index is zou + ZouCount * xq, so for W = 2 the Tuesday weeks
        // sit at indexes 4 and 5.
        const Cell &c = s.BanList[0].kb[zou + s.ZouCount * 2];
        // The array order makes field 1 the subject, 2 the teacher, 3 the preset, 4 the room and 5
        // the mark, with the mark shown as a decimal number.
        const QString texts[] = {c.km, c.tea, c.preset, c.room, QString::number(c.lt)};
        out << texts[field - 1];
    }
    return out;
}

void SetWeeks(int field, const QStringList &values)
{
    TimetableSystem &s = Sys();
    // Only as many weeks are set as there are values, so a shorter list leaves the later weeks
    // holding "old".
    for (int zou = 0; zou < values.size(); ++zou) {
        Cell &c = s.BanList[0].kb[zou + s.ZouCount * 2];
        QString *texts[] = {&c.km, &c.tea, &c.preset, &c.room};
        // The mark is stored as a number, and toInt gives 0 for text that is not a number.
        if (field == KbCellLt)
            c.lt = qint16(values[zou].toInt());
        else
            *texts[field - 1] = values[zou];
    }
}

} // namespace

TEST(KbCellText, WritesOneValueWhenTheWeeksAgreeAndALineAWeekWhenNot)
{
    const struct {
        int W;
        int field;
        QStringList weeks;
        QString text;
    } cases[] = {
        {1, KbCellKm, {"语文"}, "语文"},
        {1, KbCellLt, {"0"}, "0"},
        {2, KbCellKm, {"语文", "语文"}, "语文"},
        {2, KbCellKm, {"语文", ""}, "语文" + CRLF},
        {2, KbCellTea, {"", "Odrin"}, CRLF + "Odrin"},
        {2, KbCellPreset, {"", ""}, ""},
        {2, KbCellRoom, {"微机室", "微机室"}, "微机室"},
        {2, KbCellLt, {"1", "2"}, "1" + CRLF + "2"},
        {3, KbCellKm, {"语文", "语文", "数学"}, "语文" + CRLF + "语文" + CRLF + "数学"},
        {4, KbCellLt, {"0", "0", "0", "0"}, "0"},
    };
    for (const auto &c : cases) {
        LoadGrid(c.W);
        SetWeeks(c.field, c.weeks);
        // Only the cell count is compared against this copy; Weeks below checks the field values.
        const QList<Cell> before = Sys().BanList[0].kb;
        // Weeks that all agree collapse to one value, even an empty one. Otherwise each week gets
        // its own line, so a subject followed by an empty week writes the subject and then a bare
        // CRLF.
        EXPECT_EQ(KbCellText(0, 2, 0, c.field, QString(), KbCellMode::Write), c.text)
            << "W " << c.W << " field " << c.field << " " << c.weeks.join(u'/').toStdString();
        EXPECT_EQ(Weeks(c.field), c.weeks) << "writing changes nothing";
        EXPECT_EQ(Sys().BanList[0].kb.size(), before.size());
    }
}

TEST(KbCellText, ReadsOneValueForEveryWeekOrALineAWeek)
{
    const struct {
        int W;
        int field;
        QString text;
        QStringList weeks;
        bool ok;
    } cases[] = {
        {1, KbCellKm, "语文", {"语文"}, true},
        {1, KbCellKm, "", {""}, true},
        {1, KbCellKm, "语文" + CRLF + "数学", {"语文"}, true},
        {2, KbCellKm, "语文" + CRLF, {"语文", ""}, true},
        {2, KbCellTea, "Odrin" + CRLF + "Wemba", {"Odrin", "Wemba"}, true},
        {2, KbCellRoom, "", {"", ""}, true},
        {3, KbCellKm, "数学", {"数学", "数学", "数学"}, true},
        {3, KbCellKm, "a" + CRLF + "b" + CRLF + "c" + CRLF + "d", {"a", "b", "c"}, true},
        // Too few lines: the weeks without one keep what they held, and the caller hears of it.
        {3, KbCellPreset, "a" + CRLF + "b", {"a", "b", "old"}, false},
        {4, KbCellKm, "a" + CRLF + "b", {"a", "b", "old", "old"}, false},
        // Other spreadsheet programs save a line break as a line feed alone; a carriage return
        // that is not part of a line break stays.
        {2, KbCellKm, "a\nb", {"a", "b"}, true},
        {2, KbCellKm, "a\r" + CRLF + "b\r", {"a\r", "b\r"}, true},
        {2, KbCellLt, "1", {"1", "1"}, true},
        {2, KbCellLt, "1" + CRLF + "2", {"1", "2"}, true},
        {2, KbCellLt, " 2 ", {"2", "2"}, true},
        // Marks that are not 16-bit numbers stop the reading at their week.
        {2, KbCellLt, "", {"9", "9"}, false},
        {2, KbCellLt, "1" + CRLF + "x", {"1", "9"}, false},
        {2, KbCellLt, "70000", {"9", "9"}, false},
        {3, KbCellLt, "x" + CRLF + "1" + CRLF + "1", {"9", "9", "9"}, false},
    };
    for (const auto &c : cases) {
        LoadGrid(c.W);
        // ok starts opposite to the expected result, so the check below passes only if the call
        // actually sets it.
        bool ok = !c.ok;
        // One line fills every week, lines past the last week are dropped, and a mark is trimmed
        // before parsing. A bad mark stops the reading at its week, so "x", "1", "1" leaves all
        // three weeks at 9.
        EXPECT_EQ(KbCellText(0, 2, 0, c.field, c.text, KbCellMode::Read, &ok), QString());
        EXPECT_EQ(Weeks(c.field), c.weeks) << "W " << c.W << " field " << c.field << " " << c.text.toStdString();
        EXPECT_EQ(ok, c.ok) << c.text.toStdString();
    }
}

TEST(KbCellText, WhatIsWrittenReadsBackTheSame)
{
    const QList<QStringList> weeks = {{"语文", "数学"}, {"", "数学"}, {"语文", ""}, {"", ""}, {"音乐", "音乐"}};
    for (const QStringList &w : weeks) {
        LoadGrid(2);
        SetWeeks(KbCellKm, w);
        // A trailing empty line has to read back as an empty second week, not leave "old" there.
        const QString text = KbCellText(0, 2, 0, KbCellKm, QString(), KbCellMode::Write);
        // A fresh grid makes any week the reading skipped show up as "old".
        LoadGrid(2);
        KbCellText(0, 2, 0, KbCellKm, text, KbCellMode::Read);
        EXPECT_EQ(Weeks(KbCellKm), w) << text.toStdString();
    }
}

TEST(KbCellText, ASlotOutsideTheTimetableChangesNothing)
{
    LoadGrid(2);
    const QList<Cell> before = Sys().BanList[0].kb;
    // Each case puts one coordinate out of range: class 1 or -1 with one class, day 7 or -1,
    // period 1 or -1 with one period, or field 0 or 6.
    const struct {
        int ban, xq, js, field;
    } cases[] = {{1, 2, 0, KbCellKm}, {-1, 2, 0, KbCellKm}, {0, 7, 0, KbCellKm}, {0, -1, 0, KbCellKm},
                 {0, 2, 1, KbCellKm}, {0, 2, -1, KbCellKm}, {0, 2, 0, 0}, {0, 2, 0, 6}};
    for (const auto &c : cases) {
        // ok starts true, so both modes must clear it.
        bool ok = true;
        EXPECT_EQ(KbCellText(c.ban, c.xq, c.js, c.field, QStringLiteral("x"), KbCellMode::Read, &ok), QString());
        EXPECT_FALSE(ok) << c.ban << " " << c.xq << " " << c.js << " " << c.field;
        ok = true;
        EXPECT_EQ(KbCellText(c.ban, c.xq, c.js, c.field, QString(), KbCellMode::Write, &ok), QString());
        EXPECT_FALSE(ok);
    }
    // Only subjects are compared, since that is the field every in-range case would have written.
    const QList<Cell> &after = Sys().BanList[0].kb;
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].km, before[i].km);
}
