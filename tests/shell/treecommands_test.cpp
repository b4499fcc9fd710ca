/*
 * Drives the main window's tree pop-up menu, the class dialog in its modeless and modal openings,
 * the View menu lookups and the tree's type-ahead. After each command the tests check the
 * timetable, the move log, the tree and the shown pane. The TreeCommands fixture shows a sized
 * main window. popUp right-clicks a node and reads the visible entries of Menu_Right. run picks a
 * node that way and then triggers a named command, so the command acts on the node just
 * right-clicked. Dialog openings are caught with setTreeDialog callbacks or WhenModal, and
 * questions and typed input come from the scripted services.
 */
#include "mainwindowfixture.h"
#include "dialogs/setban.h"
#include "grid/kbgrid.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "shell/treemenu.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/kbview.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace velmora;
using test::clickNode;
using test::RecordingView;
using test::services;

namespace {

// Each test starts from the fixture's sample timetable with the main window shown at 900×600, so
// mouse clicks and key presses reach real, visible widgets.
class TreeCommands : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main->resize(900, 600);
        main->show();
    }
    void TearDown() override
    {
        // Hidden before the base teardown so a pop-up left open by a failed check does not outlive
        // the window that owns it.
        main->Menu_Right()->hide();
        MainWindowTest::TearDown();
    }

    // Right-clicks the node and returns the captions of the entries the pop-up shows, "(off)"
    // after a disabled one.
    QStringList popUp(const QString &key)
    {
        // A right click picks the node and opens Menu_Right for it; only the visible entries are
        // listed, in menu order.
        clickNode(*main, key, Qt::RightButton);
        QStringList shown;
        for (const QAction *a : main->Menu_Right()->actions())
            if (a->isVisible())
                shown << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(off)"));
        // Closed again so the command that follows runs with no pop-up open.
        main->Menu_Right()->hide();
        return shown;
    }
    // Commands are looked up by their object names, such as "Menu_R_Del", not by their captions.
    void trigger(const char *name) { main->command(QString::fromLatin1(name))->trigger(); }
    // Picks the node and runs one of its pop-up entries.
    void run(const QString &key, const char *name)
    {
        // Called for its effect of picking the node; the list of entries is dropped.
        popUp(key);
        trigger(name);
    }
    QStringList subjectNames() const
    {
        QStringList names;
        for (const SubjectGroup &g : Sys().GpList)
            names << g.name;
        return names;
    }
    // Counts the cells of the class that hold any subject, locked or not; -1 or an out-of-range
    // class is not guarded.
    int filledCells(int ban) const
    {
        int n = 0;
        for (const Cell &c : Sys().BanList[ban].kb)
            n += c.km.isEmpty() ? 0 : 1;
        return n;
    }
};

} // namespace

// 班管理, toolbar button 5 and 设置班属性 on a class node show the one class dialog without blocking,
// owned by the main window.
TEST_F(TreeCommands, TheClassDialogOpensWithoutBlocking)
{
    // The static SetBan::ban chooses the class that the menu opening shows.
    SetBan::ban = 1;
    trigger("Menu_D_Ban");
    QPointer<SetBan> shown = SetBan::modelessInstance();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->editedBan(), 1);
    EXPECT_EQ(shown->parentWidget(), main.get());
    EXPECT_FALSE(shown->isModal());
    shown->close();
    // Posted deletions run here, so the QPointer turning null proves that closing the modeless
    // dialog deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(shown);

    // The class of the dialog's last use.
    main->toolbarButton(5)->trigger();
    // The toolbar button reopens the class left in SetBan::ban, which is still 1.
    shown = SetBan::modelessInstance();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->editedBan(), 1);
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(popUp(QStringLiteral("Sba一年级一班")), QStringList({"课表", "Qorvin", "删除", "清空课表", "设置班属性"}));
    run(QStringLiteral("Sba一年级一班"), "Menu_R_Set");
    shown = SetBan::modelessInstance();
    ASSERT_TRUE(shown);
    // Opened from a node, the dialog edits that node's class, whatever SetBan::ban holds.
    EXPECT_EQ(shown->editedBan(), 0);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("设置一年级一班"));
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class grid's 设置 shows the dialog of its class modal and without an owner, then the grid
// shows what the dialog saved.
TEST_F(TreeCommands, TheClassGridsSettingsOpenTheClassDialogModal)
{
    clickNode(*main, QStringLiteral("Sba一年级二班"));
    // Clicking the node shows the class view, whose grid holds the 设置 button.
    KBGrid *grid = qobject_cast<KbView *>(main->view(ViewSlot::Ban))->grid();
    auto *settings = grid->findChild<QPushButton *>(QStringLiteral("Command2_5"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isEnabled());
    // Set to a class other than the grid's, so the check on editedBan below shows that the grid
    // passes its own class 1.
    SetBan::ban = 0;
    bool shown = false;
    // The callback runs once the modal dialog is showing; it edits the short name and presses 确定
    // (Command 1), which saves and closes.
    test::WhenModal<SetBan>([&shown](SetBan &d) {
        shown = true;
        EXPECT_EQ(d.editedBan(), 1);
        EXPECT_EQ(d.parentWidget(), nullptr);
        d.Text2()->setText(QStringLiteral("乙"));
        d.Command(1)->click();
    });
    settings->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Sys().BanList[1].shortName, QStringLiteral("乙"));
    // The modal opening leaves no modeless dialog behind.
    EXPECT_EQ(SetBan::modelessInstance(), nullptr);
}

