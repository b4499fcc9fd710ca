#include "support/run_hash.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::bench::RunCase;
using velmora::bench::SchoolShape;

// Fingerprints of whole runs for a fixed seed, recorded before the engine was made faster: a
// change that moves any lesson, alters the report or the rule check's last words shows here.
// velmora-runhash prints the same fingerprints, and those of larger schools.
TEST(QorvinResults, StayAsTheyWereForAGivenSeed)
{
    const auto school = [](int weeks, int roomLimit, int roomDays, bool dayLimits = false) {
        RunCase c;
        c.shape = SchoolShape{20, 40, 8, 5, weeks};
        c.roomLimit = roomLimit;
        c.roomDays = roomDays;
        c.dayLimits = dayLimits;
        return c;
    };
    RunCase sample;
    sample.sample = true;
    const struct Case {
        RunCase run;
        const char *timetables;
        const char *report;
        int empty;
        int unplaced;
    } cases[] = {
        {sample, "31658cb2954ff3cb269e337d1a65bc83df18aacd", "9fcd7e22fb03c983ca848f6277adfa33bedaa0d1", 50, 2},
        {school(1, 2, 5), "5da209f56bfe6d8165d0350882a0b5c64cfd20c3", "d89ceeb9fd927bfc071b3c5c81114820959dfa5d", 81, 1},
        {school(2, 2, 5), "b4eefaa89a3bc7b43145948df5f5417d863aa78f", "d89ceeb9fd927bfc071b3c5c81114820959dfa5d", 81, 2},
        // The computer room for one class on Mondays: 信息 cannot be placed in 12 classes.
        {school(1, 1, 1), "ea15a37ccb0a73b296413e3b7cf6bbf2b67b4b50", "6a8831590c8b4c65c5330d30b28885525845f9fb", 94, 14},
        {school(2, 1, 1), "b211d0cff7e22ee4eff71c2018e5eb7a76075aff", "6a8831590c8b4c65c5330d30b28885525845f9fb", 94, 28},
        // Teachers with at most 4 正课 a day, 3 in a morning and 2 in an afternoon; recorded once
        // the runs kept every day limit.
        {school(1, 2, 5, true), "ccb82ef03ad77ba2d1a332156d0b8daaa2072032", "e07e749e792ef224d2c8b92342a8651ec978a919", 94, 14},
        {school(2, 2, 5, true), "af2f521ed2b77336dedae2276de2a84fe116c586", "e07e749e792ef224d2c8b92342a8651ec978a919", 94, 28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(bench::CaseName(c.run).toStdString());
        const bench::RunFingerprint f = bench::RunAndFingerprint(c.run);
        EXPECT_EQ(f.timetables, c.timetables);
        EXPECT_EQ(f.report, c.report);
        EXPECT_EQ(f.empty, c.empty);
        EXPECT_EQ(f.unplaced, c.unplaced);
    }
}
