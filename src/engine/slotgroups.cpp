/*
 * Holds small queries and writes on slot groups that the scheduling runs share: emptiness, fit
 * checks through CheckKe with the outside-origin marker, slot kinds, the last school day and
 * placing a fixed preset.
 */
#include "engine/slotgroups.h"

#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

namespace {

// What the runs pass for a lesson that comes from outside the timetable.
constexpr int kFromOutside = -99;

} // namespace

bool SlotGroupEmpty(int ban, int s)
{
    const TimetableSystem &sys = Sys();
    const QList<Cell> &kb = sys.BanList[ban].kb;
    // The end is clamped to the timetable, so a group cut short is judged by the cells it has. A
    // ZouCount below 1 checks one cell.
    const int end = std::min<int>(s + std::max<int>(sys.ZouCount, 1), kb.size());
    for (int njs = s; njs < end; ++njs)
        if (!kb[njs].km.isEmpty())
            return false;
    return true;
}

bool FitsSlotGroup(int ban, int s, int km)
{
    return CheckKeAllZou(ban, s, km, kFromOutside, -1, -1) == 0;
}

bool FitsSlotGroupInBlock(int ban, int s, int km, std::span<const int> earlier)
{
    return CheckKeAllZouAlongside(ban, s, km, earlier) == 0;
}

bool FitsCell(int ban, int njs, int km)
{
    return CheckKe(ban, njs, km, kFromOutside, -1, -1) == 0;
}

int SlotKind(int njs)
{
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    // A slot outside NjsKeXZ counts as kind 0.
    return njs >= 0 && njs < kinds.size() ? kinds[njs] : 0;
}

int LastSchoolDay()
{
    const TimetableSystem &s = Sys();
    // Capped at day 6. Example: FirstXq = 1 and XqCount = 7 give 6.
    return std::min(s.FirstXq + s.XqCount - 1, 6);
}

bool PlaceFixedPreset(int ban, int njs)
{
    const QString p = PresetOf(ban, njs);
    if (p.isEmpty() || p == kAuto)
        return false;
    const int row = GetBanKmIndex(ban, p);
    if (row >= 0)
        SetKb(ban, njs, row, true, false);
    else if (!Sys().BanList[ban].kb[njs].km.isEmpty())
        ClearKb(ban, njs, false);
    return true;
}

} // namespace velmora
