// velmora-runhash: runs the whole-school scheduling on the sample system and on generated schools
// and prints a fingerprint of each result, so that a change of the engine can be shown to keep
// every result as it was. A development tool.
//
//   velmora-runhash                       every case: the sample system, and schools of 20, 60,
//                                         120 and 240 classes, one and two weeks, with the
//                                         computer room's limit and without it, small
//                                         schools whose room holds only a few classes, and
//                                         schools whose teachers have day limits
//   velmora-runhash sample                one case (for profiling a single run)
//   velmora-runhash CLASSES WEEKS [ROOMLIMIT [ROOMDAYS]] [limits]
//                                         one generated school; "limits" gives its teachers
//                                         the day limits of the "-limits" cases

#include "support/run_hash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <vector>

using namespace velmora;
using namespace velmora::bench;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: velmora-runhash [sample | CLASSES WEEKS [ROOMLIMIT [ROOMDAYS]] [limits]]\n");
    return 2;
}

std::vector<RunCase> allCases()
{
    std::vector<RunCase> cases;
    RunCase sample;
    sample.sample = true;
    cases.push_back(sample);
    for (int weeks : {1, 2})
        for (int classes : {20, 60, 120, 240})
            for (int limit : {2, 0}) {
                RunCase c;
                c.shape = SchoolShape{classes, 2 * classes, 8, 5, weeks};
                c.roomLimit = limit;
                cases.push_back(c);
            }
    for (int weeks : {1, 2})
        for (int classes : {20, 60}) {
            RunCase c;
            c.shape = SchoolShape{classes, 2 * classes, 8, 5, weeks};
            c.roomLimit = 1;
            c.roomDays = 1;
            cases.push_back(c);
        }
    for (int weeks : {1, 2})
        for (int classes : {20, 60}) {
            RunCase c;
            c.shape = SchoolShape{classes, 2 * classes, 8, 5, weeks};
            c.dayLimits = true;
            cases.push_back(c);
        }
    return cases;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool dayLimits = args.size() >= 3 && args.last() == QLatin1String("limits");
    if (dayLimits)
        args.removeLast();
    std::vector<RunCase> cases;
    if (args.isEmpty()) {
        cases = allCases();
    } else if (args.size() == 1 && args[0] == QLatin1String("sample")) {
        RunCase c;
        c.sample = true;
        cases.push_back(c);
    } else if (args.size() >= 2 && args.size() <= 4) {
        bool ok[4] = {true, true, true, true};
        RunCase c;
        c.shape = SchoolShape{args[0].toInt(&ok[0]), 0, 8, 5, args[1].toInt(&ok[1])};
        c.shape.teachers = 2 * c.shape.classes;
        c.dayLimits = dayLimits;
        if (args.size() > 2)
            c.roomLimit = args[2].toInt(&ok[2]);
        if (args.size() > 3)
            c.roomDays = args[3].toInt(&ok[3]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || c.shape.classes < 1 || c.shape.weeks < 1 || c.shape.weeks > 4
            || c.roomLimit < 0 || c.roomDays < 1)
            return usage();
        cases.push_back(c);
    } else {
        return usage();
    }

    for (const RunCase &c : cases) {
        QElapsedTimer timer;
        timer.start();
        const RunFingerprint f = RunAndFingerprint(c);
        std::printf("%-20s timetables=%s report=%s empty=%d unplaced=%d ms=%lld\n", qPrintable(CaseName(c)),
                    f.timetables.constData(), f.report.constData(), f.empty, f.unplaced,
                    static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
    }
    return 0;
}
