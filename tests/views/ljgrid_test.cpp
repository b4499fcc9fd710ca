#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/reclog.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "support/textink.h"
#include "views/ljgridinteraction.h"
#include "views/ljgridstate.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;
using namespace velmora::ljlayout;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;
using velmora::test::services;
using velmora::test::Slot;

namespace {

constexpr int kMonday = 1, kTuesday = 2;
const QString kChinese = QStringLiteral("语文");
const QString kMaths = QStringLiteral("数学");

void Place(int ban, int njs, const QString &km) { SetKb(ban, njs, Row(ban, km), false, true); }

// A surface wide enough for `columns` whole columns.
int WidthFor(int columns) { return kFirstColumnX + kColumnWidth * columns; }

// The sample school (一年级 with 一班 and 二班, 7 periods, 2 weeks, Monday to Friday) with a
// grade 二年级 (一班) and then a third class of 一年级, so that class-list order and grade order
// differ: the whole school runs 一年级一班, 一年级二班, 一年级三班, 二年级一班 on every day.
class GradeGrid : public testing::Test {
public:
    void SetUp() override
    {
        LoadSampleSystem();
        AddLj(QStringLiteral("二年级"));
        AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
        AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    }
    void show(int lj, int columns = 12, int zou = 0, int mode = 0)
    {
        grid.lj = lj;
        grid.StartL = 0;
        grid.DispZou = zou;
        grid.DispLR = mode;
        grid.width = WidthFor(columns);
        grid.ReWrite();
    }
    // Index of the cell label of column k and period j.
    int at(int k, int j) const { return k * Sys().KeJsCount + j; }
    const PlainCell &cell(int k, int j) const { return grid.sheet.cells[at(k, j)]; }
    QStringList shownClasses() const
    {
        QStringList names;
        for (const GridText &t : grid.sheet.classes)
            if (t.visible)
                names << t.caption;
        return names;
    }
    static QStringList visibleCaptions(const QList<GridText> &labels)
    {
        QStringList names;
        for (const GridText &t : labels)
            names << (t.visible ? t.caption : QString());
        return names;
    }

    LjGridState grid;
};

} // namespace

// Columns run day by day and, within a day, grade by grade in class-list order; the labels stand
// over the first column of their day or grade, and the lines before a new day or grade close their
// block through the header rows.
TEST_F(GradeGrid, WholeSchoolColumnsRunDayByDayAndGradeByGrade)
{
    show(-1, 6);
    EXPECT_EQ(grid.title, QStringLiteral("测试学校的总课表"));
    EXPECT_EQ(grid.ColBan, QList<int>({0, 1, 3, 2}));
    EXPECT_EQ(shownClasses(), QStringList({"一班", "二班", "三班", "一班", "一班", "二班"}));
    EXPECT_EQ(visibleCaptions(grid.sheet.weekdays), QStringList({"星期一", "", "", "", "星期二", ""}));
    EXPECT_EQ(visibleCaptions(grid.sheet.grades), QStringList({"一年级", "", "", "二年级", "一年级", ""}));
    // Header rows: weekday 480-840, grade 840-1200, class 1200-1560.
    QList<int> tops;
    for (int n = 0; n < 4; ++n)
        tops << grid.sheet.rowLines[n].y1;
    EXPECT_EQ(tops, QList<int>({480, 840, 1200, 1560}));
    QList<int> lineTops; // the left line of columns 1 to 5
    for (int k = 1; k < 6; ++k)
        lineTops << grid.sheet.columnLines[k + 2].y1;
    EXPECT_EQ(lineTops, QList<int>({1200, 1200, 840, 480, 1200}));
    EXPECT_EQ(grid.sheet.classes[0].rect.top(), 1200 + kRowTextInset);
    EXPECT_EQ(grid.sheet.grades[0].rect.top(), 840 + kRowTextInset);
    EXPECT_EQ(grid.sheet.weekdays[0].rect.top(), 480 + kRowTextInset);
    // Column 4 is 一年级一班 on Tuesday; its cell of period 2 shows week 0's slot.
    EXPECT_EQ(cell(4, 2).ban, 0);
    EXPECT_EQ(cell(4, 2).njs, Slot(2, kTuesday, 0));
    EXPECT_EQ(cell(4, 2).left, kFirstColumnX + 4 * kColumnWidth + 120);
    EXPECT_EQ(cell(4, 2).top, 1560 + 2 * 360 + 80);
}

