/*
 * Tests the .xls reader on workbooks built two ways. Some are assembled record by record with
 * BiffRecord, WorkbookStream and CompoundFile, and some are written from a Workbook with XlsFile
 * and then read back. The helpers here add formula records, raw 16-bit text and a Read that
 * reports failure through gtest but still returns the workbook. The cases cover each kind of cell
 * and kept formula result, text split across CONTINUE records, each container layout, refusal with
 * a reason that leaves the caller's workbook unchanged, and the size limits checked before memory
 * is taken.
 */
#include "platform/sheet/xlsreader.h"

#include "sheetfiles.h"
#include "support/xlsbytes.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

using namespace velmora::bench;

QByteArray Xls(const QList<SheetRecords> &sheets, const QStringList &sharedStrings = {},
               const QByteArray &extraGlobals = {})
{
    // The stream is always named "Workbook"; cases that need another stream name call CompoundFile
    // directly.
    return CompoundFile({{QStringLiteral("Workbook"), WorkbookStream(sheets, sharedStrings, extraGlobals)}});
}

// The kept result of a formula: a kind (0 text, 1 logical, 2 error, 3 empty text) and its value.
QByteArray Result(char kind, char value = 0)
{
    // The result is eight bytes, the same size as the LeDouble result that Formula is given for a
    // numeric result.
    return QByteArray(1, kind) + '\0' + value + QByteArray("\0\0\0\xFF\xFF", 5);
}

QByteArray Formula(int row, int column, const QByteArray &result)
{
    // The fields after the result are all zero, so every formula built here has the same layout
    // and differs only in cell and result.
    return BiffRecord(0x0006, CellHead(row, column) + result + Le16(0) + Le32(0) + Le16(0));
}

QByteArray Wide(const QString &text)
{
    // Plain UTF-16 little-endian code units with no length or flag byte, for text that resumes in
    // a CONTINUE record after its own flag byte.
    QByteArray out;
    for (QChar c : text)
        out += Le16(c.unicode());
    return out;
}

CellValue At(const Worksheet &sheet, const char *cell)
{
    // If the name does not parse, the failure is recorded and row and column stay 0, which reads
    // as an empty value.
    int row = 0, column = 0;
    EXPECT_TRUE(ParseCellName(QString::fromLatin1(cell), &row, &column)) << cell;
    return sheet.value(row, column);
}

// A workbook read from bytes, or a failed test with the reason.
Workbook Read(const QByteArray &file)
{
    Workbook book;
    QString why;
    // EXPECT rather than ASSERT lets the calling test go on and report its own checks against
    // whatever was read.
    EXPECT_TRUE(ReadXlsData(file, &book, &why)) << why.toStdString();
    return book;
}

