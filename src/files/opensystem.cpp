#include "files/opensystem.h"

#include "files/kbxlsfile.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"
#include "model/timetablesystem.h"

namespace velmora {

OpenResult OpenSystem(const QString &FileName)
{
    // A file read, or a read that stopped half-way with an exception, leaves another system.
    struct NewGeneration {
        bool replaced = true;
        ~NewGeneration()
        {
            if (replaced)
                ++Sys().generation;
        }
    } generation;
    const OpenResult result = IsXmlFileName(FileName) ? OpenXML(FileName) : OpenKbXls(FileName);
    generation.replaced = result == OpenResult::Opened;
    return result;
}

} // namespace velmora
