#include "files/savesystem.h"

#include "files/xmlfile.h"

namespace velmora {

bool IsXmlFileName(const QString &FileName)
{
    return FileName.right(4).toUpper() == QLatin1String(".XML");
}

bool SaveSystem(const QString &FileName)
{
    if (IsXmlFileName(FileName))
        return CloseXML(FileName);
    // The 2.X workbook writer is not part of the program yet.
    return false;
}

} // namespace velmora
