#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "views/gpkb.h"
#include "views/gpkbgrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;
using velmora::test::Slot;

namespace {

constexpr int kMonday = 1;
const QString kComputing = QStringLiteral("电脑");
const QString kRoom = QStringLiteral("微机室");

void Place(int ban, int njs, const QString &km) { SetKb(ban, njs, Row(ban, km), false, true); }

// The sample school with a third class of 一年级 that also has 电脑 in 微机室; each class has its
// own 电脑 teacher, so that the three may have the lesson at the same time.
class RoomGrid : public testing::Test {
public:
    void SetUp() override
    {
        LoadSampleSystem();
        const int third = AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
        AddBanKm(third, kComputing, kRoom);
        AddTea(QStringLiteral("Kessa"), QStringLiteral("ks"));
        AddTea(QStringLiteral("Morwen"), QStringLiteral("mw"));
        ASSERT_GE(ChangeBanKmTea(1, QStringLiteral("Yunda"), kComputing, QStringLiteral("Kessa")), 0);
        SetBanKmTea(third, QStringLiteral("Morwen"), kComputing);
    }
    void show(int Gpxz, int GpNo, int zou = 0)
    {
        grid.Gpxz = Gpxz;
        grid.GpNo = GpNo;
        grid.DispZou = zou;
        grid.ReWrite();
    }
    int room() const { return FindClassRom(kRoom); }

    GpGridState grid;
};

} // namespace

