#include "model/shape.h"

#include "model/lessoncounts.h"
#include "model/timetablesystem.h"
#include "platform/random.h"

#include <QStringList>

#include <utility>

namespace velmora {

QString MakeKmDayPattern(int ban, int km)
{
    TimetableSystem &s = Sys();
    ClassSubject &row = s.BanList[ban].km[km];
    const int h = row.kinds.isEmpty() ? 0 : row.kinds[0].hours;
    // Negative hours are as good as none: there is nothing to spread over the days.
    if (h <= 0) {
        row.dayPattern = QStringLiteral("0");
        return QString();
    }

    int d = GetKeDays(ban, 0);
    if (d == 0)
        d = 1;
    row.dayPattern.clear();

    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    const int perWeek = h / W + (h % W != 0 ? 1 : 0);
    QList<int> counts(d, 0);
    for (int i = 0; i < perWeek; ++i)
        ++counts[i % d];

    // The one generator of the program, seeded once: draws here continue its sequence.
    for (int i = 0; i < d; ++i) {
        const int a = RndInt(d);
        const int b = RndInt(d);
        std::swap(counts[a], counts[b]);
    }

    QStringList parts;
    for (int c : counts)
        if (c != 0)
            parts << QString::number(c);
    row.dayPattern = parts.join(QLatin1Char('|'));
    return row.dayPattern;
}

} // namespace velmora
