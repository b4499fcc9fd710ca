#include "grid/gridinteraction.h"
#include "grid/gridpainter.h"
#include "grid/gridstate.h"
#include "model/timetablesystem.h"
#include "support/benchapp.h"
#include "support/generated_school.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

using namespace velmora;

namespace {

// The largest school the program is meant for, with a timetable placed.
void loadSchool(int weeks)
{
    bench::SchoolShape shape;
    shape.classes = 60;
    shape.weeks = weeks;
    bench::GenerateSchool(shape);
    bench::PlaceLessonsGreedily();
}

// Cells of class 0 that hold a lesson, in the slots that the scope shows.
std::vector<int> lessonCells(const GridState &grid)
{
    std::vector<int> cells;
    for (int s = 0; s < grid.sheet.cells.size(); ++s)
        if (grid.sheet.cells[s].visible && !grid.sheet.cells[s].caption.isEmpty())
            cells.push_back(s);
    return cells;
}

void redraw(const GridState &grid, QImage &image)
{
    QPainter painter(&image);
    GridPainter(painter, TwipScale(image.devicePixelRatio())).paint(grid.sheet);
}

// One press on a lesson of a class timetable: every swap check that colours the cells, then the
// table drawn anew into an offscreen image as the screen would show it.
void press(benchmark::State &state, int weeks, int scope, double devicePixelRatio)
{
    bench::EnsureApplication();
    loadSchool(weeks);
    GridState grid;
    grid.view.tea = -1;
    grid.view.ban = 0;
    grid.view.DispZou = scope;
    grid.ReWrite();
    GridInteraction mouse(grid, GridHooks{});
    QImage image(int(grid.sheet.surfaceWidth / 15 * devicePixelRatio),
                 int(grid.sheet.surfaceHeight / 15 * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    const std::vector<int> cells = lessonCells(grid);
    size_t next = 0;
    for (auto _ : state) {
        mouse.cellDown(cells[next], Qt::LeftButton, QPoint(10, 10));
        redraw(grid, image);
        next = (next + 1) % cells.size();
    }
    state.counters["cells"] = double(grid.sheet.cells.size());
}

void pressOneWeek(benchmark::State &state) { press(state, 2, 1, 1.0); }
void pressAllWeeks(benchmark::State &state) { press(state, 2, 0, 1.0); }
void pressAllWeeksFourWeekCycle(benchmark::State &state) { press(state, 4, 0, 1.0); }
void pressOneWeekHighDpi(benchmark::State &state) { press(state, 2, 1, 2.0); }

// The complete redraw that follows every change made through the grid, with its drawing.
void rewriteAndDraw(benchmark::State &state)
{
    bench::EnsureApplication();
    loadSchool(2);
    GridState grid;
    grid.view.tea = -1;
    grid.view.ban = 0;
    grid.view.DispZou = 0;
    grid.ReWrite();
    QImage image(grid.sheet.surfaceWidth / 15, grid.sheet.surfaceHeight / 15, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.ReWrite();
        redraw(grid, image);
    }
}

} // namespace

BENCHMARK(pressOneWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(pressAllWeeks)->Unit(benchmark::kMillisecond);
BENCHMARK(pressAllWeeksFourWeekCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(pressOneWeekHighDpi)->Unit(benchmark::kMillisecond);
BENCHMARK(rewriteAndDraw)->Unit(benchmark::kMillisecond);