TEST(XlsReader, ReadsEveryKindOfCellAndTheKeptResultsOfFormulas)
{
    // The packed numbers keep the value in the upper bits and two flag bits in the lowest two:
    // with 2 the rest is the whole number (42), with 3 it is in hundredths (1234 → 12.34), and
    // with no flags it is the upper half of a double (0x40040000 → 2.5). The 0x00BD record holds
    // row 1, first column 4, three packed values, then last column 6, which fills E2:G2 with 1, 2
    // and 3.
    const QByteArray records =
        BiffRecord(0x00FD, CellHead(0, 0) + Le32(0))                                          // A1 shared text
        + BiffRecord(0x0204, CellHead(0, 1) + BiffString(QStringLiteral("plain")))            // B1 text, 8-bit
        + BiffRecord(0x0204, CellHead(0, 2) + BiffString(QStringLiteral("一班")))             // C1 text, 16-bit
        + BiffRecord(0x00D6, CellHead(0, 3) + BiffString(QStringLiteral("粗体")) + Le16(1) + Le32(0)) // D1 with runs
        + BiffRecord(0x0203, CellHead(1, 0) + LeDouble(-1.5e-3))                              // A2
        + BiffRecord(0x027E, CellHead(1, 1) + Le32(42 << 2 | 2))                              // B2 packed whole
        + BiffRecord(0x027E, CellHead(1, 2) + Le32(1234 << 2 | 3))                            // C2 packed hundredths
        + BiffRecord(0x027E, CellHead(1, 3) + Le32(0x40040000))                               // D2 packed double 2.5
        + BiffRecord(0x027E, CellHead(1, 8) + Le32(std::uint32_t(-7 << 2 | 2)))               // I2 negative
        + BiffRecord(0x00BD, Le16(1) + Le16(4) + Le16(15) + Le32(1 << 2 | 2) + Le16(15) + Le32(2 << 2 | 2) + Le16(15)
                                 + Le32(3 << 2 | 2) + Le16(6))                                 // E2:G2 in one record
        + BiffRecord(0x0205, CellHead(2, 0) + QByteArray("\x01\x00", 2))                       // A3 TRUE
        + BiffRecord(0x0205, CellHead(2, 1) + QByteArray("\x00\x00", 2))                       // B3 FALSE
        + BiffRecord(0x0205, CellHead(2, 2) + QByteArray("\x07\x01", 2))                       // C3 #DIV/0!
        + Formula(3, 0, LeDouble(7.25))                                                        // A4
        + Formula(3, 1, Result(1, 1)) + Formula(3, 2, Result(1, 0))                            // B4, C4
        + Formula(3, 3, Result(2, 0x2A))                                                       // D4 #N/A
        + Formula(3, 4, Result(0)) + BiffRecord(0x0207, BiffString(QStringLiteral("结果")))    // E4
        + Formula(3, 5, Result(3))                                                             // F4 empty text
        // G4: a shared formula's record comes between the cell and its text.
        + Formula(3, 6, Result(0)) + BiffRecord(0x04BC, QByteArray(10, '\0'))
        + BiffRecord(0x0207, BiffString(QStringLiteral("共享")))
        // A5: the text goes on in a CONTINUE record, which switches to 16-bit characters.
        + Formula(4, 0, Result(0)) + BiffRecord(0x0207, Le16(6) + '\0' + "abc")
        + BiffRecord(0x003C, '\x01' + Wide(QStringLiteral("一二三")))
        // B5 never gets its text: the next record is another cell.
        + Formula(4, 1, Result(0)) + BiffRecord(0x0203, CellHead(4, 2) + LeDouble(5))
        + BiffRecord(0x0201, CellHead(4, 3))                                                   // D5 blank
        + BiffRecord(0x0207, BiffString(QStringLiteral("无主")))                              // a text of no formula
        // A chart drawn on the sheet: its records are not cells of the sheet.
        + BiffRecord(0x0809, Le16(0x0600) + Le16(0x0020) + QByteArray(12, '\0'))
        + BiffRecord(0x00FD, CellHead(9, 0) + Le32(0)) + BiffRecord(0x000A, {})
        + BiffRecord(0x0203, CellHead(5, 0) + LeDouble(6));
    // The only shared text, "语文", is index 0, which is what A1's 0x00FD record refers to. The
    // second sheet has no records at all.
    const Workbook book = Read(Xls({{QStringLiteral("课表"), records}, {QStringLiteral("空"), {}}},
                                   {QStringLiteral("语文")}));
    ASSERT_EQ(book.sheetNames(), QStringList({"课表", "空"}));
    const Worksheet &s = book.sheetAt(0);
    const struct {
        const char *cell;
        CellValue value;
    } cases[] = {
        {"A1", CellValue("语文")},   {"B1", CellValue("plain")},  {"C1", CellValue("一班")},
        {"D1", CellValue("粗体")},   {"A2", CellValue(-1.5e-3)},  {"B2", CellValue(42)},
        {"C2", CellValue(12.34)},    {"D2", CellValue(2.5)},      {"I2", CellValue(-7)},
        {"E2", CellValue(1)},        {"F2", CellValue(2)},        {"G2", CellValue(3)},
        {"A3", CellValue(true)},     {"B3", CellValue(false)},    {"C3", CellValue("#DIV/0!")},
        {"A4", CellValue(7.25)},     {"B4", CellValue(true)},     {"C4", CellValue(false)},
        {"D4", CellValue("#N/A")},   {"E4", CellValue("结果")},   {"F4", CellValue()},
        {"G4", CellValue("共享")},   {"A5", CellValue("abc一二三")}, {"B5", CellValue()},
        {"C5", CellValue(5)},        {"D5", CellValue()},         {"A6", CellValue(6)},
        {"A10", CellValue()},
    };
    // The message prints the text actually read, so a mismatch shows the value and not just the
    // cell.
    for (const auto &c : cases)
        EXPECT_EQ(At(s, c.cell), c.value) << c.cell << ": " << At(s, c.cell).text().toStdString();
    // I2 sets the last column and A6 the last row. The chart's own cell at A10 must not widen the
    // range.
    EXPECT_EQ(s.usedRange(), CellRange::parse(u"A1:I6"));
    EXPECT_FALSE(book.sheetAt(1).usedRange().isValid());
}

