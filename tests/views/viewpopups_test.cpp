/*
 * Drives a class timetable view through its pop-ups: a right click on a cell opens the grid's
 * context menu, whose Clear action empties that cell and adds one record to the log. Signals from
 * the grid title and from the side panel open ShowKB windows. Before each test the fixture loads
 * the sample system, writes 语文 into both weeks of one slot, clears the record log and then points
 * the view at class 0 by its key and redraws it.
 */
#include "grid/kbgrid.h"
#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "views/bankb.h"
#include "views/kbgridmenu.h"
#include "views/kbts.h"
#include "views/showkb.h"
#include "views/teakb.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }

// The sample system with 语文 in class 0 on Monday, period 1, in both weeks.
class ViewPopUps : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        c = Slot(1, 1, 0);
        SetKb(0, c, Row(0, text("语文")), false, true);
        SetKb(0, c + 1, Row(0, text("语文")), false, true);
        // Cleared after the two setup writes, so the count checked at the end reflects only the
        // menu's action.
        RecLog().Clear();
        view.czStr = text("Sba一年级一班");
        view.ReWrite();
    }

    BanKB view;
    int c = 0;
};

TEST_F(ViewPopUps, ARightClickOnACellOpensItsMenu)
{
    view.grid()->clickWeekButton(2); // week 1 of the cycle alone
    // A press and a release at the same point with the right button make up the click that opens
    // the menu for cell c.
    view.grid()->interaction().cellDown(c, Qt::RightButton, QPoint(5, 5));
    view.grid()->interaction().cellUp(c, Qt::RightButton, QPoint(5, 5));
    KBGridMenu *menu = view.gridMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Menu_R()->isVisible());
    EXPECT_EQ(menu->MenuCell(), c);
    EXPECT_TRUE(menu->Menu_R_Clear()->isEnabled());
    menu->Menu_R()->close();

    // Triggering the action runs the clear for the menu's cell, so the log count rises from zero
    // to one.
    menu->Menu_R_Clear()->trigger();
    EXPECT_EQ(Sys().BanList[0].kb[c].km, QString());
    EXPECT_EQ(Sys().BanList[0].kb[c + 1].km, text("语文")) << "the other week is not in scope";
    EXPECT_EQ(RecLog().Count(), 1);
}

TEST_F(ViewPopUps, TheGridsTitleAndThePanelsLinksOpenPopUps)
{
    emit view.grid()->titleClicked(-1, 0);
    const QList<ShowKB *> fromGrid = view.grid()->findChildren<ShowKB *>();
    ASSERT_EQ(fromGrid.size(), 1);
    EXPECT_EQ(fromGrid[0]->windowTitle(), text("一年级一班的课表"));
    EXPECT_TRUE(fromGrid[0]->isVisible());
    // The window is deleted when the user closes it.
    EXPECT_TRUE(fromGrid[0]->testAttribute(Qt::WA_DeleteOnClose));

    const int wemba = FindTea(text("Wemba"));
    emit view.panel()->popUpTeacher(wemba);
    // Two emissions for one teacher give two separate windows, both children of the panel.
    emit view.panel()->popUpTeacher(wemba);
    const QList<ShowKB *> fromPanel = view.panel()->findChildren<ShowKB *>();
    ASSERT_EQ(fromPanel.size(), 2) << "a new window on every click";
    EXPECT_EQ(fromPanel[0]->windowTitle(), text("Wemba的课表"));
    EXPECT_EQ(fromPanel[0]->DispZou, -1);

    // The class link reuses one window.
    emit view.panel()->popUpClass(1);
    // Shared returns the one window that class links reuse; its title follows the last class asked
    // for.
    ShowKB *shared = ShowKB::Shared(&view);
    EXPECT_EQ(shared->windowTitle(), text("一年级二班的课表"));
    emit view.panel()->popUpClass(0);
    EXPECT_EQ(ShowKB::Shared(&view), shared);
    EXPECT_EQ(shared->windowTitle(), text("一年级一班的课表"));
    EXPECT_TRUE(shared->isVisible());
}

} // namespace
} // namespace velmora
