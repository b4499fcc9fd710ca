/*
 * Checks how the timetable model is saved as a workbook of six sheets: cell values and their
 * types, header shading and grey borders, a round trip through files of several names, progress
 * texts in order, refusals of content the 2.X format cannot hold, content that only looks like it,
 * failed writes, and a reading by openpyxl. Each test loads its own sample into the shared Sys()
 * and reads messages and progress from the recorder behind services(), and the marked paths
 * through MarkedFiles.
 */
#include "files/checkmenufile.h"
#include "files/kbxlsfile.h"
#include "files/savesystem.h"

#include "kbxlstestfiles.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

// Separates two texts in one grid cell, as when a slot differs between week 0 and week 1.
const QString CRLF = QStringLiteral("\r\n");
// Expected in A1 of 系统设置, both in the workbook built in memory and in the saved file as openpyxl
// reads it.
const QString kMarker = QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。");

// Records what the recent-file list is told, for the length of a test.
class MarkedFiles {
public:
    // Appends every name the code under test marks, so a test can check which paths reached the
    // recent-file list and how often.
    MarkedFiles() { setCheckMenuFileHandler([this](const QString &name) { files << name; }); }
    // Removing the handler keeps later calls from writing into a destroyed object.
    ~MarkedFiles() { setCheckMenuFileHandler({}); }
    QStringList files;
};

// A missing or unreadable file yields an empty array, so a comparison with expected contents fails
// instead of stopping the test.
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open stops only this helper through the ASSERT; the calling test goes on.
void PutBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A teacher's slot list of the filled sample: free everywhere but the given slots.
QString SlotList(std::initializer_list<std::pair<int, int>> taught)
{
    // 98 entries, one per slot, -1 where the teacher is free; a taught slot holds the index of its
    // class. For Yunda, entries 32, 33, 46 and 47 are the two weeks of the two Tuesday periods of
    // class 1.
    QStringList entries(98, QStringLiteral("-1"));
    for (auto [njs, ban] : taught)
        entries[njs] = QString::number(ban);
    return entries.join(u',');
}

struct ExpectedCell {
    const char *sheet;
    const char *cell;
    CellValue value;
};

// A missing sheet or an unparseable cell name stops the whole check; a wrong value is only an
// EXPECT, so the other cells are still compared and each failure prints actual and expected text.
void ExpectCells(const Workbook &book, std::initializer_list<ExpectedCell> cells)
{
    for (const ExpectedCell &e : cells) {
        const Worksheet *sheet = book.sheet(QString::fromUtf8(e.sheet));
        ASSERT_NE(sheet, nullptr) << e.sheet;
        int row = 0, column = 0;
        ASSERT_TRUE(ParseCellName(QString::fromUtf8(e.cell), &row, &column)) << e.cell;
        EXPECT_EQ(sheet->value(row, column), e.value)
            << e.sheet << " " << e.cell << ": " << sheet->text(row, column).toStdString() << " != "
            << e.value.text().toStdString();
    }
}

} // namespace

