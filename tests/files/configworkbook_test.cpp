/*
 * Tests the configuration workbook in both directions. KbSetBook and OutKbSet export the system
 * into three sheets, and InPutSet imports such a file in place of the current system. rowsOf turns
 * a sheet into text lines so that whole sheets can be compared. WholeSystem snapshots everything
 * an import may change, and HandMadeBook builds a minimal valid workbook for tests to extend. An
 * import ends in one of three results. Opened succeeds; Refused shows a message through the
 * services; Failed gives its reason through `why` and shows no message. Refused and failed imports
 * are checked to leave the system, the progress window and the tree as they were.
 */
#include "files/configworkbook.h"

#include "kbxlstestfiles.h"
#include "model/entities.h"
#include "model/entitylists.h"
#include "model/reclog.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace velmora;
using namespace velmora::test;

namespace {

// The refusal messages and the sheet names that the import looks sheets up by.
const QString kNoFile = QStringLiteral("没有找到文件!");
const QString kNotConfig = QStringLiteral("这不是一个课表配置文件！");
const QString kSettings = QStringLiteral("系统设置");
const QString kPeriods = QStringLiteral("作息时间");
const QString kTasks = QStringLiteral("课程任务");

// The rows of a sheet that hold values, one line each: "row: cell|cell|…" from column A, a number
// written "#n" so that a number stored as text shows.
QStringList rowsOf(const Worksheet &sheet)
{
    // The map keeps rows ordered by row number, so lines come out top to bottom whatever order
    // forEachCell visits the cells in.
    std::map<int, QStringList> rows;
    sheet.forEachCell([&](int row, int column, const CellValue &v, const CellFormat &) {
        if (v.isEmpty())
            return;
        QStringList &cells = rows[row];
        // Columns are 1-based, so the list is padded up to the column before it is written. For
        // example, a value only in column C gives "|" "|" and then the value, shown as "row: ||v".
        while (cells.size() < column)
            cells << QString();
        // For example, the number 2 shows as "#2", while the text "2" shows as "2".
        cells[column - 1] = v.type() == CellValue::Type::Number ? u'#' + v.text() : v.text();
    });
    QStringList lines;
    for (const auto &[row, cells] : rows)
        lines << QStringLiteral("%1: %2").arg(row).arg(cells.join(u'|'));
    return lines;
}

// Everything an import may change, for checking that a refused one changed nothing.
QStringList WholeSystem()
{
    const TimetableSystem &s = Sys();
    // Beyond what the workbook carries, it snapshots the merged-lesson count, the log size, the
    // current file and the generation. A successful import resets these.
    QStringList out = CarriedByWorkbook();
    out << QStringLiteral("merged %1").arg(s.HbList.size()) << QStringLiteral("log %1").arg(RecLog().Count())
        << "file " + s.CurFile << QStringLiteral("generation %1").arg(s.generation);
    return out;
}

// A configuration workbook made by hand: the settings, every weekday's slot kinds "正课", and the
// task header. Tests add what they need.
Workbook HandMadeBook(int weeks, int morning, int afternoon, const QString &kinds)
{
    Workbook book;
    Worksheet *settings = book.addSheet(kSettings);
    // Column A holds labels and column B holds values, in rows 1 to 7: marker and version, school,
    // timetable name, weeks (B4), morning periods (B5), afternoon periods (B6) and kinds (B7).
    settings->setBlock(1, 1, QList<QList<CellValue>>{{QStringLiteral("课表配置文件"), QStringLiteral("V2.0")},
                                                    {QStringLiteral("学校名字"), QStringLiteral("手工学校")},
                                                    {QStringLiteral("课表名字"), QStringLiteral("手工课表")},
                                                    {QString(), weeks},
                                                    {QString(), morning},
                                                    {QString(), afternoon},
                                                    {QString(), kinds}});
    Worksheet *periods = book.addSheet(kPeriods);
    for (int js = 0; js < morning + afternoon; ++js) {
        // Row 2 names the periods from column B onward. Rows 12 to 18 give each period's kind for
        // weekday 0 to 6, that is row 12 + xq.
        periods->setValue(2, 2 + js, QStringLiteral("第%1节").arg(js + 1));
        for (int xq = 0; xq < 7; ++xq)
            periods->setValue(12 + xq, 2 + js, QStringLiteral("正课"));
    }
    // The header goes in row 2, so task rows start at row 3.
    book.addSheet(kTasks)->setBlock(2, 1, QList<QStringList>{{QStringLiteral("教师姓名"), QStringLiteral("任课年级"),
                                                              QStringLiteral("班"), QStringLiteral("科目"),
                                                              QStringLiteral("教室"), QStringLiteral("正课")}});
    return book;
}

class ConfigWorkbook : public testing::Test {
protected:
    void SetUp() override
    {
        LoadSampleSystem();
        Sys().KbName = QStringLiteral("2026学年第一学期");
        services().clear();
    }

