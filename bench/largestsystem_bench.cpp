#include "files/opensystem.h"
#include "files/savesystem.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "support/generated_school.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The largest timetable that the limits allow: 624 classes of 30 periods over four weeks with every
// cell filled, two teachers a class, 14 subject rows a class, names of two characters. It is saved
// and opened again in each format; its 3.X file of 122 MB, 8 million elements, needs about 0.8 GB
// of memory to open, so run these alone (--benchmark_filter=LargestSystem). The counters give the
// save and the open apart, in milliseconds.
void loadLargestSystem()
{
    bench::GenerateSchool(bench::SchoolShape{624, 1248, 30, 6, 4}, 20061);
    TimetableSystem &s = Sys();
    for (Class &c : s.BanList)
        for (Cell &cell : c.kb) {
            cell.km = QStringLiteral("语文");
            cell.tea = QStringLiteral("教师");
            cell.room = QStringLiteral("教室");
            cell.preset = kAuto;
            cell.lt = 1;
            cell.locked = true;
        }
}

void saveAndOpen(benchmark::State &state, const char *name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    double saveMs = 0, openMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadLargestSystem();
        if (const QString tooLarge = SystemTooLarge(CountsOfSystem()); !tooLarge.isEmpty()) {
            state.SkipWithError(tooLarge.toStdString().c_str());
            return;
        }
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!SaveSystem(path)) {
            state.SkipWithError("the system could not be saved");
            return;
        }
        saveMs += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        if (OpenSystem(path) != OpenResult::Opened) {
            state.SkipWithError("the file did not open");
            return;
        }
        openMs += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["save_ms"] = benchmark::Counter(saveMs, benchmark::Counter::kAvgIterations);
    state.counters["open_ms"] = benchmark::Counter(openMs, benchmark::Counter::kAvgIterations);
    state.SetLabel(QStringLiteral("624 classes, 30 periods, 4 weeks, file of %1 MB")
                       .arg(QFileInfo(path).size() >> 20)
                       .toStdString());
}

void BM_LargestSystemXml(benchmark::State &state) { saveAndOpen(state, "largest.xml"); }
BENCHMARK(BM_LargestSystemXml)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargestSystemWorkbook(benchmark::State &state) { saveAndOpen(state, "largest.vtx"); }
BENCHMARK(BM_LargestSystemWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
