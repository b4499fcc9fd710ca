#include "grid/kbgrid.h"
#include "views/gpkb.h"
#include "views/gpkbgrid.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"
#include "mainwindowfixture.h"
#include "print/printpreview.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QPushButton>

using namespace velmora;
using test::MainWindowTest;
using test::services;

namespace {

class PrintCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        setPrintFolder(path(QStringLiteral("print")));
        services().clear();
    }
    void TearDown() override
    {
        setPrintFolder(QString());
        MainWindowTest::TearDown();
    }
};

// Each entry prints its set of timetables in one job: one file, handed to the desktop.
TEST_F(PrintCommands, FileMenuEntriesPrintTheirSets)
{
    const QString formatting = QStringLiteral("正在对课表进行格式设置...");
    const struct {
        const char *command;
        QStringList texts;
    } cases[] = {
        {"Menu_F_P_Ban", {"正在生成一年级一班的课表...", "正在生成一年级二班的课表..."}},
        {"Menu_F_P_Teacher",
         {"正在生成Odrin 的课表...", "正在生成Wemba 的课表...", "正在生成Fesko 的课表...", "正在生成Yunda 的课表..."}},
        {"Menu_F_P_Ljs", {"正在生成一年级的总课表...", formatting}},
        {"Menu_F_P_All", {"正在生成测试学校的全校总课表...", formatting}},
        {"Menu_F_PrintAllGJ",
         {"正在生成 一年级的语文的课表...", "正在生成 一年级的数学的课表...", "正在生成 一年级的音乐的课表...",
          "正在生成 一年级的电脑的课表..."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        services().clear();
        QAction *action = main->command(QString::fromUtf8(c.command));
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(services().progressTexts, c.texts);
        EXPECT_EQ(services().openedDocuments.size(), 1);
        EXPECT_TRUE(services().messages.isEmpty());
        EXPECT_EQ(services().progressOpen, 0);
    }
}

TEST_F(PrintCommands, TimetablePrintButtonPrintsTheClassOrTeacherShown)
{
    const struct {
        ViewSlot slot;
        const char *key;
        const char *text;
    } cases[] = {
        {ViewSlot::Ban, "Sba一年级二班", "正在生成一年级二班的课表..."},
        {ViewSlot::Tea, "SteFesko", "正在生成Fesko 的课表..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        services().clear();
        main->showView(c.slot, QString::fromUtf8(c.key));
        auto *button = qobject_cast<KbView *>(main->view(c.slot))->grid()->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(services().progressTexts, QStringList({QString::fromUtf8(c.text)}));
        EXPECT_EQ(services().openedDocuments.size(), 1);
    }
}

TEST_F(PrintCommands, GradeAndRoomPrintButtonsPrintWhatTheyShow)
{
    const struct {
        ViewSlot slot;
        const char *key;
        const char *text;
    } cases[] = {
        {ViewSlot::Lj, "Mlj一年级", "正在生成一年级的总课表..."},
        {ViewSlot::Gp, "Sjs微机室", "正在生成微机室 的课表..."},
        {ViewSlot::Gp, "Sgp电脑", "正在生成电脑组 的课表..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        services().clear();
        main->showView(c.slot, QString::fromUtf8(c.key));
        QPushButton *button = c.slot == ViewSlot::Lj ? qobject_cast<LjKB *>(main->view(c.slot))->grid()->printButton()
                                                     : qobject_cast<GPKB *>(main->view(c.slot))->grid()->printButton();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        ASSERT_FALSE(services().progressTexts.isEmpty());
        EXPECT_EQ(services().progressTexts.first(), QString::fromUtf8(c.text));
        EXPECT_EQ(services().openedDocuments.size(), 1);
    }
}

} // namespace