TEST_F(TreeCommands, PopUpEntriesAndCaptionsPerKindOfNode)
{
    struct Case {
        const char *key;
        QStringList shown;
    };
    // As the program is today: every kind of timetable has its view.
    const Case cases[] = {
        {"Mte", {"新建教师"}},
        {"SteWemba", {"课表", "删除", "设置教师属性"}},
        {"Mlj一年级", {"课表", "新建班", "删除", "清空课表", "设置年级属性"}},
        {"Sba一年级一班", {"课表", "Qorvin", "删除", "清空课表", "设置班属性"}},
        {"Mgp", {"增加科目/组"}},
        {"Mjs", {"新建教室"}},
        {"Sjs微机室", {"课表", "删除", "设置教室属性"}},
        {"Sgp数学", {"课表", "删除", "设置科目/组的属性"}},
    };
    // The key is passed in the failure message, so a failing case names its node.
    for (const Case &c : cases)
        EXPECT_EQ(popUp(QString::fromUtf8(c.key)), c.shown) << c.key;
    // Right clicks only open the pop-up; they never select a tree item or change the right pane.
    EXPECT_EQ(main->TreeView1()->currentItem(), nullptr) << "the tree's selection does not change";
    EXPECT_EQ(main->shownPane(), main->PictLogo());
}

TEST_F(TreeCommands, DialogsOpenWithTheRecordOfTheNode)
{
    QStringList opened;
    const TreeDialog dialogs[] = {TreeDialog::NewBan,      TreeDialog::NewTeacher, TreeDialog::SetBan,
                                  TreeDialog::SetTea,      TreeDialog::SetClassRom, TreeDialog::SetGroup,
                                  TreeDialog::SetLj};
    // Each dialog is replaced by a callback that records the dialog's enum value, the record index
    // and the name it receives, so one opening yields one line such as "2 1 一年级二班".
    for (TreeDialog d : dialogs)
        main->setTreeDialog(d, [&opened, d](int index, const QString &name) {
            opened << QStringLiteral("%1 %2 %3").arg(int(d)).arg(index).arg(name);
        });
    main->setView(ViewSlot::Lj, new RecordingView);
    main->setView(ViewSlot::Gp, new RecordingView);
    AddGp(QStringLiteral("数学"), QString(), 0, false); // an existing name: no second record
    // The new teacher ends up at index 4, which the "3 4 王明" case expects.
    AddTea(QStringLiteral("王明"), QString());

    EXPECT_EQ(popUp(QStringLiteral("Mlj一年级")), QStringList({"课表", "新建班", "删除", "清空课表", "设置年级属性"}));
    EXPECT_EQ(popUp(QStringLiteral("Sgp数学")), QStringList({"课表", "删除", "设置科目/组的属性"}));

    struct Case {
        const char *key;
        const char *entry;
        QString expected;
    };
    // The two "new" dialogs receive -1 as their index; adding under a grade passes that grade's
    // name, and adding a teacher passes an empty name.
    const Case cases[] = {
        {"Mlj一年级", "Menu_R_Add", QStringLiteral("0 -1 一年级")},
        {"Mte", "Menu_R_Add", QStringLiteral("1 -1 ")},
        {"Sba一年级二班", "Menu_R_Set", QStringLiteral("2 1 一年级二班")},
        {"Ste王明", "Menu_R_Set", QStringLiteral("3 4 王明")},
        {"Sjs微机室", "Menu_R_Set", QStringLiteral("4 0 微机室")},
        {"Sgp数学", "Menu_R_Set", QStringLiteral("5 %1 数学").arg(FindGp(QStringLiteral("数学")))},
        {"Mlj一年级", "Menu_R_Set", QStringLiteral("6 0 一年级")},
    };
    for (const Case &c : cases) {
        opened.clear();
        run(QString::fromUtf8(c.key), c.entry);
        EXPECT_EQ(opened, QStringList{c.expected}) << c.key << " " << c.entry;
    }
}

