/*
 * Writes workbooks with WriteWorkbook and checks the results in three ways: reading them back
 * through ReadWorkbook, opening single members through RegularFile and ZipArchive, and reading
 * them with openpyxl when a Python that has it is installed. SampleBook is the shared input,
 * holding texts that look like formulas or escapes, numbers, booleans, formats, merges, breaks and
 * page settings. ExpectSameValues compares the non-empty cells of two workbooks. Further cases
 * check that identical formats are stored once, that page breaks are capped, that a failed write
 * leaves the old file and the folder untouched, and that a replaced file keeps its permissions.
 */
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"
#include "platform/regularfile.h"
#include "platform/sheet/ziparchive.h"

#include "sheetfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::FolderEntries;
using test::ReadAll;

// One member of the package written at path.
bool readMember(const QString &path, const QString &name, QByteArray *data, QString *why)
{
    // Each step runs only if the one before it succeeded, and the first failure leaves its reason
    // in why. The file is size-checked against the largest member the archive accepts.
    RegularFile file;
    ZipArchive zip;
    return file.open(path, ZipArchive::MaxMemberSize, why) == FileCheck::Ok && zip.open(file, why)
           && zip.read(name, data, why);
}

// A small timetable-like workbook: texts (Chinese, multi-line, formula-like), numbers,
// logical values, formats and merges on three sheets.
Workbook SampleBook()
{
    Workbook book;
    Worksheet *settings = book.addSheet(QStringLiteral("系统设置"));
    settings->setValue(1, 1, QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。"));
    settings->setValue(2, 1, "V2.0");
    settings->setValue(10, 2, 7);
    settings->setValue(11, 2, 2.5);
    settings->setValue(9, 2, true);
    settings->setValue(12, 2, false);
    settings->setValue(13, 2, -0.125);
    // A text that begins with = must stay a text; the openpyxl test checks that it is not stored
    // as a formula.
    settings->setValue(14, 2, QStringLiteral("=SUM(A1:A3)"));
    // A line break, a literal _x000D_ and a tab must all come back unchanged.
    settings->setValue(15, 2, QStringLiteral("语文\r\n数学"));
    settings->setValue(16, 2, QStringLiteral("keep _x000D_ literally, tab\there"));
    // Leading and trailing spaces must survive the round trip.
    settings->setValue(17, 2, QStringLiteral("  padded  "));
    settings->setColumnWidth(1, 1, 27);
    settings->setColumnWidth(2, 2, 30);
    settings->range(u"A3:B3").setFill(0xC0C0C0).setBold(true);

    Worksheet *timetable = book.addSheet(QStringLiteral("真实课程表"));
    timetable->range(u"A1:H1").merge().setFontName(QStringLiteral("黑体")).setFontSize(12).setBold(true);
    timetable->setValue(1, 1, QStringLiteral("测试学校 一年级一班的课表"));
    // The outer list gives rows, so the block fills B2:C3.
    timetable->setBlock(2, 2, QList<QStringList>{{"星期一", "星期二"}, {"语文", "数学"}});
    timetable->range(u"A2:H4").setBorder(AllBorders, BorderStyle::Thin).setHAlign(HAlign::Center).setVAlign(VAlign::Center);
    // A3 is written through the merged range, and the round-trip test reads it back at A3.
    timetable->range(u"A3:A4").merge().setRotation(CellFormat::VerticalText).setValue(QStringLiteral("上午"));
    timetable->setRowHeight(1, 21.75);
    timetable->pageSetup().paperSize = 9;
    timetable->pageSetup().centerHorizontally = true;
    // The breaks are added out of order, 30 before 5.
    timetable->addRowBreak(30);
    timetable->addRowBreak(5);
    // Only this sheet gets a print area.
    timetable->pageSetup().printArea = CellRange::parse(u"A1:G4");

    PageSetup &page = book.addSheet(QStringLiteral("Empty"))->pageSetup();
    page.orientation = PageSetup::Orientation::Landscape;
    page.fitToPages = true;
    page.pagesWide = 2;
    // A pagesTall of 0 must come back as 0.
    page.pagesTall = 0;
    page.printGridlines = true;
    page.centerVertically = true;
    page.marginLeft = 0.5;
    // &C places 课表 in the header's centre section, which is where openpyxl reads it back from.
    page.header = QStringLiteral("&C课表");
    return book;
}

void ExpectSameValues(const Workbook &expected, const Workbook &actual)
{
    ASSERT_EQ(actual.sheetNames(), expected.sheetNames());
    for (int i = 0; i < expected.sheetCount(); ++i) {
        const Worksheet &e = expected.sheetAt(i);
        const Worksheet &a = actual.sheetAt(i);
        // Cells without a value, such as those that carry only a fill, are skipped here and on the
        // read side. A value that the reader invents therefore shows up as a count mismatch.
        std::size_t count = 0;
        e.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
            if (value.isEmpty())
                return;
            ++count;
            EXPECT_EQ(a.value(row, column), value)
                << e.name().toStdString() << " " << CellName(row, column).toStdString() << ": "
                << a.text(row, column).toStdString() << " != " << value.text().toStdString();
        });
        std::size_t read = 0;
        a.forEachCell([&](int, int, const CellValue &value, const CellFormat &) { read += !value.isEmpty(); });
        EXPECT_EQ(read, count) << e.name().toStdString();
    }
}

