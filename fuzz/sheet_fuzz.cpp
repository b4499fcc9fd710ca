// Arbitrary bytes as a spreadsheet file: the reader either refuses the file with a reason and
// leaves the caller's workbook as it was, or gives a workbook that keeps the spreadsheet's rules.
// Built three times: the input as an .xlsx file, as an .xls file (the reader goes by content; the
// seeds differ), and as the members of an .xlsx package (VELMORA_FUZZ_PACKAGE), which reaches the
// XML of the parts past the checksums of the ZIP layer.

#include "support/fuzzsupport.h"

#include "platform/sheet/workbookreader.h"

using namespace velmora;
using velmora::fuzz::Require;

namespace {

void RequireSoundWorkbook(const Workbook &book)
{
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet &sheet = book.sheetAt(i);
        Require(Workbook::isValidSheetName(sheet.name()), "a sheet name that the workbook forbids", sheet.name());
        Require(book.indexOf(sheet.name()) == i, "two sheets of the same name", sheet.name());
        sheet.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
            if (row < 1 || row > MaxSheetRows || column < 1 || column > MaxSheetColumns)
                fuzz::Fail("a cell outside the sheet", QStringLiteral("%1:%2").arg(row).arg(column));
            Require(!value.isEmpty(), "an empty cell kept as a value");
        });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
#ifdef VELMORA_FUZZ_PACKAGE
    const QString path = fuzz::WritePackage(data, size, QStringLiteral(VELMORA_FUZZ_INPUT_NAME));
#else
    const QString path = fuzz::WriteInput(data, size, QStringLiteral(VELMORA_FUZZ_INPUT_NAME));
#endif
    Workbook book;
    book.addSheet(QStringLiteral("before"))->setValue(1, 1, QStringLiteral("kept"));
    QString error;
    if (!ReadWorkbook(path, &book, &error)) {
        Require(!error.isEmpty(), "a refused workbook without a reason");
        Require(book.sheetCount() == 1 && book.sheetAt(0).name() == QLatin1String("before")
                    && book.sheetAt(0).text(1, 1) == QLatin1String("kept")
                    && book.sheetAt(0).usedRange() == CellRange::parse(u"A1"),
                "a refused workbook changed the caller's workbook", error);
        return 0;
    }
    RequireSoundWorkbook(book);
    return 0;
}
