// The main road of a timetable officer, walked on the real main window: schedule the whole school,
// look at a class, move a lesson, take it back and forth, lock a lesson, save, start again, open
// what was saved, save as a workbook, and try a damaged file.

#include "grid/gridstate.h"
#include "grid/gridsurface.h"
#include "grid/kbgrid.h"
#include "mainwindowfixture.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/qorvinform.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "views/kbgridmenu.h"
#include "views/kbts.h"
#include "views/kbview.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace velmora;
using test::MainWindowTest;

namespace {

const QString kSwapQuestion = QStringLiteral("这两节课交换会改变其它的课，是否继续？");

// What a timetable officer would call "the timetable": every cell of every class and every
// teacher's slots.
struct Timetable {
    QStringList cells;    // "class njs km tea room lt locked preset"
    QStringList teachers; // "teacher njs class"

    // withLocks false: as a workbook keeps it, without the cells' locks.
    static Timetable now(bool withLocks = true)
    {
        Timetable t;
        const TimetableSystem &s = Sys();
        for (const Class &c : s.BanList)
            for (int njs = 0; njs < c.kb.size(); ++njs) {
                const Cell &k = c.kb[njs];
                t.cells << QStringLiteral("%1%2 %3 %4 %5 %6 %7 %8 %9")
                               .arg(c.lj, c.name)
                               .arg(njs)
                               .arg(k.km, k.tea, k.room)
                               .arg(k.lt)
                               .arg(withLocks && k.locked)
                               .arg(k.preset);
            }
        for (const Teacher &tea : s.TeaList)
            for (int njs = 0; njs < tea.kb.size(); ++njs)
                if (tea.kb[njs] >= 0)
                    t.teachers << QStringLiteral("%1 %2 %3").arg(tea.name).arg(njs).arg(tea.kb[njs]);
        return t;
    }
    int lessons() const
    {
        int n = 0;
        for (const QString &line : cells)
            n += line.section(QLatin1Char(' '), 2, 2).isEmpty() ? 0 : 1;
        return n;
    }
};

bool operator==(const Timetable &a, const Timetable &b) { return a.cells == b.cells && a.teachers == b.teachers; }

// What must hold after every step: the teachers' slots and the classes' cells tell the same story,
// no teacher is in two classes at once, and the move log names only classes and slots that exist.
void ExpectConsistent(const char *step)
{
    SCOPED_TRACE(step);
    const TimetableSystem &s = Sys();
    for (int t = 0; t < s.TeaList.size(); ++t) {
        const Teacher &tea = s.TeaList[t];
        for (int njs = 0; njs < tea.kb.size(); ++njs) {
            const int b = tea.kb[njs];
            if (b < 0 || (njs < tea.hb.size() && tea.hb[njs] == 1))
                continue;
            ASSERT_LT(b, s.BanList.size()) << tea.name.toStdString() << " slot " << njs;
            ASSERT_LT(njs, s.BanList[b].kb.size());
            const Cell &cell = s.BanList[b].kb[njs];
            EXPECT_EQ(cell.tea, tea.name) << "slot " << njs << " of class " << b;
            EXPECT_FALSE(cell.km.isEmpty()) << tea.name.toStdString() << " slot " << njs;
        }
    }
    for (int b = 0; b < s.BanList.size(); ++b) {
        const QList<Cell> &kb = s.BanList[b].kb;
        for (int njs = 0; njs < kb.size(); ++njs) {
            const Cell &cell = kb[njs];
            if (cell.km.isEmpty() || cell.tea.isEmpty() || cell.hb == 1)
                continue;
            const int t = FindTea(cell.tea);
            ASSERT_GE(t, 0) << cell.tea.toStdString();
            EXPECT_EQ(s.TeaList[t].kb.value(njs, -1), b)
                << cell.tea.toStdString() << " is not in class " << b << " at slot " << njs;
        }
    }
    const int slotCount = MaxNjs() + 1;
    for (int njs = 0; njs < slotCount; ++njs) {
        QStringList busy;
        for (const Class &c : s.BanList)
            if (njs < c.kb.size() && !c.kb[njs].km.isEmpty() && !c.kb[njs].tea.isEmpty() && c.kb[njs].hb != 1)
                busy << c.kb[njs].tea;
        for (const QString &name : busy)
            EXPECT_EQ(busy.count(name), 1) << name.toStdString() << " teaches two classes at slot " << njs;
    }
    const QList<RecEntry> &log = RecLog().entries();
    for (int i = 1; i < log.size(); ++i) {
        EXPECT_GE(log[i].ban, 0);
        EXPECT_LT(log[i].ban, s.BanList.size());
        EXPECT_GE(log[i].njs, 0);
        EXPECT_LT(log[i].njs, slotCount);
    }
}

class MainRoad : public MainWindowTest {
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The real progress window, so that one left open shows.
        progress.setOwner(main.get());
        setProgressSink(&progress);
        showMain();
    }
    void TearDown() override
    {
        setProgressSink(&test::services());
        MainWindowTest::TearDown();
    }