TEST(WorkbookFile, WhatIsWrittenReadsBackWhateverTheExtension)
{
    QTemporaryDir dir;
    const Workbook book = SampleBook();
    // Four names, one of them without an extension, are all written as ZIP packages and read back
    // by their content.
    for (const char *name : {"课表.vtx", "old.xls", "plain.xlsx", "no-extension"}) {
        QString path = dir.filePath(QString::fromUtf8(name));
        QString error;
        ASSERT_TRUE(WriteWorkbook(book, path, &error)) << error.toStdString();
        EXPECT_TRUE(ReadAll(path).startsWith("PK\x03\x04")) << name;

        Workbook read;
        ASSERT_TRUE(ReadWorkbook(path, &read, &error)) << error.toStdString();
        ExpectSameValues(book, read);
        EXPECT_EQ(read.sheet(u"真实课程表")->text(3, 1), QStringLiteral("上午"));
    }
    // Four entries mean only the four written files exist, so no temporary file was left behind.
    EXPECT_EQ(FolderEntries(dir.path()).size(), 4) << "no temporary file is left behind";
}

TEST(WorkbookFile, IdenticalFormatsAreStoredOnce)
{
    QTemporaryDir dir;
    Workbook book;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        Worksheet *s = book.addSheet(name);
        for (int r = 1; r <= 50; ++r)
            for (int c = 1; c <= 10; ++c)
                s->setValue(r, c, r * c);
        // Every cell gets the same border and row 1 is also bold, so the 1000 cells use only two
        // distinct formats.
        s->range(CellRange(1, 1, 50, 10)).setBorder(AllBorders, BorderStyle::Thin, 0xC0C0C0);
        s->range(u"A1:J1").setBold(true);
    }
    QString path = dir.filePath(QStringLiteral("f.xlsx"));
    ASSERT_TRUE(WriteWorkbook(book, path));

    QByteArray styles;
    QString why;
    ASSERT_TRUE(readMember(path, QStringLiteral("xl/styles.xml"), &styles, &why)) << why.toStdString();
    // Two formats (bordered, bordered and bold) over 1000 cells of two sheets, plus the default.
    EXPECT_TRUE(styles.contains("<cellXfs count=\"3\">")) << styles.constData();
}

// A sheet of more pages than the file format holds breaks for is still written, with the first
// 1023 of its breaks.
TEST(WorkbookFile, PageBreaksBeyondTheFormatsLimitAreLeftOut)
{
    QTemporaryDir dir;
    Workbook book;
    Worksheet *s = book.addSheet(QStringLiteral("课表"));
    for (int page = 1; page <= 1500; ++page) {
        // Breaks fall at rows 40, 80, … up to 60000, each with a value on that row.
        s->setValue(page * 40, 1, page);
        s->addRowBreak(page * 40);
    }
    const QString path = dir.filePath(QStringLiteral("f.xlsx"));
    QString why;
    ASSERT_TRUE(WriteWorkbook(book, path, &why)) << why.toStdString();

    QByteArray sheet;
    ASSERT_TRUE(readMember(path, QStringLiteral("xl/worksheets/sheet1.xml"), &sheet, &why)) << why.toStdString();
    // Only 1023 of the 1500 breaks are kept.
    EXPECT_EQ(sheet.count("<brk "), 1023);
    // A break before row 40 is written with id 39.
    EXPECT_TRUE(sheet.contains("<brk id=\"39\" ")) << "the first page ends with row 39";
    // The 1024th break, before row 40960 (1024 × 40), is left out.
    EXPECT_FALSE(sheet.contains("<brk id=\"40959\" ")) << "row 40960 would start page 1025";
}