TEST_F(TreeCommands, AddRoomsAndSubjectsTypedWithBars)
{
    // Three inputs for the three prompts below: the bars split the first into names, spaces are
    // trimmed and empty pieces dropped; the empty second answer cancels; the third lists rooms.
    services().inputs = {QStringLiteral("  物理 || 化学 "), QString(), QStringLiteral("实验室|语音室|微机室")};
    run(QStringLiteral("Mgp"), "Menu_R_Add");
    // The input boxes have no default text.
    EXPECT_EQ(services().inputPrompts, QStringList{QStringLiteral("请输入新科目或者组的名字（多个名字间用\"|\"分开）：|")});
    // The sample has four subjects, so the new ones follow at indices 4 and 5, each made a subject
    // of kind 0.
    EXPECT_EQ(subjectNames().mid(4), QStringList({"物理", "化学"}));
    const SubjectGroup &physics = Sys().GpList[FindGp(QStringLiteral("物理"))];
    EXPECT_TRUE(physics.isKm);
    EXPECT_EQ(physics.kmKind, 0);
    QStringList lines = test::treeLines(*main);
    // The new subjects are appended as the last two tree lines, under the subject root.
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({" Sgp物理|物理", " Sgp化学|化学"}));

    run(QStringLiteral("Mgp"), "Menu_R_Add"); // cancelled
    // An empty answer adds nothing, so the count stays at the four sample subjects plus the two
    // new ones.
    EXPECT_EQ(Sys().GpList.size(), 6);

    run(QStringLiteral("Mjs"), "Menu_R_Add");
    EXPECT_EQ(services().inputPrompts.last(), QStringLiteral("请输入新教室的名字（多个名字间用\"|\"分开）：|"));
    QStringList rooms;
    for (const Room &r : Sys().ClassRomList)
        rooms << r.name;
    // Names already present are skipped, while new names keep their typed order.
    EXPECT_EQ(rooms, QStringList({"微机室", "实验室", "语音室"})) << "an existing room is not added again";
    EXPECT_NE(main->node(QStringLiteral("Sjs语音室")), nullptr);
}

TEST_F(TreeCommands, DeletingASubjectAsksFirst)
{
    clickNode(*main, QStringLiteral("Sba一年级一班"));
    // The single No answer declines the confirmation, so the subject must survive in the classes
    // and in the tree.
    services().answers = {Answer::No};
    run(QStringLiteral("Sgp音乐"), "Menu_R_Del");
    EXPECT_EQ(services().questions, QStringList{QStringLiteral("所有班的这门课程都会被删除，是否继续？")});
    EXPECT_GE(GetBanKmIndex(0, QStringLiteral("音乐")), 0);
    EXPECT_NE(main->node(QStringLiteral("Sgp音乐")), nullptr);
    EXPECT_EQ(main->shownPane(), main->PictLogo()) << "only the right pane changed";

    services().answers = {Answer::Yes};
    run(QStringLiteral("Sgp音乐"), "Menu_R_Del");
    // Confirming removes the subject from every class, checked here for both sample classes, and
    // removes its tree node.
    EXPECT_LT(GetBanKmIndex(0, QStringLiteral("音乐")), 0);
    EXPECT_LT(GetBanKmIndex(1, QStringLiteral("音乐")), 0);
    EXPECT_EQ(main->node(QStringLiteral("Sgp音乐")), nullptr);
}

