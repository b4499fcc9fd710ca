#pragma once

#include "platform/sheet/cellvalue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The conversions that the timetable files apply to the texts they read. A number is a decimal
// with an optional sign and fraction, blanks allowed around it; a fraction goes to the nearest
// integer, a half to the even neighbour. A text that does not convert (an empty one included)
// gives no value, and the reader leaves its target as it was.

namespace velmora {

std::optional<qint16> ToInt16(QStringView text);
std::optional<qint32> ToInt32(QStringView text);
// A workbook cell's value as a whole number: an empty cell 0, TRUE -1 and FALSE 0, a number cell
// rounded (a half to the even neighbour), a text cell as the conversions above read it. Nothing
// when the value does not convert or does not fit.
std::optional<qint16> CellToInt16(const CellValue &v);
std::optional<qint32> CellToInt32(const CellValue &v);
// "True" / "False" in any letter case, or a number: 0 false, any other true.
std::optional<bool> ToBool(QStringView text);

// The fields of a list text split at separator: an empty text has none, a trailing separator gives
// a last field "". Only the first maxFields are made; a reader that uses no more than those never
// spends memory on the rest of a hostile text.
QStringList FieldsOf(QStringView text, QChar separator, qsizetype maxFields);
// The same fields as views into text.
QList<QStringView> FieldViews(QStringView text, QChar separator, qsizetype maxFields);
// How many fields the text splits into, without making them.
qsizetype FieldCount(QStringView text, QChar separator);

// The texts the writer stores: decimal integers and the words True / False.
QString IntText(int value);
// The length of IntText(value), without making it.
qsizetype DecimalSize(int value);
QString BoolText(bool value);

} // namespace velmora