TEST(WorkbookFile, AnotherReaderSeesValuesMergesAndFormats)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    // Probes for the interpreter and the openpyxl module; if either is missing, the test is
    // skipped rather than failed.
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (!QFile::exists(python) || !probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "/usr/bin/python3 with openpyxl is not available";

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("课表.vtx"));
    ASSERT_TRUE(WriteWorkbook(SampleBook(), path));

    const char *script = R"(
import json, sys, openpyxl
# openpyxl goes by the extension when given a name; the content is what counts.
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))
out = {"sheets": wb.sheetnames}
s = wb["系统设置"]
out["values"] = [s["A1"].value, s["A2"].value, s["B10"].value, s["B11"].value, s["B9"].value,
                 s["B12"].value, s["B14"].value, s["B17"].value]
out["types"] = [s["B10"].data_type, s["B9"].data_type, s["B14"].data_type]
out["widthA"] = s.column_dimensions["A"].width
out["widthB"] = s.column_dimensions["B"].width
out["fill"] = s["A3"].fill.fgColor.rgb
t = wb["真实课程表"]
out["merges"] = sorted(str(r) for r in t.merged_cells.ranges)
out["title"] = [t["A1"].value, t["A1"].font.b, t["A1"].font.name, t["A1"].font.sz]
out["rotation"] = t["A3"].alignment.textRotation
out["border"] = t["C3"].border.left.style
out["rowHeight"] = t.row_dimensions[1].height
out["paper"] = t.page_setup.paperSize
out["centred"] = [t.print_options.horizontalCentered, t.print_options.verticalCentered]
# openpyxl numbers a break by the row above it.
out["breaks"] = [b.id for b in t.row_breaks.brk]
# The print area of each sheet, without the sheet's name (a list in some versions of openpyxl).
def area(sheet):
    a = sheet.print_area
    return None if a is None else (a if isinstance(a, str) else ",".join(a)).split("!")[-1]
out["printArea"] = [area(wb["系统设置"]), area(t)]
e = wb["Empty"]
out["page"] = [e.page_setup.orientation, e.sheet_properties.pageSetUpPr.fitToPage, e.page_setup.fitToWidth,
               e.page_setup.fitToHeight, e.print_options.gridLines, e.print_options.verticalCentered,
               e.page_margins.left, e.oddHeader.center.text]
