/*
 * Tests the new-system wizard's back end from the first page to the saved file. wizardData checks
 * the first page's boxes and prepares the hours page. The tests then edit rows, teacher
 * assignments or school cells and call BuildNewSystem or FinishNewSystem. They inspect the result
 * through Sys(), the undo log, the scripted services, the written file and the main window's tree.
 * FinishNewSystem is checked for its Saved, Stayed and NotSaved outcomes, covering overwrite
 * questions, failed writes and texts that a file format cannot hold. The fixture loads the sample
 * system before each test, so the tests can check whether the earlier system survives.
 */
#include "shell/newsystembuild.h"

#include "files/xmlfile.h"
#include "mainwindowfixture.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::MainWindowTest;

// Converts UTF-8 literals so that the Chinese names compare as QString.
QString text(const char *s) { return QString::fromUtf8(s); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so a byte comparison against it fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first page's defaults with the given changes, checked, and the hours page prepared.
NewSystemData wizardData(const std::function<void(BasicBoxes &)> &change = {})
{
    BasicBoxes boxes = DefaultBasicBoxes();
    if (change)
        change(boxes);
    NewSystemData data;
    // An empty string means the first page passed its check. Any other text is the wizard's
    // complaint.
    EXPECT_EQ(CheckBasicStep(boxes, data), QString());
    // Sizes the hours page from the week count typed on the first page.
    PrepareHoursStep(data, boxes.weeks);
    return data;
}

// The school of the worked example: 老师一 to 老师五, 06级 and 07级 of three classes each.
NewSystemData workedExample()
{
    // Five teachers are separated by full-width commas. The third grade has a blank name and is
    // expected to be dropped, which leaves two grades in LjList.
    NewSystemData data = wizardData([](BasicBoxes &b) {
        b.teachers = text("老师一，老师二，老师三，老师四，老师五\n");
        b.gradeNames = {text("06级"), text("07级"), QString()};
        b.classCounts = {text("3"), text("3"), text("1")};
    });
    // Row indexes follow the default subject order, which the checks expect to be 语文, 数学 and 英语.
    // Row 2 gets 5 regular and 5 early hours, so it is checked as {5, 5, 0}.
    QList<WizardRow> &g06 = data.grades[0].rows;
    g06[0].regularHours = 6;
    g06[1].regularHours = 6;
    g06[2].regularHours = 5;
    g06[2].earlyHours = 5;
    QList<WizardRow> &g07 = data.grades[1].rows;
    g07[0].regularHours = 6;
    // 数学 in 07级 has no hours and is kept only because of its room 微机室. 英语 has neither hours nor a
    // room, so it is left out.
    g07[1].regularHours = 0;
    g07[1].room = text("微机室");
    g07[2].regularHours = 0;
    // Teacher 0 gets 语文 in two classes and teacher 1 gets 数学 in one. Teacher 2 gets 英语 in 07级1班,
    // where 英语 no longer exists.
    SaveTeaAssign(data, 0, {{text("语文"), text("06级1班")}, {text("语文"), text("06级2班")}});
    SaveTeaAssign(data, 1, {{text("数学"), text("06级1班")}});
    SaveTeaAssign(data, 2, {{text("英语"), text("07级1班")}});
    return data;
}

// Returns a class subject's hours for each lesson kind, in the order of KeXZNames.
QList<qint16> hoursOf(const ClassSubject &cs)
{
    QList<qint16> hours;
    for (const KindHours &k : cs.kinds)
        hours << k.hours;
    return hours;
}

class NewSystemBuild : public MainWindowTest {};

TEST_F(NewSystemBuild, WorkedExampleIsBuiltSavedAndShownInTheTree)
{
    const NewSystemData data = workedExample();
    const QString location = ProposedLocation(dir.path(), text("2006-2007学年度第一学期"));
    // Sections 6 to 9 of the summary, split at CRLF, hold the counts of grades, classes, teachers
    // and special rooms.
    EXPECT_EQ(GetSummary(data, Sys().SchoolName, location).section(text("\r\n"), 6, 9),
              text("年级总数：2\r\n  班总数：6\r\n教师人数：5\r\n特殊教室：2"));
    // An undo entry made before the build. Finishing must clear it.
    RecLog().Add(0, 0, text("语文"), QString());

    ASSERT_EQ(FinishNewSystem(data, text("1"), location), NewSystemOutcome::Saved);
    const TimetableSystem &s = Sys();
    EXPECT_TRUE(test::services().messages.isEmpty()) << test::services().messages.join(u'\n').toStdString();
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_EQ(s.CurFile, location);
    EXPECT_EQ(s.KbName, text("2006-2007学年度第一学期"));
    EXPECT_TRUE(s.KbSimple);
    // Eight periods a day. The default school days run Monday to Friday, so FirstXq is 1 and
    // XqCount is 5.
    EXPECT_EQ(s.KeJsCount, 8);
    EXPECT_EQ(s.ZouCount, 1);
    EXPECT_EQ(s.XqCount, 5);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_EQ(s.KeXZNames, QStringList({text("正课"), text("早自习"), text("晚自习")}));
    EXPECT_EQ(RecLog().Count(), 0) << "nothing before the new system can be undone";

    ASSERT_EQ(s.KeJsList.size(), 8);
    QStringList names;
    QList<qint16> keXZ, sx;
    QList<bool> lt;
    for (const Period &p : s.KeJsList) {
        names << p.name;
        keXZ << p.keXZ;
        sx << p.sx;
        lt << p.lt;
        EXPECT_EQ(p.startTime, 0);
        EXPECT_EQ(p.endTime, 0);
    }
    EXPECT_EQ(names.first(), text("第1节"));
    EXPECT_EQ(names.last(), text("第8节"));
    // Kind indexes point into KeXZNames. The first period is 早自习 (1), the last is 晚自习 (2), and the
    // six between are 正课 (0).
    EXPECT_EQ(keXZ, QList<qint16>({1, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(sx, QList<qint16>({0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(lt, QList<bool>({false, true, true, true, true, false, false, true}));

    // 56 slots means 7 days times 8 periods for one week.
    ASSERT_EQ(s.DefaultPreset.size(), 56);
    ASSERT_EQ(s.NjsKeXZ.size(), 56);
    for (int njs = 0; njs < 56; ++njs) {
        // NjsToXq gives a slot's weekday and NjsToJs gives its period. Only days 1 to 5 get kAuto,
        // and every slot carries its period's kind.
        const int xq = NjsToXq(njs);
        EXPECT_EQ(s.DefaultPreset[njs], xq >= 1 && xq <= 5 ? kAuto : QString()) << njs;
        EXPECT_EQ(s.NjsKeXZ[njs], keXZ[NjsToJs(njs)]) << njs;
    }

    ASSERT_EQ(s.LjList.size(), 2);
    EXPECT_EQ(s.LjList[0].name, text("06级"));
    EXPECT_EQ(s.LjList[0].shortName, text("06."));
    EXPECT_EQ(s.LjList[1].shortName, text("07."));

    ASSERT_EQ(s.BanList.size(), 6);
    for (int ban = 0; ban < 6; ++ban) {
        SCOPED_TRACE(ban);
        const Class &c = s.BanList[ban];
        const bool g06 = ban < 3;
        EXPECT_EQ(c.lj, g06 ? text("06级") : text("07级"));
        // Classes are numbered within each grade. For example, ban 4 is 07级's second class, named
        // 2班 with the short name 2.
        EXPECT_EQ(c.name, QString::number(ban % 3 + 1) + text("班"));
        EXPECT_EQ(c.shortName, QString::number(ban % 3 + 1));
        EXPECT_EQ(c.ljShort, g06 ? text("06.") : text("07."));
        EXPECT_FALSE(c.ownPreset);
        EXPECT_TRUE(c.master.isEmpty());
        ASSERT_EQ(c.kb.size(), 56);
        for (int njs = 0; njs < 56; ++njs) {
            EXPECT_EQ(c.kb[njs].ban, ban);
            EXPECT_EQ(c.kb[njs].preset, s.DefaultPreset[njs]);
            EXPECT_TRUE(c.kb[njs].km.isEmpty());
        }
        if (g06) {
            ASSERT_EQ(c.km.size(), 3);
            EXPECT_EQ(c.km[0].name, text("语文"));
            EXPECT_EQ(hoursOf(c.km[0]), QList<qint16>({6, 0, 0}));
            EXPECT_EQ(hoursOf(c.km[1]), QList<qint16>({6, 0, 0}));
            EXPECT_EQ(c.km[2].name, text("英语"));
            EXPECT_EQ(hoursOf(c.km[2]), QList<qint16>({5, 5, 0}));
            // 老师一 teaches 语文 only in ban 0 and 1, and 老师二 teaches 数学 only in ban 0. No 英语
            // assignment reaches 06级.
            EXPECT_EQ(c.km[0].tea, ban < 2 ? text("老师一") : QString());
            EXPECT_EQ(c.km[1].tea, ban == 0 ? text("老师二") : QString());
            EXPECT_EQ(c.km[2].tea, QString());
            for (const ClassSubject &cs : c.km)
                EXPECT_TRUE(cs.room.isEmpty());
        } else {
            // No 英语, so 老师三's assignment finds nothing.
            ASSERT_EQ(c.km.size(), 2);
            EXPECT_EQ(hoursOf(c.km[0]), QList<qint16>({6, 0, 0}));
            EXPECT_EQ(c.km[1].name, text("数学"));
            EXPECT_EQ(c.km[1].room, text("微机室"));
            EXPECT_EQ(hoursOf(c.km[1]), QList<qint16>({0, 0, 0}));
            EXPECT_EQ(c.km[0].tea, QString());
        }
    }

    ASSERT_EQ(s.GpList.size(), 3);
    EXPECT_EQ(s.GpList[2].name, text("英语"));
    EXPECT_TRUE(s.GpList[2].isKm);
    EXPECT_EQ(s.GpList[2].kmKind, 0);
    EXPECT_EQ(s.GpList[2].py, GetPyCode(text("英语")));
    ASSERT_EQ(s.TeaList.size(), 5);
    for (const Teacher &t : s.TeaList) {
        // A new teacher's kb holds -1 and its hb holds 0 in all 56 slots.
        EXPECT_EQ(t.kb, QList<qint16>(56, -1));
        EXPECT_EQ(t.hb, QList<qint16>(56, 0));
    }
    ASSERT_EQ(s.ClassRomList.size(), 2);
    EXPECT_EQ(s.ClassRomList[1].name, text("微机室"));
    EXPECT_EQ(s.ClassRomList[1].banCount, 0);
    ASSERT_EQ(s.HbList.size(), 1);
    EXPECT_TRUE(s.HbList[0].km.isEmpty());
    EXPECT_EQ(s.HbList[0].kb, QList<qint16>(56, 0));

    // Saved as a 3.X file that holds exactly this system, marked in the recent-file list.
    EXPECT_EQ(readAll(location), XmlFileText());
    // The recent-file list marks the current file with √ in front of its path.
    EXPECT_TRUE(main->recentCaptions().contains(text("√") + location));
    // Shown in the tree and the caption.
    const QStringList tree = test::treeLines(*main);
    // Each grade comes before its classes, which sit one level deeper. Every key joins a prefix
    // with the names.
    EXPECT_EQ(tree.mid(0, 8), QStringList({text("Mlj06级|06级"), text(" Sba06级1班|1班"), text(" Sba06级2班|2班"),
                                           text(" Sba06级3班|3班"), text("Mlj07级|07级"), text(" Sba07级1班|1班"),
                                           text(" Sba07级2班|2班"), text(" Sba07级3班|3班")}));
    EXPECT_TRUE(tree.contains(text(" Ste老师五|老师五")));
    EXPECT_TRUE(tree.contains(text(" Sjs微机室|微机室")));
    EXPECT_TRUE(tree.contains(text(" Sgp英语|英语")));
    EXPECT_TRUE(main->windowTitle().endsWith(text("--[测试学校--2006-2007学年度第一学期]")))
        << main->windowTitle().toStdString();

    // The file opens again into the same system.
    const QByteArray saved = XmlFileText();
    ReSetSystem();
    ASSERT_TRUE(main->openTimetable(location));
    EXPECT_EQ(XmlFileText(), saved);
}

TEST_F(NewSystemBuild, SchoolDaysSpanFromTheFirstToTheLast)
{
    // Each case turns on school cells for the listed weekdays, with 0 as Sunday.
    struct Case {
        const char *name;
        QList<int> weekdays; // with school in every period
        qint16 firstXq;
        qint16 xqCount;
    };
    // FirstXq is the first school weekday, and XqCount runs to the last one with any gaps
    // included. So {1,3,5} gives 1 and 5, and {0,6} gives 0 and 7.
    const Case cases[] = {
        {"Monday to Friday", {1, 2, 3, 4, 5}, 1, 5},
        {"Monday, Wednesday and Friday keep Friday", {1, 3, 5}, 1, 5},
        {"Sunday and Saturday", {0, 6}, 0, 7},
        {"Saturday alone", {6}, 6, 1},
        // No school at all: the days of an empty system, which a timetable file can hold.
        {"no school day", {}, 1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NewSystemData data = wizardData();
        // Cells run weekday-fastest, so cell = weekday + 7 × period and cell % 7 is the weekday.
        for (int cell = 0; cell < data.schoolCells.size(); ++cell)
            data.schoolCells[cell] = c.weekdays.contains(cell % 7);
        BuildNewSystem(data, text("1"), path(text("x.xml")));
        EXPECT_EQ(Sys().FirstXq, c.firstXq);
        EXPECT_EQ(Sys().XqCount, c.xqCount);
        // Each school cell gives one kAuto slot. For example, {1,3,5} gives 3 × 8 = 24.
        EXPECT_EQ(Sys().DefaultPreset.count(kAuto), c.weekdays.size() * 8);
    }
}

TEST_F(NewSystemBuild, WeeksAndLessonKindsShapeTheSlots)
{
    const struct {
        const char *weeks;
        // Only 1, 2 and 4 are taken as week counts. 0, an empty box, 5 and non-digit text all fall
        // back to one week.
        qint16 zouCount;
    } weekCases[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"0", 1}, {"", 1}, {"5", 1}, {"两", 1}};
    for (const auto &c : weekCases) {
        BuildNewSystem(wizardData(), text(c.weeks), path(text("x.xml")));
        EXPECT_EQ(Sys().ZouCount, c.zouCount) << c.weeks;
        // There are 56 slots per week, so two weeks give 112.
        EXPECT_EQ(Sys().DefaultPreset.size(), 56 * c.zouCount) << c.weeks;
    }

    // Two weeks: a slot and the one after it share one cell of the plan.
    NewSystemData data = wizardData([](BasicBoxes &b) { b.weeks = text("2"); });
    // Cell 15 is weekday 1 in period index 2.
    data.schoolCells[1 + 7 * 2] = false; // Monday, third period
    BuildNewSystem(data, text("2"), path(text("x.xml")));
    ASSERT_EQ(Sys().DefaultPreset.size(), 112);
    const int cell = 1 + 7 * 2;
    // With two weeks, cell 15 covers slots 30 and 31. Slot 32 belongs to the next cell, which is
    // still a school cell.
    EXPECT_EQ(Sys().DefaultPreset[2 * cell], QString());
    EXPECT_EQ(Sys().DefaultPreset[2 * cell + 1], QString());
    EXPECT_EQ(Sys().DefaultPreset[2 * cell + 2], kAuto);
    EXPECT_EQ(Sys().BanList[0].kb.size(), 112);
    EXPECT_EQ(Sys().TeaList[0].kb.size(), 112);
    EXPECT_EQ(Sys().BanList[0].km[0].kinds[0].hours, 2) << "the default hours are the weeks";

    // Only 晚自习 beside 正课: two kinds, the evening hours in the second.
    NewSystemData evening = wizardData();
    // With period 0 set to 正课, no 早自习 is left. The 9 early hours have no kind to go to and are
    // dropped, leaving {1, 4}.
    evening.periodKinds[0] = PeriodKind::Regular;
    evening.grades[0].rows[0].eveningHours = 4;
    evening.grades[0].rows[0].earlyHours = 9;
    BuildNewSystem(evening, text("1"), path(text("x.xml")));
    EXPECT_EQ(Sys().KeXZNames, QStringList({text("正课"), text("晚自习")}));
    // Kind indexes are renumbered over the kinds in use, so 晚自习 becomes 1 instead of 2.
    EXPECT_EQ(Sys().KeJsList[7].keXZ, 1);
    EXPECT_EQ(Sys().KeJsList[0].keXZ, 0);
    EXPECT_EQ(hoursOf(Sys().BanList[0].km[0]), QList<qint16>({1, 4}));
}

TEST_F(NewSystemBuild, ClassSubjectsKeepRowsWithHoursOrARoom)
{
    NewSystemData data = wizardData();
    QList<WizardRow> &rows = data.grades[0].rows;
    rows[0].regularHours = 0;                // no hours, own room: left out
    rows[1].regularHours = 0;
    rows[1].room = text("操场");             // no hours, a special room: kept
    rows[2].regularHours = -1;
    rows[2].earlyHours = 1;                  // adds up to 0: left out
    for (WizardRow &row : data.grades[2].rows)
        row.regularHours = 0;                // 08级: no row at all
    BuildNewSystem(data, text("1"), path(text("x.xml")));
    const Class &c06 = Sys().BanList[0];
    ASSERT_EQ(c06.km.size(), 1);
    EXPECT_EQ(c06.km[0].name, text("数学"));
    EXPECT_EQ(c06.km[0].room, text("操场"));
    // A class without subjects keeps one blank subject, with an entry for every lesson kind.
    const Class &c08 = Sys().BanList[4];
    ASSERT_EQ(c08.km.size(), 1);
    EXPECT_TRUE(c08.km[0].name.isEmpty());
    // There are three entries because the default first page uses three lesson kinds, as the
    // worked example shows.
    EXPECT_EQ(c08.km[0].kinds.size(), 3);

    // Without special rooms the room list keeps its one blank record.
    NewSystemData noRooms = wizardData([](BasicBoxes &b) { b.rooms = text(" , "); });
    BuildNewSystem(noRooms, text("1"), path(text("x.xml")));
    ASSERT_EQ(Sys().ClassRomList.size(), 1);
    EXPECT_TRUE(Sys().ClassRomList[0].name.isEmpty());
}

// A subject or grade with a blank in its name still finds its class subject.
TEST_F(NewSystemBuild, AssignmentsFindNamesWithBlanks)
{
    NewSystemData data = wizardData([](BasicBoxes &b) {
        b.subjects = text("语文,数学,信息 技术");
        b.gradeNames = {text("高 一")};
    });
    // Teacher index 3 is expected to be 老师四. The blank appears in both the subject and the grade
    // part of the class name.
    SaveTeaAssign(data, 3, {{text("信息 技术"), text("高 一级1班")}});
    BuildNewSystem(data, text("1"), path(text("x.xml")));
    EXPECT_EQ(Sys().BanList[0].km[2].tea, text("老师四"));
}

TEST_F(NewSystemBuild, AnExistingFileIsReplacedOnlyAfterYes)
{
    // Writes the loaded sample system, so the target already exists before the wizard finishes.
    const QString location = sampleFile(text("school.xml"));
    const QByteArray before = readAll(location);
    const QString kbName = Sys().KbName;
    const QString question = text("文件") + location + text("已经存在，是否要将其覆盖?");

    // With No, the file, the system and the wizard stay as they were, and the close callback is
    // not run.
    test::services().answers = {Answer::No};
    bool closedEarly = false;
    EXPECT_EQ(FinishNewSystem(workedExample(), text("1"), location, [&] { closedEarly = true; }),
              NewSystemOutcome::Stayed);
    EXPECT_EQ(test::services().questions, QStringList({question}));
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(readAll(location), before);
    EXPECT_EQ(Sys().KbName, kbName);
    EXPECT_TRUE(Sys().CurFile.isEmpty());

    test::services().clear();
    // With Yes, the same question is asked once, the close callback runs, and the file then holds
    // the new system.
    test::services().answers = {Answer::Yes};
    EXPECT_EQ(FinishNewSystem(workedExample(), text("1"), location, [&] { closedEarly = true; }),
              NewSystemOutcome::Saved);
    EXPECT_TRUE(closedEarly);
    EXPECT_EQ(test::services().questions, QStringList({question}));
    EXPECT_EQ(readAll(location), XmlFileText());
    EXPECT_EQ(Sys().BanList.size(), 6);
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({text("school.xml")}));
}

TEST_F(NewSystemBuild, AFailedSaveIsReportedAndTheNewSystemStays)
{
    // The folder does not exist, so the write cannot succeed.
    const QString location = path(text("no-such-folder/new.xml"));
    EXPECT_EQ(FinishNewSystem(workedExample(), text("1"), location), NewSystemOutcome::NotSaved);
    ASSERT_EQ(test::services().messages.size(), 1);
    EXPECT_TRUE(test::services().messages[0].startsWith(text("未知原因导致操作失败!")));
    EXPECT_FALSE(QFile::exists(location));
    // NotSaved keeps the newly built system and its tree. Only the recent-file list lacks the
    // path.
    EXPECT_EQ(Sys().KbName, text("2006-2007学年度第一学期"));
    EXPECT_EQ(Sys().BanList.size(), 6);
    EXPECT_NE(main->node(text("Sba07级3班")), nullptr);
    EXPECT_FALSE(main->recentCaptions().contains(text("√") + location));
}

// A system whose texts could not be written in both formats is not kept: a subject's name longer
// than a cell of the workbook holds, or one holding a character that neither file holds. The
// system before stays with its move log and tree, nothing is written, and the wizard stays open.
TEST_F(NewSystemBuild, ASystemThatCannotBeSavedInBothFormatsIsNotBuilt)
{
    // 40000 copies of one character, more than the 32767 a workbook cell holds.
    const QString longName(40000, QChar(0x8BED));
    const struct {
        const char *what;
        QString subject;
        QString message;
    } cases[] = {
        {"a name longer than a cell holds", longName,
         text("课表中的文字太多或太长，不能建立这样的课表！\n科目组“") + longName.left(20)
             + text("…”中有一段文字多于 32767 个字符，一个单元格放不下，不能存为2.X版课表文件")},
        {"a name holding a control character", text("美") + QChar(0x07) + text("术"),
         text("课表中的文字含有课表文件不能保存的字符，不能建立这样的课表！\n"
              "科目组“美\uFFFD术”的“名称”含有XML文件不能保存的字符（U+0007）")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::services().clear();
        NewSystemData data = wizardData([&](BasicBoxes &b) { b.subjects = text("语文，数学，") + c.subject; });
        const QString location = path(text("refused.xml"));
        const QString kbName = Sys().KbName;
        const QStringList tree = test::treeLines(*main);
        // A single undo entry, which must still be there after the refusal.
        RecLog().Clear();
        RecLog().Add(0, 0, text("语文"), QString());
        bool closed = false;

        // Stayed here means nothing changed. There is one message, no close, no file, and the same
        // name, undo log and tree.
        EXPECT_EQ(FinishNewSystem(data, text("1"), location, [&] { closed = true; }), NewSystemOutcome::Stayed);
        EXPECT_EQ(test::services().messages, QStringList{c.message});
        EXPECT_FALSE(closed);
        EXPECT_FALSE(QFile::exists(location));
        EXPECT_EQ(Sys().KbName, kbName);
        EXPECT_TRUE(Sys().CurFile.isEmpty());
        EXPECT_EQ(RecLog().Count(), 1);
        EXPECT_EQ(test::treeLines(*main), tree);
    }
}

// A location ending in anything but .xml is written as a 2.X workbook.
TEST_F(NewSystemBuild, AWorkbookLocationWritesAWorkbook)
{
    // A .vtx ending gives a workbook, since any ending other than .xml does.
    const QString location = path(text("plan.vtx"));
    EXPECT_EQ(FinishNewSystem(workedExample(), text("1"), location), NewSystemOutcome::Saved);
    EXPECT_TRUE(test::services().messages.isEmpty()) << test::services().messages.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(location));
    ReSetSystem();
    // Reopening the workbook brings back the classes and the teacher assignments.
    ASSERT_TRUE(main->openTimetable(location));
    EXPECT_EQ(Sys().BanList.size(), 6);
    EXPECT_EQ(Sys().BanList[0].km[0].tea, text("老师一"));
}

} // namespace
} // namespace velmora
