/*
 * Tests how OpenSystem opens a saved timetable workbook. A saved system must open back the same
 * whether the process starts empty or already holds another system. A file it cannot read must be
 * refused with the right messages and leave the model untouched. Most cases edit single cells of
 * the sample workbook through WriteEditedWorkbook, open it over the altered model from
 * LoadOtherSystem, then run a check for that case followed by ExpectShapeHolds. The scripted
 * services record messages, progress texts and tree calls, and MarkedFiles records which paths the
 * open hands to the check-menu handler.
 */
#include "files/checkmenufile.h"
#include "files/kbxlsfile.h"
#include "files/opensystem.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"

#include "model/reclog.h"
#include "kbxlstestfiles.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"
#include "support/xlsbytes.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// Most refusals show this text, either alone or followed by the reader's reason after a line
// break; a missing file gets its own message instead.
const QString kNotOurs = QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。");
// These sheet names are how CellEdit entries address the settings sheet and the teacher sheet.
const QString kSettings = QStringLiteral("系统设置");
const QString kTeachers = QStringLiteral("教师表");

// Collects the names passed to the check-menu handler while an instance lives. The destructor
// installs an empty handler, so the lambda, which captures this, is never called after the object
// is gone.
class MarkedFiles {
public:
    MarkedFiles() { setCheckMenuFileHandler([this](const QString &name) { files << name; }); }
    ~MarkedFiles() { setCheckMenuFileHandler({}); }
    QStringList files;
};

// A model that differs from the sample in every list the workbook carries, with more records in
// some lists than the sample has and fewer in others.
void LoadOtherSystem()
{
    // Starts from the sample so every list has records, then changes each list the workbook
    // carries, so an open that skipped any of them would show up in the comparison.
    LoadSampleSystem();
    TimetableSystem &s = Sys();
    s.SchoolName = QStringLiteral("旧学校");
    s.KbName = QStringLiteral("旧课表");
    // The added teacher gets 98 slot entries, the sample's slot count, all -1, plus merged-lesson
    // marks of 0, so the shape checks already hold before any open.
    s.TeaList << Teacher{QStringLiteral("Extra"), {}, 0, QList<qint16>(98, -1), QList<qint16>(98, 0), {}, {}, false};
    s.GpList.resize(1);
    s.ClassRomList << Room{QStringLiteral("实验室"), QStringLiteral("sys"), {}, 0};
    s.BanList[0].km[0].tea = QStringLiteral("Fesko");
    s.BanList[1].kb[20].km = QStringLiteral("音乐");
    // Every limit is set to 9, so a settings cell that fills only some limits leaves a visible 9
    // in the rest.
    s.TeaDayLimits = {9, 9, 9, 9, 9, 9, 9, 9};
    s.QvOptStr = QStringLiteral("0|0|0|0|0|0");
}

// The shape invariants that every routine of the program relies on.
void ExpectShapeHolds()
{
    const TimetableSystem &s = Sys();
    // MaxNjs is the last slot index, so the count is one more. For the sample that is 98, and 49
    // with a one-week cycle: 7 periods × 7 days × weeks.
    const qsizetype slotCount = MaxNjs() + 1;
    EXPECT_GE(s.KeJsList.size(), s.KeJsCount);
    EXPECT_EQ(s.DefaultPreset.size(), slotCount);
    EXPECT_EQ(s.NjsKeXZ.size(), slotCount);
    EXPECT_FALSE(s.KeXZNames.isEmpty());
    for (int b = 0; b < s.BanList.size(); ++b) {
        const Class &c = s.BanList[b];
        EXPECT_EQ(c.kb.size(), slotCount) << b;
        EXPECT_FALSE(c.km.isEmpty());
        for (const ClassSubject &cs : c.km)
            EXPECT_EQ(cs.kinds.size(), s.KeXZNames.size());
        for (const Cell &cell : c.kb) {
            // Each cell records the index of the class that owns it, and after an open no cell
            // belongs to a merged lesson.
            EXPECT_EQ(cell.ban, b);
            EXPECT_EQ(cell.hb, 0);
        }
    }
    for (const Teacher &t : s.TeaList) {
        EXPECT_EQ(t.kb.size(), slotCount) << t.name.toStdString();
        EXPECT_EQ(t.hb, QList<qint16>(slotCount, 0));
        for (qint16 entry : t.kb)
            EXPECT_TRUE(entry >= -1 && entry < s.BanList.size()) << t.name.toStdString() << " " << entry;
    }
    // An open leaves exactly one merged-lesson record, blank, with one zero per period and day.
    ASSERT_EQ(s.HbList.size(), 1);
    EXPECT_EQ(s.HbList[0].km, QString());
    EXPECT_EQ(s.HbList[0].kb, QList<qint16>(s.KeJsCount * 7, 0));
}

} // namespace