print(json.dumps(out, ensure_ascii=False))
)";
    QProcess py;
    // The script is passed with -c and gets the package path as its first argument; it prints one
    // JSON object on standard output.
    py.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // The script gets at most sixty seconds.
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().constData();
    QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();

    EXPECT_EQ(o["sheets"].toVariant().toStringList(), QStringList({"系统设置", "真实课程表", "Empty"}));
    QJsonArray v = o["values"].toArray();
    EXPECT_EQ(v[0].toString(), QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。"));
    EXPECT_EQ(v[1].toString(), QStringLiteral("V2.0"));
    EXPECT_EQ(v[2].toDouble(), 7);
    EXPECT_EQ(v[3].toDouble(), 2.5);
    EXPECT_EQ(v[4].toBool(), true);
    // toBool(false) alone would also pass for a null, so isBool checks the type as well.
    EXPECT_EQ(v[5].toBool(false), false);
    EXPECT_TRUE(v[5].isBool());
    EXPECT_EQ(v[6].toString(), QStringLiteral("=SUM(A1:A3)"));
    EXPECT_EQ(v[7].toString(), QStringLiteral("  padded  "));
    EXPECT_EQ(o["types"].toVariant().toStringList(), QStringList({"n", "b", "s"}))
        << "a text that starts with = is a text, not a formula";
    // A width may differ from the set value by up to 0.75.
    EXPECT_NEAR(o["widthA"].toDouble(), 27, 0.75);
    EXPECT_NEAR(o["widthB"].toDouble(), 30, 0.75);
    EXPECT_TRUE(o["fill"].toString().endsWith(QStringLiteral("C0C0C0"))) << o["fill"].toString().toStdString();
    EXPECT_EQ(o["merges"].toVariant().toStringList(), QStringList({"A1:H1", "A3:A4"}));
    QJsonArray title = o["title"].toArray();
    EXPECT_EQ(title[0].toString(), QStringLiteral("测试学校 一年级一班的课表"));
    EXPECT_TRUE(title[1].toBool());
    EXPECT_EQ(title[2].toString(), QStringLiteral("黑体"));
    EXPECT_EQ(title[3].toDouble(), 12);
    EXPECT_EQ(o["rotation"].toInt(), 255) << "stacked (vertical) text";
    EXPECT_EQ(o["border"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(o["rowHeight"].toDouble(), 21.75);
    EXPECT_EQ(o["paper"].toVariant().toInt(), 9);
    auto json = [](const QJsonValue &v) { return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact); };
    // The timetable centres horizontally only, so its unset vertical flag comes back null.
    EXPECT_EQ(json(o["centred"]), QByteArray("[true,null]"));
    EXPECT_EQ(json(o["breaks"]), QByteArray("[4,29]")) << "pages starting at rows 5 and 30";
    EXPECT_EQ(json(o["printArea"]), QByteArray(R"([null,"$A$1:$G$4"])")) << "the timetable's alone";
    // Orientation, fit to page, 2 wide, 0 tall, gridlines, vertical centring, left margin, and the
    // header's centre text without &C.
    EXPECT_EQ(json(o["page"]), QByteArray(R"(["landscape",true,2,0,true,true,0.5,"课表"])"));
}

TEST(WorkbookFile, AFailedWriteLeavesTheOldFileAlone)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("课表.vtx"));
    test::WriteAll(target, "the old file");
    test::WriteAll(dir.filePath(QStringLiteral("plain")), "a file, not a folder");

    Workbook tooLong;
    // The format holds at most 32767 characters in a cell: the library refuses midway.
    tooLong.addSheet(QStringLiteral("S"))->setValue(5, 5, QString(40000, u'x'));
    Workbook notFinite;
    // An infinite number, which the write must refuse.
    notFinite.addSheet(QStringLiteral("S"))->setValue(1, 1, std::numeric_limits<double>::infinity());

    const struct {
        const char *what;
        const Workbook *book;
        QString path;
    } cases[] = {
        {"folder does not exist", &tooLong, dir.filePath(QStringLiteral("missing/课表.vtx"))},
        {"folder is a file", &tooLong, dir.filePath(QStringLiteral("plain/课表.vtx"))},
        {"target is a folder", &tooLong, dir.path()},
        {"text too long", &tooLong, target},
        {"number not finite", &notFinite, target},
        {"no sheets", nullptr, target},
    };
    // The listing taken before any attempt; every failure must leave exactly these entries, so no
    // temporary file survives.
    const QStringList before = FolderEntries(dir.path());
    for (const auto &c : cases) {
        Workbook empty;
        QString error;
        EXPECT_FALSE(WriteWorkbook(c.book ? *c.book : empty, c.path, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // The target keeps its old bytes, even when the failure comes midway through writing.
        EXPECT_EQ(ReadAll(target), QByteArray("the old file")) << c.what;
        EXPECT_EQ(FolderEntries(dir.path()), before) << c.what;
    }
}

TEST(WorkbookFile, ReplacingKeepsTheOldFilesPermissions)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("k.vtx"));
    test::WriteAll(target, "old");
    // Owner read and write, plus group read.
    auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, perms));
    ASSERT_TRUE(WriteWorkbook(SampleBook(), target));
    // The mask drops the ReadUser, WriteUser and ExeUser bits, which Qt reports for the current
    // user, and keeps the owner, group and other bits that the file's mode holds.
    EXPECT_EQ(QFile::permissions(target) & 0xF0FF, perms);
    Workbook read;
    // The replaced file must still read as a workbook.
    EXPECT_TRUE(ReadWorkbook(target, &read));
}

} // namespace
} // namespace velmora
