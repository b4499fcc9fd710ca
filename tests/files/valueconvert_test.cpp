#include "files/valueconvert.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;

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

TEST(ValueConvert, LongsTakeTheThirtyTwoBitRange)
{
    EXPECT_EQ(ToInt32(u"2147483647"), 2147483647);
    EXPECT_EQ(ToInt32(u"-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ToInt32(u"2147483648"), std::nullopt);
    EXPECT_EQ(ToInt32(u"40000"), 40000);
    EXPECT_EQ(ToInt32(u""), std::nullopt);
}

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
    for (int v : {-32768, -1, 0, 1, 32767})
        EXPECT_EQ(ToInt16(IntText(v)), v);
    EXPECT_EQ(IntText(-1), QStringLiteral("-1"));
    EXPECT_EQ(ToBool(BoolText(true)), true);
    EXPECT_EQ(ToBool(BoolText(false)), false);
}
