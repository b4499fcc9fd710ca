/*
 * Checks the main window held by the MainWindowTest fixture as `main`. It covers the captions and
 * order of its menus and twelve-button toolbar, and which entries start enabled. It checks that
 * the navigation tree's keys and captions follow the system's grades, classes, teachers, rooms and
 * groups. It checks what a node click, a panel link or a hover does to the shown pane, the move
 * log and the status bar. Undo and redo go through toolbar buttons 9 and 10 against entries that
 * SetKb puts in the move log, and the Qorvin run, set with setQorvinRun or left as is, is started
 * from button 12.
 */
#include "model/cellwrites.h"
#include "model/reclog.h"
#include "grid/resizer.h"
#include "mainwindowfixture.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "platform/runwindow.h"
#include "platform/widgets/qorvinform.h"
#include "views/kbts.h"
#include "views/kbview.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace velmora;
using test::clickNode;
using test::MainWindowTest;
using test::RecordingView;
using test::treeLines;

namespace {

// A menu as captions in order: "-" for a separator, "name>" before the items of a submenu;
// hidden items (the free recent-file entry) are left out.
QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions()) {
        // Invisible actions are dropped before the separator test, so a hidden separator adds
        // nothing either.
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            out << QStringLiteral("-");
        } else if (a->menu()) {
            // A submenu's items are flattened inline between its "name>" marker and a closing "<",
            // so one flat list still shows which items sit in which submenu.
            out << a->text() + QLatin1Char('>');
            out << captions(a->menu());
            out << QStringLiteral("<");
        } else {
            out << a->text();
        }
    }
    return out;
}

} // namespace

TEST_F(MainWindowTest, MenusCarryTheirCaptionsInOrder)
{
    QStringList bar;
    QList<QStringList> menus;
    // Each menu-bar action yields one caption in bar and one flattened list in menus, so menus[i]
    // belongs to bar[i].
    for (const QAction *a : main->menuBar()->actions()) {
        bar << a->text();
        menus << captions(a->menu());
    }
    EXPECT_EQ(bar, QStringList({"文件(&F)", "编辑(&E)", "数据(&D)", "查看(&V)", "帮助(&H)"}));
    // ASSERT rather than EXPECT, since indexing menus[0] to menus[4] below would run past a
    // shorter list.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0], QStringList({"新建", "打开", "保存", "另存为", "-", "导入设置", "导出设置", "-", "打印>",
                                     "所有班课表", "所有老师课表", "所有年级课表", "-", "全校总课表", "高级总课表", "<",
                                     "-", "退出"}));
    EXPECT_EQ(menus[1], QStringList({"撤消", "重复", "-", "清除自动课表", "清除所有课表", "-", "清除手工锁定标记",
                                     "清除所有特殊要求", "重置教师所属组"}));
    EXPECT_EQ(menus[2], QStringList({"年级管理", "班管理", "教师管理", "教室管理", "科目管理", "-", "系统设置"}));
    EXPECT_EQ(menus[3], QStringList({"全校总课表", "教师课表", "班课表"}));
    EXPECT_EQ(menus[4], QStringList({"如何使用", "关于"}));
}

TEST_F(MainWindowTest, ToolbarHasTwelveButtonsInOrder)
{
    QStringList texts;
    for (const QAction *a : main->Toolbar1()->actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({"打开", "保存", "教师", "年级", "班", "科目/组", "教室", "设置", "撤消", "重复",
                                  "合班课", "Qorvin"}));
    // toolbarButton is 1-based: button n is the toolbar action at index n - 1, so button 9 is 撤消,
    // 10 is 重复 and 12 is Qorvin, the numbers the other tests use.
    for (int button = 1; button <= 12; ++button)
        EXPECT_EQ(main->toolbarButton(button), main->Toolbar1()->actions()[button - 1]);
}