TEST(KbXlsWriter, LaysOutTheSettingsAndTables)
{
    LoadFilledSampleSystem();
    const Workbook book = KbXlsWorkbook();
    EXPECT_EQ(book.sheetNames(), QStringList({"真实课程表", "教师课程表", "预设课程表", "教室课程表", "教师表", "系统设置"}));

    // On 系统设置, settings run from row 4 to 16 as name and value; each table then opens with a
    // header row: periods at 17 (seven rows, as B10 says), groups at 25, grades at 31, rooms at
    // 33, the school preset at 35, and 结束 in row 36 with nothing after. Values keep their types:
    // B9 is a bool, B10 a number, B15 a string.
    ExpectCells(book, {
        {"系统设置", "A1", kMarker},
        {"系统设置", "A2", "V2.0"},
        {"系统设置", "A3", "属性"}, {"系统设置", "B3", "值"},
        {"系统设置", "A4", "学校名字"}, {"系统设置", "B4", "Velmora实验学校"},
        {"系统设置", "A5", "课表名字"}, {"系统设置", "B5", "2006-2007学年度第一学期"},
        {"系统设置", "A6", "课的性质"}, {"系统设置", "B6", "正课,早自习,晚自习"},
        {"系统设置", "A7", "课的时间分类"}, {"系统设置", "B7", "上午课,下午课"},
        {"系统设置", "A8", "科目的性质"}, {"系统设置", "B8", "待定,主科,副科"},
        {"系统设置", "A9", "课表中使用简化名称"}, {"系统设置", "B9", true},
        {"系统设置", "A10", "日课时数"}, {"系统设置", "B10", 7},
        {"系统设置", "A11", "循环Qorvin的周数"}, {"系统设置", "B11", 2},
        {"系统设置", "A12", "周上课天数"}, {"系统设置", "B12", 5},
        {"系统设置", "A13", "从星期几开始上课"}, {"系统设置", "B13", 1},
        {"系统设置", "A14", "学校ID"}, {"系统设置", "B14", 12},
        {"系统设置", "A15", "极限参数"}, {"系统设置", "B15", "6|5|3|3|1|0|0|-1"},
        {"系统设置", "A16", "Qorvin选项"}, {"系统设置", "B16", "1|0|1|1|0|1"}, {"系统设置", "C16", "1010101010101"},
        {"系统设置", "A17", "课时名称"}, {"系统设置", "B17", "连堂标志"}, {"系统设置", "C17", "课性质"},
        {"系统设置", "D17", "课类型"}, {"系统设置", "E17", "上课时间"}, {"系统设置", "F17", "下课时间"},
        {"系统设置", "A18", "早自习"}, {"系统设置", "B18", false}, {"系统设置", "C18", 1}, {"系统设置", "D18", 0},
        {"系统设置", "E18", 0}, {"系统设置", "F18", 0},
        {"系统设置", "A19", "第一节"}, {"系统设置", "B19", true}, {"系统设置", "E19", 480}, {"系统设置", "F19", 525},
        {"系统设置", "A22", "第一节"}, {"系统设置", "D22", 1},
        {"系统设置", "A24", "晚自习"}, {"系统设置", "C24", 2}, {"系统设置", "D24", 1},
        {"系统设置", "A25", "教师组名"}, {"系统设置", "B25", "组长"}, {"系统设置", "C25", "拼音码"},
        {"系统设置", "D25", "是否主科"}, {"系统设置", "E25", "科目/组"}, {"系统设置", "F25", "特殊情况"},
        {"系统设置", "A26", "语文"}, {"系统设置", "B26", "Odrin"}, {"系统设置", "C26", "yw"}, {"系统设置", "D26", 1},
        {"系统设置", "E26", true}, {"系统设置", "F26", CellValue()},
        {"系统设置", "A27", "数学"}, {"系统设置", "C27", "xx"}, {"系统设置", "F27", "|1|" + QString(46, u'|')},
        {"系统设置", "A29", "电脑"}, {"系统设置", "C29", "ms"},
        {"系统设置", "A30", "教研组"}, {"系统设置", "B30", "Wemba"}, {"系统设置", "D30", 2}, {"系统设置", "E30", false},
        {"系统设置", "A31", "年级名"}, {"系统设置", "B31", "年级简称"},
        {"系统设置", "A32", "一年级"}, {"系统设置", "B32", "初一."},
        {"系统设置", "A33", "教室名"}, {"系统设置", "B33", "拼音码"}, {"系统设置", "C33", "特殊情况"},
        {"系统设置", "D33", "能容纳的班数"},
        {"系统设置", "A34", "微机室"}, {"系统设置", "B34", "wjs"}, {"系统设置", "C34", "1|" + QString(47, u'|')},
        {"系统设置", "D34", 2},
        {"系统设置", "A35", "默认预设课表"},
        {"系统设置", "A36", "结束"}, {"系统设置", "A37", CellValue()},

        {"教师表", "A1", "所有班级"},
        {"教师表", "A2", "年级名"}, {"教师表", "B2", "班名"}, {"教师表", "C2", "年级简称"}, {"教师表", "D2", "班简称"},
        {"教师表", "E2", "班主任"}, {"教师表", "F2", "是否使用默认预设课"}, {"教师表", "G2", "锁定"},
        {"教师表", "A3", "一年级"}, {"教师表", "B3", "一班"}, {"教师表", "C3", "一."}, {"教师表", "D3", "一"},
        {"教师表", "E3", "Wemba"}, {"教师表", "F3", false}, {"教师表", "G3", true},
        {"教师表", "A4", "一年级"}, {"教师表", "B4", "二班"}, {"教师表", "E4", CellValue()}, {"教师表", "F4", true},
        {"教师表", "G4", false},
        {"教师表", "A5", "全体教师"},
        {"教师表", "A6", "教师名"}, {"教师表", "B6", "拼音码"}, {"教师表", "C6", "性别"}, {"教师表", "D6", "锁定"},
        {"教师表", "E6", "所属组"}, {"教师表", "F6", "特殊情况"}, {"教师表", "G6", "课表"},
        {"教师表", "A7", "Odrin"}, {"教师表", "B7", "odr"}, {"教师表", "C7", 1}, {"教师表", "D7", true},
        {"教师表", "E7", "教研组"}, {"教师表", "G7", SlotList({{16, 0}})},
        {"教师表", "A8", "Wemba"}, {"教师表", "C8", 2}, {"教师表", "D8", false},
        {"教师表", "F8", "|Odrin|" + QString(46, u'|')}, {"教师表", "G8", SlotList({{17, 0}})},
        {"教师表", "A10", "Yunda"}, {"教师表", "C10", 0},
        {"教师表", "G10", SlotList({{32, 1}, {33, 1}, {46, 1}, {47, 1}})},
        {"教师表", "A11", "课时总表"},
        {"教师表", "A12", "班级"}, {"教师表", "B12", "科目名"}, {"教师表", "C12", "任课教师"}, {"教师表", "D12", "课时数"},
        {"教师表", "E12", "连堂数"}, {"教师表", "F12", "教室"}, {"教师表", "G12", "特殊要求"},
        {"教师表", "A13", "一年级一班"}, {"教师表", "B13", "语文"}, {"教师表", "C13", "Odrin"},
        {"教师表", "D13", "6,0,0"}, {"教师表", "E13", "0,0,0"}, {"教师表", "F13", CellValue()},
        {"教师表", "A15", "一年级一班"}, {"教师表", "B15", "音乐"}, {"教师表", "D15", "5,2,0"}, {"教师表", "E15", "1,0,0"},
        {"教师表", "G15", "1|1|" + QString(46, u'|')},
        {"教师表", "B16", "电脑"}, {"教师表", "C16", "Yunda"}, {"教师表", "D16", "4,0,0"}, {"教师表", "F16", "微机室"},
        {"教师表", "A17", "一年级二班"}, {"教师表", "B17", "语文"},
        {"教师表", "A20", "一年级二班"}, {"教师表", "B20", "电脑"},
        {"教师表", "A21", "结束"}, {"教师表", "A22", CellValue()},

        // Class 一班 from row 1, 二班 from row 9; the weekdays from Sunday in columns B to H.
        {"真实课程表", "A1", "一年级一班"}, {"真实课程表", "B1", "星期日"}, {"真实课程表", "C1", "星期一"},
        {"真实课程表", "H1", "星期六"},
        {"真实课程表", "A2", "早自习"}, {"真实课程表", "A3", "第一节"}, {"真实课程表", "A8", "晚自习"},
        {"真实课程表", "C3", "语文" + CRLF + "数学"}, {"真实课程表", "C2", CellValue()},
        {"真实课程表", "A9", "一年级二班"}, {"真实课程表", "G9", "星期五"},
        {"真实课程表", "D12", "电脑"}, {"真实课程表", "D13", "电脑"}, {"真实课程表", "A17", CellValue()},
        {"教师课程表", "A1", "一年级一班"}, {"教师课程表", "C3", "Odrin" + CRLF + "Wemba"},
        {"教师课程表", "A9", "一年级二班"}, {"教师课程表", "D12", "Yunda"},
        {"预设课程表", "A1", "一年级一班"}, {"预设课程表", "B2", CellValue()}, {"预设课程表", "C2", "自动"},
        {"预设课程表", "G7", "自动"}, {"预设课程表", "H7", CellValue()},
        {"预设课程表", "G15", "音乐" + CRLF + "自动"},
        {"教室课程表", "A1", "一年级一班"}, {"教室课程表", "B2", ",0"}, {"教室课程表", "C3", ",0"},
        {"教室课程表", "A10", "早自习"}, {"教室课程表", "D12", "微机室,1"}, {"教室课程表", "D13", "微机室,2"},
    });

    // The school's preset and slot kinds, one entry per slot: Monday to Friday free for scheduling;
    // 早自习 and 晚自习 slots of their own kinds.
    const Worksheet &settings = *book.sheet(QStringLiteral("系统设置"));
    // Row 35 holds the default preset in B and the slot kinds in C, 98 comma-separated entries
    // each. The first 14 are the 早自习 period over seven weekdays and two weeks: Sunday's pair
    // empty, Monday to Friday 自动, Saturday's pair empty.
    const QStringList preset = settings.text(35, 2).split(u',');
    ASSERT_EQ(preset.size(), 98);
    EXPECT_EQ(preset.mid(0, 14), QStringList({"", "", "自动", "自动", "自动", "自动", "自动", "自动", "自动", "自动",
                                              "自动", "自动", "", ""}));
    // The kinds follow the periods table: 1 for the 早自习 slots as in C18, 2 for the last 14, 晚自习 as
    // in C24, and 0 for the 70 slots of the five periods between.
    const QStringList kinds = settings.text(35, 3).split(u',');
    ASSERT_EQ(kinds.size(), 98);
    EXPECT_EQ(kinds.mid(0, 14), QStringList(14, QStringLiteral("1")));
    EXPECT_EQ(kinds.mid(14, 70), QStringList(70, QStringLiteral("0")));
    EXPECT_EQ(kinds.mid(84), QStringList(14, QStringLiteral("2")));
}