TEST_F(TreeCommands, DeletingOtherNodesAsksNothing)
{
    // Teachers, rooms and classes are deleted without any confirmation; the check on questions
    // below covers these commands too.
    run(QStringLiteral("SteFesko"), "Menu_R_Del");
    EXPECT_LT(FindTea(QStringLiteral("Fesko")), 0);
    run(QStringLiteral("Sjs微机室"), "Menu_R_Del");
    EXPECT_LT(FindClassRom(QStringLiteral("微机室")), 0);
    run(QStringLiteral("Sba一年级二班"), "Menu_R_Del");
    EXPECT_LT(FindBan(QStringLiteral("一年级二班")), 0);

    clickNode(*main, QStringLiteral("Sba一年级一班"));
    // Deleting a grade also deletes its classes and their tree nodes, and the right pane falls
    // back to the logo.
    run(QStringLiteral("Mlj一年级"), "Menu_R_Del");
    EXPECT_LT(FindLj(QStringLiteral("一年级")), 0);
    EXPECT_LT(FindBan(QStringLiteral("一年级一班")), 0);
    EXPECT_EQ(main->node(QStringLiteral("Mlj一年级")), nullptr);
    EXPECT_EQ(main->node(QStringLiteral("Sba一年级一班")), nullptr);
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(main->shownPane(), main->PictLogo());
    // With the only grade gone, the teacher root becomes the first line of the tree.
    EXPECT_EQ(test::treeLines(*main).first(), QStringLiteral("Mte|教师"));
}

TEST_F(TreeCommands, ClearingAGradeClearsItsClassesOnly)
{
    // A second grade with one class, so clearing 一年级 can be seen to leave other grades alone.
    AddLj(QStringLiteral("二年级"));
    AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
    const int other = FindBan(QStringLiteral("二年级一班"));
    AddBanKm(other, QStringLiteral("语文"), QString());
    // One lesson a class, on different days: Odrin teaches 语文 in both classes of 一年级.
    const int classes[] = {0, 1, other};
    for (int i = 0; i < 3; ++i)
        SetKb(classes[i], test::Slot(1, 1 + i, 0), GetBanKmIndex(classes[i], QStringLiteral("语文")), false, true);
    // A locked lesson stays.
    Sys().BanList[1].kb[test::Slot(1, 2, 0)].locked = true;
    // RecordingView counts its redraws, so the test can see that clearing redraws the class on
    // screen exactly once.
    auto *shown = new RecordingView;
    main->setView(ViewSlot::Ban, shown);
    clickNode(*main, QStringLiteral("Sba一年级一班"));
    // One move is logged after the log point is reset; its count must survive the clearing below.
    RecLog().setDqPoint(0);
    SetKb(0, test::Slot(2, 2, 0), GetBanKmIndex(0, QStringLiteral("数学")), false, false);
    const int logged = RecLog().Count();
    const int rewrites = shown->rewrites;

    run(QStringLiteral("Mlj一年级"), "Menu_R_ClearKb");
    EXPECT_EQ(filledCells(0), 0);
    // Class 1 keeps only its locked lesson, and class `other` in the second grade keeps its
    // lesson.
    EXPECT_EQ(filledCells(1), 1);
    EXPECT_EQ(filledCells(other), 1);
    EXPECT_EQ(RecLog().Count(), logged) << "the move log is not touched";
    EXPECT_EQ(shown->rewrites, rewrites + 1) << "the class on screen is drawn again";
    EXPECT_TRUE(services().questions.isEmpty());

    // A class node's 清空课表 clears that class alone, without asking.
    run(QStringLiteral("Sba二年级一班"), "Menu_R_ClearKb");
    EXPECT_EQ(filledCells(other), 0);
}

