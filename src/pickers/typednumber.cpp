#include "pickers/typednumber.h"

#include <cmath>

namespace velmora {

namespace {

// The number at the start of the text, blanks removed first: sign, digits, fraction, exponent.
QString numberAtStart(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    int i = 0;
    const auto digits = [&] {
        const int start = i;
        while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            ++i;
        // True only when at least one digit was consumed, so a lone sign or "." yields no number.
        return i > start;
    };
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool any = digits();
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return QString();
    const int mantissaEnd = i;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        // An "e" with no digits after it is not part of the number: "12e+" reads as "12".
        if (!digits())
            i = mantissaEnd;
    }
    return t.left(i);
}

} // namespace

std::optional<qint16> TypedCount(const QString &text, Fractions fractions)
{
    // Checked before parsing, so blank text is 0 in both modes.
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const double value = numberAtStart(text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // "-0.4" with Rounded gives -0.0, which passes the range check below and is stored as 0.
    const double whole = std::nearbyint(value); // the default rounding sends halves to even
    if (fractions == Fractions::Refused && whole != value)
        return std::nullopt;
    // "32767.4" with Rounded becomes 32767 and is accepted; "32768" and "-1" are refused.
    if (whole < 0 || whole > 32767)
        return std::nullopt;
    return static_cast<qint16>(whole);
}

QString TypedCountMessage(const QString &field)
{
    return field + QStringLiteral("必须填写0到32767之间的整数！");
}

QString KindHoursField(const QString &subject, const QString &kind)
{
    return QStringLiteral("“%1”的“%2”课时").arg(subject, kind);
}

} // namespace velmora