TEST(XlsReader, SharedTextsGoOnAcrossRecords)
{
    // Texts long enough to be split over CONTINUE records, 8-bit and 16-bit, at many offsets.
    Workbook written;
    Worksheet *sheet = written.addSheet(QStringLiteral("长文本"));
    // Texts of 10000 narrow and 5000 wide characters are too long for one record, so the writer
    // has to split them into CONTINUE records.
    const QString narrow = QString(10000, u'x'), wide = QString(5000, u'课');
    sheet->setValue(1, 1, narrow);
    sheet->setValue(1, 2, wide);
    // 3000 short distinct texts across rows 2 to 301 and ten columns, so that splits fall at many
    // different offsets in the shared table.
    for (int i = 0; i < 3000; ++i)
        sheet->setValue(2 + i / 10, 1 + i % 10, QStringLiteral("第%1节").arg(i));
    const Workbook read = Read(XlsFile(written));
    ASSERT_EQ(read.sheetCount(), 1);
    int differing = 0;
    written.sheetAt(0).forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
        // Each comparison adds 1 for a cell whose read value differs from the written one.
        differing += read.sheetAt(0).value(row, column) != value;
    });
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(read.sheetAt(0).usedRange(), written.sheetAt(0).usedRange());

    // By hand: a rich text with a phonetic block whose runs and block cross into the next
    // record, and a text whose characters change width there.
    const QByteArray sst = BiffRecord(0x00FC, Le32(3) + Le32(3) + Le16(2) + '\x0C' + Le16(2) + Le32(5) + "xy" + Le32(0))
                         + BiffRecord(0x003C, Le32(0) + "12345" + Le16(4) + '\0' + "ab")
                         + BiffRecord(0x003C, '\x01' + Wide(QStringLiteral("一二")) + Le16(1) + '\0' + "z");
    const QByteArray records = BiffRecord(0x00FD, CellHead(0, 0) + Le32(0)) + BiffRecord(0x00FD, CellHead(0, 1) + Le32(1))
                             + BiffRecord(0x00FD, CellHead(0, 2) + Le32(2));
    // The hand-made table goes in as extra globals, with no shared strings from WorkbookStream, so
    // it is the only table in the file.
    const QByteArray stream = WorkbookStream({{QStringLiteral("S"), records}}, {}, sst);
    const Workbook byHand = Read(CompoundFile({{QStringLiteral("Workbook"), stream}}));
    EXPECT_EQ(byHand.sheetAt(0).text(1, 1), QStringLiteral("xy"));
    EXPECT_EQ(byHand.sheetAt(0).text(1, 2), QStringLiteral("ab一二"));
    EXPECT_EQ(byHand.sheetAt(0).text(1, 3), QStringLiteral("z"));
}

