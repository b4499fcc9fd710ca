#pragma once

#include <QString>

// The text form of one class subject row, as the one-subject dialog takes and gives it: fields
// joined by ",": class index, row index, subject, teacher, room, special requirement, then the
// hours of every lesson kind in the order of KeXZNames.

namespace velmora {

// The row's text; for a negative or missing row the text of commas only (one field per lesson kind
// plus six).
QString KmsetToStr(int banX, int kmX);

// Writes a row text into row kmX of class banX (kmX -1: the class's row of the text's subject,
// added when missing) and returns the row. Returns 0 and changes nothing when the subject field is
// blank, the class does not exist or the subject cannot be a class subject.
int StrtoKmset(int banX, int kmX, const QString &strX);

} // namespace velmora
