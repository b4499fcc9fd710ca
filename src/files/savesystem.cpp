/*
 * Chooses the format by the name's last four characters, case ignored, and hands the save to that
 * format's writer.
 */
#include "files/savesystem.h"

#include "files/kbxlsfile.h"
#include "files/xmlfile.h"

namespace velmora {

bool IsXmlFileName(const QString &FileName)
{
    return FileName.right(4).toUpper() == QLatin1String(".XML");
}

bool SaveSystem(const QString &FileName, QString *why)
{
    if (IsXmlFileName(FileName))
        return CloseXML(FileName, why);
    return SaveKbXls(FileName, why);
}

} // namespace velmora
