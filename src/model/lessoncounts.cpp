#include "model/lessoncounts.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

namespace {

int slotKind(int njs)
{
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    return njs < kinds.size() ? kinds[njs] : 0;
}

int countInKind(const Class &c, const QString &km, int kind)
{
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    const int cells = c.kb.size();
    const int known = std::min<int>(cells, kinds.size());
    int count = 0;
    for (int i = 0; i < cells; ++i)
        if ((i < known ? kinds[i] : 0) == kind && SameText(c.kb[i].km, km))
            ++count;
    return count;
}

int hoursOf(const ClassSubject &row, int kind)
{
    return kind >= 0 && kind < row.kinds.size() ? row.kinds[kind].hours : 0;
}

} // namespace

int GetKmCount(int ban, int km, int kind)
{
    if (km < 0)
        return 30000;
    const Class &c = Sys().BanList[ban];
    if (c.kb.isEmpty())
        return 0;
    return countInKind(c, c.km[km].name, kind);
}

int GetKmLeft(int ban, int km, int kind, int njs)
{
    const Class &c = Sys().BanList[ban];
    const int k = njs >= 0 ? slotKind(njs) : kind;
    const ClassSubject &row = c.km[km];
    return static_cast<qint16>(hoursOf(row, k) - countInKind(c, row.name, k));
}

int GetKmDayMax(int ban, int km, int kind)
{
    const TimetableSystem &s = Sys();
    const ClassSubject &row = s.BanList[ban].km[km];
    int h = hoursOf(row, kind);
    // An option row is on only when its flag is 1, as the rule check reads the same row.
    if (s.QvOpt[4] == 1) {
        h = 0;
        for (int k = 0; k < s.KeXZNames.size(); ++k)
            h += hoursOf(row, k);
    }
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    int perWeek = h / W + (h % W != 0 ? 1 : 0);
    // A weekly load outside the table (negative hours, or more than 40 lessons a week) has no
    // entry: it is limited only by the periods of a day.
    if (perWeek < 0 || perWeek >= kLimitTableSize)
        return s.KeJsCount;
    int v = s.KsDay[perWeek];
    // 0 and negative entries both mean "no limit" to the user.
    return v <= 0 ? s.KeJsCount : v;
}

int GetKeDays(int ban, int kind)
{
    const int last = MaxNjs();
    int first = 7, lastDay = -1;
    for (int i = 0; i <= last; ++i) {
        if (slotKind(i) != kind || GetPreset(ban, i).isEmpty())
            continue;
        int xq = NjsToXq(i);
        first = qMin(first, xq);
        lastDay = qMax(lastDay, xq);
    }
    return lastDay < 0 ? 0 : lastDay - first + 1;
}

} // namespace velmora
