/*
 * Tests drive the main window's file commands (close, save, save as, open, new, recent file, and
 * import and export of settings) through a fixture whose scripted services record each question
 * and message and answer them from a queue, and whose file dialogs return queued names and record
 * each prompt. Each test sets Sys().CurFile and the queued answers, runs a command, then checks
 * the questions, the messages, the files on disk, the current file, the recent-file captions and
 * the tree. The system, services and dialogs carry over between cases, so loops clear the services
 * and reset the current file before each case.
 */
#include "files/configworkbook.h"
#include "files/savesystem.h"
#include "model/reclog.h"
#include "mainwindowfixture.h"
#include "shell/printcommands.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <new>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Expected texts, compared whole: the general failure message, which a reason may follow on a new
// line; the question before a command replaces the system; the overwrite question; and the
// question on closing.
const QString kFailed = QStringLiteral("未知原因导致操作失败!");
const QString kSaveFirst = QStringLiteral("是否要保存你刚才的操作？");
const QString kOverwrite = QStringLiteral("这个文件已经存在，是否要覆盖？");
const QString kCloseQuestion = QStringLiteral("是否保存你对课表所作的修改？");

// A file that cannot be opened yields empty bytes, so a missing file compares equal to an empty
// array and never to "old".
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open marks the test
// failed but the calling test goes on running.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Closing asks every time. Cancel keeps the window; No ends without saving; Yes ends only once the
// save has happened: a save that fails or whose dialog is cancelled keeps the window open.
TEST_F(MainWindowTest, ClosingSavesOnlyWhenAskedAndStaysOpenWhenTheSaveDoesNotHappen)
{
    // The answer is the one given to the close question; with an empty curFile, Yes goes through
    // the save dialog, and an empty dialog answer cancels it.
    struct Case {
        const char *name;
        Answer answer;
        QString curFile;  // "" = no current file
        QString dialog;   // the save dialog's answer when there is no current file
        bool closes;
        bool saved;
        QStringList messages;
    };
    // The folder does not exist, so saving there fails and the message carries the folder reason
    // after a newline.
    const QString missingFolder = path(QStringLiteral("no-such-folder/plan.xml"));
    const QString saveFailed = kFailed + QStringLiteral("\n文件夹“%1”不存在").arg(path(QStringLiteral("no-such-folder")));
    const Case cases[] = {
        {"cancel", Answer::Cancel, path(QStringLiteral("a.xml")), QString(), false, false, {}},
        {"no", Answer::No, path(QStringLiteral("a.xml")), QString(), true, false, {}},
        {"yes", Answer::Yes, path(QStringLiteral("a.xml")), QString(), true, true, {}},
        {"yes, save fails", Answer::Yes, missingFolder, QString(), false, false, {saveFailed}},
        {"yes, dialog cancelled", Answer::Yes, QString(), QString(), false, false, {}},
        {"yes, dialog names a file", Answer::Yes, QString(), path(QStringLiteral("a")), true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first so that the existence checks below reflect only this case.
        QFile::remove(path(QStringLiteral("a.xml")));
        QFile::remove(main->UserSetXml());
        test::services().clear();
        test::services().answers = {c.answer};
        Sys().CurFile = c.curFile;
        dialogs.saveAnswers = {c.dialog};
        // Built after CurFile and the answers are set, so the close sees this case's state.
        KbMain window; // a window closes once
        window.setFileDialogs(&dialogs);
        window.setSettingsFolder(dir.path());

        // close() reports whether the window accepted closing, which is what decides whether it
        // stays.
        EXPECT_EQ(window.close(), c.closes);
        EXPECT_EQ(test::services().questions, QStringList({kCloseQuestion}));
        EXPECT_EQ(test::services().messages, c.messages);
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("a.xml"))), c.saved);
        EXPECT_EQ(QFileInfo::exists(window.UserSetXml()), c.closes) << "the recent-file list is written on closing";
    }
}

// The recent-file list that cannot be written does not keep the program from ending.
TEST_F(MainWindowTest, ClosingEndsWhenTheRecentFileListCannotBeWritten)
{
    // With a settings folder that does not exist, the recent-file list cannot be written; No skips
    // the save, so only that write is tested.
    main->setSettingsFolder(path(QStringLiteral("no-such-folder")));
    test::services().answers = {Answer::No};
    EXPECT_TRUE(main->close());
}

