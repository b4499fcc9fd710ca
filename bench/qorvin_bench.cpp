#include "engine/qorvin.h"
#include "support/headless_runwindow.h"
#include "support/run_hash.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The whole-school run, timed without loading the school.
void runOn(benchmark::State &state, const bench::RunCase &c)
{
    for (auto _ : state) {
        state.PauseTiming();
        bench::LoadCase(c);
        state.ResumeTiming();
        bench::HeadlessRunWindow win;
        RunQorvin(win);
    }
}

bench::RunCase school(const benchmark::State &state, int weeks, int roomLimit)
{
    const int classes = static_cast<int>(state.range(0));
    bench::RunCase c;
    c.shape = bench::SchoolShape{classes, 2 * classes, 8, 5, weeks};
    c.roomLimit = roomLimit;
    return c;
}

// The built-in sample system (2 classes, 7 periods, 2 weeks).
void qorvinSample(benchmark::State &state)
{
    bench::RunCase c;
    c.sample = true;
    runOn(state, c);
}
BENCHMARK(qorvinSample)->Unit(benchmark::kMillisecond);

// A generated school of N classes and 2N teachers, 8 periods, 5 days, 1 week. Its one computer
// room takes two classes at a time, which cannot hold the weekly lesson of more than 80 classes:
// beyond that every larger school has more lessons that cannot be placed, which the repair steps
// try in vain.
void qorvinSchool(benchmark::State &state)
{
    runOn(state, school(state, 1, 2));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(qorvinSchool)->Arg(20)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->Complexity();

// As qorvinSchool, with no limit on the classes that share the computer room: every lesson finds
// its place.
void qorvinSchoolOpenRoom(benchmark::State &state)
{
    runOn(state, school(state, 1, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(qorvinSchoolOpenRoom)->Arg(20)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->Complexity();

// The same with a two-week cycle, where remainders and all-weeks checks come into play.
void qorvinSchoolTwoWeeks(benchmark::State &state) { runOn(state, school(state, 2, 2)); }
BENCHMARK(qorvinSchoolTwoWeeks)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
