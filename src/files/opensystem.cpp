#include "files/opensystem.h"

#include "files/kbxlsfile.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"
#include "platform/services.h"

namespace velmora {

OpenResult OpenSystem(const QString &FileName)
{
    try {
        return IsXmlFileName(FileName) ? OpenXML(FileName) : OpenKbXls(FileName);
    } catch (...) {
        // The progress window closes as on every other way out.
        progress().end();
        throw;
    }
}

} // namespace velmora
