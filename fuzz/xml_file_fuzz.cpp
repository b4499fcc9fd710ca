// Arbitrary bytes as a 3.X timetable file, opened as the program opens it. A refused file must
// leave the model exactly as it was and say why; an opened one must leave a model of the right
// shape with the file as the current file.

#include "support/fuzzsupport.h"

#include "files/opensystem.h"
#include "model/timetablesystem.h"

using namespace velmora;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    const QString path = fuzz::WriteInput(data, size, QStringLiteral("input.xml"));
    const QString before = fuzz::DumpModel();
    const OpenResult result = OpenSystem(path);
    const QStringList &messages = fuzz::Messages().messages;
    switch (result) {
    case OpenResult::Refused:
        Require(messages.size() == 1, "a refused file without exactly one message", messages.join(u'\n'));
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a refused file changed the model");
        break;
    case OpenResult::Failed:
        Require(messages.isEmpty(), "a failed open that spoke", messages.join(u'\n'));
        fuzz::RequireSameModel(before, fuzz::DumpModel(), "a failed open changed the model");
        break;
    case OpenResult::Opened:
        Require(messages.isEmpty(), "an opened file with a message", messages.join(u'\n'));
        Require(Sys().CurFile == path, "an opened file is not the current file", Sys().CurFile);
        fuzz::RequireShape("an opened file left the model out of shape");
        break;
    }
    return 0;
}
