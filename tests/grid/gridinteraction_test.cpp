/*
 * Drives the grid's mouse handling on the sample system and checks what each gesture leaves
 * behind. A gesture is a cell press, move or release, a drag from the course list, or a button
 * click. The checks cover the timetable cells, the cell marks, Sys().CurNjs, the KBClick and
 * KBmove signals, the record log, and the questions and messages collected by the scripted
 * services. Every test first calls show so the sheet's labels exist, then acts through mouse() or
 * the fixture's drag helpers. Those helpers turn a target cell into a pointer offset from the grab
 * point, so the floating label lands on that cell.
 */
#include "gridfixture.h"

#include "model/reclog.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Tests compare the collected questions against this exact text. When answers are left unset, the
// swap still goes ahead, as the confirming test shows.
const QString kSwapQuestion = QStringLiteral("这两节课交换会改变其它的课，是否继续？");

// 一班 has 语文 (Odrin) on Monday and Wednesday, period 1; 二班 has 语文 on Tuesday, period 2, so
// Odrin is busy then.
class GridMouse : public GridTest {
public:
    // Builds the shared starting timetable: Odrin busy in 一班 and 二班, and an empty log.
    void SetUp() override
    {
        GridTest::SetUp();
        Place(0, mon1, kChinese);
        Place(0, wed1, kChinese);
        Place(1, tue2, kChinese);
        // Clears the log so that RecLog().Count() sees only what the test's own mouse actions
        // record.
        RecLog().Clear();
        // Each click is stored as {ban, njs, isBan as 0 or 1, zou}, so a test can compare the
        // whole click history with one list literal.
        QObject::connect(&grid, &KBGrid::KBClick, [this](int ban, int njs, bool isBan, int zou) {
            clicks << QList<int>{ban, njs, isBan ? 1 : 0, zou};
        });
        // Hover reports are stored as {ban, njs}; HoverAndRightButton and the teacher-view test
        // read them.
        QObject::connect(&grid, &KBGrid::KBmove, [this](int ban, int njs) { moves << QList<int>{ban, njs}; });
    }

    // Week-1 slots of the sample system (njs = zou + 2 * (xq + 7 * js)).
    static constexpr int mon0 = 2, mon1 = 16, tue1 = 18, tue2 = 32, wed1 = 20;
    // The zou value passed to show for week 1, the scope the slot constants above belong to. For
    // example, mon1 = 2 * (1 + 7 * 1) = 16, and mon1 + 1 is that slot's week-2 cell.
    static constexpr int kWeek1 = 1;
    // Click history in signal order, cleared only where a test reuses the fixture within a loop.
    QList<QList<int>> clicks;
    QList<QList<int>> moves;
};

} // namespace

// A press alone selects and marks cells; it neither moves anything nor emits a click.
TEST_F(GridMouse, PressMarksWhereTheLessonMayGo)
{
    show(0, -1, kWeek1);
    mouse().cellDown(mon1, Qt::LeftButton, QPoint(10, 10));
    // The current slot follows the press before any release.
    EXPECT_EQ(Sys().CurNjs, mon1);
    EXPECT_EQ(label(mon1).back, kMarkSelected);
    EXPECT_EQ(label(wed1).back, kMarkSameLesson);
    EXPECT_EQ(label(tue1).back, kMarkAllowed);
    EXPECT_EQ(label(tue2).back, kMarkTeacherBusy) << "Odrin teaches 二班 then";
    // Period 0 (mon0) stays unmarked although it is free, since the lesson kinds differ.
    EXPECT_EQ(label(mon0).back, kVbWhite) << "早自习 and 正课 do not swap";
    EXPECT_EQ(grid.state().DragBan.index(), 0);
    // KBClick waits for the release.
    EXPECT_TRUE(clicks.isEmpty());
}

