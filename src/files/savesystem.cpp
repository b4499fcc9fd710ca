#include "files/savesystem.h"

#include "files/kbxlsfile.h"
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
    return SaveKbXls(FileName);
}

} // namespace velmora