TEST_F(GradeGrid, GradeViewHasTwoHeaderRowsAndNoGradeLabels)
{
    show(FindLj(QStringLiteral("一年级")), 4);
    EXPECT_EQ(grid.title, QStringLiteral("一年级的课表"));
    EXPECT_EQ(grid.ColBan, QList<int>({0, 1, 3}));
    EXPECT_EQ(grid.sheet.rowLines[1].y1, grid.sheet.rowLines[0].y1);
    EXPECT_EQ(grid.sheet.rowLines[3].y1, 1200);
    EXPECT_EQ(grid.sheet.classes[0].rect.top(), 840 + kRowTextInset);
    EXPECT_EQ(visibleCaptions(grid.sheet.grades), QStringList({"", "", "", ""}));
    EXPECT_EQ(visibleCaptions(grid.sheet.weekdays), QStringList({"星期一", "", "", "星期二"}));
    EXPECT_EQ(shownClasses(), QStringList({"一班", "二班", "三班", "一班"}));
}

// No division by zero and nothing to scroll: the headers and period rows stand, no class column.
TEST_F(GradeGrid, AGradeWithoutClassesShowsNoColumns)
{
    AddLj(QStringLiteral("三年级"));
    show(FindLj(QStringLiteral("三年级")));
    EXPECT_EQ(grid.title, QStringLiteral("三年级的课表"));
    EXPECT_TRUE(grid.ColBan.isEmpty());
    EXPECT_EQ(grid.scrollMax, 0);
    EXPECT_TRUE(shownClasses().isEmpty());
    for (const PlainCell &c : grid.sheet.cells)
        EXPECT_FALSE(c.visible);
    int periods = 0;
    for (const GridText &t : grid.sheet.periods)
        periods += t.visible;
    EXPECT_EQ(periods, 7);
    for (int k = 0; k < grid.sheet.ColX.size(); ++k)
        EXPECT_FALSE(grid.sheet.columnLines[k + 3].visible);
    EXPECT_EQ(grid.sheet.rowLines[0].x2, kFirstColumnX) << "the table ends at the period names";
    grid.scrollTo(3);
    EXPECT_EQ(grid.StartL, 0);
}

// The scroll bar reaches exactly the school days' classes: at its end the last class of the last
// school day stands in the last column, and no column shows a day without school.
TEST_F(GradeGrid, ScrollRangeCoversTheSchoolDaysExactly)
{
    struct Case {
        int firstXq, xqCount, columns, days;
    } cases[] = {{1, 5, 6, 5}, {3, 5, 6, 4} /* cut at Saturday */, {1, 5, 30, 5} /* all fit */, {0, 7, 3, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstXq * 10 + c.xqCount);
        Sys().FirstXq = c.firstXq;
        Sys().XqCount = c.xqCount;
        show(-1, c.columns);
        const int positions = c.days * 4;
        EXPECT_EQ(grid.scrollMax, std::max(positions - c.columns, 0));
        grid.scrollTo(1000);
        EXPECT_EQ(grid.StartL, grid.scrollMax);
        QStringList days;
        int shown = 0;
        for (int k = 0; k < grid.sheet.ColX.size(); ++k) {
            if (!grid.sheet.classes[k].visible)
                continue;
            ++shown;
            days << grid.sheet.weekdays[k].caption;
        }
        EXPECT_EQ(shown, std::min(positions, c.columns));
        EXPECT_EQ(days.last(), Sys().XqNames[c.firstXq + c.days - 1]);
        EXPECT_EQ(grid.sheet.classes[shown - 1].caption, QStringLiteral("一班")) << "二年级一班 ends each day";
    }
}

