/*
 * Checks ReadWorkbook and ReadXlsx against packages built byte by byte with the shared helpers,
 * legacy files from the test data folder, and files damaged or made hostile on purpose. Sheet
 * wraps hand-written rows, PackageWithSheet and WriteZip turn them into a file, and each case
 * reads that file into a Workbook and compares values, names or the error text. Every refusal case
 * first adds a sheet named before to the target workbook, so a failed read that still alters it is
 * caught. WorkbookLimits takes file size, cells, sheets and characters of cell text, in that
 * order, as the expected messages show.
 */
#include "platform/regularfile.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"
#include "platform/sheet/xlsxreader.h"

#include "sheetfiles.h"
#include "support/xlsbytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <sys/stat.h>

namespace velmora {
namespace {

using test::PackageWithSheet;
using test::WriteAll;
using test::WriteZip;
using test::ZipMember;

// Puts the rows inside sheetData in a worksheet of the main spreadsheet namespace; an empty
// argument gives a sheet with no rows.
QByteArray Sheet(const QByteArray &sheetData)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
           + sheetData + "</sheetData></worksheet>";
}

TEST(WorkbookReader, ReadsEveryKindOfCellAsKeptInTheFile)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("hand.xlsx"));
    // Four shared strings, indexed 0 to 3 by the t="s" cells of row 1: plain text, rich text with
    // a phonetic run, an escaped carriage return next to a character reference for a line feed,
    // and an escaped underscore.
    QByteArray strings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>语文</t></si>
<si><r><rPr><b/></rPr><t>一年级</t></r><r><t xml:space="preserve"> 一班</t></r><rPh><t>いち</t></rPh></si>
<si><t>a_x000D_&#10;b</t></si>
<si><t>_x005F_x000D_</t></si>
</sst>)";
    // The rows cover numbers in exponent form, booleans, formula results, an error value, inline
    // strings, a styled empty cell, cells and rows without an address, and the last cell the
    // format allows.
    QByteArray cells = R"(
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>
<row r="2"><c r="A2"><v>42</v></c><c r="B2" t="n"><v>-1.5E-3</v></c><c r="C2" t="b"><v>1</v></c><c r="D2" t="b"><v>0</v></c></row>
<row r="3"><c r="A3" t="str"><f>A1&amp;"!"</f><v>语文!</v></c><c r="B3"><f>1/0</f><v>7</v></c><c r="C3" t="e"><v>#DIV/0!</v></c><c r="D3"><f>NOW()</f></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>内联</t></is></c><c r="B4" s="3"/><c t="inlineStr"><is><t> </t></is></c></row>
<row><c><v>5</v></c></row>
<row r="1048576"><c r="XFD1048576"><v>9</v></c></row>)";
    WriteZip(path, PackageWithSheet(Sheet(cells), strings));

    Workbook book;
    QString error;
    ASSERT_TRUE(ReadWorkbook(path, &book, &error)) << error.toStdString();
    ASSERT_EQ(book.sheetNames(), QStringList{"Sheet1"});
    const Worksheet &s = book.sheetAt(0);
    const struct {
        const char *cell;
        CellValue value;
    } cases[] = {
        {"A1", CellValue("语文")},
        {"B1", CellValue("一年级 一班")},   // runs joined, phonetic guide left out
        {"C1", CellValue("a\r\nb")},
        {"D1", CellValue("_x000D_")},       // an escaped underscore stays literal
        {"A2", CellValue(42)},
        {"B2", CellValue(-0.0015)},
        {"C2", CellValue(true)},
        {"D2", CellValue(false)},
        {"A3", CellValue("语文!")},         // the formula's kept result, never the formula
        {"B3", CellValue(7)},
        {"C3", CellValue("#DIV/0!")},
        {"D3", CellValue()},                // a formula without a kept result
        {"A4", CellValue("内联")},
        {"B4", CellValue()},
        {"C4", CellValue(" ")},             // a cell without an address follows the one before
        {"A5", CellValue(5)},               // so does a row without a number
        {"XFD1048576", CellValue(9)},
    };
    for (const auto &c : cases) {
        int row = 0, column = 0;
        // ParseCellName turns a name into a 1-based row and column: XFD1048576 gives row 1048576
        // and column 16384 (24·676 + 6·26 + 4). It must succeed before the lookup.
        ASSERT_TRUE(ParseCellName(QString::fromLatin1(c.cell), &row, &column));
        // The message prints the cell's text as well, so a value of the wrong kind that has the
        // right text is easy to spot.
        EXPECT_EQ(s.value(row, column), c.value) << c.cell << ": " << s.text(row, column).toStdString();
    }
}

