/*
 * Reorders each weekday's lessons of one class to follow the class's subject rows, by an exchange
 * sort over pairs of periods: a later lesson with a lower row trades places with the earlier one
 * in every week, if both slots have the automatic preset and the all-weeks swap check passes.
 */
#include "engine/sortkbbykm.h"

#include "engine/checkke.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

// The row of the cell's course in the class's list; courses without a row go last.
int sortKey(int ban, int njs)
{
    const int row = GetBanKmIndex(ban, std::as_const(Sys()).BanList[ban].kb[njs].km);
    return row < 0 ? 1000 : row;
}

} // namespace

void SortKbByKm(int ban)
{
    const TimetableSystem &s = Sys();
    if (s.QvOpt[3] == 1 || ban < 0 || ban >= s.BanList.size())
        return;
    const int W = s.ZouCount > 0 ? int(s.ZouCount) : 1;
    const int P = s.KeJsCount;
    const int cells = s.BanList[ban].kb.size();
    for (int xq = 0; xq < 7; ++xq)
        for (int j = 0; j < P; ++j)
            for (int c = j + 1; c < P; ++c) {
                // The week-0 slot of weekday xq, period j; for example W=2, xq=1, j=3 gives
                // 2*(1+21)=44.
                const int u = W * (xq + 7 * j);
                const int l = W * (xq + 7 * c);
                // A group whose last week lies past the class's cells is skipped.
                if (l + W > cells)
                    continue;
                if (PresetOf(ban, u) != kAuto || PresetOf(ban, l) != kAuto)
                    continue;
                if (sortKey(ban, l) < sortKey(ban, u) && CheckSwapAllZou(ban, u, l, -1, -1) == 0)
                    SwapKbAllZou(ban, u, l);
            }
}

} // namespace velmora