// The container keeps small streams in its mini stream, large ones in whole sectors, and the
// allocation table of a large file partly in sectors of its own.
TEST(XlsReader, ReadsEveryLayoutOfTheContainer)
{
    const struct {
        const char *what;
        int numbers;
        int sectorSize;
    } cases[] = {
        {"a workbook in the mini stream", 10, 512},
        {"a workbook in whole sectors", 2000, 512},
        {"an allocation table beyond the header", 420000, 512},
        {"sectors of 4096 bytes", 2000, 4096},
    };
    for (const auto &c : cases) {
        Workbook written;
        Worksheet *sheet = written.addSheet(QStringLiteral("数"));
        for (int i = 0; i < c.numbers; ++i)
            sheet->setValue(1 + i / 200, 1 + i % 200, i + 0.5);
        // Column 201 holds text beyond every row of numbers, so the read must reach both the
        // shared texts and the last number.
        sheet->setValue(1, 201, QStringLiteral("末"));
        const QByteArray file = XlsFile(written, BooleanCells::BoolErr, c.sectorSize);
        const Workbook read = Read(file);
        ASSERT_EQ(read.sheetCount(), 1) << c.what;
        EXPECT_EQ(read.sheetAt(0).value(1, 201), CellValue("末")) << c.what;
        EXPECT_EQ(read.sheetAt(0).value(1 + (c.numbers - 1) / 200, 1 + (c.numbers - 1) % 200), CellValue(c.numbers - 0.5))
            << c.what;
        EXPECT_EQ(read.sheetAt(0).usedRange(), sheet->usedRange()) << c.what;
    }
}