// A slot counts the classes whose lesson uses the room, or is of the subject; the tooltip names
// them in class-list order.
TEST_F(RoomGrid, CountsAndTooltipsPerSlot)
{
    SetZouCount(1);
    const int s = Slot(1, kMonday, 0);
    for (int ban : {2, 0, 1})
        Place(ban, s, kComputing);
    const QString three = QStringLiteral("一年级一班 电脑/一年级二班 电脑/一年级三班 电脑/");
    struct Case {
        int Gpxz, GpNo;
        const char *title;
        const char *count;
        QString tip;
    } cases[] = {
        {kGpRoom, room(), "微机室的课表", "3", three},
        {kGpSubject, FindGp(kComputing), "电脑的课表", "3", three},
        {kGpSubject, FindGp(QStringLiteral("音乐")), "音乐的课表", "", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        show(c.Gpxz, c.GpNo);
        EXPECT_EQ(grid.title, QString::fromUtf8(c.title));
        EXPECT_EQ(grid.cells[s].caption, QString::fromUtf8(c.count));
        EXPECT_EQ(grid.cells[s].toolTip, c.tip);
        EXPECT_EQ(grid.cells[s + 7].caption, QString()) << "a slot without such a lesson";
        EXPECT_EQ(grid.cells[s + 7].toolTip, QString());
    }

    // A teaching group holds no course of its name: its title over an empty grid.
    AddGp(QStringLiteral("语文组"), QString(), 0, false);
    show(kGpSubject, FindGp(QStringLiteral("语文组")));
    EXPECT_EQ(grid.title, QStringLiteral("语文组的课表"));
    for (const QString &count : grid.KbCount)
        EXPECT_TRUE(count.isEmpty());

    // A key that names no record counts nothing and reads nothing outside the lists.
    for (int no : {-1, 99}) {
        show(kGpRoom, no);
        EXPECT_EQ(grid.title, QString());
        EXPECT_EQ(grid.cells[s].caption, QString());
    }
    show(kGpRoom, room());
    show(7, room());
    EXPECT_EQ(grid.title, QStringLiteral("微机室的课表")) << "another kind leaves the title";
    EXPECT_EQ(grid.cells[s].caption, QString());
}

// All weeks merged: the count when every week has the same, else "..." with week 1's tooltip.
TEST_F(RoomGrid, WeeksMergedExpandedAndAlone)
{
    const int a = Slot(1, kMonday, 0), b = Slot(2, kMonday, 0);
    Place(0, a, kComputing);
    Place(1, a, kComputing);
    Place(2, a + 1, kComputing);
    Place(0, b, kComputing);
    Place(1, b + 1, kComputing);
    show(kGpRoom, room());
    EXPECT_EQ(grid.cells[a].caption, QStringLiteral("..."));
    EXPECT_EQ(grid.cells[a].toolTip, QStringLiteral("一年级一班 电脑/一年级二班 电脑/..."));
    EXPECT_EQ(grid.cells[b].caption, QStringLiteral("1")) << "equal counts of different classes";
    EXPECT_EQ(grid.cells[b].toolTip, QStringLiteral("一年级一班 电脑/"));
    EXPECT_FALSE(grid.cells[a + 1].visible);

    show(kGpRoom, room(), -1);
    EXPECT_EQ(grid.cells[a].caption, QStringLiteral("2"));
    EXPECT_EQ(grid.cells[a + 1].caption, QStringLiteral("1"));
    EXPECT_EQ(grid.cells[a + 1].left - grid.cells[a].left, 800);
    EXPECT_EQ(grid.sheet.columnLines[4].x1 - grid.sheet.columnLines[3].x1, 1600) << "a day holds both weeks";
    EXPECT_EQ(grid.cells[a].left, 1560 + 80);
    EXPECT_EQ(grid.cells[a].top, 1080 + 360 + 60);

    show(kGpRoom, room(), 2);
    EXPECT_EQ(grid.cells[a + 1].caption, QStringLiteral("1"));
    EXPECT_FALSE(grid.cells[a].visible);
    QStringList captions;
    for (const GridButton &button : grid.weekButtons)
        if (button.visible)
            captions << button.caption;
    EXPECT_EQ(captions, QStringList({"展开", "全部", "1周", "2周"}));
    EXPECT_EQ(grid.weekButtons[3].back, kVbYellow);

    // The cycle cut to one week while week 2 was shown: the grid shows the week it has.
    SetZouCount(1);
    grid.ReWrite();
    EXPECT_EQ(grid.DispZou, 1);
    EXPECT_TRUE(grid.cells[Slot(1, kMonday, 0)].visible);
}

TEST_F(RoomGrid, DayColumnsStopAtSaturday)
{
    Sys().FirstXq = 3;
    show(kGpRoom, room());
    QStringList days;
    for (const GridText &t : grid.sheet.weekdays)
        if (t.visible)
            days << t.caption;
    EXPECT_EQ(days, QStringList({"星期三", "星期四", "星期五", "星期六"}));
    EXPECT_EQ(grid.sheet.columnLines[6].width, 2) << "the right border";
    EXPECT_EQ(grid.sheet.rowLines[1].width, 2);
    EXPECT_EQ(grid.sheet.rowLines[2 + 3].width, 2) << "the line where the afternoon begins";
    EXPECT_EQ(grid.sheet.rowLines[2 + 2].width, 1);

    Sys().XqCount = 0; // settings can store a week without school days
    show(kGpRoom, room());
    for (const PlainCell &c : grid.cells)
        EXPECT_FALSE(c.visible);
}

// The listing of a clicked slot covers every week of that period and weekday: each week's heading,
// then one line per class with the course, teacher and preset.
TEST_F(RoomGrid, SlotListingOfEveryWeek)
{
    const int s = Slot(1, kMonday, 0);
    Place(0, s, kComputing);
    Place(1, s + 1, kComputing);
    Sys().BanList[1].kb[s + 1].tea.clear();
    Class &own = Sys().BanList[2];
    own.ownPreset = true;
    own.kb[s + 1].preset = kComputing;
    Place(2, s + 1, kComputing);
    const QString expected = QStringLiteral("星期一第一节\r\n"
                                            "\r\n  第1周\r\n"
                                            "    一年级一班 电脑    Yunda    自动\r\n"
                                            "\r\n  第2周\r\n"
                                            "    一年级二班 电脑        自动\r\n"
                                            "    一年级三班 电脑    Morwen    电脑\r\n");
    EXPECT_EQ(SlotListing(kGpRoom, kRoom, s + 1), expected) << "any week of the slot lists them all";
    EXPECT_EQ(SlotListing(kGpSubject, kComputing, s), expected);
    EXPECT_EQ(SlotListing(kGpRoom, QString(), s), QStringLiteral("星期一第一节\r\n\r\n  第1周\r\n\r\n  第2周\r\n"))
        << "no name, no lines: lessons in a class's own room have no room either";
}

namespace {

class RoomView : public RoomGrid {
public:
    QString text() const { return view.Text1()->toPlainText(); }
    GPKB view;
};

} // namespace

TEST_F(RoomView, KeysPickTheRoomOrTheSubject)
{
    const int s = Slot(1, kMonday, 0);
    Place(0, s + 1, kComputing);
    view.czStr = QStringLiteral("Sjs微机室");
    view.ReWrite();
    EXPECT_EQ(view.grid()->Gpxz(), kGpRoom);
    EXPECT_EQ(view.grid()->GpNo(), room());
    EXPECT_EQ(view.grid()->state().title, QStringLiteral("微机室的课表"));
    view.grid()->clickWeekButton(3); // the second week alone
    view.grid()->clickCell(s + 1);
    EXPECT_TRUE(text().startsWith(QStringLiteral("星期一第一节\n\n  第1周\n\n  第2周\n    一年级一班 电脑")));
    EXPECT_EQ(view.grid()->state().cells[s + 1].back, kMarkSelected);

    // Another kind of key leaves everything; a new room keeps the listing until the next click.
    const QString listed = text();
    view.czStr = QStringLiteral("SteYunda");
    view.ReWrite();
    EXPECT_EQ(view.grid()->GpNo(), room());
    view.czStr = QStringLiteral("Sgp电脑");
    view.ReWrite();
    EXPECT_EQ(view.grid()->Gpxz(), kGpSubject);
    EXPECT_EQ(view.grid()->DispZou(), 2) << "the week shown stays";
    EXPECT_EQ(text(), listed);

    // Two records of one name: the last one, as the lookup of the tree's key gives it.
    SubjectGroup twin = Sys().GpList[FindGp(kComputing)];
    Sys().GpList << twin;
    view.ReWrite();
    EXPECT_EQ(view.grid()->GpNo(), Sys().GpList.size() - 1);
}

// Drawn again for the same room, the text box lists the slot last clicked as it is now; another
// system empties it.
TEST_F(RoomView, ARedrawListsTheClickedSlotAsItIsNow)
{
    const int s = Slot(1, kMonday, 0);
    view.czStr = QStringLiteral("Sjs微机室");
    view.ReWrite();
    view.grid()->clickCell(s);
    EXPECT_FALSE(text().contains(QStringLiteral("一年级一班")));
    Place(0, s, kComputing);
    view.ReWrite();
    EXPECT_TRUE(text().contains(QStringLiteral("    一年级一班 电脑"))) << text().toStdString();
    view.forget();
    EXPECT_EQ(text(), QString());
}

// A key whose name the model no longer has: an empty grid, nothing to print or set, and a listing
// without lines.
TEST_F(RoomView, ANameThatIsNoRecordShowsAnEmptyGrid)
{
    Place(0, Slot(1, kMonday, 0), kComputing);
    int opened = 0;
    view.grid()->setSettingsHandlers([&](int) { ++opened; }, [&](int) { ++opened; });
    view.grid()->setPrintHandler([&](int, int, int) { ++opened; });
    view.czStr = QStringLiteral("Sjs旧机房");
    view.ReWrite();
    EXPECT_EQ(view.grid()->GpNo(), -1);
    EXPECT_EQ(view.grid()->state().title, QString());
    for (const QString &count : view.grid()->state().KbCount)
        EXPECT_TRUE(count.isEmpty());
    EXPECT_FALSE(view.grid()->modeButton(5)->isEnabled());
    EXPECT_FALSE(view.grid()->printButton()->isEnabled());
    view.grid()->clickCell(Slot(1, kMonday, 0));
    EXPECT_EQ(text(), QStringLiteral("星期一第一节\n\n  第1周\n\n  第2周\n"));
    EXPECT_EQ(opened, 0);
}

// "设置" opens the dialog of the kind shown, "打印" hands over the room with courses or the
// subject with teachers; each is enabled only while its handler is set. The display buttons have
// nothing to switch.
TEST_F(RoomView, SettingsAndPrintButtons)
{
    QStringList calls;
    GpKBGrid &grid = *view.grid();
    view.czStr = QStringLiteral("Sjs微机室");
    view.ReWrite();
    EXPECT_FALSE(grid.modeButton(5)->isEnabled());
    EXPECT_FALSE(grid.printButton()->isEnabled());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(grid.modeButton(i)->isEnabled()) << i;
    grid.setSettingsHandlers([&](int gp) { calls << QStringLiteral("group %1").arg(gp); }, {});
    EXPECT_FALSE(grid.modeButton(5)->isEnabled()) << "a room needs the room dialog";
    grid.setSettingsHandlers([&](int gp) { calls << QStringLiteral("group %1").arg(gp); },
                             [&](int r) { calls << QStringLiteral("room %1").arg(r); });
    grid.setPrintHandler([&](int xz, int bj, int kblr) { calls << QStringLiteral("print %1 %2 %3").arg(xz).arg(bj).arg(kblr); });
    grid.modeButton(5)->click();
    grid.printButton()->click();
    view.czStr = QStringLiteral("Sgp音乐");
    view.ReWrite();
    grid.modeButton(5)->click();
    grid.printButton()->click();
    const int music = FindGp(QStringLiteral("音乐"));
    EXPECT_EQ(calls, QStringList({QStringLiteral("room %1").arg(room()), QStringLiteral("print 3 %1 0").arg(room()),
                                  QStringLiteral("group %1").arg(music), QStringLiteral("print 4 %1 1").arg(music)}));
}

// A redraw puts the drawing back at the top-left corner, and the scroll bars with it.
TEST_F(RoomGrid, ARedrawTakesTheScrollBarsBackWithTheDrawing)
{
    GpKBGrid widget;
    widget.resize(300, 200);
    widget.show();
    widget.setShown(kGpRoom, room());
    widget.ReWrite();
    ASSERT_TRUE(widget.hScroll()->isVisible());
    ASSERT_TRUE(widget.vScroll()->isVisible());
    widget.hScroll()->setValue(900);
    widget.vScroll()->setValue(600);
    EXPECT_EQ(widget.surface()->pos(), QPoint(-60, -40));
    widget.clickWeekButton(2);
    EXPECT_EQ(widget.hScroll()->value(), 0);
    EXPECT_EQ(widget.vScroll()->value(), 0);
    EXPECT_EQ(widget.surface()->pos(), QPoint(0, 0));
}
