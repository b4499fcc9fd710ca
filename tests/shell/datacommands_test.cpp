/*
 * Drives the main window's system-settings command and checks the SystemSet dialog it opens, which
 * is modeless and parented to the window. The first test shows that triggering the command a
 * second time, from toolbar button 8, brings back the same dialog with its unsaved text. The
 * second shows that confirming with Command(1) trims the term name into the window title and
 * rewrites the shown view once. It also shows that a later opening reads the committed term back.
 */
#include "dialogs/systemset.h"
#include "mainwindowfixture.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "views/kbview.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace velmora;
using test::MainWindowTest;
using test::RecordingView;

namespace {

TEST_F(MainWindowTest, SettingsOpenFromTheMenuAndTheToolbarOnceAtATime)
{
    ASSERT_TRUE(main->command(QStringLiteral("Menu_D_System"))->isEnabled());
    // The toolbar button must be enabled as well as the menu action, because the test reaches the
    // dialog through both routes.
    ASSERT_TRUE(main->toolbarButton(8)->isEnabled());
    main->command(QStringLiteral("Menu_D_System"))->trigger();
    SystemSet *dialog = main->systemSet();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), main.get());

    dialog->Text3()->setText(QStringLiteral("未保存"));
    main->toolbarButton(8)->trigger();
    EXPECT_EQ(main->systemSet(), dialog);
    EXPECT_EQ(dialog->Text3()->text(), QStringLiteral("未保存")) << "brought forward with its edits";
}

TEST_F(MainWindowTest, ACommitRenamesTheWindowAndRedrawsTheView)
{
    auto *view = new RecordingView;
    main->setView(ViewSlot::Ban, view);
    main->showView(ViewSlot::Ban, QStringLiteral("Sba一年级一班"));
    // The rewrite count is taken before the commit, so the check after 确定 proves exactly one
    // redraw and no more.
    const int before = view->rewrites;
    main->Menu_D_System_Click();
    SystemSet *dialog = main->systemSet();
    // The spaces around the term name check that the commit trims it: the title ends in "--第二学期]"
    // and the reopened dialog shows no spaces either.
    dialog->Text3()->setText(QStringLiteral("  第二学期 "));
    dialog->Command(1)->click();
    EXPECT_EQ(main->windowTitle(), ApplicationTitle() + QStringLiteral("--[") + Sys().SchoolName
                                       + QStringLiteral("--第二学期]"));
    EXPECT_EQ(view->rewrites, before + 1);
    EXPECT_EQ(view->shown, QStringLiteral("Sba一年级一班"));

    // The dialog is gone after 确定; the next opening starts from the timetable system again.
    QApplication::processEvents();
    main->Menu_D_System_Click();
    EXPECT_NE(main->systemSet(), nullptr);
    EXPECT_EQ(main->systemSet()->Text3()->text(), QStringLiteral("第二学期"));
}

} // namespace
