#include "model/lessoncounts.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

int slotKind(int njs)
{
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    return njs < kinds.size() ? kinds[njs] : 0;
}

int countCells(const Class &c, const QString &km, int kind)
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

// The lessons of each course in each lesson kind, per class, while a LessonCountIndex lives.
struct CountIndex {
    int users = 0;
    // (kind, count) pairs per course; a class has few kinds.
    using KindCounts = QList<std::pair<int, int>>;
    std::vector<QHash<QString, KindCounts>> perClass;

    void add(int ban, const QString &km, int kind, int delta)
    {
        if (km.isEmpty() || ban < 0 || ban >= int(perClass.size()))
            return;
        KindCounts &counts = perClass[ban][km];
        for (auto &[k, n] : counts)
            if (k == kind) {
                n += delta;
                return;
            }
        counts.append({kind, delta});
    }

    int count(int ban, const QString &km, int kind) const
    {
        if (ban < 0 || ban >= int(perClass.size()))
            return 0;
        const auto it = perClass[ban].constFind(km);
        if (it == perClass[ban].constEnd())
            return 0;
        for (const auto &[k, n] : *it)
            if (k == kind)
                return n;
        return 0;
    }
};
CountIndex counts;

int countInKind(int ban, const Class &c, const QString &km, int kind)
{
    if (counts.users > 0)
        return km.isEmpty() ? countCells(c, km, kind) : counts.count(ban, km, kind);
    return countCells(c, km, kind);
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
    return countInKind(ban, c, c.km[km].name, kind);
}

int GetKmLeft(int ban, int km, int kind, int njs)
{
    const Class &c = Sys().BanList[ban];
    const int k = njs >= 0 ? slotKind(njs) : kind;
    const ClassSubject &row = c.km[km];
    return static_cast<qint16>(hoursOf(row, k) - countInKind(ban, c, row.name, k));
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

LessonCountIndex::LessonCountIndex()
{
    if (counts.users++ > 0)
        return;
    const TimetableSystem &s = Sys();
    counts.perClass.assign(s.BanList.size(), {});
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const QList<Cell> &kb = s.BanList[ban].kb;
        for (int njs = 0; njs < kb.size(); ++njs)
            counts.add(ban, kb[njs].km, slotKind(njs), 1);
    }
}

LessonCountIndex::~LessonCountIndex()
{
    if (--counts.users == 0)
        counts.perClass.clear();
}

void NoteLessonChange(int ban, int njs, const QString &from, const QString &to)
{
    if (counts.users == 0 || SameText(from, to))
        return;
    const int kind = slotKind(njs);
    counts.add(ban, from, kind, -1);
    counts.add(ban, to, kind, 1);
}

} // namespace velmora
