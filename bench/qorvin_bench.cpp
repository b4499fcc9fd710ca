#include "engine/qorvin.h"
#include "platform/widgets/qorvinform.h"
#include "support/benchapp.h"
#include "support/headless_runwindow.h"
#include "support/run_hash.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

void runHeadless()
{
    bench::HeadlessRunWindow win;
    RunQorvin(win);
}

// The run as the toolbar starts it: its window is made and shown (on the offscreen platform), and
// the run announces its steps, repaints and lets the event loop run through it.
void runInWindow()
{
    QorvinForm form(nullptr);
    form.show();
    RunQorvin(form);
}

// The whole-school run, timed without loading the school.
void runOn(benchmark::State &state, const bench::RunCase &c, void (*run)() = runHeadless)
{
    for (auto _ : state) {
        state.PauseTiming();
        bench::LoadCase(c);
        state.ResumeTiming();
        run();
    }
}

// The built-in sample system (2 classes, 7 periods, 2 weeks).
bench::RunCase sample()
{
    bench::RunCase c;
    c.sample = true;
    return c;
}

// A generated school of N classes and 2N teachers, 8 periods, 5 days. Its one computer room takes
// two classes at a time, which cannot hold the weekly lesson of more than 80 classes: beyond that
// every larger school has more lessons that cannot be placed, which the repair steps try in vain.
// A room limit of 0 lifts the limit, and every lesson finds its place.
bench::RunCase school(const benchmark::State &state, int weeks, int roomLimit)
{
    const int classes = static_cast<int>(state.range(0));
    bench::RunCase c;
    c.shape = bench::SchoolShape{classes, 2 * classes, 8, 5, weeks};
    c.roomLimit = roomLimit;
    return c;
}

void qorvinSample(benchmark::State &state) { runOn(state, sample()); }
BENCHMARK(qorvinSample)->Unit(benchmark::kMillisecond);

void qorvinWindowSample(benchmark::State &state)
{
    bench::EnsureApplication();
    runOn(state, sample(), runInWindow);
}
BENCHMARK(qorvinWindowSample)->Unit(benchmark::kMillisecond);

void qorvinSchool(benchmark::State &state)
{
    runOn(state, school(state, 1, 2));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(qorvinSchool)->Arg(20)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->Complexity();

void qorvinWindowSchool(benchmark::State &state)
{
    bench::EnsureApplication();
    runOn(state, school(state, 1, 2), runInWindow);
}
BENCHMARK(qorvinWindowSchool)->Arg(60)->Unit(benchmark::kMillisecond);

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
