#include "platform/gbk.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(GbkCode, TwoByteCodesAndCharactersOutsideGbk)
{
    EXPECT_EQ(GbkCode(QChar(0x554A)), 0xB0A1); // 啊
    EXPECT_EQ(GbkCode(QChar(0x5EA7)), 0xD7F9); // 座
    EXPECT_EQ(GbkCode(QChar(0x9F44)), 0xF7FE); // 齄
    EXPECT_EQ(GbkCode(QLatin1Char('A')), -1);
    EXPECT_EQ(GbkCode(QChar(0xD840)), -1);     // a lone surrogate
    EXPECT_EQ(GbkCode(QChar(0x0E01)), -1);     // Thai: not in GBK
}
