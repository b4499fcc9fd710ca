#pragma once

#include <QString>

#include <variant>

namespace velmora {

// What one spreadsheet cell holds: nothing, a text, a number or a logical value. Formulas are
// never stored; a formula cell read from a file holds the result that the file kept for it.
class CellValue {
public:
    enum class Type { Empty, Text, Number, Boolean };

    CellValue() = default;
    CellValue(const QString &text) : v_(text) {}
    CellValue(const char *utf8) : v_(QString::fromUtf8(utf8)) {}
    CellValue(double number) : v_(number) {}
    CellValue(int number) : v_(double(number)) {}
    CellValue(bool value) : v_(value) {}

    Type type() const { return Type(v_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }

    // The value as the spreadsheet program's automation hands it over as text: "" for an empty
    // cell, "TRUE" / "FALSE", a whole number without decimals ("5"), any other number in its
    // shortest exact decimal form ("0.1", "1.5E+20").
    QString text() const;
    // The number of a number cell; 0 for every other kind.
    double number() const;
    // The value of a logical cell; false for every other kind.
    bool boolean() const;

    bool operator==(const CellValue &) const = default;

private:
    std::variant<std::monostate, QString, double, bool> v_;
};

} // namespace velmora
