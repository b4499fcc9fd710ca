#include "engine/fillkebyswap.h"

#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "engine/slotgroups.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QList>

#include <vector>

namespace velmora {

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
