// velmora-schedule: opens a timetable file, runs the whole-school scheduling headless and prints
// one line of figures. A development tool for measuring the run on real files.
//
//   velmora-schedule FILE [--seed N] [--out FILE] [--no-run]

#include "model/lessoncounts.h"
#include "engine/qorvin.h"
#include "files/opensystem.h"
#include "files/savesystem.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/headless_runwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

using namespace velmora;

namespace {

// Messages that the readers and writers show go to standard error; questions are answered No.
class ConsolePrompter final : public Prompter {
public:
    Answer askYesNo(const QString &text) override
    {
        std::fprintf(stderr, "%s [No]\n", qPrintable(text));
        return Answer::No;
    }
    Answer askYesNoCancel(const QString &text) override
    {
        std::fprintf(stderr, "%s [Cancel]\n", qPrintable(text));
        return Answer::Cancel;
    }
    void showMessage(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

struct Options {
    QString file;
    QString out;
    bool run = true;
    bool seeded = false;
    quint64 seed = 0;
};

int usage()
{
    std::fprintf(stderr, "usage: velmora-schedule FILE [--seed N] [--out FILE] [--no-run]\n");
    return 2;
}

bool parse(const QStringList &args, Options &o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--no-run")) {
            o.run = false;
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            bool ok = false;
            o.seed = args[++i].toULongLong(&ok);
            if (!ok)
                return false;
            o.seeded = true;
        } else if (a == QLatin1String("--out") && i + 1 < args.size()) {
            o.out = args[++i];
        } else if (a.startsWith(QLatin1String("--")) || !o.file.isEmpty()) {
            return false;
        } else {
            o.file = a;
        }
    }
    return !o.file.isEmpty();
}

struct Figures {
    int classes = 0;
    int teachers = 0;
    int lessons = 0;
    int empty = 0;
    int unplaced = 0;
};

// Counted as the run's report counts: empty lessons are slot groups with a preset whose week-0
// cell is empty; unplaced lessons are what the class subjects still lack.
Figures count()
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    Figures f;
    for (const Teacher &t : s.TeaList)
        if (!t.name.isEmpty())
            ++f.teachers;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const Class &c = s.BanList[ban];
        if (c.name.isEmpty())
            continue;
        ++f.classes;
        for (int njs = 0; njs < c.kb.size() && njs <= MaxNjs(); ++njs) {
            if (!c.kb[njs].km.isEmpty())
                ++f.lessons;
            if (njs % W == 0 && c.kb[njs].km.isEmpty() && !GetPreset(ban, njs).isEmpty())
                ++f.empty;
        }
        for (int row = 0; row < c.km.size(); ++row) {
            if (c.km[row].name.isEmpty())
                continue;
            for (int k = 0; k < s.KeXZNames.size(); ++k)
                f.unplaced += qMax(0, GetKmLeft(ban, row, k, -1));
        }
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o))
        return usage();

    ConsolePrompter prompter;
    setPrompter(&prompter);

    // The program's start: the sample system with its limit tables, then the file over it.
    Sys().SchoolName = QStringLiteral("测试学校");
    ReSetSystem();
    CreateDefaultSystem();
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
    if (OpenSystem(o.file) != OpenResult::Opened) {
        std::fprintf(stderr, "velmora-schedule: cannot open %s\n", qPrintable(o.file));
        return 1;
    }

    qint64 ms = 0;
    if (o.run) {
        if (o.seeded)
            SeedRandom(o.seed);
        bench::HeadlessRunWindow win;
        QElapsedTimer timer;
        timer.start();
        RunQorvin(win);
        ms = timer.elapsed();
    }

    if (!o.out.isEmpty() && !SaveSystem(o.out)) {
        std::fprintf(stderr, "velmora-schedule: cannot save %s\n", qPrintable(o.out));
        return 1;
    }

    const Figures f = count();
    std::printf("classes=%d teachers=%d lessons=%d empty=%d unplaced=%d ms=%lld\n", f.classes, f.teachers,
                f.lessons, f.empty, f.unplaced, static_cast<long long>(ms));
    return 0;
}