TEST_F(MainWindowTest, SaveWithoutCurrentFileCompletesTheNameToXml)
{
    struct Case {
        const char *typed;
        const char *written;
    };
    // "plan" gains .xml; "PLAN.XML" is kept because the suffix is matched without regard to case;
    // "plan.vtx" becomes "plan.vtx.xml", since only .xml counts as the timetable suffix here.
    const Case cases[] = {{"plan", "plan.xml"}, {"PLAN.XML", "PLAN.XML"}, {"plan.vtx", "plan.vtx.xml"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Sys().CurFile.clear();
        dialogs.saveAnswers = {path(QString::fromUtf8(c.typed))};
        EXPECT_TRUE(main->Menu_F_Save_Click());
        const QString written = path(QString::fromUtf8(c.written));
        EXPECT_TRUE(QFileInfo::exists(written));
        EXPECT_EQ(Sys().CurFile, written);
        // The saved file becomes the last recent-file entry, its caption marked with √ as current.
        EXPECT_EQ(main->recentCaptions().last(), QStringLiteral("√") + written);
    }
    // Each prompt is recorded as the dialog kind, its title and its filter string.
    EXPECT_EQ(dialogs.asked.first(),
              QStringLiteral("save 保存文件的路径及文件名... 课表数据文件 (*.xml);;所有文件 (*.*)"));
    EXPECT_TRUE(test::services().questions.isEmpty());
}

TEST_F(MainWindowTest, SaveOverAnExistingFileOnlyAfterYes)
{
    const QString file = path(QStringLiteral("plan.xml"));
    // The typed name "plan" is completed to this existing file, which is what brings up the
    // overwrite question.
    writeFile(file, "old");

    dialogs.saveAnswers = {path(QStringLiteral("plan"))};
    test::services().answers = {Answer::No};
    EXPECT_FALSE(main->Menu_F_Save_Click());
    EXPECT_EQ(test::services().questions, QStringList({kOverwrite}));
    // After No nothing is saved: no file becomes current and the old bytes stay.
    EXPECT_EQ(Sys().CurFile, QString());
    EXPECT_EQ(contents(file), QByteArray("old"));

    dialogs.saveAnswers = {file};
    test::services().answers = {Answer::Yes};
    EXPECT_TRUE(main->Menu_F_Save_Click());
    EXPECT_EQ(Sys().CurFile, file);
    // After Yes the file is written over with the saved system.
    EXPECT_NE(contents(file), QByteArray("old"));
}

TEST_F(MainWindowTest, SaveWithCurrentFileWritesItWithoutDialogOrQuestion)
{
    const QString file = path(QStringLiteral("plan.xml"));
    writeFile(file, "old");
    Sys().CurFile = file;
    EXPECT_TRUE(main->Menu_F_Save_Click());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(test::services().questions.isEmpty());
    // The saved content carries "V3.0", which shows the timetable format was written rather than
    // the old bytes kept.
    EXPECT_TRUE(contents(file).contains("V3.0"));
}

// The writer's reason, when it has one, stands on the line below the general message.
TEST_F(MainWindowTest, SaveFailureIsReportedAndTheChosenNameStaysCurrent)
{
    // The folder is missing, so the save fails after the dialog has named the file.
    const QString file = path(QStringLiteral("no-such-folder/plan.xml"));
    dialogs.saveAnswers = {file};
    EXPECT_FALSE(main->Menu_F_Save_Click());
    EXPECT_EQ(test::services().messages,
              QStringList({kFailed + QStringLiteral("\n文件夹“%1”不存在").arg(path(QStringLiteral("no-such-folder")))}));
    EXPECT_EQ(Sys().CurFile, file);
    // A failed save adds no entry: the recent list still holds its single empty caption.
    EXPECT_EQ(main->recentCaptions(), QStringList({QString()}));

    const QString readOnly = path(QStringLiteral("read-only.vtx"));
    writeFile(readOnly, "old");
    // The file is made read-only so that the save with this current file fails with the read-only
    // reason and no dialog.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    Sys().CurFile = readOnly;
    test::services().clear();
    EXPECT_FALSE(main->Menu_F_Save_Click());
    EXPECT_EQ(test::services().messages, QStringList({kFailed + QStringLiteral("\n文件是只读的")}));
    EXPECT_EQ(contents(readOnly), QByteArray("old"));
}

// Save As asks before overwriting any file but the current one. The current file's own path asks
// nothing; on this platform a name that differs in letter case names another file and is asked about.
TEST_F(MainWindowTest, SaveAsAsksBeforeOverwritingAnotherFile)
{
    // Two names that differ only in letter case, written as two separate files.
    const QString current = path(QStringLiteral("plan.xml"));
    const QString other = path(QStringLiteral("PLAN.xml"));
    writeFile(current, "current");
    writeFile(other, "other");
    Sys().CurFile = current;

    // Saving as the current file itself writes it with no overwrite question.
    dialogs.saveAnswers = {current};
    EXPECT_TRUE(main->Menu_F_SaveAs_Click());
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_TRUE(contents(current).contains("V3.0"));

    // "PLAN" is completed to PLAN.xml, the other existing file, so the question comes; No leaves
    // both the file and the current name as they were.
    dialogs.saveAnswers = {path(QStringLiteral("PLAN"))};
    test::services().answers = {Answer::No};
    EXPECT_FALSE(main->Menu_F_SaveAs_Click());
    EXPECT_EQ(test::services().questions, QStringList({kOverwrite}));
    EXPECT_EQ(contents(other), QByteArray("other"));
    EXPECT_EQ(Sys().CurFile, current);

    // Save As completes the name as Save does: copy.vtx becomes copy.vtx.xml and the current file.
    dialogs.saveAnswers = {path(QStringLiteral("copy.vtx"))};
    EXPECT_TRUE(main->Menu_F_SaveAs_Click());
    EXPECT_EQ(Sys().CurFile, path(QStringLiteral("copy.vtx.xml")));
}

TEST_F(MainWindowTest, OpenReadsTheFileAndRebuildsTheTree)
{
    // The file holds the added third class, but the reloaded sample system does not, so that class
    // showing in the tree later proves the open read the file.
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    const QString file = sampleFile(QStringLiteral("school.xml"));
    test::LoadSampleSystem();
    ASSERT_EQ(main->node(QStringLiteral("Sba一年级三班")), nullptr);
    // RecLog().Count() is expected to be 0 after the open, so opening leaves no recorded entries.
    RecLog().setDqPoint(0);
    test::services().clear();

    dialogs.openAnswers = {file};
    main->Menu_F_Open_Click();
    // The open filter offers the 3.X .xml format first, then the 2.X .vtx and .xls formats.
    EXPECT_EQ(dialogs.asked, QStringList({"open 打开文件的路径及文件名... 3.X版课表文件 (*.xml);;2.X版课表文件 (*.vtx);;"
                                          "2.X版课表文件 (*.xls);;所有文件 (*.*)"}));
    EXPECT_TRUE(test::services().questions.isEmpty()) << "no file was current";
    EXPECT_EQ(Sys().CurFile, file);
    EXPECT_EQ(main->recentCaptions(), QStringList({QStringLiteral("√") + file}));
    // Each tree line is indentation, node key, a bar and the caption; only the first grade's four
    // lines are compared.
    EXPECT_EQ(test::treeLines(*main).mid(0, 4),
              QStringList({"Mlj一年级|一年级", " Sba一年级一班|一班", " Sba一年级二班|二班", " Sba一年级三班|三班"}));
    EXPECT_EQ(RecLog().Count(), 0);
}

TEST_F(MainWindowTest, OpenOfAFileThatIsNoTimetableChangesNothing)
{
    const QString file = path(QStringLiteral("notes.xml"));
    // Well-formed XML that is no timetable is refused with a message; the current file and recent
    // list stay unchanged.
    writeFile(file, "<notes/>");
    dialogs.openAnswers = {file};
    main->Menu_F_Open_Click();
    EXPECT_EQ(test::services().messages, QStringList({QStringLiteral("这不是一个课表文件！")}));
    EXPECT_EQ(Sys().CurFile, QString());
    EXPECT_EQ(main->recentCaptions(), QStringList({QString()}));
}

// Memory that runs out half-way through an open (here: the progress window throws once the classes
// are read) is reported, and the system, its tree and the current file stay as they were.
TEST_F(MainWindowTest, AnOpenThatStopsHalfWayIsReportedAndChangesNothing)
{
    // Installs itself as the progress sink when built and puts back the previous sink when
    // destroyed, so the block around the open bounds the failure to that one call.
    class FailingProgress final : public ProgressSink {
    public:
        FailingProgress() : saved_(&progress()) { setProgressSink(this); }
        ~FailingProgress() override { setProgressSink(saved_); }
        void begin(const QString &) override {}
        void setText(const QString &text) override
        {
            // Throws as the progress text for reading the teachers is set, that is, part way
            // through reading the file.
            if (text.startsWith(QStringLiteral("正在读入教师")))
                throw std::bad_alloc();
        }
        void end() override {}

    private:
        ProgressSink *saved_;
    };
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    const QString file = path(QStringLiteral("school.vtx"));
    // The system with the third class is written out, so the file differs from the sample system
    // loaded next.
    ASSERT_TRUE(SaveSystem(file));
    test::LoadSampleSystem();
    // The tree is rebuilt from the reloaded sample system so that the snapshot below matches what
    // is on screen.
    WriteTreeview1();
    Sys().CurFile = path(QStringLiteral("current.xml"));
    const QStringList tree = test::treeLines(*main);
    const int classes = int(Sys().BanList.size());
    test::services().clear();
    test::services().answers = {Answer::No}; // not saved first

    dialogs.openAnswers = {file};
    {
        FailingProgress failing;
        main->Menu_F_Open_Click();
    }
    // Only the general message is shown, with no reason line, when the open throws.
    EXPECT_EQ(test::services().messages, QStringList({kFailed}));
    EXPECT_EQ(Sys().BanList.size(), classes);
    EXPECT_EQ(test::treeLines(*main), tree);
    EXPECT_EQ(Sys().CurFile, path(QStringLiteral("current.xml")));
}

// The question before a command that replaces the system: Cancel, and a Yes whose save fails or
// is cancelled, stop the command before its dialog; No goes on without saving.
TEST_F(MainWindowTest, SaveQuestionStopsTheCommandUnlessTheSaveHappened)
{
    const QString file = sampleFile(QStringLiteral("school.xml"));
    // The Yes case that fails saves into a missing folder; the others save to cur.xml, which is
    // removed before each case.
    struct Case {
        const char *name;
        Answer answer;
        QString curFile;
        bool goesOn;
        QStringList messages;
    };
    const Case cases[] = {
        {"cancel", Answer::Cancel, path(QStringLiteral("cur.xml")), false, {}},
        {"no", Answer::No, path(QStringLiteral("cur.xml")), true, {}},
        {"yes", Answer::Yes, path(QStringLiteral("cur.xml")), true, {}},
        {"yes, save fails", Answer::Yes, path(QStringLiteral("no-such-folder/cur.xml")), false,
         {kFailed + QStringLiteral("\n文件夹“%1”不存在").arg(path(QStringLiteral("no-such-folder")))}},
    };
    // Each command reports whether it went past the question: open and import by a new dialog
    // prompt, new by a wizard call, and the recent file by becoming current.
    struct Command {
        const char *name;
        std::function<bool(KbMain &)> run; // true when the command went on past the question
    };
    int wizards = 0;
    // A stub wizard that only counts its calls and changes nothing.
    main->setNewWizard([&](QWidget *) {
        ++wizards;
        return NewSystemOutcome::Stayed;
    });
    // Entry 0 of the recent-file list becomes the sample file, which the recent-file command then
    // opens.
    main->CheckMenuFile(file);
    main->uncheckMenuFiles();
    const Command commands[] = {
        {"open",
         [&](KbMain &m) {
             const int asked = dialogs.asked.size();
             m.Menu_F_Open_Click();
             return dialogs.asked.size() > asked;
         }},
        {"new",
         [&](KbMain &m) {
             const int before = wizards;
             m.Menu_F_New_Click();
             return wizards > before;
         }},
        {"recent file",
         [&](KbMain &m) {
             m.Menu_F_Files_Click(0);
             return Sys().CurFile == file;
         }},
        {"import settings",
         [&](KbMain &m) {
             const int asked = dialogs.asked.size();
             m.Menu_F_InDat_Click();
             return dialogs.asked.size() > asked;
         }},
    };
    for (const Command &command : commands) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(command.name) + ", " + c.name);
            test::services().clear();
            test::services().answers = {c.answer};
            Sys().CurFile = c.curFile;
            QFile::remove(path(QStringLiteral("cur.xml")));
            // No open answers are queued, so the open and import dialogs are cancelled and nothing
            // replaces the system after the question.
            dialogs.openAnswers.clear();
            EXPECT_EQ(command.run(*main), c.goesOn);
            EXPECT_EQ(test::services().questions.value(0), kSaveFirst);
            EXPECT_EQ(test::services().messages, c.messages);
            // cur.xml exists only where Yes was answered and the save succeeded, that is, where
            // the command also went on.
            EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("cur.xml"))), c.answer == Answer::Yes && c.goesOn);
        }
    }
}

