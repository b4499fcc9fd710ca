/*
 * Checks how CellValue renders each kind of value as text, and that a value keeps the type it was
 * made with.
 */
#include "platform/sheet/cellvalue.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

TEST(CellValue, ReadsAsTextTheWayTheOldAutomationDid)
{
    const struct {
        CellValue value;
        const char *text;
    } cases[] = {
        {CellValue(), ""},
        {CellValue(5.0), "5"},
        {CellValue(-3), "-3"},
        {CellValue(-0.0), "0"},
        {CellValue(0.1), "0.1"},
        {CellValue(2.5), "2.5"},
        {CellValue(1.0 / 3.0), "0.3333333333333333"},
        {CellValue(123456789012345.0), "123456789012345"},
        {CellValue(1e20), "1E+20"},
        {CellValue(true), "TRUE"},
        {CellValue(false), "FALSE"},
        {CellValue("语文"), "语文"},
        {CellValue(QStringLiteral("=1+1")), "=1+1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value.text(), QString::fromUtf8(c.text)) << c.text;
}

TEST(CellValue, KeepsItsKind)
{
    EXPECT_EQ(CellValue(7).type(), CellValue::Type::Number);
    EXPECT_EQ(CellValue(true).type(), CellValue::Type::Boolean);
    EXPECT_EQ(CellValue("x").type(), CellValue::Type::Text);
    EXPECT_TRUE(CellValue().isEmpty());
    // A text that reads like a number stays a text.
    EXPECT_NE(CellValue("5"), CellValue(5));
    EXPECT_EQ(CellValue("5").number(), 0.0);
    // boolean() of the number 1 is false; only a Boolean value gives true.
    EXPECT_FALSE(CellValue(1).boolean());
}

} // namespace
} // namespace velmora
