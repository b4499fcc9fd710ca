// What the main window shows follows the model after every dialog save, rename, import and change
// of view: the class view's course list, the views' keys, the slot-detail panels, the pop-up
// timetables, the swap hint and the class dialog's title.

#include "dialogs/propertydialogs.h"
#include "dialogs/setban.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "files/configworkbook.h"
#include "grid/kbgrid.h"
#include "mainwindowfixture.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newban.h"
#include "pickers/setkm.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/kbts.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"
#include "views/showkb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace velmora;
using test::MainWindowTest;
using test::Row;

namespace {

constexpr int kMon1 = 16; // Monday, first period, first week: Odrin teaches 语文 to 一年级一班

// Every text a class or teacher grid shows: its title, its cells, its course list.
QStringList drawing(const KBGrid &grid)
{
    QStringList texts{grid.findChild<QLabel *>(QStringLiteral("Label1"))->text()};
    for (const CellLabel &c : grid.state().sheet.cells)
        if (c.visible)
            texts << c.caption;
    for (const CourseRow &c : grid.state().sheet.courses)
        if (c.visible)
            texts << c.caption + QLatin1Char(' ') + c.left;
    return texts;
}

// The drawing of a grid made afresh for the same class or teacher, week and display mode.
QStringList freshDrawing(const KBGrid &shown)
{
    KBGrid fresh;
    fresh.setTea(shown.tea());
    fresh.setBan(shown.ban());
    fresh.state().view.DispZou = shown.DispZou();
    fresh.ReWrite();
    return drawing(fresh);
}

class ViewsFollow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true);
        main->show();
    }
    void TearDown() override
    {
        closeDialogs();
        MainWindowTest::TearDown();
    }
    // The next case opens its dialogs afresh.
    static void closeDialogs()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KbView *classView() const { return qobject_cast<KbView *>(main->view(ViewSlot::Ban)); }
    KbView *teacherView() const { return qobject_cast<KbView *>(main->view(ViewSlot::Tea)); }
    LjKB *gradeView() const { return qobject_cast<LjKB *>(main->view(ViewSlot::Lj)); }
    KbView *shownView() const { return qobject_cast<KbView *>(main->shownPane()); }

    // Shows the tree node's timetable and clicks a cell of it, which the panel then shows.
    void show(const QString &key, int clicked = -1)
    {
        test::clickNode(*main, key);
        if (KbView *v = shownView(); v && clicked >= 0) {
            v->grid()->interaction().cellDown(clicked, Qt::LeftButton, QPoint(5, 5));
            v->grid()->interaction().cellUp(clicked, Qt::LeftButton, QPoint(5, 5));
        }
    }

    // The class dialog as the Data menu opens it, on class ban.
    SetBan *classDialog(int ban)
    {
        SetBan::ban = static_cast<qint16>(ban);
        main->command(QStringLiteral("Menu_D_Ban"))->trigger();
        return SetBan::modelessInstance();
    }
};

void expectEmptyPanel(const KBTS &panel)
{
    EXPECT_EQ(panel.ban(), -1);
    EXPECT_EQ(panel.title()->text(), QString());
    EXPECT_EQ(panel.row(0).km->text(), QString());
    EXPECT_EQ(panel.row(0).tea->text(), QString());
}

// A pop-up timetable as a dialog's change left it, then drawn anew as when the user clicks it: the
// timetable of `shown` (a class's full name or a teacher's name) with `lesson` on Tuesday's first
// period, or an empty window once `shown` is empty (gone).
void expectPopUp(ShowKB &popUp, const QString &shown, const QString &lesson)
{
    for (bool activated : {false, true}) {
        SCOPED_TRACE(activated ? "activated" : "after the change");
        if (activated) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&popUp, &activate);
        }
        EXPECT_EQ(popUp.windowTitle(), shown.isEmpty() ? QString() : shown + QStringLiteral("的课表"));
        EXPECT_EQ(popUp.LabKB(7 * 1 + 2)->text(), shown.isEmpty() ? QString() : lesson);
    }
}

} // namespace