// Odrin is free at tue1, so no question is asked and the lesson moves straight away.
TEST_F(GridMouse, DragSwapsAnAllowedLessonAtOnce)
{
    show(0, -1, kWeek1);
    dragCell(mon1, tue1);
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(CellOf(0, tue1).km, kChinese);
    EXPECT_EQ(CellOf(0, mon1).km, QString());
    EXPECT_EQ(label(tue1).caption, kChinese) << "redrawn";
    EXPECT_EQ(label(tue1).back, kMarkSelected) << "the target is the selected cell";
    EXPECT_EQ(Sys().CurNjs, tue1) << "the current cell names the selected cell";
    EXPECT_FALSE(grid.state().LabMove.visible);
    EXPECT_EQ(clicks, QList<QList<int>>({{0, tue1, 1, kWeek1}}));
    // One drag leaves two log entries. DqPoint 0 on the second is what the test takes as one new
    // operation.
    ASSERT_EQ(RecLog().Count(), 2);
    EXPECT_EQ(RecLog().entries()[1].DqPoint, 0) << "one new operation";
}

// Answer::No refuses the swap question: both classes keep their lessons and nothing is logged. The
// release still reports a click on the target and selects it.
TEST_F(GridMouse, DragThatTheUserDeclinesChangesNothing)
{
    services().answers = {Answer::No};
    show(0, -1, kWeek1);
    dragCell(mon1, tue2);
    EXPECT_EQ(services().questions, QStringList{kSwapQuestion});
    EXPECT_EQ(CellOf(0, mon1).km, kChinese);
    EXPECT_EQ(CellOf(1, tue2).km, kChinese);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_EQ(clicks, QList<QList<int>>({{0, tue2, 1, kWeek1}}));
    EXPECT_EQ(Sys().CurNjs, tue2);
    EXPECT_EQ(label(tue2).back, kMarkSelected);
}

// With no scripted answer the swap is accepted, and 二班 loses its lesson at tue2.
TEST_F(GridMouse, DragThatTheUserConfirmsClearsTheOtherClass)
{
    show(0, -1, kWeek1);
    dragCell(mon1, tue2);
    EXPECT_EQ(services().questions, QStringList{kSwapQuestion});
    EXPECT_EQ(CellOf(0, tue2).km, kChinese);
    EXPECT_EQ(CellOf(1, tue2).km, QString());
}

// Each drop must leave the lesson at mon1 and end as a plain click on it. A shift of -700 twips
// moves the label from Monday period 1's top (1500) to 800, which lies in the header above the
// line at 1080.
TEST_F(GridMouse, DropsThatChangeNothing)
{
    struct Case {
        const char *what;
        std::function<void(GridMouse &)> drag;
    } cases[] = {
        {"onto the same course", [](GridMouse &t) { t.dragCell(mon1, wed1); }},
        {"onto the header row", [](GridMouse &t) { t.dragCellBy(mon1, QPoint(0, -700)); }},
        {"onto the gap between two cells", [](GridMouse &t) { t.dragCellBy(mon1, QPoint(400, 0)); }},
    };
    // Each case calls show again so it starts from a fresh sheet.
    for (const Case &c : cases) {
        // Each drop adds a click on mon1, so the list is emptied for every case.
        clicks.clear();
        show(0, -1, kWeek1);
        c.drag(*this);
        EXPECT_TRUE(services().questions.isEmpty()) << c.what;
        EXPECT_EQ(CellOf(0, mon1).km, kChinese) << c.what;
        EXPECT_EQ(clicks, QList<QList<int>>({{0, mon1, 1, kWeek1}})) << c.what;
        EXPECT_EQ(label(mon1).back, kMarkSelected) << c.what;
        EXPECT_EQ(Sys().CurNjs, mon1) << c.what;
    }
}

