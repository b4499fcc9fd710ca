#pragma once

#include <QString>

// What the texts of a system cost in each of its files, taken from the system itself once it is in
// memory: the characters that neither file can hold (FindUnwritableText), the bytes of its 3.X file
// (XmlFileBytes), the characters of text in the cells of its workbook and whether each fits its
// cell (KbXlsTextCosts), each counted as its writer writes it, each in a pass over the model. The
// readers, the import and the new-timetable wizard keep a system only when both files hold it
// whole, and each writer writes one only when its own file does, so that every system kept saves
// in both formats and opens again.

namespace velmora {

// A reader's refusal of such a system; the reason stands on a second line.
inline const QString kTextsTooLargeToOpen = QStringLiteral("课表中的文字太多或太长，不能打开。");
inline const QString kTextsUnwritableToOpen = QStringLiteral("课表中的文字含有课表文件不能保存的字符，不能打开。");

// Why the system in memory could not be written whole in both formats.
struct TextsRefusal {
    // A text holds a character that the files cannot hold; else the texts are too many or too long.
    bool unwritable = false;
    // In words for the user: "教师“张三”的“姓名”含有XML文件不能保存的字符（U+001F）", "文件将多于
    // 128 MB，不能存为3.X版课表文件"; "" when the system can be written.
    QString reason;

    bool isEmpty() const { return reason.isEmpty(); }
    // The first line of a reader's refusal.
    const QString &toOpen() const { return unwritable ? kTextsUnwritableToOpen : kTextsTooLargeToOpen; }
};
TextsRefusal SystemTextsRefusal();

} // namespace velmora
