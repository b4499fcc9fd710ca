#include "platform/sheet/xlsreader.h"

#include <QFile>

#include <freexl.h>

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

} // namespace

bool ReadXls(const QString &path, Workbook *book, QString *why)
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

} // namespace velmora