TEST(WorkbookReader, FollowsTheRelationshipsAndIgnoresPrefixes)
{
    // Sheet order and names come from workbook.xml, the parts from its relationships, whatever
    // the parts are called; elements may carry a namespace prefix.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("odd.xlsx"));
    // The officeDocument target is absolute from the package root, and the worksheet targets are
    // relative to book/, one of them climbing out with "..". The sheetId and rel:id order differs
    // from the order of the list.
    QList<test::ZipMember> members{
        {QStringLiteral("_rels/.rels"),
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="a" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/book/main.xml"/></Relationships>)"},
        {QStringLiteral("book/main.xml"),
         R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:sheets><x:sheet name="教师表" sheetId="2" rel:id="r2"/><x:sheet name="系统设置" sheetId="1" rel:id="r1"/></x:sheets></x:workbook>)"},
        {QStringLiteral("book/_rels/main.xml.rels"),
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="../parts/one.xml"/><Relationship Id="r2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="two.xml"/></Relationships>)"},
        {QStringLiteral("parts/one.xml"),
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="2"><x:c r="B2" t="inlineStr"><x:is><x:t>一</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>)"},
        {QStringLiteral("book/two.xml"),
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="1"><x:c r="A1"><x:v>2</x:v></x:c></x:row></x:sheetData></x:worksheet>)"},
    };
    WriteZip(path, members);
    Workbook book;
    QString error;
    ASSERT_TRUE(ReadWorkbook(path, &book, &error)) << error.toStdString();
    // Sheet order follows the order of the sheet elements, not sheetId.
    EXPECT_EQ(book.sheetNames(), QStringList({"教师表", "系统设置"}));
    // 系统设置 refers to r1, so its B2 comes from parts/one.xml.
    EXPECT_EQ(book.sheet(u"系统设置")->text(2, 2), QStringLiteral("一"));
    EXPECT_EQ(book.sheet(u"教师表")->text(1, 1), QStringLiteral("2"));
}