// The grade dialog that the grid opens without blocking can delete a grade with its classes while
// the grid stands: the next scroll or button reads the classes afresh and shows no deleted class.
TEST_F(GradeGrid, AFillAfterClassesWereDeletedShowsOnlyTheClassesLeft)
{
    show(-1, 6);
    grid.scrollTo(grid.scrollMax);
    ASSERT_EQ(grid.StartL, 20 - 6);
    DelLj(QStringLiteral("一年级"));
    ASSERT_EQ(Sys().BanList.size(), 1);
    grid.clickWeekButton(1);
    EXPECT_EQ(grid.scrollMax, 0) << "five columns of 二年级一班 fit";
    EXPECT_EQ(grid.StartL, 0);
    EXPECT_EQ(shownClasses(), QStringList({"一班", "一班", "一班", "一班", "一班"}));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(cell(k, 1).ban, 0);
    EXPECT_FALSE(cell(5, 1).visible);
}

TEST_F(GradeGrid, ScrollingIntoADayShowsNoWeekdayOverItsFirstColumn)
{
    show(-1, 6);
    grid.scrollTo(5); // 一年级二班 on Tuesday
    EXPECT_EQ(shownClasses().first(), QStringLiteral("二班"));
    EXPECT_EQ(visibleCaptions(grid.sheet.weekdays), QStringList({"", "", "", "星期三", "", ""}));
    EXPECT_EQ(visibleCaptions(grid.sheet.grades), QStringList({"", "", "二年级", "一年级", "", ""}));
    EXPECT_EQ(cell(0, 1).ban, 1);
    EXPECT_EQ(cell(0, 1).njs, Slot(1, kTuesday, 0));
}

