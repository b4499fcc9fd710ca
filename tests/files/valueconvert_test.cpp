/*
 * Checks the conversions that turn texts into 16-bit and 32-bit integers and booleans, and the
 * texts written for them. ToInt16 and ToInt32 return an empty optional for any text that is not a
 * plain decimal number in their range. ToBool takes the two words in any case, or any such number.
 * IntText and BoolText must make texts these readers take back unchanged.
 */
#include "files/valueconvert.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;

// Halves round to the even neighbour ("2.5" is 2, "3.5" is 4), while "2.51" is 3. "32767.5" would
// round to 32768, one past the top of qint16, so it is refused. Blanks are allowed around the
// number but not inside it ("1 2"). Exponents, thousands separators, "inf" and "nan" are all
// refused.
TEST(ValueConvert, IntegersRoundHalvesToEvenAndRefuseWhatIsNoNumber)
{
    struct Case {
        const char *text;
        std::optional<qint16> value;
    } cases[] = {
        {"0", 0}, {"17", 17}, {"-1", -1}, {"+5", 5}, {" 4 ", 4}, {"\t12", 12},
        {"3.5", 4}, {"2.5", 2}, {"-2.5", -2}, {"2.51", 3}, {".5", 0}, {"1.", 1},
        {"32767", 32767}, {"-32768", -32768}, {"32767.5", std::nullopt}, {"32768", std::nullopt},
        {"", std::nullopt}, {" ", std::nullopt}, {"a", std::nullopt}, {"4a", std::nullopt},
        {"1e2", std::nullopt}, {"1,000", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToInt16(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

// A number is read exactly, digit by digit, however long its text: a half is a half whatever the
// digits after it, and leading zeros or a long fraction never make a number out of range.
TEST(ValueConvert, LongNumbersAreReadExactly)
{
    // Ten million zeros: a "1" in front of them is a number of ten million and one digits, far out
    // of range, while the same zeros in front of "7" still leave 7.
    const qsizetype many = 10'000'000;
    const QString zeros(many, u'0');
    struct Case {
        const char *what;
        QString text;
        std::optional<qint16> value;
    } cases[] = {
        {"leading zeros", zeros + QStringLiteral("7"), 7},
        {"a long fraction", QStringLiteral("-3.") + zeros + QStringLiteral("9"), -3},
        {"a half followed by zeros", QStringLiteral("2.5") + zeros, 2},
        {"a half and a little", QStringLiteral("2.5") + zeros + QStringLiteral("1"), 3},
        {"just below a half above the largest", QStringLiteral("32767.4999999999999999999999"), 32767},
        {"just above a half", QStringLiteral("0.50000000000000000000001"), 1},
        {"a digit and zeros", QStringLiteral("1") + zeros, std::nullopt},
        {"a long run of digits", QString(many, u'9'), std::nullopt},
        {"a long run ending in a letter", QString(many, u'1') + u'x', std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToInt16(c.text), c.value) << c.what;
    // "0." then the zeros and a 1 is a tiny number above zero, so true. "-0." then zeros is zero,
    // so false.
    EXPECT_EQ(ToInt32(QString(many, u'1')), std::nullopt);
    EXPECT_EQ(ToBool(QStringLiteral("0.") + zeros + QStringLiteral("1")), true);
    EXPECT_EQ(ToBool(QStringLiteral("-0.") + zeros), false);
}

TEST(ValueConvert, LongsTakeTheThirtyTwoBitRange)
{
    EXPECT_EQ(ToInt32(u"2147483647"), 2147483647);
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so the literal
    // -2147483648 would not have type int.
    EXPECT_EQ(ToInt32(u"-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ToInt32(u"2147483648"), std::nullopt);
    EXPECT_EQ(ToInt32(u"40000"), 40000);
    EXPECT_EQ(ToInt32(u""), std::nullopt);
}

// Any number that is not zero is true ("-1", "2"), and "0.0" is false. Other words and letters,
// such as "yes" and "T", are refused.
TEST(ValueConvert, BooleansAcceptTheWordsAndNumbers)
{
    struct Case {
        const char *text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true}, {"False", false}, {"fAlSe", false},
        {"-1", true}, {"0", false}, {"1", true}, {"2", true}, {"0.0", false}, {" True ", true},
        {"", std::nullopt}, {"yes", std::nullopt}, {"T", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToBool(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(ValueConvert, WrittenTextsReadBack)
{
    // Both ends of the qint16 range, and the values around zero, go through IntText and back
    // through ToInt16 unchanged.
    for (int v : {-32768, -1, 0, 1, 32767})
        EXPECT_EQ(ToInt16(IntText(v)), v);
    EXPECT_EQ(IntText(-1), QStringLiteral("-1"));
    EXPECT_EQ(ToBool(BoolText(true)), true);
    EXPECT_EQ(ToBool(BoolText(false)), false);
}
