/*
 * Reads a BIFF8 workbook stream, taken from the "Workbook" stream of a compound file, into a
 * Workbook. XlsBook first walks the globals substream up to its EOF, collecting the sheet list and
 * the shared-string table, then jumps to each sheet's BOF offset and turns cell records into
 * values. A formula whose result is text leaves its cell pending until the STRING record after it.
 * Every stored cell passes through put, which checks the column, skips empty texts and counts
 * against XlsLimits. ReadXlsData parses into a local Workbook and moves it into book only on
 * success.
 */
#include "platform/sheet/xlsreader.h"

#include "platform/sheet/biffrecords.h"
#include "platform/sheet/compoundfile.h"

#include "platform/regularfile.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace velmora {

namespace {

const QString OlderFormat = QStringLiteral("这是 Excel 95 或更早版本的工作簿，只能读入 Excel 97 及以后版本的 .xls 文件");
const QString Protected = QStringLiteral("文件有密码保护");

// BOF: the version of the format and the kind of substream that follows.
constexpr unsigned Biff5Version = 0x0500;
constexpr unsigned GlobalsKind = 0x0005;
// BOUNDSHEET: the kinds of sheet that hold cells.
constexpr unsigned WorksheetKind = 0;
constexpr unsigned MacroSheetKind = 1;
// FORMULA: a result that is not a number has 0xFFFF in its last two bytes and its kind in the first.
constexpr unsigned TextResult = 0;
constexpr unsigned BooleanResult = 1;
constexpr unsigned ErrorResult = 2;
// The format's sheets have 65536 rows and 256 columns.
constexpr unsigned MaxColumns = 256;

// Callers must first make sure that at least at+2 (or at+4) bytes exist; readCell does this
// through needs before each read.
unsigned U16(QByteArrayView data, qsizetype at) { return qFromLittleEndian<std::uint16_t>(data.data() + at); }
std::uint32_t U32(QByteArrayView data, qsizetype at) { return qFromLittleEndian<std::uint32_t>(data.data() + at); }

double F64(QByteArrayView data, qsizetype at)
{
    // The eight little-endian bytes are copied into the double bit for bit rather than converted
    // as an integer.
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(data.data() + at);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A packed number: 30 bits of an integer or of the top of a double, optionally hundredths.
double RkValue(std::uint32_t rk)
{
    // Bit 2 picks the encoding. With it set, the top 30 bits are a signed integer: rk 0x0E gives
    // 14 >> 2 = 3. Without it, they are the high 32 bits of a double whose low bits are zero. Bit
    // 1 then divides by 100, so 0x0F gives 0.03.
    double d;
    if (rk & 2) {
        d = double(std::int32_t(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return rk & 1 ? d / 100 : d;
}

QString ErrorText(unsigned code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    // Codes not listed, including unknown ones, all read as #N/A.
    default: return QStringLiteral("#N/A");
    }
}

struct SheetEntry {
    QString name;
    std::uint32_t offset = 0; // of the sheet's BOF record in the stream
    unsigned kind = 0;
};

// One pass over the workbook stream: the globals (sheet list, shared strings), then each sheet's
// cells. Each record is looked at once, so the work grows with the stream; what is kept is
// counted against XlsLimits before it is stored.
class XlsBook {
public:
    // why_ must point to a string that outlives the reader; every failure path writes its reason
    // there before returning false.
    XlsBook(QByteArrayView stream, const XlsLimits &limits, QString *why) : stream_(stream), limits_(limits), why_(why) {}

    // Globals are read before any sheet, because LabelSst cells index into strings_, which
    // readSharedStrings fills. Every entry gets a sheet in the book, but only worksheets and macro
    // sheets are scanned for cells; other kinds stay empty.
    bool read(Workbook *book)
    {
        std::vector<SheetEntry> entries;
        if (!readGlobals(&entries))
            return false;
        for (const SheetEntry &entry : entries) {
            Worksheet *sheet = book->addSheet(entry.name, why_);
            if (!sheet)
                return false;
            if ((entry.kind == WorksheetKind || entry.kind == MacroSheetKind) && !readSheet(entry, sheet))
                return false;
        }
        return true;
    }

private:
    bool damaged(const QString &what)
    {
        *why_ = QStringLiteral("工作簿已损坏：%1").arg(what);
        return false;
    }

    bool tooLarge(const QString &what)
    {
        *why_ = QStringLiteral("工作簿太大：%1").arg(what);
        return false;
    }

    // The data of a record and of the CONTINUE records that follow it.
    BiffData continued(BiffRecords &records, const BiffRecord &record)
    {
        BiffData data(record.data);
        BiffRecord more;
        // peekType is checked before next, so the first record that is not CONTINUE is left for
        // the caller to read.
        while (records.peekType() == biff::Continue && records.next(&more)) {
            walked_ += 4 + more.data.size();
            data.append(more.data);
        }
        return data;
    }

    bool readGlobals(std::vector<SheetEntry> *entries)
    {
        BiffRecords records(stream_);
        BiffRecord r;
        if (!records.next(&r))
            return damaged(QStringLiteral("没有内容"));
        // BOF records of the earlier formats have their own types and are refused as older, not as
        // damaged.
        if (r.type == biff::Bof2 || r.type == biff::Bof3 || r.type == biff::Bof4) {
            *why_ = OlderFormat;
            return false;
        }
        if (r.type != biff::Bof || r.data.size() < 4)
            return damaged(QStringLiteral("开头不是工作簿"));
        if (U16(r.data, 0) == Biff5Version) {
            *why_ = OlderFormat;
            return false;
        }
        if (U16(r.data, 2) != GlobalsKind)
            return damaged(QStringLiteral("开头不是工作簿"));
        for (;;) {
            if (!records.next(&r))
                return damaged(QStringLiteral("工作簿设置不完整"));
            switch (r.type) {
            case biff::Eof:
                return true;
            case biff::FilePass:
                *why_ = Protected;
                return false;
            case biff::BoundSheet: {
                // The limit is checked before the entry is added: with a limit of 3, the fourth
                // BOUNDSHEET fails.
                if (entries->size() >= std::size_t(limits_.sheets))
                    return tooLarge(QStringLiteral("超过 %L1 张工作表").arg(limits_.sheets));
                BiffData data(r.data);
                SheetEntry entry;
                unsigned visibility = 0;
                if (!data.u32(&entry.offset) || !data.u8(&visibility) || !data.u8(&entry.kind)
                    || !data.string(true, &entry.name))
                    return damaged(QStringLiteral("工作表列表不完整"));
                entries->push_back(std::move(entry));
                break;
            }
            case biff::Sst: {
                // SST's data may run on into CONTINUE records, so they are joined before parsing.
                BiffData data = continued(records, r);
                if (!readSharedStrings(data))
                    return false;
                break;
            }
            default:
                break;
            }
        }
    }

    // Each text starts with its character count and an options byte. Bit 1 selects two-byte
    // characters. Bit 8 adds a run count, whose 4 bytes per run are skipped. Bit 4 adds a 32-bit
    // length of extra data, which is skipped too.
    bool readSharedStrings(BiffData &data)
    {
        std::uint32_t total = 0, unique = 0;
        if (!data.u32(&total) || !data.u32(&unique))
            return damaged(QStringLiteral("共享文本表不完整"));
        strings_.clear();
        // The count in the file is not trusted for the memory it would take: every text needs at
        // least three bytes.
        strings_.reserve(qsizetype(std::min({std::uint64_t(unique), data.left() / 3, std::uint64_t(limits_.sharedStrings)})));
        // Stops at the declared count or at the end of the data, whichever comes first; fewer
        // texts than declared is not an error here.
        while (std::uint32_t(strings_.size()) < unique && !data.atEnd()) {
            if (strings_.size() >= limits_.sharedStrings)
                return tooLarge(QStringLiteral("超过 %L1 个共享文本").arg(limits_.sharedStrings));
            unsigned count = 0, options = 0, runs = 0;
            std::uint32_t extra = 0;
            QString text;
            if (!data.u16(&count) || !data.u8(&options) || ((options & 8) && !data.u16(&runs))
                || ((options & 4) && !data.u32(&extra)) || !data.chars(count, (options & 1) != 0, &text)
                || !data.skip(4 * std::uint64_t(runs) + extra))
                return damaged(QStringLiteral("共享文本表中的文本超出了记录"));
            strings_.append(std::move(text));
        }
        return true;
    }

    bool readSheet(const SheetEntry &entry, Worksheet *sheet)
    {
        const QString &name = entry.name;
        if (entry.offset >= std::uint64_t(stream_.size()))
            return damaged(QStringLiteral("工作表“%1”的位置超出文件").arg(name));
        // Records are read from the sheet's own offset, so sheets need not lie in order or next to
        // one another.
        BiffRecords records(stream_, entry.offset);
        BiffRecord r;
        if (!records.next(&r) || r.type != biff::Bof)
            return damaged(QStringLiteral("工作表“%1”的位置不对").arg(name));
        // walked_ is kept across all sheets. If the bytes walked ever exceed the stream, some
        // bytes were walked twice, which ends a loop over overlapping sheets.
        walked_ += 4 + r.data.size();
        // The cell of a formula whose text result comes in the STRING record after it.
        std::optional<std::pair<unsigned, unsigned>> textPending;
        // Charts drawn on the sheet are substreams of their own between BOF and EOF.
        for (int depth = 1; depth > 0;) {
            if (!records.next(&r))
                return damaged(QStringLiteral("工作表“%1”不完整").arg(name));
            walked_ += 4 + r.data.size();
            // Sheets whose records overlap would be read again and again.
            if (walked_ > stream_.size())
                return damaged(QStringLiteral("工作表相互重叠"));
            // Nested BOF/EOF pairs raise and lower depth; the loop ends when the sheet's own EOF
            // brings it to zero, and records at depth above one are ignored.
            if (r.type == biff::Bof) {
                ++depth;
                continue;
            }
            if (r.type == biff::Eof) {
                --depth;
                continue;
            }
            if (depth > 1)
                continue;
            // A STRING record with no formula waiting for it is skipped, and it is read at most
            // once per formula, since textPending is cleared.
            if (r.type == biff::String) {
                if (!textPending)
                    continue;
                QString text;
                BiffData data = continued(records, r);
                if (!data.string(false, &text))
                    return damaged(QStringLiteral("工作表“%1”中公式的文本结果超出了记录").arg(name));
                const auto [row, column] = *textPending;
                textPending.reset();
                if (!put(sheet, row, column, text))
                    return false;
                continue;
            }
            if (!readCell(r, sheet, &textPending))
                return false;
        }
        return true;
    }

    // One record of a sheet; records that are not cells pass.
    bool readCell(const BiffRecord &r, Worksheet *sheet, std::optional<std::pair<unsigned, unsigned>> *textPending)
    {
        // Cell records begin with row and column as 16-bit values at offsets 0 and 2; the value's
        // layout depends on the type.
        const QByteArrayView d = r.data;
        const auto shortRecord = [&] {
            return damaged(QStringLiteral("工作表“%1”中的单元格记录不完整").arg(sheet->name()));
        };
        const auto needs = [&](qsizetype size) { return d.size() >= size; };
        switch (r.type) {
        case biff::LabelSst: {
            // Any record that fills a cell drops a pending formula text, so a STRING record that
            // comes late cannot land in the wrong cell.
            textPending->reset();
            if (!needs(10))
                return shortRecord();
            const std::uint32_t index = U32(d, 6);
            if (index >= std::uint32_t(strings_.size()))
                return damaged(QStringLiteral("工作表“%1”引用了不存在的共享文本").arg(sheet->name()));
            return put(sheet, U16(d, 0), U16(d, 2), strings_[index]);
        }
        case biff::Label:
        case biff::RString: {
            textPending->reset();
            QString text;
            if (!needs(6) || !BiffData(d.sliced(6)).string(false, &text))
                return shortRecord();
            return put(sheet, U16(d, 0), U16(d, 2), text);
        }
        case biff::Number:
            textPending->reset();
            if (!needs(14))
                return shortRecord();
            return putNumber(sheet, U16(d, 0), U16(d, 2), F64(d, 6));
        case biff::Rk:
            textPending->reset();
            if (!needs(10))
                return shortRecord();
            return putNumber(sheet, U16(d, 0), U16(d, 2), RkValue(U32(d, 6)));
        case biff::MulRk: {
            textPending->reset();
            // The row, the first column, six bytes per cell, the last column.
            if (!needs(12) || (d.size() - 6) % 6 != 0)
                return shortRecord();
            const unsigned row = U16(d, 0), first = U16(d, 2);
            const auto count = unsigned((d.size() - 6) / 6);
            // The trailing column must agree with the count: first 2 with 18 bytes gives count 2,
            // so the last column must be 3.
            if (U16(d, d.size() - 2) != first + count - 1)
                return shortRecord();
            for (unsigned i = 0; i < count; ++i)
                if (!putNumber(sheet, row, first + i, RkValue(U32(d, 4 + 6 * i + 2))))
                    return false;
            return true;
        }
        case biff::BoolErr:
            textPending->reset();
            if (!needs(8))
                return shortRecord();
            // Byte 7 tells an error (code in byte 6) from a boolean (value in byte 6).
            return put(sheet, U16(d, 0), U16(d, 2), d[7] ? CellValue(ErrorText(quint8(d[6]))) : CellValue(d[6] != 0));
        case biff::Formula: {
            textPending->reset();
            if (!needs(14))
                return shortRecord();
            const unsigned row = U16(d, 0), column = U16(d, 2);
            // Bytes 6 to 13 hold the kept result. Unless the last two are 0xFFFF they are a
            // double; otherwise byte 6 gives the kind and byte 8 the value.
            if (U16(d, 12) != 0xFFFF)
                return putNumber(sheet, row, column, F64(d, 6));
            switch (quint8(d[6])) {
            case TextResult:
                *textPending = {row, column};
                return true;
            case BooleanResult:
                return put(sheet, row, column, d[8] != 0);
            case ErrorResult:
                return put(sheet, row, column, ErrorText(quint8(d[8])));
            default: // an empty text
                return true;
            }
        }
        case biff::Blank:
        case biff::MulBlank:
            textPending->reset();
            return true;
        default:
            return true;
        }
    }

    bool putNumber(Worksheet *sheet, unsigned row, unsigned column, double number)
    {
        // The format has no infinities or NaNs.
        if (!std::isfinite(number))
            return damaged(QStringLiteral("工作表“%1”中有无效的数值").arg(sheet->name()));
        return put(sheet, row, column, number);
    }

    bool put(Worksheet *sheet, unsigned row, unsigned column, const CellValue &value)
    {
        if (column >= MaxColumns)
            return damaged(QStringLiteral("工作表“%1”的列号超出范围").arg(sheet->name()));
        // Empty texts are dropped before counting, so they take nothing from the cell limit.
        if (value.type() == CellValue::Type::Text && value.text().isEmpty())
            return true;
        if (++cells_ > limits_.cells) {
            *why_ = TooManyCells(limits_.cells); // in the words of the .xlsx reader
            return false;
        }
        // Rows and columns are zero-based here and one-based in the sheet: row 0, column 0 becomes
        // (1, 1).
        sheet->setValue(int(row) + 1, int(column) + 1, value);
        return true;
    }

    QByteArrayView stream_;
    const XlsLimits &limits_;
    QString *why_;
    QList<QString> strings_;
    qint64 cells_ = 0;
    qsizetype walked_ = 0; // bytes of the sheets' records
};

} // namespace

// The container is destroyed at the end of this block, before the stream is parsed.
bool ReadXlsData(const QByteArray &file, Workbook *book, QString *why, const XlsLimits &limits)
{
    QByteArray stream;
    {
        CompoundFile container;
        if (!container.open(file, why))
            return false;
        // When "Workbook" is missing, the other stream names tell an older-format file or a
        // protected package from a file with no workbook.
        if (!container.hasStream(u"Workbook")) {
            if (container.hasStream(u"Book"))
                *why = OlderFormat;
            else if (container.hasStream(u"EncryptedPackage"))
                *why = Protected;
            else
                *why = QStringLiteral("文件中没有工作簿");
            return false;
        }
        if (!container.readStream(u"Workbook", &stream, why))
            return false;
    }
    Workbook read;
    if (!XlsBook(stream, limits, why).read(&read))
        return false;
    *book = std::move(read);
    return true;
}

bool ReadXls(const QString &path, Workbook *book, QString *why, const XlsLimits &limits)
{
    QByteArray data;
    // The file size is limited by limits.fileBytes before anything is parsed.
    if (ReadRegularFile(path, limits.fileBytes, &data, why) != FileCheck::Ok)
        return false;
    return ReadXlsData(data, book, why, limits);
}

} // namespace velmora