    void showMain()
    {
        main->setFileDialogs(&dialogs);
        main->setProgramFolder(dir.path());
        main->setSettingsFolder(dir.path());
        progress.setOwner(main.get());
        main->showNormal();
        main->resize(1100, 760);
        QApplication::processEvents();
    }

    void clickToolbar(int button)
    {
        auto *tool = qobject_cast<QToolButton *>(main->Toolbar1()->widgetForAction(main->toolbarButton(button)));
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->isEnabled()) << "toolbar button " << button;
        QTest::mouseClick(tool, Qt::LeftButton);
    }

    void clickNode(const QString &key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTreeWidgetItem *item = main->node(key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        QTreeWidget *tree = main->TreeView1();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), button, {}, tree->visualItemRect(item).center());
    }

    KbView *classView() const { return qobject_cast<KbView *>(main->view(ViewSlot::Ban)); }
    KBGrid *grid() const { return classView()->grid(); }
    const CellLabel &label(int s) const { return grid()->state().sheet.cells[s]; }
    // The centre of the cell label of slot s on the grid's drawing surface, in pixels.
    QPoint centreOf(int s) const
    {
        const QRect r = label(s).rect();
        return {TwipsToPx(r.center().x()), TwipsToPx(r.center().y())};
    }
    bool progressWindowOpen() const { return progress.window() && progress.window()->isVisible(); }

    FileProgress progress;
};

} // namespace

