#include "dialogs/propertydialogs.h"

#include "dialogs/setclassrom.h"
#include "dialogs/setgroup.h"
#include "dialogs/setkcts.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "dialogs/systemset.h"
#include "grid/kbgrid.h"
#include "mainwindowfixture.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/gpkb.h"
#include "views/gpkbgrid.h"
#include "views/kbview.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

using namespace velmora;
using test::MainWindowTest;

namespace {

template <typename Dialog>
Dialog *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<Dialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

template <typename Dialog>
QString shownName()
{
    const Dialog *d = shownDialog<Dialog>();
    return d ? d->nameBox()->text() : QStringLiteral("(not shown)");
}

// The Data menu and the toolbar open each dialog modeless, owned by the main window, on the entity
// it showed last.
TEST_F(MainWindowTest, TheDataMenuAndToolbarOpenThePropertyDialogs)
{
    main->toolbarButton(3)->trigger();
    SetTea *tea = shownDialog<SetTea>();
    ASSERT_NE(tea, nullptr);
    EXPECT_EQ(tea->parentWidget(), main.get());
    EXPECT_FALSE(tea->isModal());
    EXPECT_EQ(tea->nameBox()->text(), QStringLiteral("Odrin"));
    EXPECT_EQ(main->TreeView1()->currentItem()->text(0), QStringLiteral("Odrin"));
    tea->downButton()->click();
    tea->cancelButton()->click();
    main->command(QStringLiteral("Menu_D_Tea"))->trigger();
    EXPECT_EQ(tea->nameBox()->text(), QStringLiteral("Wemba")) << "the teacher shown last";
    tea->cancelButton()->click();

    main->toolbarButton(4)->trigger();
    ASSERT_NE(shownDialog<SetLj>(), nullptr);
    EXPECT_EQ(shownDialog<SetLj>()->nameBox()->text(), QStringLiteral("一年级"));
    shownDialog<SetLj>()->cancelButton()->click();
    main->command(QStringLiteral("Menu_D_Km"))->trigger();
    ASSERT_NE(shownDialog<SetGroup>(), nullptr);
    EXPECT_EQ(shownDialog<SetGroup>()->nameBox()->text(), QStringLiteral("语文"));
    shownDialog<SetGroup>()->cancelButton()->click();
    main->toolbarButton(7)->trigger();
    ASSERT_NE(shownDialog<SetClassRom>(), nullptr);
    EXPECT_EQ(shownDialog<SetClassRom>()->nameBox()->text(), QStringLiteral("微机室"));
    shownDialog<SetClassRom>()->cancelButton()->click();
    main->toolbarButton(6)->trigger();
    EXPECT_NE(shownDialog<SetGroup>(), nullptr);
    shownDialog<SetGroup>()->cancelButton()->click();
    main->command(QStringLiteral("Menu_D_Lj"))->trigger();
    main->command(QStringLiteral("Menu_D_Js"))->trigger();
    EXPECT_NE(shownDialog<SetLj>(), nullptr);
    EXPECT_NE(shownDialog<SetClassRom>(), nullptr);
}

// A request while the dialog is open saves what it shows into the entity it was loaded from and
// shows the requested one.
TEST_F(MainWindowTest, ARequestWhileOpenSavesTheShownEntityFirst)
{
    SetTea *tea = ShowSetTea(main.get(), 0, false);
    tea->groupBox()->setText(QStringLiteral("语文组"));
    ShowSetTea(main.get(), 2, false);
    EXPECT_EQ(Sys().TeaList[0].gps, QStringLiteral("语文组"));
    EXPECT_EQ(tea->nameBox()->text(), QStringLiteral("Fesko"));
    EXPECT_TRUE(tea->isVisible());

    // A modal request (a grid's 设置) closes the modeless showing and returns when the dialog closes.
    tea->groupBox()->setText(QStringLiteral("音乐组"));
    test::WhenModal<SetTea>([](SetTea &d) {
        EXPECT_EQ(d.nameBox()->text(), QStringLiteral("Yunda"));
        d.cancelButton()->click();
    });
    ShowSetTea(nullptr, 3, true);
    EXPECT_EQ(Sys().TeaList[2].gps, QStringLiteral("音乐组"));
    EXPECT_FALSE(tea->isVisible());

    SetGroup *group = ShowSetGroup(main.get(), 1, false);
    group->teacherSideBox()->setText(QStringLiteral("1"));
    ShowSetGroup(main.get(), 2, false);
    EXPECT_EQ(Sys().GpList[1].teaTs, QStringLiteral("1"));
    EXPECT_EQ(group->nameBox()->text(), QStringLiteral("音乐"));
    group->cancelButton()->click();
}

// A capacity that is no number is refused where it would be saved (确定, the arrows, a request to
// show another room): the dialog stays on its room with the typed text, and the room keeps its
// limit until the text is mended.
TEST_F(MainWindowTest, ARoomCapacityThatIsNoNumberIsRefusedUntilMended)
{
    AddClassRom(QStringLiteral("琴房"), QString());
    AddClassRom(QStringLiteral("实验室"), QString());
    Sys().ClassRomList[1].banCount = 2;
    SetClassRom *room = ShowSetClassRom(main.get(), 1, false);
    room->capacityBox()->setText(QStringLiteral("ab"));
    room->specialBox()->setText(QStringLiteral("1"));
    const struct {
        const char *name;
        std::function<void()> run;
    } commands[] = {
        {"确定", [room] { room->okButton()->click(); }},
        {"↑", [room] { room->upButton()->click(); }},
        {"↓", [room] { room->downButton()->click(); }},
        {"another room asked for", [this] { ShowSetClassRom(main.get(), 2, false); }},
    };
    for (const auto &command : commands) {
        test::services().clear();
        command.run();
        EXPECT_EQ(test::services().messages,
                  QStringList{QStringLiteral("“能同时上课的班数”必须填写0到32767之间的整数！")})
            << command.name;
        EXPECT_TRUE(room->isVisible()) << command.name;
        EXPECT_EQ(room->nameBox()->text(), QStringLiteral("琴房")) << command.name;
        EXPECT_EQ(room->capacityBox()->text(), QStringLiteral("ab")) << command.name;
        EXPECT_EQ(Sys().ClassRomList[1].banCount, 2) << command.name;
        EXPECT_EQ(Sys().ClassRomList[1].ts, QString()) << command.name;
    }

    test::services().clear();
    room->capacityBox()->setText(QStringLiteral("3 "));
    room->okButton()->click();
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_FALSE(room->isVisible());
    EXPECT_EQ(Sys().ClassRomList[1].banCount, 3);
    EXPECT_EQ(Sys().ClassRomList[1].ts, QStringLiteral("1"));
}

// The tree's 设置 on a node shows that node's entity.
TEST_F(MainWindowTest, TheTreeMenuShowsTheNodesEntity)
{
    const struct {
        const char *key;
        std::function<QString()> shown;
    } cases[] = {
        {"SteFesko", shownName<SetTea>},
        {"Mlj一年级", shownName<SetLj>},
        {"Sjs微机室", shownName<SetClassRom>},
        {"Sgp音乐", shownName<SetGroup>},
    };
    for (const auto &c : cases) {
        main->SelKey = QString::fromUtf8(c.key);
        main->Menu_R_Set_Click();
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.key).mid(3)) << c.key;
    }
}