TEST(KbXlsWriter, ShadesHeaderRowsAndFramesEveryCellInGrey)
{
    // The plain sample lacks the group the filled one adds, so the grade and room headers of 系统设置
    // sit on rows 30 and 32 rather than 31 and 33, and row 34 is the 默认预设课表 row.
    LoadSampleSystem();
    const Workbook book = KbXlsWorkbook();
    const Worksheet &settings = *book.sheet(QStringLiteral("系统设置"));
    EXPECT_EQ(settings.columnWidth(1), 27);
    EXPECT_EQ(settings.columnWidth(2), 30);
    // Class title rows of the timetables count as headers and are shaded, while the 所有班级 and 全体教师
    // captions of 教师表 are not.
    const struct {
        const char *sheet;
        int row;
        bool shaded;
    } rows[] = {
        {"系统设置", 3, true}, {"系统设置", 4, false}, {"系统设置", 17, true}, {"系统设置", 18, false},
        {"系统设置", 24, false}, {"系统设置", 25, true}, {"系统设置", 30, true}, {"系统设置", 32, true},
        {"系统设置", 34, false},
        {"教师表", 1, false}, {"教师表", 2, true}, {"教师表", 5, false}, {"教师表", 6, true}, {"教师表", 12, true},
        {"真实课程表", 1, true}, {"真实课程表", 2, false}, {"真实课程表", 9, true}, {"教室课程表", 9, true},
        {"教师课程表", 16, false},
    };
    for (const auto &r : rows) {
        const Worksheet &sheet = *book.sheet(QString::fromUtf8(r.sheet));
        const int lastColumn = sheet.usedRange().lastColumn;
        // Every column up to the last used one is checked, so a header is shaded across the
        // table's full width, blank cells included, and each cell has the thin grey top and left
        // border.
        for (int column = 1; column <= lastColumn; ++column) {
            const CellFormat &f = sheet.format(r.row, column);
            EXPECT_EQ(f.fill, r.shaded ? 0xC0C0C0 : AutoColor) << r.sheet << " row " << r.row << " column " << column;
            EXPECT_EQ(f.top, (BorderLine{BorderStyle::Thin, 0xC0C0C0})) << r.sheet << " row " << r.row;
            EXPECT_EQ(f.left, (BorderLine{BorderStyle::Thin, 0xC0C0C0}));
        }
    }
}

