// A 2.X timetable workbook, opened as the program opens it. The input is the members of the .xlsx
// package (see WritePackage), so that the fuzzer changes the sheets' cells rather than the ZIP
// checksums, which the .xlsx target covers. A refused workbook must leave the model exactly as it
// was and say why; an opened one must leave a model of the right shape with the file as the
// current file.

#include "support/fuzzsupport.h"

#include "files/opensystem.h"
#include "model/timetablesystem.h"

using namespace velmora;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    const QString path = fuzz::WritePackage(data, size, QStringLiteral("input.vtx"));
    const QString before = fuzz::DumpModel();
    const OpenResult result = OpenSystem(path);
    const QStringList &messages = fuzz::Messages().messages;
    switch (result) {
    case OpenResult::Refused:
        Require(!messages.isEmpty(), "a refused workbook without a message");
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a refused workbook changed the model");
        break;
    case OpenResult::Failed:
        Require(messages.isEmpty(), "a failed open that spoke", messages.join(u'\n'));
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a failed open changed the model");
        break;
    case OpenResult::Opened:
        Require(messages.isEmpty(), "an opened workbook with a message", messages.join(u'\n'));
        Require(Sys().CurFile == path, "an opened workbook is not the current file", Sys().CurFile);
        fuzz::RequireShape("an opened workbook left the model out of shape");
        break;
    }
    return 0;
}
