#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm2.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/kbts.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::ljlayout;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;
using velmora::test::Slot;

namespace {

constexpr int kMonday = 1;
const QString kChinese = QStringLiteral("语文");
const QString kMaths = QStringLiteral("数学");

void Place(int ban, int njs, const QString &km) { SetKb(ban, njs, Row(ban, km), false, true); }

class GradeView : public testing::Test {
public:
    void SetUp() override
    {
        LoadSampleSystem();
        view.resize(900, 700);
        view.show();
    }
    void showKey(const QString &key)
    {
        view.czStr = key;
        view.ReWrite();
    }
    LjKBGrid &grid() { return *view.grid(); }
    // The centre of cell label i on the drawing surface, in pixels.
    QPoint centreOf(int i) const
    {
        const PlainCell &c = view.grid()->state().sheet.cells[i];
        return QPoint(TwipsToPx(c.left + kCellWidth / 2), TwipsToPx(c.top + kCellHeight / 2));
    }
    int at(int k, int j) const { return k * Sys().KeJsCount + j; }

    LjKB view;
};

} // namespace

TEST_F(GradeView, KeysChooseTheGradeOrTheWholeSchool)
{
    struct Case {
        const char *key;
        int lj;
        const char *title;
    } cases[] = {
        {"Mlj一年级", 0, "一年级的课表"},
        {"", -1, "测试学校的总课表"},
        {"Mlj三年级", -1, "测试学校的总课表"}, // no such grade: the whole school
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        showKey(QString::fromUtf8(c.key));
        EXPECT_EQ(grid().lj(), c.lj);
        EXPECT_EQ(grid().titleLabel()->text(), QString::fromUtf8(c.title));
    }
}

// Another grade keeps the week and the display mode and starts again at the first column.
TEST_F(GradeView, AnotherGradeKeepsWeekAndModeAndStartsAtTheFirstColumn)
{
    AddLj(QStringLiteral("二年级"));
    AddBan(QStringLiteral("二年级"), QStringLiteral("一班"));
    view.resize(400, 700); // five columns: the whole school's fifteen positions need scrolling
    showKey(QString());
    grid().clickWeekButton(1);
    grid().clickModeButton(2);
    grid().hScroll()->setValue(2);
    EXPECT_EQ(grid().StartL(), 2);
    EXPECT_EQ(grid().state().sheet.classes[0].caption, QStringLiteral("一班")) << "二年级一班 on Monday";
    showKey(QStringLiteral("Mlj二年级"));
    EXPECT_EQ(grid().DispZou(), 1);
    EXPECT_EQ(grid().DispLR(), 2);
    EXPECT_EQ(grid().StartL(), 0);
    EXPECT_EQ(grid().hScroll()->value(), 0);
    EXPECT_EQ(grid().hScroll()->maximum(), grid().state().scrollMax);
}

// A wider view lays out more columns; a taller one keeps its rows and texts as they are.
TEST_F(GradeView, OnlyAChangeOfWidthLaysTheColumnsOut)
{
    showKey(QString());
    const int columns = grid().state().sheet.ColX.size();
    grid().state().sheet.cells[0].caption = QStringLiteral("kept");
    grid().resize(grid().width(), grid().height() + 100);
    EXPECT_EQ(grid().state().sheet.cells[0].caption, QStringLiteral("kept"));
    grid().resize(grid().width() + kColumnWidth / kTwipsPerPixel, grid().height());
    EXPECT_EQ(grid().state().sheet.ColX.size(), columns + 1);
    EXPECT_NE(grid().state().sheet.cells[0].caption, QStringLiteral("kept"));
}

