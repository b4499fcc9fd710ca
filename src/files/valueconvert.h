#pragma once

#include <QString>

#include <optional>

// The conversions that the timetable files apply to the texts they read. A number is a decimal
// with an optional sign and fraction, blanks allowed around it; a fraction goes to the nearest
// integer, a half to the even neighbour. A text that does not convert (an empty one included)
// gives no value, and the reader leaves its target as it was.

namespace velmora {

std::optional<qint16> ToInt16(QStringView text);
std::optional<qint32> ToInt32(QStringView text);
// "True" / "False" in any letter case, or a number: 0 false, any other true.
std::optional<bool> ToBool(QStringView text);

// The texts the writer stores: decimal integers and the words True / False.
QString IntText(int value);
QString BoolText(bool value);

} // namespace velmora