// Every entry has its job from the start, only undo and redo wait for the move log; an entry made
// unavailable is disabled until it is available again.
TEST_F(MainWindowTest, EntriesWithoutTheirJobAreDisabled)
{
    QStringList disabled;
    // Only menu commands are named here; the menu's undo and redo entries are left out, so those
    // two show up only as toolbar buttons 9 and 10.
    for (const char *name :
         {"Menu_F_New", "Menu_F_Open", "Menu_F_Save", "Menu_F_SaveAs", "Menu_F_InDat", "Menu_F_OutDat",
          "Menu_F_P_Ban", "Menu_F_P_Teacher", "Menu_F_P_Ljs", "Menu_F_P_All", "Menu_F_PrintAllGJ", "Menu_F_Exit",
          "Menu_E_ClearaAuto", "Menu_E_ClearAll", "Menu_E_ClearLock", "Menu_E_ClearTS", "Menu_E_RestTgp",
          "Menu_D_Lj", "Menu_D_Ban", "Menu_D_Tea", "Menu_D_Js", "Menu_D_Km", "Menu_D_System", "Menu_L_AllKB",
          "Menu_L_TeaKB", "Menu_L_BanKb", "Menu_H_HowtoUse", "Menu_H_About"}) {
        QAction *a = main->command(QString::fromUtf8(name));
        // A missing object name stops the test with that name rather than dereferencing a null
        // action.
        ASSERT_NE(a, nullptr) << name;
        if (!a->isEnabled())
            disabled << name;
    }
    for (int button = 1; button <= 12; ++button)
        if (!main->toolbarButton(button)->isEnabled())
            disabled << QString::number(button);
    // Menu names are collected before button numbers, so a result of exactly "9" and "10" means
    // every named menu command was enabled.
    EXPECT_EQ(disabled, QStringList({"9", "10"}))
        << "undo and redo wait for the move log";
    QAction *wizard = main->command(QStringLiteral("Menu_F_New"));
    // Turning the entry off and back on shows setAvailable drives isEnabled both ways.
    main->setAvailable(wizard, false);
    EXPECT_FALSE(wizard->isEnabled());
    main->setAvailable(wizard, true);
    EXPECT_TRUE(wizard->isEnabled());
}

TEST_F(MainWindowTest, TreeShowsTheSampleSystemCollapsedAndRebuildsInListOrder)
{
    // Each line is "key|caption", with a leading space for a child node. A class key joins its
    // grade and class names after the prefix while its caption holds the class name only, so the
    // two classes of 一年级 read 一班 and 二班.
    const QStringList sample({"Mlj一年级|一年级", " Sba一年级一班|一班", " Sba一年级二班|二班", "Mte|教师",
                              " SteOdrin|Odrin", " SteWemba|Wemba", " SteFesko|Fesko", " SteYunda|Yunda", "Mjs|教室",
                              " Sjs微机室|微机室", "Mgp|教学组", " Sgp语文|语文", " Sgp数学|数学", " Sgp音乐|音乐",
                              " Sgp电脑|电脑"});
    EXPECT_EQ(treeLines(*main), sample) << "the sample system shows in list order from the start";
    // A rebuild from the lists gives the same lines as at startup, with the grade collapsed, no
    // current item and the logo pane shown.
    WriteTreeview1();
    EXPECT_EQ(treeLines(*main), sample);
    // The title puts the school name between "Velmora--[" and "--]"; the empty-name case below
    // gives "Velmora--[--]".
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Velmora--[测试学校--]"));
    EXPECT_FALSE(main->node(QStringLiteral("Mlj一年级"))->isExpanded());
    EXPECT_EQ(main->TreeView1()->currentItem(), nullptr);
    EXPECT_EQ(main->shownPane(), main->PictLogo());
}

TEST_F(MainWindowTest, TreeOfAnEmptySystemHoldsTheThreeRoots)
{
    Sys().SchoolName.clear();
    // With only the sample's grade gone from the tree, the teacher, room and group roots stay even
    // though nothing is listed under them.
    ReSetSystem();
    EXPECT_EQ(treeLines(*main), QStringList({"Mte|教师", "Mjs|教室", "Mgp|教学组"}));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Velmora--[--]"));
}

TEST_F(MainWindowTest, TreeFollowsRenamesAndDeletions)
{
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    // Class 0 is 一年级一班, so after the rename its old key is gone and 一年级甲班 takes its place.
    RenameBan(0, QStringLiteral("甲班"));
    RenameTea(QStringLiteral("Odrin"), QStringLiteral("Olsen"));
    DelClassRom(QStringLiteral("微机室"));
    AddLj(QStringLiteral("二年级"));
    AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
    EXPECT_NE(main->node(QStringLiteral("Sba一年级三班")), nullptr);
    EXPECT_NE(main->node(QStringLiteral("Sba一年级甲班")), nullptr);
    EXPECT_EQ(main->node(QStringLiteral("Sba一年级一班")), nullptr);
    // A class of the same name in another grade gets its own node, because keys include the grade
    // name.
    EXPECT_EQ(main->node(QStringLiteral("Sba二年级一班"))->text(0), QStringLiteral("一班"));
    EXPECT_EQ(main->node(QStringLiteral("SteOlsen"))->text(0), QStringLiteral("Olsen"));
    EXPECT_EQ(main->node(QStringLiteral("Sjs微机室")), nullptr);
    // Index 4 counts the four roots already there: 一年级, 教师, 教室 and 教学组.
    EXPECT_EQ(main->TreeView1()->topLevelItem(4)->text(0), QStringLiteral("二年级"))
        << "a new grade goes after the existing top-level nodes";
    // Deleting a grade also drops the nodes of its classes.
    DelLj(QStringLiteral("一年级"));
    EXPECT_EQ(main->node(QStringLiteral("Sba一年级二班")), nullptr);
    EXPECT_EQ(main->node(QStringLiteral("Mlj一年级")), nullptr);
}

