/*
 * Benchmarks the engine's lesson checks on two timetables: the built-in sample system and a
 * generated school, each with lessons placed greedily. Each loader fills the system that Sys()
 * returns, which the checks read, so it runs before the timed loop. One benchmark times a single
 * CheckKe call per iteration. The colouring benchmarks time one pressed cell per iteration,
 * checking swaps against its class's other slots.
 */
#include "engine/checkke.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/generated_school.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace velmora;

namespace {

void loadSample()
{
    ReSetSystem();
    CreateDefaultSystem();
    SetDefaultKsTable();
    bench::PlaceLessonsGreedily();
}

void loadSchool()
{
    bench::GenerateSchool(bench::SchoolShape{});
    bench::PlaceLessonsGreedily();
}

// CheckKe of every subject row in every cell of every class, one call per iteration.
void checkKeAll(benchmark::State &state)
{
    const TimetableSystem &s = Sys();
    const int classes = s.BanList.size();
    // Slot indices run from 0 through MaxNjs() inclusive, hence the +1.
    const int slotCount = MaxNjs() + 1;
    int ban = 0, njs = 0, row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckKe(ban, njs, row, kNoOtherNjs, -1, -1));
        // Row advances first, then slot, then class, with the class wrapping to 0. The loop
        // therefore cycles through every (class, slot, row) triple however many iterations run.
        if (++row == s.BanList[ban].km.size()) {
            row = 0;
            if (++njs == slotCount) {
                njs = 0;
                ban = (ban + 1) % classes;
            }
        }
    }
    // One item is one iteration: a single CheckKe here, but a whole pressed cell's checks in
    // colouring.
    state.SetItemsProcessed(state.iterations());
}

// Pressed cells: the week-0 cells that hold a lesson, in every class.
std::vector<std::pair<int, int>> pressedCells()
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    std::vector<std::pair<int, int>> cells;
    // The slot index steps by ZouCount, so only week-0 cells are visited; with 2 weeks these are
    // slots 0, 2, 4 and so on.
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        for (int njs = 0; njs < s.BanList[ban].kb.size(); njs += W)
            if (!s.BanList[ban].kb[njs].km.isEmpty())
                cells.emplace_back(ban, njs);
    return cells;
}

// One candidate colouring per iteration: the swap check of the pressed cell against every other
// cell of its class (one week), or against the week-0 cell of every other slot (all weeks).
void colouring(benchmark::State &state, bool allWeeks)
{
    const std::vector<std::pair<int, int>> pressed = pressedCells();
    const int W = Sys().ZouCount;
    const int slotCount = MaxNjs() + 1;
    std::size_t next = 0;
    for (auto _ : state) {
        // Pressed cells are taken round-robin, so successive iterations spread over every class.
        const auto [ban, from] = pressed[next];
        next = (next + 1) % pressed.size();
        if (allWeeks) {
            // The all-weeks check compares against week-0 slots only, stepping by W as
            // pressedCells does.
            for (int to = 0; to < slotCount; to += W)
                if (to != from)
                    benchmark::DoNotOptimize(CheckSwapAllZou(ban, to, from, -1, -1));
        } else {
            for (int to = 0; to < slotCount; ++to)
                if (to != from)
                    benchmark::DoNotOptimize(CheckSwap(ban, to, from, -1, -1));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CheckKe_Sample(benchmark::State &state)
{
    loadSample();
    checkKeAll(state);
}

void BM_CheckKe_School(benchmark::State &state)
{
    loadSchool();
    checkKeAll(state);
}

void BM_Colouring_Sample(benchmark::State &state)
{
    loadSample();
    colouring(state, false);
}

void BM_Colouring_School(benchmark::State &state)
{
    loadSchool();
    colouring(state, false);
}

void BM_ColouringAllWeeks_Sample(benchmark::State &state)
{
    loadSample();
    colouring(state, true);
}

void BM_ColouringAllWeeks_School(benchmark::State &state)
{
    loadSchool();
    colouring(state, true);
}

} // namespace

BENCHMARK(BM_CheckKe_Sample);
BENCHMARK(BM_CheckKe_School);
// Each colouring iteration runs one check per other slot, so times are shown in microseconds
// rather than the default nanoseconds.
BENCHMARK(BM_Colouring_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Colouring_School)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColouringAllWeeks_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColouringAllWeeks_School)->Unit(benchmark::kMicrosecond);
