/*
 * Checks that reseeding with the same value repeats Rnd's sequence, that Rnd stays in [0, 1) and
 * RndInt(n) stays in [0, n), and that RndInt(0) gives 0.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Random, ASeedRepeatsTheDrawsAndDrawsStayInRange)
{
    SeedRandom(7);
    double a[5];
    for (double &x : a)
        x = Rnd();
    SeedRandom(7);
    for (double x : a)
        EXPECT_EQ(Rnd(), x);
    for (int i = 0; i < 1000; ++i) {
        double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        int n = RndInt(3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
    }
    EXPECT_EQ(RndInt(0), 0);
}
