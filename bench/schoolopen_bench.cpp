#include "files/opensystem.h"
#include "files/savesystem.h"
#include "model/timetablesystem.h"
#include "support/generated_school.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// A school of 1,000 classes and 2,000 teachers, 8 periods a day over a two-week cycle, lessons
// placed, saved once in each format; each case opens its file through the open dispatch, as the
// program does when it starts with the file remembered.
class SchoolFiles {
public:
    static const SchoolFiles &get()
    {
        static const SchoolFiles files;
        return files;
    }
    QString xml, workbook;
    bool saved = false;

private:
    SchoolFiles()
    {
        bench::GenerateSchool(bench::SchoolShape{1000, 2000, 8, 5, 2}, 20061);
        bench::PlaceLessonsGreedily(20061);
        xml = dir_.filePath(QStringLiteral("school1000.xml"));
        workbook = dir_.filePath(QStringLiteral("school1000.vtx"));
        saved = SaveSystem(xml) && SaveSystem(workbook);
    }
    QTemporaryDir dir_;
};

void openSchool(benchmark::State &state, const QString SchoolFiles::*file)
{
    const SchoolFiles &files = SchoolFiles::get();
    if (!files.saved) {
        state.SkipWithError("the school could not be saved");
        return;
    }
    for (auto _ : state) {
        if (OpenSystem(files.*file) != OpenResult::Opened) {
            state.SkipWithError("the school did not open");
            return;
        }
    }
    state.SetLabel("1000 classes, 2000 teachers, 8 periods, 2 weeks");
}

void BM_OpenSchool1000Xml(benchmark::State &state) { openSchool(state, &SchoolFiles::xml); }
BENCHMARK(BM_OpenSchool1000Xml)->Unit(benchmark::kMillisecond);

void BM_OpenSchool1000Workbook(benchmark::State &state) { openSchool(state, &SchoolFiles::workbook); }
BENCHMARK(BM_OpenSchool1000Workbook)->Unit(benchmark::kMillisecond);

} // namespace
