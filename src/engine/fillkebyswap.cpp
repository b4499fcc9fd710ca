#include "engine/fillkebyswap.h"

#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "model/reclog.h"
#include "engine/slotgroups.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

int teacherSlot(const Teacher &t, int njs) { return njs < t.kb.size() ? t.kb[njs] : -1; }
bool teacherMerged(const Teacher &t, int njs) { return njs < t.hb.size() && t.hb[njs] == 1; }

bool periodTagsEqual(const TimetableSystem &sys, int js1, int js2)
{
    const QList<Period> &periods = sys.KeJsList;
    if (js1 < 0 || js2 < 0 || js1 >= periods.size() || js2 >= periods.size())
        return false;
    return periods[js1].lt == periods[js2].lt;
}

} // namespace

// The search is in vain when no slot group can take the subject: every slot group but s either can never be emptied by a
// swap with the hole (in some week no lesson may leave it, or it is of another kind), or refuses
// the subject in some week however the class's lessons stand.
//
// Every move is taken back exactly: a move writes a lesson through the cell writes into the hole
// and empties the cell it left; taking it back does the reverse. That restores the cells, the
// teachers' slots and the double-period marks when the class's movable cells hold what the cell
// writes would have written (their class subject's teacher and room, the preset "自动", marks of
// neighbouring equal lessons paired), the teachers' slots agree with the cells, nothing is
// recorded, and no day ever holds a lesson more than twice: then a lesson that comes back finds
// its partner of a double period again. The last is kept by the daily maximum of the rule check
// when it is at most 2 for every lesson that can move and counts every lesson of that day.
bool SwapSearchInVain(int ban, int s, int km)
{
    const TimetableSystem &sys = Sys();
    if (RecLog().isOpen() || sys.QvOpt[5] == 1)
        return false;
    const Class &cls = sys.BanList[ban];
    const QList<Cell> &kb = cls.kb;
    const int W = sys.ZouCount;
    const int last = MaxNjs();
    const int step = 7 * W;
    if (kb.size() != last + 1 || GetBanKmIndex(ban, QString()) >= 0)
        return false;

    for (int h = 0; h + W - 1 <= last; h += W) {
        if (h == s)
            continue;
        bool blocked = false;
        for (int w = 0; w < W && !blocked; ++w) {
            const int x = h + w;
            const Cell &c = kb[x];
            blocked = PresetOf(ban, x) != kAuto || c.locked || c.hb == 1 || SlotKind(x) != SlotKind(s + w)
                || RefusedInAnyArrangement(ban, x, km);
        }
        if (!blocked)
            return false;
    }

    // The cells a move may touch hold what the cell writes would have written.
    std::vector<int> movingRows; // the class subject rows whose lessons may move
    for (int x = 0; x <= last; ++x) {
        const Cell &c = kb[x];
        if (PresetOf(ban, x) != kAuto || c.locked || c.hb == 1)
            continue;
        if (c.preset != kAuto)
            return false;
        if (c.km.isEmpty()) {
            if (!c.tea.isEmpty() || !c.room.isEmpty() || c.lt != 0)
                return false;
            continue;
        }
        const int r = GetBanKmIndex(ban, c.km);
        if (r < 0)
            return false;
        const ClassSubject &row = cls.km[r];
        if (!SameText(c.tea, row.tea) || !SameText(c.room, row.room))
            return false;
        const int t = row.tea.isEmpty() ? -1 : FindTea(row.tea);
        if (t >= 0 && x < sys.TeaList[t].kb.size() && !teacherMerged(sys.TeaList[t], x)
            && sys.TeaList[t].kb[x] != ban)
            return false;
        if (std::find(movingRows.begin(), movingRows.end(), r) == movingRows.end())
            movingRows.push_back(r);
    }

    // A teacher's free slot reads -1, which is what a move taken back leaves.
    for (int r : movingRows) {
        const int t = cls.km[r].tea.isEmpty() ? -1 : FindTea(cls.km[r].tea);
        if (t < 0)
            continue;
        for (int x = 0; x <= last; ++x)
            if (teacherSlot(sys.TeaList[t], x) < -1)
                return false;
    }

    // At most two lessons of a subject a day, now and after any move.
    const bool allKinds = sys.QvOpt[4] == 1;
    for (int r : movingRows)
        for (int w = 0; w < W; ++w)
            if (GetKmDayMax(ban, r, SlotKind(s + w)) > 2)
                return false;
    for (int x = 0; x <= last; ++x) {
        const Cell &c = kb[x];
        if (c.km.isEmpty())
            continue;
        const int r = GetBanKmIndex(ban, c.km);
        const bool moving = std::find(movingRows.begin(), movingRows.end(), r) != movingRows.end();
        // The daily maximum counts lessons of the slot's kind only.
        if (moving && !allKinds && SlotKind(x) != SlotKind(s + x % W))
            return false;
        int sameDay = 0;
        for (int j = x % step; j <= last; j += step)
            if (SameText(kb[j].km, c.km))
                ++sameDay;
        if (sameDay > 2)
            return false;
    }

    // Double-period marks as the cell writes pair equal lessons.
    for (int x = 0; x <= last; ++x) {
        const Cell &c = kb[x];
        int mark = 0;
        if (!c.km.isEmpty()) {
            const int js = NjsToJs(x);
            if (x >= step && SameText(kb[x - step].km, c.km) && periodTagsEqual(sys, js, js - 1))
                mark = 2;
            else if (x + step <= last && SameText(kb[x + step].km, c.km) && periodTagsEqual(sys, js, js + 1))
                mark = 1;
        }
        if (c.lt != mark)
            return false;
    }
    return true;
}

