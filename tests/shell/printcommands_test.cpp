/*
 * Drives the main window's print and export commands and checks what scripted services record in
 * place of the desktop. It checks the progress texts shown, the single document handed over to be
 * opened, the status bar text and any messages. File menu entries, the timetable grids' print
 * buttons and the export command run in table-driven loops. services() is cleared before every
 * case so no recording carries over. The fixture points the print folder at a path inside the test
 * folder for each test and clears it again afterwards.
 */
#include "grid/kbgrid.h"
#include "views/gpkb.h"
#include "views/gpkbgrid.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"
#include "mainwindowfixture.h"
#include "print/printpreview.h"
#include "shell/printcommands.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace velmora;
using test::MainWindowTest;
using test::services;

namespace {

// Fixture for every test in this file: the base window fixture, plus a print folder set before any
// command runs.
class PrintCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // setPrintFolder needs path() from the base SetUp, so it must come after it; clearing
        // services() then drops anything recorded during the base setup.
        setPrintFolder(path(QStringLiteral("print")));
        services().clear();
    }
    void TearDown() override
    {
        // The empty print folder is restored before the base teardown, so the setting does not
        // leak into the next test.
        setPrintFolder(QString());
        MainWindowTest::TearDown();
    }
};

// Each entry prints its set of timetables in one job: one file, handed to the desktop.
TEST_F(PrintCommands, FileMenuEntriesPrintTheirSets)
{
    // Grade and whole-school prints report this formatting step after their generating text, so it
    // ends both of those expected lists.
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
        // With a fresh recording per case, progressTexts holds only this command's texts, and
        // exactly one opened document shows that the whole set went into one file.
        services().clear();
        QAction *action = main->command(QString::fromUtf8(c.command));
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(services().progressTexts, c.texts);
        ASSERT_EQ(services().openedDocuments.size(), 1);
        EXPECT_EQ(main->statusPanel()->text(), PrintedStatus(services().openedDocuments[0]));
        EXPECT_TRUE(services().messages.isEmpty());
        // progressOpen back at 0 means every progress window the command opened was closed again.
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
        // The print button is looked up by its object name inside the KbView's grid, so the
        // ASSERT_NE catches a renamed or missing button before it is clicked.
        auto *button = qobject_cast<KbView *>(main->view(c.slot))->grid()->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        // Exactly one progress text: only the class or teacher on show is printed, not the whole
        // set.
        EXPECT_EQ(services().progressTexts, QStringList({QString::fromUtf8(c.text)}));
        ASSERT_EQ(services().openedDocuments.size(), 1);
        EXPECT_EQ(main->statusPanel()->text(), PrintedStatus(services().openedDocuments[0]));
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
        // LjKB and GPKB grids expose printButton() directly, so the slot picks the cast; the Gp
        // slot serves both the room key "Sjs…" and the group key "Sgp…".
        QPushButton *button = c.slot == ViewSlot::Lj ? qobject_cast<LjKB *>(main->view(c.slot))->grid()->printButton()
                                                     : qobject_cast<GPKB *>(main->view(c.slot))->grid()->printButton();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        // Only the first text is compared, because a grade print adds a formatting text after it
        // (see Menu_F_P_Ljs above).
        ASSERT_FALSE(services().progressTexts.isEmpty());
        EXPECT_EQ(services().progressTexts.first(), QString::fromUtf8(c.text));
        ASSERT_EQ(services().openedDocuments.size(), 1);
        EXPECT_EQ(main->statusPanel()->text(), PrintedStatus(services().openedDocuments[0]));
    }
}

// Whether or not the desktop has a program to show it, the user learns where the written file
// is: the status bar names it after every print and export, and a message when nothing opened it.
TEST_F(PrintCommands, TheUserIsToldWhereTheWrittenFileIs)
{
    // Target of the export case: the scripted save dialog answers with this path, and the test
    // expects exactly this file to be opened.
    const QString exported = path(QStringLiteral("设置.xlsx"));
    const struct {
        const char *command;
        bool opens;
    } cases[] = {
        {"Menu_F_P_Ban", true},
        {"Menu_F_P_Ban", false},
        {"Menu_F_PrintAllGJ", false},
        {"Menu_F_OutDat", true},
        {"Menu_F_OutDat", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << (c.opens ? " opens" : " does not open"));
        services().clear();
        // When openSucceeds is false, the scripted desktop refuses to open the file, which is the
        // path that should lead to a message.
        services().openSucceeds = c.opens;
        services().answers = {Answer::Yes}; // to replace the export of the case before
        main->statusPanel()->clear();
        dialogs.saveAnswers = {exported};
        const bool exporting = QByteArray(c.command) == "Menu_F_OutDat";
        main->command(QString::fromUtf8(c.command))->trigger();

        ASSERT_EQ(services().openedDocuments.size(), 1);
        const QString file = services().openedDocuments[0];
        // The user sees the absolute path in native separators, so the status text must end with
        // it and the message must contain it.
        const QString fullPath = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
        if (exporting) {
            EXPECT_EQ(file, exported);
        }
        EXPECT_EQ(main->statusPanel()->text(), exporting ? ExportedStatus(file) : PrintedStatus(file));
        EXPECT_TRUE(main->statusPanel()->text().endsWith(fullPath)) << main->statusPanel()->text().toStdString();
        if (c.opens) {
            EXPECT_TRUE(services().messages.isEmpty());
        } else {
            // A failed open yields exactly one message, which names where the file was written.
            ASSERT_EQ(services().messages.size(), 1);
            EXPECT_TRUE(services().messages[0].contains(fullPath)) << services().messages[0].toStdString();
        }
    }
}

} // namespace