// The cell texts of one week by display mode, and over all weeks: week 0's text when every week
// would show the same, else "...".
TEST_F(GradeGrid, CellTextsByModeAndWeek)
{
    const int mon = Slot(1, kMonday, 0), tue = Slot(1, kTuesday, 0);
    Place(0, mon, kChinese);
    Place(0, mon + 1, kMaths);
    Place(0, tue, kChinese);
    Place(0, tue + 1, kChinese);
    Sys().BanList[0].kb[tue + 1].tea = QStringLiteral("Fesko");
    const int empty = Slot(3, kMonday, 0);
    struct Case {
        int s, mode;
        const char *oneWeek, *allWeeks;
    } cases[] = {
        {mon, 0, "语文", "..."},     {mon, 1, "Odrin", "..."}, {mon, 2, "", ""},
        {mon, 3, "语 O", "..."},     {mon, 4, "自动", "自动"}, {tue, 0, "语文", "语文"},
        {tue, 1, "Odrin", "..."},   {tue, 3, "语 O", "..."}, {empty, 0, "", ""},
        {empty, 3, " ", " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("slot %1 mode %2").arg(c.s).arg(c.mode).toStdString());
        EXPECT_EQ(LjCellText(0, c.s, c.mode), QString::fromUtf8(c.oneWeek));
        EXPECT_EQ(LjAllZouText(0, c.s, c.mode), QString::fromUtf8(c.allWeeks));
    }
    // A lesson of the second week alone is not hidden behind the first week's initials.
    Place(1, empty + 1, kMaths);
    EXPECT_EQ(LjAllZouText(1, empty, 3), QStringLiteral("..."));
    // Names that no class or slot has give no text.
    EXPECT_EQ(LjCellText(99, mon, 0), QString());
    EXPECT_EQ(LjCellText(0, 9999, 4), QString());
}

TEST_F(GradeGrid, TheCellsFollowTheWeekAndTheMode)
{
    const int mon = Slot(1, kMonday, 0);
    Place(0, mon, kChinese);
    Place(0, mon + 1, kMaths);
    show(FindLj(QStringLiteral("一年级")), 4);
    EXPECT_EQ(cell(0, 1).caption, QStringLiteral("..."));
    grid.clickWeekButton(2);
    EXPECT_EQ(grid.DispZou, 2);
    EXPECT_EQ(cell(0, 1).caption, kMaths);
    EXPECT_EQ(cell(0, 1).njs, mon + 1);
    grid.clickModeButton(1);
    EXPECT_EQ(cell(0, 1).caption, QStringLiteral("Wemba"));
    EXPECT_EQ(grid.modeButtons[1].back, kVbYellow);
    EXPECT_EQ(grid.modeButtons[0].back, kVbButtonFace);
    EXPECT_EQ(grid.weekButtons[2].back, kVbYellow);

    // A cycle cut to one week: the week shown becomes the last the cycle has.
    SetZouCount(1);
    grid.ReWrite();
    EXPECT_EQ(grid.DispZou, 1);
    QStringList captions;
    for (const GridButton &b : grid.weekButtons)
        if (b.visible)
            captions << b.caption;
    EXPECT_EQ(captions, QStringList({"全部", "1周"}));
}

TEST_F(GradeGrid, PeriodRowsAndTheAfternoon)
{
    show(-1, 2);
    // The sample's afternoon begins with period 4: the line above it is 2 wide and crosses the
    // half-day column, and "下   午" stands in that row.
    const GridLine &above = grid.sheet.rowLines[4 + 3];
    EXPECT_EQ(above.width, 2);
    EXPECT_EQ(above.x1, kLeftBorderX);
    EXPECT_EQ(grid.sheet.rowLines[4 + 2].x1, kHalfDayRightX);
    EXPECT_TRUE(grid.sheet.afternoon.visible);
    EXPECT_EQ(grid.sheet.afternoon.rect.top(), 1560 + 4 * 360 + 120);
    EXPECT_EQ(grid.sheet.periods[4].caption, QStringLiteral("第一节"));
    EXPECT_EQ(grid.sheet.RowY.last(), 1560 + 7 * 360);
    EXPECT_EQ(grid.sheet.columnLines[0].y2, 1560 + 7 * 360);

    for (Period &p : Sys().KeJsList)
        p.sx = 0;
    grid.ReWrite();
    EXPECT_FALSE(grid.sheet.afternoon.visible) << "an all-morning plan has no afternoon";
}

// Only whole columns are laid out; a surface 840 twips wider holds one more.
TEST_F(GradeGrid, ColumnsThatFitWhole)
{
    show(-1, 5);
    EXPECT_EQ(grid.sheet.ColX.size(), 5);
    grid.width += kColumnWidth - 1;
    grid.ReWrite();
    EXPECT_EQ(grid.sheet.ColX.size(), 5);
    grid.width += 1;
    grid.ReWrite();
    EXPECT_EQ(grid.sheet.ColX.size(), 6);
    grid.width = 2000; // narrower than the first column
    grid.ReWrite();
    EXPECT_TRUE(grid.sheet.ColX.isEmpty());
    EXPECT_TRUE(shownClasses().isEmpty());
}

// --- The mouse --------------------------------------------------------------------------------

namespace {

class GradeGridMouse : public GradeGrid {
public:
    void SetUp() override
    {
        GradeGrid::SetUp();
        hooks.KBClick = [this](int ban, int njs, bool isBan, int zou) { clicks << QList<int>{ban, njs, isBan, zou}; };
        hooks.KBmove = [this](int ban, int njs) { moves << QList<int>{ban, njs}; };
        hooks.pickLesson = [this](int &, int njs, int &km) {
            picked << njs;
            if (!choice)
                return false;
            km = *choice;
            return true;
        };
    }
    LjGridInteraction mouse() { return LjGridInteraction(grid, hooks); }
    // Drags the lesson of cell i so that the ghost lands on cell t.
    void drag(LjGridInteraction &m, int i, int t)
    {
        const QPoint grab(10, 10);
        const PlainCell &from = grid.sheet.cells[i];
        const PlainCell &to = grid.sheet.cells[t];
        const QPoint at = grab + QPoint(to.left - from.left, to.top - from.top);
        m.cellDown(i, Qt::LeftButton, grab);
        m.cellMove(i, Qt::LeftButton, at);
        EXPECT_TRUE(grid.LabMove.visible);
        EXPECT_EQ(grid.sheet.cells[i].fore, kTextDragged);
        m.cellUp(i, Qt::LeftButton, at);
        EXPECT_FALSE(grid.LabMove.visible);
        EXPECT_EQ(grid.sheet.cells[i].fore, kVbBlack);
    }
    void click(LjGridInteraction &m, int i)
    {
        m.cellDown(i, Qt::LeftButton, QPoint(5, 5));
        m.cellUp(i, Qt::LeftButton, QPoint(5, 5));
    }
    const Cell &cellOf(int ban, int njs) const { return Sys().BanList[ban].kb[njs]; }

    LjGridHooks hooks;
    QList<QList<int>> clicks, moves;
    QList<int> picked;
    std::optional<int> choice;
};

} // namespace

// A drag within one class swaps the two lessons: in a week view that week only, in the all-weeks
// view every week. Onto another class, or onto a cell with the same text, nothing happens.
TEST_F(GradeGridMouse, DragSwapsWithinOneClass)
{
    const int mon1 = Slot(1, kMonday, 0), mon2 = Slot(2, kMonday, 0);
    for (int w = 0; w < 2; ++w) {
        Place(0, mon1 + w, kChinese);
        Place(0, mon2 + w, kMaths);
    }
    show(FindLj(QStringLiteral("一年级")), 6, 1);
    LjGridInteraction m = mouse();
    drag(m, at(0, 1), at(0, 2));
    EXPECT_EQ(cellOf(0, mon1).km, kMaths);
    EXPECT_EQ(cellOf(0, mon2).km, kChinese);
    EXPECT_EQ(cellOf(0, mon1 + 1).km, kChinese) << "the second week stays";
    EXPECT_EQ(cell(0, 1).caption, kMaths) << "the grid is rebuilt";
    EXPECT_TRUE(clicks.isEmpty()) << "a drop away from the pressed cell is no click";

    grid.clickWeekButton(0);
    drag(m, at(0, 2), at(0, 1)); // week 0 now: 数学 above 语文... the all-weeks cells show "..."
    EXPECT_EQ(cellOf(0, mon1).km, kMaths) << "two cells that both show \"...\" are not swapped";

    SetKb(0, mon1, Row(0, kChinese), false, true);
    SetKb(0, mon2, Row(0, kMaths), false, true);
    grid.ReWrite();
    drag(m, at(0, 1), at(0, 2));
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(cellOf(0, mon1 + w).km, kMaths) << w;
        EXPECT_EQ(cellOf(0, mon2 + w).km, kChinese) << w;
    }

    drag(m, at(0, 1), at(1, 3)); // onto 二班
    drag(m, at(1, 3), at(1, 4)); // two empty cells
    EXPECT_EQ(cellOf(0, mon1).km, kMaths);
    EXPECT_EQ(cellOf(1, Slot(3, kMonday, 0)).km, QString());
}

