/*
 * Drives NewSystemForm, the five-page wizard, through its accessors, direct calls and simulated
 * clicks, using the MainWindowTest fixture. The fixture supplies the main window, scripted file
 * dialogs, a temporary folder and recorded messages and answers. next() checks the shown page and
 * moves on, while back() returns without checking; the page data lives in form->data() and is
 * rebuilt or kept depending on which page Next leaves. The last tests open the wizard modally from
 * the main window's 新建 command, script it with WhenModal, and check what finishing installs and
 * saves. A separate test checks the folder proposed for a new timetable.
 */
#include "shell/newsystemform.h"

#include "files/xmlfile.h"
#include "grid/helpform.h"
#include "mainwindowfixture.h"
#include "model/timetablesystem.h"
#include "platform/widgets/twips.h"
#include "shell/programfolder.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::MainWindowTest;

QString text(const char *s) { return QString::fromUtf8(s); }

// Each test gets a new form, built with the main window, the fixture's scripted dialogs and its
// temporary folder. The folder is where the last page proposes to save.
class NewSystemFormTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form = std::make_unique<NewSystemForm>(main.get(), dialogs, dir.path());
    }
    void TearDown() override
    {
        // Destroys the form before the fixture tears down the main window given to its
        // constructor.
        form.reset();
        MainWindowTest::TearDown();
    }

    // Next until the page of step n + 1 shows.
    void nextTo(int n)
    {
        // ASSERT that every Next advances, so a refused page ends the loop instead of repeating.
        // The failure prints the messages the refusal showed.
        while (form->step() < n) {
            const int before = form->step();
            form->next();
            ASSERT_GT(form->step(), before) << test::services().messages.join(u'\n').toStdString();
        }
    }

    QStringList periodCaptions() const
    {
        QStringList captions;
        // Only the first periodsPerDay buttons are read, since buttons made for more periods can
        // remain hidden.
        for (int i = 0; i < form->data().periodsPerDay; ++i)
            captions << form->periodButton(i)->text();
        return captions;
    }

    std::unique_ptr<NewSystemForm> form;
};

TEST_F(NewSystemFormTest, OpensOnTheFirstPageWithTheDesignDefaults)
{
    EXPECT_EQ(form->windowTitle(), text("新建一个系统"));
    EXPECT_EQ(form->step(), 0);
    EXPECT_FALSE(form->page(0)->isHidden());
    for (int n = 1; n < 5; ++n)
        EXPECT_TRUE(form->page(n)->isHidden()) << n;
    // The header shows StepTitle(0) with its \r\n shown as \n.
    EXPECT_EQ(form->header()->text(), text("共五步 第一步\n 设置课表基本信息"));
    EXPECT_TRUE(form->nextButton()->isEnabled());
    EXPECT_EQ(form->cancelButton()->text(), text("取消"));
    EXPECT_EQ(form->nameBox()->text(), text("2006-2007学年度第一学期"));
    // Before any check, the subject and teacher boxes show full-width commas and a newline. A
    // check rewrites them as ASCII commas, as the next test shows.
    EXPECT_EQ(form->subjectsBox()->toPlainText(), text("语文，数学，英语\n"));
    EXPECT_EQ(form->teachersBox()->toPlainText(), text("老师一，老师二，老师三，老师四，老师五，老师六\n"));
    EXPECT_EQ(form->roomsBox()->text(), text("操场,微机室"));
    const QStringList grades = {text("06级"), text("07级"), text("08级"), "", "", "", ""};
    const QStringList counts = {"2", "2", "1", "", "", "", ""};
    for (int row = 0; row < kWizardGradeRows; ++row) {
        EXPECT_EQ(form->gradeNameBox(row)->text(), grades[row]);
        EXPECT_EQ(form->classCountBox(row)->text(), counts[row]);
    }
    EXPECT_EQ(form->periodsBox()->text(), text("8"));
    EXPECT_EQ(form->morningBox()->text(), text("5"));
    EXPECT_EQ(form->weeksBox()->text(), text("1"));
    // The size is given in twips and converted to pixels.
    EXPECT_EQ(form->size(), QSize(TwipsToPx(6840), TwipsToPx(4845)));
}

