/*
 * Builds the bytes of a spreadsheet file in memory. Le16, Le32 and LeDouble encode little-endian
 * fields, and BiffRecord frames each record with its type and length. XlsFile turns a Workbook's
 * cells into per-sheet record streams that share one string table. WorkbookStream lays out a
 * globals block naming each sheet with its byte offset, followed by the sheet streams, and
 * CompoundFile wraps the result in sectors with allocation tables and a directory.
 */
#include "support/xlsbytes.h"

#include "platform/sheet/workbook.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace velmora::bench {

namespace {

// The largest data part of one record; SharedStringRecords moves on to a new record when this
// would be exceeded.
constexpr int MaxRecordData = 8224;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FreeSector = 0xFFFFFFFF;
constexpr std::uint32_t NoEntry = 0xFFFFFFFF;
constexpr int MiniSectorSize = 64;
// Streams below MiniCutoff bytes go into the mini stream in MiniSectorSize pieces, while larger
// ones get whole sectors.
constexpr int MiniCutoff = 4096;

// True when every character fits in one byte, so the text can be stored at one byte per character
// rather than two.
bool Narrow(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Narrow mode keeps only the low byte of each character, which is why callers choose wide whenever
// Narrow fails.
QByteArray Chars(const QString &text, qsizetype from, qsizetype count, bool wide)
{
    QByteArray out;
    for (qsizetype i = from; i < from + count; ++i)
        out += wide ? Le16(text[i].unicode()) : QByteArray(1, char(text[i].unicode()));
    return out;
}

// Every stream opens with this record; the kind is 0x0005 for the globals block and 0x0010 for
// each sheet, as WorkbookStream passes them.
QByteArray Bof(unsigned kind)
{
    return BiffRecord(0x0809, Le16(0x0600) + Le16(kind) + Le16(0x0DBB) + Le16(0x07CC) + Le32(0) + Le32(6));
}

// Rounds up: 4097 bytes in 512-byte sectors need 9 sectors, and 0 bytes need none.
int SectorsFor(qsizetype bytes, int sectorSize) { return int((bytes + sectorSize - 1) / sectorSize); }

// A whole number that fits the packed form, and that form.
bool Packed(double value, std::uint32_t *rk)
{
    // Fractions and values outside ±2^29 are refused so that the value times 4 fits in 32 bits; 7
    // becomes 7 × 4 | 2 = 30.
    if (value != std::trunc(value) || value < -(1 << 29) || value >= (1 << 29))
        return false;
    *rk = std::uint32_t(std::int32_t(value) * 4) | 2;
    return true;
}

} // namespace

QByteArray BiffRecord(std::uint16_t type, const QByteArray &data)
{
    // The four-byte head is the type, then the data length, both as 16-bit little-endian values.
    return Le16(type) + Le16(unsigned(data.size())) + data;
}

QByteArray Le16(unsigned value)
{
    char b[2];
    qToLittleEndian<std::uint16_t>(std::uint16_t(value), b);
    return QByteArray(b, 2);
}

QByteArray Le32(std::uint32_t value)
{
    char b[4];
    qToLittleEndian<std::uint32_t>(value, b);
    return QByteArray(b, 4);
}

QByteArray LeDouble(double value)
{
    std::uint64_t bits;
    // The double's bits are copied into an integer first, so the byte order can be fixed like any
    // other 64-bit value.
    std::memcpy(&bits, &value, sizeof bits);
    char b[8];
    qToLittleEndian<std::uint64_t>(bits, b);
    return QByteArray(b, 8);
}

QByteArray BiffString(const QString &text, bool shortCount)
{
    const bool wide = !Narrow(text);
    // With shortCount the length takes a single byte, as used for sheet names. A flag byte
    // follows, 1 for two-byte characters and 0 for one-byte characters.
    const QByteArray count = shortCount ? QByteArray(1, char(text.size())) : Le16(unsigned(text.size()));
    return count + char(wide ? 1 : 0) + Chars(text, 0, text.size(), wide);
}

// Row and column are zero-based here, followed by a fixed 15 for every cell.
QByteArray CellHead(int row, int column) { return Le16(unsigned(row)) + Le16(unsigned(column)) + Le16(15); }

QByteArray SharedStringRecords(const QStringList &texts)
{
    QList<QByteArray> records;
    // The first record opens with two 32-bit counts, each the number of entries in texts; XlsFile
    // passes every text only once.
    QByteArray current = Le32(std::uint32_t(texts.size())) + Le32(std::uint32_t(texts.size()));
    for (const QString &text : texts) {
        const bool wide = !Narrow(text);
        // A string's three-byte head (length and flag) is never split: if it will not fit, the
        // current record is closed first.
        if (current.size() + 3 > MaxRecordData)
            records.append(std::exchange(current, {}));
        current += Le16(unsigned(text.size())) + char(wide ? 1 : 0);
        for (qsizetype done = 0;;) {
            // n is as many characters as the remaining space holds, halved for wide text: 10 bytes
            // left fit 5 wide characters or 10 narrow ones.
            const qsizetype n = std::min<qsizetype>((MaxRecordData - current.size()) / (wide ? 2 : 1), text.size() - done);
            current += Chars(text, done, n, wide);
            done += n;
            if (done == text.size())
                break;
            // The rest of the characters go on in the next record, behind their width.
            records.append(std::exchange(current, {}));
            current += char(wide ? 1 : 0);
        }
    }
    records.append(current);
    // The first part keeps the table's own record type, and each later part goes out under a
    // separate continuation type.
    QByteArray out = BiffRecord(0x00FC, records[0]);
    for (qsizetype i = 1; i < records.size(); ++i)
        out += BiffRecord(0x003C, records[i]);
    return out;
}

QByteArray WorkbookStream(const QList<SheetRecords> &sheets, const QStringList &sharedStrings,
                          const QByteArray &extraGlobals)
{
    QList<QByteArray> boundSheets;
    // The sheets' offsets need the final size of the globals before those records exist, so the
    // size is summed first. It counts the opening record, the extra globals, 4 bytes for the end
    // record and the string table, plus for each sheet a 4-byte head, 6 bytes of offset and flags,
    // and its short-counted name.
    qsizetype globalsSize = Bof(0x0005).size() + extraGlobals.size() + 4;
    if (!sharedStrings.isEmpty())
        globalsSize += SharedStringRecords(sharedStrings).size();
    for (const SheetRecords &sheet : sheets)
        globalsSize += 4 + 6 + BiffString(sheet.name, true).size();
    QByteArray sheetStreams;
    for (const SheetRecords &sheet : sheets) {
        // Each offset is the size of the globals plus all earlier sheet streams: globals of 300
        // bytes and a first sheet of 1,000 bytes put the second sheet at 1,300.
        const auto offset = std::uint32_t(globalsSize + sheetStreams.size());
        boundSheets.append(BiffRecord(0x0085, Le32(offset) + Le16(0) + BiffString(sheet.name, true)));
        sheetStreams += Bof(0x0010) + sheet.records + BiffRecord(0x000A, {});
    }
    QByteArray globals = Bof(0x0005) + extraGlobals;
    for (const QByteArray &b : boundSheets)
        globals += b;
    // The globals order is: opening record, extra globals, sheet entries, string table, then the
    // end record, which matches the sizes summed above.
    if (!sharedStrings.isEmpty())
        globals += SharedStringRecords(sharedStrings);
    globals += BiffRecord(0x000A, {});
    return globals + sheetStreams;
}

QByteArray CompoundFile(const QList<QPair<QString, QByteArray>> &streams, int sectorSize)
{
    // Each allocation-table sector holds sectorSize / 4 entries of 32 bits, so a 512-byte sector
    // holds 128.
    const auto perSector = std::uint32_t(sectorSize / 4);
    // Sectors in this order: the large streams, the mini stream, its allocation table, the
    // directory, the allocation table, and the sectors that list the allocation table's sectors
    // beyond the 109 that the header names.
    QByteArray data;
    std::vector<std::uint32_t> fat;
    // Appends the bytes as consecutive sectors, padding the last one, and links each sector to the
    // next with EndOfChain on the last. It returns the first sector, or EndOfChain for empty
    // bytes, which use no sector.
    auto chain = [&](const QByteArray &bytes) -> std::uint32_t {
        if (bytes.isEmpty())
            return EndOfChain;
        const auto first = std::uint32_t(fat.size());
        const int n = SectorsFor(bytes.size(), sectorSize);
        for (int i = 0; i < n; ++i)
            fat.push_back(i + 1 < n ? first + i + 1 : EndOfChain);
        data += bytes;
        data += QByteArray(qsizetype(n) * sectorSize - bytes.size(), '\0');
        return first;
    };
    struct Placed {
        std::uint32_t start;
        qsizetype size;
    };
    std::vector<Placed> placed;
    QByteArray mini;
    std::vector<std::uint32_t> miniFat;
    for (const auto &[name, bytes] : streams) {
        // Small streams are chained the same way through the mini table in 64-byte pieces; a
        // stream of 0 bytes gets no piece and starts at EndOfChain.
        if (bytes.size() >= MiniCutoff) {
            placed.push_back({chain(bytes), bytes.size()});
            continue;
        }
        const auto first = std::uint32_t(miniFat.size());
        const int n = SectorsFor(bytes.size(), MiniSectorSize);
        for (int i = 0; i < n; ++i)
            miniFat.push_back(i + 1 < n ? first + i + 1 : EndOfChain);
        mini += bytes + QByteArray(qsizetype(n) * MiniSectorSize - bytes.size(), '\0');
        placed.push_back({n ? first : EndOfChain, bytes.size()});
    }
    // The mini stream and its table are then stored like large streams, after all the real large
    // streams.
    const std::uint32_t miniStart = chain(mini);
    QByteArray miniFatBytes;
    for (std::uint32_t e : miniFat)
        miniFatBytes += Le32(e);
    const std::uint32_t miniFatStart = chain(miniFatBytes);

    // Builds one 128-byte directory entry. It holds the UTF-16 name with its terminator, the
    // name's byte length including the terminator, the type, a colour byte, no left sibling, then
    // the right sibling, the child, the start sector and the size.
    auto entry = [](const QString &name, int type, std::uint32_t right, std::uint32_t child, std::uint32_t start,
                    qsizetype size) {
        QByteArray e(128, '\0');
        QByteArray utf16 = Chars(name, 0, name.size(), true) + Le16(0);
        e.replace(0, utf16.size(), utf16);
        e.replace(64, 2, Le16(unsigned(utf16.size())));
        e[66] = char(type);
        e[67] = 1; // black
        e.replace(68, 12, Le32(NoEntry) + Le32(right) + Le32(child));
        e.replace(116, 8, Le32(start) + Le32(std::uint32_t(size)));
        return e;
    };
    // The root's child is entry 1, and each stream entry points right to the entry after it, so
    // the streams form a chain of right siblings. The root's start and size describe the mini
    // stream.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, NoEntry, streams.isEmpty() ? NoEntry : 1, miniStart,
                                 mini.size());
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const std::uint32_t right = i + 1 < streams.size() ? std::uint32_t(i + 2) : NoEntry;
        directory += entry(streams[i].first, 2, right, NoEntry, placed[std::size_t(i)].start, placed[std::size_t(i)].size);
    }
    // Empty entries pad the directory to whole sectors; four entries fill a 512-byte sector.
    while (directory.size() % sectorSize)
        directory += entry({}, 0, NoEntry, NoEntry, 0, 0);
    const std::uint32_t directoryStart = chain(directory);

    const auto base = std::uint32_t(fat.size());
    std::uint32_t fatSectors = 0, difatSectors = 0;
    // The allocation table must also cover its own sectors and the extra list sectors, and both
    // depend on its size, so the counts are repeated until they settle. For 300 sectors of 512
    // bytes, (300 + 127) / 128 = 3, then (303 + 127) / 128 = 3 again, so the loop stops at 3 table
    // sectors and no extra list.
    for (;;) {
        const std::uint32_t needed = (base + fatSectors + difatSectors + perSector - 1) / perSector;
        // The header names the first 109 table sectors; each extra list sector holds perSector − 1
        // more, and its last slot points to the next list sector.
        const std::uint32_t difat = needed > 109 ? (needed - 109 + perSector - 2) / (perSector - 1) : 0;
        if (needed == fatSectors && difat == difatSectors)
            break;
        fatSectors = needed;
        difatSectors = difat;
    }
    std::vector<std::uint32_t> fatList;
    for (std::uint32_t i = 0; i < fatSectors; ++i) {
        fatList.push_back(std::uint32_t(fat.size()));
        // The table's own sectors, and the extra list sectors below, are marked with reserved
        // values instead of being chained.
        fat.push_back(0xFFFFFFFD);
    }
    const auto difatStart = std::uint32_t(fat.size());
    for (std::uint32_t i = 0; i < difatSectors; ++i)
        fat.push_back(0xFFFFFFFC);
    // FreeSector pads the table to fill its last sector.
    fat.resize(std::size_t(fatSectors) * perSector, FreeSector);
    for (std::uint32_t e : fat)
        data += Le32(e);
    for (std::uint32_t d = 0; d < difatSectors; ++d) {
        for (std::uint32_t i = 0; i + 1 < perSector; ++i) {
            // Entry k continues the list after the header's 109; slots past the end hold
            // FreeSector.
            const std::size_t k = 109 + std::size_t(d) * (perSector - 1) + i;
            data += Le32(k < fatList.size() ? fatList[k] : FreeSector);
        }
        data += Le32(d + 1 < difatSectors ? difatStart + d + 1 : EndOfChain);
    }

    // The header records the sector size as a power of two, 9 for 512 and 12 for any other size,
    // along with the table counts, the start sectors, MiniCutoff, and the extra list's start (or
    // EndOfChain when there is none).
    QByteArray header = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0') + Le16(0x3E)
                      + Le16(sectorSize == 512 ? 3 : 4) + Le16(0xFFFE) + Le16(sectorSize == 512 ? 9 : 12) + Le16(6) + QByteArray(10, '\0') + Le32(fatSectors)
                      + Le32(directoryStart) + Le32(0) + Le32(MiniCutoff) + Le32(miniFatStart)
                      + Le32(std::uint32_t(SectorsFor(miniFatBytes.size(), sectorSize)))
                      + Le32(difatSectors ? difatStart : EndOfChain) + Le32(difatSectors);
    // Slots past the last table sector hold FreeSector.
    for (int i = 0; i < 109; ++i)
        header += Le32(std::size_t(i) < fatList.size() ? fatList[std::size_t(i)] : FreeSector);
    // The header fills the place of a whole sector.
    return header + QByteArray(sectorSize - header.size(), '\0') + data;
}

