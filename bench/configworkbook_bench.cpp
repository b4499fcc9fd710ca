#include "files/configworkbook.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookwriter.h"
#include "support/generated_school.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The configuration workbook of a generated school of 1,000 classes and 2,000 teachers, 8 periods
// a day over a two-week cycle: about 10,000 task rows.
void loadSchool() { bench::GenerateSchool(bench::SchoolShape{1000, 2000, 8, 5, 2}, 20061); }

// The workbook built from the system and written as a file.
void BM_ExportSettingsSchool1000(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.xlsx"));
    for (auto _ : state) {
        if (!WriteWorkbook(KbSetBook(), file)) {
            state.SkipWithError("the workbook could not be written");
            return;
        }
    }
    state.SetLabel("1000 classes, 2000 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_ExportSettingsSchool1000)->Unit(benchmark::kMillisecond);

// The file read, checked and built into a new system, as 导入设置 does.
void BM_ImportSettingsSchool1000(benchmark::State &state)
{
    loadSchool();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.xlsx"));
    if (!WriteWorkbook(KbSetBook(), file)) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    for (auto _ : state) {
        QString why;
        if (InPutSet(file, &why) != OpenResult::Opened) {
            state.SkipWithError(("the workbook was not imported: " + why).toStdString().c_str());
            return;
        }
    }
    state.SetLabel("1000 classes, 2000 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_ImportSettingsSchool1000)->Unit(benchmark::kMillisecond);

} // namespace
