// A configuration workbook, imported as the File menu's 导入设置 imports it. The input is the
// members of the .xlsx package (see WritePackage), so that the fuzzer changes the sheets' cells
// rather than the ZIP checksums. A refused workbook must leave the model exactly as it was and say
// why; one that fails must leave it as it was and give the reason for the caller's message; an
// imported one must leave a model of the right shape with no file current.

#include "support/fuzzsupport.h"

#include "files/configworkbook.h"
#include "model/timetablesystem.h"

using namespace velmora;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    Sys().CurFile = QStringLiteral("/school/current.xml");
    const QString path = fuzz::WritePackage(data, size, QStringLiteral("input.xlsx"));
    const QString before = fuzz::DumpModel();
    QString why;
    const OpenResult result = InPutSet(path, &why);
    const QStringList &messages = fuzz::Messages().messages;
    switch (result) {
    case OpenResult::Refused:
        Require(messages.size() == 1, "a refused workbook without its one message", messages.join(u'\n'));
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a refused workbook changed the model");
        break;
    case OpenResult::Failed:
        Require(messages.isEmpty(), "a failed import that spoke", messages.join(u'\n'));
        Require(!why.isEmpty(), "a failed import without a reason");
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a failed import changed the model");
        break;
    case OpenResult::Opened:
        Require(messages.isEmpty(), "an imported workbook with a message", messages.join(u'\n'));
        Require(Sys().CurFile.isEmpty(), "a file is current after an import", Sys().CurFile);
        fuzz::RequireShape("an imported workbook left the model out of shape");
        break;
    }
    return 0;
}