// Every damaged or foreign file gives an error and leaves the caller's workbook as it was.
TEST(WorkbookReader, DamagedFilesGiveAnErrorAndChangeNothing)
{
    QTemporaryDir dir;
    // at gives paths inside the temporary folder, which is removed with everything in it when the
    // test ends.
    auto at = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };

    Workbook good;
    good.addSheet(QStringLiteral("S"))->setValue(1, 1, QStringLiteral("内容"));
    // A valid package written by the program itself is the source of the truncated case.
    ASSERT_TRUE(WriteWorkbook(good, at("good.xlsx")));
    QByteArray goodBytes = test::ReadAll(at("good.xlsx"));

    WriteAll(at("empty.xlsx"), {});
    QByteArray noise(4096, Qt::Uninitialized);
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (char &b : noise)
        b = char(rng.bounded(256));
    WriteAll(at("noise.xls"), noise);
    // Half of a valid package, which loses the end of the archive.
    WriteAll(at("truncated.xlsx"), goodBytes.left(goodBytes.size() / 2));
    // The eight given leading bytes followed by the noise.
    WriteAll(at("ole-garbage.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + noise);
    // A valid ZIP archive with no package relationships and no workbook.
    WriteZip(at("no-workbook.xlsx"), {{QStringLiteral("hello.txt"), "hello"}});
    // The sheet XML stops before its closing tags.
    WriteZip(at("bad-sheet-xml.xlsx"), PackageWithSheet("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c>"));
    WriteZip(at("bad-workbook-xml.xlsx"), [] {
        auto m = PackageWithSheet(Sheet({}));
        // Member 2 is xl/workbook.xml; its text ends inside an attribute.
        m[2].second = "<workbook><sheets><sheet name=";
        return m;
    }());
    // One row past 1048576, which is the last row the first test reads.
    WriteZip(at("row-too-far.xlsx"), PackageWithSheet(Sheet(R"(<row r="1048577"><c><v>1</v></c></row>)")));
    // XFE is one column past XFD.
    WriteZip(at("column-too-far.xlsx"), PackageWithSheet(Sheet(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)")));
    // Index 3 into a table of one string, whose only index is 0.
    WriteZip(at("string-index.xlsx"),
             PackageWithSheet(Sheet(R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)"),
                              R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>x</t></si></sst>)"));
    WriteZip(at("bad-number.xlsx"), PackageWithSheet(Sheet(R"(<row r="1"><c r="A1"><v>12abc</v></c></row>)")));
    WriteZip(at("missing-sheet-part.xlsx"), [] {
        auto m = PackageWithSheet(Sheet({}));
        // Without shared strings the last member is the sheet part, so the workbook's relationship
        // points at a part that is absent.
        m.removeLast();
        return m;
    }());

    // A member that claims to be small but unpacks to more than the reader accepts.
    {
        // Written by hand rather than with WriteZip, so that the sheet member can be fed in many
        // pieces.
        zipFile zip = zipOpen64(QFile::encodeName(at("bomb.xlsx")).constData(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (const auto &[name, data] : PackageWithSheet({})) {
            zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                            Z_DEFLATED, Z_BEST_SPEED, 1),
                      ZIP_OK);
            if (name.endsWith(QLatin1String("sheet1.xml"))) {
                // 257 writes of 1 MiB of spaces make 257 MiB of content, which deflates to very
                // little.
                QByteArray spaces(1 << 20, ' ');
                for (int i = 0; i < 257; ++i)
                    ASSERT_EQ(zipWriteInFileInZip(zip, spaces.constData(), unsigned(spaces.size())), ZIP_OK);
            } else {
                ASSERT_EQ(zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())), ZIP_OK);
            }
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }

    // A folder bearing a package's name must fail the same way a bad file does.
    QDir(dir.path()).mkdir(QStringLiteral("folder.xlsx"));
    // missing.xlsx is never created.
    for (const char *name : {"missing.xlsx", "folder.xlsx", "empty.xlsx", "noise.xls", "truncated.xlsx", "ole-garbage.xls",
                             "no-workbook.xlsx", "bad-sheet-xml.xlsx", "bad-workbook-xml.xlsx", "row-too-far.xlsx",
                             "column-too-far.xlsx", "string-index.xlsx", "bad-number.xlsx",
                             "missing-sheet-part.xlsx", "bomb.xlsx"}) {
        Workbook book;
        book.addSheet(QStringLiteral("before"));
        QString error;
        EXPECT_FALSE(ReadWorkbook(at(name), &book, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_EQ(book.sheetNames(), QStringList{"before"}) << name;
    }
}

// Files that would block the program, take gigabytes or work for minutes are refused up front, each
// with its reason, and the caller's workbook stays as it was.
TEST(WorkbookReader, HostileFilesAreRefusedWithTheirReason)
{
    QTemporaryDir dir;
    auto at = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    // A named pipe under a package name; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.xlsx")).constData(), 0600), 0);
    // A symbolic link under a package name that leads to an endless device.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("zero.xlsx")));
    {
        QFile sparse(at("sparse.xlsx"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        sparse.write("PK\x03\x04");
        // Four bytes, then a resize to 200 MiB: the file takes almost no disk, but its size is far
        // over the 10 MiB limit used below.
        ASSERT_TRUE(sparse.resize(qint64(200) << 20));
    }
    // About 7 million empty elements: 28 MB of text, but more than 400 MB as a tree.
    QByteArray tiny;
    // 7,000,000 copies of the 4-byte element make 28,000,000 bytes, just under 28 << 20, so one
    // reserve is enough.
    tiny.reserve(28 << 20);
    for (int i = 0; i < 7000000; ++i)
        tiny += "<c/>";
    WriteZip(at("tiny-elements.xlsx"), PackageWithSheet(Sheet("<row r=\"1\">" + tiny + "</row>")));
    // Frees the 28 MB before the rest of the test runs.
    tiny.clear();
    QByteArray cells;
    // Cells A1 to K1: eleven cells, one more than the cell limit of 10 below.
    for (int column = 1; column <= 11; ++column)
        cells += QByteArray("<c r=\"") + CellName(1, column).toLatin1() + "\"><v>1</v></c>";
    WriteZip(at("eleven-cells.xlsx"), PackageWithSheet(Sheet("<row r=\"1\">" + cells + "</row>")));
    // Sheets that all name the same part, and a text kept once that four cells refer to: small
    // files that cost as much as many parts or many texts.
    auto sheets = [&](const char *name, int count) {
        // Writes a package whose workbook lists sheets S1 to S<count>, all with r:id rId1, so
        // every sheet reads the same part.
        QList<ZipMember> members = PackageWithSheet(Sheet({}));
        QByteArray list;
        for (int i = 1; i <= count; ++i)
            list += QByteArray("<sheet name=\"S") + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i)
                  + "\" r:id=\"rId1\"/>";
        for (auto &[member, data] : members)
            if (member == QLatin1String("xl/workbook.xml"))
                data.replace(data.indexOf("<sheets>"), data.indexOf("</sheets>") - data.indexOf("<sheets>"),
                             "<sheets>" + list);
        WriteZip(at(name), members);
    };
    sheets("three-sheets.xlsx", 3);
    sheets("four-sheets.xlsx", 4);
    // Four cells that all refer to shared string 0.
    const QByteArray fourTimes = R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>0</v></c></row>
<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>0</v></c></row>)";
    // 25 characters counted once per cell make 4 × 25 = 100 characters, one over the limit of 99.
    const QByteArray strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>)"
                               + QByteArray(25, 'a') + "</t></si></sst>";
    WriteZip(at("text-four-times.xlsx"), PackageWithSheet(Sheet(fourTimes), strings));
    {
        Workbook legacy;
        Worksheet *sheet = legacy.addSheet(QStringLiteral("Sheet1"));
        for (const char *cell : {"A1", "B1", "A2", "B2"})
            sheet->setValue(QString::fromLatin1(cell), QString(25, u'a'));
        // The same four texts in a legacy .xls file must be counted the same way.
        WriteAll(at("text-four-times.xls"), bench::XlsFile(legacy));
    }

    const struct {
        const char *what;
        QString path;
        QString why;
    } cases[] = {
        {"a FIFO", at("fifo.xlsx"), "这不是一个普通文件"},
        {"a link to /dev/zero", at("zero.xlsx"), "这不是一个普通文件"},
        {"a sparse file", at("sparse.xlsx"), "文件太大（200 MB，最多 10 MB）"},
        {"tiny elements", at("tiny-elements.xlsx"), "xl/worksheets/sheet1.xml 中的元素太多（约 7000006 个）"},
        {"more cells than allowed", at("eleven-cells.xlsx"), "工作簿的单元格多于 10 个"},
        {"more sheets than allowed", at("four-sheets.xlsx"), "工作簿太大：超过 3 张工作表"},
        {"a text in more cells than allowed",
         at("text-four-times.xlsx"), "工作簿的单元格共有 100 个字符的文字（一段文字在几个单元格中就算几次），多于 99 个"},
        {"the same in a legacy file", at("text-four-times.xls"),
         "工作簿的单元格共有 100 个字符的文字（一段文字在几个单元格中就算几次），多于 99 个"},
    };
    // A file size of 10 MiB, 10 cells, 3 sheets and 99 characters of text.
    const WorkbookLimits limits{qint64(10) << 20, 10, 3, 99};
    for (const auto &c : cases) {
        Workbook book;
        book.addSheet(QStringLiteral("before"));
        QString error;
        EXPECT_FALSE(ReadWorkbook(c.path, &book, &error, limits)) << c.what;
        // The exact message is compared, including the size or count it reports.
        EXPECT_EQ(error, c.why) << c.what;
        EXPECT_EQ(book.sheetNames(), QStringList{"before"}) << c.what;
    }
    // Right at the limits the same files are read.
    for (const char *name : {"eleven-cells.xlsx", "three-sheets.xlsx", "text-four-times.xlsx", "text-four-times.xls"}) {
        Workbook book;
        QString error;
        // Raising the cells to 11 and the text to 100, with 3 sheets kept, lets every file
        // through, which shows the refusals above come from the limits alone.
        EXPECT_TRUE(ReadWorkbook(at(name), &book, &error, {qint64(10) << 20, 11, 3, 100}))
            << name << error.toStdString();
    }
}

// A package is read from the file that was opened and checked: a FIFO renamed over its path in
// between, which would block a reader that opened the path again, changes nothing.
TEST(WorkbookReader, APackageIsReadFromTheFileCheckedWhateverThePathNamesMeanwhile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    Workbook written;
    written.addSheet(QStringLiteral("课表"))->setValue(2, 3, QStringLiteral("语文"));
    ASSERT_TRUE(WriteWorkbook(written, path));
    RegularFile file;
    // The file is opened and checked once, with the same size limit that ReadWorkbook applies.
    ASSERT_EQ(file.open(path, MaxWorkbookFileSize), FileCheck::Ok);
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // rename puts the FIFO at the checked file's path; the content already opened stays reachable
    // through file.
    ASSERT_EQ(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData()), 0);

    Workbook book;
    QString why;
    // ReadXlsx takes the open file rather than the path, so it never touches the FIFO.
    ASSERT_TRUE(ReadXlsx(file, &book, &why)) << why.toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList{QStringLiteral("课表")});
    EXPECT_EQ(book.sheetAt(0).value(2, 3), CellValue(QStringLiteral("语文")));
}

// Cells far down and far right, given from right to left and bottom to top, in many sheets: read as
// if given in order, without memory for the rows and columns before them.
TEST(WorkbookReader, CellsInAnyOrderAndFarAwayAreReadCheaply)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("far.xlsx"));
    // The last cell of the sheet comes first, then row 3 with 2000 cells from right to left, then
    // row 2 after row 3 with B2 given twice.
    QByteArray rows = "<row r=\"1048576\"><c r=\"XFD1048576\"><v>9</v></c></row><row r=\"3\">";
    for (int column = 2000; column >= 1; --column)
        rows += QByteArray("<c r=\"") + CellName(3, column).toLatin1() + "\"><v>" + QByteArray::number(column) + "</v></c>";
    rows += "</row><row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>3</v></c></row>";
    QList<test::ZipMember> members = PackageWithSheet(Sheet(rows));
    // 400 sheets, all of the same part.
    QByteArray sheets;
    // Every sheet names rId1, so all 400 sheets share one part.
    for (int i = 1; i <= 400; ++i)
        sheets += QStringLiteral("<sheet name=\"S%1\" sheetId=\"%1\" r:id=\"rId1\"/>").arg(i).toUtf8();
    members[2].second = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
                        + sheets + "</sheets></workbook>";
    WriteZip(path, members);

    Workbook book;
    QString error;
    ASSERT_TRUE(ReadWorkbook(path, &book, &error)) << error.toStdString();
    ASSERT_EQ(book.sheetCount(), 400);
    const Worksheet &last = book.sheetAt(399);
    EXPECT_EQ(last.value(MaxSheetRows, MaxSheetColumns), CellValue(9));
    EXPECT_EQ(last.value(3, 1), CellValue(1));
    EXPECT_EQ(last.value(3, 2000), CellValue(2000));
    EXPECT_EQ(last.value(2, 2), CellValue(3)) << "the later of two values for one cell";
    EXPECT_EQ(last.value(2, 1), CellValue(2));
    // 1 far cell + 2000 in row 3 + 2 in row 2 (B2 counted once) = 2003.
    EXPECT_EQ(last.cellCount(), 2003);
    QList<int> order;
    // forEachCell visits row 3 in column order, although its cells were written in reverse.
    last.forEachCell([&](int r, int c, const CellValue &, const CellFormat &) {
        if (r == 3 && c <= 3)
            order << c;
    });
    EXPECT_EQ(order, QList<int>({1, 2, 3}));
}