// Every damaged, foreign or protected file gives its reason and leaves the caller's workbook as
// it was.
TEST(XlsReader, RefusesDamagedAndForeignFilesWithTheirReason)
{
    const QString damaged = QStringLiteral("工作簿已损坏");
    const QString older = QStringLiteral("Excel 95");
    const QByteArray number = BiffRecord(0x0203, CellHead(0, 0) + LeDouble(1));
    const QByteArray good = WorkbookStream({{QStringLiteral("S"), number}});
    // A beginning record with version 0x0500, the older format that the `older` reason names.
    const QByteArray biff5Bof = BiffRecord(0x0809, Le16(0x0500) + Le16(0x0005) + QByteArray(4, '\0'));
    const QByteArray bigSheet = [&] {
        QByteArray r;
        for (int i = 0; i < 500; ++i)
            r += BiffRecord(0x0203, CellHead(i, 0) + LeDouble(i));
        return r;
    }();
    // Thirty sheets that all begin where the first does.
    const QByteArray sameSheetOver = [&] {
        QList<SheetRecords> sheets{{QStringLiteral("S0"), bigSheet}};
        for (int i = 1; i < 30; ++i)
            sheets.append({QStringLiteral("S%1").arg(i), {}});
        QByteArray stream = WorkbookStream(sheets);
        qsizetype first = -1;
        // Walks the stream one record at a time: four header bytes (type, then length) plus the
        // length. Every 0x0085 record gets its four-byte offset set to the first one's, so all
        // thirty sheets point at the first sheet's records; the reader must refuse this as
        // damaged.
        for (qsizetype at = 0; at + 4 <= stream.size(); at += 4 + qFromLittleEndian<quint16>(stream.constData() + at + 2)) {
            if (qFromLittleEndian<quint16>(stream.constData() + at) != 0x0085)
                continue;
            if (first < 0)
                first = qFromLittleEndian<quint32>(stream.constData() + at + 4);
            stream.replace(at + 4, 4, Le32(quint32(first)));
        }
        return stream;
    }();
    const struct {
        const char *what;
        QByteArray file;
        QString reason;
    } cases[] = {
        {"an Excel 95 workbook", CompoundFile({{QStringLiteral("Book"), biff5Bof}}), older},
        {"an Excel 95 beginning in a new stream", CompoundFile({{QStringLiteral("Workbook"), biff5Bof}}), older},
        {"an Excel 4 beginning", CompoundFile({{QStringLiteral("Workbook"), BiffRecord(0x0409, Le16(0) + Le16(0x10))}}),
         older},
        {"a password", Xls({{QStringLiteral("S"), number}}, {}, BiffRecord(0x002F, Le16(0))), QStringLiteral("密码")},
        {"an encrypted new workbook", CompoundFile({{QStringLiteral("EncryptedPackage"), "x"}}), QStringLiteral("密码")},
        {"no workbook", CompoundFile({{QStringLiteral("WordDocument"), "x"}}), QStringLiteral("没有工作簿")},
        {"a stream of another kind", CompoundFile({{QStringLiteral("Workbook"), BiffRecord(0x0042, Le16(936))}}),
         damaged},
        {"an empty stream", CompoundFile({{QStringLiteral("Workbook"), {}}}), damaged},
        {"globals without their end", CompoundFile({{QStringLiteral("Workbook"), good.left(20 + 13)}}), damaged},
        {"a record cut by the end of the stream", CompoundFile({{QStringLiteral("Workbook"), good.left(good.size() - 9)}}),
         damaged},
        {"a sheet without its end", CompoundFile({{QStringLiteral("Workbook"), good.left(good.size() - 4)}}), damaged},
        {"a sheet past the end", CompoundFile({{QStringLiteral("Workbook"), [&] {
             QByteArray s = good;
             // Rewrites the four bytes at offset 24, which this case treats as where the sheet
             // starts, so that they point far past the end of the stream.
             s.replace(24, 4, Le32(0x7FFFFFFF));
             return s;
         }()}}), damaged},
        {"a sheet that does not begin there", CompoundFile({{QStringLiteral("Workbook"), [&] {
             QByteArray s = good;
             // The same bytes, now pointing at offset 2, inside a record rather than at a sheet's
             // beginning.
             s.replace(24, 4, Le32(2));
             return s;
         }()}}), damaged},
        {"a shared text that is not there", Xls({{QStringLiteral("S"), BiffRecord(0x00FD, CellHead(0, 0) + Le32(1))}},
                                                {QStringLiteral("一")}), damaged},
        {"a text longer than its record", Xls({{QStringLiteral("S"), BiffRecord(0x0204, CellHead(0, 0) + Le16(10) + '\0'
                                                                                            + "abc")}}), damaged},
        {"a shared text longer than the table", Xls({{QStringLiteral("S"), {}}}, {}, BiffRecord(0x00FC, Le32(1) + Le32(1)
                                                                                            + Le16(300) + '\0' + "abc")),
         damaged},
        {"a cell record cut short", Xls({{QStringLiteral("S"), BiffRecord(0x0203, CellHead(0, 0) + Le32(0))}}), damaged},
        {"a run of cells whose last column is wrong", Xls({{QStringLiteral("S"), BiffRecord(0x00BD, Le16(0) + Le16(0)
                                                                                   + Le16(15) + Le32(2) + Le16(5))}}),
         damaged},
        {"a number that is none", Xls({{QStringLiteral("S"), BiffRecord(0x0203, CellHead(0, 0)
                                                                             + LeDouble(std::numeric_limits<double>::quiet_NaN()))}}),
         damaged},
        {"a column outside the sheet", Xls({{QStringLiteral("S"), BiffRecord(0x0203, CellHead(0, 256) + LeDouble(1))}}),
         damaged},
        {"two sheets of one name", Xls({{QStringLiteral("S"), {}}, {QStringLiteral("s"), {}}}), QString()},
        {"a sheet name the workbook forbids", Xls({{QStringLiteral("a/b"), {}}}), QString()},
        {"thirty sheets over the same records", CompoundFile({{QStringLiteral("Workbook"), sameSheetOver}}), damaged},
    };
    for (const auto &c : cases) {
        Workbook book;
        // A sheet put in before reading must be the only sheet afterwards, which shows that a
        // refused file adds nothing.
        book.addSheet(QStringLiteral("before"));
        QString why;
        EXPECT_FALSE(ReadXlsData(c.file, &book, &why)) << c.what;
        EXPECT_TRUE(why.contains(c.reason)) << c.what << ": " << why.toStdString();
        EXPECT_FALSE(why.isEmpty()) << c.what;
        EXPECT_EQ(book.sheetNames(), QStringList{"before"}) << c.what;
    }
}