TEST(KbXlsWriter, SavesAWorkbookForEveryNameButXml)
{
    LoadFilledSampleSystem();
    MarkedFiles marked;
    QTemporaryDir dir;
    const Workbook expected = KbXlsWorkbook();
    // With the usual ending, with .xls, with none, with xml inside but a .vtx ending, and with the
    // ending in capitals; each must give the same workbook.
    for (const char *name : {"学校.vtx", "学校.xls", "学校", "a.xml.vtx", "学校.VTX"}) {
        // Cleared per name so the messages and progress state checked belong to this save alone.
        services().clear();
        const QString path = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(SaveSystem(path)) << name;
        // A successful save makes the path the current file and passes it to the recent-file list.
        EXPECT_EQ(Sys().CurFile, path);
        EXPECT_EQ(marked.files.last(), path);
        EXPECT_TRUE(services().messages.isEmpty());
        EXPECT_EQ(services().progressOpen, 0);

        Workbook book;
        QString error;
        ASSERT_TRUE(ReadWorkbook(path, &book, &error)) << error.toStdString();
        ASSERT_EQ(book.sheetNames(), expected.sheetNames());
        for (int i = 0; i < expected.sheetCount(); ++i)
            expected.sheetAt(i).forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
                EXPECT_EQ(book.sheetAt(i).value(row, column), value) << CellName(row, column).toStdString();
            });
    }
    // Five saves, five marks: none was skipped or doubled.
    EXPECT_EQ(marked.files.size(), 5);
}