// The mouse on the real surface: a click shows the slot in the panel, a drag swaps, a move without a
// button is passed on for the swap hint.
TEST_F(GradeView, ClickDragAndHoverThroughTheSurface)
{
    const int mon1 = Slot(1, kMonday, 0), mon2 = Slot(2, kMonday, 0);
    for (int w = 0; w < 2; ++w) {
        Place(0, mon1 + w, kChinese);
        Place(0, mon2 + w, kMaths);
    }
    QList<QList<int>> moves;
    QObject::connect(&view, &TimetableView::KBmove, [&](int ban, int njs) { moves << QList<int>{ban, njs}; });
    showKey(QStringLiteral("Mlj一年级"));
    QWidget *surface = grid().surface();

    QTest::mouseClick(surface, Qt::LeftButton, {}, centreOf(at(0, 1)));
    EXPECT_EQ(view.panel()->title()->text(), QStringLiteral("一年级一班 星期一 第一节"));
    EXPECT_EQ(view.panel()->row(1).km->text(), kChinese);
    EXPECT_EQ(grid().state().sheet.cells[at(0, 1)].back, kMarkSelected);

    QTest::mousePress(surface, Qt::LeftButton, {}, centreOf(at(0, 1)));
    QTest::mouseMove(surface, centreOf(at(0, 2)));
    EXPECT_TRUE(grid().ghost()->isVisible());
    EXPECT_EQ(grid().ghost()->text(), kChinese);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centreOf(at(0, 2)));
    EXPECT_FALSE(grid().ghost()->isVisible());
    EXPECT_EQ(Sys().BanList[0].kb[mon1].km, kMaths);
    EXPECT_EQ(Sys().BanList[0].kb[mon2 + 1].km, kChinese);

    // A move without a button (QTest's moves keep the button state of the last press).
    const QPointF over(centreOf(at(1, 3)));
    QMouseEvent hover(QEvent::MouseMove, over, surface->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &hover);
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), QList<int>({1, Slot(3, kMonday, 0)}));
}

// Closed without a choice, the real picker writes nothing into the cell.
TEST_F(GradeView, AClosedPickerWritesNothing)
{
    Sys().BanList[0].ownPreset = true;
    const int mon1 = Slot(1, kMonday, 0);
    for (int w = 0; w < 2; ++w) {
        Sys().BanList[0].kb[mon1 + w].preset = kChinese;
        Place(0, mon1 + w, kChinese);
        Sys().BanList[0].kb[mon1 + w].locked = true;
    }
    showKey(QStringLiteral("Mlj一年级"));
    bool shown = false;
    test::WhenModal<SelectKM2>([&](SelectKM2 &picker) {
        shown = true;
        EXPECT_EQ(picker.js, mon1);
        EXPECT_EQ(picker.km, Row(0, kChinese));
        picker.reject();
    });
    QTest::mouseClick(grid().surface(), Qt::RightButton, {}, centreOf(at(0, 1)));
    EXPECT_TRUE(shown);
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(Sys().BanList[0].kb[mon1 + w].km, kChinese);
        EXPECT_TRUE(Sys().BanList[0].kb[mon1 + w].locked);
    }
    EXPECT_TRUE(test::services().messages.isEmpty());
}

// "设置" opens the settings of what is shown and "打印" hands over the grade or the whole school;
// each is enabled only while its handler is set.
TEST_F(GradeView, SettingsAndPrintButtons)
{
    QStringList calls;
    showKey(QStringLiteral("Mlj一年级"));
    EXPECT_FALSE(grid().modeButton(5)->isEnabled());
    EXPECT_FALSE(grid().printButton()->isEnabled());
    grid().setSettingsHandlers({}, [&](int lj) { calls << QStringLiteral("grade %1").arg(lj); });
    grid().setPrintHandler([&](int xz, int bj, int kblr) { calls << QStringLiteral("print %1 %2 %3").arg(xz).arg(bj).arg(kblr); });
    EXPECT_TRUE(grid().modeButton(5)->isEnabled());
    grid().modeButton(5)->click();
    grid().printButton()->click();
    showKey(QString());
    EXPECT_FALSE(grid().modeButton(5)->isEnabled()) << "the whole school needs the system settings";
    grid().printButton()->click();
    grid().setSettingsHandlers([&](int lj) { calls << QStringLiteral("school %1").arg(lj); }, {});
    grid().modeButton(5)->click();
    EXPECT_EQ(calls, QStringList({"grade 0", "print 2 0 0", "print 2 9999 0", "school -1"}));
    EXPECT_EQ(grid().state().modeButtons[0].back, kVbYellow) << "设置 changes no colour";
}