    // Writes book into the test's folder and imports it.
    OpenResult import(const Workbook &book, QString *why = nullptr)
    {
        const QString file = folder.path(QStringLiteral("设置.xlsx"));
        QString error;
        // The write must succeed before the import is meaningful; its error text is printed when
        // it does not.
        EXPECT_TRUE(WriteWorkbook(book, file, &error)) << error.toStdString();
        return InPutSet(file, why);
    }

    TempFolder folder;
};

TEST_F(ConfigWorkbook, TheSampleSystemIsExportedCellByCell)
{
    // A teacher without tasks is exported as a row holding only the name, row 11 below.
    AddTea(QStringLiteral("Ilse"), QString()); // teaches nothing
    const Workbook book = KbSetBook();
    ASSERT_EQ(book.sheetNames(), QStringList({kSettings, kPeriods, kTasks}));

    EXPECT_EQ(rowsOf(*book.sheet(kSettings)), QStringList({
                                                   "1: 课表配置文件|V2.0",
                                                   "2: 学校名字|测试学校",
                                                   "3: 课表名字|2026学年第一学期",
                                                   "4: 几周一个循环Qorvin|#2",
                                                   "5: 上午节数(含早自习)|#4",
                                                   "6: 下午节数(含晚自习)|#3",
                                                   "7: 课的类型|正课|早自习|晚自习",
                                               }));
    // Week 0 of the school preset (Monday to Friday "自动") and of the slot kinds.
    const QString kinds = QStringLiteral("|早自习|正课|正课|正课|正课|正课|晚自习");
    // Rows 3 to 9 hold weekday 0 to 6 presets (row 3 + xq), and row 11 heads the kinds block.
    // Sunday and Saturday have no preset, so their rows show only the day name.
    EXPECT_EQ(rowsOf(*book.sheet(kPeriods)), QStringList({
                                                  "1: 作息时间",
                                                  "2: |早自习|第一节|第二节|第三节|第一节|第二节|晚自习",
                                                  "3: 星期日",
                                                  "4: 星期一|自动|自动|自动|自动|自动|自动|自动",
                                                  "5: 星期二|自动|自动|自动|自动|自动|自动|自动",
                                                  "6: 星期三|自动|自动|自动|自动|自动|自动|自动",
                                                  "7: 星期四|自动|自动|自动|自动|自动|自动|自动",
                                                  "8: 星期五|自动|自动|自动|自动|自动|自动|自动",
                                                  "9: 星期六",
                                                  "11: 课性质",
                                                  "12: 星期日" + kinds,
                                                  "13: 星期一" + kinds,
                                                  "14: 星期二" + kinds,
                                                  "15: 星期三" + kinds,
                                                  "16: 星期四" + kinds,
                                                  "17: 星期五" + kinds,
                                                  "18: 星期六" + kinds,
                                              }));
    EXPECT_EQ(rowsOf(*book.sheet(kTasks)), QStringList({
                                                "2: 教师姓名|任课年级|班|科目|教室|正课|早自习|晚自习",
                                                "3: Odrin|一年级|一班|语文||#6|#0|#0",
                                                "4: Wemba|一年级|一班|数学||#6|#0|#0",
                                                "5: Fesko|一年级|一班|音乐||#5|#0|#0",
                                                "6: Yunda|一年级|一班|电脑|微机室|#4|#0|#0",
                                                "7: Odrin|一年级|二班|语文||#6|#0|#0",
                                                "8: Wemba|一年级|二班|数学||#6|#0|#0",
                                                "9: Fesko|一年级|二班|音乐||#5|#0|#0",
                                                "10: Yunda|一年级|二班|电脑|微机室|#4|#0|#0",
                                                "11: Ilse",
                                            }));
}

// B5 counts the periods up to the first change of sx, and B6 counts the rest. Without a change,
// every period counts as morning. For example, {0,1,1,0,…} changes after period 0, giving 1 and 6,
// even though period 3 has sx 0 again.
TEST_F(ConfigWorkbook, MorningPeriodsCountUpToTheFirstChangeOfHalfDay)
{
    struct Case {
        const char *name;
        QList<qint16> halves; // sx of each period
        QString expected;     // B5, B6
    } cases[] = {
        {"all in the morning", {0, 0, 0, 0, 0, 0, 0}, "7 0"},
        {"all in the afternoon", {1, 1, 1, 1, 1, 1, 1}, "7 0"},
        {"one change", {0, 0, 1, 1, 1, 1, 1}, "2 5"},
        {"a morning period after the afternoon", {0, 1, 1, 0, 1, 1, 1}, "1 6"},
    };
    for (const Case &c : cases) {
        for (int js = 0; js < 7; ++js)
            Sys().KeJsList[js].sx = c.halves[js];
        const Workbook book = KbSetBook();
        const Worksheet &settings = *book.sheet(kSettings);
        EXPECT_EQ(settings.text(5, 2) + u' ' + settings.text(6, 2), c.expected) << c.name;
    }
}

// A task row whose teacher and grade are both empty ends the list for a reader: a blank class
// record or a nameless teacher must not write one.
TEST_F(ConfigWorkbook, ASystemWithoutClassesKeepsItsTeachersThroughExportAndImport)
{
    // After the reset the system holds one nameless class, as the assertions below confirm. Two
    // periods and one kind are the least the export needs.
    ReSetSystem();
    for (int i = 1; i <= 2; ++i)
        AddKeJs(QStringLiteral("第%1节").arg(i), true, 0, 0);
    Sys().KeJsCount = 2;
    Sys().KeXZNames = {QStringLiteral("正课")};
    EnsureGridShape();
    AddTea(QStringLiteral("Odrin"), QString());
    AddTea(QStringLiteral("Wemba"), QString());
    // A nameless teacher record at index 1, between the two named ones; the export must skip it.
    Sys().TeaList.insert(1, Teacher()); // a nameless record between them
    ASSERT_EQ(Sys().BanList.size(), 1);
    ASSERT_TRUE(Sys().BanList[0].name.isEmpty());

    const Workbook book = KbSetBook();
    EXPECT_EQ(rowsOf(*book.sheet(kTasks)), QStringList({"2: 教师姓名|任课年级|班|科目|教室|正课", "3: Odrin", "4: Wemba"}));
    ASSERT_EQ(import(book), OpenResult::Opened);
    QStringList teachers;
    for (const Teacher &t : Sys().TeaList)
        teachers << t.name;
    EXPECT_EQ(teachers, QStringList({"Odrin", "Wemba"}));
}

// Export, then import over another system: the settings, the period plan, week 0's presets and
// slot kinds (in every week), the lesson kinds and the teaching tasks come back; the rest of the
// system is what the reset and the additions give.
TEST_F(ConfigWorkbook, ExportThenImportGivesBackTheSettingsAndTasks)
{
    TimetableSystem &s = Sys();
    // Week 1 differs from week 0: the import copies week 0 into every week.
    s.DefaultPreset[Slot(2, 3, 1)] = QString();
    s.NjsKeXZ[Slot(2, 3, 1)] = 2;
    s.DefaultPreset[Slot(1, 2, 0)] = QStringLiteral("语文");
    s.NjsKeXZ[Slot(6, 4, 0)] = 0;
    // A blank subject row, a class without subjects, a teacher without tasks.
    s.BanList[1].km.append(BlankClassSubject());
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    AddTea(QStringLiteral("Ilse"), QString());
    s.BanList[0].km[Row(0, QStringLiteral("音乐"))].kinds[2].hours = 3;
    const Workbook book = KbSetBook();

    struct Week0 {
        QString preset;
        qint16 kind;
    };
    QList<Week0> week0;
    // Captures week 0 of every time slot: slot ZouCount * ts, where ts runs over weekday × period.
    // After the import each slot njs is compared with week0[njs / 2]. For example, slots 16 and 17
    // both use entry 8.
    for (int ts = 0; ts < 7 * s.KeJsCount; ++ts)
        week0.append({s.DefaultPreset[s.ZouCount * ts], s.NjsKeXZ[s.ZouCount * ts]});
    auto taskLines = [&s] {
        QStringList lines;
        for (const Class &c : s.BanList)
            for (const ClassSubject &cs : c.km)
                lines << QStringLiteral("%1%2 %3 %4 %5 %6/%7/%8")
                             .arg(c.lj, c.name, cs.name, cs.tea, cs.room)
                             .arg(cs.kinds[0].hours)
                             .arg(cs.kinds[1].hours)
                             .arg(cs.kinds[2].hours);
        return lines;
    };
    QStringList tasks = taskLines();
    // The blank subject appended to class 1 has an empty name, teacher and room and 0 hours, so
    // its line reads "一年级二班" followed by four spaces and "0/0/0".
    tasks.removeAll(QStringLiteral("一年级二班    0/0/0")); // the blank row is not kept
    const QList<qint16> limits(s.KsDay.begin(), s.KsDay.end());

    // Another system with a move log, a current file and settings of its own.
    LoadFilledSampleSystem();
    s.QvOptStr = QStringLiteral("0|1|0|1|0|1");
    s.PrintOptStr = QStringLiteral("0000000000001");
    s.CurFile = folder.path(QStringLiteral("old.xml"));
    RecLog().Add(0, 3, QStringLiteral("语文"), QString());
    const quint32 generation = s.generation;
    services().clear();

    ASSERT_EQ(import(book), OpenResult::Opened);
    EXPECT_TRUE(services().messages.isEmpty());

    EXPECT_EQ(s.SchoolName, QStringLiteral("测试学校"));
    EXPECT_EQ(s.KbName, QStringLiteral("2026学年第一学期"));
    EXPECT_EQ(s.ZouCount, 2);
    EXPECT_EQ(s.KeJsCount, 7);
    QStringList periods;
    for (const Period &p : s.KeJsList)
        periods << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.sx).arg(p.keXZ);
    // Each line gives name, sx and keXZ. Period 0 takes kind 1 and period 6 takes kind 2 from
    // Monday's kinds row, as the export wrote them.
    EXPECT_EQ(periods, QStringList({"早自习 0 1", "第一节 0 0", "第二节 0 0", "第三节 0 0", "第一节 1 0",
                                    "第二节 1 0", "晚自习 1 2"}));
    EXPECT_EQ(s.KeXZNames, QStringList({"正课", "早自习", "晚自习"}));
    // 7 weekdays × 7 periods × 2 weeks = 98 slots.
    ASSERT_EQ(s.DefaultPreset.size(), 7 * 7 * 2);
    for (int njs = 0; njs < s.DefaultPreset.size(); ++njs) {
        EXPECT_EQ(s.DefaultPreset[njs], week0[njs / 2].preset) << "slot " << njs;
        EXPECT_EQ(s.NjsKeXZ[njs], week0[njs / 2].kind) << "slot " << njs;
    }

