/*
 * Measures building, writing and reading one fixed five-sheet workbook. Each case does its work
 * once per iteration and counts the book's 20,000 cells (5 × 200 × 20) as items. All three cases
 * use MixedBook, so writing and reading time the same content. The read case writes its file once
 * before the timed loop, then reads it into a new Workbook on every pass.
 */
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

// Five sheets of 200 rows × 20 columns, every other cell a text (Chinese, as timetables hold),
// the rest numbers; a shaded, bordered header row as the timetable sheets have.
Workbook MixedBook()
{
    const QStringList subjects{"语文", "数学", "英语", "物理", "化学", "生物", "历史", "地理"};
    Workbook book;
    for (int s = 0; s < 5; ++s) {
        Worksheet *sheet = book.addSheet(QStringLiteral("课表%1").arg(s + 1));
        for (int r = 1; r <= 200; ++r)
            for (int c = 1; c <= 20; ++c) {
                // An odd r + c gives text and an even one a number, so neighbours alternate along
                // rows and columns; r = 1, c = 1 gives the number 1 × 100 + 1 + 0.5 = 101.5.
                if ((r + c) % 2)
                    sheet->setValue(r, c, subjects[(r * c) % subjects.size()] + QString::number(r));
                else
                    sheet->setValue(r, c, r * 100 + c + 0.5);
            }
        // The border covers every cell of the sheet, while the fill and bold cover only row 1.
        sheet->range(CellRange(1, 1, 200, 20)).setBorder(AllBorders, BorderStyle::Thin, 0xC0C0C0);
        sheet->range(CellRange(1, 1, 1, 20)).setFill(0xC0C0C0).setBold(true);
    }
    return book;
}

void BM_BuildWorkbook(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MixedBook());
    state.SetItemsProcessed(state.iterations() * 5 * 200 * 20);
}
BENCHMARK(BM_BuildWorkbook)->Unit(benchmark::kMillisecond);

void BM_WriteWorkbook(benchmark::State &state)
{
    QTemporaryDir dir;
    const Workbook book = MixedBook();
    const QString path = dir.filePath(QStringLiteral("bench.vtx"));
    for (auto _ : state) {
        if (!WriteWorkbook(book, path))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * 5 * 200 * 20);
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond);

void BM_ReadWorkbook(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.vtx"));
    // Writing happens outside the loop so that only reading is timed; if it fails, the case stops
    // before the loop starts.
    if (!WriteWorkbook(MixedBook(), path)) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        // A fresh book on each pass, so no read lands on the cells left by an earlier one.
        Workbook book;
        if (!ReadWorkbook(path, &book))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(book);
    }
    state.SetItemsProcessed(state.iterations() * 5 * 200 * 20);
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
