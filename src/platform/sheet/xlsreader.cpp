#include "platform/sheet/xlsreader.h"

#include "platform/sheet/isolated.h"

#include <QDataStream>
#include <QFile>

#include <freexl.h>

#include <cstdint>
#include <vector>

namespace velmora {

namespace {

class XlsHandle {
public:
    ~XlsHandle()
    {
        // The library wants its handle closed even after a failed open.
        if (handle)
            freexl_close(handle);
    }
    const void *handle = nullptr;
};

QString Failure(int rc)
{
    switch (rc) {
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("内存不足");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("文件结构异常，可能被篡改");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("文件中没有工作簿");
    default:
        return QStringLiteral("文件已损坏（错误 %1）").arg(rc);
    }
}

std::uint32_t Le32(const QByteArray &data, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

unsigned Le16(const QByteArray &data, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + at);
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

// The library trusts the name length of each entry of the compound file's directory and reads that
// many bytes from a buffer of one sector: a damaged length makes it read far past the buffer. So
// the directory is walked here first, and a file whose directory cannot be walked or holds a name
// longer than the 64 bytes that an entry has room for is refused before the library sees it.
bool CheckDirectory(const QByteArray &file, QString *why)
{
    constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
    const auto damaged = [why] {
        *why = QStringLiteral("文件结构已损坏");
        return false;
    };
    if (file.size() < 512)
        return damaged();
    const unsigned shift = Le16(file, 0x1E);
    if (shift != 9 && shift != 12)
        return damaged();
    const qsizetype sectorSize = qsizetype(1) << shift;
    const qsizetype sectorCount = (file.size() - 512) / sectorSize + ((file.size() - 512) % sectorSize ? 1 : 0);
    const auto sector = [&](std::uint32_t n) -> qsizetype {
        return n < std::uint64_t(sectorCount) ? qsizetype(n + 1) * sectorSize : -1;
    };
    // A sector cut off by the end of the file reads as zeros here.
    const auto word = [&](qsizetype at) -> std::uint32_t { return at + 4 <= file.size() ? Le32(file, at) : 0; };

    // The sectors of the allocation table: 109 named in the header, the rest in a chain of
    // DIFAT sectors whose last word points to the next.
    const std::uint32_t fatSectors = Le32(file, 0x2C);
    if (fatSectors > std::uint64_t(sectorCount))
        return damaged();
    std::vector<std::uint32_t> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i)
        fatList.push_back(Le32(file, 0x4C + 4 * i));
    std::uint32_t difat = Le32(file, 0x44);
    for (qsizetype hops = 0; fatList.size() < fatSectors; ++hops) {
        const qsizetype at = sector(difat);
        if (at < 0 || hops > sectorCount)
            return damaged();
        for (qsizetype i = 0; i + 1 < sectorSize / 4 && fatList.size() < fatSectors; ++i)
            fatList.push_back(word(at + 4 * i));
        difat = word(at + sectorSize - 4);
    }
    std::vector<std::uint32_t> fat;
    fat.reserve(fatList.size() * std::size_t(sectorSize / 4));
    for (std::uint32_t s : fatList) {
        const qsizetype at = sector(s);
        if (at < 0)
            return damaged();
        for (qsizetype i = 0; i < sectorSize / 4; ++i)
            fat.push_back(word(at + 4 * i));
    }

    std::uint32_t dir = Le32(file, 0x30);
    for (qsizetype hops = 0; dir != EndOfChain; ++hops) {
        const qsizetype at = sector(dir);
        // A directory sector cut off by the end of the file would leave the library's buffer
        // partly unfilled.
        if (at < 0 || at + sectorSize > file.size() || dir >= fat.size() || hops > sectorCount)
            return damaged();
        for (qsizetype entry = at; entry < at + sectorSize; entry += 128)
            if (Le16(file, entry + 64) > 64)
                return damaged();
        dir = fat[dir];
    }
    return true;
}

// Reads the file with the library into book; runs in the child process of RunIsolated.
bool ReadWithLibrary(const QString &path, Workbook *book, QString *why)
{
    XlsHandle xls;
    int rc = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    if (rc != FREEXL_OK) {
        *why = Failure(rc);
        return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        *why = QStringLiteral("文件有密码保护");
        return false;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
        *why = QStringLiteral("文件中没有工作表");
        return false;
    }
    for (unsigned int i = 0; i < sheetCount && i <= 0xFFFF; ++i) {
        const char *utf8 = nullptr;
        if ((rc = freexl_get_worksheet_name(xls.handle, (unsigned short)i, &utf8)) != FREEXL_OK
            || (rc = freexl_select_active_worksheet(xls.handle, (unsigned short)i)) != FREEXL_OK) {
            *why = Failure(rc);
            return false;
        }
        QString error;
        Worksheet *sheet = book->addSheet(QString::fromUtf8(utf8), &error);
        if (!sheet) {
            *why = error;
            return false;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        if ((rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns)) != FREEXL_OK) {
            *why = Failure(rc);
            return false;
        }
        if (rows > unsigned(MaxSheetRows) || columns > MaxSheetColumns) {
            *why = QStringLiteral("工作表“%1”的大小超出范围").arg(sheet->name());
            return false;
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if ((rc = freexl_get_cell_value(xls.handle, r, c, &cell)) != FREEXL_OK) {
                    *why = Failure(rc);
                    return false;
                }
                CellValue value;
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    value = double(cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    value = cell.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (cell.value.text_value)
                        value = QString::fromUtf8(cell.value.text_value);
                    break;
                default:
                    break;
                }
                if (!value.isEmpty())
                    sheet->setValue(int(r) + 1, int(c) + 1, value);
            }
        }
    }
    return true;
}

// The workbook as the child hands it to the program: a flag, then the reason of a failure or the
// sheets, each with its name and its cells.
QByteArray Encode(bool ok, const QString &why, const Workbook &book)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << ok << why << qint32(book.sheetCount());
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet &sheet = book.sheetAt(i);
        out << sheet.name();
        sheet.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
            out << qint32(row) << qint32(column) << qint8(value.type());
            switch (value.type()) {
            case CellValue::Type::Text:
                out << value.text();
                break;
            case CellValue::Type::Number:
                out << value.number();
                break;
            case CellValue::Type::Boolean:
                out << value.boolean();
                break;
            case CellValue::Type::Empty:
                break;
            }
        });
        out << qint32(0); // no row 0: the end of the sheet
    }
    return bytes;
}

