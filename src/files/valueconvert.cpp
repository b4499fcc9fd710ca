#include "files/valueconvert.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The number a text holds, unrounded: [blanks][sign]digits[.digits][blanks] or [sign].digits.
// Exponents, thousands separators, "inf" and "nan" are not numbers here.
std::optional<double> decimalValue(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != t.size())
        return std::nullopt;
    bool ok = false;
    const double value = t.toString().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// A whole number of at most 18 digits with an optional sign, blanks allowed around it: the form of
// almost every number in a file, read without building a text for the double conversion.
std::optional<qint64> wholeValue(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    if (i == t.size() || t.size() - i > 18)
        return std::nullopt;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        value = value * 10 + (t[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

template <typename Int>
std::optional<Int> toInteger(QStringView text)
{
    if (const std::optional<qint64> whole = wholeValue(text)) {
        if (*whole < std::numeric_limits<Int>::min() || *whole > std::numeric_limits<Int>::max())
            return std::nullopt;
        return static_cast<Int>(*whole);
    }
    const std::optional<double> value = decimalValue(text);
    if (!value)
        return std::nullopt;
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

template <typename Int>
std::optional<Int> cellInteger(const CellValue &v)
{
    switch (v.type()) {
    case CellValue::Type::Empty: return Int(0);
    case CellValue::Type::Boolean: return Int(v.boolean() ? -1 : 0);
    case CellValue::Type::Text: return toInteger<Int>(v.text());
    case CellValue::Type::Number: {
        // The default rounding mode takes halves to the even neighbour.
        const double rounded = std::nearbyint(v.number());
        if (!std::isfinite(rounded) || rounded < std::numeric_limits<Int>::min()
            || rounded > std::numeric_limits<Int>::max())
            return std::nullopt;
        return Int(rounded);
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<qint16> ToInt16(QStringView text) { return toInteger<qint16>(text); }

std::optional<qint32> ToInt32(QStringView text) { return toInteger<qint32>(text); }

std::optional<qint16> CellToInt16(const CellValue &v) { return cellInteger<qint16>(v); }

std::optional<qint32> CellToInt32(const CellValue &v) { return cellInteger<qint32>(v); }

std::optional<bool> ToBool(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = decimalValue(t);
    if (!value)
        return std::nullopt;
    return *value != 0.0;
}

QList<QStringView> FieldViews(QStringView text, QChar separator, qsizetype maxFields)
{
    QList<QStringView> fields;
    if (text.isEmpty())
        return fields;
    qsizetype from = 0;
    while (fields.size() < maxFields) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            fields.append(text.mid(from));
            break;
        }
        fields.append(text.mid(from, at - from));
        from = at + 1;
    }
    return fields;
}

QStringList FieldsOf(QStringView text, QChar separator, qsizetype maxFields)
{
    QStringList fields;
    for (QStringView field : FieldViews(text, separator, maxFields))
        fields.append(field.toString());
    return fields;
}

qsizetype FieldCount(QStringView text, QChar separator)
{
    return text.isEmpty() ? 0 : text.count(separator) + 1;
}

QString IntText(int value) { return QString::number(value); }

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace velmora
