#include "engine/qorvin.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "platform/random.h"
#include "platform/widgets/qorvinform.h"
#include "support/benchapp.h"
#include "support/generated_school.h"
#include "support/headless_runwindow.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The built-in sample system (2 classes, 7 periods, 2 weeks).
void loadSample()
{
    ReSetSystem();
    CreateDefaultSystem();
    SetDefaultKsTable();
    SeedRandom(1);
}

// A generated school of N classes and 2N teachers, 8 periods, 5 days, 1 week.
void loadSchool(int classes)
{
    bench::GenerateSchool(bench::SchoolShape{classes, 2 * classes, 8, 5, 1});
    SeedRandom(1);
}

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

void qorvinSample(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        loadSample();
        state.ResumeTiming();
        runHeadless();
    }
}
BENCHMARK(qorvinSample)->Unit(benchmark::kMillisecond);

void qorvinWindowSample(benchmark::State &state)
{
    bench::EnsureApplication();
    for (auto _ : state) {
        state.PauseTiming();
        loadSample();
        state.ResumeTiming();
        runInWindow();
    }
}
BENCHMARK(qorvinWindowSample)->Unit(benchmark::kMillisecond);

void qorvinSchool(benchmark::State &state)
{
    const int classes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        loadSchool(classes);
        state.ResumeTiming();
        runHeadless();
    }
    state.SetComplexityN(classes);
}
BENCHMARK(qorvinSchool)->Arg(20)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->Complexity();

void qorvinWindowSchool(benchmark::State &state)
{
    bench::EnsureApplication();
    for (auto _ : state) {
        state.PauseTiming();
        loadSchool(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        runInWindow();
    }
}
BENCHMARK(qorvinWindowSchool)->Arg(60)->Unit(benchmark::kMillisecond);

// As qorvinSchool, but with no limit on the classes that share the computer room. The generated
// school has one room for two classes at a time, which cannot hold the weekly lesson of more than
// 80 classes: beyond that the run searches in vain for every lesson left over, and the cost grows
// with that number. Without the limit every class is as hard to fill as in a small school.
void qorvinSchoolOpenRoom(benchmark::State &state)
{
    const int classes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        loadSchool(classes);
        Sys().ClassRomList[0].banCount = 0;
        state.ResumeTiming();
        bench::HeadlessRunWindow win;
        RunQorvin(win);
    }
    state.SetComplexityN(classes);
}
BENCHMARK(qorvinSchoolOpenRoom)->Arg(20)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->Complexity();

// The same with a two-week cycle, where remainders and all-weeks checks come into play.
void qorvinSchoolTwoWeeks(benchmark::State &state)
{
    const int classes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench::GenerateSchool(bench::SchoolShape{classes, 2 * classes, 8, 5, 2});
        SeedRandom(1);
        state.ResumeTiming();
        bench::HeadlessRunWindow win;
        RunQorvin(win);
    }
}
BENCHMARK(qorvinSchoolTwoWeeks)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