TEST(WorkbookReader, ReadsALegacyXlsFile)
{
    Workbook book;
    QString error;
    // VELMORA_TEST_DATA_DIR is joined to the literal at compile time, so the path is fixed when
    // the tests are built.
    ASSERT_TRUE(ReadWorkbook(QStringLiteral(VELMORA_TEST_DATA_DIR "/sheets/legacy.xls"), &book, &error))
        << error.toStdString();
    ASSERT_EQ(book.sheetNames(), QStringList({"系统设置", "教师表"}));
    const Worksheet &settings = *book.sheet(u"系统设置");
    EXPECT_EQ(settings.text(1, 1), QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。"));
    EXPECT_EQ(settings.text(2, 1), QStringLiteral("V2.0"));
    EXPECT_EQ(settings.value(10, 2), CellValue(7));
    EXPECT_EQ(settings.value(11, 2), CellValue(2.5));
    EXPECT_EQ(settings.text(6, 2), QStringLiteral("正课,早读"));
    const Worksheet &teachers = *book.sheet(u"教师表");
    EXPECT_EQ(teachers.text(1, 1), QStringLiteral("所有班级"));
    EXPECT_EQ(teachers.text(3, 2), QStringLiteral("一班"));
    EXPECT_EQ(teachers.value(3, 3), CellValue(-12));
    EXPECT_EQ(teachers.usedRange(), CellRange::parse(u"A1:C3"));
}

// A damaged directory of the compound file is refused (a name length of 0xFFFF once made an .xls
// library read 64 KiB past a buffer).
TEST(WorkbookReader, LegacyFilesWithADamagedDirectoryAreRefused)
{
    const QByteArray legacy = test::ReadAll(QStringLiteral(VELMORA_TEST_DATA_DIR "/sheets/legacy.xls"));
    ASSERT_FALSE(legacy.isEmpty());
    // Reads the four bytes at the offset as a little-endian number.
    auto le32 = [&](qsizetype at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | quint8(legacy.at(at + i));
        return value;
    };
    // A value of 0 at 0x30 puts the directory at byte 512; a value of 3 puts it at 2048.
    const qsizetype directory = (le32(0x30) + 1) * 512; // the sector after the 512-byte header
    // The 4-byte slot indexed by the directory's first sector number, within the sector named at
    // 0x4C.
    const qsizetype fatEntryOfDirectory = (le32(0x4C) + 1) * 512 + 4 * le32(0x30);
    // Returns a copy of the file with value written little-endian into the given number of bytes
    // at the offset.
    auto patched = [&](qsizetype at, quint32 value, int bytes) {
        QByteArray file = legacy;
        for (int i = 0; i < bytes; ++i)
            file[at + i] = char(value >> (8 * i));
        return file;
    };
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"a name longer than its entry", patched(directory + 128 + 64, 0xFFFF, 2)},
        {"a name one byte too long", patched(directory + 2 * 128 + 64, 66, 2)},
        {"a directory past the end of the file", patched(0x30, 0x7FFFFFF0, 4)},
        {"a directory chain that loops", patched(fatEntryOfDirectory, le32(0x30), 4)},
        {"a sector size the format does not have", patched(0x1E, 10, 2)},
        {"more allocation sectors than the file holds", patched(0x2C, 100, 4)},
        {"a directory sector cut short", legacy.left(directory + 300)},
    };
    QTemporaryDir dir;
    // Each case overwrites the same path, so one case's file never mixes with the next.
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.xls"));
        WriteAll(path, c.file);
        Workbook book;
        book.addSheet(QStringLiteral("before"));
        QString error;
        EXPECT_FALSE(ReadWorkbook(path, &book, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(book.sheetNames(), QStringList{"before"}) << c.what;
    }
}

// A damaged file, found by fuzzing, on which an .xls library once read 128 KiB past its buffer:
// its small-stream allocation table leads out of the file.
TEST(WorkbookReader, ALegacyFileWithADamagedChainIsRefused)
{
    Workbook book;
    book.addSheet(QStringLiteral("before"));
    QString error;
    EXPECT_FALSE(ReadWorkbook(QStringLiteral(VELMORA_TEST_DATA_DIR "/sheets/string-past-record.xls"), &book, &error));
    // Only the part of the message that names a damaged structure is required.
    EXPECT_TRUE(error.contains(QStringLiteral("文件结构已损坏"))) << error.toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList{"before"});
}

} // namespace
} // namespace velmora