TEST_F(NewSystemFormTest, ARefusedFirstPageStaysWithWhatWasTyped)
{
    // Four names split by newlines, one short of the five teachers required.
    form->teachersBox()->setPlainText(text("甲\n乙\n丙\n丁\n"));
    form->next();
    EXPECT_EQ(form->step(), 0);
    EXPECT_EQ(test::services().messages, QStringList({text("到少要有5名教师")}));
    // The refused page still shows the normalised lists, with newlines turned into ASCII commas.
    EXPECT_EQ(form->teachersBox()->toPlainText(), text("甲,乙,丙,丁,"));
    EXPECT_EQ(form->subjectsBox()->toPlainText(), text("语文,数学,英语,"));
}

TEST_F(NewSystemFormTest, DailyPlanButtonsShowAndChangeThePlan)
{
    nextTo(1);
    EXPECT_EQ(form->header()->text(), text("共五步 第二步\n 设置作息安排"));
    EXPECT_EQ(periodCaptions(), QStringList({text("1 早自习"), text("2 正课"), text("3 正课"), text("4 正课"),
                                             text("5 正课"), text("6 正课"), text("7 正课"), text("8 晚自习")}));
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(form->cellButton(j + 7 * 2)->text(), j >= 1 && j <= 5 ? text("有课") : QString()) << j;
    // The afternoon rows stand 100 twips lower than the morning rows.
    EXPECT_EQ(form->cellButton(7 * 4)->y(), TwipsToPx(600 + 4 * 375));
    EXPECT_EQ(form->cellButton(7 * 5 + 3)->y(), TwipsToPx(600 + 5 * 375 + 100));
    EXPECT_EQ(form->periodButton(5)->y(), form->cellButton(7 * 5)->y());
    EXPECT_EQ(form->weekdayButton(3)->x() - form->weekdayButton(2)->x(), TwipsToPx(735));
    // 8 periods fit the page; the scroll bar shows for more.
    EXPECT_TRUE(form->routineScroll()->isHidden());

    // A period button cycles 正课 → 早自习 → 晚自习 → 正课.
    QStringList seen;
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(form->periodButton(1), Qt::LeftButton);
        seen << form->periodButton(1)->text();
    }
    EXPECT_EQ(seen, QStringList({text("2 早自习"), text("2 晚自习"), text("2 正课")}));
    // Period 0 is early by default, so one click makes it evening, and the data follows the
    // button.
    QTest::mouseClick(form->periodButton(0), Qt::LeftButton);
    EXPECT_EQ(form->periodButton(0)->text(), text("1 晚自习"));
    EXPECT_EQ(form->data().periodKinds[0], PeriodKind::Evening);

    // A cell toggles; a weekday button empties a column and fills it again.
    QTest::mouseClick(form->cellButton(0), Qt::LeftButton);
    EXPECT_EQ(form->cellButton(0)->text(), text("有课"));
    // Column 2 has school in its first period, so the first click clears it and the second fills
    // it again.
    QTest::mouseClick(form->weekdayButton(2), Qt::LeftButton);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(form->cellButton(2 + 7 * i)->text(), QString()) << i;
    QTest::mouseClick(form->weekdayButton(2), Qt::LeftButton);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(form->cellButton(2 + 7 * i)->text(), text("有课")) << i;
}

TEST_F(NewSystemFormTest, ManyPeriodsScrollTheDailyPlan)
{
    form->periodsBox()->setText(text("12"));
    // Zero morning periods puts every row in the afternoon block, 100 twips lower: the first row
    // is at 700.
    form->morningBox()->setText(text("0"));
    nextTo(1);
    // Every row stands 100 lower when no period is a morning one.
    EXPECT_EQ(form->cellButton(0)->y(), TwipsToPx(700));
    ASSERT_FALSE(form->routineScroll()->isHidden());
    // The maximum is the bottom of the last row plus a margin, minus a visible height of 3975
    // twips. 600 + 100 + 12 × 375 + 100 − 3975 = 1325 twips.
    EXPECT_EQ(form->routineScroll()->maximum(), TwipsToPx(600 + 100 + 12 * 375 + 100 - 3975));
    form->routineScroll()->setValue(form->routineScroll()->maximum());
    // Scrolling moves the panel up by the scroll value.
    EXPECT_EQ(form->routinePanel()->y(), -form->routineScroll()->maximum());

    // Back with fewer periods hides the buttons made for more.
    form->back();
    form->periodsBox()->setText(text("3"));
    form->next();
    EXPECT_TRUE(form->periodButton(3)->isHidden());
    EXPECT_TRUE(form->cellButton(7 * 3)->isHidden());
    EXPECT_TRUE(form->routineScroll()->isHidden());
}

