/*
 * Tests SelectKM3, the picker that lists one teacher's lessons across every class for one
 * timetable cell, using the CellPicker accessors it shares with SelectKM2. ItemBan and ItemKm map
 * each lesson item to its class and row, and a pick, edit or delete acts on that class instead of
 * the picker's own ban. TeacherPicker places 数学 in class 1's cell, so the same subject in class 0
 * clashes with it. open() fixes tea to that teacher and leaves ban and km at -1 unless a lesson is
 * given. The files's last checks measure that item text fits the grid cells of both pickers.
 */
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selectkm2.h"
#include "pickers/selectkm3.h"
#include "pickers/setkm.h"
#include "support/fixtures.h"
#include "support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

QString text(const char *s) { return QString::fromUtf8(s); }

// Encodes each item as "text/picture" using the picture's integer value, so a whole list compares
// as strings.
QStringList texts(const CellPicker &p)
{
    QStringList list;
    for (int i = 0; i < p.ListView1()->count(); ++i)
        list << p.ListView1()->item(i)->text() + QLatin1Char('/')
                    + QString::number(int(CellPicker::pictureOf(p.ListView1()->item(i))));
    return list;
}

QListWidgetItem *itemNamed(const CellPicker &p, const char *name)
{
    const QList<QListWidgetItem *> found = p.ListView1()->findItems(text(name), Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << name;
    return found.value(0);
}

QColor verdictColour(const CellPicker &p) { return p.Label1()->palette().color(QPalette::WindowText); }

// The sample system: Wemba teaches 数学 in both classes and gives it to class 1 on Monday,
// period 1, week 0.
class TeacherPicker : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        cell = Slot(1, 1, 0);
        wemba = FindTea(text("Wemba"));
        SetKb(1, cell, Row(1, text("数学")), false, true);
    }

    // ban = -1 means the picker has no class of its own; km = -1 means the cell holds no known
    // lesson.
    void open(SelectKM3 &p, int slot, int ban = -1, int km = -1)
    {
        p.ban = ban;
        p.tea = wemba;
        p.js = slot;
        p.km = km;
        p.load();
    }

    int cell = 0;
    int wemba = 0;
};

// Lesson items read grade and class, then subject, in class order; ItemBan and ItemKm cover only
// those items, giving class 0 and 1, both at row 1. With no class, panel 1 shows only the period
// kind.
TEST_F(TeacherPicker, ListsTheTeachersLessonsInClassOrder)
{
    SelectKM3 p;
    open(p, cell);
    EXPECT_EQ(texts(p), QStringList({text("清空/2"), text("自动/3"), text("一年级一班 数学/4"),
                                     text("一年级二班 数学/4")}));
    EXPECT_EQ(p.ItemBan(), QList<int>({0, 1}));
    EXPECT_EQ(p.ItemKm(), QList<int>({1, 1}));
    EXPECT_EQ(p.Label1()->text(), QString());
    EXPECT_EQ(p.selectedItem(), nullptr);
    EXPECT_EQ(p.panel(1)->text(), text("正课"));

    // Given class 1 and its 数学 row, the picker labels that lesson and selects item 3, the second
    // lesson after the two specials.
    SelectKM3 holding;
    open(holding, cell, 1, Row(1, text("数学")));
    EXPECT_EQ(holding.Label1()->text(), text("一年级二班 数学"));
    EXPECT_EQ(holding.selectedItem(), holding.ListView1()->item(3));
}

// The label here has "->" and the reason but no number. Class 1's 数学 has one lesson in this cell,
// so it shows 5 left against class 0's 6; at another slot the clash goes away and the verdict
// turns black.
TEST_F(TeacherPicker, ThePointerShowsTheWordsWithoutACode)
{
    const struct {
        int slot;
        const char *item;
        const char *label;
        bool red;
        const char *panel2;
        const char *panel3;
    } cases[] = {
        {cell, "一年级一班 数学", "一年级一班 数学 -> Wemba正在一年级二班上数学课.", true, "数学 Wemba", "还剩 6 节"},
        {cell, "一年级二班 数学", "一年级二班 数学 -> 目前已经是这门课了。", true, "数学 Wemba", "还剩 5 节"},
        {Slot(2, 1, 0), "一年级一班 数学", "一年级一班 数学 -> 可以Qorvin(换课)。", false, "数学 Wemba", "还剩 6 节"},
        // No class, so no check speaks for the two special items.
        {cell, "自动", "自动 -> ", false, "自动", ""},
        {cell, "清空", "清空 -> ", false, "", ""},
    };
    for (const auto &c : cases) {
        SelectKM3 p;
        open(p, c.slot);
        p.pointAt(itemNamed(p, c.item));
        EXPECT_EQ(p.Label1()->text(), text(c.label));
        EXPECT_EQ(verdictColour(p), c.red ? QColor(255, 0, 0) : QColor(0, 0, 0)) << c.label;
        EXPECT_EQ(p.panel(2)->text(), text(c.panel2)) << c.label;
        EXPECT_EQ(p.panel(3)->text(), text(c.panel3)) << c.label;
    }
}