TEST(KbXlsReader, ReadsBackWhatWasWritten)
{
    LoadFilledSampleSystem();
    const QStringList expected = CarriedByWorkbook();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("学校.vtx"));
    ASSERT_TRUE(SaveSystem(path));

    // The first pass opens over the altered model and the second over a reset process, so the
    // result must not depend on what was loaded before.
    for (const bool fromScratch : {false, true}) {
        if (fromScratch)
            ResetProcessState();
        else
            LoadOtherSystem();
        // A log entry and a copied-class index are set before each open so the checks can confirm
        // that opening clears both.
        RecLog().Add(0, 0, QStringLiteral("语文"), QString());
        Sys().BanClip = 0;
        MarkedFiles marked;
        services().clear();
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened);
        EXPECT_EQ(CarriedByWorkbook(), expected) << (fromScratch ? "from scratch" : "over another system");
        EXPECT_EQ(Sys().CurFile, path);
        EXPECT_EQ(marked.files, QStringList{path});
        EXPECT_TRUE(services().messages.isEmpty());
        // The progress display opened during the load has to be closed again by the end.
        EXPECT_EQ(services().progressOpen, 0);
        EXPECT_EQ(RecLog().Count(), 0) << "entries of the system before name other classes";
        EXPECT_EQ(Sys().BanClip, -1) << "the copied class was one of the system before";
        EXPECT_TRUE(services().treeCalls.contains(QStringLiteral("rebuild")));
        ExpectShapeHolds();
    }
}

TEST(KbXlsReader, ReportsEachStep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vtx"));
    WriteEditedWorkbook(path, {});
    LoadSampleSystem();
    services().clear();
    ASSERT_EQ(OpenSystem(path), OpenResult::Opened);
    EXPECT_EQ(services().progressCaptions, QStringList{"正在打开课表文件，请稍侯..."});
    const QStringList &texts = services().progressTexts;
    const QStringList inOrder = {"正在读出系统设置...", "正在读出早自习设置...", "正在读出语文的设置...",
                                 "正在读出一年级的设置...", "正在读出微机室设置...", "正在读入班级信息...",
                                 "正在读入一年级一班的设置...", "正在读入教师 Odrin...", "正在读入一年级一班语文的设置...",
                                 "正在读入 一年级一班的课表...", "正在读入 一年级二班的课表...", "打开完毕！"};
    // Each search starts at the previous match, so these texts must appear in this order, with any
    // other texts allowed between them.
    qsizetype at = 0;
    for (const QString &t : inOrder) {
        at = texts.indexOf(t, at);
        EXPECT_GE(at, 0) << t.toStdString();
        // Stopping at the first miss keeps -1 from being used as a start position, which Qt would
        // read as counting from the end.
        if (at < 0)
            break;
    }
}