TEST_F(MainRoad, AnOfficerSchedulesAdjustsSavesAndReopensTheTimetable)
{
    ExpectConsistent("start");

    // --- The whole school is scheduled from the toolbar. ------------------------------------------
    clickToolbar(12);
    QorvinForm *run = main->qorvinForm();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    EXPECT_TRUE(run->Label1()->text().startsWith(QStringLiteral("Qorvin完毕！")));
    EXPECT_FALSE(main->running());
    EXPECT_TRUE(main->centralWidget()->isEnabled()) << "the window is usable again after the run";
    EXPECT_TRUE(main->toolbarButton(12)->isEnabled());
    EXPECT_TRUE(main->command(QStringLiteral("Menu_F_SaveAs"))->isEnabled());
    EXPECT_FALSE(main->toolbarButton(9)->isEnabled()) << "a run cannot be undone";
    const Timetable scheduled = Timetable::now();
    EXPECT_GT(scheduled.lessons(), 0);
    ExpectConsistent("after the run");

    // --- The class view of 一年级一班 from the tree. ---------------------------------------------------
    clickNode(QStringLiteral("Sba一年级一班"));
    ASSERT_EQ(main->shownPane(), classView());
    EXPECT_EQ(grid()->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("一年级一班的课表"));
    const int W = Sys().ZouCount;
    // Looked up afresh each time: a refused chain swap puts back a copy of the class list.
    auto kb = [](int njs) -> const Cell & { return Sys().BanList[0].kb[njs]; };
    // The grid shows all weeks merged: a cell is the week-0 slot of its period and weekday.
    ASSERT_EQ(grid()->DispZou(), 0);

    // --- Pressing a lesson colours the cells it may go to. --------------------------------------------
    int source = -1;
    for (int js = 1; js <= 3 && source < 0; ++js)
        for (int xq = 1; xq <= 5 && source < 0; ++xq)
            if (const int s = test::Slot(js, xq, 0); !kb(s).km.isEmpty() && label(s).caption == kb(s).km)
                source = s;
    ASSERT_GE(source, 0) << "a morning lesson that is the same in every week";
    QWidget *surface = grid()->surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(source));
    EXPECT_EQ(label(source).back, kMarkSelected);
    QList<int> allowed;
    for (int s = 0; s <= MaxNjs(); s += W) {
        if (label(s).back == kMarkAllowed)
            allowed << s;
        if (s != source && label(s).caption == label(source).caption) {
            EXPECT_EQ(label(s).back, kMarkSameLesson) << "slot " << s;
        }
    }
    ASSERT_FALSE(allowed.isEmpty()) << "the pressed lesson has somewhere to go";

    // --- Dragged onto an allowed cell: it moves in every week, and the changes are listed. ----------
    const int target = allowed.first();
    const QString sourceKm = kb(source).km;
    const QString targetKm = kb(target).km;
    test::services().clear();
    QTest::mouseMove(surface, (centreOf(source) + centreOf(target)) / 2);
    QTest::mouseMove(surface, centreOf(target));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(target));
    EXPECT_TRUE(test::services().questions.isEmpty());
    ASSERT_EQ(test::services().messages.size(), 1);
    EXPECT_TRUE(test::services().messages[0].contains(QStringLiteral("→") + sourceKm));
    for (int w = 0; w < W; ++w) {
        EXPECT_EQ(kb(target + w).km, sourceKm) << "week " << w;
        EXPECT_EQ(kb(source + w).km, targetKm) << "week " << w;
    }
    EXPECT_EQ(label(target).caption, sourceKm) << "the grid shows the move";
    const Timetable moved = Timetable::now();
    ExpectConsistent("after the drag");

    // --- In the view of one week, a lesson dragged onto a cell where its teacher is busy elsewhere:
    // the question, Yes, and the other class loses that lesson. ------------------------------------
    QTest::mouseClick(grid()->findChild<QPushButton *>(QStringLiteral("ComZou_2")), Qt::LeftButton);
    ASSERT_EQ(grid()->DispZou(), 1);
    int busySource = -1, busyTarget = -1;
    for (int s = 0; s <= MaxNjs() && busyTarget < 0; s += W) {
        if (kb(s).km.isEmpty())
            continue;
        QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(s));
        for (int t = 0; t <= MaxNjs() && busyTarget < 0; t += W)
            if (label(t).back == kMarkTeacherBusy && !kb(t).km.isEmpty()) {
                busySource = s;
                busyTarget = t;
            }
        if (busyTarget < 0)
            QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(s));
    }
    ASSERT_GE(busyTarget, 0) << "a lesson whose teacher teaches the other class at another lesson's time";
    const QString busyKm = kb(busySource).km;
    // No leaves everything as it was; the drag is made again and answered Yes.
    test::services().clear();
    test::services().answers = {Answer::No, Answer::Yes};
    QTest::mouseMove(surface, centreOf(busyTarget));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(busyTarget));
    EXPECT_TRUE(Timetable::now() == moved);
    EXPECT_EQ(label(busySource).caption, busyKm);
    // Hovering over the target without a button tells why the two lessons may not change places.
    const QPointF over(centreOf(busyTarget));
    QMouseEvent hover(QEvent::MouseMove, over, surface->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &hover);
    EXPECT_TRUE(main->statusPanel()->text().startsWith(QStringLiteral("不能换课，原因是 ")))
        << main->statusPanel()->text().toStdString();
    QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(busySource));
    QTest::mouseMove(surface, centreOf(busyTarget));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(busyTarget));
    EXPECT_EQ(test::services().questions, QStringList({kSwapQuestion, kSwapQuestion}));
    EXPECT_EQ(kb(busyTarget).km, busyKm);
    EXPECT_EQ(label(busyTarget).caption, busyKm);
    EXPECT_TRUE(Sys().BanList[1].kb[busyTarget].km.isEmpty() || Sys().BanList[1].kb[busySource].km.isEmpty())
        << "the other class's lesson of the busy teacher went";
    const Timetable swapped = Timetable::now();
    ExpectConsistent("after the confirmed swap");

    // --- Undo and redo from the toolbar, operation by operation. -------------------------------------
    ASSERT_TRUE(main->toolbarButton(9)->isEnabled());
    clickToolbar(9);
    EXPECT_TRUE(Timetable::now() == moved) << "the confirmed swap is taken back, the other class's lesson too";
    EXPECT_EQ(label(busySource).caption, busyKm) << "the view is redrawn";
    ExpectConsistent("after the first undo");
    clickToolbar(9);
    EXPECT_TRUE(Timetable::now() == scheduled) << "undo brings back the timetable of the run";
    EXPECT_FALSE(main->toolbarButton(9)->isEnabled());
    ExpectConsistent("after the second undo");
    clickToolbar(10);
    EXPECT_TRUE(Timetable::now() == moved);
    clickToolbar(10);
    EXPECT_TRUE(Timetable::now() == swapped) << "redo makes both moves again";
    EXPECT_FALSE(main->toolbarButton(10)->isEnabled());
    ExpectConsistent("after redo");

    // Back to all weeks merged for the lock.
    QTest::mouseClick(grid()->findChild<QPushButton *>(QStringLiteral("ComZou_1")), Qt::LeftButton);
    ASSERT_EQ(grid()->DispZou(), 0);
    int lockCell = -1;
    for (int s = 0; s <= MaxNjs() && lockCell < 0; s += W)
        if (!kb(s).km.isEmpty() && label(s).caption == kb(s).km)
            lockCell = s;
    ASSERT_GE(lockCell, 0);
    const QString lockKm = kb(lockCell).km;

    // --- A right click on a lesson of every week, and 锁定. -----------------------------------------------
    QTest::mouseClick(surface, Qt::RightButton, {}, centreOf(lockCell));
    QMenu *menu = classView()->gridMenu()->Menu_R();
    ASSERT_TRUE(menu->isVisible());
    QAction *lock = classView()->gridMenu()->Menu_R_Lock();
    ASSERT_TRUE(lock->isEnabled());
    EXPECT_FALSE(lock->isChecked());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(lock).center());
    EXPECT_FALSE(menu->isVisible());
    for (int w = 0; w < W; ++w)
        EXPECT_TRUE(kb(lockCell + w).locked) << "week " << w;
    EXPECT_TRUE(label(lockCell).lock) << "the padlock shows";
    const Timetable locked = Timetable::now();
    const Timetable lockedWithoutLocks = Timetable::now(false);
    ExpectConsistent("after the lock");

    // --- 另存为 a 3.X file, close, and open it in a fresh window. ---------------------------------------
    test::services().clear();
    dialogs.saveAnswers = {path(QStringLiteral("一年级课表"))};
    main->command(QStringLiteral("Menu_F_SaveAs"))->trigger();
    const QString xml = path(QStringLiteral("一年级课表.xml"));
    EXPECT_TRUE(QFileInfo::exists(xml));
    EXPECT_EQ(Sys().CurFile, xml);
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_FALSE(progressWindowOpen());

    test::services().answers = {Answer::No};
    EXPECT_TRUE(main->close());
    main.reset();
    ResetProcessState();
    test::LoadSampleSystem();
    main = std::make_unique<KbMain>();
    showMain();
    ASSERT_TRUE(Sys().CurFile.isEmpty());
    ASSERT_FALSE(Timetable::now() == locked);

    test::services().clear();
    dialogs.openAnswers = {xml};
    clickToolbar(1);
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_FALSE(progressWindowOpen());
    EXPECT_EQ(Sys().CurFile, xml);
    EXPECT_TRUE(Timetable::now() == locked) << "the timetable and its lock come back";
    EXPECT_TRUE(Sys().BanList[0].kb[lockCell].locked);
    EXPECT_EQ(test::treeLines(*main).mid(0, 3),
              QStringList({"Mlj一年级|一年级", " Sba一年级一班|一班", " Sba一年级二班|二班"}));
    EXPECT_EQ(main->recentCaptions().value(0), QStringLiteral("√") + xml);
    EXPECT_EQ(main->shownPane(), main->PictLogo());
    clickNode(QStringLiteral("Sba一年级一班"));
    surface = grid()->surface();
    EXPECT_TRUE(label(lockCell).lock);
    EXPECT_EQ(label(lockCell).caption, lockKm);
    ExpectConsistent("after reopening the file");

    // --- Saved as a 2.X workbook and opened again. ----------------------------------------------------
    const QString workbook = path(QStringLiteral("一年级课表.vtx"));
    Sys().CurFile = workbook; // as after opening a workbook: 保存 writes it back in its own format
    test::services().clear();
    clickToolbar(2);
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(workbook));
    EXPECT_FALSE(progressWindowOpen());
    ExpectConsistent("after saving the workbook");

    // A move in the open timetable, then the workbook over it: the move cannot be undone there.
    Sys().CurFile = xml;
    int to = -1;
    for (int s = 0; s <= MaxNjs() && to < 0; s += W) {
        if (kb(s).km.isEmpty() || kb(s).locked || label(s).caption != kb(s).km)
            continue;
        QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(s));
        for (int t = 0; t <= MaxNjs() && to < 0; t += W)
            if (label(t).back == kMarkAllowed)
                to = t;
        if (to < 0)
            QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(s));
    }
    ASSERT_GE(to, 0);
    QTest::mouseMove(surface, centreOf(to));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(to));
    ASSERT_TRUE(main->toolbarButton(9)->isEnabled());
    ExpectConsistent("after a move in the reopened file");

    test::services().clear();
    test::services().answers = {Answer::No};
    dialogs.openAnswers = {workbook};
    clickToolbar(1);
    EXPECT_EQ(test::services().questions, QStringList({QStringLiteral("是否要保存你刚才的操作？")}));
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_FALSE(progressWindowOpen());
    EXPECT_EQ(Sys().CurFile, workbook);
    EXPECT_EQ(main->shownPane(), main->PictLogo()) << "no view shows the timetable that was replaced";
    const Timetable fromWorkbook = Timetable::now();
    // The workbook keeps no cell locks: everything else comes back.
    EXPECT_TRUE(fromWorkbook == lockedWithoutLocks);
    EXPECT_FALSE(main->toolbarButton(9)->isEnabled());
    EXPECT_EQ(RecLog().Count(), 0);
    main->Toolbar1_ButtonClick(9);
    EXPECT_TRUE(Timetable::now() == fromWorkbook) << "an undo reaches nothing from before the open";
    ExpectConsistent("after reopening the workbook");

    // --- A damaged file is refused and changes nothing. -----------------------------------------------
    QFile good(xml);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    good.close();
    struct Damaged {
        const char *name;
        QByteArray bytes;
        QString message;
    };
    const Damaged damaged[] = {
        {"cut.xml", bytes.left(bytes.size() / 2), QStringLiteral("这不是一个课表文件！")},
        {"cut.vtx", QByteArray("PK\x03\x04 not a workbook"),
         QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。\n不是完整的 ZIP 压缩文件")},
    };
    for (const Damaged &d : damaged) {
        SCOPED_TRACE(d.name);
        const QString file = path(QString::fromUtf8(d.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(d.bytes);
        out.close();
        const QStringList tree = test::treeLines(*main);
        test::services().clear();
        test::services().answers = {Answer::No};
        dialogs.openAnswers = {file};
        main->command(QStringLiteral("Menu_F_Open"))->trigger();
        EXPECT_EQ(test::services().messages, QStringList({d.message}));
        EXPECT_FALSE(progressWindowOpen());
        EXPECT_TRUE(Timetable::now() == fromWorkbook);
        EXPECT_EQ(Sys().CurFile, workbook);
        EXPECT_EQ(test::treeLines(*main), tree);
        ExpectConsistent("after a damaged file");
    }
}

// A command that changes the timetable of the whole school leaves the view on screen showing the
// new timetable: its lessons and padlocks are what the grid's drag and context menu act on.
TEST_F(MainRoad, TheViewOnScreenFollowsCommandsThatChangeTheWholeSchool)
{
    struct Case {
        const char *name;
        std::function<void(MainRoad &)> prepare; // the timetable the view shows first
        const char *command;
    };
    auto scheduled = [](MainRoad &t) { t.clickToolbar(12); };
    auto lockAll = [](MainRoad &) {
        for (Class &c : Sys().BanList)
            for (Cell &cell : c.kb)
                cell.locked = !cell.km.isEmpty();
    };
    const Case cases[] = {
        {"the run", [](MainRoad &) {}, "Toolbar1_12"},
        {"清除自动课表", scheduled, "Menu_E_ClearaAuto"},
        {"清除所有课表", scheduled, "Menu_E_ClearAll"},
        {"清除手工锁定标记",
         [&](MainRoad &t) {
             scheduled(t);
             lockAll(t);
         },
         "Menu_E_ClearLock"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::LoadSampleSystem();
        c.prepare(*this);
        clickNode(QStringLiteral("Sba一年级一班"));
        ASSERT_EQ(main->shownPane(), classView());
        QTest::mouseClick(grid()->findChild<QPushButton *>(QStringLiteral("ComZou_2")), Qt::LeftButton);
        const Timetable before = Timetable::now();

        main->command(QString::fromUtf8(c.command))->trigger();
        ASSERT_FALSE(Timetable::now() == before) << "the command changed the timetable";
        const QList<Cell> &kb = Sys().BanList[0].kb;
        for (int s = 0; s <= MaxNjs(); s += Sys().ZouCount) {
            EXPECT_EQ(label(s).caption, kb[s].km) << "slot " << s;
            EXPECT_EQ(label(s).lock, kb[s].locked) << "slot " << s;
        }
    }
}

// A lesson moved in the class view, its teacher's view opened from the slot-detail panel, then
// 撤消 and 重复: the teacher's view on screen shows each step, as a fresh drawing would.
TEST_F(MainRoad, UndoAndRedoRedrawTheViewOnScreen)
{
    clickToolbar(12);
    clickNode(QStringLiteral("Sba一年级一班"));
    const int W = Sys().ZouCount;
    QWidget *surface = grid()->surface();
    int from = -1, to = -1;
    for (int s = 0; s <= MaxNjs() && to < 0; s += W) {
        if (Sys().BanList[0].kb[s].km.isEmpty())
            continue;
        QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(s));
        for (int t = 0; t <= MaxNjs() && to < 0; t += W)
            if (label(t).back == kMarkAllowed && Sys().BanList[0].kb[t].km.isEmpty())
                to = t;
        QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(s));
        from = s;
    }
    ASSERT_GE(to, 0) << "a lesson with an empty cell it may go to";
    const QString teacher = Sys().BanList[0].kb[from].tea;
    QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(from));
    QTest::mouseMove(surface, centreOf(to));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(to));
    ASSERT_EQ(Sys().BanList[0].kb[to].tea, teacher);

    // The panel shows the moved lesson's slot; its teacher link opens the teacher's view.
    KBTS *panel = classView()->panel();
    ASSERT_EQ(panel->row(0).tea->text(), teacher);
    QTest::mouseClick(panel->row(0).tea, Qt::LeftButton);
    auto *teacherView = qobject_cast<KbView *>(main->view(ViewSlot::Tea));
    ASSERT_EQ(main->shownPane(), teacherView);
    EXPECT_EQ(main->SelKey, QStringLiteral("Sba一年级一班")) << "the link does not pick a node";

    auto expectFresh = [&](const char *step) {
        SCOPED_TRACE(step);
        KBGrid fresh;
        fresh.setTea(FindTea(teacher));
        fresh.setBan(-1);
        fresh.state().view.DispZou = teacherView->grid()->DispZou();
        fresh.ReWrite();
        for (int s = 0; s <= MaxNjs(); ++s)
            EXPECT_EQ(teacherView->grid()->state().sheet.cells[s].caption, fresh.state().sheet.cells[s].caption)
                << "slot " << s;
    };
    expectFresh("before undo");
    clickToolbar(9);
    EXPECT_TRUE(Sys().BanList[0].kb[to].km.isEmpty());
    expectFresh("after undo");
    clickToolbar(10);
    EXPECT_EQ(Sys().BanList[0].kb[to].tea, teacher);
    expectFresh("after redo");
}
