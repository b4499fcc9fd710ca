#include "model/cellwrites.h"
#include "engine/fillkebyswap.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString computing = QStringLiteral("电脑");

// Week-0 slot of a slot group of the sample system (7 periods, 2 weeks).
int group(int xq, int js) { return 2 * (xq + 7 * js); }

// A requirement text that forbids the given slot groups (tsIndex = weekday + 7 × period).
QString forbidding(std::initializer_list<std::pair<int, int>> groups)
{
    QStringList entries(7 * 7);
    for (auto [xq, js] : groups)
        entries[xq + 7 * js] = QStringLiteral("1");
    return entries.join(QLatin1Char('|'));
}

// Everything the search may touch: every cell of both classes and every teacher's slots.
QStringList snapshot()
{
    QStringList all;
    for (const Class &c : Sys().BanList)
        for (const Cell &x : c.kb)
            all << QStringLiteral("%1/%2/%3/%4").arg(x.km, x.tea).arg(x.lt).arg(x.locked);
    for (const Teacher &t : Sys().TeaList)
        for (qint16 v : t.kb)
            all << QString::number(v);
    return all;
}

class FillKeBySwapTest : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
    const QList<Cell> &kb() { return Sys().BanList[0].kb; }
};

} // namespace

TEST_F(FillKeBySwapTest, PlacesDirectlyWhenTheSubjectFits)
{
    const int s = group(2, 3);
    EXPECT_EQ(FillKeBySwap(0, s, Row(0, chinese)), 0);
    EXPECT_EQ(kb()[s].km, chinese);
    EXPECT_EQ(kb()[s + 1].km, chinese);
}

TEST_F(FillKeBySwapTest, MovesALessonIntoTheHoleToMakeRoom)
{
    // 电脑 may not stand on Monday, period 1; the 语文 lesson of Tuesday moves there instead.
    Sys().BanList[0].km[Row(0, computing)].ts = forbidding({{1, 1}});
    SetKbAllZou(0, group(2, 1), Row(0, chinese), false, true);
    EXPECT_EQ(FillKeBySwap(0, group(1, 1), Row(0, computing)), 0);
    EXPECT_EQ(kb()[group(1, 1)].km, chinese);
    EXPECT_EQ(kb()[group(1, 1) + 1].km, chinese);
    EXPECT_EQ(kb()[group(2, 1)].km, computing);
    EXPECT_EQ(kb()[group(2, 1) + 1].km, computing);
}

TEST_F(FillKeBySwapTest, AFailedSearchLeavesTheTimetableAsItWas)
{
    // Lessons that can move around, and a subject that no slot of the week admits.
    const int r = Row(0, computing);
    QStringList all(7 * 7, QStringLiteral("1"));
    Sys().BanList[0].km[r].ts = all.join(QLatin1Char('|'));
    SetKbAllZou(0, group(1, 1), Row(0, chinese), false, true);
    SetKbAllZou(0, group(2, 2), Row(0, maths), false, true);
    SetKbAllZou(0, group(3, 4), Row(0, chinese), false, true);
    SetKbAllZou(1, group(4, 1), Row(1, maths), false, true);
    const QStringList before = snapshot();
    EXPECT_EQ(FillKeBySwap(0, group(5, 3), r), 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FillKeBySwapTest, ASlotGroupWithALessonInAnyWeekIsNotFilled)
{
    const int s = group(2, 3);
    SetKb(0, s + 1, Row(0, maths), false, true);
    EXPECT_EQ(FillKeBySwap(0, s, Row(0, chinese)), 1);
    EXPECT_EQ(kb()[s].km, QString());
    EXPECT_EQ(kb()[s + 1].km, maths);
}
