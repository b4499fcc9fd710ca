#include "files/valueconvert.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// A decimal number read exactly in one pass over its characters, however many there are:
// [blanks][sign]digits[.digits][blanks] or [sign].digits. Exponents, thousands separators, "inf"
// and "nan" are not numbers here. What the conversions need of it: its sign, whether it is 0, and
// its magnitude rounded to a whole number (a half to the even neighbour), unless that has more
// digits than any whole number the files hold.
struct Decimal {
    bool negative = false;
    bool nonZero = false;  // some digit is not 0
    bool tooLarge = false; // more than 18 digits before the point, leading zeros not counted
    qint64 rounded = 0;    // the rounded magnitude, when not tooLarge
};

std::optional<Decimal> decimalOf(QStringView text)
{
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    auto digitAt = [&](qsizetype i) { return i < n && t[i] >= u'0' && t[i] <= u'9' ? t[i].unicode() - u'0' : -1; };
    Decimal d;
    qsizetype i = 0;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        d.negative = t[i++] == u'-';
    qsizetype digits = 0, significant = 0;
    for (int digit; (digit = digitAt(i)) >= 0; ++i, ++digits) {
        if (digit == 0 && significant == 0)
            continue;
        d.nonZero = true;
        if (++significant > 18)
            d.tooLarge = true;
        else
            d.rounded = d.rounded * 10 + digit;
    }
    // The fraction rounds by its first digit; a first digit 5 rounds up when a digit other than 0
    // follows it, and to the even neighbour when none does.
    int firstFractionDigit = 0;
    bool moreAfterFirst = false;
    if (i < n && t[i] == u'.') {
        ++i;
        for (int digit, k = 0; (digit = digitAt(i)) >= 0; ++i, ++digits, ++k) {
            if (digit == 0)
                continue;
            d.nonZero = true;
            if (k == 0)
                firstFractionDigit = digit;
            else
                moreAfterFirst = true;
        }
    }
    if (digits == 0 || i != n)
        return std::nullopt;
    const bool up = firstFractionDigit > 5 || (firstFractionDigit == 5 && (moreAfterFirst || d.rounded % 2 == 1));
    if (up && !d.tooLarge)
        ++d.rounded;
    return d;
}

template <typename Int>
std::optional<Int> toInteger(QStringView text)
{
    const std::optional<Decimal> d = decimalOf(text);
    if (!d || d->tooLarge)
        return std::nullopt;
    const qint64 value = d->negative ? -d->rounded : d->rounded;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(value);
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
    const std::optional<Decimal> d = decimalOf(t);
    if (!d)
        return std::nullopt;
    return d->nonZero;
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

qsizetype DecimalSize(int value)
{
    qsizetype n = value < 0 ? 2 : 1;
    for (unsigned u = value < 0 ? 0u - unsigned(value) : unsigned(value); u >= 10; u /= 10)
        ++n;
    return n;
}

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace velmora
