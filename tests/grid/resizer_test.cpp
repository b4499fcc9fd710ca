/*
 * Tests Resizer, a two-pane splitter whose sizes and limits are kept in twips. The tests cover how
 * a resize shares space between the panes, the pane size remembered for growing back, separator
 * drags, the lower limits of its settings, hiding a pane, swapping panes and a list view pane's
 * border. The fixture stacks two plain children with a 45-twip separator between them. A drag is a
 * series of mouse events sent to the separator child, lblResizer. Sizes are read through
 * Control1Size and Control2Size in twips, so every pixel position passes through TwipsToPx or
 * PxToTwips.
 */
#include "grid/resizer.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A stacked splitter without border, as the views hold it: pane 1 designed 1215 high.
class Splitter : public testing::Test {
public:
    void SetUp() override
    {
        splitter.readProperties({{QStringLiteral("Orientation"), 0}, {QStringLiteral("BorderStyle"), 0}});
        // Children become panes in creation order, so top is pane 1 unless the controls are
        // inverted.
        top = new QWidget(&splitter);
        top->setGeometry(0, 0, TwipsToPx(4215), TwipsToPx(1215));
        bottom = new QWidget(&splitter);
        // The bottom pane starts at 1260 = 1215 + 45 twips, just past the separator.
        bottom->setGeometry(0, TwipsToPx(1260), TwipsToPx(4215), TwipsToPx(3435));
        // A height of 4995 leaves 4995 - 1215 - 45 = 3735 twips for pane 2.
        splitter.resize(TwipsToPx(4800), TwipsToPx(4995));
        splitter.show();
    }

    QWidget *separator() const { return splitter.findChild<QWidget *>(QStringLiteral("lblResizer")); }
    // Presses the left button on the separator and moves it by dy twips, in steps.
    void drag(QList<int> steps)
    {
        // The press lands 20 twips below the end of pane 1, inside the 45-twip separator, 100
        // twips from the left.
        QPoint at(TwipsToPx(100), TwipsToPx(splitter.Control1Size() + 20));
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        for (int dy : steps) {
            // Each step is added to the last position, so the steps sum to the total drag.
            at += QPoint(0, TwipsToPx(dy));
            send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), separator()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        // Each event is delivered synchronously to the separator widget.
        QApplication::sendEvent(separator(), &event);
    }
    int topOf(QWidget *w) const { return PxToTwips(w->y()); }

    Resizer splitter;
    QWidget *top = nullptr;
    QWidget *bottom = nullptr;
};

} // namespace

TEST_F(Splitter, LayoutKeepsPaneOneAndGivesTheRestToPaneTwo)
{
    EXPECT_EQ(splitter.Control1Size(), 1215);
    // Pane 2 begins after pane 1 and the 45-twip separator.
    EXPECT_EQ(topOf(bottom), 1215 + 45);
    EXPECT_EQ(splitter.Control2Size(), 4995 - 1215 - 45);
    EXPECT_EQ(splitter.BackColoR(), kVbButtonFace);

    splitter.resize(TwipsToPx(4800), TwipsToPx(6000));
    EXPECT_EQ(splitter.Control1Size(), 1215) << "growing gives every twip to pane 2";
    EXPECT_EQ(splitter.Control2Size(), 6000 - 1260);

    // At 900 twips pane 2 is held at its minimum 90, and pane 1 gets 900 - 45 - 90 = 765.
    splitter.resize(TwipsToPx(4800), TwipsToPx(900));
    EXPECT_EQ(splitter.Control2Size(), 90) << "pane 2 keeps its minimum";
    EXPECT_EQ(splitter.Control1Size(), 900 - 45 - 90);
    splitter.resize(TwipsToPx(4800), TwipsToPx(6000));
    EXPECT_EQ(splitter.Control1Size(), 1215) << "pane 1 grows back to its size";
    EXPECT_EQ(splitter.Control2Size(), 6000 - 1260);
}

// The size pane 1 grows back to is the one it was given last: by a drag or by Control1Size.
TEST_F(Splitter, PaneOneGrowsBackToTheSizeItWasGiven)
{
    // A drag of 300 makes 1515 the remembered size, which returns after squeezing to 900 and
    // growing again.
    drag({300});
    splitter.resize(TwipsToPx(4800), TwipsToPx(900));
    splitter.resize(TwipsToPx(4800), TwipsToPx(4995));
    EXPECT_EQ(splitter.Control1Size(), 1515);

    // 3000 is remembered although a 1500-twip splitter shows only 1500 - 45 - 90 = 1365 of it.
    splitter.setControl1Size(3000);
    splitter.resize(TwipsToPx(4800), TwipsToPx(1500));
    EXPECT_EQ(splitter.Control1Size(), 1500 - 45 - 90);
    splitter.resize(TwipsToPx(4800), TwipsToPx(6000));
    EXPECT_EQ(splitter.Control1Size(), 3000);

    // Squeezed, then dragged: the drag gives the new size.
    splitter.resize(TwipsToPx(4800), TwipsToPx(1500));
    // Squeezed to 1365, a drag of -300 leaves 1065, and that becomes the remembered size.
    drag({-300});
    splitter.resize(TwipsToPx(4800), TwipsToPx(6000));
    EXPECT_EQ(splitter.Control1Size(), 1500 - 45 - 90 - 300);
}