TEST_F(MainWindowTest, NewWithoutCurrentFileAsksNothingAndFillsTheLimitTables)
{
    int wizards = 0;
    // The wizard gets the main window as its owner; it empties KsDay so that a non-zero entry
    // afterward shows the command filled it after the wizard returned.
    main->setNewWizard([&](QWidget *owner) {
        EXPECT_EQ(owner, main.get());
        ++wizards;
        Sys().KsDay.fill(0);
        return NewSystemOutcome::Stayed;
    });
    // Commands are looked up by action name and triggered as the menu would trigger them.
    EXPECT_TRUE(main->command(QStringLiteral("Menu_F_New"))->isEnabled());
    main->command(QStringLiteral("Menu_F_New"))->trigger();
    EXPECT_EQ(wizards, 1);
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_NE(Sys().KsDay[40], 0);
}

// A new system whose file the wizard could not write is asked about before it is replaced, even
// with no file current; a cancelled wizard leaves it so, and only a save forgets it.
TEST_F(MainWindowTest, ANewSystemTheWizardCouldNotSaveIsAskedAbout)
{
    NewSystemOutcome outcome = NewSystemOutcome::NotSaved;
    // Except on Stayed, the stub replaces the system and leaves no current file, as a wizard that
    // ran through would.
    main->setNewWizard([&](QWidget *) {
        if (outcome != NewSystemOutcome::Stayed) {
            ReSetSystem();
            Sys().CurFile.clear();
        }
        return outcome;
    });
    // With Cancel queued, a save question stops the open before its dialog, so a prompt is
    // recorded only when no question was asked; the result is whether the save question came.
    const auto openAsks = [&] {
        test::services().clear();
        test::services().answers = {Answer::Cancel};
        dialogs.asked.clear();
        main->Menu_F_Open_Click();
        EXPECT_EQ(dialogs.asked.isEmpty(), !test::services().questions.isEmpty());
        return test::services().questions == QStringList{kSaveFirst};
    };
    // NotSaved marks the system to be asked about; a following Stayed keeps that mark; Saved
    // clears it.
    const struct {
        NewSystemOutcome outcome;
        bool asks;
    } steps[] = {
        {NewSystemOutcome::NotSaved, true},
        {NewSystemOutcome::Stayed, true},
        {NewSystemOutcome::Saved, false},
    };
    for (const auto &step : steps) {
        outcome = step.outcome;
        test::services().clear();
        // No answers any question the new command asks before the wizard runs.
        test::services().answers = {Answer::No};
        main->Menu_F_New_Click();
        EXPECT_EQ(openAsks(), step.asks) << static_cast<int>(step.outcome);
    }
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing)
{
    // No dialog answers are queued, so all three dialogs are cancelled: open after its question is
    // answered No, then save as, then save with no current file.
    Sys().CurFile = path(QStringLiteral("cur.xml"));
    test::services().answers = {Answer::No};
    main->Menu_F_Open_Click();
    EXPECT_FALSE(main->Menu_F_SaveAs_Click());
    Sys().CurFile.clear();
    EXPECT_FALSE(main->Menu_F_Save_Click());
    EXPECT_EQ(dialogs.asked.size(), 3);
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_EQ(main->recentCaptions(), QStringList({QString()}));
}

