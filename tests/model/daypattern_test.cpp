/*
 * Checks MakeKmDayPattern, which splits a class subject's hours into counts per day, joins them
 * with '|' and stores the text in the row's dayPattern. Each case builds a fresh one-class system.
 * The counts are sorted before they are compared, because their order varies, and the last test
 * seeds the generator to show that the order repeats.
 */
#include "model/shape.h"

#include "model/timetablesystem.h"
#include "platform/random.h"
#include "smallsystem.h"

#include <QSet>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::AddClass;
using test::BuildSystem;
using test::Slot;

// One class with one subject of the given "正课" hours, school days Monday to Friday.
int classWithHours(int W, int hours)
{
    BuildSystem(3, W);
    return AddClass(QStringLiteral("一班"), {{QStringLiteral("语文"), QString(), hours}});
}

// Parses the text back into numbers; a single day without a separator gives one entry.
QList<int> counts(const QString &pattern)
{
    QList<int> result;
    for (const QString &part : pattern.split(QLatin1Char('|')))
        result << part.toInt();
    return result;
}

TEST(MakeKmDayPattern, SpreadsTheWeeklyLessonsOverTheSchoolDays)
{
    struct Case {
        int W;
        int hours;
        QList<int> sorted; // the counts, largest first
    };
    // The counts add up to hours / W rounded up: 6 and 5 over two weeks both give 3, 14 gives 7,
    // and 12 over one week gives 12 spread over five days.
    const Case cases[] = {
        {2, 6, {1, 1, 1}},
        {2, 5, {1, 1, 1}},
        {2, 14, {2, 2, 1, 1, 1}},
        {1, 5, {1, 1, 1, 1, 1}},
        {1, 12, {3, 3, 2, 2, 2}},
    };
    for (const Case &c : cases) {
        ResetProcessState();
        const int ban = classWithHours(c.W, c.hours);

        const QString pattern = MakeKmDayPattern(ban, 0);

        SCOPED_TRACE(testing::Message() << c.hours << " hours over " << c.W << " weeks: " << pattern.toStdString());
        EXPECT_EQ(Sys().BanList[ban].km[0].dayPattern, pattern);
        QList<int> got = counts(pattern);
        std::sort(got.begin(), got.end(), std::greater<int>());
        EXPECT_EQ(got, c.sorted);
    }
}

TEST(MakeKmDayPattern, NoHoursStoresZeroAndReturnsNothing)
{
    // Zero or negative hours replace the old pattern with the text 0 and return an empty string.
    for (int hours : {0, -3}) {
        ResetProcessState();
        const int ban = classWithHours(2, hours);
        Sys().BanList[ban].km[0].dayPattern = QStringLiteral("2|2");
        EXPECT_TRUE(MakeKmDayPattern(ban, 0).isEmpty());
        EXPECT_EQ(Sys().BanList[ban].km[0].dayPattern, QStringLiteral("0"));
    }
}

TEST(MakeKmDayPattern, DaysSpanTheClassTeachingSlots)
{
    const int ban = classWithHours(1, 10);
    // Teaching only on Tuesday and Thursday spans three days.
    for (int njs = 0; njs <= 20; ++njs) {
        const int xq = njs % 7;
        Sys().DefaultPreset[njs] = (xq == 2 || xq == 4) ? kAuto : QString();
    }
    QList<int> got = counts(MakeKmDayPattern(ban, 0));
    std::sort(got.begin(), got.end(), std::greater<int>());
    EXPECT_EQ(got, (QList<int>{4, 3, 3}));

    // No teaching slot at all: one day takes everything.
    for (QString &p : Sys().DefaultPreset)
        p.clear();
    // With every preset cleared, all ten hours fall on one day.
    EXPECT_EQ(MakeKmDayPattern(ban, 0), QStringLiteral("10"));
}

TEST(MakeKmDayPattern, OrdersFollowTheOneGenerator)
{
    const int ban = classWithHours(1, 7);
    auto draw = [&] {
        QStringList patterns;
        for (int i = 0; i < 40; ++i)
            patterns << MakeKmDayPattern(ban, 0);
        return patterns;
    };
    // Reseeding with 7 replays the same 40 patterns, so the function draws only from the generator
    // SeedRandom sets.
    SeedRandom(7);
    const QStringList first = draw();
    SeedRandom(7);
    EXPECT_EQ(draw(), first);
    // Successive draws continue the sequence instead of restarting it.
    EXPECT_GE(QSet<QString>(first.begin(), first.end()).size(), 5);
}

} // namespace
} // namespace velmora
