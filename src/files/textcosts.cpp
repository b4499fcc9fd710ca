#include "files/textcosts.h"

#include "files/kbxlsfile.h"
#include "files/xmlfile.h"
#include "platform/regularfile.h"
#include "platform/sheet/workbookreader.h"

namespace velmora {

QString SystemTextsTooLarge()
{
    if (XmlFileBytes(kMaxXmlFileBytes) > kMaxXmlFileBytes)
        return QStringLiteral("文件将多于 %1，不能存为3.X版课表文件").arg(SizeText(kMaxXmlFileBytes));
    return KbXlsTextsTooLarge(KbXlsTextCosts(MaxWorkbookTextChars));
}

} // namespace velmora