// A current 2.X workbook stays a workbook: 保存 writes it back without dialog or question, and it
// opens again.
TEST_F(MainWindowTest, SaveWithCurrentWorkbookWritesTheWorkbookAgain)
{
    // The workbook does not exist yet; a current .vtx name makes 保存 write the 2.X workbook format
    // to that path.
    const QString workbook = path(QStringLiteral("school.vtx"));
    Sys().CurFile = workbook;
    EXPECT_TRUE(main->Menu_F_Save_Click());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(workbook));
    EXPECT_EQ(main->recentCaptions(), QStringList({QStringLiteral("√") + workbook}));

    // The system is emptied, so the class node found after the open can only have come from the
    // workbook.
    ReSetSystem();
    Sys().CurFile.clear();
    dialogs.openAnswers = {workbook};
    main->Menu_F_Open_Click();
    EXPECT_EQ(Sys().CurFile, workbook);
    EXPECT_NE(main->node(QStringLiteral("Sba一年级二班")), nullptr);
    EXPECT_TRUE(test::services().messages.isEmpty());
}

// After an import the system is no longer that of the file that was open: 保存 asks for a name
// and leaves that file alone.
TEST_F(MainWindowTest, ImportSettingsReplacesTheSystemAndLeavesNoFileCurrent)
{
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    const QString settings = path(QStringLiteral("设置.xlsx"));
    // The settings workbook holds the third class, which the reloaded sample lacks; its node after
    // the import proves the import took effect.
    ASSERT_TRUE(OutKbSet(settings));
    test::LoadSampleSystem();
    const QString current = sampleFile(QStringLiteral("school.xml"));
    const QByteArray currentBytes = contents(current);
    Sys().CurFile = current;
    // The current file is in the recent list, and an import must not write to it.
    main->CheckMenuFile(current);
    test::services().clear();

    test::services().answers = {Answer::No};
    dialogs.openAnswers = {settings};
    ASSERT_TRUE(main->command(QStringLiteral("Menu_F_InDat"))->isEnabled());
    main->command(QStringLiteral("Menu_F_InDat"))->trigger();
    EXPECT_EQ(test::services().questions, QStringList({kSaveFirst}));
    EXPECT_EQ(dialogs.asked, QStringList({"open 打开文件的路径及文件名... 课表数据文件 (*.xls *.xlsx);;所有文件 (*.*)"}));
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_EQ(test::treeLines(*main).mid(0, 4),
              QStringList({"Mlj一年级|一年级", " Sba一年级一班|一班", " Sba一年级二班|二班", " Sba一年级三班|三班"}));
    // The imported system has no current file, so the next save asks for a name.
    EXPECT_EQ(Sys().CurFile, QString());

    // The imported system is in no file yet: opening another asks first, and Cancel keeps it.
    test::services().clear();
    test::services().answers = {Answer::Cancel};
    dialogs.asked.clear();
    main->Menu_F_Open_Click();
    EXPECT_EQ(test::services().questions, QStringList({kSaveFirst}));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_NE(main->node(QStringLiteral("Sba一年级三班")), nullptr);

    test::services().clear();
    dialogs.saveAnswers = {path(QStringLiteral("imported"))};
    EXPECT_TRUE(main->Menu_F_Save_Click());
    EXPECT_EQ(dialogs.asked.last(), QStringLiteral("save 保存文件的路径及文件名... 课表数据文件 (*.xml);;所有文件 (*.*)"));
    EXPECT_EQ(Sys().CurFile, path(QStringLiteral("imported.xml")));
    // The file that was current before the import keeps its bytes.
    EXPECT_EQ(contents(current), currentBytes);
}