TEST(KbXlsWriter, ReportsEachStepAndItsEnd)
{
    LoadSampleSystem();
    MarkedFiles marked;
    QTemporaryDir dir;
    ASSERT_TRUE(SaveSystem(dir.filePath(QStringLiteral("a.vtx"))));
    EXPECT_EQ(services().progressCaptions, QStringList{"正在保存课表文件，请稍侯..."});
    const QStringList &texts = services().progressTexts;
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("正在存入系统设置..."));
    EXPECT_EQ(texts.last(), QStringLiteral("保存完毕！"));
    // These steps must appear in this order, with other texts allowed between them; the names are
    // the plain sample's periods, group, grade, room, classes, teachers and class subjects.
    const QStringList inOrder = {"正在存入早自习的设置...", "正在存入晚自习的设置...", "正在存入语文组的设置...",
                                 "正在存入一年级的设置...", "正在存入微机室的设置...", "正在存入教师信息...",
                                 "正在存入一年级一班的设置...", "正在存入Odrin的设置...", "正在存入一年级一班语文的设置...",
                                 "正在存入一年级二班电脑的设置...", "正在存入一年级一班的课表...", "正在存入一年级二班的课表..."};
    qsizetype at = 0;
    for (const QString &t : inOrder) {
        at = texts.indexOf(t, at);
        EXPECT_GE(at, 0) << t.toStdString();
        // Stopping at the first miss keeps a search from -1, which QList::indexOf counts from the
        // end, from producing further reports.
        if (at < 0)
            break;
    }
}