// A lesson pick sets both ban and km from that item; 清空 sets both to -1; 自动 and a close without a
// pick leave km at 7.
TEST_F(TeacherPicker, APickGivesTheLessonsClassAndRow)
{
    const struct {
        const char *item; // nullptr: closed without a pick
        int result;
        int ban;
        int km;
    } cases[] = {
        {"一年级二班 数学", QDialog::Accepted, 1, 1},
        {"一年级一班 数学", QDialog::Accepted, 0, 1},
        {"清空", QDialog::Accepted, -1, -1},
        {"自动", QDialog::Accepted, -1, 7},
        {nullptr, QDialog::Rejected, -1, 7},
    };
    for (const auto &c : cases) {
        SelectKM3 p;
        p.ban = -1;
        p.tea = wemba;
        p.js = cell;
        p.km = 7;
        test::WhenModal<SelectKM3>([&](SelectKM3 &d) {
            if (!c.item) {
                d.pointAt(d.ListView1()->item(2));
                d.close();
                return;
            }
            d.pointAt(itemNamed(d, c.item));
            d.Menu_R_select_Click();
        });
        EXPECT_EQ(p.exec(), c.result) << (c.item ? c.item : "closed");
        EXPECT_EQ(p.ban, c.ban) << (c.item ? c.item : "closed");
        EXPECT_EQ(p.km, c.km) << (c.item ? c.item : "closed");
    }
}

// The room item `row` needs with its text wrapped in the list's cells, as the list draws it.
QSize roomNeeded(const CellPicker &p, int row)
{
    // Builds a style option like the one the list draws with (icon on top, centred and wrapped
    // text, one grid cell as the rect) and asks the list's delegate how much room the item needs.
    const QListWidget *list = p.ListView1();
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.decorationSize = list->iconSize();
    option.displayAlignment = Qt::AlignCenter;
    option.features |= QStyleOptionViewItem::WrapText;
    option.rect = QRect(QPoint(), list->gridSize());
    return list->itemDelegate()->sizeHint(option, list->model()->index(row, 0));
}

// Every item of both pickers is read in full, without hovering: two lessons of one subject in
// classes with long names stand on two lines each, class above subject, and nothing is cut off.
TEST_F(TeacherPicker, EveryItemIsReadInFull)
{
    // Long grade, class and subject names make the lesson items as wide as a test can expect, so
    // wrapping is what keeps them inside a cell.
    Sys().BanList[1].lj = text("初中三年级");
    Sys().BanList[1].name = text("十二班（实验）");
    Sys().BanList[1].km[0].name = text("信息技术与实践");
    SelectKM3 teacher;
    open(teacher, cell);
    SelectKM2 classes;
    classes.ban = 1;
    classes.tea = -1;
    classes.js = cell;
    classes.km = -2;
    classes.load();
    for (const CellPicker *p : {static_cast<const CellPicker *>(&teacher), static_cast<const CellPicker *>(&classes)}) {
        const QSize cellSize = p->ListView1()->gridSize();
        for (int row = 0; row < p->ListView1()->count(); ++row) {
            const QString item = p->ListView1()->item(row)->text();
            const QSize needed = roomNeeded(*p, row);
            EXPECT_LE(needed.width(), cellSize.width()) << item.toStdString();
            EXPECT_LE(needed.height(), cellSize.height()) << item.toStdString();
        }
    }
}

TEST_F(TeacherPicker, ATeacherWithoutLessonsGetsTheSpecialItemsOnly)
{
    SelectKM3 p;
    // A freshly added teacher teaches nothing, so only 清空 and 自动 appear.
    p.tea = AddTea(text("Nobody"), QString());
    p.js = cell;
    p.load();
    EXPECT_EQ(texts(p), QStringList({text("清空/2"), text("自动/3")}));
}

// Edit opens the dialog on class 1's row (its set string starts "1,1") and writes 4 hours there
// only, leaving class 0's 6. Delete then removes class 1's 数学 and empties its cell. Class 0's
// lesson stays, and its picture changes now that the clash in class 1 is gone.
TEST_F(TeacherPicker, DeleteAndEditActOnTheLessonsClass)
{
    SelectKM3 p;
    open(p, cell);
    p.pointAt(itemNamed(p, "一年级二班 数学"));
    test::WhenModal<SetKm>([](SetKm &d) {
        EXPECT_EQ(d.TheSet, QStringLiteral("1,1,数学,Wemba,,,6,0,0"));
        d.hoursBoxes()[0]->setCurrentText(QStringLiteral("4"));
        d.okButton()->click();
    });
    p.Menu_R_Edit_Click();
    EXPECT_EQ(Sys().BanList[1].km[1].kinds[0].hours, 4);
    EXPECT_EQ(Sys().BanList[0].km[1].kinds[0].hours, 6);
    EXPECT_EQ(p.selectedItem(), itemNamed(p, "一年级二班 数学"));

    p.Menu_R_Del_Click();
    EXPECT_EQ(GetBanKmIndex(1, text("数学")), -1);
    EXPECT_EQ(GetBanKmIndex(0, text("数学")), 1);
    EXPECT_EQ(Sys().BanList[1].kb[cell].km, QString());
    EXPECT_EQ(texts(p), QStringList({text("清空/2"), text("自动/3"), text("一年级一班 数学/1")}));
    EXPECT_EQ(p.selectedItem()->text(), text("清空"));

    // Without a class of its own the picker has nowhere to put a new subject.
    const int rows = Sys().BanList[0].km.size();
    test::NoModal noDialog;
    p.Menu_R_Add_Click();
    EXPECT_EQ(Sys().BanList[0].km.size(), rows);
}

} // namespace
} // namespace velmora
