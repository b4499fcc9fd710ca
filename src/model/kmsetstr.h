#pragma once

#include <QString>

// The text form of one class subject row, as the one-subject dialog takes and gives it: fields
// joined by ",": class index, row index, subject, teacher, room, special requirement, then the
// hours of every lesson kind in the order of KeXZNames.

namespace velmora {

// Where the fields stand in the row text.
inline constexpr int kKmsetSubjectField = 2;
inline constexpr int kKmsetTeacherField = 3;
inline constexpr int kKmsetRoomField = 4;
inline constexpr int kKmsetTsField = 5;
inline constexpr int kKmsetFirstHoursField = 6;

// The hours that an hours field gives: "" is 0; a text that is no whole number from 0 to 32767 keeps
// the hours held before.
qint16 ReadKmsetHours(const QString &text, qint16 old);

// The row's text; for a negative or missing row the text of commas only (one field per lesson kind
// plus six).
QString KmsetToStr(int banX, int kmX);

// Writes a row text into row kmX of class banX (kmX -1: the class's row of the text's subject,
// added when missing) and returns the row. Returns 0 and changes nothing when the subject field is
// blank, the class does not exist or the subject cannot be a class subject.
int StrtoKmset(int banX, int kmX, const QString &strX);

} // namespace velmora