// In the preset view the left button never drags: its moves are hovers.
TEST_F(GradeGridMouse, PresetViewHoversInsteadOfDragging)
{
    show(FindLj(QStringLiteral("一年级")), 6, 0, 4);
    LjGridInteraction m = mouse();
    m.cellDown(at(1, 2), Qt::LeftButton, QPoint(10, 10));
    m.cellMove(at(1, 2), Qt::LeftButton, QPoint(400, 10));
    EXPECT_FALSE(grid.LabMove.visible);
    m.cellMove(at(2, 3), Qt::NoButton, QPoint(10, 10));
    EXPECT_EQ(moves, QList<QList<int>>({{1, Slot(2, kMonday, 0)}, {3, Slot(3, kMonday, 0)}}));
}

TEST_F(GradeGridMouse, AClickSelectsAndMarksTheSwapCandidates)
{
    const int mon1 = Slot(1, kMonday, 0);
    for (int w = 0; w < 2; ++w) {
        Place(0, mon1 + w, kChinese);
        Place(0, Slot(4, kMonday, w), kMaths);
        Place(0, Slot(1, 3, w), kChinese); // Wednesday
        Place(1, Slot(1, kTuesday, w), kChinese);
    }
    show(FindLj(QStringLiteral("一年级")), 9); // Monday to Wednesday
    LjGridInteraction m = mouse();
    click(m, at(0, 1));
    EXPECT_EQ(clicks, QList<QList<int>>({{0, mon1, 1, 0}}));
    EXPECT_EQ(Sys().CurNjs, -(mon1 / 2)) << "the all-weeks view names the slot without its week";
    struct Case {
        int k, j;
        quint32 back;
        const char *what;
    } cases[] = {
        {0, 1, kMarkSelected, "the selected cell"},
        {0, 4, kMarkAllowed, "its class's 数学, which may change places with it"},
        {3, 1, kMarkTeacherBusy, "Odrin teaches 二班 then"},
        {6, 1, kMarkSameLesson, "its class's other 语文: same text, and no swap of equal lessons"},
        {4, 1, kMarkSameLesson, "another class showing the same text"},
        {1, 4, kVbWhite, "another class is never a swap candidate"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cell(c.k, c.j).back, c.back) << c.what;

    grid.clickWeekButton(2);
    click(m, at(0, 4));
    EXPECT_EQ(Sys().CurNjs, Slot(4, kMonday, 1));
    EXPECT_EQ(clicks.last(), QList<int>({0, Slot(4, kMonday, 1), 1, 2}));

    // Mode 3 shows " " in every empty cell: they all count as the same text.
    grid.clickModeButton(3);
    click(m, at(1, 5));
    EXPECT_EQ(cell(2, 6).back, kMarkSameLesson);
}

// The picker changes only classes with their own presets, and a slot without lessons only in the
// preset view; a refusal writes nothing.
TEST_F(GradeGridMouse, ThePickerRefusesWhatTheGridMayNotChange)
{
    TimetableSystem &s = Sys();
    const int noLessons = Slot(0, kMonday, 0);
    s.DefaultPreset[noLessons] = s.DefaultPreset[noLessons + 1] = QString();
    const int mon1 = Slot(1, kMonday, 0);
    choice = Row(0, kChinese);
    struct Case {
        int mode, period;
        const char *message;
    } cases[] = {
        {0, 0, "请在“预设”视图完成这个操作！"},
        {0, 1, "请先在班属性页里勾上“自定义预设课表”。"},
        {4, 0, "请先在班属性页里勾上“自定义预设课表”。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        services().messages.clear();
        show(FindLj(QStringLiteral("一年级")), 6, 0, c.mode);
        LjGridInteraction m = mouse();
        m.cellUp(at(0, c.period), Qt::RightButton, QPoint(5, 5));
        EXPECT_EQ(services().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(s.BanList[0].kb[Slot(c.period, kMonday, 0)].km, QString());
        EXPECT_EQ(RecLog().Count(), 0);
    }
    EXPECT_EQ(picked, QList<int>({noLessons, mon1, noLessons})) << "the picker shows first";
}

TEST_F(GradeGridMouse, ThePickerWritesForAClassWithItsOwnPresets)
{
    TimetableSystem &s = Sys();
    Class &cls = s.BanList[0];
    cls.ownPreset = true;
    for (int njs = 0; njs < cls.kb.size(); ++njs)
        cls.kb[njs].preset = s.DefaultPreset[njs];
    const int mon0 = Slot(0, kMonday, 0);
    cls.kb[mon0].preset = cls.kb[mon0 + 1].preset = QString();

    // The preset view, all weeks: "自动" opens the slot in every week.
    choice = kKmAuto;
    show(FindLj(QStringLiteral("一年级")), 6, 0, 4);
    LjGridInteraction m = mouse();
    m.cellUp(at(0, 0), Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(cls.kb[mon0].preset, kAuto);
    EXPECT_EQ(cls.kb[mon0 + 1].preset, kAuto);
    EXPECT_EQ(cell(0, 0).caption, kAuto) << "the texts are refilled";

    // One week shown: the lesson goes into that week only, as one step of the move log.
    const int logged = RecLog().Count();
    choice = Row(0, kMaths);
    grid.clickModeButton(0);
    grid.clickWeekButton(2);
    const int mon1 = Slot(1, kMonday, 0);
    m.cellUp(at(0, 1), Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(cls.kb[mon1 + 1].km, kMaths);
    EXPECT_EQ(cls.kb[mon1].km, QString());
    EXPECT_EQ(RecLog().Count(), logged + 1);
    EXPECT_TRUE(services().messages.isEmpty());
}

// Closed without a choice, the picker writes nothing: the cell keeps its lesson, lock and preset.
// A merged lesson is refused before the picker shows.
TEST_F(GradeGridMouse, NoChoiceOrAMergedLessonWritesNothing)
{
    TimetableSystem &s = Sys();
    Class &cls = s.BanList[0];
    cls.ownPreset = true;
    const int mon1 = Slot(1, kMonday, 0);
    for (int njs = 0; njs < cls.kb.size(); ++njs)
        cls.kb[njs].preset = s.DefaultPreset[njs];
    Place(0, mon1, kChinese);
    cls.kb[mon1].preset = kChinese;
    cls.kb[mon1].locked = true;
    const Cell before = cls.kb[mon1];

    show(FindLj(QStringLiteral("一年级")), 6, 1);
    LjGridInteraction m = mouse();
    m.cellUp(at(0, 1), Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(cls.kb[mon1].km, before.km);
    EXPECT_EQ(cls.kb[mon1].preset, before.preset);
    EXPECT_TRUE(cls.kb[mon1].locked);
    EXPECT_EQ(RecLog().Count(), 0);

    choice = kKmEmpty;
    cls.kb[Slot(2, kMonday, 1)].hb = 1; // week 2 of the next period holds a merged lesson
    grid.clickWeekButton(0);
    m.cellUp(at(0, 2), Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("请删除这里的合班课设置再进行这个操作！")});
    EXPECT_EQ(picked.size(), 1) << "no picker for a merged lesson";
}

// In the program's font every name of the headers and the period rows stands in the middle of its
// row (within a pixel and a half), clear of the row lines by at least a pixel, in the grade view
// and in the whole school; the corner's words keep clear of its diagonals and its frame.
TEST_F(GradeGrid, NamesKeepClearOfTheLines)
{
    const std::optional<QFontMetricsF> font = test::GridFontMetrics();
    if (!font)
        GTEST_SKIP() << "the program's font is not installed";
    const QFontMetricsF &metrics = *font;
    constexpr double kClear = kTwipsPerPixel;
    using velmora::test::Below;
    using velmora::test::InkOf;
    for (const int lj : {0, -1}) {
        SCOPED_TRACE(lj < 0 ? "whole school" : "grade");
        show(lj, 6);
        const LjSheet &sheet = grid.sheet;
        // A name in the row between the lines at top and bottom.
        auto expectInRow = [&](const GridText &t, Qt::Alignment align, int top, int bottom) {
            if (!t.visible)
                return;
            SCOPED_TRACE(t.caption.toStdString());
            const QRectF ink = InkOf(metrics, t.caption, t.rect, align);
            EXPECT_GT(ink.top(), top + kClear);
            EXPECT_LT(ink.bottom(), bottom - kClear);
            EXPECT_NEAR(ink.center().y(), (top + bottom) / 2.0, 1.5 * kTwipsPerPixel);
        };
        const int t0 = sheet.rowLines[0].y1, t1 = sheet.rowLines[1].y1, t2 = sheet.rowLines[2].y1,
                  t3 = sheet.rowLines[3].y1;
        for (int js = 0; js < Sys().KeJsCount; ++js)
            expectInRow(sheet.periods[js], Qt::AlignCenter, sheet.rowLines[js + 3].y1, sheet.rowLines[js + 4].y1);
        for (int k = 0; k < sheet.ColX.size(); ++k) {
            expectInRow(sheet.weekdays[k], Qt::AlignLeft | Qt::AlignVCenter, t0, t0 + kRowHeight);
            expectInRow(sheet.grades[k], Qt::AlignLeft | Qt::AlignVCenter, t1, t2);
            expectInRow(sheet.classes[k], Qt::AlignCenter, t2, t3);
        }
        const QLineF upper(sheet.line2.x1, sheet.line2.y1, sheet.line2.x2, sheet.line2.y2);
        const QLineF lower(sheet.line1.x1, sheet.line1.y1, sheet.line1.x2, sheet.line1.y2);
        for (const GridText &w : sheet.cornerWords) {
            SCOPED_TRACE(w.caption.toStdString());
            const QRectF ink = InkOf(metrics, w.caption, w.rect, Qt::AlignLeft | Qt::AlignVCenter);
            EXPECT_GT(ink.left(), kLeftBorderX + kClear);
            EXPECT_LT(ink.right(), kFirstColumnX - kClear);
            EXPECT_GT(ink.top(), t1 + kClear);
            EXPECT_LT(ink.bottom(), t3 - kClear);
            for (const QPointF &c : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()}) {
                if (w.caption == QStringLiteral("班级"))
                    EXPECT_LT(Below(c, upper), -kClear) << "above the upper diagonal";
                else if (w.caption == QStringLiteral("科目"))
                    EXPECT_TRUE(Below(c, lower) < -kClear && (c.x() < upper.x1() || Below(c, upper) > kClear))
                        << "between the diagonals";
                else
                    EXPECT_GT(Below(c, lower), kClear) << "below the lower diagonal";
            }
        }
    }
}