TEST(KbXlsReader, RefusesWhatItCannotReadAndChangesNothing)
{
    QTemporaryDir dir;
    auto edited = [&](const char *name, const QList<CellEdit> &edits) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        WriteEditedWorkbook(path, edits);
        return path;
    };
    // A plain text file that holds only the marker text must not pass for a workbook.
    const QString notAWorkbook = dir.filePath(QStringLiteral("text.vtx"));
    {
        QFile f(notAWorkbook);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("课表专用文件\n");
    }
    // A real workbook with the marker in its first cell, but on a sheet other than the settings
    // sheet, gets only the general message.
    const QString otherWorkbook = dir.filePath(QStringLiteral("other.xls"));
    {
        Workbook book;
        book.addSheet(QStringLiteral("Sheet1"))->setValue(1, 1, QStringLiteral("课表专用文件"));
        ASSERT_TRUE(WriteWorkbook(book, otherWorkbook));
    }
    // Legacy .xls files that the program cannot read: the reader's reason goes below the message.
    auto legacy = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    using bench::BiffRecord, bench::CompoundFile, bench::Le16, bench::WorkbookStream;
    // Raw streams for legacy files, each wrapped in a compound file below; the damaged case keeps
    // only the first 20 bytes of the settings stream.
    const QByteArray excel95 = BiffRecord(0x0809, Le16(0x0500) + Le16(0x0005) + QByteArray(4, '\0'));
    const QByteArray settingsSheet = WorkbookStream({{kSettings, {}}}, {}, BiffRecord(0x002F, Le16(0)));
    const QString wrongMarker = QStringLiteral("课表专用文件，请别去乱修改，否则可能系统无法读出这个文件。");
    const QStringList generalOnly{kNotOurs};
    // A wrong or missing version shows its own message first, then the general one.
    const QStringList version{QStringLiteral("版本错误！不能读入。"), kNotOurs};

    // Each case breaks one thing. Cell A1 holds the marker, A2 the version, B10 the period count,
    // B11 the week count, B12 the day count and B13 the first day. For the period count, 0, 31,
    // 70000, an empty cell and a non-number are all refused, while 5, 7 and 9 open in other tests.
    const struct {
        const char *what;
        QString path;
        QStringList messages;
    } cases[] = {
        {"missing file", dir.filePath(QStringLiteral("gone.vtx")), {"没有找到指定文件！"}},
        {"a folder", dir.path(), {kNotOurs + QStringLiteral("\n这是一个文件夹")}},
        {"not a workbook", notAWorkbook, {kNotOurs + QStringLiteral("\n不是 Excel 工作簿")}},
        {"another workbook", otherWorkbook, generalOnly},
        {"an Excel 95 .xls", legacy("95.xls", CompoundFile({{QStringLiteral("Book"), excel95}})),
         {kNotOurs + QStringLiteral("\n这是 Excel 95 或更早版本的工作簿，只能读入 Excel 97 及以后版本的 .xls 文件")}},
        {"a password-protected .xls", legacy("pw.xls", CompoundFile({{QStringLiteral("Workbook"), settingsSheet}})),
         {kNotOurs + QStringLiteral("\n文件有密码保护")}},
        {"an .xls cut short", legacy("cut.xls", CompoundFile({{QStringLiteral("Workbook"), settingsSheet.left(20)}})),
         {kNotOurs + QStringLiteral("\n工作簿已损坏：工作簿设置不完整")}},
        {"full-width comma in the marker", edited("m.vtx", {{kSettings, "A1", wrongMarker}}), generalOnly},
        {"empty marker", edited("e.vtx", {{kSettings, "A1", CellValue()}}), generalOnly},
        {"later version", edited("v3.vtx", {{kSettings, "A2", "V3.0"}}), version},
        {"no version", edited("v.vtx", {{kSettings, "A2", CellValue()}}), version},
        {"no periods", edited("p0.vtx", {{kSettings, "B10", 0}}), generalOnly},
        {"empty period count", edited("pe.vtx", {{kSettings, "B10", CellValue()}}), generalOnly},
        {"31 periods", edited("p31.vtx", {{kSettings, "B10", 31}}), generalOnly},
        {"period count beyond 16 bits", edited("pbig.vtx", {{kSettings, "B10", 70000}}), generalOnly},
        {"period count not a number", edited("pabc.vtx", {{kSettings, "B10", "七"}}), generalOnly},
        {"week count as a logical value", edited("wb.vtx", {{kSettings, "B11", true}}), generalOnly},
        {"no weeks", edited("w0.vtx", {{kSettings, "B11", 0}}), generalOnly},
        {"five weeks", edited("w5.vtx", {{kSettings, "B11", 5}}), generalOnly},
        {"no days", edited("d0.vtx", {{kSettings, "B12", 0}}), generalOnly},
        {"eight days", edited("d8.vtx", {{kSettings, "B12", 8}}), generalOnly},
        {"first day before Sunday", edited("f-1.vtx", {{kSettings, "B13", -1}}), generalOnly},
        {"first day after Saturday", edited("f7.vtx", {{kSettings, "B13", 7}}), generalOnly},
    };
    for (const auto &c : cases) {
        // The same altered model is loaded before every case, so each refusal is checked against a
        // known starting point.
        LoadOtherSystem();
        Sys().CurFile = QStringLiteral("/earlier.vtx");
        RecLog().Add(0, 0, QStringLiteral("语文"), QString());
        const int logged = RecLog().Count();
        // The model's XML text, CurFile and the log count are recorded first to prove a refusal
        // changes none of them.
        const QByteArray before = XmlFileText();
        MarkedFiles marked;
        services().clear();
        EXPECT_EQ(OpenSystem(c.path), OpenResult::Refused) << c.what;
        EXPECT_EQ(services().messages, c.messages) << c.what;
        EXPECT_EQ(XmlFileText(), before) << c.what;
        EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier.vtx"));
        EXPECT_EQ(RecLog().Count(), logged) << c.what;
        EXPECT_TRUE(marked.files.isEmpty());
        // A refusal must leave no progress display open and must not touch the tree.
        EXPECT_EQ(services().progressOpen, 0) << c.what;
        EXPECT_TRUE(services().treeCalls.isEmpty()) << c.what;
    }
}