// A file is refused as too large as soon as it claims more than the limits allow, before the
// memory is taken; a file at a limit is read.
TEST(XlsReader, RefusesWhatGoesPastItsLimits)
{
    const auto numbers = [](int count, int row = 0) {
        QByteArray r;
        for (int i = 0; i < count; ++i)
            r += BiffRecord(0x0203, CellHead(row, i) + LeDouble(i));
        return r;
    };
    // Tight limits so that each case sits exactly at a limit or one past it. Cells count across
    // all sheets: 3 + 2 = 5 is allowed, 3 + 3 = 6 is not.
    XlsLimits small;
    small.cells = 5;
    small.sheets = 3;
    small.sharedStrings = 2;
    const struct {
        const char *what;
        QByteArray file;
        bool ok;
    } cases[] = {
        {"as many cells as allowed", Xls({{QStringLiteral("A"), numbers(3)}, {QStringLiteral("B"), numbers(2)}}), true},
        {"one cell more", Xls({{QStringLiteral("A"), numbers(3)}, {QStringLiteral("B"), numbers(3)}}), false},
        {"as many sheets as allowed", Xls({{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}, {QStringLiteral("C"), {}}}),
         true},
        {"one sheet more", Xls({{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}, {QStringLiteral("C"), {}},
                                {QStringLiteral("D"), {}}}),
         false},
        {"as many shared texts as allowed", Xls({{QStringLiteral("A"), {}}}, {QStringLiteral("x"), QStringLiteral("y")}),
         true},
        {"one shared text more", Xls({{QStringLiteral("A"), {}}}, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}),
         false},
    };
    for (const auto &c : cases) {
        Workbook book;
        QString why;
        EXPECT_EQ(ReadXlsData(c.file, &book, &why, small), c.ok) << c.what << ": " << why.toStdString();
        if (!c.ok) {
            // A refusal may name the cell limit through TooManyCells or give the general too-large
            // text.
            EXPECT_TRUE(why.contains(QStringLiteral("太大")) || why == TooManyCells(small.cells))
                << c.what << ": " << why.toStdString();
        }
    }

    // A file larger than allowed is not read at all.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xls"));
    const QByteArray file = Xls({{QStringLiteral("A"), numbers(200)}});
    test::WriteAll(path, file);
    XlsLimits bytes;
    Workbook book;
    QString why;
    // A limit equal to the file's size is read; one byte less is refused before reading.
    bytes.fileBytes = file.size();
    EXPECT_TRUE(ReadXls(path, &book, &why, bytes)) << why.toStdString();
    bytes.fileBytes = file.size() - 1;
    EXPECT_FALSE(ReadXls(path, &book, &why, bytes));
    EXPECT_TRUE(why.contains(QStringLiteral("太大"))) << why.toStdString();
}

// A few kilobytes that claim 64 sheets of 65536 rows and 256 columns each: the claim costs
// nothing, and the file is read as the 64 cells it holds.
TEST(XlsReader, SheetsThatClaimToBeHugeCostOnlyWhatTheyHold)
{
    // Dimensions claiming rows up to 65536 and columns up to 256, with a single number in the last
    // cell, row 65535 and column 255 counted from 0.
    const QByteArray dimensions = BiffRecord(0x0200, Le32(0) + Le32(65536) + Le16(0) + Le16(256) + Le16(0));
    const QByteArray corner = BiffRecord(0x0203, CellHead(65535, 255) + LeDouble(1));
    QList<SheetRecords> sheets;
    for (int i = 0; i < 64; ++i)
        sheets.append({QStringLiteral("S%1").arg(i), dimensions + corner});
    const QByteArray file = Xls(sheets);
    // Sixty-four sheets whose claimed size is never allocated, as the small file and the count of
    // 64 cells show.
    EXPECT_LT(file.size(), 16 * 1024);
    const Workbook read = Read(file);
    ASSERT_EQ(read.sheetCount(), 64);
    EXPECT_EQ(CellsWithValues(read), 64);
    // The 0-based corner comes back as IV65536, the last cell the format can address.
    EXPECT_EQ(read.sheetAt(63).usedRange(), CellRange::parse(u"IV65536:IV65536"));
}

} // namespace
} // namespace velmora
