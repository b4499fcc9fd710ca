#pragma once

#include <QString>

// What the texts of a system cost in each of its files, taken from the system itself once it is in
// memory: the bytes of its 3.X file (XmlFileBytes), the characters of text in the cells of its
// workbook and whether each fits its cell (KbXlsTextCosts), each counted as its writer writes it, in
// one pass over the model. The readers, the import and the new-timetable wizard keep a system only
// when both files fit, and each writer writes one only when its own file fits, so that every system
// kept saves in both formats and opens again.

namespace velmora {

// A reader's refusal of such a system; the reason stands on a second line.
inline const QString kTextsTooLargeToOpen = QStringLiteral("课表中的文字太多或太长，不能打开。");

// Why the system in memory could not be written in both formats, in words for the user
// ("文件将多于 128 MB，不能存为3.X版课表文件"); "" when it can.
QString SystemTextsTooLarge();

} // namespace velmora