TEST(KbXlsReader, SettingsRowsFillOnlyWhatTheyHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vtx"));
    const QString sample = QStringLiteral("测试学校");
    const struct {
        const char *what;
        QList<CellEdit> edits;
        QString printBefore;
        // Runs after a successful open under SCOPED_TRACE, so a failure names its case.
        std::function<void()> check;
    } cases[] = {
        {"empty school name and print options", {{kSettings, "B4", CellValue()}, {kSettings, "C16", CellValue()}},
         QString(), [] {
             // An empty name keeps the earlier name. Empty print options over empty earlier ones
             // give this fixed string.
             EXPECT_EQ(Sys().SchoolName, QStringLiteral("旧学校"));
             EXPECT_EQ(Sys().PrintOptStr, QStringLiteral("1001001001000"));
         }},
        {"print options kept when the cell is empty", {{kSettings, "C16", CellValue()}}, "0000000000001",
         [] { EXPECT_EQ(Sys().PrintOptStr, QStringLiteral("0000000000001")); }},
        {"print options and school name read back", {{kSettings, "C16", "0110000000000"}, {kSettings, "B4", "新学校"}},
         "1111111111111", [] {
             EXPECT_EQ(Sys().PrintOptStr, QStringLiteral("0110000000000"));
             EXPECT_EQ(Sys().SchoolName, QStringLiteral("新学校"));
         }},
        {"two limits", {{kSettings, "B15", "3|2"}}, QString(), [] {
             // Only the first two limits are given, so the other two keep the 9 set by
             // LoadOtherSystem.
             const TeaDayLimitsRec &l = Sys().TeaDayLimits;
             EXPECT_EQ(l.TeaMaxAll, 3);
             EXPECT_EQ(l.TeaMaxZk, 2);
             EXPECT_EQ(l.TeaMaxZkAm, 9);
             EXPECT_EQ(l.TeaMinZkPm, 9);
         }},
        {"no limits", {{kSettings, "B15", CellValue()}}, QString(),
         [] { EXPECT_EQ(Sys().TeaDayLimits.TeaMaxAll, 9); }},
        {"three options", {{kSettings, "B16", "1|0|1"}}, QString(), [] {
             EXPECT_EQ(Sys().QvOptStr, QStringLiteral("1|0|1"));
             EXPECT_EQ(Sys().QvOpt[0], 1);
             EXPECT_EQ(Sys().QvOpt[1], 0);
             EXPECT_EQ(Sys().QvOpt[2], 1);
             EXPECT_EQ(Sys().QvOpt[3], 7) << "entries beyond the text keep their values";
         }},
        {"numbers as texts and a boolean as a number",
         {{kSettings, "B10", "7"}, {kSettings, "B14", "2.5"}, {kSettings, "B9", 1}}, QString(), [] {
             // A count written as text is still read, and the number 1 in the yes/no cell reads as
             // true.
             EXPECT_EQ(Sys().KeJsCount, 7);
             EXPECT_EQ(Sys().SchoolID, 2) << "halves go to the even neighbour";
             EXPECT_TRUE(Sys().KbSimple);
         }},
        {"a count that is not a number keeps its value", {{kSettings, "B14", "十二"}}, QString(),
         [] { EXPECT_EQ(Sys().SchoolID, 5); }},
        {"no lesson kinds", {{kSettings, "B6", CellValue()}}, QString(),
         [] { EXPECT_EQ(Sys().KeXZNames, QStringList{"正课"}); }},
    };
    for (const auto &c : cases) {
        WriteEditedWorkbook(path, c.edits);
        LoadOtherSystem();
        // These values are set before opening so a kept value can be told from one that was read:
        // the print options vary per case, and a kept entry shows as 7 or 5.
        Sys().PrintOptStr = c.printBefore;
        Sys().QvOpt[3] = 7;
        Sys().SchoolID = 5;
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << c.what;
        SCOPED_TRACE(c.what);
        c.check();
        ExpectShapeHolds();
    }
}