TEST_F(TreeCommands, QorvinSchedulesTheClassAndShowsIt)
{
    RecLog().setDqPoint(0);
    // A logged move in class 1 before running; the count of 0 after the run means the Qorvin
    // command empties the move log.
    SetKb(1, test::Slot(1, 1, 0), GetBanKmIndex(1, QStringLiteral("语文")), false, false);
    run(QStringLiteral("Sba一年级二班"), "Menu_R_Qorvin");
    // The run fills at least 15 cells of the class picked and none of class 0.
    EXPECT_GE(filledCells(1), 15);
    EXPECT_EQ(filledCells(0), 0);
    EXPECT_EQ(main->shownPane(), main->view(ViewSlot::Ban));
    EXPECT_EQ(main->view(ViewSlot::Ban)->czStr, QStringLiteral("Sba一年级二班"));
    EXPECT_EQ(RecLog().Count(), 0);
}

TEST_F(TreeCommands, ViewMenuFindsTeachersAndClassesByWhatIsTyped)
{
    AddTea(QStringLiteral("王明"), QStringLiteral("wm"));
    SetBanShortName(1, QStringLiteral("5"));
    // SelKey must still be "Mjs" at the end: showing a view from the View menu does not change it.
    main->SelKey = QStringLiteral("Mjs");
    RecLog().setDqPoint(0);
    SetKb(0, test::Slot(1, 1, 0), GetBanKmIndex(0, QStringLiteral("语文")), false, false);

    struct Case {
        const char *entry;
        QString typed;
        QString shown; // the key of the view shown; "" = nothing happens
    };
    // Teacher lookups match a pinyin code after trimming, where " fsk " finds Fesko but "FSK" and
    // "Fesko" do not, or a whole name such as 王明. Class lookups match a whole name or the
    // "grade.class" short form, as with "一.5" using the short name 5 set above.
    const Case cases[] = {
        {"Menu_L_TeaKB", QStringLiteral(" fsk "), QStringLiteral("SteFesko")},
        {"Menu_L_TeaKB", QStringLiteral("王明"), QStringLiteral("Ste王明")},
        {"Menu_L_TeaKB", QStringLiteral("FSK"), QString()},
        {"Menu_L_TeaKB", QStringLiteral("Fesko"), QString()},
        {"Menu_L_TeaKB", QString(), QString()},
        {"Menu_L_BanKb", QStringLiteral("一年级一班"), QStringLiteral("Sba一年级一班")},
        {"Menu_L_BanKb", QStringLiteral("一.5"), QStringLiteral("Sba一年级二班")},
        {"Menu_L_BanKb", QStringLiteral("一.一"), QStringLiteral("Sba一年级一班")},
        {"Menu_L_BanKb", QStringLiteral("一年级.5"), QString()},
        {"Menu_L_BanKb", QStringLiteral("二年级一班"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts from the logo, so a lookup that finds nothing leaves the logo showing.
        main->showLogo();
        services().inputs = {c.typed};
        trigger(c.entry);
        if (c.shown.isEmpty()) {
            EXPECT_EQ(main->shownPane(), main->PictLogo());
            continue;
        }
        auto *v = qobject_cast<KbView *>(main->shownPane());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->czStr, c.shown);
        // A found view also moves the tree's current item to its node.
        EXPECT_EQ(main->TreeView1()->currentItem(), main->node(c.shown));
    }
    EXPECT_EQ(services().inputPrompts.first(), QStringLiteral("请输入教师姓名或者拼音码：|"));
    EXPECT_EQ(services().inputPrompts.last(), QStringLiteral("请输入班级的名称或者简称（如“2006级3班”、“6.5”）：|"));
    EXPECT_EQ(main->SelKey, QStringLiteral("Mjs"));
    EXPECT_EQ(RecLog().Count(), 1) << "the View menu keeps the move log";
}

TEST_F(TreeCommands, WholeSchoolNeedsTheGradeView)
{
    QAction *all = main->command(QStringLiteral("Menu_L_AllKB"));
    EXPECT_TRUE(all->isEnabled());
    main->setView(ViewSlot::Lj, nullptr);
    EXPECT_FALSE(all->isEnabled());
    auto *grade = new RecordingView;
    grade->czStr = QStringLiteral("Mlj一年级");
    main->setView(ViewSlot::Lj, grade);
    EXPECT_TRUE(all->isEnabled());
    all->trigger();
    EXPECT_EQ(main->shownPane(), grade);
    EXPECT_EQ(grade->shown, QString());
}

TEST_F(TreeCommands, TypedPinyinSelectsATeacherAndEnterShowsIt)
{
    AddTea(QStringLiteral("王明"), QStringLiteral("wmi"));
    QTreeWidget *tree = main->TreeView1();
    tree->setFocus();
    clickNode(*main, QStringLiteral("Sjs微机室"));
    RecLog().setDqPoint(0);
    SetKb(0, test::Slot(1, 1, 0), GetBanKmIndex(0, QStringLiteral("语文")), false, false);

    // Letters typed into the tree build PyBuf and select the first teacher, in list order, whose
    // code starts with them; each letter starts a one-second timer.
    QTest::keyClicks(tree, QStringLiteral("wm"));
    EXPECT_EQ(main->PyBuf(), QStringLiteral("wm"));
    EXPECT_EQ(tree->currentItem(), main->node(QStringLiteral("SteWemba"))) << "the first teacher, in list order";
    EXPECT_TRUE(main->Timer1()->isActive());
    EXPECT_EQ(main->Timer1()->interval(), 1000);
    QTest::keyClicks(tree, QStringLiteral("i"));
    EXPECT_EQ(tree->currentItem(), main->node(QStringLiteral("Ste王明")));
    QTest::keyClicks(tree, QStringLiteral("x"));
    // A letter that matches no code keeps the last match selected.
    EXPECT_EQ(tree->currentItem(), main->node(QStringLiteral("Ste王明"))) << "no code begins with wmix";

    // The second passes: the next letter starts a new prefix.
    main->Timer1_Timer();
    EXPECT_TRUE(main->PyBuf().isEmpty());
    EXPECT_FALSE(main->Timer1()->isActive());
    QTest::keyClicks(tree, QStringLiteral("y"));
    EXPECT_EQ(tree->currentItem(), main->node(QStringLiteral("SteYunda")));

    // Enter on a teacher shows the teacher view but leaves SelKey and the move log unchanged.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(main->shownPane(), main->view(ViewSlot::Tea));
    EXPECT_EQ(main->view(ViewSlot::Tea)->czStr, QStringLiteral("SteYunda"));
    EXPECT_EQ(main->SelKey, QStringLiteral("Sjs微机室"));
    EXPECT_EQ(RecLog().Count(), 1) << "Enter keeps the move log";

    // A left click forgets the typed letters.
    QTest::keyClicks(tree, QStringLiteral("o"));
    clickNode(*main, QStringLiteral("Sba一年级一班"));
    EXPECT_TRUE(main->PyBuf().isEmpty());
    // Enter on a node that is no teacher shows nothing new.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(main->shownPane(), main->view(ViewSlot::Ban));
}

TEST_F(TreeCommands, TextFromAnInputMethodReachesTheTypeAhead)
{
    // The code begins with a Chinese character, so only committed input-method text, not key
    // presses, can match it.
    AddTea(QStringLiteral("张三"), QStringLiteral("张s"));
    QTreeWidget *tree = main->TreeView1();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("张"));
    // A commit event with no preedit text, delivered to the tree as an input method would send it.
    QApplication::sendEvent(tree, &commit);
    EXPECT_EQ(main->PyBuf(), QStringLiteral("张"));
    EXPECT_EQ(tree->currentItem(), main->node(QStringLiteral("Ste张三")));
}

TEST(TreeMenuTable, SplitsTypedNames)
{
    // Names are trimmed and empty pieces between or after bars are dropped; a string of only bars
    // and spaces gives no names.
    EXPECT_EQ(SplitTypedNames(QStringLiteral(" a | b||c |")), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(SplitTypedNames(QStringLiteral(" | ")).isEmpty());
    // A key whose prefix belongs to no node kind gets a menu entry with an empty 设置 caption.
    EXPECT_TRUE(TreeMenuFor(QStringLiteral("Xyz")).setCaption.isEmpty());
}