// A click on a node shows its view with the whole key, or the logo where no view applies, and
// empties the move log.
TEST_F(MainWindowTest, ClickOnANodeShowsItsViewAndEmptiesTheLog)
{
    auto *grade = new RecordingView;
    auto *gp = new RecordingView;
    // The grade and group slots get RecordingViews, whose shown key and rewrite count are read at
    // the end.
    main->setView(ViewSlot::Lj, grade);
    main->setView(ViewSlot::Gp, gp);
    main->resize(900, 600);
    main->show();

    struct Case {
        const char *key;
        QWidget *pane;
    };
    // The room node and the group node both show the view in the Gp slot, and the teacher root
    // shows the logo.
    const Case cases[] = {
        {"Sba一年级二班", main->view(ViewSlot::Ban)}, {"SteWemba", main->view(ViewSlot::Tea)},
        {"Sjs微机室", gp}, {"Sgp音乐", gp}, {"Mlj一年级", grade}, {"Mte", main->PictLogo()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Each case first seeds a status text and one log entry, with button 9 checked enabled, so
        // the click is seen emptying both.
        main->statusPanel()->setText(QStringLiteral("hint"));
        SetKb(0, 3, test::Row(0, QStringLiteral("语文")), false, false);
        ASSERT_TRUE(main->toolbarButton(9)->isEnabled());
        clickNode(*main, QString::fromUtf8(c.key));
        EXPECT_EQ(main->SelKey, QString::fromUtf8(c.key));
        EXPECT_EQ(main->shownPane(), c.pane);
        // qobject_cast yields null for a RecordingView or the logo, so czStr is checked on KbView
        // panes only.
        if (auto *v = qobject_cast<KbView *>(c.pane)) {
            EXPECT_EQ(v->czStr, QString::fromUtf8(c.key));
        }
        EXPECT_EQ(RecLog().Count(), 0);
        EXPECT_FALSE(main->toolbarButton(9)->isEnabled());
        EXPECT_TRUE(main->statusPanel()->text().isEmpty());
    }
    // The room case came before the group case, so the last key shown in gp is the group's; the
    // grade view was redrawn once, for its one click.
    EXPECT_EQ(gp->shown, QStringLiteral("Sgp音乐"));
    EXPECT_EQ(grade->rewrites, 1);
}

// Every view starts with room for a whole week above what goes with it, whatever its own design
// height (the room and subject-group view's is shorter than that pane).
TEST_F(MainWindowTest, EveryViewStartsWithTheSameGridPane)
{
    main->resize(1200, 900);
    main->show();
    // Each of the four view classes must report the same first-pane size after being shown at 1200
    // by 900.
    for (ViewSlot slot : {ViewSlot::Ban, ViewSlot::Tea, ViewSlot::Lj, ViewSlot::Gp}) {
        const TimetableView *v = main->view(slot);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->splitter()->Control1Size(), 6000) << v->metaObject()->className();
    }
}

// The slot-detail panel's links open a class's or teacher's view and select its node; the move log
// and the last clicked node stay.
TEST_F(MainWindowTest, PanelLinksShowTheNamedViewAndKeepTheLog)
{
    // SelKey and a one-entry log are set first, so it can be seen that neither link changes them,
    // while the tree's current item moves to the linked node.
    main->SelKey = QStringLiteral("Mte");
    RecLog().setDqPoint(0);
    SetKb(0, 16, test::Row(0, QStringLiteral("语文")), false, false);
    // A teacher name from a class view's panel opens the teacher view with key "Ste" plus the
    // name; a class's full name from a teacher view's panel gives "Sba" plus that name.
    emit main->view(ViewSlot::Ban)->panel()->showTeacherView(QStringLiteral("Odrin"));
    EXPECT_EQ(main->shownPane(), main->view(ViewSlot::Tea));
    EXPECT_EQ(main->view(ViewSlot::Tea)->czStr, QStringLiteral("SteOdrin"));
    EXPECT_EQ(main->TreeView1()->currentItem(), main->node(QStringLiteral("SteOdrin")));
    emit main->view(ViewSlot::Tea)->panel()->showClassView(QStringLiteral("一年级二班"));
    EXPECT_EQ(main->shownPane(), main->view(ViewSlot::Ban));
    EXPECT_EQ(main->view(ViewSlot::Ban)->czStr, QStringLiteral("Sba一年级二班"));
    EXPECT_EQ(main->TreeView1()->currentItem(), main->node(QStringLiteral("Sba一年级二班")));
    EXPECT_EQ(RecLog().Count(), 1);
    EXPECT_EQ(main->SelKey, QStringLiteral("Mte"));
}