// A teacher's timetable opens the teacher dialog modal on its teacher from its 设置 button.
TEST_F(MainWindowTest, TheTeacherGridsSettingsButtonOpensTheTeacherDialog)
{
    main->showView(ViewSlot::Tea, QStringLiteral("SteFesko"));
    KBGrid *grid = qobject_cast<KbView *>(main->view(ViewSlot::Tea))->grid();
    int shown = -1;
    test::WhenModal<SetTea>([&](SetTea &d) {
        shown = d.tea;
        d.groupBox()->setText(QStringLiteral("音乐组"));
        d.okButton()->click();
    });
    grid->clickModeButton(5);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Sys().TeaList[2].gps, QStringLiteral("音乐组"));
}

// The grade timetable's 设置 shows the grade dialog on its grade, the room and subject timetables'
// the room's or the subject's dialog, and the whole school's the system settings, each without
// blocking.
TEST_F(MainWindowTest, TheGradeAndRoomGridsSettingsButtonsOpenTheirDialogs)
{
    test::NoModal none;
    main->showView(ViewSlot::Lj, QStringLiteral("Mlj一年级"));
    auto *grades = qobject_cast<LjKB *>(main->view(ViewSlot::Lj));
    grades->grid()->modeButton(5)->click();
    EXPECT_EQ(shownName<SetLj>(), QStringLiteral("一年级"));
    main->showView(ViewSlot::Lj, QString());
    grades->grid()->modeButton(5)->click();
    ASSERT_NE(main->systemSet(), nullptr);
    EXPECT_TRUE(main->systemSet()->isVisible());
    EXPECT_FALSE(main->systemSet()->isModal());

    auto *rooms = qobject_cast<GPKB *>(main->view(ViewSlot::Gp));
    const struct {
        const char *key;
        std::function<QString()> shown;
    } cases[] = {
        {"Sjs微机室", shownName<SetClassRom>},
        {"Sgp音乐", shownName<SetGroup>},
    };
    for (const auto &c : cases) {
        main->showView(ViewSlot::Gp, QString::fromUtf8(c.key));
        rooms->grid()->modeButton(5)->click();
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.key).mid(3)) << c.key;
    }
}

} // namespace

// The toolbar's 合班课 shows the one merged-class editor without blocking, owned by the main window.
TEST_F(MainWindowTest, TheToolbarOpensTheMergedClassEditorOnce)
{
    SetKCts::T = 0;
    main->toolbarButton(11)->trigger();
    SetKCts *editor = shownDialog<SetKCts>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), main.get());
    EXPECT_FALSE(editor->isModal());
    main->toolbarButton(11)->trigger();
    EXPECT_EQ(shownDialog<SetKCts>(), editor) << "a second request brings the open editor to the front";
    editor->cancelButton()->click();
    QApplication::processEvents();
}