    EXPECT_EQ(taskLines(), tasks);
    QStringList teachers, rooms, subjects, grades;
    for (const Teacher &t : s.TeaList)
        teachers << t.name;
    for (const Room &r : s.ClassRomList)
        rooms << r.name;
    for (const SubjectGroup &g : s.GpList)
        subjects << QStringLiteral("%1 %2 %3").arg(g.name).arg(g.isKm).arg(g.kmKind);
    for (const Grade &g : s.LjList)
        grades << g.name;
    EXPECT_EQ(teachers, QStringList({"Odrin", "Wemba", "Fesko", "Yunda", "Ilse"}));
    EXPECT_EQ(rooms, QStringList({"微机室"}));
    EXPECT_EQ(subjects, QStringList({"语文 1 0", "数学 1 0", "音乐 1 0", "电脑 1 0"}));
    EXPECT_EQ(grades, QStringList({"一年级"}));

    // The rest of the new system: empty timetables whose presets are the school's, no merged
    // lesson, an empty move log, no current file; the settings the workbook does not carry stay.
    for (const Class &c : s.BanList) {
        ASSERT_EQ(c.kb.size(), s.DefaultPreset.size());
        for (int njs = 0; njs < c.kb.size(); ++njs) {
            EXPECT_TRUE(c.kb[njs].km.isEmpty());
            EXPECT_EQ(c.kb[njs].preset, s.DefaultPreset[njs]);
        }
    }
    for (const Teacher &t : s.TeaList)
        EXPECT_EQ(t.kb, QList<qint16>(s.DefaultPreset.size(), -1)) << t.name.toStdString();
    // One merged-lesson record remains, its grid holding 7 × 7 = 49 cells.
    ASSERT_EQ(s.HbList.size(), 1);
    EXPECT_EQ(s.HbList[0].kb.size(), 7 * 7);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_EQ(s.CurFile, QString());
    EXPECT_NE(s.generation, generation);
    EXPECT_EQ(s.QvOptStr, QStringLiteral("0|1|0|1|0|1"));
    EXPECT_EQ(s.PrintOptStr, QStringLiteral("0000000000001"));
    EXPECT_EQ(QList<qint16>(s.KsDay.begin(), s.KsDay.end()), limits);
    EXPECT_EQ(s.FirstXq, 1);
    EXPECT_EQ(s.XqCount, 5);

