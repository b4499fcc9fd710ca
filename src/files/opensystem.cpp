#include "files/opensystem.h"

#include "files/kbxlsfile.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"

namespace velmora {

OpenResult OpenSystem(const QString &FileName)
{
    if (IsXmlFileName(FileName))
        return OpenXML(FileName);
    return OpenKbXls(FileName);
}

} // namespace velmora
