#include "files/opensystem.h"

#include "files/savesystem.h"
#include "files/xmlfile.h"

namespace velmora {

OpenResult OpenSystem(const QString &FileName)
{
    if (IsXmlFileName(FileName))
        return OpenXML(FileName);
    // The 2.X workbook reader is not part of the program yet.
    return OpenResult::Failed;
}

} // namespace velmora
