#include "files/xmlfile.h"

#include "model/timetablesystem.h"
#include "support/generated_school.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// A school of 100 classes and 200 teachers, 8 periods a day over a two-week cycle, with its
// timetable filled as far as the rule check allows.
void loadSchool()
{
    bench::GenerateSchool(bench::SchoolShape{100, 200, 8, 5, 2}, 20061);
    bench::PlaceLessonsGreedily(20061);
}

void BM_SaveXml(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.xml"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CloseXML(name));
}
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond);

void BM_OpenXml(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.xml"));
    if (!CloseXML(name)) {
        state.SkipWithError("the school could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenXML(name));
}
BENCHMARK(BM_OpenXml)->Unit(benchmark::kMillisecond);

} // namespace