TEST(KbXlsWriter, RefusesWhatTheFormatCannotHoldAndWritesNothing)
{
    // Each case changes one thing the 2.X format cannot hold and names the one message the save
    // must show: grid sizes out of range, commas in the comma-joined name lists, the school
    // preset, a room name or a slot's room, CRLF or a lone LF in a slot's texts, names equal to a
    // heading of the sheets, and a nameless class before another. A class is named by grade and
    // name together, so the 结束 case clears the grade, and the nameless class is reported by the
    // class after it.
    const struct {
        const char *what;
        std::function<void()> change;
        const char *message;
    } cases[] = {
        {"no periods", [] { Sys().KeJsCount = 0; },
         "每天的课时数、循环的周数、上课天数或开始上课的星期超出范围，不能存为2.X版课表文件。"},
        {"five weeks", [] { Sys().ZouCount = 5; },
         "每天的课时数、循环的周数、上课天数或开始上课的星期超出范围，不能存为2.X版课表文件。"},
        {"lesson kind", [] { Sys().KeXZNames[1] = QStringLiteral("早,自习"); },
         "课的性质“早,自习”含有逗号，不能存为2.X版课表文件。"},
        {"half-day", [] { Sys().SXNames[1] = QStringLiteral("下午,晚上"); },
         "课的时间分类“下午,晚上”含有逗号，不能存为2.X版课表文件。"},
        {"subject kind", [] { Sys().KmKindNames[0] = QStringLiteral("待,定"); },
         "科目的性质“待,定”含有逗号，不能存为2.X版课表文件。"},
        {"school preset", [] { Sys().DefaultPreset[3] = QStringLiteral("语文,数学"); },
         "默认预设课表中的“语文,数学”含有逗号，不能存为2.X版课表文件。"},
        {"room", [] { Sys().ClassRomList[0].name = QStringLiteral("微机室,二楼"); },
         "教室“微机室,二楼”含有逗号，不能存为2.X版课表文件。"},
        {"room of a slot", [] { Sys().BanList[1].kb[40].room = QStringLiteral("a,b"); },
         "一年级二班的课表中的教室“a,b”含有逗号，不能存为2.X版课表文件。"},
        {"line break in a course", [] { Sys().BanList[0].kb[5].km = QStringLiteral("语\r\n文"); },
         "一年级一班的课表中的“语\r\n文”含有换行，不能存为2.X版课表文件。"},
        {"line break in a teacher", [] { Sys().BanList[0].kb[6].tea = QStringLiteral("a\r\n"); },
         "一年级一班的课表中的“a\r\n”含有换行，不能存为2.X版课表文件。"},
        {"line break in a preset", [] { Sys().BanList[1].kb[7].preset = QStringLiteral("\r\n"); },
         "一年级二班的课表中的“\r\n”含有换行，不能存为2.X版课表文件。"},
        {"line feed in a room", [] { Sys().BanList[1].kb[8].room = QStringLiteral("微机室\n"); },
         "一年级二班的课表中的“微机室\n”含有换行，不能存为2.X版课表文件。"},
        {"period", [] { Sys().KeJsList[6].name = QStringLiteral("教师组名"); },
         "课时“教师组名”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"group", [] { Sys().GpList[2].name = QStringLiteral("年级名"); },
         "科目或教学组“年级名”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"grade", [] { Sys().LjList[0].name = QStringLiteral("教室名"); },
         "年级“教室名”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"room name", [] { Sys().ClassRomList[0].name = QStringLiteral("默认预设课表"); },
         "教室“默认预设课表”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"grade of a class", [] { Sys().BanList[1].lj = QStringLiteral("全体教师"); },
         "年级“全体教师”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"teacher", [] { Sys().TeaList[3].name = QStringLiteral("课时总表"); },
         "教师“课时总表”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"class", [] { Sys().BanList[0].lj.clear(); Sys().BanList[0].name = QStringLiteral("结束"); },
         "班级“结束”与文件中表格的标题相同，不能存为2.X版课表文件。"},
        {"blank class before another", [] { Sys().BanList[0].lj.clear(); Sys().BanList[0].name.clear(); },
         "班级“一年级二班”前面有一个没有名字的班级，不能存为2.X版课表文件。"},
    };
    MarkedFiles marked;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vtx"));
    for (const auto &c : cases) {
        // Reloaded for every case so the changes never add up.
        LoadFilledSampleSystem();
        // Set beforehand to show that a refused save leaves the current file alone.
        Sys().CurFile = QStringLiteral("/earlier.vtx");
        c.change();
        // Rewritten each time, so a save that replaced or truncated the file is caught by the byte
        // comparison below.
        PutBytes(path, "the old file");
        services().clear();
        EXPECT_FALSE(SaveSystem(path)) << c.what;
        EXPECT_EQ(services().messages, QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(FileBytes(path), QByteArray("the old file")) << c.what;
        // Only old.vtx in the folder: no partial or temporary file is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.vtx"}) << c.what;
        EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier.vtx"));
        EXPECT_EQ(services().progressOpen, 0) << c.what;
        EXPECT_FALSE(services().progressTexts.contains(QStringLiteral("保存完毕！")));
    }
    // A refused save never reaches the recent-file list.
    EXPECT_TRUE(marked.files.isEmpty());
}

TEST(KbXlsWriter, HoldsWhatOnlyLooksLikeTrouble)
{
    LoadFilledSampleSystem();
    TimetableSystem &s = Sys();
    // A class without a name at the end of the list ends nothing that follows it; a carriage
    // return alone and commas outside the ","-joined lists and room cells are kept as they are.
    s.BanList << Class{};
    // The blank class gets one subject and a full 98-cell timetable like the others, so only its
    // missing name is in question.
    s.BanList.last().km = {ClassSubject()};
    s.BanList.last().kb = QList<Cell>(98);
    // A lone CR is held, while CRLF and a lone LF in a slot's text are refused in the test above.
    s.BanList[0].kb[3].km = QStringLiteral("语\r文");
    // A comma in a slot's preset is held, unlike one in a slot's room or in the school preset.
    s.BanList[0].kb[4].preset = QStringLiteral("语文,数学");
    s.TeaList[0].name = QStringLiteral("Odrin, Jr.");
    // 结束 as a period name is held, though 教师组名 as a period name is refused above.
    s.KeJsList[0].name = QStringLiteral("结束");
    // An empty result means nothing was found that the format cannot hold; the check is called
    // directly, without saving.
    EXPECT_EQ(KbXlsUnholdable(), QString());
}

TEST(KbXlsWriter, AFailedWriteKeepsTheOldFileAndTheCurrentFile)
{
    LoadFilledSampleSystem();
    MarkedFiles marked;
    QTemporaryDir dir;
    // Set beforehand so it can be shown unchanged after both failures.
    Sys().CurFile = QStringLiteral("/earlier/file.vtx");

    const QString inMissingFolder = dir.filePath(QStringLiteral("missing/a.vtx"));
    // A write-protected file is found, and kept.
    const QString readOnly = dir.filePath(QStringLiteral("read-only.vtx"));
    PutBytes(readOnly, "old contents");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    // Both failures must leave the progress count at 0 and never report 保存完毕！.
    for (const QString &path : {inMissingFolder, readOnly}) {
        services().clear();
        EXPECT_FALSE(SaveSystem(path));
        EXPECT_EQ(services().progressOpen, 0);
        EXPECT_FALSE(services().progressTexts.contains(QStringLiteral("保存完毕！")));
    }
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    EXPECT_EQ(FileBytes(readOnly), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
    EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.vtx"));
    EXPECT_TRUE(marked.files.isEmpty());
}

TEST(KbXlsWriter, AnotherReaderSeesTheSheetsValuesAndFormats)
{
    // Runs only where /usr/bin/python3 can import openpyxl; otherwise the test is skipped, not
    // failed.
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (!QFile::exists(python) || !probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "/usr/bin/python3 with openpyxl is not available";

    LoadFilledSampleSystem();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("课表.vtx"));
    ASSERT_TRUE(SaveSystem(path));

    // Prints one JSON object with values, openpyxl's data types, column widths, A17's fill and
    // B5's left border; the workbook is handed over as an opened file, not as the path.
    const char *script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))
s, t, r, k = wb["系统设置"], wb["教师表"], wb["教室课程表"], wb["真实课程表"]
out = {
    "sheets": wb.sheetnames,
    "settings": [s["A1"].value, s["A2"].value, s["B9"].value, s["B10"].value, s["B15"].value, s["C16"].value,
                 s["A36"].value, s.max_row],
    "types": [s["B9"].data_type, s["B10"].data_type, s["B15"].data_type],
    "teachers": [t["A7"].value, t["C7"].value, t["D7"].value, t["A21"].value],
    # openpyxl leaves the file's escape of a carriage return as it is.
    "slots": [k["C3"].value.replace("_x000D_", "\r"), r["D12"].value, r["B2"].value, k.max_row],
    "widths": [s.column_dimensions["A"].width, s.column_dimensions["B"].width],
    "fill": s["A17"].fill.fgColor.rgb,
    "border": [s["B5"].border.left.style, s["B5"].border.left.color.rgb],
}
print(json.dumps(out, ensure_ascii=False))
)";
    QProcess py;
    py.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Up to 60 seconds for the interpreter; a nonzero exit puts its standard error into the
    // failure.
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().constData();
    const QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();

    EXPECT_EQ(o["sheets"].toVariant().toStringList(),
              QStringList({"真实课程表", "教师课程表", "预设课程表", "教室课程表", "教师表", "系统设置"}));
    const QJsonArray settings = o["settings"].toArray();
    EXPECT_EQ(settings[0].toString(), kMarker);
    EXPECT_EQ(settings[1].toString(), QStringLiteral("V2.0"));
    EXPECT_TRUE(settings[2].isBool() && settings[2].toBool());
    EXPECT_EQ(settings[3].toDouble(), 7);
    EXPECT_EQ(settings[4].toString(), QStringLiteral("6|5|3|3|1|0|0|-1"));
    EXPECT_EQ(settings[5].toString(), QStringLiteral("1010101010101"));
    EXPECT_EQ(settings[6].toString(), QStringLiteral("结束"));
    // 36 rows on 系统设置, so the 结束 row is the last one used.
    EXPECT_EQ(settings[7].toInt(), 36);
    // openpyxl's type codes: b for bool, n for number, s for string, so each value keeps the type
    // the writer gave it.
    EXPECT_EQ(o["types"].toVariant().toStringList(), QStringList({"b", "n", "s"}));
    const QJsonArray teachers = o["teachers"].toArray();
    EXPECT_EQ(teachers[0].toString(), QStringLiteral("Odrin"));
    EXPECT_EQ(teachers[1].toDouble(), 1);
    EXPECT_TRUE(teachers[2].toBool());
    EXPECT_EQ(teachers[3].toString(), QStringLiteral("结束"));
    const QJsonArray slotTexts = o["slots"].toArray();
    EXPECT_EQ(slotTexts[0].toString(), "语文" + CRLF + "数学");
    EXPECT_EQ(slotTexts[1].toString(), QStringLiteral("微机室,1"));
    EXPECT_EQ(slotTexts[2].toString(), QStringLiteral(",0"));
    // Two classes of eight rows each on 真实课程表: a title row and seven periods.
    EXPECT_EQ(slotTexts[3].toInt(), 16);
    const QJsonArray widths = o["widths"].toArray();
    // Widths as stored in the file may differ slightly from those set, so a tolerance of 0.75 is
    // allowed.
    EXPECT_NEAR(widths[0].toDouble(), 27, 0.75);
    EXPECT_NEAR(widths[1].toDouble(), 30, 0.75);
    // Compared by ending, since openpyxl reports the colour with an alpha byte in front.
    EXPECT_TRUE(o["fill"].toString().endsWith(QStringLiteral("C0C0C0"))) << o["fill"].toString().toStdString();
    const QJsonArray border = o["border"].toArray();
    EXPECT_EQ(border[0].toString(), QStringLiteral("thin"));
    EXPECT_TRUE(border[1].toString().endsWith(QStringLiteral("C0C0C0")));
}