TEST(KbXlsReader, TablesAndTasksAsTheRowsSay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vtx"));
    // The sample's settings sheet: grades from row 31, rooms from 33, the preset row 34. Its
    // teacher sheet: classes in rows 3 and 4, teachers 7 to 10, tasks 13 to 20.
    const struct {
        const char *what;
        QList<CellEdit> edits;
        std::function<void()> check;
    } cases[] = {
        {"short names get their dot", {{kSettings, "B31", "初一"}, {kTeachers, "C3", "一"}, {kTeachers, "C4", "一."}}, [] {
             // A dot is appended to a short name that lacks one and never added twice, so both
             // class cells end as the same dotted name.
             EXPECT_EQ(Sys().LjList[0].shortName, QStringLiteral("初一."));
             EXPECT_EQ(Sys().BanList[0].ljShort, QStringLiteral("一."));
             EXPECT_EQ(Sys().BanList[1].ljShort, QStringLiteral("一."));
         }},
        {"slot kinds from the periods", {{kSettings, "C34", CellValue()}}, [] {
             // With the slot-kind cell empty, kinds come from the periods: the first period's 14
             // slots get 1, the last period's 14 get 2, and the five periods between get 0.
             EXPECT_EQ(Sys().NjsKeXZ.mid(0, 14), QList<qint16>(14, 1));
             EXPECT_EQ(Sys().NjsKeXZ.mid(14, 70), QList<qint16>(70, 0));
             EXPECT_EQ(Sys().NjsKeXZ.mid(84), QList<qint16>(14, 2));
         }},
        {"slot kinds from a short list", {{kSettings, "C34", "1,,2,-1"}}, [] {
             // Empty and negative entries become 0, and slots beyond the end of the list also get
             // 0.
             EXPECT_EQ(Sys().NjsKeXZ.mid(0, 5), QList<qint16>({1, 0, 2, 0, 0}));
             EXPECT_EQ(Sys().NjsKeXZ.mid(5), QList<qint16>(93, 0));
         }},
        {"a short preset list", {{kSettings, "B34", "自动,,语文"}}, [] {
             // Missing preset entries are padded with empty texts up to the slot count.
             EXPECT_EQ(Sys().DefaultPreset.mid(0, 4), QStringList({"自动", "", "语文", ""}));
             EXPECT_EQ(Sys().DefaultPreset.size(), 98);
         }},
        {"one hour for three kinds", {{kTeachers, "D13", 4}, {kTeachers, "E13", "1,x"}}, [] {
             // Only the first kind takes the hours, so the other two stay at 0; the first entry of
             // the comma list becomes the first kind's mark.
             const ClassSubject &cs = Sys().BanList[0].km[0];
             EXPECT_EQ(cs.kinds[0].hours, 4);
             EXPECT_EQ(cs.kinds[1].hours, 0);
             EXPECT_EQ(cs.kinds[2].hours, 0);
             EXPECT_EQ(cs.kinds[0].lt, 1);
         }},
        {"a task for no class is skipped", {{kTeachers, "A14", "一年级三班"}}, [] {
             EXPECT_EQ(Sys().BanList[0].km.size(), 3);
             EXPECT_EQ(Sys().BanList[0].km[1].name, QStringLiteral("音乐"));
         }},
        {"the tasks end at an empty row", {{kTeachers, "A17", CellValue()}}, [] {
             EXPECT_EQ(Sys().BanList[1].km.size(), 1) << "a class without tasks keeps its blank subject";
             EXPECT_EQ(Sys().BanList[1].km[0].name, QString());
         }},
        {"a slot list that names no class", {{kTeachers, "G7", "5,0,-1,-7,1"}}, [] {
             // Entries that name no class, here 5 with only two classes and -7, become -1, and
             // slots past the list stay free.
             EXPECT_EQ(Sys().TeaList[0].kb.mid(0, 6), QList<qint16>({-1, 0, -1, -1, 1, -1}));
         }},
        {"no slot list", {{kTeachers, "G8", CellValue()}}, [] {
             EXPECT_EQ(Sys().TeaList[1].kb, QList<qint16>(98, -1)) << "a teacher free everywhere before stays so";
         }},
        {"more periods than the period table", {{kSettings, "B10", 9}}, [] {
             // The period list grows to the new count while its existing entries keep their
             // places.
             EXPECT_EQ(Sys().KeJsCount, 9);
             EXPECT_EQ(Sys().KeJsList.size(), 9);
             EXPECT_EQ(Sys().KeJsList[6].name, QStringLiteral("晚自习"));
         }},
        {"fewer periods than the period table", {{kSettings, "B10", 5}}, [] {
             // A smaller count leaves the longer period list as it was.
             EXPECT_EQ(Sys().KeJsCount, 5);
             EXPECT_EQ(Sys().KeJsList.size(), 7);
         }},
        {"no class rows and a one-week cycle", {{kTeachers, "A3", "全体教师"}, {kSettings, "B11", 1}}, [] {
             // The classes of the system before stay, with their subjects; the task rows add to
             // them, and their timetables take the new grid.
             ASSERT_EQ(Sys().BanList.size(), 2);
             EXPECT_EQ(Sys().BanList[0].km.size(), 8);
             EXPECT_EQ(Sys().BanList[0].km[0].tea, QStringLiteral("Fesko"));
             // 7 periods × 7 days × 1 week gives 49 slots.
             EXPECT_EQ(Sys().BanList[0].kb.size(), 49);
         }},
        {"a table that never ends", {{kSettings, "A25", "教师组"}}, [] {
             EXPECT_EQ(Sys().KeJsList.size(), 7 + 1 + 4 + 2 + 2 + 2) << "everything below row 17 is a period";
             EXPECT_EQ(Sys().GpList.size(), 1) << "the later tables have no rows";
         }},
        {"teacher sections that never end", {{kTeachers, "A5", "全体"}, {kTeachers, "A11", "课时"}}, [] {
             // Every row below the header is a class; the tree's rebuild then drops those whose
             // grade does not exist.
             ASSERT_EQ(Sys().BanList.size(), 2);
             EXPECT_EQ(Sys().BanList[1].name, QStringLiteral("二班"));
         }},
        {"a timetable block of no class", {{"真实课程表", "A1", "一年级三班"}, {"真实课程表", "A3", "一年级二班"}}, [] {
             // Rows are tried one by one as headers: 二班 is read from row 3 on, and its own
             // block is passed over.
             EXPECT_EQ(Sys().BanList[0].kb[2].preset, QString()) << "class 一班 was never read";
             EXPECT_EQ(Sys().BanList[1].kb[70].preset, QStringLiteral("星期日"));
             EXPECT_EQ(Sys().BanList[1].kb[71].preset, QStringLiteral("星期日"));
         }},
        {"the timetables end at an empty header", {{"真实课程表", "A9", CellValue()}}, [] {
             EXPECT_EQ(Sys().BanList[1].kb[2].preset, QString()) << "a fresh timetable, nothing read";
             EXPECT_EQ(Sys().BanList[0].kb[2].preset, QStringLiteral("自动"));
         }},
    };
    for (const auto &c : cases) {
        WriteEditedWorkbook(path, c.edits);
        // The model is reloaded after each write, so every case opens over the same altered
        // system.
        LoadOtherSystem();
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << c.what;
        SCOPED_TRACE(c.what);
        c.check();
        ExpectShapeHolds();
    }
}

