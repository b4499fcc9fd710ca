#include "files/savesystem.h"

#include "files/kbxlsfile.h"
#include "files/xmlfile.h"
#include "platform/services.h"

#include <exception>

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

bool SaveSystemReported(const QString &FileName)
{
    bool saved = false;
    QString why;
    try {
        saved = SaveSystem(FileName, &why);
    } catch (const std::exception &) {
        saved = false;
    }
    if (!saved) {
        const QString failed = QStringLiteral("未知原因导致操作失败!");
        prompter().showMessage(why.isEmpty() ? failed : failed + u'\n' + why);
    }
    return saved;
}

} // namespace velmora
