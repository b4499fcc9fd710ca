/*
 * Checks the class view (BanKB) and the teacher view (TeaKB): how a key in czStr picks the class
 * or teacher drawn on ReWrite, what a click on a cell puts into the panel below the grid, that
 * hovering emits KBmove, and how the splitter shares height between grid and panel. Each test
 * starts from the sample system with one lesson, 语文, in class 0 at kMon1 in both weeks. Views are
 * built, keyed and redrawn inside each test. The last test also saves a picture of a class view
 * beside the test executable.
 */
#include "model/cellwrites.h"
#include "grid/kbgrid.h"
#include "grid/resizer.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "views/bankb.h"
#include "views/kbts.h"
#include "views/teakb.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

// Slot indices in these tests follow 2*(day + 7*period), with the next index being the other week,
// so kMon1 = 2*(1 + 7*1) = 16 and kTue1 = 2*(2 + 7*1) = 18.
constexpr int kMon1 = 16, kTue1 = 18;

class Views : public testing::Test {
public:
    void SetUp() override
    {
        LoadSampleSystem();
        SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true);
        SetKb(0, kMon1 + 1, Row(0, QStringLiteral("语文")), false, true);
    }
    // Lists, in cell order, the captions of cells that are visible and not empty, so a test can
    // compare what the grid draws as one list.
    static QStringList visibleCaptions(const KBGrid *grid)
    {
        QStringList captions;
        for (const CellLabel &c : grid->state().sheet.cells)
            if (c.visible && !c.caption.isEmpty())
                captions << c.caption;
        return captions;
    }
    // Reads the grid's title from its child label named Label1.
    static QString title(const KBGrid *grid) { return grid->findChild<QLabel *>(QStringLiteral("Label1"))->text(); }
    // A press followed by a release at the same point with the left button counts as a click on
    // slot s.
    static void click(KBGrid *grid, int s)
    {
        grid->interaction().cellDown(s, Qt::LeftButton, QPoint(5, 5));
        grid->interaction().cellUp(s, Qt::LeftButton, QPoint(5, 5));
    }
};

} // namespace

TEST_F(Views, ClassViewFindsTheClassByItsFullName)
{
    BanKB view;
    // Both key prefixes resolve the same full class name to class 0, with no teacher selected.
    for (const char *key : {"Sba一年级一班", "Ste一年级一班"}) {
        view.czStr = QString::fromUtf8(key);
        view.ReWrite();
        EXPECT_EQ(view.grid()->ban(), 0) << key;
        EXPECT_LT(view.grid()->tea(), 0);
        EXPECT_EQ(title(view.grid()), QStringLiteral("一年级一班的课表"));
        EXPECT_EQ(visibleCaptions(view.grid()), QStringList{QStringLiteral("语文")});
    }
    // Clicking the lesson fills the panel's first row and titles the panel with class, weekday and
    // period.
    click(view.grid(), kMon1);
    EXPECT_EQ(view.panel()->row(0).km->text(), QStringLiteral("语文"));
    EXPECT_EQ(view.panel()->title()->text(), QStringLiteral("一年级一班 星期一 第一节"));
}

TEST_F(Views, UnknownKeysShowAnEmptyGrid)
{
    BanKB classes;
    classes.czStr = QStringLiteral("Sba三年级九班");
    classes.ReWrite();
    EXPECT_EQ(classes.grid()->ban(), -1);
    EXPECT_TRUE(visibleCaptions(classes.grid()).isEmpty());
    EXPECT_EQ(title(classes.grid()), QString());
    EXPECT_EQ(classes.panel()->ban(), -1);
    EXPECT_EQ(classes.panel()->row(0).km->text(), QString());

    TeaKB teachers;
    teachers.czStr = QStringLiteral("Sba一年级一班"); // the Enter key hands any node's key to the teacher view
    teachers.ReWrite();
    EXPECT_TRUE(visibleCaptions(teachers.grid()).isEmpty());
    EXPECT_EQ(title(teachers.grid()), QString());
    // With no teacher found, every cell's class index stays at -1.
    for (qint16 b : teachers.grid()->state().view.CellBan)
        EXPECT_EQ(b, -1);
}

