#include "platform/widgets/twips.h"
#include "support/benchapp.h"
#include "support/generated_school.h"
#include "views/ljgridpainter.h"
#include "views/ljgridstate.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The whole-school grid of a generated school of 60 classes with its timetable placed, as wide as a
// maximised window's view area (1,300 pixels).
constexpr int kSurfaceWidth = 1300 * kTwipsPerPixel;
constexpr int kSurfaceHeight = 450 * kTwipsPerPixel;

struct SchoolGrid {
    LjGridState grid;
    QImage image;

    explicit SchoolGrid(int DispZou)
        : image(kSurfaceWidth / kTwipsPerPixel, kSurfaceHeight / kTwipsPerPixel, QImage::Format_ARGB32_Premultiplied)
    {
        bench::EnsureApplication();
        bench::SchoolShape shape;
        shape.classes = 60;
        bench::GenerateSchool(shape);
        bench::PlaceLessonsGreedily();
        grid.lj = -1;
        grid.width = kSurfaceWidth;
        grid.height = kSurfaceHeight;
        grid.DispZou = DispZou;
        grid.ReWrite();
    }
    void draw()
    {
        QPainter painter(&image);
        PaintLjGrid(painter, TwipScale(1.0), grid.sheet);
    }
};

// The complete redraw (column list, layout, every cell's text) and its drawing, as after a new key,
// a change of width or a drag swap.
void wholeSchoolRewrite(benchmark::State &state)
{
    SchoolGrid school(int(state.range(0)));
    for (auto _ : state) {
        school.grid.ReWrite();
        school.draw();
    }
    state.counters["positions"] = double(school.grid.positions());
    state.counters["columns"] = double(school.grid.sheet.ColX.size());
}

// One step of the scroll bar: the cells refilled from the new position and drawn.
void wholeSchoolScroll(benchmark::State &state)
{
    SchoolGrid school(int(state.range(0)));
    int position = 0;
    for (auto _ : state) {
        position = (position + 1) % (school.grid.scrollMax + 1);
        school.grid.scrollTo(position);
        school.draw();
    }
}

// A click on a lesson: every swap check of its class's visible cells, then the drawing.
void wholeSchoolClick(benchmark::State &state)
{
    SchoolGrid school(int(state.range(0)));
    const int periods = school.grid.periods();
    int column = 0;
    for (auto _ : state) {
        school.grid.HighlightSwapTargets(column * periods + 1);
        school.draw();
        column = (column + 1) % school.grid.sheet.ColX.size();
    }
}

} // namespace

// Argument: the week shown (0 all weeks merged, 1 the first week).
BENCHMARK(wholeSchoolRewrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeSchoolScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeSchoolClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