TEST_F(NewSystemFormTest, HoursPageShowsTotalsAndCountsTheHoursEntered)
{
    nextTo(2);
    EXPECT_EQ(form->availableLine()->text(), text(" 1周总课时：正课30节 早自习5节 晚自习5节 "));
    EXPECT_EQ(form->arrangedLine()->text(), text("已安排课时：正课3节 早自习0节 晚自习0节 "));
    EXPECT_EQ(form->gradeList()->count(), 3);
    EXPECT_EQ(form->gradeList()->currentText(), text("06级"));
    EXPECT_EQ(form->subjectLabel(2)->text(), text("英语"));
    // The room list offers 本班 followed by the two rooms typed on the first page.
    EXPECT_EQ(form->roomList(0)->count(), 3);
    EXPECT_EQ(form->roomList(0)->currentText(), text("本班"));
    EXPECT_EQ(form->hourBox(1, PeriodKind::Regular)->y(), TwipsToPx(360 + 270));

    QLineEdit *english = form->hourBox(2, PeriodKind::Regular);
    english->selectAll();
    QTest::keyClicks(english, text("5"));
    QLineEdit *early = form->hourBox(2, PeriodKind::Early);
    early->selectAll();
    QTest::keyClicks(early, text("5"));
    // Regular 7 = 1 + 1 + 5 after 英语 gets 5, and early is 5 from 英语's early box.
    EXPECT_EQ(form->arrangedLine()->text(), text("已安排课时：正课7节 早自习5节 晚自习0节 "));
    // An emptied box keeps the hours stored before.
    english->selectAll();
    // The emptied box passes empty text, which StoreHours refuses, so the 5 stays in the data and
    // in the totals.
    QTest::keyClick(english, Qt::Key_Delete);
    EXPECT_EQ(form->data().grades[0].rows[2].regularHours, 5);
    EXPECT_EQ(form->arrangedLine()->text(), text("已安排课时：正课7节 早自习5节 晚自习0节 "));

    // Index 2 is 微机室, after 本班 and 操场.
    form->pickRoom(1, 2);
    EXPECT_EQ(form->data().grades[0].rows[1].room, text("微机室"));
    // Switching grade loads that grade's rows into the boxes; switching back shows 06级's room and
    // hours again.
    form->pickGrade(text("07级"));
    EXPECT_EQ(form->data().currentGrade, 1);
    EXPECT_EQ(form->roomList(1)->currentText(), text("本班"));
    form->pickGrade(text("06级"));
    EXPECT_EQ(form->roomList(1)->currentText(), text("微机室"));
    EXPECT_EQ(form->hourBox(2, PeriodKind::Early)->text(), text("5"));
}

TEST_F(NewSystemFormTest, SelfStudyColumnsShowOnlyWhenThePlanHasThem)
{
    nextTo(1);
    // The evening period becomes regular, so no period of evening kind remains.
    form->clickPeriod(7); // 晚自习 → 正课
    // 早自习 stays in use although its period has no school day.
    for (int j = 0; j < 7; ++j)
        if (form->data().schoolCells[j])
            form->clickCell(j);
    form->next();
    EXPECT_FALSE(form->hoursHead(PeriodKind::Early)->isHidden());
    EXPECT_FALSE(form->hourBox(0, PeriodKind::Early)->isHidden());
    EXPECT_TRUE(form->hoursHead(PeriodKind::Evening)->isHidden());
    EXPECT_TRUE(form->hourBox(0, PeriodKind::Evening)->isHidden());
    // 35 = 7 regular periods × 5 school days. Early is left out of the line because none of its
    // cells has school.
    EXPECT_EQ(form->availableLine()->text(), text(" 1周总课时：正课35节 "));
}

