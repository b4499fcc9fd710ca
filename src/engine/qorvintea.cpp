#include "engine/qorvintea.h"

#include "model/cellwrites.h"
#include "model/lessoncounts.h"
#include "engine/slotgroups.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/random.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace velmora {

namespace {

struct Candidate {
    int grade;
    int entry;
    int ban;
    int row;
    int hours;

    bool sameGroup(const Candidate &o) const
    {
        return grade == o.grade && entry == o.entry && hours == o.hours;
    }
};

int zhengKeHours(const ClassSubject &row)
{
    return row.kinds.isEmpty() ? 0 : row.kinds[0].hours;
}

// The candidates in the order of the nested walk over grades, subject entries, the grade's classes
// and their subject rows. Only the teacher's rows with the wanted load are looked at, and the
// grades and entries are matched to them, which gives the same list in the same order.
std::vector<Candidate> collectCandidates(const TeacherRows &rows, int level)
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    std::vector<Candidate> out;
    for (auto [c, r] : rows) {
        const Class &cls = s.BanList[c];
        const ClassSubject &row = cls.km[r];
        const int hours = zhengKeHours(row);
        if (hours / W != level)
            continue;
        for (int g = 0; g < s.LjList.size(); ++g) {
            if (s.LjList[g].name != cls.lj)
                continue;
            for (int j = 0; j < s.GpList.size(); ++j)
                if (s.GpList[j].name == row.name)
                    out.push_back({g, j, c, r, hours});
        }
    }
    std::sort(out.begin(), out.end(), [](const Candidate &a, const Candidate &b) {
        return std::tie(a.grade, a.entry, a.ban, a.row) < std::tie(b.grade, b.entry, b.ban, b.row);
    });
    return out;
}

// Looks for n consecutive usable "正课" periods with equal double-period tags on one day, from
// period `from` on; returns the first period of the block, or -1. The block is written as a whole
// once found, so each period is judged with the block's earlier periods counted among the
// teacher's lessons of the day: a block never takes the teacher past a day limit.
int findBlock(int ban, int row, int day, int from, int n)
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    const int P = s.KeJsCount;
    std::vector<int> block; // the slot groups of the block so far
    int start = -1;
    for (int js = from; js < P; ++js) {
        const int slot = W * (day + 7 * js);
        const bool usable = SlotKind(slot) == 0
            && (block.empty() || s.KeJsList[js].lt == s.KeJsList[js - 1].lt)
            && SlotGroupEmpty(ban, slot) && FitsSlotGroupInBlock(ban, slot, row, block);
        if (!usable) {
            block.clear();
            continue;
        }
        if (block.empty())
            start = js;
        block.push_back(slot);
        if (static_cast<int>(block.size()) >= n)
            return start;
    }
    return -1;
}

} // namespace

QList<qint16> &RunList()
{
    static QList<qint16> list;
    return list;
}

std::vector<TeacherRows> RowsByTeacher()
{
    const TimetableSystem &s = Sys();
    QHash<QString, QList<int>> byName;
    for (int t = 0; t < s.TeaList.size(); ++t)
        byName[s.TeaList[t].name].append(t);
    std::vector<TeacherRows> out(s.TeaList.size());
    for (int c = 0; c < s.BanList.size(); ++c) {
        const QList<ClassSubject> &rows = s.BanList[c].km;
        for (int r = 0; r < rows.size(); ++r) {
            const auto it = byName.constFind(rows[r].tea);
            if (it == byName.constEnd())
                continue;
            for (int t : *it)
                out[t].emplace_back(c, r);
        }
    }
    return out;
}

void QorvinTea(int tea, int level)
{
    QorvinTea(RowsByTeacher()[tea], level);
}

void QorvinTea(const TeacherRows &rows, int level)
{
    const TimetableSystem &s = Sys();
    const std::vector<Candidate> all = collectCandidates(rows, level);

    // A candidate stays when a neighbour in the list has its grade, subject and hours: it has a
    // parallel class.
    std::vector<Candidate> kept;
    for (size_t i = 0; i < all.size(); ++i) {
        const bool before = i > 0 && all[i].sameGroup(all[i - 1]);
        const bool after = i + 1 < all.size() && all[i].sameGroup(all[i + 1]);
        if (before || after)
            kept.push_back(all[i]);
    }
    QList<qint16> &list = RunList();
    list = {0};
    for (const Candidate &c : kept)
        list << static_cast<qint16>(c.grade) << static_cast<qint16>(c.entry) << static_cast<qint16>(c.ban)
             << static_cast<qint16>(c.hours);
    if (kept.empty())
        return;

    QString pattern;
    int groupFirst = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Candidate &c = kept[i];
        const int row = GetBanKmIndex(c.ban, s.GpList[c.entry].name);
        if (i == 0 || !c.sameGroup(kept[i - 1])) {
            if (i > 0)
                PlaceKmRun(1 + 4 * groupFirst, 4 * static_cast<int>(i), pattern);
            groupFirst = static_cast<int>(i);
            pattern = MakeKmDayPattern(c.ban, row);
        } else if (row >= 0) {
            Sys().BanList[c.ban].km[row].dayPattern = pattern;
        }
    }
    PlaceKmRun(1 + 4 * groupFirst, 4 * static_cast<int>(kept.size()), pattern);
}

void PlaceKmRun(int first, int last, const QString &pattern)
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    const int P = s.KeJsCount;
    const int lastDay = LastSchoolDay();
    const QList<qint16> list = RunList();
    if (first < 1 || last >= list.size())
        return;

    int cursor = 0; // the first day a bucket may use
    int latest = 0; // the latest day a bucket was placed on
    const QStringList buckets = pattern.split(QLatin1Char('|'));
    for (const QString &bucket : buckets) {
        const int n = bucket.toInt();
        for (int pos = first; n > 0 && pos + 3 <= last; pos += 4) {
            const int ban = list[pos + 2];
            const int entry = list[pos + 1];
            if (ban < 0 || ban >= s.BanList.size() || entry < 0 || entry >= s.GpList.size())
                continue;
            const int row = GetBanKmIndex(ban, s.GpList[entry].name);
            if (row < 0)
                continue;
            for (int day = cursor; day <= lastDay; ++day) {
                // A random start period spreads the blocks of the classes over the day; a day of
                // one or two periods starts at period 0.
                const int from = std::max(0, static_cast<int>(std::floor(Rnd() * (P - 2))));
                int js = findBlock(ban, row, day, from, n);
                if (js < 0)
                    js = findBlock(ban, row, day, 0, n);
                if (js < 0)
                    continue;
                // The block was judged slot by slot before any of it was written; a slot group is
                // written only while the subject still has a lesson left for every week, so the
                // block never takes more lessons than the subject's hours.
                for (int k = 0; k < n; ++k) {
                    const int slot = W * (day + 7 * (js + k));
                    if (GetKmLeft(ban, row, 0, -1) < W)
                        break;
                    SetKbAllZou(ban, slot, row, false, false);
                }
                latest = std::max(latest, day);
                break;
            }
        }
        cursor = latest + 1;
        latest = latest + 1;
    }
}

} // namespace velmora
