#include "files/kbxlsfile.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "support/generated_school.h"
#include "support/xlsbytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// A whole school of 60 classes and 120 teachers, 8 periods over two weeks, lessons placed.
void loadSchool()
{
    bench::GenerateSchool(bench::SchoolShape{});
    bench::PlaceLessonsGreedily();
}

// The timetable workbook in memory: every slot text of every class on four sheets.
void BM_KbXlsWorkbook(benchmark::State &state)
{
    loadSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(KbXlsWorkbook());
    state.SetLabel("60 classes, 120 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_KbXlsWorkbook)->Unit(benchmark::kMillisecond);

void BM_SaveKbXls(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.vtx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveKbXls(name));
    state.SetLabel("60 classes, 120 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_SaveKbXls)->Unit(benchmark::kMillisecond);

void BM_OpenKbXls(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.vtx"));
    SaveKbXls(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenKbXls(name));
    state.SetLabel("60 classes, 120 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_OpenKbXls)->Unit(benchmark::kMillisecond);

// The same workbook re-saved as a legacy .xls file, logical values kept as formulas with their
// results, as LibreOffice writes them.
void BM_OpenKbXlsLegacy(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString vtx = dir.filePath(QStringLiteral("school.vtx"));
    const QString xls = dir.filePath(QStringLiteral("school.xls"));
    SaveKbXls(vtx);
    Workbook book;
    ReadWorkbook(vtx, &book);
    QFile file(xls);
    file.open(QIODevice::WriteOnly);
    file.write(bench::XlsFile(book, bench::BooleanCells::Formula));
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenKbXls(xls));
    state.SetLabel(QStringLiteral("60 classes, 120 teachers, 8 periods, 2 weeks; %1 KB").arg(file.size() / 1024).toStdString());
}
BENCHMARK(BM_OpenKbXlsLegacy)->Unit(benchmark::kMillisecond);

} // namespace