// The import's own refusals are its only message; any other failure gets the general message
// with the reason below it. Either way the system and the current file stay.
TEST_F(MainWindowTest, ImportSettingsRefusalsChangeNothing)
{
    const QString current = sampleFile(QStringLiteral("school.xml"));
    const QString notes = path(QStringLiteral("notes.xlsx"));
    writeFile(notes, "just text");
    // Saving with a current .vtx name writes a timetable workbook, which serves as a workbook of
    // the wrong kind for the import.
    const QString timetable = path(QStringLiteral("school.vtx")); // a timetable workbook, not a configuration
    Sys().CurFile = timetable;
    ASSERT_TRUE(main->Menu_F_Save_Click());
    Sys().CurFile = current;
    const QStringList tree = test::treeLines(*main);

    struct Case {
        QString file;
        QString message;
    } cases[] = {
        {path(QStringLiteral("missing.xlsx")), QStringLiteral("没有找到文件!")},
        {timetable, QStringLiteral("这不是一个课表配置文件！")},
        {notes, kFailed + u'\n'},
    };
    for (const Case &c : cases) {
        test::services().clear();
        test::services().answers = {Answer::No};
        dialogs.openAnswers = {c.file};
        main->Menu_F_InDat_Click();
        ASSERT_EQ(test::services().messages.size(), 1) << c.file.toStdString();
        EXPECT_TRUE(test::services().messages[0].startsWith(c.message)) << test::services().messages[0].toStdString();
        EXPECT_EQ(Sys().CurFile, current);
        EXPECT_EQ(test::treeLines(*main), tree);
    }
}

