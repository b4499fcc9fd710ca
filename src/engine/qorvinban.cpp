#include "engine/qorvinban.h"

#include "model/cellwrites.h"
#include "engine/chainswap.h"
#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "engine/qorvin.h"
#include "engine/slotgroups.h"
#include "engine/sortkbbykm.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kFillPasses = 6;

// True when the cell `other` holds the subject and its period may form a double period with the
// period of s: placing the subject at s would make a double of two lessons of one subject.
bool neighbourHolds(int ban, int s, int other, const QString &subject)
{
    const TimetableSystem &sys = Sys();
    const QList<Period> &periods = sys.KeJsList;
    const int js = NjsToJs(s);
    const int jsOther = NjsToJs(other);
    if (js >= periods.size() || jsOther >= periods.size() || periods[js].lt != periods[jsOther].lt)
        return false;
    return sys.BanList[ban].kb[other].km == subject;
}

} // namespace

int QorvinBan(int ban)
{
    // The whole-school run owns the timetables while it is in progress.
    if (IsQorvinRunning())
        return 0;
    const TimetableSystem &sys = Sys();
    if (ban < 0 || ban >= sys.BanList.size() || sys.ZouCount < 1)
        return 0;
    const int W = sys.ZouCount;
    const int step = 7 * W;
    const int last = std::min<int>(MaxNjs(), sys.BanList[ban].kb.size() - 1);
    const int rows = sys.BanList[ban].km.size();
    const SchedulingScope scope;

    for (int njs = 0; njs <= last; ++njs)
        PlaceFixedPreset(ban, njs);

    for (int pass = 0; pass < kFillPasses; ++pass) {
        for (int c = 0; c + W - 1 <= last; c += W) {
            if (PresetOf(ban, c).isEmpty() || !SlotGroupEmpty(ban, c))
                continue;
            for (int r = 0; r < rows; ++r) {
                const QString &subject = sys.BanList[ban].km[r].name;
                if (c >= step && neighbourHolds(ban, c, c - step, subject))
                    continue;
                if (c <= MaxNjs() - step && neighbourHolds(ban, c, c + step, subject))
                    continue;
                if (!FitsSlotGroup(ban, c, r))
                    continue;
                SetKbAllZou(ban, c, r, false, false);
                break;
            }
        }
    }

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c + W - 1 <= last; c += W) {
            if (PresetOf(ban, c).isEmpty() || GetKmLeft(ban, r, SlotKind(c), -1) <= 0
                || !FitsSlotGroup(ban, c, r))
                continue;
            for (int f = 0; f + W - 1 <= last; f += W) {
                if (f == c || PresetOf(ban, f).isEmpty() || !SlotGroupEmpty(ban, f))
                    continue;
                ResetSwapChain(ban, f, c);
                if (ChainSwapKb(ban, f, c, false) != 0)
                    continue;
                // A chain swap that moved only some weeks leaves lessons in slot group c; those
                // stay, and the subject goes in only where every week is empty and still allowed.
                if (SlotGroupEmpty(ban, c) && FitsSlotGroup(ban, c, r))
                    SetKbAllZou(ban, c, r, false, false);
                break;
            }
        }
    }

    SortKbByKm(ban);
    return 0;
}

} // namespace velmora