TEST_F(Splitter, DraggingTheSeparatorMovesSpaceBetweenThePanes)
{
    // Two steps of 150 give the same result as one step of 300.
    drag({150, 150});
    EXPECT_EQ(splitter.Control1Size(), 1515);
    EXPECT_EQ(topOf(bottom), 1515 + 45);
    EXPECT_EQ(splitter.Control2Size(), 4995 - 1560);

    // Beyond pane 1's minimum the separator stops; turning back moves it at once.
    drag({-3000, 105});
    EXPECT_EQ(splitter.Control1Size(), 90 + 105);
    // A large downward drag stops with pane 2 at its minimum 90.
    drag({6000});
    EXPECT_EQ(splitter.Control2Size(), 90);
}

TEST_F(Splitter, SettingsRefuseValuesBelowTheirLimits)
{
    QSignalSpy spy(&splitter, &Resizer::propertyChanged);
    // 14 is under the lower limit of 15, so the earlier 45 stays.
    splitter.setSeparatorSize(14);
    EXPECT_EQ(splitter.SeparatorSize(), 45);
    splitter.setSeparatorSize(15);
    EXPECT_EQ(splitter.SeparatorSize(), 15);
    // With a 15-twip separator, pane 2 starts at 1215 + 15 = 1230.
    EXPECT_EQ(topOf(bottom), 1215 + 15);
    // 89 is under the lower limit of 90, so the value stays 90.
    splitter.setMinControlSize1(89);
    EXPECT_EQ(splitter.MinControlSize1(), 90);
    splitter.setMinControlSize1(200);
    EXPECT_EQ(splitter.MinControlSize1(), 200);
    EXPECT_EQ(spy.count(), 4) << "refused values are notified too";
}

TEST_F(Splitter, HidingAPaneLetsTheOtherFillTheArea)
{
    splitter.setControl1Visible(false);
    EXPECT_TRUE(top->isHidden());
    EXPECT_EQ(bottom->geometry(), splitter.rect());
    // Hiding pane 2 while pane 1 is hidden shows pane 1 again, so it fills the area.
    splitter.setControl2Visible(false);
    EXPECT_TRUE(splitter.Control1Visible()) << "one pane always stays";
    EXPECT_TRUE(bottom->isHidden());
    EXPECT_EQ(top->geometry(), splitter.rect());

    // Both shown again: the panes are split in half before the layout.
    splitter.setControl2Visible(true);
    // (4995 - 45) / 2 = 2475 twips for each pane.
    EXPECT_EQ(splitter.Control1Size(), (4995 - 45) / 2);
    EXPECT_FALSE(bottom->isHidden());
}

TEST_F(Splitter, InvertedControlsAndSizes)
{
    // Inverted, the bottom child becomes pane 1 and is laid out at the top.
    splitter.setInvertControls(true);
    EXPECT_EQ(splitter.pane(1), bottom);
    EXPECT_EQ(bottom->y(), 0);
    splitter.setMinControlSize1(300);
    PropertyBag bag;
    splitter.writeProperties(bag);
    EXPECT_EQ(bag.value(QStringLiteral("MinControlSize2")).toInt(), 300) << "the keys name the children";
    EXPECT_FALSE(bag.contains(QStringLiteral("MinControlSize1")));

    splitter.setInvertControls(false);
    // Control1Size keeps a value above the minimum as given and raises a smaller one to 90.
    splitter.setControl1Size(2000);
    EXPECT_EQ(splitter.Control1Size(), 2000);
    splitter.setControl1Size(10);
    EXPECT_EQ(splitter.Control1Size(), 90);
}

TEST_F(Splitter, ListViewPaneHidesItsBorder)
{
    // With the default orientation the panes lie side by side, as the right pane's x shows.
    Resizer sideBySide;
    sideBySide.setBorderStyle(0);
    auto *list = new QListView(&sideBySide);
    list->setGeometry(0, 0, TwipsToPx(1500), 10);
    auto *right = new QWidget(&sideBySide);
    sideBySide.resize(TwipsToPx(6000), TwipsToPx(3000));
    sideBySide.show();
    // The list view is shifted out by one pixel and made two pixels taller than the contents, so
    // its own frame lies outside the visible area.
    EXPECT_EQ(list->pos(), QPoint(-1, -1));
    EXPECT_EQ(list->height(), sideBySide.contentsRect().height() + 2);
    // The right pane starts at 1500 - 30 + 45 = 1515 twips.
    EXPECT_EQ(right->x(), TwipsToPx(1500 - 30 + 45));
}