TEST_F(MainWindowTest, ExportSettingsAsksWhereThenOpensTheWorkbook)
{
    const QString file = path(QStringLiteral("设置.xlsx"));
    // No save answer is queued, so the export dialog is cancelled and nothing is written.
    main->command(QStringLiteral("Menu_F_OutDat"))->trigger(); // cancelled
    EXPECT_EQ(dialogs.asked, QStringList({"save 保存文件的路径及文件名... 课表配置文件 (*.xlsx);;所有文件 (*.*)"}));
    EXPECT_FALSE(QFileInfo::exists(file));

    dialogs.saveAnswers = {path(QStringLiteral("设置"))};
    main->Menu_F_OutDat_Click();
    // The export writes an .xlsx, a zip file, whose bytes begin with "PK"; the typed name "设置" is
    // completed to .xlsx.
    EXPECT_TRUE(contents(file).startsWith("PK"));
    // openedDocuments records each document the program asked to have opened after the export.
    EXPECT_EQ(test::services().openedDocuments, QStringList({file}));
    EXPECT_TRUE(test::services().questions.isEmpty());

    // An existing file only after Yes; a name ending in .xlsx in any case is kept.
    const QString upper = path(QStringLiteral("SET.XLSX"));
    // An upper-case .XLSX name is kept as typed rather than given a second suffix.
    writeFile(upper, "old");
    test::services().clear();
    test::services().answers = {Answer::No};
    dialogs.saveAnswers = {upper};
    main->Menu_F_OutDat_Click();
    EXPECT_EQ(test::services().questions, QStringList({kOverwrite}));
    EXPECT_EQ(contents(upper), QByteArray("old"));
    test::services().answers = {Answer::Yes};
    dialogs.saveAnswers = {upper};
    main->Menu_F_OutDat_Click();
    EXPECT_TRUE(contents(upper).startsWith("PK"));
    EXPECT_EQ(test::services().openedDocuments, QStringList({upper}));
    EXPECT_EQ(Sys().CurFile, QString()) << "the export is no save of the timetable";
}