    // The tree was left alone while the system was built, then rebuilt once; the progress window
    // named the first row's teacher and closed.
    EXPECT_EQ(services().treeCalls, QStringList({"rebuild"}));
    EXPECT_EQ(services().progressCaptions, QStringList({"请稍候，正在从课表配置文件中导入..."}));
    EXPECT_EQ(services().progressTexts.value(0), QStringLiteral("正在导入Odrin..."));
    EXPECT_EQ(services().progressOpen, 0);
}

TEST_F(ConfigWorkbook, ARefusedWorkbookLeavesTheSystemAsItWas)
{
    struct Case {
        const char *name;
        QList<CellEdit> edits;
        OpenResult result;
        QString expected; // the message of a refusal, or the start of why for a failure
    };
    // An edit names its cell in letter-and-row form, such as "B4" or "C13".
    auto cell = [](const QString &sheet, const char *name, const CellValue &v) { return CellEdit{sheet, name, v}; };
    // Refused cases reject the file as a whole: a wrong marker, a wrong version, or a version
    // stored as a number. Failed cases name the offending cell in `why`. In the last case, the
    // import copies week 0's 20000-character preset into both weeks, giving more than 32767
    // characters in one cell.
    const Case cases[] = {
        {"A1 not the marker", {cell(kSettings, "A1", "课表配置文件 ")}, OpenResult::Refused, kNotConfig},
        {"B1 another version", {cell(kSettings, "B1", "V2.1")}, OpenResult::Refused, kNotConfig},
        {"B1 a number", {cell(kSettings, "B1", 2.0)}, OpenResult::Refused, kNotConfig},
        {"B4 five weeks", {cell(kSettings, "B4", 5)}, OpenResult::Failed, "“系统设置”B4（几周一个循环）应为 1 到 4 的整数"},
        {"B4 a word", {cell(kSettings, "B4", "两周")}, OpenResult::Failed, "“系统设置”B4"},
        {"B5 beyond 16 bits", {cell(kSettings, "B5", 40000)}, OpenResult::Failed, "“系统设置”B5"},
        {"B5 negative", {cell(kSettings, "B5", -1)}, OpenResult::Failed, "“系统设置”B5"},
        {"no period at all", {cell(kSettings, "B5", 0), cell(kSettings, "B6", 0)}, OpenResult::Failed,
         "“系统设置”B5（上午节数）与 B6（下午节数）之和应为 1 到 30"},
        {"31 periods", {cell(kSettings, "B5", 30)}, OpenResult::Failed, "“系统设置”B5（上午节数）与"},
        {"kinds not led by 正课", {cell(kSettings, "B7", "早自习|正课")}, OpenResult::Failed,
         "“系统设置”B7（课的类型）的第一种必须为正课"},
        {"a kind without a name", {cell(kSettings, "B7", "正课||晚自习")}, OpenResult::Failed, "“系统设置”B7（课的类型）"},
        {"a kind with a comma", {cell(kSettings, "B7", "正课|早,晚")}, OpenResult::Failed, "“系统设置”B7（课的类型）"},
        {"a slot kind not listed", {cell(kPeriods, "C13", "午休")}, OpenResult::Failed,
         "“作息时间”C13 的课的类型“午休”不在“系统设置”B7所列的类型中"},
        {"a preset with a separator", {cell(kPeriods, "C4", "语文|数学")}, OpenResult::Failed, "“作息时间”C4"},
        {"hours as a word", {cell(kTasks, "F4", "六")}, OpenResult::Failed, "“课程任务”F4（正课课时）应为 0 到 32767 的整数"},
        {"hours beyond 16 bits", {cell(kTasks, "G5", 70000)}, OpenResult::Failed, "“课程任务”G5（早自习课时）"},
        {"negative hours", {cell(kTasks, "H6", -2)}, OpenResult::Failed, "“课程任务”H6"},
        {"a teacher with a separator", {cell(kTasks, "A7", "Odrin,Wemba")}, OpenResult::Failed, "“课程任务”A7 的名字"},
        {"a subject named 自动", {cell(kTasks, "D3", "自动")}, OpenResult::Failed, "“课程任务”D3 的科目不能叫“自动”"},
        // Every week's preset joins the others in one cell of the timetable workbook.
        {"a preset that the workbook's row of presets cannot hold", {cell(kPeriods, "C4", QString(20000, u'p'))},
         OpenResult::Failed,
         "默认预设课表中有一段文字多于 32767 个字符，一个单元格放不下，不能存为2.X版课表文件"},
    };
    // A filled system with a current file and a log entry, so that an unchanged snapshot proves
    // the refused import touched none of them.
    LoadFilledSampleSystem();
    Sys().CurFile = folder.path(QStringLiteral("current.xml"));
    RecLog().Add(0, 3, QStringLiteral("语文"), QString());
    const QStringList before = WholeSystem();
    const QString file = folder.path(QStringLiteral("edited.xlsx"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sample's workbook with the case's cells changed.
        TimetableSystem kept = std::move(Sys());
        Sys() = TimetableSystem();
        LoadSampleSystem();
        Workbook book = KbSetBook();
        Sys() = std::move(kept);
        for (const CellEdit &e : c.edits)
            ASSERT_TRUE(book.sheet(e.sheet)->setValue(e.cell, e.value));
        ASSERT_TRUE(WriteWorkbook(book, file));
        services().clear();

        QString why;
        EXPECT_EQ(InPutSet(file, &why), c.result);
        // A refusal reports through the message service. A failure reports only through `why`,
        // which begins with the expected text.
        if (c.result == OpenResult::Refused) {
            EXPECT_EQ(services().messages, QStringList{c.expected});
        } else {
            EXPECT_TRUE(services().messages.isEmpty());
            EXPECT_TRUE(why.startsWith(c.expected)) << why.toStdString();
        }
        EXPECT_EQ(WholeSystem(), before);
        EXPECT_EQ(services().progressOpen, 0);
        EXPECT_TRUE(services().treeCalls.isEmpty());
    }
}

TEST_F(ConfigWorkbook, AMissingOrUnreadableFileOrSheetIsRefused)
{
    const QString notWorkbook = folder.path(QStringLiteral("notes.xlsx"));
    // A file with the right extension but no workbook inside.
    WriteBytes(notWorkbook, "just some text");
    Workbook noTasks = HandMadeBook(1, 1, 0, QStringLiteral("正课"));
    noTasks.renameSheet(kTasks, QStringLiteral("任务"));
    Workbook noSettings = HandMadeBook(1, 1, 0, QStringLiteral("正课"));
    noSettings.renameSheet(kSettings, QStringLiteral("设置"));
    const QString noTasksFile = folder.path(QStringLiteral("no-tasks.xlsx"));
    const QString noSettingsFile = folder.path(QStringLiteral("no-settings.xlsx"));
    ASSERT_TRUE(WriteWorkbook(noTasks, noTasksFile));
    ASSERT_TRUE(WriteWorkbook(noSettings, noSettingsFile));

    const QStringList before = WholeSystem();
    struct Case {
        QString file;
        OpenResult result;
        QStringList messages;
        bool why;
    } cases[] = {
        {folder.path(QStringLiteral("missing.xlsx")), OpenResult::Refused, {kNoFile}, false},
        {notWorkbook, OpenResult::Failed, {}, true},
        {noSettingsFile, OpenResult::Refused, {kNotConfig}, false},
        {noTasksFile, OpenResult::Failed, {}, true},
    };
    // A missing file is refused with kNoFile, and an unreadable file fails with a reason. A
    // missing settings sheet makes the file "not a configuration file", while a missing task sheet
    // is a failure.
    for (const Case &c : cases) {
        services().clear();
        QString why;
        EXPECT_EQ(InPutSet(c.file, &why), c.result) << c.file.toStdString();
        EXPECT_EQ(services().messages, c.messages);
        EXPECT_EQ(!why.isEmpty(), c.why) << why.toStdString();
        EXPECT_EQ(WholeSystem(), before);
    }
    QString why;
    InPutSet(noTasksFile, &why);
    EXPECT_EQ(why, QStringLiteral("缺少工作表“课程任务”"));
}

TEST_F(ConfigWorkbook, DoublePeriodTagsChangeWithTheHalfDayAndTheDefaultKind)
{
    // 早自习, four morning periods, three afternoon periods, 晚自习; Monday's row gives each
    // period's default kind.
    Workbook book = HandMadeBook(1, 5, 4, QStringLiteral("正课|早自习|晚自习"));
    Worksheet &periods = *book.sheet(kPeriods);
    periods.setValue(13, 2, QStringLiteral("早自习"));
    periods.setValue(13, 10, QStringLiteral("晚自习"));
    ASSERT_EQ(import(book), OpenResult::Opened);
    QString tags, kinds;
    for (const Period &p : Sys().KeJsList) {
        tags += p.lt ? u'T' : u'F';
        kinds += QString::number(p.keXZ);
    }
    // The tag flips wherever the default kind or the half-day changes. Period 0 is T, and the kind
    // change to 正课 makes periods 1–4 F. The move to the afternoon makes periods 5–7 T, and the
    // kind change to 晚自习 makes period 8 F.
    EXPECT_EQ(tags, QStringLiteral("TFFFFTTTF"));
    EXPECT_EQ(kinds, QStringLiteral("100000002"));
    // The other weekdays keep their own kinds.
    EXPECT_EQ(Sys().NjsKeXZ[Slot(0, 2, 0)], 0);
}

TEST_F(ConfigWorkbook, SchoolDaysSpanTheWeekdaysWithAPreset)
{
    struct Case {
        const char *name;
        QList<int> days; // weekdays given a preset in period 0
        int firstXq;
        int xqCount;
    } cases[] = {
        {"Monday to Friday", {1, 2, 3, 4, 5}, 1, 5},
        {"Sunday and Saturday", {0, 6}, 0, 7},
        {"Wednesday", {3}, 3, 1},
        {"no preset: Monday to Friday", {}, 1, 5},
    };
    for (const Case &c : cases) {
        Workbook book = HandMadeBook(2, 1, 1, QStringLiteral("正课"));
        // A preset in period 0 is written in row 3 + xq, column 2. School days then run from the
        // first such weekday to the last; for example, 0 and 6 give FirstXq 0 and a count of 7.
        for (int xq : c.days)
            book.sheet(kPeriods)->setValue(3 + xq, 2, QStringLiteral("自动"));
        ASSERT_EQ(import(book), OpenResult::Opened) << c.name;
        EXPECT_EQ(Sys().FirstXq, c.firstXq) << c.name;
        EXPECT_EQ(Sys().XqCount, c.xqCount) << c.name;
    }
}

TEST_F(ConfigWorkbook, TaskRowsAddWhatTheyName)
{
    Workbook book = HandMadeBook(1, 2, 0, QStringLiteral("正课|晚自习"));
    // The table below shows how task rows are read. Hours are rounded to whole numbers, halves
    // going to even: 2.5 gives 2 and 3.5 gives 4. The repeated 语文 row keeps Odrin, even though
    // Yunda and 机房 are still added as a teacher and a room. A class-only row brings a blank
    // subject record, shown as five spaces then "0/0". The row with empty teacher and grade ends
    // the list, so Zeno and 三班 are never read.
    book.sheet(kTasks)->setBlock(3, 1, QList<QList<CellValue>>{
        {"Odrin", "一年级", "一班", "语文", QString(), 6},
        // A grade without "级" still brings its class.
        {"Wemba", "二年", "一班", "数学", "实验室", 2.5, 1},
        // No class: teacher, grade and subject only.
        {"Fesko", "一年级", QString(), "音乐"},
        // No subject: the class only.
        {QString(), "一年级", "二班"},
        // The same class and subject again: its hours replace the earlier ones, the room and
        // teacher stay.
        {"Yunda", "一年级", "一班", "语文", "机房", 3.5},
        {"Ilse"},
        {QString(), QString(), "三班", "体育"}, // ends the list
        {"Zeno", "一年级", "三班", "体育"},
    });
    ASSERT_EQ(import(book), OpenResult::Opened);

    const TimetableSystem &s = Sys();
    QStringList teachers, grades, classes, rooms, subjects;
    for (const Teacher &t : s.TeaList)
        teachers << t.name;
    for (const Grade &g : s.LjList)
        grades << g.name + u' ' + g.shortName;
    for (const Room &r : s.ClassRomList)
        rooms << r.name;
    for (const SubjectGroup &g : s.GpList)
        subjects << g.name;
    for (const Class &c : s.BanList) {
        classes << c.lj + c.name;
        for (const ClassSubject &cs : c.km)
            classes << QStringLiteral("  %1 %2 %3 %4/%5").arg(cs.name, cs.tea, cs.room).arg(cs.kinds[0].hours).arg(cs.kinds[1].hours);
    }
    EXPECT_EQ(teachers, QStringList({"Odrin", "Wemba", "Fesko", "Yunda", "Ilse"}));
    // The grade "二年" is completed to "二年级", and each grade gets a short name of its first
    // character followed by a dot.
    EXPECT_EQ(grades, QStringList({"一年级 一.", "二年级 二."}));
    EXPECT_EQ(rooms, QStringList({"实验室", "机房"}));
    EXPECT_EQ(subjects, QStringList({"语文", "数学", "音乐"}));
    EXPECT_EQ(classes, QStringList({"一年级一班", "  语文 Odrin  4/0", "二年级一班", "  数学 Wemba 实验室 2/1",
                                    "一年级二班", "     0/0"}));
}

// The system holds 32,767 records in a list: the import takes as many teachers or classes, counting
// the blank record that an empty teacher cell takes (or adds, once names have filled it) and no
// other, and refuses one more.
TEST_F(ConfigWorkbook, AsManyTeachersAndClassesAsTheSystemHoldsAreImported)
{
    // Builds count task rows with row(i) giving row i. The first three cells are teacher, grade
    // and class.
    auto rows = [](int count, const std::function<QList<CellValue>(int)> &row) {
        QList<QList<CellValue>> rows;
        for (int i = 0; i < count; ++i)
            rows << row(i);
        return rows;
    };
    auto teacher = [](int i) { return QList<CellValue>{QStringLiteral("教师%1").arg(i)}; };
    auto grade = [](int i) { return QList<CellValue>{QString(), QStringLiteral("一年级"), QStringLiteral("%1班").arg(i)}; };
    const QList<CellValue> noTeacher{QString(), QStringLiteral("一年级")};
    const struct {
        const char *what;
        QList<QList<CellValue>> rows;
        QString why;
        qsizetype teachers, classes;
    } cases[] = {
        {"32767 teachers after an empty teacher cell", QList<QList<CellValue>>{noTeacher} + rows(32767, teacher),
         QString(), 32767, 1},
        {"an empty teacher cell after 32767 teachers", rows(32767, teacher) + QList<QList<CellValue>>{noTeacher},
         QStringLiteral("教师多于 32767 个"), 0, 0},
        // At a grid of one period a day both files hold 26885 classes: a filled timetable of more
        // takes more cells than a workbook holds.
        {"26885 classes", rows(26885, grade), QString(), 1, 26885},
        {"26886 classes", rows(26886, grade), QStringLiteral("系统的2.X版课表文件将有 2097211 个单元格，多于 2097152 个"), 0, 0},
        {"32767 classes", rows(32767, grade), QStringLiteral("系统的2.X版课表文件将有 2555929 个单元格，多于 2097152 个"), 0, 0},
        {"32768 classes", rows(32768, grade), QStringLiteral("班级多于 32767 个"), 0, 0},
    };
    // Each case starts from a fresh sample. A success is checked by list sizes and a failure by an
    // unchanged snapshot and the exact reason.
    for (const auto &c : cases) {
        LoadSampleSystem();
        const QStringList before = WholeSystem();
        Workbook book = HandMadeBook(1, 1, 0, QStringLiteral("正课"));
        book.sheet(kTasks)->setBlock(3, 1, c.rows);
        QString why;
        EXPECT_EQ(import(book, &why), c.why.isEmpty() ? OpenResult::Opened : OpenResult::Failed) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        if (c.why.isEmpty()) {
            EXPECT_EQ(Sys().TeaList.size(), c.teachers) << c.what;
            EXPECT_EQ(Sys().BanList.size(), c.classes) << c.what;
        } else {
            EXPECT_EQ(WholeSystem(), before) << c.what;
        }
    }
}

TEST_F(ConfigWorkbook, AnExportIsWrittenAndOpened)
{
    const QString file = folder.path(QStringLiteral("设置.xlsx"));
    // OutKbSet writes the file, then asks the services to open it. The written tasks sheet matches
    // a fresh export cell for cell.
    ASSERT_TRUE(OutKbSet(file));
    EXPECT_EQ(services().openedDocuments, QStringList{file});
    EXPECT_TRUE(services().messages.isEmpty());
    Workbook read;
    ASSERT_TRUE(ReadWorkbook(file, &read));
    EXPECT_EQ(rowsOf(*read.sheet(kTasks)), rowsOf(*KbSetBook().sheet(kTasks)));

    // The desktop cannot open it: the file stays, and the user is told where it is.
    services().clear();
    services().openSucceeds = false;
    // Failing to open still counts as a successful export, and the message names the file's path.
    EXPECT_TRUE(OutKbSet(file));
    ASSERT_EQ(services().messages.size(), 1);
    EXPECT_TRUE(services().messages[0].contains(file)) << services().messages[0].toStdString();

    // A file that cannot be written is reported, and the old one kept.
    services().clear();
    WriteBytes(file, "old");
    // A read-only file cannot be replaced. OutKbSet returns false with this message, and the file
    // keeps its old bytes and is not opened.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    EXPECT_FALSE(OutKbSet(file));
    EXPECT_EQ(services().messages, QStringList{QStringLiteral("导出设置失败，无法写入文件 %1。\n文件是只读的").arg(file)});
    EXPECT_EQ(ReadBytes(file), QByteArray("old"));
    EXPECT_TRUE(services().openedDocuments.isEmpty());
}

} // namespace