// The views pass the hover over a cell on to the status bar.
TEST_F(MainWindowTest, HoverInAViewShowsTheSwapHint)
{
    Sys().CurNjs = 16;
    // A non-negative first argument puts a hint in the status bar, and -1 clears it, whichever
    // view sends it.
    emit main->view(ViewSlot::Ban)->KBmove(0, 30);
    EXPECT_FALSE(main->statusPanel()->text().isEmpty());
    emit main->view(ViewSlot::Tea)->KBmove(-1, 30);
    EXPECT_TRUE(main->statusPanel()->text().isEmpty());
}

TEST_F(MainWindowTest, RightClickPicksTheNodeButKeepsTheView)
{
    TimetableView *ban = main->view(ViewSlot::Ban);
    main->resize(900, 600);
    main->show();
    clickNode(*main, QStringLiteral("Sba一年级一班"));
    // A right click updates SelKey only; the current item and the pane stay those of the earlier
    // left click.
    clickNode(*main, QStringLiteral("SteFesko"), Qt::RightButton);
    EXPECT_EQ(main->SelKey, QStringLiteral("SteFesko"));
    EXPECT_EQ(main->shownPane(), ban);
    EXPECT_EQ(main->TreeView1()->currentItem(), main->node(QStringLiteral("Sba一年级一班")));
}

TEST_F(MainWindowTest, RebuildShowsTheLogo)
{
    TimetableView *ban = main->view(ViewSlot::Ban);
    main->resize(900, 600);
    main->show();
    clickNode(*main, QStringLiteral("Sba一年级一班"));
    ASSERT_EQ(main->shownPane(), ban);
    // The rebuild drops back to the logo but keeps SelKey from the last click.
    WriteTreeview1();
    EXPECT_EQ(main->shownPane(), main->PictLogo());
    EXPECT_EQ(main->SelKey, QStringLiteral("Sba一年级一班"));
}

