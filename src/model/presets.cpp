#include "model/shape.h"

#include "model/cellwrites.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

// Removes the regular lesson that stands in a class cell, so that its teacher's slot is freed
// before a merged lesson takes the cell. The preset text stays: the slot's fixed lesson is the
// user's setting, not part of the lesson removed.
void removeRegularLesson(int ban, int njs)
{
    const Cell &cell = Sys().BanList[ban].kb[njs];
    if (cell.hb != 1 && !cell.km.isEmpty())
        ClearKb(ban, njs, false);
}

// Writes merged lesson `index` (the record m) into the classes and teachers it names, at slot njs.
void writeMergedSlot(int index, const MergedLesson &m, int njs)
{
    TimetableSystem &s = Sys();
    const QString teachers = m.teas.join(QLatin1Char(' '));

    for (const QString &full : m.bans)
        for (int ban = 0; ban < s.BanList.size(); ++ban) {
            if (BanFullName(ban) != full || njs >= s.BanList[ban].kb.size())
                continue;
            removeRegularLesson(ban, njs);
            Cell &cell = s.BanList[ban].kb[njs];
            cell.hb = 1;
            cell.tea = teachers;
            cell.km = m.km;
            cell.locked = true;
        }

    for (const QString &name : m.teas) {
        const int t = FindTea(name);
        if (t < 0 || njs >= s.TeaList[t].kb.size() || njs >= s.TeaList[t].hb.size())
            continue;
        // The teacher's regular lesson in another class at this time gives way.
        const Teacher &teacher = s.TeaList[t];
        const int other = teacher.kb[njs];
        if (teacher.hb[njs] != 1 && other >= 0 && other < s.BanList.size()
            && njs < s.BanList[other].kb.size() && s.BanList[other].kb[njs].tea == name)
            removeRegularLesson(other, njs);
        s.TeaList[t].hb[njs] = 1;
        s.TeaList[t].kb[njs] = static_cast<qint16>(index);
    }
}

} // namespace

void ReWriteTsKe()
{
    TimetableSystem &s = Sys();
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        for (int njs = 0; njs < s.BanList[ban].kb.size(); ++njs) {
            if (s.BanList[ban].kb[njs].hb != 1)
                continue;
            ClearKb(ban, njs, true);
            Cell &cell = s.BanList[ban].kb[njs];
            cell.hb = 0;
            cell.locked = false;
        }
    for (Teacher &t : s.TeaList)
        for (int njs = 0; njs < t.hb.size(); ++njs)
            if (t.hb[njs] == 1) {
                if (njs < t.kb.size())
                    t.kb[njs] = -1;
                t.hb[njs] = 0;
            }

    const int W = s.ZouCount;
    const int tsCount = s.KeJsCount * 7;
    for (int i = 0; i < s.HbList.size(); ++i) {
        const MergedLesson m = s.HbList[i];
        // A week outside the cycle would name a slot of another period or weekday.
        if (m.km.isEmpty() || m.zou >= W || m.zou < -1)
            continue;
        const int firstWeek = m.zou == -1 ? 0 : m.zou;
        const int lastWeek = m.zou == -1 ? W - 1 : m.zou;
        const int marked = qMin(static_cast<int>(m.kb.size()), tsCount);
        for (int t = 0; t < marked; ++t) {
            if (m.kb[t] != 1)
                continue;
            for (int w = firstWeek; w <= lastWeek; ++w)
                writeMergedSlot(i, m, w + W * t);
        }
    }
}

void ApplyBanPreset(int ban, int keepLocks)
{
    TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return;
    if (keepLocks == 0)
        for (Cell &cell : s.BanList[ban].kb)
            cell.locked = false;

    for (int njs = 0; njs < s.BanList[ban].kb.size(); ++njs) {
        const QString p = GetPreset(ban, njs);
        if (p == kAuto || p.isEmpty())
            continue;
        // A merged lesson is fixed as well; writing a regular lesson into its cell would leave the
        // cell marked as merged and the merged lesson's teachers pointing at a lesson nobody shows.
        if (s.BanList[ban].kb[njs].hb == 1)
            continue;
        const int row = GetBanKmIndex(ban, p);
        if (row >= 0)
            SetKb(ban, njs, row, true, false);
        else if (!s.BanList[ban].kb[njs].km.isEmpty())
            ClearKb(ban, njs, false);
        s.BanList[ban].kb[njs].locked = true;
    }
}

void ApplyAllPresets(int keepLocks)
{
    for (int ban = 0; ban < Sys().BanList.size(); ++ban)
        ApplyBanPreset(ban, keepLocks);
}

void ClearBanLocks(int ban)
{
    TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return;
    QList<Cell> &kb = s.BanList[ban].kb;
    for (int njs = 0; njs < kb.size(); ++njs)
        if (kb[njs].locked && kb[njs].hb != 1 && GetPreset(ban, njs) == kAuto)
            kb[njs].locked = false;
}

} // namespace velmora