// The status bar names the file of the last print or export; a command that then opens, imports,
// builds or saves a timetable leaves no such message standing. A command that did nothing keeps it.
TEST_F(MainWindowTest, FileCommandsThatReplaceOrWriteTheTimetableEmptyTheStatusBar)
{
    const QString settings = path(QStringLiteral("设置.xlsx"));
    ASSERT_TRUE(OutKbSet(settings));
    const QString school = sampleFile(QStringLiteral("school.xml"));
    // The stub wizard reports Saved, so the new command counts as having built a timetable.
    main->setNewWizard([](QWidget *) { return NewSystemOutcome::Saved; });
    struct Case {
        const char *command;
        QStringList openAnswers, saveAnswers;
        bool clears;
    } cases[] = {
        {"Menu_F_Save", {}, {path(QStringLiteral("a.xml"))}, true},
        {"Menu_F_SaveAs", {}, {path(QStringLiteral("b.xml"))}, true},
        {"Menu_F_Open", {school}, {}, true},
        {"Menu_F_InDat", {settings}, {}, true},
        {"Menu_F_New", {}, {}, true},
        {"Menu_F_Open", {QString()}, {}, false}, // cancelled
        {"Menu_F_InDat", {path(QStringLiteral("missing.xlsx"))}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        Sys().CurFile.clear();
        test::services().clear();
        // Two No answers are queued so that any question a command asks is answered No.
        test::services().answers = {Answer::No, Answer::No};
        dialogs.openAnswers = c.openAnswers;
        dialogs.saveAnswers = c.saveAnswers;
        // The status text an export leaves, set before each command so each case starts with it
        // standing.
        const QString exported = ExportedStatus(settings);
        main->statusPanel()->setText(exported);
        main->command(QString::fromUtf8(c.command))->trigger();
        // A cancelled open and an import of a missing file did nothing, so the export message must
        // remain.
        EXPECT_EQ(main->statusPanel()->text(), c.clears ? QString() : exported);
    }
}
