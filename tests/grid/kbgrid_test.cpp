/*
 * Tests the KBGrid widget by driving its children directly. It covers dragging a lesson from one
 * cell to another on the drawing surface, hover reports through KBmove, the enabling of the
 * settings and print buttons by their handlers, and button texts and title in a class view and a
 * teacher view. It also checks how a redraw resets the scroll bars. Mouse events are built by hand
 * and delivered with QApplication::sendEvent, so no real pointer is involved. Cell positions come
 * from each cell label's rect, which is in twips and is converted to surface pixels before use.
 */
#include "gridfixture.h"

#include "grid/gridsurface.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using namespace velmora;
using namespace velmora::test;

namespace {

class GridWidget : public GridTest {
public:
    // The centre of the cell label of slot s, in surface pixels.
    QPoint centreOf(int s) const
    {
        const QRect r = label(s).rect();
        // The label rect is in twips, so both centre coordinates go through TwipsToPx.
        return {TwipsToPx(r.center().x()), TwipsToPx(r.center().y())};
    }
    // Builds a mouse event at a surface position, maps it to a global position, and delivers it
    // synchronously to the surface.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *surface = grid.surface();
        QMouseEvent event(type, QPointF(at), surface->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    // Buttons are found by object name, so the names used in the tests must match the grid's
    // children.
    QPushButton *button(const char *name) const { return grid.findChild<QPushButton *>(QLatin1String(name)); }
};

} // namespace

TEST_F(GridWidget, MouseOnTheSurfaceDragsALesson)
{
    const int mon1 = Slot(1, kMonday, 0), tue1 = Slot(1, kTuesday, 0);
    Place(0, mon1, kChinese);
    grid.resize(800, 400);
    show(0, -1, 1);
    // A press selects the cell, and its label takes the selected mark as its background.
    send(QEvent::MouseButtonPress, centreOf(mon1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(label(mon1).back, kMarkSelected);
    const QPoint to = centreOf(tue1);
    send(QEvent::MouseMove, (centreOf(mon1) + to) / 2, Qt::NoButton, Qt::LeftButton);
    // The moves of a drag belong to the pressed cell wherever the pointer is.
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // While the drag is on, LabMove is shown and the source label's text takes the dragged colour.
    EXPECT_FALSE(grid.findChild<QWidget *>(QStringLiteral("LabMove"))->isHidden());
    EXPECT_EQ(label(mon1).fore, kTextDragged);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // Releasing over Tuesday's first slot moves the lesson there and hides LabMove again.
    EXPECT_EQ(CellOf(0, tue1).km, kChinese);
    EXPECT_TRUE(grid.findChild<QWidget *>(QStringLiteral("LabMove"))->isHidden());

    QList<int> hovered;
    // Only the second argument of KBmove is collected; with no button held, the moves are plain
    // hover.
    QObject::connect(&grid, &KBGrid::KBmove, [&](int, int njs) { hovered << njs; });
    send(QEvent::MouseMove, centreOf(mon1), Qt::NoButton, Qt::NoButton);
    // (2, 2) lies off every cell, so this move must add nothing.
    send(QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(hovered, QList<int>{mon1}) << "only a move over a cell reports it";
}

// "设置" and "打印" are enabled exactly while their dialog and print job are set.
TEST_F(GridWidget, SettingsAndPrintButtonsFollowTheirHandlers)
{
    show(0);
    int calls = 0;
    // Each button name is paired with a function that installs or clears its handler, so one loop
    // checks both buttons the same way.
    const struct {
        const char *name;
        std::function<void(bool)> setHandler;
    } buttons[] = {
        {"Command2_5", [&](bool on) { grid.setSettingsHandler(on ? KBGrid::SettingsHandler([&](bool, int) { ++calls; }) : nullptr); }},
        {"Command1", [&](bool on) { grid.setPrintHandler(on ? KBGrid::PrintHandler([&](int, int) { ++calls; }) : nullptr); }},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        // calls is reset for each button, so a click is counted only against its own button.
        calls = 0;
        EXPECT_FALSE(button(b.name)->isEnabled());
        b.setHandler(true);
        EXPECT_TRUE(button(b.name)->isEnabled());
        // click() runs the handler synchronously, so calls must already be 1 on the next line.
        button(b.name)->click();
        EXPECT_EQ(calls, 1);
        b.setHandler(false);
        EXPECT_FALSE(button(b.name)->isEnabled());
    }
}

TEST_F(GridWidget, ButtonsAndTitle)
{
    show(0);
    EXPECT_EQ(grid.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("一年级一班的课表"));
    EXPECT_EQ(button("Command2_1")->text(), QStringLiteral("教师"));
    EXPECT_EQ(button("ComZou_1")->text(), QStringLiteral("全部"));
    EXPECT_EQ(button("ComZou_3")->text(), QStringLiteral("2周"));
    // The week buttons stand 495 twips apart after 480. For ComZou_3 that is 480 + 3 * 495 = 1965
    // twips.
    EXPECT_EQ(button("ComZou_3")->x(), TwipsToPx(480 + 3 * 495));
    // Clicking the second week button sets DispZou to 1, turns that button yellow and turns the
    // first back to the button face colour.
    button("ComZou_2")->click();
    EXPECT_EQ(grid.DispZou(), 1);
    EXPECT_EQ(button("ComZou_2")->palette().color(QPalette::Button), QColor(Qt::yellow));
    EXPECT_EQ(button("ComZou_1")->palette().color(QPalette::Button), VbColor(kVbButtonFace));

    QList<QList<int>> prints;
    // Each print records the handler's two arguments. The click in the class view gives {0, 0},
    // and the click after show(-1, 2) gives {1, 2}.
    grid.setPrintHandler([&](int xz, int index) { prints << QList<int>{xz, index}; });
    button("Command1")->click();
    show(-1, 2);
    button("Command1")->click();
    EXPECT_EQ(prints, QList<QList<int>>({{0, 0}, {1, 2}}));
    // In the teacher view shown by show(-1, 2), the button texts and the title change with the
    // view.
    EXPECT_EQ(button("Command2_1")->text(), QStringLiteral("全部"));
    EXPECT_EQ(button("Command2_3")->text(), QStringLiteral("班级"));
    EXPECT_EQ(grid.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Fesko的课表"));

    // The title's underline, its sign that it opens the pop-up timetable, is not cut off.
    const QLabel *title = grid.findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_GE(title->height(), title->sizeHint().height());
    EXPECT_LE(title->geometry().bottom(), title->parentWidget()->height() - 1);
}

// A redraw puts the drawing back at the left edge, and the horizontal scroll bar goes back with it,
// so that the bars and the drawing never disagree; the vertical place stays (a class view's redraw
// and a teacher view's alike).
TEST_F(GridWidget, ARedrawTakesTheScrollBarsBackWithTheDrawing)
{
    // A window smaller than the drawing makes both scroll bars appear, which the ASSERTs below
    // require.
    grid.resize(300, 200);
    grid.show();
    for (int tea : {-1, 2}) {
        SCOPED_TRACE(tea);
        // A negative tea shows a class view; 2 shows a teacher view.
        show(tea < 0 ? 0 : -1, tea);
        ASSERT_TRUE(grid.hScroll()->isVisible());
        ASSERT_TRUE(grid.vScroll()->isVisible());
        // Scroll values are in twips: 900 and 600 move the surface 60 and 40 pixels up and to the
        // left.
        grid.hScroll()->setValue(900);
        grid.vScroll()->setValue(600);
        EXPECT_EQ(grid.surface()->pos(), QPoint(-TwipsToPx(900), -TwipsToPx(600)));
        // A week button click redraws the grid, and that redraw resets the horizontal value.
        button("ComZou_2")->click();
        EXPECT_EQ(grid.hScroll()->value(), 0);
        EXPECT_EQ(grid.vScroll()->value(), 600);
        EXPECT_EQ(grid.surface()->pos(), QPoint(0, -TwipsToPx(600)));
    }
}