bool Decode(const QByteArray &bytes, Workbook *book, QString *why)
{
    QDataStream in(bytes);
    bool ok = false;
    qint32 sheetCount = 0;
    in >> ok >> *why >> sheetCount;
    if (in.status() != QDataStream::Ok) {
        *why = QStringLiteral("读取时出错");
        return false;
    }
    if (!ok)
        return false;
    for (qint32 i = 0; i < sheetCount && in.status() == QDataStream::Ok; ++i) {
        QString name;
        in >> name;
        Worksheet *sheet = book->addSheet(name, why);
        if (!sheet)
            return false;
        for (;;) {
            qint32 row = 0, column = 0;
            qint8 type = 0;
            in >> row;
            if (row == 0 || in.status() != QDataStream::Ok)
                break;
            in >> column >> type;
            CellValue value;
            if (type == qint8(CellValue::Type::Text)) {
                QString text;
                in >> text;
                value = text;
            } else if (type == qint8(CellValue::Type::Number)) {
                double number = 0;
                in >> number;
                value = number;
            } else if (type == qint8(CellValue::Type::Boolean)) {
                bool b = false;
                in >> b;
                value = b;
            }
            sheet->setValue(row, column, value);
        }
    }
    if (in.status() != QDataStream::Ok) {
        *why = QStringLiteral("读取时出错");
        return false;
    }
    return true;
}

// The library has faults that a damaged file can reach: it reads past its buffers where a length
// in the file says so, and such a read can crash the program. So it runs in a child process, and
// a child that dies or hangs means a damaged file.
constexpr int LibraryTimeoutMs = 60000;

} // namespace

bool ReadXls(const QString &path, Workbook *book, QString *why)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *why = file.errorString();
            return false;
        }
        if (!CheckDirectory(file.readAll(), why))
            return false;
    }
    QByteArray result;
    QString failure;
    const bool ran = RunIsolated(
        [&path] {
            Workbook read;
            QString reason;
            const bool ok = ReadWithLibrary(path, &read, &reason);
            return Encode(ok, reason, read);
        },
        LibraryTimeoutMs, &result, &failure);
    if (!ran) {
        *why = QStringLiteral("文件已损坏（%1）").arg(failure);
        return false;
    }
    return Decode(result, book, why);
}

} // namespace velmora