TEST_F(NewSystemFormTest, AssignmentsAreMadeByClicksAndBelongToOneTeacher)
{
    nextTo(3);
    EXPECT_EQ(form->teacherList()->count(), 6);
    EXPECT_EQ(form->classList()->item(0)->text(), text("★★06级★★"));
    // Clicks at the centre of the item's rectangle on the viewport, after scrolling it into view,
    // as a user would.
    auto click = [](QListWidget *list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    // Without a teacher no subject can be picked, and a class without a subject is refused.
    click(form->subjectList(), 0);
    EXPECT_TRUE(form->subjectList()->selectedItems().isEmpty());
    click(form->classList(), 1);
    EXPECT_EQ(test::services().messages, QStringList({text("请选择一门科目！")}));

    click(form->teacherList(), 0);
    click(form->subjectList(), 0);
    // The 2班 click comes before 1班, yet the list shows 1班 first because the assignments are kept
    // sorted.
    click(form->classList(), 2);
    click(form->classList(), 1);
    click(form->classList(), 0); // a heading adds nothing
    click(form->classList(), 1); // nor a class that is there already
    ASSERT_EQ(form->assignList()->count(), 2);
    EXPECT_EQ(form->assignList()->item(0)->text(), text("语文 06级1班"));
    EXPECT_EQ(form->data().teachers[0].assignments.size(), 2);

    // A second teacher takes over 语文 in 06级1班.
    click(form->teacherList(), 1);
    EXPECT_EQ(form->assignList()->count(), 0);
    click(form->subjectList(), 0);
    // Teacher 1 takes 语文 in 06级1班, which leaves teacher 0 with 06级2班 alone.
    click(form->classList(), 1);
    click(form->teacherList(), 0);
    ASSERT_EQ(form->assignList()->count(), 1);
    EXPECT_EQ(form->assignList()->item(0)->text(), text("语文 06级2班"));

    // 删除选中 removes the ticked entries.
    form->assignList()->item(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(form->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(form->assignList()->count(), 0);
    EXPECT_TRUE(form->data().teachers[0].assignments.isEmpty());
    EXPECT_EQ(form->data().teachers[1].assignments.size(), 1);
}

TEST_F(NewSystemFormTest, LastPageProposesALocationAndTheBrowseButtonSavesAsWorkbook)
{
    nextTo(4);
    EXPECT_EQ(form->header()->text(), text("共五步 第五步\n 设置课表保存位置"));
    // On the last page Next is disabled and Cancel becomes 完成, which finishes the wizard.
    EXPECT_FALSE(form->nextButton()->isEnabled());
    EXPECT_EQ(form->cancelButton()->text(), text("完成"));
    const QString proposed = dir.path() + text("/2006-2007学年度第一学期.xml");
    EXPECT_EQ(form->locationBox()->text(), proposed);
    EXPECT_TRUE(form->summaryBox()->toPlainText().contains(text("保存位置：") + proposed + u'\n'));
    EXPECT_TRUE(form->summaryBox()->toPlainText().contains(text("  班总数：5\n")));

    // "..." is a save dialog: a new name is taken and becomes a workbook.
    dialogs.saveAnswers = {path(text("plan")), QString(), path(text("OLD.VTX"))};
    QTest::mouseClick(form->browseButton(), Qt::LeftButton);
    // Records the dialog's kind, title and filter, as the form passed them.
    EXPECT_EQ(dialogs.asked, QStringList({text("save 保存文件的路径及文件名... 课表数据文件 (*.vtx);;所有文件 (*.*)")}));
    EXPECT_EQ(form->locationBox()->text(), path(text("plan.vtx")));
    form->chooseLocation(); // cancelled
    EXPECT_EQ(form->locationBox()->text(), path(text("plan.vtx")));
    form->chooseLocation();
    EXPECT_EQ(form->locationBox()->text(), path(text("OLD.VTX")));
}

TEST_F(NewSystemFormTest, BackAndNextKeepOrDiscardLaterSteps)
{
    nextTo(4);
    form->locationBox()->setText(path(text("mine.xml")));
    // Back to the hours: the data stays as it was.
    form->back();
    form->back();
    EXPECT_EQ(form->step(), 2);
    EXPECT_TRUE(form->nextButton()->isEnabled());
    EXPECT_EQ(form->cancelButton()->text(), text("取消"));
    // Stores 6 regular hours in row 0 of the current grade, then makes one assignment: teacher 0,
    // the first subject, class row 1.
    form->editHours(0, PeriodKind::Regular, text("6"));
    form->next();
    form->teacherList()->setCurrentRow(0);
    form->subjectList()->setCurrentRow(0);
    form->pickTeacher(0);
    form->subjectList()->setCurrentRow(0);
    form->pickClass(1);
    ASSERT_EQ(form->data().teachers[0].assignments.size(), 1);
    // Next on the hours page keeps the assignments; Next on the plan keeps the hours.
    form->back();
    form->back();
    EXPECT_EQ(form->step(), 1);
    form->clickPeriod(3);
    form->next();
    EXPECT_EQ(form->data().grades[0].rows[0].regularHours, 6);
    form->next();
    EXPECT_EQ(form->data().teachers[0].assignments.size(), 1);
    form->next();
    EXPECT_EQ(form->locationBox()->text(), path(text("mine.xml"))) << "a location typed earlier stays";

    // Back to the first page and Next again: plan, hours and assignments start afresh.
    while (form->step() > 0)
        form->back();
    EXPECT_FALSE(form->backButton()->isEnabled());
    form->back();
    EXPECT_EQ(form->step(), 0);
    // Next from the first page rebuilds the plan, the hours and the assignments from the boxes.
    // The typed location survives even this.
    form->next();
    EXPECT_EQ(form->data().periodKinds, DefaultPeriodKinds(8));
    EXPECT_EQ(form->periodButton(3)->text(), text("4 正课"));
    EXPECT_EQ(form->data().grades[0].rows[0].regularHours, 1);
    EXPECT_TRUE(form->data().teachers[0].assignments.isEmpty());
    nextTo(4);
    EXPECT_EQ(form->locationBox()->text(), path(text("mine.xml")));
}

TEST_F(NewSystemFormTest, HelpShowsTheTextOfThePageShown)
{
    nextTo(2);
    QString shown;
    // WhenModal runs the handler once the help form shows modally. Closing it lets the click below
    // return.
    test::WhenModal<HelpForm>([&](HelpForm &help) {
        shown = help.text();
        help.close();
    });
    QTest::mouseClick(form->helpButton(), Qt::LeftButton);
    EXPECT_EQ(shown, StepHelp(2));
}

// 新建 in the File menu: the wizard opens over the main window; Cancel changes nothing and 完成
// leaves the new system saved and shown.
TEST_F(MainWindowTest, NewOpensTheWizardWhoseFinishInstallsTheNewSystem)
{
    // The fixture starts with the sample system, which has no file.
    ASSERT_TRUE(Sys().CurFile.isEmpty());
    const QString sampleName = Sys().KbName;
    // Cancel on the first page leaves the sample system as it was.
    test::WhenModal<NewSystemForm>([](NewSystemForm &wizard) { QTest::mouseClick(wizard.cancelButton(), Qt::LeftButton); });
    main->command(text("Menu_F_New"))->trigger();
    EXPECT_EQ(Sys().KbName, sampleName);
    EXPECT_TRUE(Sys().CurFile.isEmpty());

    // Zeroes KsDay, so that a non-zero entry afterwards shows that finishing the wizard filled the
    // limit tables.
    Sys().KsDay.fill(0);
    QWidget *owner = nullptr;
    test::WhenModal<NewSystemForm>([&](NewSystemForm &wizard) {
        owner = wizard.parentWidget();
        // Four Next clicks reach the last page, where the cancel button reads 完成.
        for (int step = 0; step < 4; ++step)
            QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        QTest::mouseClick(wizard.cancelButton(), Qt::LeftButton);
    });
    main->command(text("Menu_F_New"))->trigger();
    EXPECT_EQ(owner, main.get());
    // With no location typed, finishing saves to the proposed name in the fixture's folder.
    const QString location = path(text("2006-2007学年度第一学期.xml"));
    EXPECT_EQ(Sys().CurFile, location);
    EXPECT_TRUE(QFile::exists(location));
    EXPECT_EQ(Sys().BanList.size(), 5);
    // The main window has a node named for the new class 08级1班.
    EXPECT_NE(main->node(text("Sba08级1班")), nullptr);
    EXPECT_NE(Sys().KsDay[40], 0) << "the limit tables are filled after the wizard";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The location on the last page decides whether 完成 may replace the system, and a new system whose
// file could not be written is asked about before the next 打开 replaces it.
TEST_F(MainWindowTest, WizardLocationsStayOnTheLastPageOrLeaveTheNewSystemAskedAbout)
{
    // Before every case this file is rewritten with oldBytes, so a case can show whether it was
    // left alone or overwritten.
    const QString existing = path(text("existing.xml"));
    const QByteArray oldBytes = "<old/>";
    // A path whose folder does not exist, so the file cannot be written.
    const QString folderless = path(text("no-such-folder/new.xml"));
    enum class File { None, Old, New };
    const struct Case {
        const char *name;
        QString location;
        QList<Answer> answers;
        bool stays;
        QString message; // the start of the one message, "" for none
        QString file;
        File content;
        // Whether the next 打开 asks about the current system before showing its file dialog.
        bool nextOpenAsks;
    } cases[] = {
        {"empty", QString(), {}, true, text("请输入课表文件的保存位置！"), existing, File::Old, false},
        {"blanks", text("  \t "), {}, true, text("请输入课表文件的保存位置！"), existing, File::Old, false},
        {"a folder that cannot be written", folderless, {}, false, text("未知原因导致操作失败!"), folderless,
         File::None, true},
        {"an existing file, 否", existing, {Answer::No}, true, QString(), existing, File::Old, false},
        {"an existing file, 是", existing, {Answer::Yes}, false, QString(), existing, File::New, true},
        {"a good path", path(text("new.xml")), {}, false, QString(), path(text("new.xml")), File::New, true},
    };
    const QString sample = sampleFile(text("sample.xml"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sample system, in no file, as if nothing was done before.
        ASSERT_TRUE(main->openTimetable(sample));
        const QString sampleName = Sys().KbName;
        Sys().CurFile.clear();
        QFile::remove(path(text("new.xml")));
        QFile out(existing);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(oldBytes);
        out.close();
        test::services().clear();
        // The scripted answers reply to the question asked before an existing file is replaced.
        test::services().answers = c.answers;

        int stayedOn = -1;
        test::WhenModal<NewSystemForm>([&](NewSystemForm &wizard) {
            for (int step = 0; step < 4; ++step)
                wizard.next();
            wizard.locationBox()->setText(c.location);
            // On the last page this finishes. A refused location keeps the wizard open, so its
            // step and text are recorded and the wizard is rejected to end the modal loop.
            wizard.cancelOrFinish();
            if (wizard.isVisible()) {
                stayedOn = wizard.step();
                EXPECT_EQ(wizard.locationBox()->text(), c.location);
                wizard.reject();
            }
        });
        main->Menu_F_New_Click();

        EXPECT_EQ(stayedOn, c.stays ? 4 : -1);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(test::services().messages.isEmpty()) << test::services().messages.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(test::services().messages.size(), 1);
            EXPECT_TRUE(test::services().messages[0].startsWith(c.message)) << test::services().messages[0].toStdString();
        }
        // The system is replaced exactly when the wizard closed, even if its file could not be
        // written.
        EXPECT_EQ(Sys().KbName, c.stays ? sampleName : text("2006-2007学年度第一学期"));
        QFile in(c.file);
        switch (c.content) {
        case File::None: EXPECT_FALSE(in.exists()); break;
        case File::Old: ASSERT_TRUE(in.open(QIODevice::ReadOnly)); EXPECT_EQ(in.readAll(), oldBytes); break;
        case File::New: ASSERT_TRUE(in.open(QIODevice::ReadOnly)); EXPECT_EQ(in.readAll(), XmlFileText()); break;
        }

        test::services().clear();
        // Cancel answers the question that 打开 may ask. When it is asked, the open dialog is never
        // shown, so exactly one of the two lists stays empty.
        test::services().answers = {Answer::Cancel};
        dialogs.asked.clear();
        main->Menu_F_Open_Click();
        // By the table, every case that finished, including the saved ones, makes the next 打开 ask.
        EXPECT_EQ(!test::services().questions.isEmpty(), c.nextOpenAsks);
        EXPECT_EQ(dialogs.asked.isEmpty(), c.nextOpenAsks) << "Cancel keeps the new system";
    }
}

// The program's folder is proposed only where a file can be written into it.
TEST(NewTimetableFolder, IsTheProgramFolderWhenWritableElseDocumentsOrHome)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file in the folder, used as a path that exists but is no folder.
    QFile file(dir.filePath(text("plain.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QFileInfo documentsInfo(documents);
    // The expected fallback is the Documents folder if it is a writable folder, and the home
    // folder otherwise.
    const QString fallback = documentsInfo.isDir() && documentsInfo.isWritable() ? documents : QDir::homePath();
    const struct {
        const char *name;
        QString folder;
        QString proposed;
    } cases[] = {
        {"writable", dir.path(), dir.path()},
        {"missing", dir.filePath(text("gone")), fallback},
        {"a file, no folder", file.fileName(), fallback},
        {"unknown", QString(), fallback},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewTimetableFolder(c.folder), c.proposed) << c.name;
}

} // namespace
} // namespace velmora
