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

// The workbook written as a file, then read, checked and built into a new system, as 导入设置 does.
void importEach(benchmark::State &state, const Workbook &book, const char *label)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.xlsx"));
    if (!WriteWorkbook(book, file)) {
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
    state.SetLabel(label);
}

void BM_ImportSettingsSchool1000(benchmark::State &state)
{
    loadSchool();
    importEach(state, KbSetBook(), "1000 classes, 2000 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_ImportSettingsSchool1000)->Unit(benchmark::kMillisecond);

// A workbook of as many names as the system holds: 32,767 task rows, each of a teacher, a class, a
// subject and a room of its own, in one grade, one period a day. Every row adds a record to four
// lists, so that the build's lookups by name show.
void BM_ImportSettingsMostNames(benchmark::State &state)
{
    Workbook book;
    book.addSheet(QStringLiteral("系统设置"))
        ->setBlock(1, 1, QList<QList<CellValue>>{{QStringLiteral("课表配置文件"), QStringLiteral("V2.0")},
                                                 {},
                                                 {},
                                                 {QString(), 1},
                                                 {QString(), 1},
                                                 {QString(), 0},
                                                 {QString(), QStringLiteral("正课")}});
    book.addSheet(QStringLiteral("作息时间"))->setValue(2, 2, QStringLiteral("第1节"));
    Worksheet *tasks = book.addSheet(QStringLiteral("课程任务"));
    for (int i = 0; i < 32767; ++i)
        tasks->setBlock(3 + i, 1, QList<QList<CellValue>>{{QStringLiteral("教师%1").arg(i), QStringLiteral("一年级"),
                                                           QStringLiteral("%1班").arg(i), QStringLiteral("课%1").arg(i),
                                                           QStringLiteral("教室%1").arg(i), 1}});
    importEach(state, book, "32767 teachers, classes, subjects and rooms");
}
BENCHMARK(BM_ImportSettingsMostNames)->Unit(benchmark::kMillisecond);

} // namespace