TEST_F(Views, TeacherViewShowsTheClassOfAClickedLesson)
{
    TeaKB view;
    view.czStr = QStringLiteral("SteOdrin");
    view.ReWrite();
    EXPECT_EQ(view.grid()->tea(), FindTea(QStringLiteral("Odrin")));
    EXPECT_EQ(title(view.grid()), QStringLiteral("Odrin的课表"));
    click(view.grid(), kMon1);
    EXPECT_EQ(view.panel()->ban(), 0);
    EXPECT_EQ(view.panel()->row(0).tea->text(), QStringLiteral("Odrin"));

    click(view.grid(), kTue1); // Odrin is free then
    EXPECT_EQ(view.panel()->ban(), -1);
    EXPECT_EQ(view.panel()->row(0).km->text(), QString());
    EXPECT_EQ(view.panel()->title()->text(), QStringLiteral("一年级一班 星期一 第一节")) << "the title keeps the class";

    // Drawn again for the same teacher, the panel shows the slot last clicked as it is now.
    click(view.grid(), kMon1);
    // The room is changed in the model directly, bypassing SetKb, so only the redraw can bring it
    // into the panel.
    Sys().BanList[0].kb[kMon1].room = QStringLiteral("微机室");
    view.ReWrite();
    EXPECT_EQ(view.panel()->row(0).km->text(), QStringLiteral("语文"));
    EXPECT_EQ(view.panel()->row(0).room->text(), QStringLiteral("微机室"));
    // Another teacher's timetable does not show the first one's lesson below it.
    view.czStr = QStringLiteral("SteWemba");
    view.ReWrite();
    EXPECT_EQ(view.panel()->ban(), -1);
    EXPECT_EQ(view.panel()->row(0).km->text(), QString());
    EXPECT_EQ(view.panel()->title()->text(), QString());
}

TEST_F(Views, HoverIsPassedOnAndTheSplitterKeepsTheGridHeight)
{
    BanKB view;
    QList<QList<int>> moves;
    // Records each KBmove emission as a {ban, njs} pair; a hover over kTue1 in class 1 must give
    // exactly one pair.
    QObject::connect(&view, &KbView::KBmove, [&](int ban, int njs) { moves << QList<int>{ban, njs}; });
    view.czStr = QStringLiteral("Sba一年级二班");
    view.ReWrite();
    view.grid()->interaction().cellMove(kTue1, Qt::NoButton, QPoint(5, 5));
    EXPECT_EQ(moves, QList<QList<int>>({{1, kTue1}}));

    view.resize(800, 600);
    view.show();
    EXPECT_EQ(view.splitter()->Control1Size(), 1215);
    EXPECT_EQ(view.splitter()->size(), view.size());
    // The panel begins 3 pixels below the bottom of the grid.
    EXPECT_EQ(view.panel()->y(), view.grid()->height() + 3);

    TeaKB teacher;
    teacher.resize(800, 600);
    teacher.show();
    // At the same window size, the teacher view expects a different grid pane size from the class
    // view.
    EXPECT_EQ(teacher.splitter()->Control1Size(), 975);
}

// The grid pane follows the view both ways: squeezed by a small view, it grows back with it.
TEST_F(Views, GridPaneGrowsBackWithTheView)
{
    BanKB classes;
    TeaKB teachers;
    for (KbView *view : {static_cast<KbView *>(&classes), static_cast<KbView *>(&teachers)}) {
        view->resize(800, 600);
        view->show();
        // Asking for a size beyond the window lets the shrink below force the grid smaller; once
        // the window grows back, the grid returns to its earlier height and takes the full width.
        view->splitter()->setControl1Size(6000);
        const int height = view->grid()->height();
        view->resize(700, 150);
        EXPECT_LT(view->grid()->height(), height);
        view->resize(900, 650);
        EXPECT_EQ(view->grid()->height(), height);
        EXPECT_EQ(view->grid()->width(), 900);
    }
}

// Saves what a timetable officer sees of 一班 after pressing a lesson, for a look by eye.
TEST_F(Views, ScreenshotOfAClassView)
{
    // Same slot pattern as kMon1: mon2 = 16 + 14 = 30 is period 2, thu5 = 2*(4 + 7*5) = 78 and
    // fri1 = 2*(5 + 7) = 24.
    const int tue1 = kTue1, mon2 = kMon1 + 14, wed0 = 6, thu5 = 2 * (4 + 7 * 5), fri1 = 2 * (5 + 7);
    SetKb(0, mon2, Row(0, QStringLiteral("语文")), false, true);
    SetKb(0, tue1, Row(0, QStringLiteral("数学")), false, true);
    SetKb(0, tue1 + 1, Row(0, QStringLiteral("音乐")), false, true);
    SetKb(0, wed0, Row(0, QStringLiteral("音乐")), false, true);
    SetKb(0, thu5, Row(0, QStringLiteral("电脑")), false, true);
    SetKb(0, thu5 + 1, Row(0, QStringLiteral("电脑")), false, true);
    SetKb(1, fri1, Row(1, QStringLiteral("语文")), false, true);
    SetKb(1, fri1 + 1, Row(1, QStringLiteral("语文")), false, true);
    // The lock flag is set on the model directly so that the picture shows a locked cell.
    Sys().BanList[0].kb[thu5].locked = true;

    BanKB view;
    view.resize(760, 520);
    view.show();
    view.czStr = QStringLiteral("Sba一年级一班");
    view.ReWrite();
    view.splitter()->setControl1Size(5000);
    click(view.grid(), kMon1);
    // grab renders the shown widget into a pixmap; the PNG is written beside the test executable,
    // and the test stops if saving fails.
    const QImage image = view.grab().toImage();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("class_view.png"));
    ASSERT_TRUE(image.save(path));
    EXPECT_EQ(view.panel()->row(0).km->text(), QStringLiteral("语文"));
}
