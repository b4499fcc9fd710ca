/*
 * Finds why the system in memory cannot be kept, trying unwritable characters first, then the 3.X
 * file's size, then the workbook's texts.
 */
#include "files/textcosts.h"

#include "files/kbxlsfile.h"
#include "files/textchars.h"
#include "files/xmlfile.h"
#include "platform/regularfile.h"
#include "platform/sheet/workbookreader.h"

namespace velmora {

TextsRefusal SystemTextsRefusal()
{
    if (const UnwritableText unwritable = FindUnwritableText(); !unwritable.isEmpty())
        return {true, unwritable.describe()};
    // Passing the cap lets the count stop early, just past it.
    if (XmlFileBytes(kMaxXmlFileBytes) > kMaxXmlFileBytes)
        return {false, QStringLiteral("文件将多于 %1，不能存为3.X版课表文件").arg(SizeText(kMaxXmlFileBytes))};
    return {false, KbXlsTextsTooLarge(KbXlsTextCosts(MaxWorkbookTextChars))};
}

} // namespace velmora
