#include "print/printkbclass.h"
#include "print/printpreview.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "support/generated_school.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Printing a generated school of 60 classes and 120 teachers (8 periods, 5 days, 2 weeks) with its
// lessons placed: each run lays out the sheet, writes the workbook file and hands it to an opener
// that does nothing.

namespace velmora {
namespace {

class NoOpener final : public DocumentOpener {
public:
    bool openDocument(const QString &) override { return true; }
};

struct PrintSchool {
    PrintSchool()
    {
        bench::GenerateSchool(bench::SchoolShape{});
        bench::PlaceLessonsGreedily();
        setPrintFolder(dir.path());
        setDocumentOpener(&opener);
    }
    ~PrintSchool()
    {
        setDocumentOpener(nullptr);
        setPrintFolder(QString());
    }
    QTemporaryDir dir;
    NoOpener opener;
};

// kind: 0 every class, 1 every teacher, 2 the whole school, 3 the advanced table.
void BM_PrintSchool60(benchmark::State &state)
{
    PrintSchool school;
    const int kind = int(state.range(0));
    qint64 cells = 0;
    for (auto _ : state) {
        PrintKBClass job;
        if (kind == 0)
            for (int i = 0; i < Sys().BanList.size(); ++i)
                job.Add(0, i, 0);
        else if (kind == 1)
            for (int i = 0; i < Sys().TeaList.size(); ++i)
                job.Add(1, i, 0);
        else if (kind == 2)
            job.Add(2, kWholeSchool, 0);
        if (kind == 3)
            job.printAllKb();
        else
            job.PrintKB();
        if (job.writtenFile().isEmpty())
            state.SkipWithError("nothing written");
        cells = job.workbook().sheetAt(0).cellCount();
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_PrintSchool60)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
