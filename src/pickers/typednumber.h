#pragma once

#include <QString>

#include <optional>

// Numbers typed into the dialogs' boxes. The number at the start of the text counts, blanks removed
// first ("12abc" is 12, " 1 2 " is 12); a box with nothing in it is 0. A text that gives no number
// the field can hold is refused rather than stored as something else.

namespace velmora {

// A count from 0 to 32767 typed into a box: a fraction goes to the nearest whole number (a half to
// the even one, "2.5" 2, "3.5" 4) when fractions is Rounded and is refused when it is Refused.
// Nothing when the text begins with no number or the number lies outside that range.
enum class Fractions { Rounded, Refused };
std::optional<qint16> TypedCount(const QString &text, Fractions fractions);

// The message for a refused count: the field as named ("“能同时上课的班数”"), with the range it takes.
QString TypedCountMessage(const QString &field);

// The field of a class subject's hours of one lesson kind, as the messages name it: “语文”的“正课”课时.
QString KindHoursField(const QString &subject, const QString &kind);

} // namespace velmora
