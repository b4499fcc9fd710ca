#include "files/opensystem.h"

#include "files/kbxlsfile.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"

namespace velmora {

OpenResult OpenSystem(const QString &FileName)
{
    return IsXmlFileName(FileName) ? OpenXML(FileName) : OpenKbXls(FileName);
}

} // namespace velmora
