/*
 * Opens a workbook file once, looks at its first bytes to pick the .xlsx or the .xls reader, and
 * reads into a scratch workbook that is moved into the caller's only on success. Cell and text
 * totals are counted again over what the reader built, so those limits hold whichever reader ran.
 */
#include "platform/sheet/workbookreader.h"

#include "platform/sheet/xlsreader.h"
#include "platform/sheet/xlsxreader.h"

#include "platform/regularfile.h"

#include <cerrno>

namespace velmora {

namespace {

const char ZipMagic[] = "PK\x03\x04";
const char Ole2Magic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

} // namespace

// Counts, across every sheet, the cells whose value is not empty; a formatted empty cell does not
// count.
qint64 CellsWithValues(const Workbook &book)
{
    qint64 count = 0;
    for (int i = 0; i < book.sheetCount(); ++i)
        book.sheetAt(i).forEachCell([&count](int, int, const CellValue &value, const CellFormat &) {
            if (!value.isEmpty())
                ++count;
        });
    return count;
}

QString TooManyCells(qint64 limit) { return QStringLiteral("工作簿的单元格多于 %1 个").arg(limit); }

// Adds QString sizes, so the count is in UTF-16 units.
qint64 TextCharsOfCells(const Workbook &book)
{
    qint64 chars = 0;
    for (int i = 0; i < book.sheetCount(); ++i)
        book.sheetAt(i).forEachCell([&chars](int, int, const CellValue &value, const CellFormat &) {
            if (value.type() == CellValue::Type::Text)
                chars += value.text().size();
        });
    return chars;
}

QString TooMuchText(qint64 chars, qint64 limit)
{
    return QStringLiteral("工作簿的单元格共有 %1 个字符的文字（一段文字在几个单元格中就算几次），多于 %2 个")
        .arg(chars)
        .arg(limit);
}

bool ReadWorkbook(const QString &path, Workbook *book, QString *error, const WorkbookLimits &limits)
{
    QString why;
    auto fail = [&] {
        if (error)
            *error = why;
        return false;
    };
    // Opened once, without blocking on a FIFO, and checked as opened: the readers below read that
    // file, whatever the path names meanwhile.
    RegularFile file;
    if (file.open(path, limits.fileSize, &why) != FileCheck::Ok)
        return fail();
    if (file.size() == 0) {
        why = QStringLiteral("文件是空的");
        return fail();
    }
    char magic[8];
    // A file shorter than eight bytes yields fewer, and head is then only as long as what was
    // read.
    const qint64 n = file.readAt(0, magic, sizeof magic);
    if (n < 0) {
        why = ErrorText(errno);
        return fail();
    }
    const QByteArray head(magic, qsizetype(n));
    Workbook read;
    bool ok;
    if (head.startsWith(QByteArray(ZipMagic, 4))) {
        ok = ReadXlsx(file, &read, &why, limits);
    } else if (head == QByteArray(Ole2Magic, 8)) {
        // This reader takes the whole file in memory, bounded by the file-size limit, and its own
        // limits; the text limit is applied only below.
        XlsLimits xls;
        xls.fileBytes = limits.fileSize;
        xls.sheets = limits.sheets;
        xls.cells = limits.cells;
        QByteArray data;
        ok = file.readAll(&data, &why) && ReadXlsData(data, &read, &why, xls);
    } else {
        why = QStringLiteral("不是 Excel 工作簿");
        return fail();
    }
    if (!ok)
        return fail();
    if (CellsWithValues(read) > limits.cells) {
        why = TooManyCells(limits.cells);
        return fail();
    }
    if (const qint64 chars = TextCharsOfCells(read); chars > limits.textChars) {
        why = TooMuchText(chars, limits.textChars);
        return fail();
    }
    *book = std::move(read);
    return true;
}

} // namespace velmora
