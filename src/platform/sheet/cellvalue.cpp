#include "platform/sheet/cellvalue.h"

#include <QLocale>

#include <cmath>

namespace velmora {

namespace {

QString NumberText(double d)
{
    // Whole numbers up to 15 digits print as integers, the way the spreadsheet program shows them;
    // beyond that the exponent form is shorter and just as exact.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest).toUpper();
}

} // namespace

QString CellValue::text() const
{
    switch (type()) {
    case Type::Empty:
        return {};
    case Type::Text:
        return std::get<QString>(v_);
    case Type::Number:
        return NumberText(std::get<double>(v_));
    case Type::Boolean:
        return std::get<bool>(v_) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    return {};
}

double CellValue::number() const
{
    return type() == Type::Number ? std::get<double>(v_) : 0.0;
}

bool CellValue::boolean() const
{
    return type() == Type::Boolean && std::get<bool>(v_);
}

} // namespace velmora