TEST(KbXlsReader, KeepsWhatTheWorkbookDoesNotHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vtx"));
    WriteEditedWorkbook(path, {});
    LoadOtherSystem();
    TimetableSystem &s = Sys();
    // These settings are not stored in the workbook and must survive the open, while the
    // merged-lesson marks set below must be cleared, as ExpectShapeHolds checks.
    s.GpList[0].kmTs = QStringLiteral("1|");
    s.KsDay[3] = 4;
    s.KsGap[40] = 3;
    s.KsAllKinds = true;
    s.HbList[0].km = QStringLiteral("合唱");
    for (Teacher &t : s.TeaList)
        t.hb[10] = 1;
    s.BanList[0].kb[10].hb = 1;
    ASSERT_EQ(OpenSystem(path), OpenResult::Opened);
    EXPECT_EQ(s.GpList[0].kmTs, QStringLiteral("1|"));
    EXPECT_EQ(s.KsDay[3], 4);
    EXPECT_EQ(s.KsGap[40], 3);
    EXPECT_TRUE(s.KsAllKinds);
    ExpectShapeHolds(); // merged lessons and their marks are gone
}

// The filled sample system's workbook, re-saved in the legacy binary format by two other programs
// (tests/data/files/README.md). LibreOffice keeps logical values as formulas with their results
// and line breaks inside cells as line feeds alone; xlwt keeps logical values as logical cells.
// Both open as the workbook they came from, every yes/no field included.
TEST(KbXlsReader, OpensTheWorkbookReSavedAsLegacyXls)
{
    LoadFilledSampleSystem();
    // The expected lists come from the filled sample in memory, so each fixture is measured
    // against the model it was made from.
    const QStringList expected = CarriedByWorkbook();
    for (const char *fixture : {"filledsample.xls", "filledsample-xlwt.xls"}) {
        // Each fixture opens over a reset process, so nothing from the previous pass carries over.
        ResetProcessState();
        const QString path = QStringLiteral(VELMORA_TEST_DATA_DIR "/files/") + QLatin1String(fixture);
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << fixture << services().messages.join(u' ').toStdString();
        const TimetableSystem &s = Sys();
        // Fields that are true in the sample and fields that are false are both checked, so
        // reading every logical value the same way would fail.
        EXPECT_TRUE(s.KbSimple && s.KeJsList[1].lt && s.GpList[0].isKm && s.BanList[1].ownPreset && s.BanList[0].locked
                    && s.TeaList[0].locked)
            << fixture;
        EXPECT_FALSE(s.KeJsList[0].lt || s.GpList.last().isKm || s.BanList[0].ownPreset || s.TeaList[1].locked) << fixture;
        EXPECT_EQ(CarriedByWorkbook(), expected) << fixture;
        ExpectShapeHolds();
    }
}

// The program's own workbook with its cells moved into a legacy .xls file, the logical values
// written either way: it opens exactly as the .vtx it came from.
TEST(KbXlsReader, AWorkbookReSavedAsXlsOpensAsTheOriginal)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("school.vtx"));
    LoadFilledSampleSystem();
    ASSERT_TRUE(SaveKbXls(original));
    ResetProcessState();
    ASSERT_EQ(OpenSystem(original), OpenResult::Opened);
    // The expectation is taken from reopening the saved file, so the legacy copy is compared with
    // what the original itself opens as.
    const QStringList expected = CarriedByWorkbook();
    Workbook book;
    ASSERT_TRUE(ReadWorkbook(original, &book));

    // Both ways of storing logical values in a legacy file are tried against the same expectation.
    for (const bench::BooleanCells booleans : {bench::BooleanCells::BoolErr, bench::BooleanCells::Formula}) {
        const QString path = dir.filePath(QStringLiteral("school.xls"));
        QFile file(path);
        // Truncate makes the second pass fully overwrite the file written by the first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bench::XlsFile(book, booleans));
        file.close();
        ResetProcessState();
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << services().messages.join(u' ').toStdString();
        EXPECT_EQ(CarriedByWorkbook(), expected) << int(booleans);
    }
}
