#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The characters that a text of a timetable system may hold: those that both of its files write
// whole. Both are XML documents (the 3.X file, and the parts of a workbook), and XML carries in no
// form the control characters other than tab, line feed and carriage return, a half of a surrogate
// pair standing alone, or U+FFFE and U+FFFF: a workbook would drop or cut them, or write another
// character. Every reader refuses a system whose texts hold one, and both writers refuse to write it.

namespace velmora {

// Whether the text holds a character that the files cannot hold; the first one's code in *code.
bool FindUnwritableChar(QStringView text, char32_t *code);

// The first text of the system in memory, in the order of its 3.X file, that holds such a character.
struct UnwritableText {
    QString record; // what the text belongs to: "教师“张三”", "班“一年级一班”课表的第3格"
    QString field;  // its field, as the 3.X file names it: "姓名"
    char32_t code = 0;

    bool isEmpty() const { return field.isEmpty(); }
    // "教师“张三”的“姓名”含有XML文件不能保存的字符（U+001F）", with what cannot be shown of the
    // record as a replacement mark.
    QString describe() const;
};
UnwritableText FindUnwritableText();

// Whether XML text, as it stands in the file, holds a character reference that the parser turns
// into U+0000: "&#0;", "&#x00;", or one whose digits run past 32 bits and wrap round to 0, as the
// parser reads them. That character ends the text it stands in for every reader of the document,
// so it cannot be found in the text that was read. Comments, CDATA sections, processing
// instructions and declarations keep "&" as it stands and are passed over. (A NUL byte as it is
// ends the document for the parser, which then finds it broken.)
bool HoldsNulReference(QByteArrayView xml);

} // namespace velmora