TEST_F(ViewsFollow, WhatIsShownAfterEachAction)
{
    struct Case {
        const char *action;
        const char *shownFirst; // the tree node shown, its cell kMon1 clicked
        std::function<void()> act;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"确定 in the class dialog after a subject's hours changed", "Sba一年级一班",
         [this] {
             SetBan *d = classDialog(0);
             d->selectRow(Row(0, QStringLiteral("数学")));
             test::WhenModal<SetKm>([](SetKm &k) {
                 k.hoursBoxes()[0]->setCurrentText(QStringLiteral("9"));
                 k.okButton()->click();
             });
             d->Command(5)->click();
             d->Command(1)->click();
         },
         [this] {
             ASSERT_EQ(Sys().BanList[0].km[Row(0, QStringLiteral("数学"))].kinds[0].hours, 9);
             EXPECT_EQ(drawing(*classView()->grid()), freshDrawing(*classView()->grid()));
         }},
        {"改名 in the class dialog", "Sba一年级一班",
         [this] {
             SetBan *d = classDialog(0);
             test::services().inputs = {QStringLiteral("九")};
             d->Command(15)->click();
         },
         [this] {
             EXPECT_EQ(SetBan::modelessInstance()->windowTitle(), QStringLiteral("设置一年级九班"));
             EXPECT_EQ(main->shownPane(), classView());
             EXPECT_EQ(classView()->czStr, QStringLiteral("Sba一年级九班"));
             EXPECT_EQ(main->SelKey, QStringLiteral("Sba一年级九班"));
             EXPECT_EQ(classView()->grid()->ban(), 0);
             EXPECT_EQ(drawing(*classView()->grid()).first(), QStringLiteral("一年级九班的课表"));
             EXPECT_TRUE(classView()->panel()->title()->text().startsWith(QStringLiteral("一年级九班 ")));
         }},
        {"删除 of the shown class in the class dialog", "Sba一年级二班",
         [this] { classDialog(1)->Command(14)->click(); },
         [this] {
             ASSERT_EQ(FindBan(QStringLiteral("一年级二班")), -1);
             EXPECT_EQ(classView()->grid()->ban(), -1) << "no timetable of a class that is gone";
             expectEmptyPanel(*classView()->panel());
         }},
        {"改名 in the teacher dialog", "SteOdrin",
         [this] {
             SetTea *d = ShowSetTea(main.get(), FindTea(QStringLiteral("Odrin")), false);
             test::services().inputs = {QStringLiteral("Odrun")};
             d->renameButton()->click();
         },
         [this] {
             EXPECT_EQ(teacherView()->czStr, QStringLiteral("SteOdrun"));
             EXPECT_EQ(teacherView()->grid()->tea(), FindTea(QStringLiteral("Odrun")));
             EXPECT_EQ(drawing(*teacherView()->grid()), freshDrawing(*teacherView()->grid()));
             EXPECT_EQ(teacherView()->panel()->row(0).tea->text(), QStringLiteral("Odrun"));
         }},
        {"a new class made while its grade's timetable shows", "Mlj一年级",
         [this] {
             NewBan *d = NewBan::showModeless(main.get(), QStringLiteral("一年级"));
             d->nameBox()->setText(QStringLiteral("三班"));
             d->createButton()->click();
         },
         [this] {
             EXPECT_TRUE(gradeView()->grid()->state().ColBan.contains(FindBan(QStringLiteral("一年级三班"))));
         }},
        {"the timetable of another teacher", "SteOdrin",
         [this] { show(QStringLiteral("SteWemba")); },
         [this] {
             EXPECT_EQ(shownView(), teacherView());
             expectEmptyPanel(*teacherView()->panel());
         }},
        {"the same teacher again after a lesson was added in the class view", "SteOdrin",
         [this] {
             show(QStringLiteral("Sba一年级一班"));
             SetKb(0, kMon1 + 1, Row(0, QStringLiteral("语文")), false, true);
             show(QStringLiteral("SteOdrin"));
         },
         [this] {
             EXPECT_EQ(teacherView()->panel()->njs(), kMon1);
             EXPECT_EQ(teacherView()->panel()->row(1).km->text(), QStringLiteral("语文")) << "the panel reads it anew";
         }},
        {"a configuration workbook imported", "SteOdrin",
         [this] {
             const QString settings = path(QStringLiteral("设置.xlsx"));
             ASSERT_TRUE(OutKbSet(settings));
             test::services().answers = {Answer::No};
             dialogs.openAnswers = {settings};
             main->Menu_F_InDat_Click();
             ASSERT_EQ(Sys().CurFile, QString()) << "imported";
         },
         [this] {
             show(QStringLiteral("SteOdrin"));
             expectEmptyPanel(*teacherView()->panel());
             show(QStringLiteral("Sba一年级一班"));
             const KBTS &panel = *classView()->panel();
             EXPECT_EQ(panel.njs(), 0) << "a slot of the system before";
             EXPECT_EQ(panel.title()->text(), QStringLiteral("一年级一班 %1 %2").arg(Sys().XqNames[0], Sys().KeJsList[0].name));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        test::LoadSampleSystem();
        SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true);
        main->rebuild();
        test::services().clear();
        show(QString::fromUtf8(c.shownFirst), kMon1);
        c.act();
        c.expect();
        closeDialogs();
    }
}