// A course placed from the list counts as one new operation, and the list itself sends no KBClick.
TEST_F(GridMouse, CourseDroppedOnAnAllowedCellIsPlaced)
{
    show(0, -1, kWeek1);
    // Row index of 数学 in class 0's course list.
    const int maths = Row(0, kMaths);
    mouse().courseDown(maths, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(grid.state().sheet.courses[maths].back, kMarkSelected);
    EXPECT_EQ(label(tue1).back, kMarkAllowed);
    EXPECT_EQ(label(mon0).back, kVbWhite);
    // A press and release at the same point, without a move, must not place the course.
    mouse().courseUp(maths, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(CellOf(0, tue1).km, QString()) << "a press and release without a drag places nothing";

    dragCourse(maths, tue1);
    EXPECT_EQ(CellOf(0, tue1).km, kMaths);
    EXPECT_EQ(RecLog().entries().last().DqPoint, 0);
    EXPECT_EQ(Sys().CurNjs, tue1);
    EXPECT_EQ(label(tue1).back, kMarkSelected);
    // The redraw after placing clears the selected mark the press put on the course row.
    EXPECT_EQ(grid.state().sheet.courses[maths].back, kVbWhite) << "the redraw removes the course's mark";
    EXPECT_FALSE(grid.state().CommandL.visible);
    EXPECT_TRUE(services().messages.isEmpty());
    EXPECT_TRUE(clicks.isEmpty()) << "the course list reports no cell click";
}

// The rule check refuses 语文 at tue2 because Odrin teaches 二班 then. The reason is shown as a
// message, nothing is logged, and the target still ends up selected.
TEST_F(GridMouse, CourseRefusedByTheRuleCheckShowsTheReason)
{
    show(0, -1, kWeek1);
    dragCourse(Row(0, kChinese), tue2);
    EXPECT_EQ(services().messages,
              QStringList{QStringLiteral("Qorvin失败，原因是：Odrin正在一年级二班上语文课.")});
    EXPECT_EQ(CellOf(0, tue2).km, QString());
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_EQ(label(tue2).back, kMarkSelected);
}

// In the merged scope a drop covers both weeks. tue2 is taken in week 1 for Odrin, so the course
// is refused and neither week's cell gets it.
TEST_F(GridMouse, CourseDroppedWhereTheWeeksDisagreeIsRefused)
{
    show(0, -1, kScopeMerged);
    dragCourse(Row(0, kChinese), tue2);
    ASSERT_EQ(services().messages.size(), 1);
    EXPECT_TRUE(services().messages[0].startsWith(QStringLiteral("Qorvin失败，原因是：")));
    EXPECT_EQ(CellOf(0, tue2).km, QString());
    // tue2 + 1 is the week-2 cell of the same slot.
    EXPECT_EQ(CellOf(0, tue2 + 1).km, QString());
}

// Dropping 语文 onto a 语文 lesson is a no-op, with no message and no log entry.
TEST_F(GridMouse, CourseDroppedOnTheSameCourseChangesNothing)
{
    show(0, -1, kWeek1);
    dragCourse(Row(0, kChinese), wed1);
    EXPECT_TRUE(services().messages.isEmpty());
    EXPECT_EQ(RecLog().Count(), 0);
}

// The course placement first logs an operation of its own. Dragging the mon1 lesson onto the
// course list then removes it as a separate operation, so undoing one step restores only that
// lesson.
TEST_F(GridMouse, LessonDroppedOnTheCourseListLeavesAsAnOperationOfItsOwn)
{
    show(0, -1, kWeek1);
    dragCourse(Row(0, kMaths), tue1);
    // The x shift moves mon1's label to 100 twips inside the course list's left edge; y 0 keeps
    // the row.
    const QPoint toCourseList(grid.state().sheet.courseList.left() - label(mon1).left + 100, 0);
    dragCellBy(mon1, toCourseList);
    EXPECT_EQ(CellOf(0, mon1).km, QString());
    EXPECT_EQ(RecLog().entries().last().DqPoint, 0);
    // MovePre(0) is the undo step checked by the next two lines.
    RecLog().MovePre(0);
    EXPECT_EQ(CellOf(0, mon1).km, kChinese) << "undo brings the lesson back";
    EXPECT_EQ(CellOf(0, tue1).km, kMaths) << "and leaves the course placed before";
    // Only the cell drag emits a click; the course drag does not.
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(GridMouse, MergedLessonDroppedOnTheCourseListIsRefused)
{
    // hb = 1 marks mon1 as a merged-class lesson, which the course list refuses to take back.
    Sys().BanList[0].kb[mon1].hb = 1;
    show(0, -1, kWeek1);
    dragCellBy(mon1, QPoint(grid.state().sheet.courseList.left() - label(mon1).left + 100, 0));
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("请删除这里的合班课设置再进行这个操作！")});
    EXPECT_EQ(CellOf(0, mon1).km, kChinese);
    EXPECT_EQ(RecLog().Count(), 0);
}

// In the merged scope a release sets CurNjs to minus the slot's index without its week: -(16 / 2)
// = -8 for mon1 and -(18 / 2) = -9 for tue1.
TEST_F(GridMouse, MergedScopeNamesTheSlotByItsNegatedIndex)
{
    // Gives mon1 the same lesson in week 2, so both weeks agree and the merged cell can be
    // dragged.
    Place(0, mon1 + 1, kChinese);
    show(0, -1, kScopeMerged);
    mouse().cellDown(mon1, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(Sys().CurNjs, mon1);
    // During the press CurNjs is still the cell index 16; only the release switches it to the
    // negated form.
    mouse().cellUp(mon1, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(Sys().CurNjs, -(mon1 / 2));
    EXPECT_EQ(clicks, QList<QList<int>>({{0, mon1, 1, kScopeMerged}}));

    dragCell(mon1, tue1);
    EXPECT_EQ(CellOf(0, tue1).km, kChinese);
    EXPECT_EQ(CellOf(0, tue1 + 1).km, kChinese);
    EXPECT_EQ(CellOf(0, mon1 + 1).km, QString());
    EXPECT_EQ(Sys().CurNjs, -(tue1 / 2));
    // The swap covering all weeks reports its changes in one message.
    EXPECT_EQ(services().messages.size(), 1) << "the all-weeks swap reports its changes";
}

// In preset mode a press still selects, but neither a held move nor a hover shows the floating
// label or emits KBmove. The release is a plain click.
TEST_F(GridMouse, PresetModeNeitherDragsNorHovers)
{
    show(0, -1, kWeek1, kModePreset);
    mouse().cellDown(mon1, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(label(mon1).back, kMarkSelected);
    mouse().cellMove(mon1, Qt::LeftButton, QPoint(900, 10));
    mouse().cellMove(tue1, Qt::NoButton, QPoint(10, 10));
    EXPECT_FALSE(grid.state().LabMove.visible);
    EXPECT_TRUE(moves.isEmpty());
    mouse().cellUp(mon1, Qt::LeftButton, QPoint(900, 10));
    EXPECT_EQ(clicks, QList<QList<int>>({{0, mon1, 1, kWeek1}}));
    EXPECT_EQ(CellOf(0, mon1).km, kChinese);
}

// A move with no button and a move with the right button each emit KBmove. A right press selects,
// and its release asks for the context menu instead of emitting a click.
TEST_F(GridMouse, HoverAndRightButton)
{
    QList<int> menus;
    QObject::connect(&grid, &KBGrid::contextMenuRequested, [&](int cell) { menus << cell; });
    show(0, -1, kWeek1);
    mouse().cellMove(tue1, Qt::NoButton, QPoint(10, 10));
    mouse().cellMove(tue1, Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(moves, QList<QList<int>>({{0, tue1}, {0, tue1}}));

    mouse().cellDown(wed1, Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(label(wed1).back, kMarkSelected) << "a right press selects like a left one";
    mouse().cellUp(wed1, Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(menus, QList<int>{wed1});
    // MenuCell keeps the cell the menu was asked for.
    EXPECT_EQ(grid.MenuCell(), wed1);
    EXPECT_TRUE(clicks.isEmpty());
}

// In Odrin's view tue1 holds no lesson, so cellBan gives -1. The press cannot start a drag, and
// the click reports ban -1 with isBan 0.
TEST_F(GridMouse, TeacherViewFreeCellStartsNoDrag)
{
    const int odrin = FindTea(QStringLiteral("Odrin"));
    show(-1, odrin, kWeek1);
    EXPECT_EQ(grid.cellBan(tue1), -1);
    dragCell(tue1, mon1);
    EXPECT_FALSE(grid.state().LabMove.visible);
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(CellOf(0, mon1).km, kChinese);
    EXPECT_EQ(clicks, QList<QList<int>>({{-1, tue1, 0, kWeek1}}));
    EXPECT_EQ(label(tue1).back, kMarkSelected);
    // With no class, the swap check leaves every other cell unmarked.
    EXPECT_EQ(label(mon1).back, kVbWhite) << "no class: the swap check refuses every cell";
}

// After a lesson is pressed in a teacher view, hovering a cell ghosts in what that lesson's class
// has there. Here that is 一班's 数学 at Thursday period 1, shown as "一.一 数" in kTextGhost.
TEST_F(GridMouse, TeacherViewShowsWhatTheClassOfThePressedLessonHas)
{
    Place(0, Slot(1, kThursday, 0), kMaths);
    const int odrin = FindTea(QStringLiteral("Odrin"));
    show(-1, odrin, kWeek1);
    mouse().cellDown(mon1, Qt::LeftButton, QPoint(10, 10));
    mouse().cellUp(mon1, Qt::LeftButton, QPoint(10, 10));
    // Drops the reports from the press so only the hover is compared.
    moves.clear();
    const int thu1 = Slot(1, kThursday, 0);
    mouse().cellMove(thu1, Qt::NoButton, QPoint(10, 10));
    EXPECT_EQ(label(thu1).caption, QStringLiteral("一.一 数"));
    EXPECT_EQ(label(thu1).fore, kTextGhost);
    EXPECT_EQ(moves, QList<QList<int>>({{0, thu1}}));

    // Dragged onto a lesson of another class, the lesson is swapped within its own class.
    show(-1, odrin, kWeek1, kModeTeacher);
    // Dragging onto tue2 swaps within 一班 and asks first, because 二班's lesson there is affected.
    dragCell(mon1, tue2);
    EXPECT_EQ(services().questions, QStringList{kSwapQuestion});
    EXPECT_EQ(CellOf(0, tue2).km, kChinese);
}

// Mode buttons switch DispLR and repaint captions, and week buttons switch DispZou. Mode button 5
// and a right-click on the course list call the settings handler with {isClass, index} instead of
// changing the mode.
TEST_F(GridMouse, ModeAndSettingsButtons)
{
    QList<QList<int>> settings;
    show(0, -1, kWeek1);
    // Without a property dialog, "设置" and a right-click on the course list do nothing.
    grid.clickModeButton(5);
    // Before a handler is set, this right-click has no effect; the later comparison of settings
    // relies on that.
    mouse().coursePanelUp(Qt::RightButton);
    grid.setSettingsHandler(
        [&](bool isClass, int index) { settings << QList<int>{isClass ? 1 : 0, index}; });
    grid.clickModeButton(kModeTeacher);
    EXPECT_EQ(grid.DispLR(), kModeTeacher);
    EXPECT_EQ(label(mon1).caption, QStringLiteral("Odrin"));
    // Only the active mode button is yellow; the other five keep the button face colour.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid.state().modeButtons[i].back, i == kModeTeacher ? kVbYellow : kVbButtonFace) << i;
    // Week button 0 selects the every-week scope.
    grid.clickWeekButton(0);
    EXPECT_EQ(grid.DispZou(), kScopeEveryWeek);
    EXPECT_EQ(grid.state().weekButtons[0].back, kVbYellow);
    EXPECT_EQ(grid.state().weekButtons[2].back, kVbButtonFace);

    grid.clickModeButton(5);
    mouse().coursePanelUp(Qt::RightButton);
    // A left-click on the course list does not call the settings handler.
    mouse().coursePanelUp(Qt::LeftButton);
    EXPECT_EQ(settings, QList<QList<int>>({{1, 0}, {1, 0}}));
    EXPECT_EQ(grid.DispLR(), kModeTeacher) << "设置 is no display mode";
}