TEST_F(MainWindowTest, UndoAndRedoFollowTheMoveLogAndRedrawTheClickedView)
{
    auto *ban = new RecordingView;
    main->setView(ViewSlot::Ban, ban);
    // SelKey on class 0's node is what makes undo and redo redraw the Ban slot view.
    main->SelKey = QStringLiteral("Sba一年级一班");
    QAction *undo = main->toolbarButton(9);
    QAction *redo = main->toolbarButton(10);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    const int chinese = test::Row(0, QStringLiteral("语文"));
    // From an empty log at point 0, one SetKb leaves one undoable entry and nothing to redo.
    RecLog().setDqPoint(0);
    SetKb(0, 3, chinese, false, false);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(main->command(QStringLiteral("Menu_E_UnDo"))->isEnabled());

    // Undo clears slot 3 of class 0 and flips the two buttons; redo from the menu entry writes 语文
    // back and flips them again, and each step adds one rewrite.
    undo->trigger();
    EXPECT_EQ(Sys().BanList[0].kb[3].km, QString());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(ban->rewrites, 1);

    main->command(QStringLiteral("Menu_E_ReDo"))->trigger();
    EXPECT_EQ(Sys().BanList[0].kb[3].km, QStringLiteral("语文"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(ban->rewrites, 2);

    main->SelKey = QStringLiteral("Sjs微机室");
    // Undo still runs with a room node selected, but the class view's rewrite count stays at 2.
    undo->trigger();
    EXPECT_EQ(ban->rewrites, 2) << "a room node redraws nothing";
}

// While the run lets the event loop run, no command of the program may act: the main window's
// menus, toolbar, tree and views are disabled, so are its other windows, and it cannot be closed.
TEST_F(MainWindowTest, ARunBlocksEveryOtherCommandUntilItEnds)
{
    // A second window owned by main shows that the run disables the program's other windows too.
    auto *other = new QDialog(main.get());
    other->show();
    main->show();
    int runs = 0;
    QStringList enabledDuringRun;
    // Starts true, so the final EXPECT_FALSE passes only if the close tried inside the run
    // returned false.
    bool closedDuringRun = true;
    main->setQorvinRun([&](RunWindow &w) {
        ++runs;
        w.announce(QStringLiteral("正在安排预设课程..."));
        // The menus, the toolbar and the recent files; the views' own menus sit in disabled widgets.
        for (QAction *a : main->findChildren<QAction *>())
            if (a->isEnabled()
                && (a->objectName().startsWith(QLatin1String("Menu_"))
                    || a->objectName().startsWith(QLatin1String("Toolbar1_"))))
                enabledDuringRun << a->objectName();
        if (main->TreeView1()->isEnabled())
            enabledDuringRun << QStringLiteral("tree");
        if (main->view(ViewSlot::Ban)->isEnabled())
            enabledDuringRun << QStringLiteral("class view");
        if (other->isEnabled())
            enabledDuringRun << QStringLiteral("other window");
        // A second run, Open and close are each tried during the run. A run count of 1, no file
        // dialog asked and no question afterwards show all three were refused rather than queued.
        main->Toolbar1_ButtonClick(12);
        main->Menu_F_Open_Click();
        closedDuringRun = main->close();
        // The run's own window stays usable while everything else is disabled.
        EXPECT_TRUE(main->qorvinForm()->isEnabled());
    });
    main->toolbarButton(12)->trigger();

    EXPECT_EQ(runs, 1) << "a second run must not start";
    EXPECT_EQ(enabledDuringRun, QStringList());
    EXPECT_FALSE(closedDuringRun);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(test::services().questions.isEmpty());
    // Afterwards each blocked part is enabled again except button 9, which was unavailable before
    // the run and keeps that state.
    EXPECT_TRUE(main->TreeView1()->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    EXPECT_TRUE(main->command(QStringLiteral("Menu_F_Open"))->isEnabled());
    EXPECT_TRUE(main->toolbarButton(12)->isEnabled());
    EXPECT_TRUE(main->command(QStringLiteral("Menu_F_New"))->isEnabled());
    EXPECT_FALSE(main->toolbarButton(9)->isEnabled()) << "an unavailable entry stays so after the run";
    EXPECT_FALSE(main->running());
}

// The run's window of an earlier run is reused while it is open and made anew once it was closed.
TEST_F(MainWindowTest, RunWindowIsReusedWhileOpen)
{
    // Each scripted run adds one announcement line. Reusing the open form makes its count 2, while
    // closing it first gives a new form holding 1 line.
    main->setQorvinRun([](RunWindow &w) { w.announce(QStringLiteral("Qorvin结束。")); });
    main->Toolbar1_ButtonClick(12);
    QorvinForm *first = main->qorvinForm();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    main->Toolbar1_ButtonClick(12);
    EXPECT_EQ(main->qorvinForm(), first);
    EXPECT_EQ(first->List1()->count(), 2);
    first->close();
    main->Toolbar1_ButtonClick(12);
    ASSERT_NE(main->qorvinForm(), nullptr);
    EXPECT_EQ(main->qorvinForm()->List1()->count(), 1);
}

// The toolbar's run schedules the whole school in its window and leaves no undo history.
TEST_F(MainWindowTest, QorvinButtonRunsTheWholeSchool)
{
    // A log entry is written before the unscripted run. Afterwards the log is empty but still open
    // and undo is disabled, so nothing before the run can be taken back.
    RecLog().setDqPoint(0);
    SetKb(0, 16, test::Row(0, QStringLiteral("语文")), false, false);
    ASSERT_TRUE(main->toolbarButton(9)->isEnabled());
    main->toolbarButton(12)->trigger();

    QorvinForm *form = main->qorvinForm();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->List1()->count(), 2);
    // The end announcement is the second-to-last list line.
    EXPECT_EQ(form->List1()->item(form->List1()->count() - 2)->text(), QStringLiteral("Qorvin结束。"));
    EXPECT_TRUE(form->Label1()->text().startsWith(QStringLiteral("Qorvin完毕！")));
    EXPECT_FALSE(form->Text1()->toPlainText().isEmpty());
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_FALSE(main->toolbarButton(9)->isEnabled());
    int placed = 0;
    // Counts the cells of class 1 that got a subject, to show that the run placed lessons in
    // another class too.
    for (const Cell &c : Sys().BanList[1].kb)
        placed += c.km.isEmpty() ? 0 : 1;
    EXPECT_GT(placed, 0);
}
