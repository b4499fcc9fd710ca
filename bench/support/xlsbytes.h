#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace velmora {
class Workbook;
}

// Legacy .xls files (BIFF8 records in an OLE2 compound file) made in memory, for the tests and
// benchmarks of the .xls reader: whole files from a workbook's values, and the pieces to build
// unusual or damaged ones by hand.

namespace velmora::bench {

// One record: its type, its length, its data.
QByteArray BiffRecord(std::uint16_t type, const QByteArray &data);
QByteArray Le16(unsigned value);
QByteArray Le32(std::uint32_t value);
QByteArray LeDouble(double value);
// A text as the format keeps it: the character count (8-bit when shortCount), an option byte and
// the characters, 8-bit when every one fits.
QByteArray BiffString(const QString &text, bool shortCount = false);
// The record head of a cell: row, column (both 0-based) and format index 15.
QByteArray CellHead(int row, int column);

// The workbook stream: the globals (BOF, a BOUNDSHEET per sheet, the shared strings, EOF), then
// each sheet as BOF, its records as given, EOF.
struct SheetRecords {
    QString name;
    QByteArray records;
};
QByteArray WorkbookStream(const QList<SheetRecords> &sheets, const QStringList &sharedStrings = {},
                          const QByteArray &extraGlobals = {});

// The records of an SST holding the texts, split into CONTINUE records where they exceed the
// largest record, as the spreadsheet programs split them.
QByteArray SharedStringRecords(const QStringList &texts);

// A compound file holding the streams in its root storage; streams shorter than 4096 bytes go to
// the mini stream, as the format asks. Sectors of 512 bytes (version 3) or 4096 (version 4).
QByteArray CompoundFile(const QList<QPair<QString, QByteArray>> &streams, int sectorSize = 512);

// How logical values are written: as BOOLERR records (as Excel and xlwt write them), or as
// formulas TRUE() / FALSE() with their kept result (as LibreOffice writes them).
enum class BooleanCells { BoolErr, Formula };

// A whole .xls file of the workbook's values: texts as shared strings, whole numbers packed (runs
// of them in one record), other numbers as doubles.
QByteArray XlsFile(const Workbook &book, BooleanCells booleans = BooleanCells::BoolErr, int sectorSize = 512);

} // namespace velmora::bench