int FillKeBySwap(int ban, int s, int km)
{
    if (!SlotGroupEmpty(ban, s))
        return 1;
    if (FitsSlotGroup(ban, s, km)) {
        SetKbAllZou(ban, s, km, false, false);
        return 0;
    }

    // The search swaps lessons of one kind only, so the subject's count in that kind stays as it
    // is: without W lessons left it fits no slot group, and the search would only take back every
    // move it made.
    const int W = Sys().ZouCount;
    if (GetKmLeft(ban, km, SlotKind(s), -1) < W)
        return 1;
    // Searching would only take back every move it made.
    if (SwapSearchInVain(ban, s, km))
        return 1;
    return SearchBySwaps(ban, s, km);
}

int SearchBySwaps(int ban, int s, int km)
{
    const int W = Sys().ZouCount;

    // Depth-first search that moves the hole: a lesson that may change places with the hole moves
    // into it, and the subject is tried in the slot group it left. Every slot group becomes the
    // hole at most once; a dead end takes its move back and the search goes on from the hole
    // before it, and the search ends when its first move has to be taken back.
    const int last = MaxNjs();
    struct Move {
        int from; // the slot group whose lesson moved into the hole
        int hole; // the hole it moved into
    };
    std::vector<char> visited(static_cast<size_t>(last + 1), 0);
    std::vector<Move> moves;
    visited[s] = 1;
    int hole = s;
    for (;;) {
        int found = -1;
        for (int h = 0; h <= last; h += W) {
            if (!visited[h] && CheckSwapAllZou(ban, hole, h, -1, -1) == 0) {
                found = h;
                break;
            }
        }
        if (found >= 0) {
            SwapKbAllZou(ban, hole, found);
            moves.push_back({found, hole});
            if (SlotGroupEmpty(ban, found) && FitsSlotGroup(ban, found, km)) {
                SetKbAllZou(ban, found, km, false, false);
                return 0;
            }
            visited[found] = 1;
            hole = found;
            continue;
        }
        if (moves.size() <= 1) {
            if (!moves.empty())
                SwapKbAllZou(ban, moves.front().hole, moves.front().from);
            return 1;
        }
        const Move back = moves.back();
        moves.pop_back();
        SwapKbAllZou(ban, back.hole, back.from);
        hole = back.hole;
    }
}

} // namespace velmora