// Deleting a class in the class or grade dialog renumbers the classes after it. A teacher's or a
// grade's slot-detail panel that shows a lesson goes on showing that lesson of that class, or
// nothing once the class is gone: never the lesson of the class now at its old place in the list.
// So do the pop-up timetable of the panel's class link and, in the teacher view, the swap hint for
// the lesson pressed last; a hint shown before the dialog's change goes with it.
TEST_F(ViewsFollow, PanelPopUpAndSwapHintKeepTheirClassWhenAClassIsDeletedInADialog)
{
    constexpr int kTue1 = kMon1 + 2;
    constexpr int kSat1 = kMon1 + 10; // no lessons: the swap hint refuses it with the lesson's words
    const QString grade2 = QStringLiteral("二年级");
    const QString shownClass = QStringLiteral("二年级一班"); // the panel's class, index 2 of 0..3
    // Fills a class of the second grade: its one subject and its teacher, a lesson on Tuesday.
    auto addClass = [&](const QString &name, const QString &km, const QString &tea) {
        const int ban = AddBan(grade2, name);
        AddBanKm(ban, km, QString());
        SetBanKmTea(ban, tea, km);
        Sys().BanList[ban].km[Row(ban, km)].kinds[0].hours = 4;
        SetKb(ban, kTue1, Row(ban, km), false, true);
    };
    struct Case {
        const char *action;
        const char *shown; // the tree node shown; the panel then shows 二年级一班 on Tuesday
        std::function<void()> act;
        const char *after; // the full name of the panel's class afterwards; "" once it is gone
    };
    auto deleteInClassDialog = [this](const char *name) {
        return [this, name] { classDialog(FindBan(QString::fromUtf8(name)))->Command(14)->click(); };
    };
    auto deleteGrade = [this](const char *name) {
        return [this, name] { ShowSetLj(main.get(), FindLj(QString::fromUtf8(name)), false)->deleteButton()->click(); };
    };
    const Case cases[] = {
        {"class dialog, a class before it, teacher view", "SteOdrin", deleteInClassDialog("一年级一班"), "二年级一班"},
        {"class dialog, a class after it, teacher view", "SteOdrin", deleteInClassDialog("二年级二班"), "二年级一班"},
        {"class dialog, its own class, teacher view", "SteOdrin", deleteInClassDialog("二年级一班"), ""},
        {"class dialog, a class before it, grade view", "Mlj二年级", deleteInClassDialog("一年级二班"), "二年级一班"},
        {"class dialog, a class after it, grade view", "Mlj二年级", deleteInClassDialog("二年级二班"), "二年级一班"},
        {"class dialog, its own class, grade view", "Mlj二年级", deleteInClassDialog("二年级一班"), ""},
        {"grade dialog, the grade before it, teacher view", "SteOdrin", deleteGrade("一年级"), "二年级一班"},
        {"grade dialog, its own grade, teacher view", "SteOdrin", deleteGrade("二年级"), ""},
        {"改名 of its class in the class dialog, teacher view", "SteOdrin",
         [this] {
             test::services().inputs = {QStringLiteral("九")};
             classDialog(FindBan(QStringLiteral("二年级一班")))->Command(15)->click();
         },
         "二年级九班"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        test::LoadSampleSystem();
        SetKb(0, kMon1, Row(0, QStringLiteral("语文")), false, true);
        AddLj(grade2);
        addClass(QStringLiteral("一班"), QStringLiteral("语文"), QStringLiteral("Odrin"));
        addClass(QStringLiteral("二班"), QStringLiteral("数学"), QStringLiteral("Wemba"));
        main->rebuild();
        test::services().clear();
        const QString shown = QString::fromUtf8(c.shown);
        test::clickNode(*main, shown);
        auto *view = qobject_cast<TimetableView *>(main->shownPane());
        ASSERT_NE(view, nullptr);
        if (auto *grade = qobject_cast<LjKB *>(view))
            emit grade->grid()->KBClick(FindBan(shownClass), kTue1, true, 0);
        else
            show(shown, kTue1);
        KBTS &panel = *view->panel();
        ASSERT_EQ(panel.row(0).km->text(), QStringLiteral("语文"));
        QTest::mouseClick(panel.title(), Qt::RightButton);
        ShowKB *popUp = ShowKB::Shared(main.get());
        popUp->clickComZou(1); // the first week alone, which holds the Tuesday lesson
        ASSERT_EQ(popUp->windowTitle(), shownClass + QStringLiteral("的课表"));
        // The mouse over a free Saturday cell of the teacher's grid: the hint for the pressed lesson.
        auto *teacherGrid = qobject_cast<LjKB *>(view) ? nullptr : teacherView()->grid();
        auto hover = [&] {
            teacherGrid->interaction().cellMove(kSat1, Qt::NoButton, QPoint(5, 5));
            return main->statusPanel()->text();
        };
        auto hintFor = [this](int ban) {
            main->KBmove(ban, kSat1);
            return main->statusPanel()->text();
        };
        if (teacherGrid) {
            ASSERT_NE(hintFor(FindBan(shownClass)), hintFor(FindBan(shownClass) + 1));
            ASSERT_EQ(hover(), hintFor(FindBan(shownClass)));
        }

        c.act();

        ASSERT_EQ(main->shownPane(), view);
        const QString after = QString::fromUtf8(c.after);
        if (!after.isEmpty()) {
            ASSERT_GE(FindBan(after), 0);
            EXPECT_EQ(panel.ban(), FindBan(after));
            EXPECT_TRUE(panel.title()->text().startsWith(after + QLatin1Char(' '))) << panel.title()->text().toStdString();
            EXPECT_EQ(panel.row(0).km->text(), QStringLiteral("语文"));
            EXPECT_EQ(panel.row(0).tea->text(), QStringLiteral("Odrin"));
        } else {
            ASSERT_EQ(FindBan(shownClass), -1);
            expectEmptyPanel(panel);
        }
        expectPopUp(*popUp, after, QStringLiteral("语文"));
        if (teacherGrid) {
            EXPECT_EQ(main->statusPanel()->text(), QString()) << "the hint from before the change";
            const QString hint = hover();
            EXPECT_EQ(hint, after.isEmpty() ? QString() : hintFor(FindBan(after)));
        }
        closeDialogs();
    }
}

// Deleting a teacher in the teacher dialog moves the teachers after it up the list. A teacher's
// pop-up timetable, opened from the panel's teacher link, goes on showing that teacher, or nothing
// once the teacher is gone; a rename carries over.
TEST_F(ViewsFollow, TeacherPopUpKeepsItsTeacherWhenATeacherIsDeletedOrRenamed)
{
    constexpr int kTue1 = kMon1 + 2; // Wemba teaches 数学 to 一年级一班
    struct Case {
        const char *action;
        const char *teacher; // the teacher shown in the dialog
        QPushButton *(SetTea::*button)() const;
        const char *after; // the pop-up's teacher afterwards; "" once it is gone
    };
    const Case cases[] = {
        {"删除 of a teacher before it", "Odrin", &SetTea::deleteButton, "Wemba"},
        {"删除 of its teacher", "Wemba", &SetTea::deleteButton, ""},
        {"改名 of its teacher", "Wemba", &SetTea::renameButton, "Wembo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        test::LoadSampleSystem();
        SetKb(0, kTue1, Row(0, QStringLiteral("数学")), false, true);
        main->rebuild();
        test::services().clear();
        show(QStringLiteral("Sba一年级一班"), kTue1);
        KBTS &panel = *classView()->panel();
        ASSERT_EQ(panel.row(0).tea->text(), QStringLiteral("Wemba"));
        QTest::mouseClick(panel.row(0).tea, Qt::RightButton);
        const QList<ShowKB *> popUps = panel.findChildren<ShowKB *>();
        ASSERT_EQ(popUps.size(), 1);
        ShowKB *popUp = popUps[0];
        popUp->clickComZou(1); // the first week alone, which holds the Tuesday lesson
        ASSERT_EQ(popUp->windowTitle(), QStringLiteral("Wemba的课表"));

        test::services().inputs = {QStringLiteral("Wembo")};
        (ShowSetTea(main.get(), FindTea(QString::fromUtf8(c.teacher)), false)->*c.button)()->click();

        ASSERT_EQ(FindTea(QString::fromUtf8(c.teacher)), -1) << "deleted or renamed";
        expectPopUp(*popUp, QString::fromUtf8(c.after), QStringLiteral("数学"));
        delete popUp;
        closeDialogs();
    }
}