QByteArray XlsFile(const Workbook &book, BooleanCells booleans, int sectorSize)
{
    // strings and index are shared by all sheets, so a text used anywhere is stored once, in order
    // of first use.
    QStringList strings;
    QHash<QString, int> index;
    QList<SheetRecords> sheets;
    for (int s = 0; s < book.sheetCount(); ++s) {
        const Worksheet &sheet = book.sheetAt(s);
        struct Cell {
            int row, column;
            CellValue value;
        };
        std::vector<Cell> cells;
        // Rows and columns arrive 1-based and are stored 0-based; runs are merged only where
        // consecutive visits are adjacent columns of one row.
        sheet.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
            cells.push_back({row - 1, column - 1, value});
        });
        QByteArray records;
        for (std::size_t i = 0; i < cells.size();) {
            const Cell &c = cells[i];
            std::uint32_t rk = 0;
            switch (c.value.type()) {
            case CellValue::Type::Number: {
                // A number that cannot be packed is written as a full 8-byte double.
                if (!Packed(c.value.number(), &rk)) {
                    records += BiffRecord(0x0203, CellHead(c.row, c.column) + LeDouble(c.value.number()));
                    ++i;
                    break;
                }
                // A run of whole numbers in adjacent cells of a row goes into one record.
                std::size_t end = i + 1;
                std::uint32_t next = 0;
                while (end < cells.size() && cells[end].row == c.row && cells[end].column == cells[end - 1].column + 1
                       && cells[end].value.type() == CellValue::Type::Number && Packed(cells[end].value.number(), &next))
                    ++end;
                // A lone packed number gets a record of its own. A run writes the row, the first
                // column, a 15-and-value pair for each cell and the last column: three whole
                // numbers in columns 2 to 4 make 4 + 3 × 6 + 2 = 24 bytes.
                if (end - i == 1) {
                    records += BiffRecord(0x027E, CellHead(c.row, c.column) + Le32(rk));
                } else {
                    QByteArray run = Le16(unsigned(c.row)) + Le16(unsigned(c.column));
                    for (std::size_t k = i; k < end; ++k) {
                        // Packing again here cannot fail, since the scan above stopped at the
                        // first number that did not pack.
                        Packed(cells[k].value.number(), &next);
                        run += Le16(15) + Le32(next);
                    }
                    records += BiffRecord(0x00BD, run + Le16(unsigned(cells[end - 1].column)));
                }
                i = end;
                break;
            }
            case CellValue::Type::Text: {
                auto found = index.find(c.value.text());
                if (found == index.end()) {
                    found = index.insert(c.value.text(), int(strings.size()));
                    strings.append(c.value.text());
                }
                records += BiffRecord(0x00FD, CellHead(c.row, c.column) + Le32(std::uint32_t(*found)));
                ++i;
                break;
            }
            case CellValue::Type::Boolean: {
                const char b = c.value.boolean() ? 1 : 0;
                // With BoolErr the value is followed by a zero byte; otherwise a longer record
                // carries the value twice, once inside its 8-byte result block and again as the
                // last byte.
                if (booleans == BooleanCells::BoolErr) {
                    records += BiffRecord(0x0205, CellHead(c.row, c.column) + b + '\0');
                } else {
                    const QByteArray result = QByteArray("\x01\x00", 2) + b + QByteArray("\x00\x00\x00\xFF\xFF", 5);
                    records += BiffRecord(0x0006, CellHead(c.row, c.column) + result + Le16(0) + Le32(0) + Le16(2)
                                                      + '\x1D' + b);
                }
                ++i;
                break;
            }
            // Empty cells write nothing.
            case CellValue::Type::Empty:
                ++i;
                break;
            }
        }
        sheets.append({sheet.name(), records});
    }
    // The whole book goes into a single stream named Workbook, which takes regular sectors once it
    // reaches MiniCutoff bytes.
    return CompoundFile({{QStringLiteral("Workbook"), WorkbookStream(sheets, strings)}}, sectorSize);
}

} // namespace velmora::bench
